// The editors of the visual effects.
#pragma once

#include "effects/mandala_editor_state.h"
#include "effects/overlay_editor_state.h"
#include "platform/drawing.h"
#include "platform/windows.h"

// Each editor's window, screen and item records are fields of its record (mandala_editor_state.h,
// overlay_editor_state.h).
struct MyDialogRec;

// Lay the window out for its new content size, and close it (alreadyGone 1: the window itself is gone
// already, only its contents are released).
void NewSpirographWindowSize(SInt16 width, SInt16 height);
void NewOverlayWindowSize(SInt16 width, SInt16 height);
void CloseSpirographWindow(SInt16 alreadyGone);
void CloseOverlayWindow(SInt16 alreadyGone);

// The editors' arrow buttons (held: phase kUpDownPress, then kUpDownRepeat, kUpDownRelease): the
// overlay editor moves its selected overlay (10 pixels with the option key), the mandala editor the
// selected points of a path.
void OverlayArrowAction(SInt16 item, SInt16 phase);
void MandalaArrowAction(SInt16 item, SInt16 phase);

// The overlay and mandala editors, opened from the Windows menu.
void OpenOverlayWindow();
void OpenSpirographWindow();
// The editors' own steps in their opening and closing (session/tool_window_opening.h).
Rect OverlayWindowPlace(WindowPtr window);
bool SetUpOverlayWindow(WindowPtr window);
void OverlayWindowShown(WindowPtr window);
void TearDownOverlayWindow();
bool SpirographReady();
Rect SpirographWindowPlace(WindowPtr window);
bool SetUpSpirographWindow(WindowPtr window);
void SpirographWindowShown(WindowPtr window);
void TearDownSpirographWindow();
// The editors' idle steps, while they are open.
void ExecuteSpirographFreeWheeling();
void ExecuteOverlayFreeWheeling();

// ---- Typed keys for a window whose edit field holds the keyboard focus ----
#include "foundation/window_references.h"
#include "platform/events.h"
void KeyInSpirographWindow(const EventRecord& event, WindowReference reference, MyDialogRec* dialog,
                           const PlatformEvent& key);
void KeyInOverlayWindow(const EventRecord& event, WindowReference reference, MyDialogRec* dialog,
                        const PlatformEvent& key);
