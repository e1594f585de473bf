// The dialog that chooses the character marking bookmarks in a document's text: typed as a character or
// as its code, each field following the other while the user types.
#include "foundation/character_classes.h"
#include "foundation/dialog_filters.h"
#include "foundation/dialog_items.h"
#include "foundation/error_dialog.h"
#include "foundation/program_strings.h"
#include "foundation/window_references.h"
#include "platform/events.h"
#include "platform/pstring.h"
#include "prefs/prefs_changed.h"
#include "prefs/prefs_fields.h"
#include "resource_names.h"
#include "scroll/bookmarks.h"
#include "scroll/mark_character_state.h"
#include "scroll/text_format_dialogs.h"
#include "session/session_globals.h"

#include <string>

namespace {

enum : SInt16 { kOkItem = 1, kCancelItem = 2, kCharacterItem = 5, kCodeItem = 6, kSaveMarkItem = 9 };

std::string FieldText(DialogPtr dialog, SInt16 item) {
    Str255 text;
    GetDText(dialog, item, text);
    return std::string(PStringView(text));
}

// A Pascal string keeps its length in one byte, so anything past 255 characters is cut off here.
void PutFieldText(DialogPtr dialog, SInt16 item, const std::string& s) {
    Str255 text;
    text[0] = UInt8(std::min<size_t>(s.size(), 255));
    std::copy(s.begin(), s.begin() + text[0], text + 1);
    SetDText(dialog, item, text, false);
}

// The two flags say which fields to rewrite; the field being typed in is left alone so its text is
// not replaced under the user. Both fields are then read back into gMarkCharacterFields, or the
// next FollowTyping would take the program's own change for typing.
void ShowValue(DialogPtr dialog, UInt8 value, bool character, bool code) {
    gMarkCharacterFields.value = value;
    // Value 0 shows as an empty character field, while the code field reads "0".
    if (character) PutFieldText(dialog, kCharacterItem, value ? std::string(1, char(value)) : std::string());
    if (code) PutFieldText(dialog, kCodeItem, std::to_string(value));
    gMarkCharacterFields.character = FieldText(dialog, kCharacterItem);
    gMarkCharacterFields.code = FieldText(dialog, kCodeItem);
}

// A changed character field gives its first character; a changed code field its number (low 8 bits).
void FollowTyping(DialogPtr dialog) {
    const std::string character = FieldText(dialog, kCharacterItem);
    const std::string code = FieldText(dialog, kCodeItem);
    // When both fields differ from the remembered text, the character field wins and the code is
    // rewritten from it.
    if (character != gMarkCharacterFields.character) {
        if (!character.empty())
            ShowValue(dialog, UInt8(character[0]), false, true);
        else
            gMarkCharacterFields.character = character;
    } else if (code != gMarkCharacterFields.code) {
        SInt32 number = 0;
        IntGetDlgEditValue(dialog, kCodeItem, &number);
        // Only the low byte is kept: a typed 300 becomes 44, and the character field shows a
        // comma. The code field itself goes on reading 300.
        ShowValue(dialog, UInt8(number & 0xFF), true, false);
    }
}

void ReportRefusedMark() {
    Str255 text;
    if (!GetOrvalisString(kMarkTexts, kRefusedMarkText, text) || text[0] == 0)
        SetPString(text, "That character cannot mark bookmarks. Choose another character.");
    DoErrorMessage(text);
}

// Runs before the event is handled, so it sees the text as the previous event left it.
bool MarkCharacterFilter(DialogPtr dialog, EventRecord* event, SInt16* itemHit) {
    FollowTyping(dialog);
    return GenericFilter(dialog, event, itemHit);
}

} // namespace

// Refuses control characters, the space, delete, the non-breaking space and whatever IsAlpha takes
// for a letter. An asterisk (0x2A) passes the range tests and is then left to IsAlpha.
bool IsUsableMarkCharacter(UInt8 c) {
    constexpr UInt8 kNonBreakingSpace = 0xCA;
    return c > 0x20 && c != 0x7F && c != kNonBreakingSpace && !IsAlpha(c);
}

// Returns true only when a character was accepted; on Cancel, or when the dialog cannot be made,
// gBookmarkCharacter and the preference stay as they were.
bool GetMarkCharacter() {
    const WindowReference saved = GetPortReference();
    InitCursor();
    DialogPtr dialog = GetNewDialog(kMarkCharacterDialog, nullptr, kFirstWindowOfClass);
    if (!dialog) {
        SetPortByReference(saved);
        SysBeep(10);
        return false;
    }
    SetWRefCon(GetDialogWindow(dialog), kMarkCharacterDialog);
    GetDialogRefandSetPort(dialog);
    SetDialogDefaultItem(dialog, kOkItem);
    SetDialogCancelItem(dialog, kCancelItem);
    // Must come before the first FollowTyping: texts remembered from an earlier opening would
    // otherwise look like fresh typing.
    ShowValue(dialog, gBookmarkCharacter, true, true);
    SelectDialogItemText(dialog, kCharacterItem, 0, 255);
    ShowWindow(GetDialogWindow(dialog));
    SelectWindow(GetDialogWindow(dialog));
    // Both ways out of the loop below are breaks, so the matching decrement is reached; a return
    // added inside would leave the count raised.
    ++gInModal;
    SInt16 item = 0;
    for (;;) {
        ModalDialog(MarkCharacterFilter, &item);
        // Catches up with the event that ended ModalDialog, which the filter saw only before it
        // was handled, so that the checks below judge the latest text.
        FollowTyping(dialog);
        if (item == kCancelItem) break;
        if (item != kOkItem && item != kSaveMarkItem) continue;
        // Code 0 stands for no character chosen, which would have the next save ask again.
        if (gMarkCharacterFields.value == 0) {
            SelectDialogItemText(dialog, kCodeItem, 0, 255);
            SysBeep(10);
            continue;
        }
        if (IsUsableMarkCharacter(gMarkCharacterFields.value)) break;
        ReportRefusedMark();
        SelectDialogItemText(dialog, kCharacterItem, 0, 255);
    }
    if (item != kCancelItem) {
        gBookmarkCharacter = gMarkCharacterFields.value;
        ChangePref(kPrefBookmarkMarkChar, SInt16(gMarkCharacterFields.value));
        // Both accepting buttons change the mark in use; only this one also calls for the live
        // preferences to be stored.
        if (item == kSaveMarkItem) StoreLivePreferences();
    }
    --gInModal;
    DisposeDialog(dialog);
    SetPortByReference(saved);
    return item != kCancelItem;
}
