// A loaded word list as a listing in the help window, with the user's own words in their own colour;
// pasting words into the list there and removing the words selected in it.
#include "foundation/program_colors.h"
#include "foundation/program_strings.h"
#include "platform/drawing.h"
#include "platform/events.h"
#include "platform/memory.h"
#include "platform/pstring.h"
#include "platform/windows.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "resource_names.h"
#include "textengine/text_engine.h"
#include "texttools/find_replace_window_state.h"
#include "texttools/help_window.h"
#include "texttools/help_window_state.h"
#include "texttools/search_dictionary.h"
#include "texttools/search_texts.h"
#include "texttools/text_tool_windows.h"
#include "texttools/word_lists.h"

#include <algorithm>
#include <string>

namespace {

// Rebuilds the help window as a word listing and carries edits made there back to the list. An
// edit goes to the user-words file first, then the reloaded text replaces the spelling list in
// memory, and last the window is built again if it shows that list. gSpellCheckResource and
// gSpellCheckOrigSize belong together: the size is the offset where the user's words begin, and
// the colouring relies on it.
constexpr SInt16 kWordListListing = 1;
constexpr SInt16 kSpellingList = 1;
enum : SInt16 { kSearchListTitle = 202, kSpellingListTitle = 203 };

std::string SpellingListName() {
    Str255 name;
    GetOrvalisString(kSpellingTexts, kSpellingListName, name);
    return std::string(PStringView(name));
}

// The spelling list read again from its files after its user words changed.
void ReplaceSpellingList(const LoadedWordList& list) {
    // The new block is made before the old one is disposed, so when memory runs out the old list
    // and its size stay in use together.
    Handle text = nullptr;
    if (PtrToHand(list.text.data(), &text, Size(list.text.size())) != noErr) return;
    if (gSpellCheckResource) DisposeHandle(gSpellCheckResource);
    gSpellCheckResource = text;
    gSpellCheckOrigSize = list.mainSize;
}

// Does nothing unless the help window is open on this very list, so an edit made elsewhere opens
// no window.
void ShowAgainIfListed(SInt16 listIndex, SInt32 caret) {
    if (!gHelpWindowState.opened.window || gSearchDictWindowState.showWhat != kWordListListing ||
        gListedWordList != listIndex)
        return;
    OpenAndDisplayDictionary(listIndex);
    if (!HelpWEHandle) return;
    // The listing may have become shorter, so the caret is held within its new length.
    caret = std::min(caret, WEGetTextLength(HelpWEHandle));
    WESetSelection(caret, caret, kWESelectSet, HelpWEHandle);
}

} // namespace

void OpenAndDisplayDictionary(SInt16 which) {
    // The search dictionary's own list comes with its window; only the spelling list loads here.
    const Handle list = which == kSpellingList ? gSpellCheckResource : gDictionaryResource;
    const SInt32 mainSize = which == kSpellingList ? gSpellCheckOrigSize : gDictionaryOrigSize;
    if (!list) {
        SysBeep(1);
        return;
    }
    // Copied out of the handle, so the steps below don't depend on the block staying in place.
    const std::string text(*list, size_t(GetHandleSize(list)));
    if (gHelpWindowState.opened.window) CloseHelpWindow(0);
    // HelpListsDictionaryWords answers from this field, so a failed opening sets it back to 0.
    gSearchDictWindowState.showWhat = kWordListListing;
    if (!OpenHelpWindow()) {
        gSearchDictWindowState.showWhat = 0;
        return;
    }
    gListedWordList = which;
    Str255 title;
    GetOrvalisString(kProgramTexts, which == kSpellingList ? kSpellingListTitle : kSearchListTitle, title);
    SetHelpWindowName(std::string(PStringView(title)));
    AddHelpText(text, 3);
    // Blue stands unless the preference yields a colour; the spelling list is green whatever the
    // preference says.
    RGBColor userWords{0, 0, 0xFFFF};
    if (which == kSpellingList)
        userWords = RGBColor{0, 0xFFFF, 0};
    else if (RGBColor chosen; GetOVColor(GetPref(gThePreferences, kPrefSearchDictColor), &chosen, 0))
        userWords = chosen;
    GrafPtr saved = nullptr;
    GetPort(&saved);
    SetPort(GetWindowPort(gHelpWindowState.opened.window));
    WETextStyle style;
    style.color = RGBColor{0, 0, 0};
    // The two spans meet at mainSize. With main text "cat dog" and user word "emu", the listing is
    // "cat dog emu": bytes 0 to 7 turn black, and 7 to 11, the joining blank included, take the
    // user colour.
    WESetSelection(0, mainSize, kWESelectSet, HelpWEHandle);
    WESetStyle(weDoColor, &style, HelpWEHandle);
    style.color = userWords;
    WESetSelection(mainSize, WEGetTextLength(HelpWEHandle), kWESelectSet, HelpWEHandle);
    WESetStyle(weDoColor, &style, HelpWEHandle);
    WESetSelection(0, 0, kWESelectSet, HelpWEHandle);
    SetPort(saved);
    gHelpWindowState.showingSearchDict = true;
}

// An index other than the spelling list's is refused before anything is written. Words the list
// already holds still count as success, since nothing failed.
bool PasteWordsIntoDictionary(SInt16 listIndex) {
    Handle paste = WEGetPasteText(1);
    const std::string words = paste ? std::string(*paste, size_t(GetHandleSize(paste))) : std::string();
    if (paste) DisposeHandle(paste);
    if (listIndex != kSpellingList || !AddWordsToSpellingList(words)) {
        SysBeep(1);
        return false;
    }
    return true;
}

bool AddWordsToSpellingList(const std::string& words) {
    LoadedWordList list;
    if (!gSpellCheckResource || AddToWordList(SpellingListName(), words, &list) != noErr) return false;
    ReplaceSpellingList(list);
    // The end of the text is where new user words are appended, so the caret goes there.
    ShowAgainIfListed(kSpellingList, SInt32(list.text.size()));
    return true;
}

bool PasteWordsIntoListedDictionary() {
    return PasteWordsIntoDictionary(gFindReplaceWindowState.openForSpellCheck ? 1 : 0);
}

bool HelpListsDictionaryWords() {
    return gSearchDictWindowState.showWhat == kWordListListing;
}

void RemoveFromDictionary() {
    if (gListedWordList != kSpellingList || !gSpellCheckResource || !HelpWEHandle) return;
    // Taken before the removal, because showing the list again rebuilds the window and loses the
    // selection.
    SInt32 start = 0, end = 0;
    WEGetSelection(&start, &end, 0, HelpWEHandle);
    std::string words;
    // The blank keeps neighbouring words apart when the string is split into words again.
    for (const std::string& word : SelectedHelpWords())
        words += word.substr(0, 254) + ' ';
    LoadedWordList list;
    if (RemoveFromWordList(SpellingListName(), words, &list) != noErr) SysBeep(1);
    // Empty text means the list could not be loaded, and the one in memory then stays. After a
    // failed write the text is still filled, so memory follows the files.
    if (!list.text.empty()) ReplaceSpellingList(list);
    ShowAgainIfListed(kSpellingList, start);
}
