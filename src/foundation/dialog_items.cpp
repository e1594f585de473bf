// Dialog item texts, numbers, check boxes, radio groups and scroll values, and the small drawings
// dialogs share. Drawing helpers draw into the dialog's port and leave the caller's port and pen as
// they were.
#include "foundation/dialog_items.h"

#include "foundation/number_text.h"
#include "foundation/window_references.h"
#include "platform/events.h"
#include "platform/pstring.h"

#include <string>

namespace {

// Runs draw with the dialog's port current and a normal pen, then puts port and pen back.
template <typename Draw> void DrawInDialog(DialogPtr dialog, Draw draw) {
    WindowReference saved = GetPortReference();
    GetDialogRefandSetPort(dialog);
    // The pen belongs to the port, so it is read after the switch to the dialog's port and put
    // back before the switch away. The other order would change the caller's pen.
    PenState pen;
    GetPenState(&pen);
    PenNormal();
    draw();
    SetPenState(&pen);
    SetPortByReference(saved);
}

} // namespace

void SetDText(DialogPtr dialog, SInt16 item, ConstStr255Param text, bool selectAll) {
    SetDialogItemText(dialog, item, text);
    // 32767 is past the end of any Str255, so the whole new text is selected; the text must be set
    // first.
    if (selectAll) SelectDialogItemText(dialog, item, 0, 32767);
}

void GetDText(DialogPtr dialog, SInt16 item, StringPtr buffer) {
    GetDialogItemText(dialog, item, buffer);
}

void SetDlgItemText(DialogPtr dialog, SInt16 item, ConstStr255Param title) {
    SetDialogItemText(dialog, item, title);
}

void IntGetDlgEditValue(DialogPtr dialog, SInt16 item, SInt32* value) {
    Str255 text;
    GetDialogItemText(dialog, item, text);
    *value = StringToNum(PStringView(text));
}

void IntSetDlgEditValue(DialogPtr dialog, SInt16 item, SInt32 value) {
    Str255 text;
    NumToString(value, text);
    SetDialogItemText(dialog, item, text);
}

void SetCheckbox(DialogPtr dialog, SInt16 item, SInt16 value) {
    // The maximum comes first so that a value of 1 is already in range when it is set.
    SetDialogItemMaximum(dialog, item, 1);
    SetDialogItemValue(dialog, item, value);
}

// Toggles from the caller's variable, not from what the box shows, so the two must agree
// beforehand. Any nonzero value becomes 0.
void DoCheckbox(DialogPtr dialog, SInt16 item, SInt16* value) {
    *value = *value ? 0 : 1;
    SetDialogItemValue(dialog, item, *value);
}

// The group's items must be numbered in a row, and *choice must already hold a choice counted from
// 1. With first 5, *choice 2 and chosen 7, item 6 is cleared, *choice becomes 3 and item 7 is set.
// Clearing before setting keeps a button on when it is chosen again.
void DoRadio(DialogPtr dialog, SInt16 first, SInt16 chosen, SInt16* choice) {
    SetDialogItemValue(dialog, SInt16(first + *choice - 1), 0);
    *choice = SInt16(chosen - first + 1);
    SetDialogItemValue(dialog, SInt16(first + *choice - 1), 1);
}

SInt16 GetControl(DialogPtr dialog, SInt16 item) {
    return GetDialogItemValue(dialog, item);
}

void DoScrollItem(DialogPtr dialog, SInt16 item, SInt16* value) {
    *value = GetDialogItemValue(dialog, item);
}

void SetScrollItem(DialogPtr dialog, SInt16 item, SInt16 value, SInt16 minimum, SInt16 maximum,
                   SInt16 pageStep) {
    // The limits go in before the value, so that the value is set against the new range and not
    // the old one.
    SetDialogItemMinimum(dialog, item, minimum);
    SetDialogItemMaximum(dialog, item, maximum);
    SetDialogItemValue(dialog, item, value);
    SetDialogItemReference(dialog, item, pageStep);
    // With no room to scroll, as when minimum equals maximum, the bar is made inactive.
    HiliteScroll(dialog, item, minimum < maximum);
}

void HiliteScroll(DialogPtr dialog, SInt16 item, bool active) {
    // 255 is the Control Manager's highlight code for an inactive control; 0 is active with no
    // part pressed.
    if (dialog) HiliteDialogItem(dialog, item, active ? 0 : 255);
}

void SetUserItem(DialogPtr dialog, SInt16 item, UserItemProc procedure) {
    SetDialogItemUserProc(dialog, item, procedure);
}

Rect GetDRect(DialogPtr dialog, SInt16 item) {
    return GetDialogItemRect(dialog, item);
}

void LineItem(DialogPtr dialog, SInt16 item) {
    DrawInDialog(dialog, [&] {
        const Rect r = GetDialogItemRect(dialog, item);
        const RGBColor black{0, 0, 0};
        RGBForeColor(&black);
        MoveTo(r.left, r.top);
        // The pen hangs below and to the right of its point, so stopping one short keeps a
        // one-pixel line inside the item. An item one pixel high gives a level rule, a taller one
        // a diagonal.
        LineTo(SInt16(r.right - 1), SInt16(r.bottom - 1));
    });
}

void RectItem(DialogPtr dialog, SInt16 item) {
    DrawInDialog(dialog, [&] {
        const Rect r = GetDialogItemRect(dialog, item);
        FrameRect(&r);
    });
}

void InvertIcon(DialogPtr dialog, SInt16 item) {
    DrawInDialog(dialog, [&] {
        Rect r = GetDialogItemRect(dialog, item);
        // Leaves a one-pixel border uninverted; a second call turns the inside back.
        InsetRect(&r, 1, 1);
        InvertRect(&r);
    });
}

void LimitTELength(DialogPtr dialog, SInt16 item, SInt16 max) {
    Str255 text;
    GetDialogItemText(dialog, item, text);
    // A negative max means no limit. Text that fits is not written back, so the field is left
    // alone; with max 8, a text of 11 keeps its first 8 characters.
    if (max < 0 || text[0] <= max) return;
    text[0] = UInt8(max);
    SetDialogItemText(dialog, item, text);
    SysBeep(10);
}

SInt16 Abs(SInt16 x) {
    return x < 0 ? SInt16(-x) : x;
}

// Both corners are allowed positions, and each axis is pinned by itself: h 130 within 0 to 100
// becomes 100. If the corners are crossed, bottomRight wins because it is tested last.
void PinPt(Point topLeft, Point bottomRight, Point* point) {
    if (point->h < topLeft.h) point->h = topLeft.h;
    if (point->h > bottomRight.h) point->h = bottomRight.h;
    if (point->v < topLeft.v) point->v = topLeft.v;
    if (point->v > bottomRight.v) point->v = bottomRight.v;
}
