// The nesting save and restore of the drawing environment.
#include "foundation/drawing_environment.h"

#include "foundation/drawing_environment_state.h"
#include "foundation/error_dialog.h"
#include "foundation/window_references.h"
#include "platform/text_drawing.h"

namespace {} // namespace

// Lends a port to drawing code and later puts its settings back, through one shared record and a
// nesting count. The outermost save notes the current world before switching port, then the pen
// and text settings of the port switched to. The last restore therefore needs that port to be
// still current, and switches worlds at the end.
void SaveRestoreQDEnvironment(GrafPtr port, bool withColor, bool save) {
    if (save) {
        // Inner saves only count: their port and withColor are ignored.
        if (gDrawingEnvironmentSaveCount++ > 0) return;
        GetGWorld(&gSavedDrawingEnvironment.world, &gSavedDrawingEnvironment.device);
        if (port) GetPortRefandSetPort(port);
        GrafPtr current;
        GetPort(&current);
        GetPenState(&gSavedDrawingEnvironment.pen);
        PenNormal();
        gSavedDrawingEnvironment.font = GetPortTextFont(current);
        gSavedDrawingEnvironment.face = GetPortTextFace(current);
        gSavedDrawingEnvironment.size = GetPortTextSize(current);
        gSavedDrawingEnvironment.mode = GetPortTextMode(current);
        gSavedDrawingEnvironment.withColor = withColor;
        if (withColor) GetForeColor(&gSavedDrawingEnvironment.fore);
        TextMode(srcOr);
        return;
    }
    if (gDrawingEnvironmentSaveCount == 0) {
        DoErrorMessageText("Trying to restore environment but none saved");
        return;
    }
    // After two saves the first restore leaves 1 and stops here; the second reaches 0 and
    // restores.
    if (--gDrawingEnvironmentSaveCount > 0) return;
    SetPenState(&gSavedDrawingEnvironment.pen);
    TextFont(gSavedDrawingEnvironment.font);
    TextFace(gSavedDrawingEnvironment.face);
    TextSize(gSavedDrawingEnvironment.size);
    TextMode(gSavedDrawingEnvironment.mode);
    // The flag recorded at the save decides, not this call's withColor.
    if (gSavedDrawingEnvironment.withColor) RGBForeColor(&gSavedDrawingEnvironment.fore);
    SetGWorld(gSavedDrawingEnvironment.world, gSavedDrawingEnvironment.device);
}
