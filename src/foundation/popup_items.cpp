// Pop-up boxes of dialogs: drawing the current choice and tracking a new one.
#include "foundation/popup_items.h"

#include "foundation/checked_wrappers.h"
#include "foundation/text_views.h"
#include "foundation/window_references.h"
#include "platform/pstring.h"
#include "platform/text_drawing.h"
#include "platform/word_fitting.h"

#include <string>

namespace {

// Draws a dialog's pop-up box with its current choice and lets the user pick another from the
// menu. Drawing ends in DrawBoxWithLabel, which works in the current port, so the entry points
// that take a dialog first switch to its port and put the old one back afterwards. DoPopup runs
// TrackPopup with gDontInterruptPopup set. Tracking does not draw the new choice: it stores it
// through the caller's pointer and invalidates the box for a later update.
SInt16 LabelWidth(const std::string& label) {
    return label.empty() ? 0 : TextWidth(label.data(), 0, SInt16(label.size()));
}

// The choice's text on the box's one line: shortened after a whole word, with an ellipsis, when it is
// wider than the box.
std::string FittedLabel(const std::string& label, SInt16 width) {
    if (LabelWidth(label) <= width) return label;
    return FitAtWord(label,
                     [width](std::string_view shown) { return LabelWidth(std::string(shown)) <= width; });
}

} // namespace

namespace {

// The box with its shadow and, when given, a text on its one line.
void DrawBoxWithLabel(const Rect* rectangle, const std::string* label) {
    Rect box = *rectangle;
    if (label) {
        Rect textBox = box;
        // The erased area starts 12 pixels in and the label may use 4 fewer still: a box 100 wide
        // erases 88 and fits the text to 84.
        textBox.left = SInt16(textBox.left + 12);
        EraseRect(&textBox);
        const std::string fitted = FittedLabel(*label, SInt16(RectWidth(textBox) - 4));
        DrawCFStringInBox(&textBox, &fitted);
    }
    // Pulling in the right and bottom edges by one leaves room for the shadow inside the given
    // rectangle. With right at 110 the frame's last column is 108 and the shadow runs down column
    // 109.
    box.right = SInt16(box.right - 1);
    box.bottom = SInt16(box.bottom - 1);
    FrameRect(&box);
    MoveTo(box.right, SInt16(box.top + 2));
    LineTo(box.right, box.bottom);
    LineTo(SInt16(box.left + 2), box.bottom);
}

} // namespace

void UpdatePopup(const Rect* rectangle, SInt16 menuID, SInt16 choice, MenuRef menu) {
    // Only a menu loaded here is disposed of at the end; one passed in stays the caller's.
    MenuRef loaded = menu ? nullptr : MyGetMenu(menuID, 1);
    MenuRef shown = menu ? menu : loaded;
    if (shown) {
        Str255 text;
        GetMenuItemText(shown, MenuItemIndex(choice > 0 ? choice : 0), text);
        const std::string label(PStringView(text));
        DrawBoxWithLabel(rectangle, &label);
    } else {
        DrawBoxWithLabel(rectangle, nullptr);
    }
    if (loaded) DisposeMenu(loaded);
}

void DrawPopup(DialogPtr dialog, SInt16 item, SInt16 menuID, SInt16 choice, MenuRef menu) {
    const Rect r = GetDialogItemRect(dialog, item);
    WindowReference saved = GetPortReference();
    GetDialogRefandSetPort(dialog);
    UpdatePopup(&r, menuID, choice, menu);
    SetPortByReference(saved);
}

void DrawPopupShowing(DialogPtr dialog, SInt16 item, const std::string& label) {
    const Rect r = GetDialogItemRect(dialog, item);
    WindowReference saved = GetPortReference();
    GetDialogRefandSetPort(dialog);
    DrawBoxWithLabel(&r, &label);
    SetPortByReference(saved);
}

void TrackPopup(DialogPtr dialog, const Rect* rectangle, SInt16 menuID, SInt16* choice, MenuRef menu) {
    (void)menuID;
    if (!menu || !dialog) return;
    const MenuItemIndex current = MenuItemIndex(*choice > 0 ? *choice : 0);
    CheckMenuItem(menu, current, true);
    WindowReference saved = GetPortReference();
    GetDialogRefandSetPort(dialog);
    // LocalToGlobal converts from the current port's coordinates, so the dialog's port must be set
    // until this is done.
    Point corner{rectangle->top, rectangle->left};
    LocalToGlobal(&corner);
    SetPortByReference(saved);
    const SInt32 result = PopUpMenuSelect(menu, corner.v, SInt16(corner.h + 1), current);
    // The mark comes off the old item whatever was chosen, so the menu carries no check between
    // trackings.
    CheckMenuItem(menu, current, false);
    // The low word of the result is the item number; zero means nothing was chosen and leaves the
    // choice alone.
    const SInt16 chosen = SInt16(result & 0xFFFF);
    if (chosen > 0 && chosen != *choice) {
        *choice = chosen;
        Rect changed = *rectangle;
        // The one-pixel inset keeps the outer edge of the box out of the redraw.
        InsetRect(&changed, 1, 1);
        InvalWindowRect(GetDialogWindow(dialog), &changed);
    }
}

void DoPopup(DialogPtr dialog, SInt16 item, SInt16 menuID, SInt16* choice, MenuRef menu) {
    gDontInterruptPopup = true;
    const Rect r = GetDialogItemRect(dialog, item);
    TrackPopup(dialog, &r, menuID, choice, menu);
    // TrackPopup's early return also comes back through here, so the flag never stays set.
    gDontInterruptPopup = false;
}
