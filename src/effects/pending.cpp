// What the visual effects' Parts not yet built provide to the rest of the program, in their least form.
// Each definition moves to its own file when its Part is built.
#include "effects/effects.h"

void ExternalOverlaySetValues(SInt16) {}

// Overlays are not placed by clicks until their design mode is built.
void PerformOverlayMouseClick(Point, SInt16) {}

#include "effects/effect_windows.h"

// Until these windows lay themselves out and close themselves: nothing to lay out, and closing leaves
// the window as it is.
void NewOverlayWindowSize(SInt16, SInt16) {}
void CloseOverlayWindow(SInt16) {}

#include "effects/effect_windows.h"
void OpenOverlayWindow() {}

// Without overlays there is no selection to move.
void MoveSelectedOverlay(SInt16, SInt16) {}

// ---- Keys for the focused edit field of a window not built yet: the field takes them as it is ----
#include "controls/edit_fields.h"
#include "effects/effect_windows.h"
#include "foundation/pending_calls.h"
void KeyInOverlayWindow(const EventRecord&, WindowReference reference, MyDialogRec* dialog,
                        const PlatformEvent& key) {
    NOTE_PENDING_CALL();
    KeyInMyEditField(reference, dialog, key.charCode, key.modifiers);
}
