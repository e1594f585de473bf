// Scrolling a tool window's text view with its own bar: measuring the text, the 16-bit bar scaled from the
// text's 32-bit height, the arrows, track and thumb, the wheel, and dragging the text with the mouse.
#pragma once

#include "controls/scroll_controls.h"
#include "platform/types.h"
#include "session/text_scroll_bars.h"
#include "textengine/text_engine_types.h"

// Where one view keeps its window, its text and its scrolling state; each window owns one, pointing at its
// own globals. The place is 0 with the first line at the text area's top and negative further on; the
// bar's units are *divisor pixels so that its maximum stays within 16 bits.
struct ScrollingTextView {
    WindowPtr* window;
    WEReference* text;
    MyScrollControl* barControl; // the bar as drawn: arrows, track and thumb in the window's right column
    const Rect* textRect;
    SInt32* currentPos;
    SInt32* textHeight;
    SInt32* textRectHeight;
    SInt32* extraHeight;
    SInt32* singleSpace;
    SInt16* pixelSpace;
    SInt32* pageScrollSize;
    double* divisor;
    ScrollBarValues* bar;
    SInt16 windowReference; // handed to MyLiveScrollProc while an arrow or the track is held
    ScrollBarGlue glue;     // the view's live action while the thumb is dragged
    void (*takePosition)(); // the view's own "remember the position" call, run after a scroll ends
};

Rect TextViewBarRect(const ScrollingTextView& view);
void DrawTextViewBar(const ScrollingTextView& view);
void ForgetTextViewBar(const ScrollingTextView& view);
// Measures the text and the visible height (the port's less the strip at the bottom).
void RecalTextViewText(const ScrollingTextView& view);
void SetTextViewScrolls(const ScrollingTextView& view);
// Reads the place from the text; a text left scrolled past its end comes back. Sets and draws the bar.
void GetTextViewPos(const ScrollingTextView& view);
// Moves the text by pixels (negative: on towards its end), never past its start or end.
void TextViewScrollThisMuch(const ScrollingTextView& view, SInt32 pixels);
void TextViewScrollGlue(const ScrollingTextView& view, SInt16 newValue, SInt16 oldValue);
void TextViewScrollStep(const ScrollingTextView& view, SInt16 part, SInt16 step);
void TextViewScrollToCharacter(const ScrollingTextView& view, SInt32 offset);
// The text offset at the text area's left edge, height pixels below its top.
SInt32 TextViewOffsetAt(const ScrollingTextView& view, SInt32 height);
void TrackTextViewBar(const ScrollingTextView& view, Point where);
bool DragTextView(const ScrollingTextView& view, Point where, bool waitFirst);
