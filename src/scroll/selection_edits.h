// Keeping a script window's selected ranges across an edit: saving and restoring them, optionally as
// positions without the prompter's soft returns, and moving the bookmarks and soft returns by an edit.
#pragma once

#include "platform/types.h"
#include "textengine/text_engine.h"

SInt32 WESaveSelections(Handle* starts, Handle* ends, WEReference we, Boolean toReal);
void WERestoreSelections(SInt32 count, WESelectionField starts, WESelectionField ends, WEReference we,
                         SInt16 mode, Boolean fromReal, Boolean dispose, Boolean sameModeForAll);
void WEAdjustManyBookmarks(SInt32 count, WESelectionField starts, WESelectionField ends, SInt32 firstAmount,
                           SInt32 otherAmount, Boolean dispose);
void WEAdjustManyFakeReturns(SInt32 count, WESelectionField starts, WESelectionField ends, SInt32 firstAmount,
                             SInt32 otherAmount, Boolean dispose);
