// What the prompter window shows of its text, as pixels: for tests that check that what a change drew in
// place is what a full redraw of the window draws.
#pragma once

#include "scroll/prompter_drawing.h"
#include "scroll/prompter_window.h"
#include "session/prompter_calls.h"
#include "support/port_pixels.h"

#include <vector>

inline std::vector<UInt32> PrompterTextPixels() {
    return ScrollWindow() ? RectPixels(GetWindowPort(ScrollWindow()), gScrollTextRect)
                          : std::vector<UInt32>();
}

// The window drawn again whole, and then its text's pixels.
inline std::vector<UInt32> RedrawnPrompterTextPixels() {
    UpdateScrollWindow();
    return PrompterTextPixels();
}
