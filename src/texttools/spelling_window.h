// The spelling form of the find and replace window: Check Spelling from the spelling menu, the form's
// items and labels, and the spelling options menu.
#pragma once

#include "platform/types.h"

#include <string>
#include <vector>

struct MyDialogRec;

// Selects the chosen language and opens the spelling form on the front text.
void PerformSpellingCheck();
// A macro's OpenWindow 32: the spelling form opened afresh, the find window closed first in either form.
void MacroOpensSpellingCheck();
// Opens the find and replace window in its spelling form (closing the find form) and checks from the first
// word; an open spelling form is only brought forward. Without a dictionary the own spelling list decides,
// and without that the user is told and nothing opens.
void OpenSpellCheckWindow();
// The spelling form's own items as the window is made: the guess list, the read-only word field.
void InitializeSpellingForm(MyDialogRec* dialog);
// Runs an item of the spelling form; false for items the find form's code runs (translucency).
bool SpellingFormItem(SInt16 item, UInt16 modifiers);
// Learn, Forget (Option, a learned word in the correction field) or the neutral label; on every tick.
void RetitleSpellingLearnButton(UInt16 modifiers);
// What the spelling form holds is let go as the window closes.
void ForgetSpellingForm();
// Lists the words ignored for this run in the help window.
void ShowIgnoredWords();
// The spelling menu (item 1: check spelling) and the spelling options menu (accepted kinds of word).
SInt32 DoSpellingMenuCommand(SInt16 menu, SInt16 item);
// The options menu's check marks, from the acceptance flags.
void CheckSpellingOptionsMenu();
// The personal word file the checker keeps learned words in: in the preferences folder.
void OpenSpellCheckerPersonalFile();

// The guesses the window lists for the word in question.
extern std::vector<std::string> gSpellingGuesses;
