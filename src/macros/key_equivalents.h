// The key equivalents window: the key card drawn in colour-coded columns that the operator drags around
// with momentum, or moves with the mouse wheel.
#pragma once

#include "platform/events.h"
#include "platform/geometry.h"
#include "platform/memory.h"
#include "platform/windows.h"

struct PrefsRecord;

// The window's state is one record: key_equiv_window_state.h.

// Pixels of one text row, and the wheel's movement for one of its lines.
inline constexpr SInt16 kKeyCardRowHeight = 12;
// Ticks between momentum steps.
inline constexpr UInt32 kKeyEquivMomentumTicks = 4;

// Moves the text by the wheel's delta in pixels along the axis (0 vertical, 1 horizontal).
void SetKeyEquivOffsets(SInt16 axis, SInt32 delta);
// Redraws the window for the bounds (null: the window's own): always when forced, else only when the
// window's size differs from the size last drawn.
void DrawKeyEquivWindow(const Rect* bounds, bool force);
// The window's scroll direction as the preferences hold it (at start-up).
void TakeKeyEquivSettings(const PrefsRecord& p);

// The width of one column of the card for a window's bounds: a third of the bounds inset by 8 pixels, at
// least 160 and at most 350.
SInt16 KeyEquivColumnWidth(const Rect& bounds);

// One row of the card as it is laid out: its text (inside the card's text), whether it is a paragraph
// title, and the box it is drawn in.
struct KeyCardRow {
    const char* text;
    SInt16 length;
    bool title;
    Rect box;
};
using KeyCardRowVisitor = void (*)(const KeyCardRow& row, void* context);
// Lays the card's text out in the bounds at the present offsets, calling the visitor for each row: the
// first line is skipped; a line at the start or after an empty line is a title; a line longer than a row
// holds is broken after the last blank or break character that fits and goes on on the next row.
void LayOutKeyCard(const char* text, Size length, const Rect& bounds, KeyCardRowVisitor visitor,
                   void* context);

// One momentum step: each non-zero momentum is subtracted from its offset and moves one pixel towards 0.
// True when the text moved.
bool StepKeyEquivMomentum();
// The timer's momentum step: nothing before the due tick; a step and a redraw when the text moves.
void ExecuteKeyEquivFreeWheeling();
// Drags the text while the button is held; at the release the last movement less the one before it is
// left as momentum.
void MouseInKeyEquivWindow(WindowPtr window, Point where);
// A click in the window: a secondary click brings the pop-up of the key equivalents.
void KeyEquivWindowClick(const PlatformEvent& event, Point point);
// The window's menu at a point local to it.
void DoKeyEquivPopup(Point where);
// What the window's menu item does (1 to 7).
void DoKeyEquivMenuItem(SInt16 item, Point where);

// The key-equivalents window's wheel handler: the card moves a row of its text for each line the wheel
// turns.
OSStatus KeyEquivMouseWheelHandler(const PlatformEvent& event, void* userData);
EventHandlerProc GetKeyEquivMouseWheelHandler();
