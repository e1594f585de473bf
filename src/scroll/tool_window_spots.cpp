// The choice of a place for a tool window just opened, among the places near the one it opened at.
#include "scroll/tool_window_spots.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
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
                           const Rect& text) {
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
    for (const Rect& place : places)
        if (!Taken(place, others) && Covered(place, text) == 0 && Within(place, area)) return place;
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
