// What the prompter and the scroll tick read of the syllable timing, which the syllable-sync window writes:
// the colours it gives the script, and the tapping of syllable times.
#pragma once

#include "platform/geometry.h"
#include "platform/types.h"

// Colours the syllable-sync window gives the syllables, alternate words and alternate lines when it
// colours the script.
extern RGBColor gSylSylsColorValue;
extern RGBColor gSylWordsColor1Value;
extern RGBColor gSylWordsColor2Value;
extern RGBColor gSylLinesColor1Value;
extern RGBColor gSylLinesColor2Value;
// Syllable times are being tapped, and the syllable whose tap is awaited.
extern bool gRecordingTaps;
extern SInt32 gSylWaitingForThisTap;
