// What the pacing files share among themselves: the text measures they bring up to date before
// measuring, and the synchronised distance's memory.
#pragma once

#include "platform/types.h"

inline constexpr double kTicksPerSecond = 60.0;

// Counts words, lines and syllables again when there are none yet or the script was edited.
void MeasureScriptTextIfChanged();
// The pixels the text can scroll, never below 0: a text shorter than its rectangle paces at 0.
double ScrollableHeight();
// Forgets the last synchronised distance.
void ResetSynchronizedDistance();

// The per-line distance, kept while the cue stays on one character so that a tick there costs no
// text-engine calls: the character, and the distance.
extern SInt32 gPacingCueCharacter;
extern double gPacingLineDistance;
// The glide of a line's owed pixels: the line it goes to, the pixels owed when it began, and the divisor.
extern SInt32 gGlideToLine;
extern double gGlideSavedScroll;
extern double gGlideDivisor;
// The synchronised distance per tick last worked out, and the media time it was worked out at.
extern double gSyncLastDistance;
extern SInt32 gSyncLastMusicTime;
