// The division of the prompter's content into its rectangles, as a calculation on plain values so that
// every combination of rotation, mirror, flip and strips can be checked without a window.
#pragma once

#include "platform/geometry.h"

struct PrompterLayoutSettings {
    Rect content{};         // the window's content, local coordinates
    bool offscreen = false; // drawn through offscreen worlds
    bool scrolling = false;
    SInt16 rotation = 0; // 0, or a quarter turn 1 or -1
    bool mirror = false;
    bool flip = false;
    bool infoStrip = false;
    bool cueShown = false;
    SInt16 cueWidth = 0;
    Rect margins{}; // top, left, bottom, right insets
    bool tabRulerShowing = false;
    bool fullScreen = false;   // the window covers the screen, frameless
    const Rect* box = nullptr; // a text box of its own, or null
    // The natural size of the movie the media list plays in the prompter; empty when none shows.
    Rect mediaPicture{};
};

struct PrompterLayout {
    Rect available{};
    Rect text{};
    Rect cue{};
    Rect info{};      // window coordinates
    Rect fields[7]{}; // size, start, finish, timer, mode, pause, end: the strip's drawing frame
    Rect clicks[6]{}; // the first six fields as they appear in the window
    // The media list's movie's place, beside the text at the window's right; empty when none shows.
    Rect media{};
    // Inconsistencies met on the way, in the order they were met.
    int badBoxReports = 0;
    int messedUpReports = 0;
};

enum : int { kInfoFieldCount = 7, kInfoClickCount = 6 };
// Full screen, the text keeps this far from the screen's edges at the starts and ends of its lines, as it
// does from a window's frame: a fortieth of the window's width (its height when the output is turned), at
// least the least side margin.
inline constexpr SInt16 kLeastFullScreenSideMargin = 16;
SInt16 FullScreenSideMargin(const Rect& content, SInt16 rotation);
// The media list's movie takes at most this share of the window's width beside the text, and keeps this
// far from the ends of the lines; a place narrower than the least is not given.
inline constexpr SInt16 kMediaShareOfWidth = 3;
inline constexpr SInt16 kMediaGap = 8;
inline constexpr SInt16 kLeastMediaWidth = 32;
inline constexpr SInt16 kInfoFieldLengths[kInfoClickCount] = {100, 150, 150, 150, 130, 100};

PrompterLayout CalculatePrompterLayout(const PrompterLayoutSettings& settings);

// The room the text has in the prompter laid out with these settings before its margins take their share:
// the text rectangle's height and width with margins of nothing (and no tab ruler).
struct MarginRoom {
    SInt16 height = 0, width = 0;
};
MarginRoom RoomForMargins(PrompterLayoutSettings settings);
// Whether margins leave at least one line of lineHeight pixels between the top and bottom margins, and as
// much between the left and right ones, in that room.
bool MarginsLeaveALine(const Rect& margins, const MarginRoom& room, SInt16 lineHeight);
