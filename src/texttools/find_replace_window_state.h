// The find and replace window's state, in one record owned by the text tools: its window and item records,
// the search settings it shows (kept for the whole run, and read by the find commands of the menus, the
// pop-ups and the macros), its Translucent box, its options' disclosure and form, and the labels last put on
// its buttons. Its row in the window table names it (WindowEntry::state); the rest of the program reads and
// writes its fields.
#pragma once

#include "foundation/opened_window.h"
#include "foundation/record_fields.h"
#include "foundation/window_translucency.h"
#include "platform/types.h"
#include "platform/windows.h"

#include <string>

struct FindReplaceWindowState {
    // The window, the screen it is on and the records of its items, null while it is closed: the code that
    // opens the window closes them, so a reset leaves them.
    OpenedDialogWindow opened;
    // The item that had the keyboard last, given back when the window comes forward.
    SInt16 lastFocus = 0;

    // The text the find commands look for and its replacement (Mac Roman, at most 254 bytes each).
    std::string findText{};
    std::string replaceText{};
    bool wholeWords = false;
    bool maintainCase = false;
    // The match kinds a whole-word search accepts (exact matching alone at start-up), and the character
    // classes it may substitute.
    bool exact = true;
    bool transposed = false;
    bool extra = false;
    bool missing = false;
    bool misspelled = false;
    bool partial = false;
    bool mixedUp = false;
    bool any = false;
    bool upperCase = false;
    bool lowerCase = false;
    bool numeric = false;
    bool vowel = false;
    bool consonant = false;
    bool other = false;

    Translucency translucency{};
    // The approximate-match options are open; the window shows its spelling form.
    bool otherDisclosed = false;
    bool openForSpellCheck = false;
    // The string-list items last put on the find button and on the forget-word button.
    SInt16 findMessage = 0;
    SInt16 forgetWordMessage = 0;

    // Back to its start, the window it has open kept.
    void ResetTo(const FindReplaceWindowState& start) { ResetKeepingOpened(*this, start); }

    RESET_FIELDS(lastFocus, findText, replaceText, wholeWords, maintainCase, exact, transposed, extra,
                 missing, misspelled, partial, mixedUp, any, upperCase, lowerCase, numeric, vowel, consonant,
                 other, translucency, otherDisclosed, openForSpellCheck, findMessage, forgetWordMessage)
    HELD_FIELDS(opened)
};

// The one record, defined from its folder's list (texttools_globals.def).
extern FindReplaceWindowState gFindReplaceWindowState;
