// What an up/down button or a slider does, by the window its action code names: the window's own arrow
// action (the overlay and mandala editors move their selection, the format palette steps its fields), and
// the tool windows take slider values.
#include "controls/custom_controls.h"
#include "controls/custom_tracking.h"

#include "controls/control_values.h"
#include "controls/window_callbacks.h"

void DoMainUpDownButtonAction(SInt32 code, SInt16 phase) {
    if (code == 0) return;
    NotifyCustomControlAction(code, phase, 0, 0.0);
    const WindowReference window = WindowReference(UInt32(code) >> 16);
    const SInt16 item = SInt16(code & 0xFFFF);
    RunMyArrowAction(window, item, phase);
}

SInt16 MySliderProcedure(SInt32 code, SInt32* position, SInt16 arrowStep) {
    if (!position) return 0;
    const WindowReference window = WindowReference(UInt32(code) >> 16);
    const SInt16 item = SInt16(code & 0xFFFF);
    // The position means what the slider item of the window's own controls says it means.
    const double value =
        arrowStep != 0
            ? arrowStep
            : GetSliderControlValuePerPosition(
                  window, GetDialogControlsPerWindow(GetWindowByReference(window, true)), item, *position);
    NotifyCustomControlAction(code, arrowStep, *position, value);
    ApplyToolWindowSlider(window, item, *position, value, arrowStep);
    return 0;
}
