// The edit window and the scroll monitor as the prompter lays the script out: the returns the edit
// window adds where the prompter wraps, the script given back without them, and the monitor following
// the prompter's reading position line for line.
#include "prompter_fixture.h"
#include "session/live_document.h"
#include "session/session_globals.h"

#include "platform/dialogs.h"
#include "platform/pstring.h"
#include "prefs/live_preferences.h"
#include "resource_names.h"
#include "scroll/cue_marker.h"
#include "scroll/edit_window.h"
#include "scroll/scroll_engine.h"
#include "scroll/scroll_position.h"
#include "scroll/scroll_windows.h"
#include "scroll/tool_windows.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

class EditWindow : public PrompterFixture {
  protected:
    void TearDown() override {
        CloseScrollMonitorWindow(0);
        CloseEditWindow(0);
        PrompterFixture::TearDown();
    }
    // Long paragraphs the prompter wraps, with real returns between them; far past 32,767 characters.
    static std::string LongWrappedScript() {
        std::string script;
        for (int paragraph = 0; script.size() < 50'000; ++paragraph) {
            for (int sentence = 0; sentence < 12; ++sentence)
                script += "Paragraph " + std::to_string(paragraph) + " goes on and on, sentence " +
                          std::to_string(sentence) + ". ";
            script += "\r";
        }
        return script;
    }
    static std::string Text(WEReference we) {
        return std::string(*WEGetText(we), size_t(WEGetTextLength(we)));
    }
    static std::string Script() {
        return myTextResource ? std::string(*myTextResource, size_t(GetHandleSize(myTextResource))) : "";
    }
};

TEST_F(EditWindow, BreaksWhereThePrompterWrapsAndMapsEveryOffset) {
    UsePlainOutput();
    SetPref(gLivePreferences, kPrefEditFollowsPrompterLines, 1);
    OpenAt(Rect{60, 60, 460, 460});
    const std::string script = LongWrappedScript();
    SetScript(script);
    OpenTextEditWindow();
    ASSERT_NE(EditWEHandle, nullptr);
    ASSERT_TRUE(PutEditTextInBox());

    // One added return for every prompter line that does not start after a real return.
    SInt32 wrapped = 0;
    for (SInt32 line = 1; line < WECountLines(ScrollWEHandle); ++line)
        if (script[size_t(WELineToOffset(line, ScrollWEHandle) - 1)] != '\r') ++wrapped;
    ASSERT_GT(wrapped, 100);
    EXPECT_EQ(SInt32(gEditWindowState.view.fakes.size()), wrapped);
    EXPECT_EQ(WECountLines(EditWEHandle), WECountLines(ScrollWEHandle));

    // Every script character, near the start and far past 32,767, stands at its mapped place.
    const std::string edit = Text(EditWEHandle);
    for (SInt32 d : {0, 5, 1'000, 32'766, 32'767, 32'768, 40'000, SInt32(script.size()) - 1}) {
        const SInt32 e = SetRealEditPosition(d);
        ASSERT_LT(size_t(e), edit.size());
        EXPECT_EQ(edit[size_t(e)], script[size_t(d)]) << d;
        EXPECT_EQ(GetRealEditPosition(e), d) << d;
    }

    // Taken back from the edit window, the script is the one put in.
    gTextHasChanged = true;
    GetNewText(0);
    EXPECT_EQ(Script(), script);
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

TEST_F(EditWindow, WithoutPrompterBreaksTheTextIsTheScript) {
    UsePlainOutput();
    SetPref(gLivePreferences, kPrefEditFollowsPrompterLines, 0);
    OpenAt(Rect{60, 60, 460, 460});
    SetScript(LongWrappedScript());
    OpenTextEditWindow();
    ASSERT_TRUE(PutEditTextInBox());
    EXPECT_TRUE(gEditWindowState.view.fakes.empty());
    EXPECT_EQ(Text(EditWEHandle), Script());
    CloseEditWindow(0);
    EXPECT_EQ(gEditWindowState.opened.window, nullptr);
    EXPECT_EQ(EditWEHandle, nullptr);
}

// The position save around a dialog: the window goes to the start with drawing off and comes back to the
// same top character far into the script, its clip as before; an unmatched save or restore changes nothing.
TEST_F(EditWindow, ThePositionSaveComesBackToTheSameCharacterOnceOnly) {
    UsePlainOutput();
    OpenAt(Rect{60, 60, 460, 460});
    SetScript(LongWrappedScript());
    OpenTextEditWindow();
    ASSERT_TRUE(PutEditTextInBox());
    EditScrollThisMuch(-60'000);
    const SInt32 top = GetEditZeroPositionCharacter();
    ASSERT_GT(top, 1'000);
    GrafPtr saved;
    GetPort(&saved);
    SetPort(GetWindowPort(gEditWindowState.opened.window));
    RgnHandle before = NewRgn(), during = NewRgn(), after = NewRgn();
    GetClip(before);

    SaveEditPositionandReset();
    EXPECT_EQ(gEditWindowState.view.currentPos, 0);
    EXPECT_EQ(GetEditZeroPositionCharacter(), 0);
    GetClip(during);
    EXPECT_TRUE(EmptyRgn(during));
    SaveEditPositionandReset(); // refused: the first save stays
    EditScrollThisMuch(-700);
    RestoreEditPosition();
    EXPECT_EQ(GetEditZeroPositionCharacter(), top);
    GetClip(after);
    EXPECT_TRUE(EqualRgn(before, after));
    EditScrollThisMuch(700);
    const SInt32 moved = gEditWindowState.view.currentPos;
    RestoreEditPosition(); // refused: nothing saved
    EXPECT_EQ(gEditWindowState.view.currentPos, moved);
    DisposeRgn(before);
    DisposeRgn(during);
    DisposeRgn(after);
    SetPort(saved);
}

// A text laid out past the reach of window positions is reported with a notice whose first item closes it.
TEST_F(EditWindow, TheTextTooTallNoticeOpensWithItsClosingButton) {
    DialogPtr notice = GetNewDialog(kTextTooTallNotice, nullptr, kFirstWindowOfClass);
    ASSERT_NE(notice, nullptr);
    EXPECT_GE(CountDITL(notice), 2);
    EXPECT_EQ(GetDialogItemKind(notice, kStdOkItemIndex) & ~itemDisable, ctrlItem + btnCtrl);
    Str255 text;
    GetDialogItemText(notice, 3, text);
    EXPECT_GT(text[0], 20);
    DisposeDialog(notice);
}

TEST_F(EditWindow, TheMonitorFollowsThePrompterLineForLine) {
    UsePlainOutput();
    SetPref(gLivePreferences, kPrefUseScrollMonitor, 1);
    OpenAt(Rect{60, 60, 460, 460});
    SetScript(LongWrappedScript());
    OpenScrollMonitorWindow();
    ASSERT_TRUE(PutScrollMonitorTextInBox());
    EXPECT_EQ(WECountLines(ScrollMonitorWEHandle), WECountLines(ScrollWEHandle));

    for (SInt32 pixels : {-3'000, -40'000, 25'000}) {
        ScrollScrollThisMuch(pixels, 0);
        SyncScrollMonitorToScroll();
        const SInt32 prompterTop = GetScrollZeroPositionCharacter();
        const SInt32 monitorTop = TextWindowZeroPositionCharacter(gScrollMonitorState.view);
        EXPECT_EQ(WEOffsetToLine(monitorTop, ScrollMonitorWEHandle),
                  WEOffsetToLine(prompterTop, ScrollWEHandle))
            << pixels;
    }
    CloseScrollMonitorWindow(0);
    EXPECT_EQ(gScrollMonitorState.opened.window, nullptr);
    // Closed, the monitor no longer follows and nothing breaks.
    ScrollScrollThisMuch(-500, 0);
    SyncScrollMonitorToScroll();
}

// The monitor names the script it shows, and a new script (a queue's next one) replaces its text and name.
TEST_F(EditWindow, TheMonitorShowsAndNamesTheScriptOnAir) {
    UsePlainOutput();
    SetPref(gLivePreferences, kPrefUseScrollMonitor, 1);
    OpenAt(Rect{60, 60, 460, 460});
    SetScript(LongWrappedScript());
    gLiveDocument.outName = "evening.txt";
    OpenScrollMonitorWindow();
    ASSERT_TRUE(PutScrollMonitorTextInBox());
    Str255 title;
    GetWTitle(gScrollMonitorState.opened.window, title);
    EXPECT_EQ(std::string(PStringView(title)), "Scroll Monitor - evening.txt");
    SetScript("The next script\rof the queue\r");
    gLiveDocument.outName = "next.txt";
    ASSERT_TRUE(PutScrollMonitorTextInBox());
    EXPECT_EQ(std::string(*WEGetText(ScrollMonitorWEHandle), 8), "The next")
        << "the new script, broken as the prompter breaks it";
    GetWTitle(gScrollMonitorState.opened.window, title);
    EXPECT_EQ(std::string(PStringView(title)), "Scroll Monitor - next.txt");
}

// Opened while the prompter covers the screen (its menu bar hidden), the monitor still stands below the
// prompter's menu bar as it comes back when full screen ends: below the top of the prompter's own place.
// Its text leaves a column at the left for the arrow beside the line at the cue.
TEST_F(EditWindow, TheMonitorOpensBelowThePrompterMenuBarAlsoFromFullScreen) {
    UsePlainOutput();
    const Rect place{150, 60, 700, 900};
    OpenAt(place);
    SetScript(LongWrappedScript());
    SetWindowPlace(gPositionPreferences, kPlaceScrollMonitor, Rect{});
    SetScrollWindowToFullScreen(true);
    OpenScrollMonitorWindow();
    ASSERT_TRUE(PutScrollMonitorTextInBox());
    Rect monitor{};
    GetWindowBounds(gScrollMonitorState.opened.window, kWindowContentRgn, &monitor);
    EXPECT_GE(monitor.top, place.top) << "below the prompter's menu bar";
    EXPECT_GE(RectWidth(monitor), 500);
    EXPECT_GE(RectHeight(monitor), 400);
    LongRect view;
    WEGetViewRect(&view, ScrollMonitorWEHandle);
    EXPECT_GT(view.left, 10) << "a column for the arrow at the left of the text";
    SetScrollWindowToNormal();
}

// The red arrow in the monitor's left column: where the line at the prompter's cue shows in the monitor, an
// arrow points right at its middle; where it lies past the monitor's bottom (a cue low on a prompter taller
// than the monitor, whose top line the monitor keeps at its own top), an arrow points down from the column's
// bottom edge, and where the operator has scrolled the monitor on past it, up from the top edge: the
// operator is never left without a sign of where the talent reads.
TEST_F(EditWindow, TheMonitorsArrowPointsAtTheCueLineOrPastTheEdgeTowardsIt) {
    UsePlainOutput();
    SetPref(gLivePreferences, kPrefUseScrollMonitor, 1);
    SetPref(gLivePreferences, kPrefCueMarkerShown, 1);
    OpenAt(Rect{40, 40, 640, 640});
    SetScript(LongWrappedScript());
    // A monitor a few of its lines high beside a prompter some ten of its lines high: the prompter's last
    // line stands well below the monitor's bottom.
    SetWindowPlace(gPositionPreferences, kPlaceScrollMonitor, Rect{60, 700, 180, 1200});
    OpenScrollMonitorWindow();
    ASSERT_TRUE(PutScrollMonitorTextInBox());
    const Rect text = gScrollMonitorState.view.textRect;
    const SInt16 lineHeight = gScrollMonitorState.view.singleSpace;
    ASSERT_GT(lineHeight, 0);
    ASSERT_LT(4 * lineHeight, RectHeight(text)) << "the monitor shows a few lines";
    CGrafPtr port = GetWindowPort(gScrollMonitorState.opened.window);
    // The red rows of the column, top to bottom, each as (row, first red pixel, last red pixel).
    const auto arrow = [&] {
        std::vector<std::array<SInt16, 3>> rows;
        for (SInt16 v = text.top; v < text.bottom; ++v) {
            SInt16 first = -1, last = -1;
            for (SInt16 h = SInt16(text.left - 18); h < text.left; ++h)
                if (GetPortPixel(port, h, v) == 0xFFFF0000u) {
                    if (first < 0) first = h;
                    last = h;
                }
            if (first >= 0) rows.push_back({v, first, last});
        }
        return rows;
    };
    const auto widestOf = [](const std::vector<std::array<SInt16, 3>>& rows) {
        return *std::max_element(rows.begin(), rows.end(),
                                 [](const auto& a, const auto& b) { return a[2] - a[1] < b[2] - b[1]; });
    };
    // Where the line at the cue stands in the monitor: its middle row.
    const auto cueLineMiddle = [] {
        const SInt32 cue = SetRealScrollMonitorPosition(GetScrollCuePositionCharacter(nullptr));
        LongPoint place;
        SInt16 height = 0;
        WEGetPoint(cue, 0, &place, &height, ScrollMonitorWEHandle);
        return SInt32(place.v + height / 2);
    };
    enum Where { kAtTheLine, kBelow, kAbove };
    const struct {
        const char* what;
        SInt16 cueKind; // 1 the column's top, 6 its bottom
        SInt32 byHand;  // lines the operator scrolls the monitor on after it followed the prompter
        Where where;
    } cases[] = {
        {"cue at the prompter's top", 1, 0, kAtTheLine},
        {"cue at the prompter's bottom", 6, 0, kBelow},
        {"monitor scrolled on past the cue", 1, 3, kAbove},
        {"monitor scrolled on to the cue", 6, 5, kAtTheLine},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetPref(gLivePreferences, kPrefCuePositionKind, c.cueKind);
        gCueSpotChanged = true;
        SyncScrollMonitorToScroll();
        ScrollMonitorScrollThisMuch(-c.byHand * lineHeight);
        const SInt32 middle = cueLineMiddle();
        ASSERT_EQ(middle >= text.bottom, c.where == kBelow) << "the cue line's middle at " << middle;
        ASSERT_EQ(middle < text.top, c.where == kAbove) << "the cue line's middle at " << middle;
        const auto rows = arrow();
        ASSERT_GE(rows.size(), 7u) << "an arrow in the column";
        const auto widest = widestOf(rows);
        EXPECT_GE(widest[2] - widest[1], 10) << "a head as wide as the column allows";
        // An arrow along the column stands centred on one of its columns of pixels, row for row.
        const bool centred = std::all_of(rows.begin(), rows.end(), [&](const auto& row) {
            return row[1] + row[2] == rows.front()[1] + rows.front()[2];
        });
        EXPECT_EQ(centred, c.where != kAtTheLine);
        switch (c.where) {
        case kAtTheLine:
            // Pointing right: every row starts at the same left edge, the widest row at the line's middle.
            EXPECT_NEAR(widest[0], middle, 1);
            for (const auto& row : rows)
                EXPECT_EQ(row[1], rows.front()[1]) << "row " << row[0];
            break;
        case kBelow:
            // Pointing down at the bottom edge: its point is the lowest red row, one pixel wide and within a
            // few pixels of the bottom, the head widening upwards from it.
            EXPECT_GE(rows.back()[0], text.bottom - 4);
            EXPECT_EQ(rows.back()[1], rows.back()[2]) << "a point at the bottom";
            EXPECT_GE(rows.front()[0], text.bottom - 20) << "all of it at the bottom edge";
            EXPECT_LT(widest[0], rows.back()[0] - 4) << "the head widens above its point";
            break;
        case kAbove:
            // Pointing up at the top edge, the same arrow turned over.
            EXPECT_LE(rows.front()[0], text.top + 3);
            EXPECT_EQ(rows.front()[1], rows.front()[2]) << "a point at the top";
            EXPECT_LT(rows.back()[0], text.top + 20) << "all of it at the top edge";
            EXPECT_GT(widest[0], rows.front()[0] + 4) << "the head widens below its point";
            break;
        }
    }
}

} // namespace
