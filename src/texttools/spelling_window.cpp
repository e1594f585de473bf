// The spelling window: shows each misspelt word of the front text with its context and the checker's
// guesses, and replaces, learns, forgets, ignores or selects all of them; and the spelling menus.
#include "texttools/spelling_window.h"

#include "foundation/error_dialog.h"
#include "foundation/event_state.h"
#include "foundation/program_strings.h"
#include "foundation/window_references.h"
#include "platform/dialogs.h"
#include "platform/drawing.h"
#include "platform/folders.h"
#include "platform/memory.h"
#include "platform/menus.h"
#include "platform/pstring.h"
#include "platform/spelling.h"
#include "platform/text_encoding.h"
#include "platform/windows.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "resource_names.h"
#include "shell/commands.h"
#include "shell/menus.h"
#include "shell/window_update.h"
#include "textengine/text_engine.h"
#include "texttools/find_replace.h"
#include "texttools/search_texts.h"
#include "texttools/spell_check.h"
#include "texttools/spell_dictionaries.h"
#include "texttools/word_lists.h"

#include <string>
#include <vector>

namespace {

enum : SInt16 {
    kNextItem = 1,
    kDoneItem = 2,
    kReplaceItem = 3,
    kReplaceFromStartItem = 4,
    kLearnItem = 5,
    kIgnoreItem = 6,
    kFindAllItem = 7,
    kWordItem = 8,
    kCorrectionItem = 9,
    kResultItem = 10,
    kContextItem = 11,
    kFirstGuessItem = 12,
    kLastGuessItem = 17,
};

std::string Text(SInt16 index) {
    Str255 s;
    if (!GetOrvalisString(kSpellingTexts, index, s)) return {};
    return std::string(PStringView(s));
}

void SetItem(DialogPtr dialog, SInt16 item, const std::string& text) {
    Str255 s;
    SetPString(s, text.substr(0, 255));
    SetDialogItemText(dialog, item, s);
}

std::string ItemText(DialogPtr dialog, SInt16 item) {
    Str255 s;
    GetDialogItemText(dialog, item, s);
    return std::string(PStringView(s));
}

// The misspelt word alone, or with the text around it.
std::string WordShown(WindowPtr target) {
    if (gMisspelledWord.empty()) return {};
    if (!gSpellCheckShowInContext) return gMisspelledWord;
    const FindTarget t = PickFindTarget(target, false);
    const Handle text = t.we ? WEGetText(t.we) : nullptr;
    if (!text) return gMisspelledWord;
    SInt32 start = 0, length = 0;
    const UInt8* context = GetTextForShowContext(reinterpret_cast<const UInt8*>(*text), WEGetTextLength(t.we),
                                                 gMisspelledStart, gMisspelledEnd, &start, &length);
    std::string shown(reinterpret_cast<const char*>(context), size_t(length));
    for (char& c : shown)
        if (c == '\r' || c == '\n' || c == '\t') c = ' ';
    return shown;
}

// Learn for a word not learned yet, Forget for the correction field's word when the checker learned it.
void SetLearnLabel(DialogPtr dialog) {
    const std::string typed = ItemText(dialog, kCorrectionItem);
    const bool learned = !typed.empty() && SpellCheckerHasLearnedWord(MacRomanToUtf8(typed));
    SetItem(dialog, kLearnItem, Text(learned ? kSpellingForgetText : kSpellingLearnText));
}

std::vector<std::string> gGuesses;

// The target window shows its new selection and text at once: the dialog's own loop draws only itself.
void RedrawTarget(WindowPtr target) {
    if (!target) return;
    Rect bounds;
    GetPortBounds(GetWindowPort(target), &bounds);
    InvalWindowRect(target, &bounds);
    DoUpdate(target);
}

void ShowWord(DialogPtr dialog, WindowPtr target, bool found) {
    RedrawTarget(target);
    gGuesses = found ? SpellSuggestions(gMisspelledWord) : std::vector<std::string>{};
    for (SInt16 item = kFirstGuessItem; item <= kLastGuessItem; ++item) {
        const size_t n = size_t(item - kFirstGuessItem);
        if (n < gGuesses.size()) {
            SetItem(dialog, item, gGuesses[n]);
            ShowDialogItem(dialog, item);
        } else {
            HideDialogItem(dialog, item);
        }
    }
    SetItem(dialog, kWordItem, WordShown(target));
    SetItem(dialog, kCorrectionItem, gGuesses.empty() ? std::string() : gGuesses[0]);
    SelectDialogItemText(dialog, kCorrectionItem, 0, 255);
    SetItem(dialog, kResultItem, Text(found ? kSpellingFoundText : kSpellingNoneText));
    if (!found) SysBeep(1);
    SetLearnLabel(dialog);
}

void LearnOrForget(DialogPtr dialog, WindowPtr target) {
    const std::string typed = ItemText(dialog, kCorrectionItem);
    if (!typed.empty() && SpellCheckerHasLearnedWord(MacRomanToUtf8(typed))) {
        if (!SpellCheckerForgetWord(MacRomanToUtf8(typed)))
            DoErrorMessageText("The personal word file could not be written.");
        SetLearnLabel(dialog);
        return;
    }
    if (gMisspelledWord.empty()) return;
    if (!SpellCheckerLearnWord(MacRomanToUtf8(gMisspelledWord))) {
        DoErrorMessageText("The personal word file could not be written.");
        return;
    }
    ShowWord(dialog, target, NewSpellCheckSearch(gSpellCheckWordFoundNum, target));
}

} // namespace

void OpenSpellCheckerPersonalFile() {
    if (MakePreferencesFolder() != noErr) return;
    SetSpellCheckerPersonalFile(PreferencesFolder() + "/" + Text(kSpellingPersonalFile));
}

void PerformSpellingCheck() {
    WindowPtr target = FrontNonFloatingWindow();
    if (PickFindTarget(target, false).source < 0) {
        SysBeep(1);
        return;
    }
    SelectSpellCheckerLanguage(gSpellCheckDictionaryValue - 1);
    OpenSpellCheckerPersonalFile();
    // Without a dictionary the program's own spelling list decides.
    gSpellCheckUseMine = !SpellCheckerAvailable();
    if (gSpellCheckUseMine && !LoadSpellingList(Text(kSpellingListName))) {
        DoErrorMessageText(Text(kSpellingNoDictionaryText));
        return;
    }
    const WindowReference saved = GetPortReference();
    DialogPtr dialog = GetNewDialog(kSpellingDialogID, nullptr, kFirstWindowOfClass);
    if (!dialog) {
        SetPortByReference(saved);
        return;
    }
    GetDialogRefandSetPort(dialog);
    SetDialogDefaultItem(dialog, kNextItem);
    SetDialogCancelItem(dialog, kDoneItem);
    gSpellCheckShowInContext = GetPref(gThePreferences, kPrefSpellCheckShowInContext) != 0;
    SetDialogItemValue(dialog, kContextItem, gSpellCheckShowInContext ? 1 : 0);
    ShowWord(dialog, target, NewSpellCheckSearch(0, target));
    ShowWindow(GetDialogWindow(dialog));
    SelectWindow(GetDialogWindow(dialog));
    ++gInModal;
    for (;;) {
        SInt16 item = 0;
        ModalDialog(nullptr, &item);
        if (item == kDoneItem) break;
        switch (item) {
        case kNextItem:
            ShowWord(dialog, target, NewSpellCheckSearch(gSpellCheckWordFoundNum + 1, target));
            break;
        case kReplaceItem:
        case kReplaceFromStartItem:
            if (ReplaceMisspelledWord(ItemText(dialog, kCorrectionItem), item == kReplaceFromStartItem,
                                      target))
                ShowWord(dialog, target, !gMisspelledWord.empty());
            break;
        case kLearnItem:
            LearnOrForget(dialog, target);
            break;
        case kIgnoreItem:
            if (!gMisspelledWord.empty()) {
                SpellCheckerIgnoreWord(MacRomanToUtf8(gMisspelledWord));
                ShowWord(dialog, target, NewSpellCheckSearch(gSpellCheckWordFoundNum, target));
            }
            break;
        case kFindAllItem: {
            const SInt32 count = AllSpellCheckSearch(target);
            ShowWord(dialog, target, false);
            SetItem(dialog, kResultItem, std::to_string(count) + " " + Text(kSpellingAllText));
            break;
        }
        case kContextItem:
            gSpellCheckShowInContext = !gSpellCheckShowInContext;
            SetDialogItemValue(dialog, kContextItem, gSpellCheckShowInContext ? 1 : 0);
            SetPref(gThePreferences, kPrefSpellCheckShowInContext, gSpellCheckShowInContext ? 1 : 0);
            gPrefsChanged = true;
            SetItem(dialog, kWordItem, WordShown(target));
            break;
        case kCorrectionItem:
            SetLearnLabel(dialog);
            break;
        default:
            if (item >= kFirstGuessItem && item <= kLastGuessItem &&
                size_t(item - kFirstGuessItem) < gGuesses.size()) {
                SetItem(dialog, kCorrectionItem, gGuesses[size_t(item - kFirstGuessItem)]);
                SetLearnLabel(dialog);
            }
            break;
        }
    }
    --gInModal;
    gGuesses.clear();
    if (gSpellCheckResource) {
        DisposeHandle(gSpellCheckResource);
        gSpellCheckResource = nullptr;
    }
    DisposeDialog(dialog);
    SetPortByReference(saved);
}

void CheckSpellingOptionsMenu() {
    MenuRef menu = GetMenuHandle(kSpellingOptionsMenuID);
    if (!menu) return;
    CheckMenuItem(menu, 1, gSpellCheckProperNounsValue);
    CheckMenuItem(menu, 2, gSpellCheckAllCAPsValue);
    CheckMenuItem(menu, 3, gSpellCheckNonAlphaValue);
}

SInt32 DoSpellingMenuCommand(SInt16 menu, SInt16 item) {
    if (menu == kSpellingMenuID) {
        if (item != 1) return -1;
        PerformSpellingCheck();
        return 0;
    }
    if (menu == kSpellingOptionsMenuID) {
        ToggleSpellCheckOption(item);
        CheckSpellingOptionsMenu();
        return 0;
    }
    return -1;
}
