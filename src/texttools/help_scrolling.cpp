// The help window's scrolling: its text view over the help globals, handed to the shared text view
// scrolling.
#include "foundation/window_references.h"
#include "session/text_view_scrolling.h"
#include "texttools/help_window_state.h"
#include "texttools/search_texts.h"
#include "texttools/text_tool_windows.h"

namespace {

// Ties the help globals to the shared text view code: kHelpView holds their addresses, and the
// functions below pass it on to their shared counterparts. Because it holds addresses, the record
// needs no rebuilding when the window is reopened or HelpWEHandle is replaced. Two functions also
// go the other way: VHelpScrollGlue and GetCurrentHelpPos are stored in the record itself, so the
// shared code can reach them.
const ScrollingTextView kHelpView{&gHelpWindowState.opened.window,
                                  &HelpWEHandle,
                                  &gHelpWindowState.barControl,
                                  &gHelpWindowState.textRect,
                                  &gHelpWindowState.currentPos,
                                  &gHelpWindowState.textHeight,
                                  &gHelpWindowState.textRectHeight,
                                  &gHelpWindowState.extraHeight,
                                  &gHelpWindowState.singleSpace,
                                  &gHelpWindowState.pixelSpace,
                                  &gHelpWindowState.pageScrollSize,
                                  &gHelpWindowState.vScrollDivisor,
                                  &gHelpWindowState.vScroll,
                                  kHelpWindowReference,
                                  VHelpScrollGlue,
                                  GetCurrentHelpPos};

} // namespace

Rect HelpScrollBarRect() {
    return TextViewBarRect(kHelpView);
}

void DrawHelpScrollBar() {
    DrawTextViewBar(kHelpView);
}

void ForgetHelpScrollBar() {
    ForgetTextViewBar(kHelpView);
}

void HelpRecalText() {
    RecalTextViewText(kHelpView);
}

void SetHelpWindowScrolls() {
    SetTextViewScrolls(kHelpView);
}

void GetCurrentHelpPos() {
    GetTextViewPos(kHelpView);
}

void HelpScrollThisMuch(SInt32 pixels) {
    TextViewScrollThisMuch(kHelpView, pixels);
}

void VHelpScrollGlue(SInt16 newValue, SInt16 oldValue) {
    TextViewScrollGlue(kHelpView, newValue, oldValue);
}

void HelpScrollStep(SInt16 part, SInt16 step) {
    TextViewScrollStep(kHelpView, part, step);
}

void HelpScrollToCharacter(SInt32 offset) {
    TextViewScrollToCharacter(kHelpView, offset);
}

// Position 0 is the top of the view. NewHelpWindowSize and SaveHelpPositionandReset remember this
// character rather than a pixel distance, since a new width or style changes how far down a given
// line lies.
SInt32 GetHelpZeroPositionCharacter() {
    return TextViewOffsetAt(kHelpView, 0);
}

void TrackHelpScrollBar(Point where) {
    TrackTextViewBar(kHelpView, where);
}

bool DragHelpRect(Point where, bool waitFirst) {
    return DragTextView(kHelpView, where, waitFirst);
}
