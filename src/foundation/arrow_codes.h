// The step codes of the arrow buttons beside numeric fields, sliders and the shape editor: the dialog that
// owns a button hands its code to PerformFunction, which steps the one field or shape the code names.
#pragma once

#include "platform/types.h"

enum ArrowCode : UInt16 {
    // The pacing dialog.
    kArrowPaceSpeedUp = 1,
    kArrowPaceSpeedDown = 2,
    kArrowPaceMinutesDown = 3,
    kArrowPaceMinutesUp = 4,
    kArrowPaceSecondsDown = 5,
    kArrowPaceSecondsUp = 6,
    kArrowPaceCharactersDown = 7,
    kArrowPaceCharactersUp = 8,
    kArrowPaceLinesUp = 35,
    kArrowPaceLinesDown = 36,
    kArrowPaceSyllablesUp = 37,
    kArrowPaceSyllablesDown = 38,
    // The size and spacing dialogs.
    kArrowSizeUp = 9,
    kArrowSizeDown = 10,
    kArrowSpacingUp = 11,
    kArrowSpacingDown = 12,
    // The preferences dialog's numeric fields.
    kArrowPrefsSizeUp = 13,
    kArrowPrefsSizeDown = 14,
    kArrowPrefsSpacingUp = 15,
    kArrowPrefsSpacingDown = 16,
    kArrowTextBoxTopUp = 17,
    kArrowTextBoxTopDown = 18,
    kArrowTextBoxLeftUp = 19,
    kArrowTextBoxLeftDown = 20,
    kArrowTextBoxBottomUp = 21,
    kArrowTextBoxBottomDown = 22,
    kArrowTextBoxRightUp = 23,
    kArrowTextBoxRightDown = 24,
    kArrowPictureTopUp = 25,
    kArrowPictureTopDown = 26,
    kArrowPictureLeftUp = 27,
    kArrowPictureLeftDown = 28,
    kArrowPictureBottomUp = 29,
    kArrowPictureBottomDown = 30,
    kArrowPictureRightUp = 31,
    kArrowPictureRightDown = 32,
    kArrowTopMarginUp = 66,
    kArrowTopMarginDown = 67,
    kArrowLeftMarginUp = 68,
    kArrowLeftMarginDown = 69,
    kArrowBottomMarginUp = 70,
    kArrowBottomMarginDown = 71,
    kArrowRightMarginUp = 72,
    kArrowRightMarginDown = 73,
    // The preferences dialog's sliders, 0 to 100.
    kArrowOpacityDown = 33,
    kArrowOpacityUp = 34,
    kArrowFadeBackDown = 39,
    kArrowFadeBackUp = 40,
    kArrowFadeTextDown = 41,
    kArrowFadeTextUp = 42,
    kArrowMomentumDown = 43,
    kArrowMomentumUp = 44,
    // The shape dialog: the sample groups and the samples shown, eight at a time.
    kArrowShapeGroupBack = 45,
    kArrowShapeGroupForward = 46,
    kArrowShapeSamplesBack = 47,
    kArrowShapeSamplesForward = 48,
    // The shape dialog: moving the selected points, clockwise from straight up.
    kArrowShapeMoveUp = 49,
    kArrowShapeMoveUpRight = 50,
    kArrowShapeMoveRight = 51,
    kArrowShapeMoveDownRight = 52,
    kArrowShapeMoveDown = 53,
    kArrowShapeMoveDownLeft = 54,
    kArrowShapeMoveLeft = 55,
    kArrowShapeMoveUpLeft = 56,
    // The shape dialog: choosing the point before or after the selected ones, and moving the selected
    // points right while their mirror images move left.
    kArrowShapePreviousPoint = 63,
    kArrowShapeNextPoint = 64,
    kArrowShapeMirroredMoveRight = 65,
};
