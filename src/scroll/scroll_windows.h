// The prompter's window and the tool windows of the scroll engine: each window's state record is in a header
// of its own.
#pragma once

#include "platform/drawing.h"
#include "platform/windows.h"
#include "scroll/bookmark_list_window_state.h"
#include "scroll/edit_window_state.h"
#include "scroll/nonverbal_window_state.h"
#include "scroll/prompter_window_state.h"
#include "scroll/scroll_monitor_state.h"
#include "scroll/toolbar_window_state.h"

// Lay the window out for its new content size, and close it (alreadyGone 1: the window itself is gone
// already, only its contents are released).
void NewBookmarkWindowSize(SInt16 width, SInt16 height);
void NewToolbarWindowSize(SInt16 width, SInt16 height);
void NewScrollMonitorWindowSize(SInt16 width, SInt16 height);
