// The prompter's small dialogs: its window size, the finish time, the save options, and whether to keep
// the styles a plain text cannot hold.
#pragma once

#include "platform/types.h"

// Asks for the prompter window's width and height (each 80 or more) and gives it that size.
void GetNewWindowSize();
enum : SInt16 { kWindowSizeWidthItem = 5, kWindowSizeHeightItem = 6 };
// Shows the seconds left and paces the rest of the text to end after the seconds typed.
void GetFinishTime();
enum : SInt16 { kFinishTimeSecondsItem = 5 };
// The save options: bookmarks with the document and how, and the preferences with the document. True
// on OK.
bool DoSaveOptionsDialog();
enum : SInt16 {
    kSaveOptionsBookmarksItem = 3,
    kSaveOptionsFirstStorageItem = 4,
    kSaveOptionsLastStorageItem = 5,
    kSaveOptionsPrefsItem = 7,
};
bool DoContainsStyleDialog();
