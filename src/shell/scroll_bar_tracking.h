// A held scroll bar arrow: the step grows with the pace of the repeats, and each window's row names the
// step that moves its view.
#pragma once

#include "platform/types.h"

// The tick of the last step and its size.
extern UInt32 gScrollBarLastTick;
extern SInt16 gScrollBarLastStep;

// The steps that move the views of the windows whose rows name them: by a part of the scroll bar (an
// arrow, a page, the thumb) and the step's size.
void PrompterScrollStep(SInt16 part, SInt16 step);
void EditWindowScrollStep(SInt16 part, SInt16 step);
void ScrollMonitorScrollStep(SInt16 part, SInt16 step);
void MediaQueueScrollStep(SInt16 part, SInt16 step);
void TextMergeScrollStep(SInt16 part, SInt16 step);
void HypertextDrawerScrollStep(SInt16 part, SInt16 step);
