// The prompter's information strip: window size, start delay, time to finish, time scrolled, mode, pause
// state and document name, or a position bar.
#pragma once

#include "platform/geometry.h"
#include "platform/types.h"

// Ticks until the end of the text at the average pace, the start delay included; -1 when the pace
// gives no end (standing or not a number).
SInt32 GetScrollTicksLeft(SInt16 ignored);
// Ticks the text moved since scrolling started (not paused, not waiting to start, not standing at its
// end); 0 when not scrolling.
SInt32 GetScrollTicksPassed();
// Whether the text moves now: scrolling, not paused, not waiting to start and not standing at its end.
bool TextMoves();
// Counts the ticks up to `now` as moving time when the text moves; called on every scroll tick.
void CountTextMovingTicks(UInt32 now);
// Starts the count of moving time again from `now` (a new scroll).
void RestartTextMovingCount(UInt32 now);
// The text reached its end and stands there (true), or moved (false).
void NoteTextAtEnd(bool atEnd);

extern UInt32 gTicksTextMoved;
extern UInt32 gTextMovingClock;
extern bool gTextStandsAtEnd;
extern Str255 gInfoStripDrawn;
// Whether the strip's times, mode, direction or pause state read otherwise now than when it was last drawn.
bool InfoStripOutOfDate();
// Draws the strip of fields again, on every scroll tick, as soon as what it reads has changed: a pause, a
// start, a turn of direction or a second more counted shows at once rather than at the next whole second.
void RedrawInfoStripWhenChanged();
// The strip redrawn in the prompter window, with port 1 made current and restored.
void DrawInfoRect(SInt16 kind, SInt16 showSize, SInt32 showTimes);

// The fields of the strip, in their order.
enum InfoField : SInt16 { kInfoSize, kInfoStart, kInfoFinish, kInfoTimer, kInfoMode, kInfoPause, kInfoEnd };
// The text a field shows now (Mac Roman, length first); the finish time is "--" when unknown.
void GetInfoFieldText(SInt16 field, Str255 out);
// The position bar's thumb inside a bar of the given length: its offset and length; false when the
// text is too short for one or the thumb would fill the bar.
bool GetInfoThumb(SInt32 barLength, SInt32* offset, SInt32* length);
