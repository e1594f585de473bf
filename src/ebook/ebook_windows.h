// The window of the electronic-book format palette.
#pragma once

#include "ebook/format_palette_state.h"
#include "platform/drawing.h"
#include "platform/windows.h"

// The palette's window, the screen it is drawn on and its item records are fields of its record
// (format_palette_state.h); null while closed.
struct MyDialogRec;

// Lay the window out for its new content size, and close it (alreadyGone 1: the window itself is gone
// already, only its contents are released).
void NewFormatPalWindowSize(SInt16 width, SInt16 height);
void CloseFormatPalWindow(SInt16 alreadyGone);

// Opens the format palette (first: show the palette's introduction first when it is the run's first), or
// shows it again and brings it forward; the port current before stays current.
void OpenFormatPalWindow(SInt16 first);
// The steps of its row: its place (its saved corner at its own size, else the main screen's right edge; a
// column taller than the screen keeps its top), its callbacks, buttons and bar, its first drawing, and its
// movie and media lists let go of as it closes.
Rect FormatPalWindowPlace(WindowPtr window);
bool SetUpFormatPalWindow(WindowPtr window);
void FormatPalWindowShown(WindowPtr window);
void TearDownFormatPalWindow();
// Draws the palette's items again.
void UpdateFormatPalWindow();

// ---- Typed keys for a window whose edit field holds the keyboard focus ----
#include "foundation/window_references.h"
#include "platform/events.h"
void KeyInFormatPalWindow(const EventRecord& event, WindowReference reference, MyDialogRec* dialog,
                          const PlatformEvent& key);
