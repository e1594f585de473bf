// The search dictionary window's state, in one record owned by the text tools: its window and item records,
// its settings (kept for the whole run), its Translucent box, what the last search found and what the help
// window shows of it. Its row in the window table names it (WindowEntry::state); the names the rest of the
// program reads stay as references into it (search_dictionary.h, text_tool_windows.h).
#pragma once

#include "foundation/opened_window.h"
#include "foundation/window_translucency.h"
#include "platform/types.h"
#include "platform/windows.h"

#include <string>
#include <vector>

struct MyDialogRec;

struct SearchDictWindowState {
    // The window and what it is drawn on, null while it is closed: the code that opens the window closes
    // them, so a reset leaves them.
    OpenedDialogWindow opened;
    // The settings, kept for the whole run.
    // The five letter fields (Mac Roman, at most 254 characters each): available letters, required letters,
    // groups of which one must appear, letters not allowed, and the word template; each but the first used
    // only while its check box is on.
    std::string available{};
    std::string required{};
    std::string possibleSingle{};
    std::string notAllowed{};
    std::string wordTemplate{};
    bool requiredOn = false;
    bool possibleSingleOn = false;
    bool notAllowedOn = false;
    bool wordTemplateOn = false;
    // 0 off, else the chosen item of the length pop-up; and the lengths read from those items at the last
    // search.
    SInt16 minimumItem = 1;
    SInt16 maximumItem = 15;
    SInt32 minimumLength = 1;
    SInt32 maximumLength = 32;
    // The chosen item of the word-list pop-up.
    SInt16 wordListItem = 1;
    // The pop-up lists only files holding "wordlist".
    bool wordListsOnly = false;
    // Search the script instead of the word list.
    bool searchScript = false;
    Translucency translucency{};
    // Words found by the last search, and the selection ranges counted after it.
    SInt32 foundWords = 0;
    SInt32 foundRanges = 0;
    // One mask per found word: bit i set when letter i was made from a blank.
    std::vector<UInt32> blankFlags{};
    // What the search dictionary window shows (1 a dictionary's words, 4 the ignored words).
    SInt16 showWhat = 0;

    // Back to its start, the window it has open kept.
    void ResetTo(const SearchDictWindowState& start) { ResetKeepingOpened(*this, start); }
};

// The one record, defined from its folder's list (texttools_globals.def).
extern SearchDictWindowState gSearchDictWindowState;

// The names the rest of the program reads, each a field of the record.
inline constexpr WindowPtr& mySearchDictWindow = gSearchDictWindowState.opened.window;
inline constexpr GDHandle& mySearchDictDevice = gSearchDictWindowState.opened.device;
inline constexpr MyDialogRec*& gSearchDictDialog = gSearchDictWindowState.opened.dialog;
inline constexpr std::string& gSearchDictAvailableString = gSearchDictWindowState.available;
inline constexpr std::string& gSearchDictLettersRequiredString = gSearchDictWindowState.required;
inline constexpr std::string& gSearchDictPossibleSingleString = gSearchDictWindowState.possibleSingle;
inline constexpr std::string& gSearchDictLettersNotString = gSearchDictWindowState.notAllowed;
inline constexpr std::string& gSearchDictWordTemplateString = gSearchDictWindowState.wordTemplate;
inline constexpr bool& gSearchDictRequiredValue = gSearchDictWindowState.requiredOn;
inline constexpr bool& gSearchDictPossibleValue = gSearchDictWindowState.possibleSingleOn;
inline constexpr bool& gSearchDictNotAllowedValue = gSearchDictWindowState.notAllowedOn;
inline constexpr bool& gSearchDictWordTemplateValue = gSearchDictWindowState.wordTemplateOn;
inline constexpr SInt16& gSearchDictMinimumValue = gSearchDictWindowState.minimumItem;
inline constexpr SInt16& gSearchDictMaximumValue = gSearchDictWindowState.maximumItem;
inline constexpr SInt32& gSearchDictMinimumLen = gSearchDictWindowState.minimumLength;
inline constexpr SInt32& gSearchDictMaximumLen = gSearchDictWindowState.maximumLength;
inline constexpr SInt16& gSearchDictShowDictionaryValue = gSearchDictWindowState.wordListItem;
inline constexpr bool& gSearchDictDictionariesOnly = gSearchDictWindowState.wordListsOnly;
inline constexpr bool& gSearchDictSearchScrollText = gSearchDictWindowState.searchScript;
inline constexpr Translucency& gSearchDictTranslucency = gSearchDictWindowState.translucency;
inline constexpr SInt32& gTotalDictionaryFoundWords = gSearchDictWindowState.foundWords;
inline constexpr SInt32& gNumberSearchDictText = gSearchDictWindowState.foundRanges;
inline constexpr std::vector<UInt32>& gBlankFlags = gSearchDictWindowState.blankFlags;
inline constexpr SInt16& gSearchDictShowWhat = gSearchDictWindowState.showWhat;
