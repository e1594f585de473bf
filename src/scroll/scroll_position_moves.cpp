// Moving the prompter text to its beginning, its end or a character, and the animated jump.
#include "prefs/prefs_changed.h"
#include "prefs/prefs_fields.h"
#include "scroll/bookmarks.h"
#include "scroll/cue_marker.h"
#include "scroll/exact_text_places.h"
#include "scroll/prompter_side.h"
#include "scroll/prompter_window.h"
#include "scroll/scroll_position.h"
#include "textengine/text_engine.h"

#include <algorithm>
#include <array>
#include <cstdlib>

SInt32 PrompterSide::ScrollScrollToBeginning(SInt16 mode) {
    return ScrollScrollThisMuch(SInt32(-gScrollCurrentPos), mode);
}

SInt32 ScrollScrollToEnd(SInt16 mode) {
    return ScrollScrollThisMuch(-(SInt32(gScrollCurrentPos) + gScrollExtraHeight), mode);
}

void PrompterSide::ScrollScrollToCharacter(SInt32 offset, SInt16 mode) {
    if (offset < 0) return;
    GrafPtr saved;
    GetPort(&saved);
    if (myScrollWindowAlias) SetPort(myScrollWindowAlias);
    ScrollScrollThisMuch(SInt32(CalculateExactDistanceToChar(offset)), mode);
    SetPort(saved);
    GetCurrentScrollPos();
}

SInt32 LineTopAtCue(SInt32 cue, SInt32 lineHeight, SInt32 frameLength) {
    // A line longer than the frame keeps its top at the frame's edge: the cue lies in it all the same.
    const SInt32 lowest = std::max<SInt32>(frameLength - lineHeight, 0);
    return std::clamp<SInt32>(cue - lineHeight / 2, 0, lowest);
}

SInt32 TravelToLastLineAtCue(SInt32 lastLineTop, SInt32 lastLineHeight, SInt32 cue, SInt32 frameLength) {
    // At the start the first line's top stands at the cue; at the end the last line's top stands where
    // LineTopAtCue puts it.
    return std::max<SInt32>(lastLineTop + cue - LineTopAtCue(cue, lastLineHeight, frameLength), 0);
}

SInt32 TravelToScriptEnd(const ScriptEndMeasures& m) {
    if (m.toCue) return TravelToLastLineAtCue(m.lastLineTop, m.lastLineHeight, m.cue, m.frameLength);
    const SInt32 past = m.textHeight - m.frameLength;
    return past > 0 ? past : std::max<SInt32>(m.lastLineTop, 0);
}

// The cue marker shows the presenter the line to read, wherever it stands and however the positions are
// measured: a line jumped or paused at comes to it.
SInt32 DistanceToLineAtCue(SInt32 offset) {
    if (!ScrollWEHandle || offset < 0) return 0;
    SInt32 start = 0, end = 0;
    WEGetLineRange(WEOffsetToLine(offset, ScrollWEHandle), &start, &end, ScrollWEHandle);
    LongPoint place{};
    SInt16 height = 0;
    WEGetPoint(start, 0, &place, &height, ScrollWEHandle);
    const SInt32 top =
        GetScrollLeadingEdge() + LineTopAtCue(GetCueScrollRectPosition(), height, gScrollTextRectHeight);
    return top - place.v;
}

void ScrollLineToCue(SInt32 offset, SInt16 mode) {
    if (offset < 0) return;
    GrafPtr saved;
    GetPort(&saved);
    if (myScrollWindowAlias) SetPort(myScrollWindowAlias);
    ScrollScrollThisMuch(DistanceToLineAtCue(offset), mode);
    SetPort(saved);
    GetCurrentScrollPos();
}

// The steps double up to the turn point and come down again after it, so that the move starts and ends
// gently. On the way down a step is kept while at least twice its size remains: halving at every step
// regardless would leave most of a long jump to steps of one pixel.
SInt32 PlanJumpScroll(SInt32 pixels, std::span<SInt32> steps) {
    SInt64 left = std::llabs(SInt64(pixels));
    SInt64 limit = 2, turn = 1;
    while (left > limit) {
        limit += 4 * turn;
        turn *= 2;
    }
    const SInt32 sign = pixels > 0 ? 1 : -1;
    SInt64 step = 1;
    bool down = false;
    SInt32 count = 0;
    while (left > 0 && count < SInt32(steps.size())) {
        const SInt64 s = step < left ? step : left;
        left -= s;
        steps[size_t(count++)] = SInt32(sign * s);
        down = down || left <= turn;
        if (!down)
            step = 2 * s;
        else if (left < 2 * s)
            step = s < 2 ? s : s / 2;
    }
    return count;
}

void PrompterSide::JumpScroll(SInt32 pixels) {
    std::array<SInt32, kMostJumpSteps> steps;
    const SInt32 count = PlanJumpScroll(pixels, steps);
    for (SInt32 i = 0; i < count; ++i)
        ScrollScrollThisMuch(steps[size_t(i)], 0);
}

// The search passes over a bookmark already standing at the cue, so that repeated jumps walk on from one
// bookmark to the next.
void PrompterSide::ScrollJumpToBookmark(SInt16 direction) {
    const SInt16 savedDirection = GetPref(gThePreferences, kPrefScrollDirection);
    ChangePref(PrefChange::kForAMoment, kPrefScrollDirection, direction);
    SInt32 offset = -1;
    SInt32 distance = GetDistanceToNextBookmark(&offset);
    const bool atCue = distance != kNoBookmarkAhead && ScrollWEHandle &&
                       WEOffsetToLine(offset, ScrollWEHandle) ==
                           WEOffsetToLine(GetScrollCuePositionCharacter(nullptr), ScrollWEHandle);
    if (distance == 0 || atCue) {
        const SInt32 savedPausedHere = gPausedHere;
        gPausedHere = offset;
        distance = GetDistanceToNextBookmark(&offset);
        gPausedHere = savedPausedHere;
    }
    ChangePref(PrefChange::kForAMoment, kPrefScrollDirection, savedDirection);
    if (distance != kNoBookmarkAhead) ScrollLineToCue(offset, 0);
}
