// The bouncing ball's arithmetic: orientation, size, hop duration and its place along the arc, with the
// travel and the rise computed in floating point and truncated only at the end.
#include "scroll/ball_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

BallOrientation BallOrientationFor(bool scrolling, SInt16 rotation, bool mirroredAcross, bool mirroredAlong) {
    if (!scrolling) return {0, 3};
    switch (rotation) {
    case -1:
        return {SInt16(mirroredAcross ? 1 : 3), SInt16(mirroredAlong ? 0 : 2)};
    case 1:
        return {SInt16(mirroredAcross ? 3 : 1), SInt16(mirroredAlong ? 2 : 0)};
    default:
        return {SInt16(mirroredAcross ? 2 : 0), SInt16(mirroredAlong ? 1 : 3)};
    }
}

BallSizes BallSizesFor(SInt32 along, SInt32 across, SInt32 cuePlace) {
    BallSizes sizes;
    const SInt32 shortSide = std::min(along, across), longSide = std::max(along, across);
    if (longSide < 900 || shortSide < 650) sizes.ball = SInt16(std::max<SInt32>(10, shortSide * 30 / 650));
    SInt32 arc = sizes.arc;
    if (shortSide < 700) arc = std::max<SInt32>(50, shortSide * 150 / 700);
    // The arc and the ball under and over it stay below the cue.
    arc = std::min(arc, cuePlace - 2 * sizes.ball);
    sizes.arc = SInt16(std::clamp<SInt32>(arc, 40, 32767));
    return sizes;
}

SInt32 TimedHopTicks(SInt32 syllablesPerMinute, SInt32 syllables) {
    if (syllables == 0 || syllablesPerMinute <= 0) return 5;
    const double ticks = 3600.0 / syllablesPerMinute * std::abs(syllables);
    return SInt32(std::clamp(ticks, 1.0, 1e9));
}

SInt32 SyncedHopTicks(SInt32 fromTick, SInt32 toTick) {
    const SInt64 ticks = std::abs(SInt64(toTick) - SInt64(fromTick));
    return ticks == 0 ? 1 : SInt32(std::min<SInt64>(ticks, 0x7FFFFFFF));
}

Rect BallRectAt(BallHop& hop, SInt32 elapsed, const Rect& text, BallOrientation orientation,
                SInt16 ballSize) {
    const SInt32 ticks = std::max<SInt32>(1, hop.ticks);
    elapsed = std::max<SInt32>(0, elapsed);
    double travel = double(hop.width) / ticks * elapsed;
    travel = hop.width < 0 ? std::max(travel, double(hop.width)) : std::min(travel, double(hop.width));
    if (hop.adjust != kNoLevelChange && elapsed * 2 >= ticks) {
        hop.beginY = hop.adjust;
        hop.adjust = kNoLevelChange;
    }
    const double degrees = 180.0 / ticks * elapsed;
    const SInt32 rise =
        std::clamp(SInt32(hop.height * std::sin(degrees * std::numbers::pi / 180.0)), SInt32(0), hop.height);
    const SInt32 across = hop.beginY - rise;
    const SInt32 along = hop.beginX + SInt32(travel);
    SInt32 top = 0, left = 0, bottom = 0, right = 0;
    // The ball rises toward the edge its side names; with the cue line at that edge there is no room above
    // the syllable, and a ball drawn past the edge would not be seen at all: it stops at the edge, over the
    // syllable, instead.
    switch (orientation.side) {
    case 1:
        right = std::min<SInt32>(text.right - across + ballSize, text.right), left = right - ballSize;
        break;
    case 2:
        bottom = std::min<SInt32>(text.bottom - across + ballSize, text.bottom), top = bottom - ballSize;
        break;
    case 3:
        left = std::max<SInt32>(text.left + across - ballSize, text.left), right = left + ballSize;
        break;
    default:
        top = std::max<SInt32>(text.top + across - ballSize, text.top), bottom = top + ballSize;
        break;
    }
    switch (orientation.travel) {
    case 1:
        right = text.right - along, left = right - ballSize;
        break;
    case 0:
        top = text.top + along, bottom = top + ballSize;
        break;
    case 2:
        bottom = text.bottom - along, top = bottom - ballSize;
        break;
    default:
        left = text.left + along, right = left + ballSize;
        break;
    }
    auto clip = [](SInt32 v) { return SInt16(std::clamp<SInt32>(v, -32768, 32767)); };
    return Rect{clip(top), clip(left), clip(bottom), clip(right)};
}
