// What the mandala and overlay editors share beyond their item list: the keys into their fields, a slider's
// arrow step and an item's help line.
#include "effects/editor_parts.h"

#include "controls/control_drawing.h"
#include "controls/control_records.h"
#include "controls/edit_fields.h"
#include "foundation/program_strings.h"
#include "platform/drawing.h"
#include "platform/menus.h"

#include <algorithm>

// Passes typed keys on to the dialog's fields, works out slider steps, and shows help by refilling
// a pop-up menu for one choice and then redrawing the dialog.
void KeyInEditorField(const EventRecord* event, WindowReference reference, MyDialogRec* dialog, SInt32) {
    if (!event) return;
    KeyInMyEditField(reference, dialog, UInt8(event->message & 0xFF), event->modifiers);
}

double SliderValueAfter(const MyControlItem& slider, double value, SInt16 arrowStep) {
    if (arrowStep == 0) return value;
    // The step starts from the slider's own value, not from the one passed in: at 100 in a range
    // of 0 to 100, a step of 1 stays at 100.
    return std::clamp<double>(slider.value + arrowStep, slider.minimum, slider.maximum);
}

SInt16 ItemHelpPopup(const EditorHelp& help, SInt16 item, Point point, const Rect* frame) {
    Str255 line;
    if (!GetItemHelpLine(help.lines, item, line)) return 0;
    MenuRef menu = GetMenu(help.menu);
    if (!menu) return 0;
    // Emptied first, so that the help line is item 1, which the result below tests for.
    DeleteMenuItems(menu, 1, CountMenuItems(menu));
    AppendMenuItemText(menu, line);
    const RGBColor red{0xFFFF, 0, 0}, black{0, 0, 0};
    if (frame) {
        RGBForeColor(&red);
        FrameRect(frame);
    }
    Point at = point;
    LocalToGlobal(&at);
    const SInt32 choice = PopUpMenuSelect(menu, at.v, at.h, 1);
    DisposeMenu(menu);
    SetPort(GetWindowPort(help.opened.window));
    if (frame) {
        RGBForeColor(&black);
        // This clears the inside as well as the red outline, so the dialog must be redrawn
        // afterwards.
        EraseRect(frame);
    }
    UpdateMyDialogWindow(help.reference, help.opened.dialog, 0);
    // The low word is the chosen item's number, 0 when the menu was dismissed.
    return (choice & 0xFFFF) == 1 ? item : SInt16(0);
}
