// The shared steps of the window table's rows that are not templates.
#include "shell/window_steps.h"

#include "controls/control_focus.h"
#include "controls/edit_fields.h"

// Carries out the drawing, placing and focusing that the window table's rows share. The steps for
// windows built from item lists start from a window reference, which RowDialog turns into the
// control record through the registry. Focus then depends on gHasfocusDialog and gHasfocus:
// FocusField acts when another dialog holds the focus, and RowDialogWantsKey accepts keys when
// this one does.
void EraseContent(WindowPtr window) {
    Rect bounds;
    GetWindowBoundsNormalized(window, kWindowContentRgn, &bounds);
    EraseRect(&bounds);
}

void ErasedDialogOf(WindowReference reference, WindowPtr window) {
    MyDialogRec* dialog = RowDialog(reference);
    if (!dialog) return;
    EraseContent(window);
    UpdateMyDialogWindow(reference, dialog, 0);
}

void DialogDrawnOf(WindowReference reference) {
    UpdateMyDialogWindow(reference, RowDialog(reference), 0);
}

void InvalidatedWhole(WindowPtr window) {
    Rect content;
    GetPortBounds(GetWindowPort(window), &content);
    InvalWindowRect(window, &content);
}

OpeningPlace RememberedElse(Rect (*byDefault)(WindowPtr)) {
    return OpeningPlace{true, false, byDefault, false, nullptr};
}

OpeningPlace CornerElse(Rect (*byDefault)(WindowPtr), bool sizeOfItemList) {
    return OpeningPlace{false, sizeOfItemList, byDefault, true, nullptr};
}

OpeningPlace OwnPlace(Rect (*own)(WindowPtr)) {
    return OpeningPlace{true, false, nullptr, false, own};
}

bool IsEditField(const MyControlItem* record) {
    // The mask drops the other bits of kind, which would otherwise make the comparisons fail.
    const UInt16 kind = record->kind & kMyKindMask;
    return kind == kMyEditText || kind == kMyScrollingEditText;
}

void NoAfterwards(SInt16) {}

void FocusField(WindowReference reference, MyDialogRec* dialog, SInt16 last) {
    // A dialog that already has the focus keeps its current item.
    if (!dialog || gHasfocusDialog == dialog) return;
    SInt16 item = last;
    MyControlItem* record = item > 0 ? ControlFromItemNum(dialog, item) : nullptr;
    // The remembered item may be any control that takes focus, while the search below accepts edit
    // fields only. With last 0 the lookup is skipped and the search runs at once.
    if (!record || !MyControlTakesFocus(record)) {
        item = 0;
        for (const MyControlItem& candidate : dialog->items)
            if (IsEditField(&candidate) && MyControlTakesFocus(&candidate)) {
                item = candidate.itemNumber;
                break;
            }
    }
    // Item is still 0 when no field qualified, and the focus then stays where it was.
    if (item > 0) SetMyControlEditFocus(reference, dialog, item, true);
}

MyDialogRec* RowDialog(WindowReference reference) {
    const WindowEntry* entry = RegisteredWindow(reference);
    // The row holds the address of the dialog pointer, so each call reads its present value.
    return entry && entry->dialog ? *entry->dialog : nullptr;
}

bool RowDialogWantsKey(WindowReference reference, const PlatformEvent& event) {
    MyDialogRec* dialog = RowDialog(reference);
    if (!dialog || gHasfocusDialog != dialog || !gHasfocus) return false;
    if (!IsFieldKey(event)) return false;
    return IsEditField(gHasfocus) || !(event.modifiers & cmdKey);
}

void FocusRowField(WindowReference reference) {
    const WindowEntry* entry = RegisteredWindow(reference);
    if (!entry) return;
    FocusField(reference, RowDialog(reference), entry->lastFocus ? *entry->lastFocus : 0);
}
