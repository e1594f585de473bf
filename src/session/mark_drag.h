// Dragging on the prompter as every part reads it: whether a rubber band or the move of a mark runs, and
// what a moved mark is. The prompter's drags set them (scroll/rubber_band.h); a tool window that tracks
// the mouse itself counts as moving a mark while it does.
#pragma once

#include "platform/types.h"

// A rubber band drag, or the move of a mark, is running.
extern bool HeyImDraggingARect;
extern bool HeyImMovingAUnit;

// What a moved mark is.
enum : UInt16 {
    kShiftingCue = 0,
    kShiftingPicture = 1,
    kShiftingTextBox = 2,
    kShiftingSwatch = 3,
    kShiftingTabs = 4,
    kShiftingOverlay = 5,
};
