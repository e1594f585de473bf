// The colour dialog: the platform's colour picker with the program's prompt.
#include "foundation/color_dialog.h"

#include "foundation/event_state.h"
#include "foundation/program_strings.h"
#include "foundation/window_references.h"
#include "platform/color_picker.h"
#include "resource_names.h"

bool GetColorDialog(SInt16 whichPrompt, RGBColor* color) {
    if (!color) return false;
    Str255 prompt;
    // A prompt that cannot be read becomes an empty string, so the picker still opens.
    if (!GetOrvalisString(kProgramTexts, whichPrompt ? kTextColorPrompt : kBackColorPrompt, prompt))
        prompt[0] = 0;
    const WindowReference saved = GetPortReference();
    // A count, not a flag: if a modal dialog was already running, the program still counts as
    // modal after this one closes.
    ++gInModal;
    const bool chosen = PickColor(Point{150, 150}, prompt, color, color);
    --gInModal;
    SetPortByReference(saved);
    return chosen;
}
