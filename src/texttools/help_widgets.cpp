// The help window's widget gallery: one sample control of the widget item list at a time, drawn in place of
// the text, its clicks and keys; and the click values the macro language reads of the help window.
#include "texttools/help_widgets.h"

#include "controls/control_drawing.h"
#include "controls/control_hit.h"
#include "controls/control_values.h"
#include "controls/edit_fields.h"
#include "controls/list_controls.h"
#include "controls/sample_widgets.h"
#include "controls/window_callbacks.h"
#include "foundation/error_dialog.h"
#include "foundation/window_references.h"
#include "platform/drawing.h"
#include "platform/events.h"
#include "resource_names.h"
#include "textengine/text_engine.h"
#include "texttools/help_window.h"
#include "texttools/help_window_state.h"
#include "texttools/search_texts.h"
#include "texttools/text_tool_windows.h"

namespace {

constexpr WindowReference kReference = kHelpWindowReference;
constexpr SInt16 kGalleryRadioGroup = 14;

void CommitGalleryField(MyDialogHandle dialog, SInt16 item) {
    ExecuteHelpEditControl(kReference, dialog, item);
}

// The text offset under a point of the help window, -1 outside the text area.
SInt32 HelpTextOffsetAt(Point point) {
    if (!HelpWEHandle || !PtInRect(point, &gHelpWindowState.textRect)) return -1;
    const LongPoint at{point.v - gHelpWindowState.textRect.top, point.h - gHelpWindowState.textRect.left};
    return WEGetOffset(&at, nullptr, HelpWEHandle);
}

// A key typed straight into an item's text, for the keys the field's own handling would take as a commit.
void KeyIntoItem(WindowReference reference, MyControlItem* record, UInt8 character, UInt16 modifiers) {
    WEReference text = GetMyControlTXNObject(reference, record);
    if (!text || (record->flags & kMyFlagChecked)) return;
    GrafPtr saved = nullptr;
    GetPort(&saved);
    if (record->window) SetPort(GetWindowPort(record->window));
    WEKey(character, modifiers, text);
    SetPort(saved);
}

} // namespace

SInt32 HelpSampleShown(MyDialogHandle dialog) {
    return dialog ? dialog->stateWord : 0;
}

void SetHelpSampleShown(MyDialogHandle dialog, SInt32 sample) {
    if (dialog) dialog->stateWord = sample;
}

void InitializeHelpButtons(MyDialogHandle dialog) {
    if (!dialog) return;
    MyDialogLock lock(dialog);
    // Every sample starts hidden, so that none is drawn while the others are made.
    for (MyControlItem& record : dialog->items)
        record.kind = UInt16(record.kind | kMyKindHidden);
    for (SInt16 item = 1; item <= CountMyControls(dialog) && item <= kSampleWidgetCount; ++item)
        MakeSampleWidget(kReference, dialog, ControlFromItemNum(dialog, item), item, kGalleryPopupMenu,
                         kGalleryRadioGroup);
    HelpSetValues(dialog);
}

void HelpSetValues(MyDialogHandle dialog) {
    if (!dialog) return;
    MyDialogLock lock(dialog);
    const SInt32 shown = HelpSampleShown(dialog);
    // The focus does not stay in a sample that is put away.
    if (gHasfocusDialog == dialog && gHasfocus && gHasfocus->itemNumber != shown)
        SetMyControlEditFocus(kReference, dialog, gHasfocus->itemNumber, false);
    for (MyControlItem& record : dialog->items) {
        const bool hide = record.itemNumber != shown;
        record.kind = UInt16(hide ? (record.kind | kMyKindHidden) : (record.kind & ~kMyKindHidden));
    }
}

MyDialogHandle CreateHelpGallery(WindowRef window, SInt32 sample) {
    MyDialogHandle dialog = CreateMyDialogControls(kReference, window, kSampleWidgetList, kSampleWidgetList);
    if (!dialog) return nullptr;
    SetHelpSampleShown(dialog, sample);
    MyWindowCallbacks callbacks;
    callbacks.commit = CommitGalleryField;
    SetMyWindowCallbacks(kReference, callbacks);
    InitializeHelpButtons(dialog);
    return dialog;
}

void DisposeHelpGallery() {
    if (!gHelpWindowState.opened.dialog) return;
    MyDialogHandle dialog = gHelpWindowState.opened.dialog;
    // Cleared first: the focus leaving a field while the gallery goes commits nothing of it.
    gHelpWindowState.opened.dialog = nullptr;
    ClearMyWindowCallbacks(kReference);
    DisposeMyDialogControls(dialog);
}

bool ExecuteHelpEditControl(WindowReference, MyDialogHandle, SInt16 item) {
    if (item == kSampleEditItem || item == kSampleTextBlockItem) return true;
    DoErrorMessageText("this edit control needs attention");
    return false;
}

bool MouseInHelpWindow(const EventRecord& event, MyDialogRec* dialog, Point where, SInt16 item) {
    if (dialog) {
        MyDialogLock lock(dialog);
        if (item == 0) {
            item = MyControlItemAt(dialog, where);
            MyControlItem* record = ControlFromItemNum(dialog, item);
            if (!record || !TrackAMyDialogButton(kReference, dialog, gHasfocus, &event, record, where))
                return false;
        }
        MyControlItem* record = ControlFromItemNum(dialog, item);
        if (!record) return false;
        switch (item) {
        case 3:
        case 19:
        case 20:
            DoMyCheck(kReference, dialog, record);
            break;
        case 4:
        case 18:
            DoMyRadio(kReference, dialog, item);
            break;
        case 10:
            DoMyPopup(kReference, dialog, item);
            break;
        default:
            break;
        }
        return false;
    }
    gHelpWindowState.mouseClicked = 1;
    gHelpWindowState.mouseTextPosAtClick = HelpTextOffsetAt(where);
    if (gHelpWindowState.instructionsShowing && gHelpWindowState.hyperShowing)
        ClickInHelpHyper(gHelpWindowState.mouseTextPosAtClick);
    return false;
}

void KeyInHelpWindow(const EventRecord&, WindowReference reference, MyDialogRec* dialog,
                     const PlatformEvent& key) {
    if (!dialog || gHasfocusDialog != dialog || !gHasfocus) return;
    MyDialogLock lock(dialog);
    const UInt8 character = key.charCode;
    if (character == kTabCharCode) {
        SetMyControlEditNextFocus(reference, dialog, (key.modifiers & shiftKey) ? -1 : 1);
        return;
    }
    if (character == kReturnCharCode || character == kEnterCharCode) {
        MyControlItem* record = gHasfocus;
        // The text block takes the line break; the edit field takes nothing; any other field is reported
        // and then takes it.
        if ((record->kind & kMyKindMask) == kMyScrollingEditText)
            KeyIntoItem(reference, record, character, key.modifiers);
        else if (record->itemNumber != kSampleEditItem &&
                 !ExecuteHelpEditControl(reference, dialog, record->itemNumber))
            KeyIntoItem(reference, record, character, key.modifiers);
        return;
    }
    KeyInMyEditField(reference, dialog, character, key.modifiers);
}

SInt32 TakeHelpClickForMacro() {
    // Only a window a macro opened tells it of its clicks.
    if (!gHelpWindowState.opened.window || !gHelpWindowState.macroOpened) return -1;
    const SInt32 clicked = gHelpWindowState.mouseClicked;
    gHelpWindowState.mouseClicked = 0;
    return clicked;
}

SInt32 HelpClickOffsetForMacro() {
    return gHelpWindowState.mouseTextPosAtClick;
}
