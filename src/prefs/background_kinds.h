// The kinds of background the prompter shows behind its text, as the background preference stores them.
#pragma once

#include "platform/types.h"

enum : SInt16 {
    kPictureKindNone = 0,
    kPictureKindFile = 1,
    kPictureKindFalling = 2,
    kPictureKindMovie = 3,
    kPictureKindStars = 4,
    kPictureKindLiveVideo = 5,
    kPictureKindMandala = 6,
};
