// What the settings say of the scroll mode: its opacity, its screen mode, whether pacing follows the lines,
// and a text view's scrolling to its selection.
#pragma once

#include "platform/types.h"
#include "textengine/text_engine_types.h"

// The prompter's opacity while scrolling, from the settings.
float ScrollingOpacity();
// The five settings of the screen mode used while scrolling.
void ScreenModeSettings(SInt32 settings[5]);
// The pacing mode follows the text's lines (modes 1, 3, 4 and 5).
bool PacingFollowsLines();
// Turns the view's scrolling to the selection, and its dragging of text, on or off.
void SetAutoScroll(WEReference we, SInt16 on);
