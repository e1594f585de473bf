// The macro editor's scrolling: its text view over the macro editor's globals, handed to the shared text
// view scrolling.
#include "foundation/window_references.h"
#include "macros/macro_editor.h"
#include "macros/macro_editor_state.h"
#include "macros/macro_windows.h"
#include "platform/windows.h"
#include "session/text_view_scrolling.h"

namespace {

// The record holds the addresses of the editor's globals, not their values, so it still holds
// after the window or text view is closed and made again. Each function below hands it to the
// shared scrolling; the last two entries are functions of this file that the shared code can call
// back.
const ScrollingTextView kMacroEditView{&gMacroEditorState.opened.window,
                                       &MacroEditWEHandle,
                                       &gMacroEditorState.barControl,
                                       &gMacroEditorState.textRect,
                                       &gMacroEditorState.currentPos,
                                       &gMacroEditorState.textHeight,
                                       &gMacroEditorState.textRectHeight,
                                       &gMacroEditorState.extraHeight,
                                       &gMacroEditorState.singleSpace,
                                       &gMacroEditorState.pixelSpace,
                                       &gMacroEditorState.pageScrollSize,
                                       &gMacroEditorState.vScrollDivisor,
                                       &gMacroEditorState.vScroll,
                                       kMacroEditorWindowReference,
                                       VMacroEditorScrollGlue,
                                       GetCurrentMacroEditorPos};

} // namespace

Rect MacroEditorScrollBarRect() {
    return TextViewBarRect(kMacroEditView);
}

void DrawMacroEditorScrollBar() {
    DrawTextViewBar(kMacroEditView);
}

void ForgetMacroEditorScrollBar() {
    ForgetTextViewBar(kMacroEditView);
}

// The text must have been laid out with WECalText first: Remeasure, AddMacroEditorText and
// NewMacroEditorWindowSize all call the two in that order.
void MacroEditorRecalText() {
    RecalTextViewText(kMacroEditView);
}

void SetMacroEditorWindowScrolls() {
    SetTextViewScrolls(kMacroEditView);
}

// Stands in kMacroEditView as a callback too, so a call through the record also gets the redraw
// below.
void GetCurrentMacroEditorPos() {
    GetTextViewPos(kMacroEditView);
    // Every key and click in the text ends here: the text is drawn again as it now stands.
    if (gMacroEditorState.opened.window)
        InvalWindowRect(gMacroEditorState.opened.window, &gMacroEditorState.textRect);
}

void MacroEditorScrollThisMuch(SInt32 pixels) {
    TextViewScrollThisMuch(kMacroEditView, pixels);
}

// Stands in the record by address, so its parameters must keep matching what ScrollingTextView
// expects.
void VMacroEditorScrollGlue(SInt16 newValue, SInt16 oldValue) {
    TextViewScrollGlue(kMacroEditView, newValue, oldValue);
}

void MacroEditorScrollStep(SInt16 part, SInt16 step) {
    TextViewScrollStep(kMacroEditView, part, step);
}

void MacroEditorScrollToCharacter(SInt32 offset) {
    TextViewScrollToCharacter(kMacroEditView, offset);
}

// Height 0 is the view's top edge. Callers keep this offset over an insert or a resize and scroll
// back to it, as a character still names its line when the wrapping changes, while a pixel
// position does not.
SInt32 GetMacroEditorZeroPositionCharacter() {
    return TextViewOffsetAt(kMacroEditView, 0);
}

void TrackMacroEditorScrollBar(Point where) {
    TrackTextViewBar(kMacroEditView, where);
}

bool DragMacroEditorRect(Point where, bool waitFirst) {
    return DragTextView(kMacroEditView, where, waitFirst);
}

// The height is the caller's choice, not fixed at the middle: PutMacroEditorCaretAt passes the
// view's height less one line to find the lowest visible line.
SInt32 GetMacroEditorMiddleofScreenCharacter(SInt32 height) {
    return TextViewOffsetAt(kMacroEditView, height);
}
