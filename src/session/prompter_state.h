// The prompter as every part of the program reads it: its text-engine instance and the port it draws in,
// the rectangles its layout divides the window into, the scroll position and the measures of the text. The
// prompter writes them; the features and the shell read them from here. Whether it covers the screen and
// whether the show is paused are the show's (session/show_state.h), read through here as well.
#pragma once

#include "platform/drawing.h"
#include "platform/types.h"
#include "session/show_state.h"
#include "textengine/text_engine_types.h"

// ---- The window and its layout ----

// The port the prompter text draws in: the window, or the offscreen world standing in for it while the
// prompter is drawn through offscreen worlds. Null while the window is closed.
extern GrafPtr myScrollWindowAlias;
// The prompter's text-engine instance; null while the window is closed.
extern WEReference ScrollWEHandle;
// The text views of the edit window, the scroll monitor and the nonverbal-cue window; each null while its
// window is closed.
extern WEReference EditWEHandle;
extern WEReference ScrollMonitorWEHandle;
extern WEReference NonverbalWEHandle;
// The nonverbal-cue text: a copy of the window's text, and the word data of that copy.
extern Handle myNonverbalText;
extern Handle gNonverbalWordLineArray;
extern SInt32 gTotalNonverbalWords;
// The script was edited since the text arrays and myTextResource were last brought up to date.
extern bool gTextHasChanged;
// Window coordinates of the unrotated layout.
extern Rect gScrollTextRect;
// The content less the scroll-bar and information strips, before margins and the cue column.
extern Rect gAvailableRect;
// The natural size of the movie the media list plays in the prompter (empty when none shows), and the place
// the layout gives it beside the text, at the window's right (empty when none).
extern Rect gMediaPictureSize;
extern Rect gMediaPictureRect;
// gScrollTextRect turned into the drawing frame by the rotation setting.
extern Rect gScrollDestinationRect;
// The information strip, in the strip's own drawing frame.
extern Rect gInfoRect;
// The frame of the background picture (window coordinates of the unrotated layout).
extern Rect gPictureRect;
// The tab ruler shows above the text (edit mode only).
extern bool gTabBarShowing;
extern SInt16 gScrollSingleSpace;
extern SInt16 gScrollPixelSpace;
extern bool gScrollingInAllCAPS;
// An update of the whole prompter is awaited after it was erased for full screen.
extern bool gWaitingForUpdate;

// The scroll-bar strip at the right edge, the information strip, the room the tab ruler needs.
constexpr SInt16 kScrollBarStrip = 16;
constexpr SInt16 kInfoStrip = 16;
constexpr SInt16 kTabRulerRoom = 17;

// ---- The scroll position ----

// Pixels the prompter text has moved on from its start: 0 at the start, negative as it moves on; kept in
// [-gScrollExtraHeight, 0] by the scroll step.
extern double gScrollCurrentPos;
// Height of the whole text, the text rectangle's extent along the scroll direction, and the pixels the
// text can scroll (negative when it is shorter than the rectangle).
extern SInt32 gScrollTextHeight;
extern SInt32 gScrollTextRectHeight;
extern SInt32 gScrollExtraHeight;

// The prompter's vertical scroll bar: its values and reference (the page step in bar units).
struct ScrollBarValues {
    SInt16 minimum = 0;
    SInt16 maximum = 0;
    SInt16 value = 0;
    SInt32 reference = 0;
};
extern ScrollBarValues gVScrollScroll;
// Pixels per scroll-bar unit, and one page of the text rectangle less a line.
extern double gVScrollScrollDivisor;
extern SInt16 gScrollPageScrollSize;

// Pixels the text owes to move (negative forward), carried from tick to tick by the timer.
extern double gScrollThis;

// Ticks still to wait before the text moves; the timer counts it down while paused.
extern SInt32 gDelayScroll;
