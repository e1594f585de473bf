// Two exact measurements of the prompter text at the cue that the bouncing ball, the syllable timing and
// the keys share: the character under the cue placed within its line, and the distance along the scroll
// from the reading position to a character.
#include "scroll/exact_text_places.h"

#include "session/prompter_state.h"

#include "foundation/word_line_arrays.h"
#include "scroll/prompter_side.h"
#include "session/prompter_calls.h"
#include "textengine/text_engine.h"

#include <algorithm>

namespace {

struct TextLine {
    SInt32 line = 0, start = 0, end = 0;
    double top = 0, height = 0;
};

TextLine ReadLine(SInt32 line) {
    TextLine l;
    l.line = line;
    WEGetLineRange(line, &l.start, &l.end, ScrollWEHandle);
    LongPoint point{};
    SInt16 height = 0;
    WEGetPoint(l.start, 0, &point, &height, ScrollWEHandle);
    l.top = double(point.v);
    l.height = height;
    return l;
}

} // namespace

// The cue's place in its line's height stands for the share of the line's characters already read. With
// ahead, the pixels still owed count as scrolled, which can carry the cue into a neighbouring line.
SInt32 PrompterSide::FindScrollExactOffset(SInt16 ahead, SInt32* line) {
    if (!ScrollWEHandle) {
        if (line) *line = 0;
        return 0;
    }
    const SInt32 character = GetScrollCuePositionCharacter(nullptr);
    TextLine l = ReadLine(WEOffsetToLine(character, ScrollWEHandle));
    double d = double(GetCueScrollRectPosition()) + gScrollDestinationRect.top - l.top;
    double fraction = 0;
    if (ahead) {
        // Forward scrolling owes negative pixels: the text still has to move up under the cue.
        const double owed = gScrollThis;
        const SInt32 lines = WECountLines(ScrollWEHandle);
        if (owed <= 0) {
            while (d - owed > l.height && l.line + 1 < lines) {
                d -= l.height;
                l = ReadLine(l.line + 1);
            }
        } else {
            while (d - owed < 0 && l.line > 0) {
                l = ReadLine(l.line - 1);
                d += l.height;
            }
        }
        if (l.height > 0) fraction = (d - owed) / l.height;
    } else if (l.height > 0) {
        fraction = (d + 0.1) / l.height;
    }
    // Above the first line or below the last the cue holds the line's edge.
    fraction = std::clamp(fraction, 0.0, 1.0);
    if (line) *line = l.line;
    return l.start + SInt32(fraction * (l.end - l.start));
}

// The distance from the reading position to an offset along the scroll, in pixels: positive when the
// offset lies above the reading position.
double CalculateExactDistanceToChar(SInt32 offset) {
    if (!ScrollWEHandle || offset < 0) return 0;
    if (gTotalLines < 0) gTotalLines = WECountLines(ScrollWEHandle);
    auto place = [](SInt32 at, SInt32* line, SInt16* height) {
        *line = WEOffsetToLine(at, ScrollWEHandle);
        SInt32 start = 0, end = 0;
        WEGetLineRange(*line, &start, &end, ScrollWEHandle);
        LongPoint point{};
        WEGetPoint(start, 0, &point, height, ScrollWEHandle);
        const SInt32 length = end - start;
        return length > 0 ? SInt32(double(at - start) / length * *height) : 0;
    };
    SInt32 readLine = 0, targetLine = 0;
    SInt16 readHeight = 0, targetHeight = 0;
    const SInt32 a = place(GetScrollReadPositionCharacter(), &readLine, &readHeight);
    const SInt32 b = place(offset, &targetLine, &targetHeight);
    if (readLine == targetLine) return double(a - b);
    auto between = [](SInt32 first, SInt32 last) {
        double sum = 0;
        for (SInt32 line = first + 1; line < last; ++line) {
            SInt32 start = 0, end = 0;
            WEGetLineRange(line, &start, &end, ScrollWEHandle);
            LongPoint point{};
            SInt16 height = 0;
            WEGetPoint(start, 0, &point, &height, ScrollWEHandle);
            sum += height;
        }
        return sum;
    };
    if (targetLine > readLine) return -between(readLine, targetLine) - (readHeight - a) - b;
    return a + between(targetLine, readLine) + (targetHeight - b);
}
