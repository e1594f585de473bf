// The offscreen worlds the prompter is composed in while it scrolls, the mirrored layout rectangles for
// mirrored or flipped output, and the tool windows' places when scrolling ends.
#pragma once

#include "platform/drawing.h"
#include "platform/windows.h"

// The plain background world (used when no background picture is set); the animated background's is in
// session/prompter_background.h.
extern GWorldPtr gAnotherOffscreen;
// The region made with the worlds.
extern RgnHandle gUpdateRgn;
// The layout rectangles are mirrored; their own values are kept in the saved copies.
extern bool isflipped;

void CreateOffscreenWindows();
// The plain background world over the text rectangle, made when missing and erased with the back colour.
void PreparePlainBackgroundWorld();
void MakeBlankWindow(const Rect* rect);
void CheckOffscreenSizes(const Rect* textRect, const Rect* pictureRect);
void CopyOffscreenToScrollWindow();
// The part of the prompter window that shows the composed frame: the content less the bar's strip and the
// information strip.
Rect ScrollWindowFrameClip();
// While it lives, the current port (the prompter window's) is clipped to that part; the clip before
// comes back at its end.
class ScrollWindowFrameClipping {
  public:
    ScrollWindowFrameClipping();
    ~ScrollWindowFrameClipping();
    ScrollWindowFrameClipping(const ScrollWindowFrameClipping&) = delete;
    ScrollWindowFrameClipping& operator=(const ScrollWindowFrameClipping&) = delete;

  private:
    RgnHandle savedClip_ = nullptr;
};
void CopyPictureToScrollWindow(GWorldPtr world, WindowPtr window, const Rect* source, const Rect* dest);
// The layout rectangles' own values, kept aside while they are mirrored: the text box, the picture's box
// and its frame, the information strip and the cue column.
extern Rect gOwnTextBoxRect;
extern Rect gOwnPictureBoxRect;
extern Rect gOwnPictureRect;
extern Rect gOwnInfoRect;
extern Rect gOwnCueRect;
void FlipThisRect(Rect* rect);
// Stores a layout rectangle as the prompter shows it now (the text box, the background picture's frame,
// the cue marker), and while the output is mirrored also as its own, unmirrored, value, which is the one
// kept when the scroll ends.
enum : SInt16 { kShownTextBox = 0, kShownPicture = 1, kShownCue = 2 };
void SetShownLayoutRect(SInt16 which, const Rect& shown);

// The mirror and the flip of a rectangle inside a width and height, as the output shows it.
Rect MirrorRectInSize(const Rect& r, SInt16 width, SInt16 height, bool mirror, bool flip);
