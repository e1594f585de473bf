// Putting the globals of the visual effects back to their start values: those of effects_globals.def, and
// what needs more than an assignment.
#include "effects/effects_globals_reset.h"

#include "effects/effect_keywords.h"
#include "effects/effect_windows.h"
#include "effects/effects.h"
#include "effects/falling_characters.h"
#include "effects/mandala_design.h"
#include "effects/mandala_editor.h"
#include "effects/mandala_picture.h"
#include "effects/mandalas.h"
#include "effects/overlay_design.h"
#include "effects/overlay_editor.h"
#include "effects/overlays.h"
#include "effects/shape_dialog.h"
#include "effects/shape_dialog_parts.h"
#include "effects/shape_editing.h"
#include "effects/shapes.h"
#include "effects/star_field.h"

#include "foundation/global_lists.h"
#include "platform/memory.h"

#include <algorithm>
#include <iterator>
#include <string>

void ResetEffectsGlobals() {
    // The shape list is the effects' own block; the shapes preference file is closed.
    if (gShapesList) DisposeHandle(gShapesList);
    GetShapesList(kUserShapesGroup, false);
    RemoveAllOverlays();
    ForgetMandalaPicture();
    for (Handle* table : {&gSpiroKeywords, &gOverlayKeywords})
        if (*table) DisposeHandle(*table);
#define GLOBAL(...) RESET_LISTED_GLOBAL(__VA_ARGS__)
#define KEPT_GLOBAL(...)
#include "effects/effects_globals.def"
#undef GLOBAL
#undef KEPT_GLOBAL
}
