// The spelling window: Check Spelling from the spelling menu, and the spelling options menu.
#pragma once

#include "platform/types.h"

// Checks the front window's text word by word in the spelling window, until the user is done.
void PerformSpellingCheck();
// The spelling menu (item 1: check spelling) and the spelling options menu (accepted kinds of word).
SInt32 DoSpellingMenuCommand(SInt16 menu, SInt16 item);
// The options menu's check marks, from the acceptance flags.
void CheckSpellingOptionsMenu();
// The personal word file the checker keeps learned words in: in the preferences folder.
void OpenSpellCheckerPersonalFile();
