// The search dictionary: a word finder of the letter-game kind. Its settings pick the words of the loaded
// word list (or of the script) that can be made from the letters on hand; the words found become one
// multiple selection of the searched text and can be listed in the help window, grouped by first letter,
// length or point score.
#pragma once

#include "foundation/window_translucency.h"
#include "platform/types.h"
#include "platform/windows.h"
#include "textengine/text_engine_types.h"
#include "texttools/fuzzy_search.h"
#include "texttools/search_dict_window_state.h"

#include <functional>
#include <string>
#include <vector>

// The settings, the found words and what the window shows are fields of the window's record
// (search_dict_window_state.h).

// What the help window shows of the text tools (gSearchDictWindowState.showWhat).
enum : SInt16 { kShowNothing = 0, kShowWordList = 1, kShowFoundWords = 2 };

// A mask has one bit per letter, so no word longer than this is ever found.
constexpr SInt32 kLongestFoundWord = 32;

// The characters the letter fields keep: letters, "-" (a blank that may be used), "+" (one that must be),
// "*" (any letters, in a template) and the backspace character.
bool IsDictionaryMatchChar(UInt8 c);
// Removes from the length-prefixed string, in place, every character that is not kept; how many went.
SInt16 RemoveNonAlphaPlus(StringPtr text);

// The search record built from the settings: its five strings and the options pointing at them.
struct SearchDictRecord {
    Str255 available{}, required{}, possible{}, notAllowed{}, wordTemplate{};
    SearchOptions options;
    SearchDictRecord() = default;
    SearchDictRecord(const SearchDictRecord&) = delete;
    SearchDictRecord& operator=(const SearchDictRecord&) = delete;
};
// Fills the record from the settings and the lengths given (a length of 0 turns its limit off). The
// maximum is never above kLongestFoundWord.
void FillSearchDictRecord(SearchDictRecord* record, SInt32 minimumLength, SInt32 maximumLength);

// Finds every word of the source's text (11 the word list, 0 the script) that the options allow, as one
// multiple selection of the view (the first replacing the selection), the blank mask of each in masks.
// stopped is asked with the running count every progressTicks ticks; true ends the search, keeping what was
// found.
SInt32 SearchDictionaryText(SInt16 source, WEReference we, SearchOptions* options, std::vector<UInt32>* masks,
                            const std::function<bool(SInt32)>& stopped, UInt32 progressTicks = 20);

// The search dictionary's word list (gDictionaryResource and its hidden view) made from a joined list
// text; false when it cannot be made. DisposeSearchDictionary frees it and its word data.
bool InstallSearchDictionary(const std::string& text, SInt32 mainSize);
void DisposeSearchDictionary();
// Loads the named list with its user words when none is loaded; false when it is not found.
bool LoadSearchDictionary(const std::string& name);

// ---- The listing ----
// The found words as the listing writes them: each followed by one blank, letters from blanks in capitals,
// the others small.
std::string FoundWordsListingText(const std::vector<std::string>& words, const std::vector<UInt32>& masks);
// The capital of a Mac Roman letter (the letter itself when it has none).
UInt8 ListingCapital(UInt8 c);
// The group of a word's first letter (0 for "A" to 25 for "Z"): accented letters join the group of their
// plain letter, and a letter with none joins the last group.
SInt16 FirstLetterGroup(UInt8 c);
// A word's score in the point set of the choice: the points of its letters that are not capitals (capitals
// came from blanks and score 0).
SInt32 ScoreListedWord(const std::string& word, SInt16 choice);
// Groupings of the listing buttons.
enum : SInt16 { kGroupByLetter = 0, kGroupByLength = 1, kGroupByScore = 2 };
constexpr SInt16 kLetterGroups = 26, kLengthGroups = 35, kScoreGroups = 30;
// The listing's words regrouped: by first letter (each group sorted by the platform's comparison, equal
// words keeping their order), by length (the last group taking every longer word) or by score (the last
// taking 29 and above); words separated by one blank. stopped, asked once per group, ends the sorting and
// leaves the rest of the groups in their order.
std::string GroupListing(const std::string& listing, SInt16 which, SInt16 choice,
                         const std::function<bool(SInt16)>& stopped = {});

// ---- The strip and its slider ----
// The found word a slider value stands for: value / track of the count, at most the last; 0 when there is
// no track or no word.
SInt32 StripIndexForSlider(SInt32 value, SInt32 track, SInt32 count);
// The slider value for a strip offset (0 at the first cell, negative further on) along its width; 0 for
// a strip without width.
SInt32 SliderValueForStrip(SInt32 offset, SInt32 stripWidth, SInt32 track);

// ---- The window as the menus and the help window reach it ----
void OpenSearchDictWindow();
// The search dictionary window's own steps in its opening and closing (session/tool_window_opening.h).
bool SetUpSearchDictWindow(WindowPtr window);
void SearchDictWindowShown(WindowPtr window);
void TearDownSearchDictWindow();
// Removing the words selected in the help window from what the search dictionary window shows (a
// dictionary's words, or the ignored words).
void RemoveFromDictionary();
void RemoveFromIgnored();
// Whether the help window lists a dictionary's words, or the ignored words: its words can be removed then.
bool HelpListsDictionaryWords();
bool HelpListsIgnoredWords();
// Copies the words selected in the window's text (all of it when nothing is selected) into the dictionary
// chosen for them.
void CopyScrollWordsToDictionary(WindowPtr window);
