// The search dictionary window's state, in one record owned by the text tools: its window and item records,
// its settings (kept for the whole run), its Translucent box, what the last search found and what the help
// window shows of it. Its row in the window table names it (WindowEntry::state); the rest of the program
// reads and writes its fields.
#pragma once

#include "foundation/opened_window.h"
#include "foundation/record_fields.h"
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
    // The field that had the keyboard last, given back when the window comes forward.
    SInt16 lastFocus = 0;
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

    RESET_FIELDS(lastFocus, available, required, possibleSingle, notAllowed, wordTemplate, requiredOn,
                 possibleSingleOn, notAllowedOn, wordTemplateOn, minimumItem, maximumItem, minimumLength,
                 maximumLength, wordListItem, wordListsOnly, searchScript, translucency, foundWords,
                 foundRanges, blankFlags, showWhat)
    HELD_FIELDS(opened)
};

// The one record, defined from its folder's list (texttools_globals.def).
extern SearchDictWindowState gSearchDictWindowState;
