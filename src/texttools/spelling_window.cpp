// The spelling form of the find and replace window: shows each misspelt word of the front text with its
// context and the checker's guesses, and replaces, learns, forgets, ignores or selects all of them; and the
// spelling menus.
#include "texttools/spelling_window.h"

#include "controls/control_drawing.h"
#include "controls/control_layout.h"
#include "controls/control_records.h"
#include "controls/control_values.h"
#include "controls/edit_fields.h"
#include "controls/list_controls.h"
#include "foundation/error_dialog.h"
#include "foundation/program_strings.h"
#include "foundation/window_references.h"
#include "platform/drawing.h"
#include "platform/events.h"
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
#include "session/shell_calls.h"
#include "textengine/custom_hooks.h"
#include "textengine/text_engine.h"
#include "texttools/find_replace.h"
#include "texttools/search_texts.h"
#include "texttools/spell_check.h"
#include "texttools/spell_dictionaries.h"
#include "texttools/text_tool_windows.h"
#include "texttools/word_lists.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr WindowReference kReference = kFindReplaceWindowReference;

// The spelling form of the find and replace window: its buttons and fields are those of the find form,
// standing for the spelling's own actions, beside the items only the spelling form shows.
constexpr SInt16 kNextItem = kFindReplaceFindItem, kReplaceGoOnItem = kFindReplaceReplaceFindItem,
                 kReplaceItem = kFindReplaceReplaceItem, kAllItem = kFindReplaceAllItem;
constexpr SInt16 kWordField = kFindReplaceFindField, kCorrectionField = kFindReplaceReplaceField;
constexpr SInt16 kResultItem = kFindReplaceResultItem, kCountItem = kFindReplaceCountLabelItem;
constexpr SInt16 kGuessList = kFindReplaceLettersItem;

// Texts of string list 129.
enum : SInt16 {
    kFoundText = 182,
    kNoneLeftText = 190,
    kLearnText = 191,
    kForgetText = 192,
};

// The list is taller than the one row the letters need in the find form; the result is as wide as the list.
constexpr Rect kGuessListPlace{134, 10, 190, 216};
constexpr Rect kResultPlace{116, 10, 132, 216};
constexpr SInt32 kLongestCorrection = 255;

std::string SpellingText(SInt16 index) {
    Str255 s;
    if (!GetOrvalisString(kSpellingTexts, index, s)) return {};
    return std::string(PStringView(s));
}

std::string ProgramText(SInt16 index) {
    Str255 s;
    if (!GetOrvalisString(kProgramTexts, index, s)) return {};
    return std::string(PStringView(s));
}

MyDialogHandle Form() {
    return gFindReplaceWindowState.openForSpellCheck ? gFindReplaceWindowState.opened.dialog : nullptr;
}

void SetTitle(SInt16 item, const std::string& title) {
    Str255 s;
    SetPString(s, title.substr(0, 255));
    SetMyControlTitle(kReference, Form(), item, s);
}

void ShowResult(const std::string& text) {
    SetTitle(kResultItem, text);
    MyHideControl(kReference, Form(), kResultItem, false);
}

void SetField(SInt16 item, const std::string& text) {
    SetMyControlEditText(kReference, Form(), item, text.data(), SInt32(text.size()), kMyEditText);
}

std::string FieldText(SInt16 item) {
    char buffer[kLongestCorrection + 1] = {};
    SInt32 length = kLongestCorrection, total = 0;
    if (GetMyControlEditText(kReference, Form(), item, 0, kLongestCorrection, buffer, &length, &total) !=
        noErr)
        return {};
    return std::string(buffer, size_t(std::clamp<SInt32>(length, 0, kLongestCorrection)));
}

void ColourWordInField(const std::string& shown, SInt32 wordAt);

// The word field: the misspelt word alone, or with the text around it and the word in red.
void ShowWordInField() {
    std::string shown = gMisspelledWord;
    SInt32 wordAt = 0;
    const FindTarget t = PickFindTarget(nullptr, false);
    const Handle text = t.we ? WEGetText(t.we) : nullptr;
    if (gSpellCheckShowInContext && text && !gMisspelledWord.empty()) {
        SInt32 start = 0, length = 0;
        const UInt8* context =
            GetTextForShowContext(reinterpret_cast<const UInt8*>(*text), WEGetTextLength(t.we),
                                  gMisspelledStart, gMisspelledEnd, &start, &length);
        shown.assign(reinterpret_cast<const char*>(context), size_t(length));
        for (char& c : shown)
            if (c == '\r' || c == '\n' || c == '\t') c = ' ';
        wordAt = gMisspelledStart - start;
    }
    // The field is read-only to the user, not to the form.
    SetMyControlEditReadOnly(kReference, Form(), kWordField, false);
    SetField(kWordField, shown);
    ColourWordInField(shown, wordAt);
    SetMyControlEditReadOnly(kReference, Form(), kWordField, true);
}

// The text view of one of the form's fields.
WEReference FieldView(SInt16 item) {
    MyControlItem* record = ControlFromItemNum(Form(), item);
    return record ? GetMyControlTXNObject(kReference, record) : nullptr;
}

void ColourWordInField(const std::string& shown, SInt32 wordAt) {
    if (shown.size() <= gMisspelledWord.size()) return;
    MyControlItem* record = ControlFromItemNum(Form(), kWordField);
    WEReference we = record ? GetMyControlTXNObject(kReference, record) : nullptr;
    if (!we) return;
    WETextStyle red;
    red.color = RGBColor{0xFFFF, 0, 0};
    WESetSelection(wordAt, wordAt + SInt32(gMisspelledWord.size()), kWESelectSet, we);
    WESetStyle(weDoColor, &red, we);
    WESetSelection(0, 0, kWESelectSet, we);
    DrawAMyDialogButton(kReference, Form(), record, false, false);
}

// The target window shows its new selection and text at once.
void RedrawTarget() {
    WindowPtr target = FrontNonFloatingWindow();
    if (!target) return;
    Rect bounds;
    GetPortBounds(GetWindowPort(target), &bounds);
    InvalWindowRect(target, &bounds);
    DoUpdate(target);
}

void FillGuessList() {
    DeleteItemFromMyControlList(kReference, Form(), kGuessList, 0, 0);
    for (const std::string& guess : gSpellingGuesses) {
        Str255 s;
        SetPString(s, guess);
        AddItemToMyControlList(kReference, Form(), kGuessList, s);
    }
    if (!gSpellingGuesses.empty()) SelectMyControlList(kReference, Form(), kGuessList, 0, true);
    if (MyControlItem* list = ControlFromItemNum(Form(), kGuessList))
        DrawAMyDialogButton(kReference, Form(), list, false, false);
}

// What the form shows after a step of the walk: the word and its guesses, or that none is left.
void ShowWord(bool found) {
    RedrawTarget();
    gSpellingGuesses = found ? SpellSuggestions(gMisspelledWord) : std::vector<std::string>{};
    FillGuessList();
    ShowWordInField();
    SetField(kCorrectionField, gSpellingGuesses.empty() ? std::string() : gSpellingGuesses[0]);
    // The caret waits after the guess, clear of its first letter, for a key that goes on typing it.
    if (WEReference correction = FieldView(kCorrectionField)) {
        const SInt32 end = WEGetTextLength(correction);
        WESetSelection(end, end, kWESelectSet, correction);
    }
    MyHideControl(kReference, Form(), kCountItem, true);
    if (found) {
        ShowResult(ProgramText(kFoundText));
    } else {
        SysBeep(1);
        ShowResult(ProgramText(kNoneLeftText));
    }
}

void Search(SInt32 index) {
    if (PickFindTarget(nullptr, false).source < 0) return;
    ShowWord(NewSpellCheckSearch(index, nullptr));
}

// The learn button forgets with Option when the correction field holds a learned word.
void LearnOrForget() {
    if (gFindReplaceWindowState.forgetWordMessage == kForgetText) {
        if (!SpellCheckerForgetWord(MacRomanToUtf8(FieldText(kCorrectionField))))
            DoErrorMessageText("The personal word file could not be written.");
        return;
    }
    if (gMisspelledWord.empty()) return;
    if (!SpellCheckerLearnWord(MacRomanToUtf8(gMisspelledWord))) {
        DoErrorMessageText("The personal word file could not be written.");
        return;
    }
    Search(gSpellCheckWordFoundNum);
}

void ReplaceInPlace() {
    const std::string correction = FieldText(kCorrectionField);
    if (!ReplaceMisspelledWordOnly(correction, nullptr)) return;
    RedrawTarget();
    if (gSpellCheckShowInContext) return ShowWordInField();
    SetMyControlEditReadOnly(kReference, Form(), kWordField, false);
    SetField(kWordField, correction);
    SetMyControlEditReadOnly(kReference, Form(), kWordField, true);
}

} // namespace

void OpenSpellCheckerPersonalFile() {
    if (MakePreferencesFolder() != noErr) return;
    SetSpellCheckerPersonalFile(PreferencesFolder() + "/" + SpellingText(kSpellingPersonalFile));
}

void PerformSpellingCheck() {
    SelectSpellCheckerLanguage(gSpellCheckDictionaryValue - 1);
    OpenSpellCheckWindow();
}

void MacroOpensSpellingCheck() {
    if (gFindReplaceWindowState.opened.window) CloseFindReplaceWindow(0);
    PerformSpellingCheck();
}

void OpenSpellCheckWindow() {
    OpenSpellCheckerPersonalFile();
    // Without a dictionary the program's own spelling list decides.
    gSpellCheckUseMine = !SpellCheckerAvailable();
    if (gSpellCheckUseMine && !gSpellCheckResource && !LoadSpellingList(SpellingText(kSpellingListName))) {
        DoErrorMessageText(SpellingText(kSpellingNoDictionaryText));
        return;
    }
    if (gFindReplaceWindowState.opened.window && !gFindReplaceWindowState.openForSpellCheck)
        CloseFindReplaceWindow(0);
    if (gFindReplaceWindowState.opened.window) {
        SelectWindow(gFindReplaceWindowState.opened.window);
        return;
    }
    gMisspelledWord.clear();
    if (!OpenFindReplaceForm(true)) return;
    Search(0);
}

void InitializeSpellingForm(MyDialogRec* dialog) {
    if (!dialog) return;
    SetMyControlKind(kReference, dialog, kGuessList, kMyList, 0);
    // Both places: an item that does not fold is drawn in its collapse rect.
    if (MyControlItem* result = ControlFromItemNum(dialog, kResultItem)) {
        SetMyCollapseRect(kReference, dialog, result, &kResultPlace);
        result->rect = kResultPlace;
    }
    if (MyControlItem* list = ControlFromItemNum(dialog, kGuessList)) {
        SetMyCollapseRect(kReference, dialog, list, &kGuessListPlace);
        list->rect = kGuessListPlace;
        Rect place = kGuessListPlace;
        const Point offset = MyControlOffset(dialog, list);
        OffsetRect(&place, offset.h, offset.v);
        PlaceMyControlList(list, place);
    }
    SetMyControlEditText(kReference, dialog, kWordField, nullptr, 0, kMyEditText);
    SetMyControlEditText(kReference, dialog, kCorrectionField, nullptr, 0, kMyEditText);
    SetMyControlEditReadOnly(kReference, dialog, kWordField, true);
    // The word with its context stays on the field's one line, cut at its right edge, rather than breaking
    // onto a second line the field has no room for.
    if (MyControlItem* word = ControlFromItemNum(dialog, kWordField))
        if (WEReference we = GetMyControlTXNObject(kReference, word)) WEInstallCrOnlyHook(we);
    SetMyControlEditFocus(kReference, dialog, kCorrectionField, true);
    gSpellCheckShowInContext = GetPref(gThePreferences, kPrefSpellCheckShowInContext) != 0;
    ExternalSetMyControlChecked(kReference, dialog, kSpellContextItem, gSpellCheckShowInContext);
    // The checker in use cannot learn words when the own spelling list decides.
    MyHideControl(kReference, dialog, kSpellLearnItem, gSpellCheckUseMine);
}

bool SpellingFormItem(SInt16 item, UInt16) {
    if (!Form()) return false;
    switch (item) {
    case kNextItem:
        Search(gSpellCheckWordFoundNum + 1);
        return true;
    case kReplaceGoOnItem:
    case kSpellFromStartItem:
        if (PickFindTarget(nullptr, false).source < 0) return true;
        if (ReplaceMisspelledWord(FieldText(kCorrectionField), item == kSpellFromStartItem, nullptr))
            ShowWord(!gMisspelledWord.empty());
        return true;
    case kReplaceItem:
        ReplaceInPlace();
        return true;
    case kAllItem: {
        if (PickFindTarget(nullptr, false).source < 0) return true;
        gSpellingGuesses.clear();
        FillGuessList();
        SetMyControlEditReadOnly(kReference, Form(), kWordField, false);
        SetField(kWordField, {});
        SetMyControlEditReadOnly(kReference, Form(), kWordField, true);
        SetField(kCorrectionField, {});
        const SInt32 count = AllSpellCheckSearch(nullptr);
        if (count == 0) SysBeep(1);
        RedrawTarget();
        ShowResult(std::to_string(count));
        SetTitle(kCountItem, SpellingText(kSpellingAllFoundText));
        MyHideControl(kReference, Form(), kCountItem, false);
        return true;
    }
    case kGuessList: {
        bool twice = false;
        const SInt16 row = DoMyList(kReference, Form(), kGuessList, &twice);
        if (row < 0 || size_t(row) >= gSpellingGuesses.size()) return true;
        SetField(kCorrectionField, gSpellingGuesses[size_t(row)]);
        if (twice) SpellingFormItem(kReplaceGoOnItem, 0);
        return true;
    }
    case kSpellContextItem:
        gSpellCheckShowInContext = !gSpellCheckShowInContext;
        ExternalSetMyControlChecked(kReference, Form(), kSpellContextItem, gSpellCheckShowInContext);
        ChangePref(kPrefSpellCheckShowInContext, gSpellCheckShowInContext ? 1 : 0);
        ShowWordInField();
        return true;
    case kSpellLearnItem:
        LearnOrForget();
        return true;
    case kSpellIgnoreItem:
        if (!gMisspelledWord.empty()) {
            SpellCheckerIgnoreWord(MacRomanToUtf8(gMisspelledWord));
            Search(gSpellCheckWordFoundNum);
        }
        return true;
    case kSpellShowIgnoredItem:
        ShowIgnoredWords();
        return true;
    default:
        return false;
    }
}

// The button reads "Learn Word" from word to word; only Option over a word learned before makes it the
// button that forgets it. (Option is also the key of the menus, so a label that changed with Option alone
// would flicker as the operator reaches for them.)
void RetitleSpellingLearnButton(UInt16 modifiers) {
    if (!Form()) return;
    SInt16 wanted = kLearnText;
    if (modifiers & optionKey) {
        const std::string typed = FieldText(kCorrectionField);
        if (!typed.empty() && SpellCheckerHasLearnedWord(MacRomanToUtf8(typed))) wanted = kForgetText;
    }
    if (wanted == gFindReplaceWindowState.forgetWordMessage) return;
    gFindReplaceWindowState.forgetWordMessage = wanted;
    SetTitle(kSpellLearnItem, ProgramText(wanted));
}

void ForgetSpellingForm() {
    gSpellingGuesses.clear();
    if (gSpellCheckResource) {
        DisposeHandle(gSpellCheckResource);
        gSpellCheckResource = nullptr;
    }
}

void CheckSpellingOptionsMenu() {
    MenuRef menu = GetMenuHandle(kSpellingOptionsMenuID);
    if (!menu) return;
    CheckMenuItem(menu, kAcceptCapitalisedItem, gSpellCheckProperNounsValue);
    CheckMenuItem(menu, kAcceptAllCapitalsItem, gSpellCheckAllCAPsValue);
    CheckMenuItem(menu, kAcceptNonLettersItem, gSpellCheckNonAlphaValue);
}

SInt32 DoSpellingMenuCommand(SInt16 menu, SInt16 item) {
    if (menu == kSpellingMenuID) {
        if (item != kCheckSpellingItem) return -1;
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
