// The prompter text moved by the scroll step in an open prompter: exact whole-pixel moves, the ends of the
// text, the composite world kept by strips, the position read back, saved and restored, looping lines and
// characters brought to the top.
#include "scroll/scroll_position.h"

#include "foundation/error_dialog.h"
#include "foundation/program_strings.h"
#include "foundation/rect_rotation.h"
#include "foundation/word_line_arrays.h"
#include "platform/memory.h"
#include "platform/pstring.h"
#include "platform/resources.h"
#include "prefs/companion_records.h"
#include "prefs/live_preferences.h"
#include "prefs/prefs_fields.h"
#include "scroll/bookmarks.h"
#include "scroll/cue_marker.h"
#include "scroll/offscreen_worlds.h"
#include "scroll/prompter_drawing.h"
#include "scroll/prompter_window.h"
#include "scroll/script_measures.h"
#include "scroll/text_layer_copy.h"
#include "session/session_globals.h"
#include "shell/loop_timer.h"
#include "shell/mode_switching.h"
#include "textengine/engine_internal.h"
#include "textengine/text_engine.h"

#include "prompter_fixture.h"
#include "session/live_show.h"
#include "session/prompter_calls.h"
#include "support/port_pixels.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<UInt32> Pixels(CGrafPtr port) {
    Rect bounds{};
    GetPortBounds(port, &bounds);
    std::vector<UInt32> out;
    const UInt8* base = reinterpret_cast<const UInt8*>(GetPixBaseAddr(port));
    const SInt32 rowBytes = GetPixRowBytes(port);
    for (int v = 0; v < RectHeight(bounds); ++v) {
        const UInt32* row = reinterpret_cast<const UInt32*>(base + v * rowBytes);
        out.insert(out.end(), row, row + RectWidth(bounds));
    }
    return out;
}

SInt32 FirstLineTop() {
    LongPoint point;
    SInt16 height = 0;
    WEGetPoint(0, 0, &point, &height, ScrollWEHandle);
    return point.v;
}

class ScrollPosition : public PrompterFixture {
  protected:
    void SetUp() override {
        PrompterFixture::SetUp();
        gMyBitWidth = 32;
        UsePlainOutput();
        SetPref(gLivePreferences, kPrefTextColorStyle, 1);
        OpenAt(Rect{100, 100, 500, 700});
        std::string script;
        for (int i = 0; i < 200; ++i)
            script += "Line " + std::to_string(i) + " of the script, read aloud\r";
        SetScript(script);
        ASSERT_GT(gScrollExtraHeight, 1000);
    }
    void TearDown() override {
        gLiveShow.mode = 0;
        DestroyOffscreenWindows();
        PrompterFixture::TearDown();
        gScrollCurrentPos = 0;
        gSaveScrollPositionCount = 0;
    }
};

TEST_F(ScrollPosition, EveryWholePixelStepMovesExactlyThatManyPixels) {
    CGrafPtr port = GetWindowPort(ScrollWindow());
    const Rect text = gScrollTextRect;
    Rect bounds{};
    GetPortBounds(port, &bounds);
    const int width = RectWidth(bounds);
    for (SInt32 step : {1, 3, 7}) {
        ScrollScrollToBeginning(0);
        std::vector<SInt32> moved;
        for (int tick = 0; tick < 40; ++tick) {
            const std::vector<UInt32> before = Pixels(port);
            const SInt32 top = FirstLineTop();
            moved.push_back(ScrollScrollThisMuch(-step, 0));
            EXPECT_EQ(FirstLineTop(), top - step);
            // The text rectangle's rows stand step rows higher than before.
            const std::vector<UInt32> after = Pixels(port);
            for (int v = text.top; v < text.bottom - step; ++v)
                ASSERT_EQ(std::memcmp(&after[size_t(v * width + text.left)],
                                      &before[size_t((v + step) * width + text.left)],
                                      size_t(RectWidth(text)) * 4),
                          0)
                    << "step " << step << " tick " << tick << " row " << v;
        }
        EXPECT_EQ(moved, std::vector<SInt32>(40, -step));
        EXPECT_EQ(gScrollCurrentPos, -40.0 * step);
    }
}

TEST_F(ScrollPosition, TheTextStopsAtItsEndAndComesBackToItsStart) {
    const SInt32 extra = gScrollExtraHeight;
    EXPECT_EQ(ScrollScrollThisMuch(10, 0), 0) << "nothing lies before the start";
    EXPECT_EQ(ScrollScrollToEnd(0), -extra);
    EXPECT_EQ(gScrollCurrentPos, -extra);
    EXPECT_EQ(ScrollScrollThisMuch(-50, 0), 0);
    EXPECT_EQ(ScrollScrollThisMuch(-50, 2), 0);
    EXPECT_EQ(gVScrollScroll.value, gVScrollScroll.maximum) << "the bar stands at its end";
    GetCurrentScrollPos();
    EXPECT_EQ(gScrollCurrentPos, -extra) << "the text engine agrees with the kept position";

    EXPECT_EQ(ScrollScrollThisMuch(30, 2), 30) << "mode 2 only answers";
    EXPECT_EQ(gScrollCurrentPos, -extra);
    EXPECT_EQ(ScrollScrollToBeginning(0), extra);
    EXPECT_EQ(gScrollCurrentPos, 0);
    EXPECT_EQ(FirstLineTop(), GetScrollLeadingEdge());
    EXPECT_EQ(gVScrollScroll.value, 0);
}

TEST_F(ScrollPosition, JumpScrollMovesTheWholeDistanceInOneCall) {
    JumpScroll(-250);
    EXPECT_EQ(gScrollCurrentPos, -250);
    EXPECT_EQ(FirstLineTop(), GetScrollLeadingEdge() - 250);
}

TEST_F(ScrollPosition, TheBarFollowsThePositionThroughItsDivisor) {
    ASSERT_GT(gScrollExtraHeight, 32767);
    ASSERT_LE(gScrollExtraHeight, 2 * 32767);
    EXPECT_EQ(gVScrollScroll.minimum, 0);
    EXPECT_EQ(gVScrollScroll.maximum, gScrollExtraHeight / 2);
    EXPECT_DOUBLE_EQ(gVScrollScrollDivisor, double(gScrollExtraHeight) / (gScrollExtraHeight / 2));
    EXPECT_EQ(gScrollPageScrollSize, RectHeight(gScrollTextRect) - gScrollPixelSpace);
    EXPECT_EQ(gVScrollScroll.reference, SInt32(gScrollPageScrollSize / gVScrollScrollDivisor));
    VScrollScrollGlue(60, 0);
    EXPECT_EQ(gScrollCurrentPos, -60 * gVScrollScrollDivisor);
    EXPECT_EQ(FirstLineTop(), GetScrollLeadingEdge() + SInt32(-60 * gVScrollScrollDivisor));
    ScrollScrollThisMuch(-1000, 0);
    EXPECT_EQ(gVScrollScroll.value, SInt16(-gScrollCurrentPos / gVScrollScrollDivisor));
}

TEST_F(ScrollPosition, ALongScriptLaidOutInIdlePiecesEndsMeasuredAsIfLaidOutWhole) {
    std::string script;
    for (int i = 0; i < 300; ++i)
        script += "Paragraph " + std::to_string(i) + std::string(size_t(i % 9) * 12, 'w') + " ends here.\r";
    gLazyLayoutLength = 0;
    SetScript(script);
    MeasureScriptText();
    const SInt32 wholeHeight = gScrollTextHeight, wholeExtra = gScrollExtraHeight, wholeLines = gTotalLines;
    const SInt32 wholeLastWordLine = WordLinesOf(myWordLineArray)[gTotalWords - 1].line;

    gLazyLayoutLength = 1;
    SetScript(script);
    MeasureScriptText();
    EXPECT_TRUE(WEHasProvisionalLines(ScrollWEHandle));
    for (SInt16 scrolling : {kScrollOn, kScrollOff}) {
        gLiveShow.mode = scrolling; // smaller pieces while scrolling
        // The lines laid out, then the script counted on them, in the same shares.
        for (int piece = 0; piece < 1000 && ContinueScrollTextLayout(); ++piece) {
        }
    }
    gLazyLayoutLength = kLazyLayoutLength;
    EXPECT_FALSE(WEHasProvisionalLines(ScrollWEHandle));
    EXPECT_FALSE(ScriptCountInSharesRuns());
    EXPECT_EQ(gScrollTextHeight, wholeHeight);
    EXPECT_EQ(gScrollExtraHeight, wholeExtra);
    EXPECT_EQ(gTotalLines, wholeLines);
    EXPECT_EQ(WordLinesOf(myWordLineArray)[gTotalWords - 1].line, wholeLastWordLine);
}

TEST_F(ScrollPosition, TextOfOneLineNeverMoves) {
    SetScript("Just one line\r");
    ASSERT_EQ(gScrollExtraHeight, 0) << "its only line stands at the top from the start";
    EXPECT_EQ(ScrollScrollThisMuch(-20, 0), 0);
    EXPECT_EQ(ScrollScrollThisMuch(-20, 2), 0);
    EXPECT_EQ(gVScrollScroll.maximum, 0);
    EXPECT_EQ(gVScrollScroll.value, 0);
}

TEST_F(ScrollPosition, ASecondSaveKeepsTheFirstPositionAndRestoreReturnsThere) {
    ScrollScrollThisMuch(-123, 0);
    SaveScrollPositionandReset();
    EXPECT_EQ(gScrollCurrentPos, 0);
    EXPECT_EQ(FirstLineTop(), GetScrollLeadingEdge());
    ScrollScrollThisMuch(-40, 0);
    SaveScrollPositionandReset();
    EXPECT_EQ(gScrollOffset, -123);
    RestoreScrollPosition();
    EXPECT_EQ(gScrollCurrentPos, -123);
    EXPECT_EQ(FirstLineTop(), GetScrollLeadingEdge() - 123);
    EXPECT_EQ(gSaveScrollPositionCount, 0);
    RestoreScrollPosition();
    EXPECT_EQ(gScrollCurrentPos, -123) << "a restore without a save changes nothing";
}

TEST_F(ScrollPosition, ACharacterIsBroughtToTheTopAndFoundThere) {
    const SInt32 line = 50;
    const SInt32 offset = WELineToOffset(line, ScrollWEHandle);
    EXPECT_EQ(GetScrollDistanceToCharacter(-1), 0x7FFFFFFF);
    const SInt32 distance = GetScrollDistanceToCharacter(offset);
    EXPECT_LT(distance, 0);
    ScrollScrollToCharacter(offset, 0);
    EXPECT_EQ(gScrollCurrentPos, distance);
    EXPECT_EQ(GetScrollDistanceToCharacter(offset), 0);
    EXPECT_EQ(GetScrollZeroPositionCharacter(), offset);
    EXPECT_NEAR(GetScrollZeroPositionInLine(offset), 0.1 / gScrollPixelSpace, 1e-9);
    ScrollScrollToCharacter(-5, 0);
    EXPECT_EQ(gScrollCurrentPos, distance) << "a negative offset is ignored";
}

TEST_F(ScrollPosition, LoopingLinesComeAndGoLeavingTheTextAsItWas) {
    const std::string before = BoxText();
    const SInt32 height = gScrollTextHeight;
    ASSERT_EQ(AddScrollLoopingText(), 1);
    const SInt32 n = gScrollTextRectHeight / gScrollPixelSpace + 1;
    EXPECT_EQ(gNumBlankLinesNeeded, n);
    EXPECT_EQ(BoxText(), std::string(size_t(n), '\r') + before + std::string(size_t(n), '\r'));
    EXPECT_GT(gScrollTextHeight, height);
    ASSERT_EQ(RemoveScrollLoopingText(), 1);
    EXPECT_EQ(BoxText(), before);
    EXPECT_EQ(gNumBlankLinesNeeded, 0);
    EXPECT_EQ(gScrollTextHeight, height);

    gScrollPixelSpace = 0;
    ASSERT_EQ(AddScrollLoopingText(), 1) << "a first line of no height still gives a count";
    EXPECT_EQ(gNumBlankLinesNeeded, gScrollTextRectHeight + 1);
    RemoveScrollLoopingText();
    EXPECT_EQ(BoxText(), before);
}

// The frame kept up to date by strips (on the window, or in the composite world) holds what a copy of the
// whole text layer gives, in every output transform.
TEST_F(ScrollPosition, StripsComposeWhatAWholeCopyComposes) {
    struct Output {
        const char* what;
        SInt16 mirror, flip, rotation;
    };
    const Output outputs[] = {
        {"upright", 0, 0, 0}, {"mirrored", 1, 0, 0},     {"flipped", 0, 1, 0},
        {"turned", 0, 0, 1},  {"turned back", 1, 0, -1},
    };
    for (const Output& o : outputs) {
        SetPref(gLivePreferences, kPrefMirror, o.mirror);
        SetPref(gLivePreferences, kPrefFlip, o.flip);
        SetPref(gLivePreferences, kPrefRotation, o.rotation);
        gLiveShow.mode = 1;
        DestroyOffscreenWindows();
        MoveScrollTextBox();
        CreateOffscreenWindows();
        ASSERT_NE(gOffscreenExtraWindow, nullptr) << o.what;
        if (gAnotherOffscreen) DisposeGWorld(gAnotherOffscreen), gAnotherOffscreen = nullptr;
        ScrollScrollToBeginning(0);
        SetPort(myScrollWindowAlias);
        WEUpdate(nullptr, ScrollWEHandle);
        Rect frame = GetScrollWindowContent();
        frame.right -= kScrollBarStrip;
        const Rect text = gScrollTextRect;
        const Rect source = RotateRect(&frame, text, SInt16(-o.rotation), 1);
        DoScrollToExtraCopy(&source, &text, gOffscreenExtraWindow);
        CopyOffscreenToScrollWindow();
        CGrafPtr window = GetWindowPort(ScrollWindow());
        const std::vector<UInt32> start = RectPixels(window, text);

        // Nothing is allocated on the way: every allocation would fail.
        SetAllocationFailureCountdown(0);
        for (int tick = 0; tick < 30; ++tick)
            ScrollScrollThisMuch(-3, 0);
        for (int tick = 0; tick < 5; ++tick)
            ScrollScrollThisMuch(2, 0);
        SetAllocationFailureCountdown(-1);
        EXPECT_EQ(gScrollCurrentPos, -80) << o.what;

        const std::vector<UInt32> stepped = RectPixels(window, text);
        EXPECT_NE(stepped, start) << o.what;
        DoScrollToExtraCopy(&source, &text, gOffscreenExtraWindow);
        EXPECT_EQ(stepped, RectPixels(gOffscreenExtraWindow, text)) << o.what;
    }
}

// A line brought to the cue stands across it, centred where the frame shows the whole line; the travel of
// text measured from the cue ends with the last line with text placed so.
TEST(LineAtTheCue, StandsAcrossTheCueWithTheWholeLineShown) {
    struct Case {
        const char* what;
        SInt32 cue, lineHeight, frame, top;
    };
    const Case cases[] = {
        {"middle", 200, 40, 400, 180},
        {"odd height", 200, 41, 400, 180},
        {"top", 8, 40, 400, 0},
        {"near the top", 30, 80, 400, 0},
        {"bottom", 392, 40, 400, 360},
        {"taller than the frame", 8, 500, 400, 0},
        {"at the frame's edge", 0, 40, 400, 0},
    };
    for (const Case& c : cases) {
        const SInt32 top = LineTopAtCue(c.cue, c.lineHeight, c.frame);
        EXPECT_EQ(top, c.top) << c.what;
        EXPECT_LE(top, c.cue) << c.what;
        EXPECT_LT(c.cue, top + c.lineHeight) << c.what;
        // The last line, 1000 pixels below the first, ends the travel at that place: at the start the
        // first line's top stands at the cue.
        EXPECT_EQ(TravelToLastLineAtCue(1000, c.lineHeight, c.cue, c.frame), 1000 + c.cue - c.top) << c.what;
    }
    EXPECT_EQ(TravelToLastLineAtCue(0, 40, 392, 400), 32) << "a one-line text still reaches its place";
}

// A script's end is reached when its last line with text reaches the cue, or the top with positions
// measured from the top, however short the script; a script longer than the window measured from the top
// ends as its end comes into the window. In a frame 400 long with lines 40 high, the cue at the top (8) or
// in the middle (200), where a line across it stands at 0 or at 180.
TEST(ScriptEnd, TheLastLineWithTextReachesTheCueOrTheTop) {
    struct Case {
        const char* what;
        SInt32 textHeight, lastLineTop;
        bool toCue;
        SInt32 cue, travel;
    };
    const Case cases[] = {
        {"two lines, to the top", 80, 40, false, 8, 40},
        {"two lines, to a top cue", 80, 40, true, 8, 48},
        {"two lines, to a middle cue", 80, 40, true, 200, 60},
        {"two lines and blank ones after, to the top", 200, 40, false, 8, 40},
        {"one line, to the top", 40, 0, false, 8, 0},
        {"exactly fitting, to the top", 400, 360, false, 8, 360},
        {"exactly fitting, to a middle cue", 400, 360, true, 200, 380},
        {"a pixel longer, to the top", 401, 360, false, 8, 1},
        {"thirty lines, to the top", 1200, 1160, false, 8, 800},
        {"thirty lines, to a top cue", 1200, 1160, true, 8, 1168},
        {"thirty lines, to a middle cue", 1200, 1160, true, 200, 1180},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TravelToScriptEnd(ScriptEndMeasures{c.textHeight, 400, c.lastLineTop, 40, c.cue, c.toCue}),
                  c.travel)
            << c.what;
}

// With positions measured from the cue: the place of the marker for the kind, the script as set.
class FromTheCue : public ScrollPosition {
  protected:
    void UseCue(SInt16 kind, const std::string& script) {
        SetPref(gLivePreferences, kPrefCueMarkerShown, 1);
        SetPref(gLivePreferences, kPrefPositionsFromCue, 1);
        SetPref(gLivePreferences, kPrefCuePositionKind, kind);
        SetScript(script);
        SetScrollWindowTextRect(nullptr);
        ScrollScrollToBeginning(0);
    }
    // The line that holds the cue, and where it stands from the leading edge.
    static SInt32 LineAtCue(SInt32* top = nullptr, SInt16* height = nullptr) {
        const SInt32 line = WEOffsetToLine(GetScrollCuePositionCharacter(nullptr), ScrollWEHandle);
        LongPoint place{};
        SInt16 h = 0;
        WEGetPoint(WELineToOffset(line, ScrollWEHandle), 0, &place, &h, ScrollWEHandle);
        if (top) *top = place.v - GetScrollLeadingEdge();
        if (height) *height = h;
        return line;
    }
};

TEST_F(FromTheCue, TheLastLineWithTextEndsAtTheCueWhateverFollowsIt) {
    std::string lines;
    for (int i = 0; i < 30; ++i)
        lines += "Line " + std::to_string(i) + " of the script\r";
    lines += "The last line";
    constexpr SInt16 kMiddle = 0, kTop = 1, kBottom = 6;
    for (SInt16 kind : {kTop, kMiddle, kBottom}) {
        for (const char* ending : {"", "\r", "\r\r\r", "\r  \r"}) {
            UseCue(kind, lines + ending);
            ScrollScrollToEnd(0);
            SInt32 top = 0;
            SInt16 height = 0;
            const std::string what = "kind " + std::to_string(kind) + ", " +
                                     std::to_string(std::strlen(ending)) + " characters after the last line";
            const SInt32 last = WEOffsetToLine(SInt32(lines.size()) - 1, ScrollWEHandle);
            EXPECT_EQ(LineAtCue(&top, &height), last) << what;
            EXPECT_EQ(GetCueScrollRectPosition(), kind == kTop ? 8 : kind == kMiddle ? 200 : 392) << what;
            EXPECT_EQ(top, LineTopAtCue(GetCueScrollRectPosition(), height, gScrollTextRectHeight)) << what;
            EXPECT_GE(top, 0) << what << ": the line shows whole";
            EXPECT_LE(top + height, gScrollTextRectHeight) << what;
        }
    }
}

// The line at the cue is the one the line highlight colours and the bookmark jumps look at.
TEST_F(FromTheCue, ALineJumpedToStandsAcrossTheCue) {
    std::string script;
    for (int i = 0; i < 60; ++i)
        script += "Line " + std::to_string(i) + " of the script\r";
    for (SInt16 kind : {SInt16(0), SInt16(1), SInt16(3), SInt16(6)}) {
        UseCue(kind, script);
        // From a place part-way through a line, as a pause leaves it.
        ScrollScrollThisMuch(-317, 0);
        for (SInt32 line : {20, 21, 40, 12}) {
            ScrollLineToCue(WELineToOffset(line, ScrollWEHandle), 0);
            SInt32 top = 0;
            SInt16 height = 0;
            EXPECT_EQ(LineAtCue(&top, &height), line) << "kind " << kind;
            EXPECT_EQ(top, LineTopAtCue(GetCueScrollRectPosition(), height, gScrollTextRectHeight))
                << "kind " << kind << " line " << line;
            SInt32 start = 0, end = 0;
            WEGetLineRange(line, &start, &end, ScrollWEHandle);
            EXPECT_EQ(GetScrollAdjustedCharacter() >= start && GetScrollAdjustedCharacter() < end, true)
                << "kind " << kind << " line " << line;
        }
    }
}

// The cue marker shows the presenter the line to read: measured from the top or from the cue, a bookmark
// jumped to, or the next one the text stops at, stands across the cue wherever the cue is.
TEST_F(FromTheCue, BookmarksComeToTheCueHoweverPositionsAreMeasured) {
    std::string script;
    for (int i = 0; i < 80; ++i)
        script += "Line " + std::to_string(i) + " of the script\r";
    constexpr SInt16 kMiddle = 0, kTop = 1, kBottom = 6;
    for (const SInt16 fromCue : {SInt16(0), SInt16(1)}) {
        for (const SInt16 kind : {kTop, kMiddle, kBottom}) {
            UseCue(kind, script);
            SetPref(gLivePreferences, kPrefPositionsFromCue, fromCue);
            SetScript(script);
            SetScrollWindowTextRect(nullptr);
            ScrollScrollToBeginning(0);
            const std::string what =
                std::string(fromCue ? "from the cue" : "from the top") + ", kind " + std::to_string(kind);
            const SInt32 first = LineAtCue();
            SetBookmark(-1, WELineToOffset(first + 30, ScrollWEHandle), 0);
            SetBookmark(-1, WELineToOffset(first + 50, ScrollWEHandle), 0);
            gPausedHere = -1;

            // The stop at bookmarks moves the text by the distance the next bookmark lies away.
            SInt32 offset = -1;
            const SInt32 distance = GetDistanceToNextBookmark(&offset);
            ASSERT_NE(distance, kNoBookmarkAhead) << what;
            EXPECT_EQ(offset, WELineToOffset(first + 30, ScrollWEHandle)) << what;
            EXPECT_LT(distance, 0) << what << ": the bookmark lies ahead";
            ScrollScrollThisMuch(distance, 0);
            SInt32 top = 0;
            SInt16 height = 0;
            EXPECT_EQ(LineAtCue(&top, &height), first + 30) << what;
            EXPECT_EQ(top, LineTopAtCue(GetCueScrollRectPosition(), height, gScrollTextRectHeight)) << what;

            // Paused there, the next one is the bookmark after it; a jump goes there too.
            gPausedHere = GetScrollCuePositionCharacter(nullptr);
            const SInt32 next = GetDistanceToNextBookmark(&offset);
            EXPECT_EQ(next, DistanceToLineAtCue(offset)) << what;
            EXPECT_EQ(offset, WELineToOffset(first + 50, ScrollWEHandle)) << what;
            ScrollJumpToBookmark(1);
            EXPECT_EQ(LineAtCue(), first + 50) << what;
            ScrollJumpToBookmark(-1);
            EXPECT_EQ(LineAtCue(), first + 30) << what;
            CleanUpBookmarkList(1);
        }
    }
}

// In the prompter: a script shorter than the window scrolls until its last line with text stands at the
// top (or at the cue), with blank lines after it or not; a longer one measured from the top ends with its
// end at the bottom of the window, as it always has.
TEST_F(FromTheCue, AShortScriptScrollsItsLastLineUpToItsEnd) {
    std::string longScript;
    for (int i = 0; i < 30; ++i)
        longScript += "Line " + std::to_string(i) + " of the script\r";
    constexpr SInt16 kMiddle = 0, kTop = 1;
    for (const SInt16 fromCue : {SInt16(0), SInt16(1)}) {
        for (const SInt16 kind : {kTop, kMiddle}) {
            for (const std::string& script : {std::string("First line\rLast line"),
                                              std::string("First line\rLast line\r \r"), longScript}) {
                UseCue(kind, script);
                SetPref(gLivePreferences, kPrefPositionsFromCue, fromCue);
                SetScrollWindowTextRect(nullptr);
                ScrollScrollToBeginning(0);
                const bool shorter = gScrollTextHeight < gScrollTextRectHeight;
                const std::string what = std::string(fromCue ? "to the cue" : "to the top") + ", kind " +
                                         std::to_string(kind) + ", " + std::to_string(script.size()) +
                                         " characters";
                ASSERT_EQ(shorter, script != longScript) << what;
                EXPECT_LT(ScrollScrollToEnd(0), 0) << what << ": the script moves to its end";
                const SInt32 last = WEOffsetToLine(SInt32(script.find_last_not_of("\r ")), ScrollWEHandle);
                LongPoint place{};
                SInt16 height = 0;
                WEGetPoint(WELineToOffset(last, ScrollWEHandle), 0, &place, &height, ScrollWEHandle);
                const SInt32 top = place.v - GetScrollLeadingEdge();
                if (fromCue)
                    EXPECT_EQ(top, LineTopAtCue(GetCueScrollRectPosition(), height, gScrollTextRectHeight))
                        << what;
                else if (shorter)
                    EXPECT_EQ(top, 0) << what << ": the last line at the top";
                else
                    EXPECT_EQ(gScrollCurrentPos, double(gScrollTextRectHeight - gScrollTextHeight)) << what;
                EXPECT_EQ(ScrollScrollThisMuch(-10, 2), 0) << what << ": the end is reached there";
            }
        }
    }
}

TEST_F(ScrollPosition, MeasuredFromTheTopALineJumpedToComesToTheTop) {
    const SInt32 offset = WELineToOffset(50, ScrollWEHandle);
    const SInt32 distance = GetScrollDistanceToCharacter(offset);
    EXPECT_EQ(DistanceToLineAtCue(offset), distance);
    ScrollLineToCue(offset, 0);
    EXPECT_EQ(GetScrollZeroPositionCharacter(), offset);
}

TEST_F(ScrollPosition, TextAtACharacterStopsAtTheEndOfTheScript) {
    SetScript(std::string("ab\rcd") + std::string(400, 'x'));
    Str255 none;
    GetOrvalisString(129, 12, none);
    const std::string label(PStringView(none));
    const SInt32 length = 405;
    struct Case {
        SInt32 offset;
        SInt16 count;
        std::string text;
    };
    const Case cases[] = {
        {0, 4, "ab.c"}, {length - 3, 20, "xxx"}, {0, 300, "ab.cd" + std::string(250, 'x')},
        {2, 0, ""},     {length, 5, label},      {-1, 5, label},
    };
    for (const Case& c : cases) {
        const StringPtr s = GetScrollTextAtCharacter(c.offset, c.count);
        EXPECT_EQ(std::string(PStringView(s)), c.text) << c.offset << " " << c.count;
    }
}

// Bookmark rows and menu items show the script at a bookmark as a label: where the script goes on past the
// room, it ends after a whole word with an ellipsis.
TEST_F(ScrollPosition, ALabelAtACharacterEndsAfterAWholeWord) {
    SetScript("Good evening and welcome\rto the news");
    const std::string dots(1, '\xC9');
    const struct {
        SInt32 offset;
        SInt16 count;
        std::string label;
    } cases[] = {
        {0, 20, "Good evening and" + dots},  {0, 16, "Good evening" + dots}, {5, 20, "evening and" + dots},
        {13, 40, "and welcome.to the news"}, {25, 11, "to the news"},        {25, 10, "to the" + dots},
    };
    for (const auto& c : cases) {
        Str255 buffer;
        const std::string label(PStringView(GetScrollLabelAtCharacter(c.offset, c.count, buffer)));
        EXPECT_EQ(label, c.label) << c.offset << " " << c.count;
        EXPECT_LE(label.size(), size_t(c.count));
    }
}

} // namespace
