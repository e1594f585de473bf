// The question of how to convert a bookmark list written before the side-data header existed.
#include "foundation/dialog_filters.h"
#include "foundation/dialog_items.h"
#include "foundation/window_references.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/pstring.h"
#include "platform/text_encoding.h"
#include "platform/windows.h"
#include "resource_names.h"
#include "scroll/doc_resource_header.h"
#include "session/preset_answers.h"
#include "session/script_document.h"
#include "session/session_globals.h"

namespace {

// Item numbers in the conversion dialog's item list, which must agree with it; kConvertItem is
// also the preset answer that means yes.
enum : SInt16 {
    kConvertItem = 1,
    kCancelItem = 2,
    kLooks16Item = 5,
    kOutOfRangeItem = 6,
    kNotAscendingItem = 7,
    kWidenItem = 9,
    kSwapItem = 10,
    kDocumentNameItem = 11,
};

// Runs the dialog until Convert or Cancel. The check boxes are copied out on either button, so
// widen and swap count only when the result is true.
bool AskInDialog(bool looks16, bool notAscending, bool outOfRange, bool* widen, bool* swap) {
    const WindowReference saved = GetPortReference();
    InitCursor();
    DialogPtr dialog = GetNewDialog(kConvertDialogID, nullptr, kFirstWindowOfClass);
    // Without the dialog the answer is no, and both choices keep the false the caller set.
    if (!dialog) return false;
    GetDialogRefandSetPort(dialog);
    // Only the findings that hold for this list stay visible.
    if (!looks16) HideDialogItem(dialog, kLooks16Item);
    if (!outOfRange) HideDialogItem(dialog, kOutOfRangeItem);
    if (!notAscending) HideDialogItem(dialog, kNotAscendingItem);
    if (!gDocument.fileName.empty()) {
        Str255 name;
        SetPString(name, Utf8ToMacRoman(gDocument.fileName));
        SetDialogItemText(dialog, kDocumentNameItem, name);
    }
    SetDialogDefaultItem(dialog, kConvertItem);
    SetDialogCancelItem(dialog, kCancelItem);
    ShowWindow(GetDialogWindow(dialog));
    SelectWindow(GetDialogWindow(dialog));
    ++gInModal;
    SInt16 item = 0;
    while (item != kConvertItem && item != kCancelItem) {
        // A preset answer ends the loop before any event is waited for; a nonzero value other than
        // 1, such as 2 or 5, cancels. Leaving by break still reaches the gInModal decrement and
        // the clean-up below.
        if (const SInt16 preset = PresetAnswerFor(kConvertDialogID); preset != 0) {
            item = preset == kConvertItem ? kConvertItem : kCancelItem;
            break;
        }
        MovableDialog(nullptr, &item);
        // The check boxes are flipped here by hand, and the loop goes on.
        if (item == kWidenItem || item == kSwapItem)
            SetDialogItemValue(dialog, item, SInt16(!GetDialogItemValue(dialog, item)));
    }
    --gInModal;
    *widen = GetDialogItemValue(dialog, kWidenItem) != 0;
    *swap = GetDialogItemValue(dialog, kSwapItem) != 0;
    DisposeDialog(dialog);
    SetPortByReference(saved);
    return item == kConvertItem;
}

} // namespace

bool PleaseConvertBookmarks(bool looks16, bool notAscending, bool outOfRange, bool* widen, bool* swap) {
    // Recorded before the answer is chosen, so it can be read back whichever way the question is
    // settled.
    gLastConversionQuestion = {true, looks16, notAscending, outOfRange};
    *widen = false;
    *swap = false;
    // A prepared answer is not used up: it serves later questions too, until it is turned off.
    if (gConversionAnswerPrepared) {
        *widen = gConversionAnswerWiden;
        *swap = gConversionAnswerSwap;
        return gConversionAnswerConfirm;
    }
    return AskInDialog(looks16, notAscending, outOfRange, widen, swap);
}

void AnswerBookmarkConversionForTesting(bool answer, bool confirm, bool widen, bool swap) {
    gConversionAnswerPrepared = answer;
    gConversionAnswerConfirm = confirm;
    gConversionAnswerWiden = widen;
    gConversionAnswerSwap = swap;
    // Forgets the earlier question, so asked reads false until the next one.
    gLastConversionQuestion = {};
}

BookmarkConversionQuestion LastBookmarkConversionQuestion() {
    return gLastConversionQuestion;
}
