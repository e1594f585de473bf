// Where a tool window just opened should stand: never at the place of another open tool window (so that
// every title bar stays in sight), whole inside the usable area, and, while the prompter shows the talent's
// text in a window, clear of that text where the area has room beside it.
#pragma once

#include "platform/geometry.h"

#include <optional>
#include <span>

// How far each window of a cascade stands from the one before it, right and down: a title bar's height
// and a little more. Two windows whose top left corners are nearer than this in both directions stand at
// the same place.
constexpr int kCascadeStep = 26;
// The gap kept between a tool window and the text it keeps clear of.
constexpr int kClearOfTextGap = 8;
// The gap kept between two tool windows set side by side.
constexpr int kWindowGap = 4;

// The frame (title bar and borders included) a tool window gets.
// opened: its frame where it opened (a place it remembers or its first place), fitted inside area first;
// others: the frames of the other open tool windows, the front one first; area: the usable part of its
// screen (below the menu bar); text: the part of the screen showing the talent's text, empty when there is
// none to keep clear of.
// Without text: the opened place unless another window stands there, else the next place of a cascade
// from the front window where none stands. With text: the opened place when it is clear of the text and of
// every other window; else, of the places whose sides meet the edges of the area, the text and the other
// windows and that are clear of them all, the first right of the text, then left of it (the highest, then
// the nearest the text), then below or above it; else of those places, clear of the text and over no other
// window's title bar, the one covering the least of the other windows; else the first place clear of the
// text where no other window stands in this order: beside the text (right, then left), below it, above it,
// the cascade; where the area has no such place, the opened place or the first packed place clear of fromCue
// (the part of the text from the line at the cue to its end, which must stay in sight; empty when there is
// none) and of every other window; else the place among those (and the area's corners) where no other window
// stands that covers the least of the text.
Rect ChooseToolWindowFrame(const Rect& opened, std::span<const Rect> others, const Rect& area,
                           const Rect& text, const Rect& fromCue = {});
// The same for a window that may be made smaller (a document's second view), no smaller than leastWidth by
// leastHeight: while there is text to keep clear of and no place of its own size is clear of the text and
// of every other window, the largest smaller size that has such a place (each side shortened in tenths)
// stands there; without one, the place at its own size or else the largest smaller size clear of fromCue
// and of every other window; without that either, as above at its own size.
Rect ChooseToolWindowFrame(const Rect& opened, std::span<const Rect> others, const Rect& area,
                           const Rect& text, int leastWidth, int leastHeight, const Rect& fromCue = {});
// A place for a tool window at its own size (that of opened) over none of `keep` (a word the window is made
// for, or nothing when empty) and inside the area: of the places whose sides meet the edges of the area, of
// keep and of the other windows (a small gap apart), the nearest to near's top left corner among those over
// no other window; none when every place is over another window or over keep.
std::optional<Rect> NearestClearFrame(const Rect& opened, std::span<const Rect> others, const Rect& area,
                                      const Rect& keep, Point near);
// The place of last resort for a window of the size `size` (width h, height v) where no place keeps clear of
// the talent's text: of the places whose sides meet the edges of the area, of the line at the cue and of the
// other windows (and near, a place of its own), the one over none of cueLine (the line at the cue, which
// always stays in sight), then over no other window but for its own title bar (titleBar high) lying over
// another's edge, then covering the least of text, then the farthest from cueLine, then the rightmost; none
// when the area is smaller than the window.
std::optional<Rect> LastResortFrame(Point size, std::span<const Rect> others, const Rect& area,
                                    const Rect& text, const Rect& cueLine, int titleBar, Point near);

// The prompter's frame and a second view's frame (the edit window's) when the view opens out of a show on the
// prompter's screen (area: its usable part): the view keeps `view` when that is clear of the prompter; else
// it stands beside the prompter at its own size or smaller (no smaller than least, width h by height v); else
// the two share the area side by side, the prompter narrowed to its left part and the view taking the right
// part, as wide as it was up to two fifths of the area and no narrower than least. Where the area is too
// small for both at their least, the view stands as ChooseToolWindowFrame places it and the prompter is left
// alone.
struct SideBySide {
    Rect prompter;
    Rect view;
};
SideBySide ShareAreaWithPrompter(const Rect& prompter, const Rect& view, const Rect& area, Point least);
