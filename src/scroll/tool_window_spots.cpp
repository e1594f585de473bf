// The choice of a place for a tool window just opened, among the places near the one it opened at.
#include "scroll/tool_window_spots.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <tuple>
#include <vector>

namespace {

// Enough places along a cascade or a strip to go round an area many times.
constexpr int kMostSteps = 48;

struct Extent {
    int width;
    int height;
};

Rect At(int top, int left, Extent size) {
    return Rect{SInt16(top), SInt16(left), SInt16(top + size.height), SInt16(left + size.width)};
}

// Along one axis: the start moved inside [low, high - length]; a length larger than the room starts at low.
int Inside(int start, int length, int low, int high) {
    return std::clamp(start, low, std::max(low, high - length));
}

// Along one axis: a start that ran past the end of the room comes round to its beginning.
int Wrapped(int start, int length, int low, int high) {
    const int room = high - length - low;
    if (room <= 0) return low;
    if (start >= low && start <= low + room) return start;
    const int over = (start - low) % (room + 1);
    return low + (over < 0 ? over + room + 1 : over);
}

Rect Fitted(int top, int left, Extent size, const Rect& area) {
    return At(Inside(top, size.height, area.top, area.bottom),
              Inside(left, size.width, area.left, area.right), size);
}

bool Taken(const Rect& place, std::span<const Rect> others) {
    return std::any_of(others.begin(), others.end(), [&](const Rect& other) {
        return std::abs(other.top - place.top) < kCascadeStep &&
               std::abs(other.left - place.left) < kCascadeStep;
    });
}

long Covered(const Rect& place, const Rect& text) {
    const long w = std::min<int>(place.right, text.right) - std::max<int>(place.left, text.left);
    const long h = std::min<int>(place.bottom, text.bottom) - std::max<int>(place.top, text.top);
    return w > 0 && h > 0 ? w * h : 0;
}

bool Within(const Rect& place, const Rect& area) {
    return place.top >= area.top && place.left >= area.left && place.bottom <= area.bottom &&
           place.right <= area.right;
}

// Whether a place lies whole inside the area, over none of the text and over no part of another window.
bool Clear(const Rect& place, std::span<const Rect> others, const Rect& area, const Rect& text) {
    if (!Within(place, area) || Covered(place, text) != 0) return false;
    return std::none_of(others.begin(), others.end(),
                        [&](const Rect& other) { return Covered(place, other) != 0; });
}

// The order of a place packed beside the text: right of it, then left of it, then below or above it; beside
// it the highest first and then the nearest to it, below or above it the nearest first and then the nearest
// to the column it opened at.
std::tuple<int, long, long> PackingOrder(const Rect& place, const Rect& text, const Rect& from) {
    if (place.left >= text.right) return {0, place.top, place.left - text.right};
    if (place.right <= text.left) return {1, place.top, text.left - place.right};
    const long away = place.top >= text.bottom ? place.top - text.bottom : text.top - place.bottom;
    return {2, away, std::labs(long(place.left) - from.left)};
}

// Adds the lefts and tops at which a window of that size meets the edges of a rectangle, that gap apart.
void AddEdgesOf(const Rect& edge, Extent size, int gap, std::vector<int>& lefts, std::vector<int>& tops) {
    lefts.insert(lefts.end(), {int(edge.left), edge.right + gap, edge.left - gap - size.width});
    tops.insert(tops.end(), {int(edge.top), edge.bottom + gap, edge.top - gap - size.height});
}

// The places whose sides meet the edges of the area, of the text or of a window already open (a small gap
// apart).
std::vector<Rect> PlacesAgainstEdges(const Rect& from, Extent size, std::span<const Rect> others,
                                     const Rect& area, const Rect& text) {
    std::vector<int> lefts{from.left, area.left, area.right - size.width, text.right + kClearOfTextGap,
                           text.left - kClearOfTextGap - size.width};
    std::vector<int> tops{from.top, area.top, area.bottom - size.height, text.bottom + kClearOfTextGap,
                          text.top - kClearOfTextGap - size.height};
    for (const Rect& other : others)
        AddEdgesOf(other, size, kWindowGap, lefts, tops);
    std::vector<Rect> places;
    places.reserve(tops.size() * lefts.size());
    for (int top : tops)
        for (int left : lefts)
            places.push_back(At(top, left, size));
    return places;
}

// Of the places packed against those edges, the first in packing order clear of the area's edges, the text
// and every other window, or none.
std::optional<Rect> PackedBeside(const Rect& from, Extent size, std::span<const Rect> others,
                                 const Rect& area, const Rect& text) {
    std::optional<Rect> best;
    std::tuple<int, long, long> bestOrder{};
    for (const Rect& place : PlacesAgainstEdges(from, size, others, area, text)) {
        if (!Clear(place, others, area, text)) continue;
        const auto order = PackingOrder(place, text, from);
        if (!best || order < bestOrder) {
            best = place;
            bestOrder = order;
        }
    }
    return best;
}

// Whether a place lies over the top strip of another window, where its title bar and close box are.
bool OverTitleBar(const Rect& place, std::span<const Rect> others) {
    return std::any_of(others.begin(), others.end(), [&](const Rect& other) {
        Rect strip = other;
        strip.bottom = SInt16(std::min<int>(other.bottom, other.top + kCascadeStep));
        return Covered(place, strip) != 0;
    });
}

// Where no place beside the text is clear of every window: of the places packed against the same edges that
// lie whole in the area, over none of the text and over no other window's title bar (each window can still
// be raised, moved and closed), the one covering the least of the other windows, then the first in packing
// order; none when every such place hides a title bar.
std::optional<Rect> PackedOverNoTitleBar(const Rect& from, Extent size, std::span<const Rect> others,
                                         const Rect& area, const Rect& text) {
    std::optional<Rect> best;
    std::tuple<long, int, long, long> bestOrder{};
    for (const Rect& place : PlacesAgainstEdges(from, size, others, area, text)) {
        if (!Within(place, area) || Covered(place, text) != 0 || OverTitleBar(place, others)) continue;
        long hidden = 0;
        for (const Rect& other : others)
            hidden += Covered(place, other);
        const auto [side, along, away] = PackingOrder(place, text, from);
        const std::tuple<long, int, long, long> order{hidden, side, along, away};
        if (!best || order < bestOrder) {
            best = place;
            bestOrder = order;
        }
    }
    return best;
}

// The places of a cascade from the frame `from`: one step right and down after another, coming round to
// the area's top or left side where a place would run past its bottom or right.
void Cascade(const Rect& from, Extent size, const Rect& area, std::vector<Rect>& places) {
    for (int k = 1; k <= kMostSteps; ++k)
        places.push_back(At(Wrapped(from.top + k * kCascadeStep, size.height, area.top, area.bottom),
                            Wrapped(from.left + k * kCascadeStep, size.width, area.left, area.right), size));
}

// The places of a strip beside the text: a fixed left (or top) and steps down (or right) from `start`.
void Column(int left, int start, Extent size, const Rect& area, std::vector<Rect>& places) {
    if (left < area.left || left + size.width > area.right) return;
    for (int k = 0; k < kMostSteps; ++k)
        places.push_back(
            At(Wrapped(start + k * kCascadeStep, size.height, area.top, area.bottom), left, size));
}

void Row(int top, int start, Extent size, const Rect& area, std::vector<Rect>& places) {
    if (top < area.top || top + size.height > area.bottom) return;
    for (int k = 0; k < kMostSteps; ++k)
        places.push_back(At(top, Wrapped(start + k * kCascadeStep, size.width, area.left, area.right), size));
}

} // namespace

Rect ChooseToolWindowFrame(const Rect& opened, std::span<const Rect> others, const Rect& area,
                           const Rect& text, const Rect& fromCue) {
    const Extent size{std::max(0, opened.right - opened.left), std::max(0, opened.bottom - opened.top)};
    const Rect first = Fitted(opened.top, opened.left, size, area);
    const bool clearOfText = text.bottom > text.top && text.right > text.left;
    std::vector<Rect> places{first};
    if (clearOfText) {
        Column(text.right + kClearOfTextGap, first.top, size, area, places);
        Column(text.left - kClearOfTextGap - size.width, first.top, size, area, places);
        Row(text.bottom + kClearOfTextGap, first.left, size, area, places);
        Row(text.top - kClearOfTextGap - size.height, first.left, size, area, places);
    }
    if (!others.empty()) Cascade(others.front(), size, area, places);
    if (!clearOfText) {
        for (const Rect& place : places)
            if (!Taken(place, others)) return place;
        return first;
    }
    // Beside the text, the talent's lines and every window already open stay whole in sight: the place it
    // opened at when clear of all of them, else the first of the places packed against their edges.
    if (Clear(first, others, area, text)) return first;
    if (const std::optional<Rect> packed = PackedBeside(first, size, others, area, text)) return *packed;
    if (const std::optional<Rect> packed = PackedOverNoTitleBar(first, size, others, area, text))
        return *packed;
    for (const Rect& place : places)
        if (!Taken(place, others) && Covered(place, text) == 0 && Within(place, area)) return place;
    // No room clear of the text: the lines read already give theirs, so that the line at the cue and every
    // line still to come (the last among them when the script has ended) stay in sight.
    if (fromCue.bottom > fromCue.top && fromCue.right > fromCue.left) {
        if (Clear(first, others, area, fromCue)) return first;
        if (const std::optional<Rect> packed = PackedBeside(first, size, others, area, fromCue))
            return *packed;
    }
    // No room clear of the text: the area's corners and the sides of the text join the places, and the
    // one covering the least of the text wins (the first of them on a tie).
    for (int top : {int(area.top), area.bottom - size.height, text.bottom + kClearOfTextGap,
                    text.top - kClearOfTextGap - size.height})
        for (int left : {int(area.left), area.right - size.width, text.right + kClearOfTextGap,
                         text.left - kClearOfTextGap - size.width})
            places.push_back(Fitted(top, left, size, area));
    std::optional<Rect> best;
    long least = 0;
    for (const Rect& place : places) {
        if (Taken(place, others)) continue;
        const long covered = Covered(place, text);
        if (!best || covered < least) {
            best = place;
            least = covered;
        }
    }
    return best.value_or(first);
}

Rect ChooseToolWindowFrame(const Rect& opened, std::span<const Rect> others, const Rect& area,
                           const Rect& text, int leastWidth, int leastHeight, const Rect& fromCue) {
    const Rect whole = ChooseToolWindowFrame(opened, others, area, text, fromCue);
    if (text.bottom <= text.top || text.right <= text.left || Clear(whole, others, area, text)) return whole;
    const int width = opened.right - opened.left, height = opened.bottom - opened.top;
    // The sizes in tenths of each side, the largest first.
    std::vector<Extent> sizes;
    for (int w = 10; w >= 1; --w)
        for (int h = 10; h >= 1; --h) {
            const Extent size{std::max(std::min(width, leastWidth), width * w / 10),
                              std::max(std::min(height, leastHeight), height * h / 10)};
            if (size.width < width || size.height < height) sizes.push_back(size);
        }
    std::stable_sort(sizes.begin(), sizes.end(), [](const Extent& a, const Extent& b) {
        return long(a.width) * a.height > long(b.width) * b.height;
    });
    for (const Extent& size : sizes) {
        const Rect place = ChooseToolWindowFrame(At(opened.top, opened.left, size), others, area, text);
        if (Clear(place, others, area, text)) return place;
    }
    // No size clear of the whole text: the line at the cue and those after it stay in sight, at its own size
    // where it can, else at the largest size that leaves them.
    if (fromCue.bottom <= fromCue.top || fromCue.right <= fromCue.left || Clear(whole, others, area, fromCue))
        return whole;
    for (const Extent& size : sizes) {
        const Rect place =
            ChooseToolWindowFrame(At(opened.top, opened.left, size), others, area, text, fromCue);
        if (Clear(place, others, area, fromCue)) return place;
    }
    return whole;
}

std::optional<Rect> NearestClearFrame(const Rect& opened, std::span<const Rect> others, const Rect& area,
                                      const Rect& keep, Point near) {
    const Extent size{std::max(0, opened.right - opened.left), std::max(0, opened.bottom - opened.top)};
    const bool keepClear = keep.bottom > keep.top && keep.right > keep.left;
    std::vector<int> lefts{near.h, area.left, area.right - size.width};
    std::vector<int> tops{near.v, area.top, area.bottom - size.height};
    if (keepClear) AddEdgesOf(keep, size, kClearOfTextGap, lefts, tops);
    for (const Rect& other : others)
        AddEdgesOf(other, size, kWindowGap, lefts, tops);
    std::optional<Rect> best;
    long nearest = 0;
    for (int top : tops)
        for (int left : lefts) {
            const Rect place = At(top, left, size);
            if (!Clear(place, others, area, keepClear ? keep : Rect{})) continue;
            const long away = std::labs(long(top) - near.v) + std::labs(long(left) - near.h);
            if (!best || away < nearest) {
                best = place;
                nearest = away;
            }
        }
    return best;
}

std::optional<Rect> LastResortFrame(Point size, std::span<const Rect> others, const Rect& area,
                                    const Rect& text, const Rect& cueLine, int titleBar, Point near) {
    const Extent extent{size.h, size.v};
    if (extent.width > area.right - area.left || extent.height > area.bottom - area.top) return std::nullopt;
    std::vector<int> lefts{near.h, area.left, area.right - extent.width, text.left,
                           text.right - extent.width};
    std::vector<int> tops{near.v, area.top, area.bottom - extent.height, cueLine.bottom + kClearOfTextGap,
                          cueLine.top - kClearOfTextGap - extent.height};
    for (const Rect& other : others) {
        lefts.insert(lefts.end(),
                     {int(other.left), other.right + kWindowGap, other.left - kWindowGap - extent.width});
        // Below another window, standing clear of it or with the title bar over its bottom edge.
        tops.insert(tops.end(), {int(other.top), other.bottom + kWindowGap, other.bottom - titleBar,
                                 other.top - kWindowGap - extent.height});
    }
    // How much of the other windows the place covers, but for its title bar's strip.
    const auto overOthers = [&](const Rect& place) {
        Rect body = place;
        body.top = SInt16(std::min<int>(place.bottom, place.top + titleBar));
        long covered = 0;
        for (const Rect& other : others)
            covered += Covered(body, other);
        return covered;
    };
    std::optional<Rect> best;
    std::tuple<bool, long, long, long, long> bestOrder{};
    for (int top : tops)
        for (int left : lefts) {
            const Rect place = At(top, left, extent);
            if (!Within(place, area)) continue;
            // Of places equal in all else, the farthest from the line at the cue, then the rightmost: the
            // windows fill the far side of the lines from a corner on.
            const long fromLine =
                place.top >= cueLine.bottom ? place.top - cueLine.bottom : cueLine.top - place.bottom;
            const std::tuple<bool, long, long, long, long> order{Covered(place, cueLine) != 0,
                                                                 overOthers(place), Covered(place, text),
                                                                 -fromLine, -long(left)};
            if (!best || order < bestOrder) {
                best = place;
                bestOrder = order;
            }
        }
    return best;
}

SideBySide ShareAreaWithPrompter(const Rect& prompter, const Rect& view, const Rect& area, Point least) {
    if (Covered(view, prompter) == 0) return {prompter, view};
    const Rect beside = ChooseToolWindowFrame(view, {}, area, prompter, least.h, least.v);
    if (Covered(beside, prompter) == 0) return {prompter, beside};
    const int areaWidth = area.right - area.left;
    const int width = std::max<int>(least.h, std::min<int>(view.right - view.left, areaWidth * 2 / 5));
    const int prompterLeft = std::clamp<int>(prompter.left, area.left, area.right);
    const int prompterRight = area.right - width - kWindowGap;
    if (prompterRight - prompterLeft < least.h || area.bottom - area.top < least.v) return {prompter, beside};
    const Rect narrowed{SInt16(std::max<int>(prompter.top, area.top)), SInt16(prompterLeft),
                        SInt16(std::min<int>(prompter.bottom, area.bottom)), SInt16(prompterRight)};
    const Rect right{area.top, SInt16(area.right - width), area.bottom, area.right};
    return {narrowed, right};
}
