// The words spelling ignores for this run as a listing in the help window, and removing the words selected
// in that listing from them.
#include "foundation/program_strings.h"
#include "foundation/text_counting.h"
#include "platform/memory.h"
#include "platform/pstring.h"
#include "platform/spelling.h"
#include "platform/text_encoding.h"
#include "resource_names.h"
#include "textengine/text_engine.h"
#include "texttools/help_window.h"
#include "texttools/help_window_state.h"
#include "texttools/search_dictionary.h"
#include "texttools/search_texts.h"
#include "texttools/spelling_window.h"
#include "texttools/text_tool_windows.h"

#include <string>
#include <vector>

namespace {

// Shows the words spelling currently ignores in the help window and takes the selected ones off
// that list. The showWhat field marks the help window as holding this listing, and
// RemoveFromIgnored builds the listing again only while the mark stands. Words are Mac Roman in
// the window and UTF-8 for the spelling checker, so they are converted on the way in and back.
constexpr SInt16 kIgnoredListing = 4;

} // namespace

std::vector<std::string> SelectedHelpWords() {
    std::vector<std::string> words;
    if (!HelpWEHandle) return words;
    const Handle text = WEGetText(HelpWEHandle);
    const SInt32 length = WEGetTextLength(HelpWEHandle);
    if (!text || length <= 0) return words;
    SInt32 start = 0, end = 0;
    WEGetSelection(&start, &end, 0, HelpWEHandle);
    WordLineHdl array = nullptr;
    const SInt32 count = CountWords(reinterpret_cast<const UInt8*>(*text), length, &array);
    if (!array) return words;
    const auto* records = reinterpret_cast<const WordLineRec*>(*array);
    for (SInt32 i = 0; i < count; ++i) {
        const WordLineRec& w = records[i];
        // A word counts if it touches the selection, ends included: a caret at 5 takes a word
        // running from 3 to 8, and also one ending at 5. Empty words and those past the text are
        // passed over.
        if (w.end < start || w.start > end || w.end <= w.start || w.end > length) continue;
        words.emplace_back(*text + w.start, size_t(w.end - w.start));
    }
    DisposeHandle(array);
    return words;
}

void ShowIgnoredWords() {
    if (gHelpWindowState.opened.window) CloseHelpWindow(0);
    gSearchDictWindowState.showWhat = kIgnoredListing;
    if (!OpenHelpWindow()) {
        // With no window open the mark is taken back, so HelpListsIgnoredWords does not answer
        // yes.
        gSearchDictWindowState.showWhat = 0;
        return;
    }
    Str255 title;
    GetOrvalisString(kProgramTexts, kIgnoredWordsTitle, title);
    SetHelpWindowName(std::string(PStringView(title)));
    std::string listing;
    for (const std::string& word : SpellCheckerIgnoredWords())
        listing += Utf8ToMacRoman(word) + ' ';
    AddHelpText(listing, 3);
    gHelpWindowState.showingSearchDict = true;
}

bool HelpListsIgnoredWords() {
    return gSearchDictWindowState.showWhat == kIgnoredListing;
}

void RemoveFromIgnored() {
    // The selected words are copied out in full before the first is removed, so the loop does not
    // depend on the window's text.
    for (const std::string& word : SelectedHelpWords())
        SpellCheckerRemoveIgnoredWord(MacRomanToUtf8(word));
    if (gHelpWindowState.opened.window && gSearchDictWindowState.showWhat == kIgnoredListing)
        ShowIgnoredWords();
}
