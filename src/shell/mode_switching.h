// Switching between edit mode and scroll mode, and keeping a running scroll in line with changed settings.
#pragma once

#include "platform/types.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"

#include "platform/geometry.h"
#include "platform/memory.h"
#include "platform/timers.h"

// Copies of the script taken while a transformed text shows (merged fields, displayed links, text flowed
// around pictures); null when none.
extern Handle gBackupMyTextResource;
extern Handle gBackupMyStyle;
extern Handle gBackupMyBookmarks;
extern Handle gBackupMyHypertext;
extern bool gTextHasMerged;
extern bool gHypertextHasDisplayed;
extern bool gTextHasFlowed;
// Depth of the current suspension of a transformed scroll; 0 when none.
extern SInt32 gScrollSuspended;
// 1 when the prompter was the front window when the scroll started, else 2.
extern SInt16 gFrontWhenScroll;
// The interval the mode switches last installed the loop timer at.
extern EventTimerInterval gModeTimerInterval;

// Backups of the script around a transformation. MakeScrollBackups copies every part that exists and
// answers whether all of them were copied: a text may be transformed only then. RestoreScrollBackups
// puts each copy back in place of its working handle.
bool MakeScrollBackups();
void RestoreScrollBackups();
void FreeScrollBackups();
bool ScrollTextIsTransformed();
