// The scroll bars of the windows whose text scrolls (the prompter's and the tool windows' text views): a
// 32-bit pixel range scaled into the bar's 16 bits, and the thumb followed live with the mouse.
#pragma once

#include "platform/geometry.h"
#include "session/prompter_state.h"

// A 16-bit bar maximum for a 32-bit range, and the exact pixels per bar unit in ratio.
SInt16 GetScrollAdjustedValues(SInt32 range, double* ratio);

// Moves a text by a change of its bar's value (new, old).
using ScrollBarGlue = void (*)(SInt16 newValue, SInt16 oldValue);
// Live tracking of a text scroll bar's thumb pressed at startV: while the button is down, the value
// follows the mouse over the bar's length (less its arrows) and each change is handed to the glue, so
// the text moves with the thumb. The mouse is read in the current port.
void ScrollLiveScroll(ScrollBarValues* bar, const Rect* barRect, SInt16 startV, ScrollBarGlue glue);
