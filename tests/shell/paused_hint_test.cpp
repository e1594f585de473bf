// The paused note on the prompter: drawn when the scroll starts paused and whenever it pauses, kept
// through a redraw of the window, and gone once the text moves or the scroll stops.
#include "program_fixture.h"

#include "foundation/program_strings.h"
#include "platform/pstring.h"
#include "resource_names.h"

#include "platform/windows.h"
#include "prefs/live_preferences.h"
#include "scroll/offscreen_worlds.h"
#include "scroll/pause.h"
#include "scroll/paused_hint.h"
#include "scroll/prompter_drawing.h"
#include "scroll/scroll_monitor_state.h"
#include "session/prompter_calls.h"
#include "session/prompter_state.h"
#include "shell/input_dispatch.h"
#include "shell/mode_switching.h"

#include <string>

namespace {

// The note's amber box, left of its words.
constexpr UInt32 kNoteBoxPixel = 0xFFFFD040u;

UInt32 NotePixel(const Rect& note) {
    return GetPortPixel(GetWindowPort(ScrollWindow()), SInt16(note.left + 4),
                        SInt16((note.top + note.bottom) / 2));
}

bool Shown() {
    const Rect note = PausedHintRect();
    return !EmptyRect(&note);
}

TEST_F(ProgramTest, ThePrompterSaysSoWhileTheScrollIsPaused) {
    Start();
    SetPref(gLivePreferences, kPrefFullScreen, 0);
    EXPECT_FALSE(Shown()) << "editing";

    StartScroll(kScrollOn);
    ASSERT_TRUE(gShow.paused) << "scrolling starts paused";
    UpdateScrollWindow();
    const Rect note = PausedHintRect();
    ASSERT_FALSE(EmptyRect(&note));
    const Rect content = GetScrollWindowContent();
    Rect common{};
    EXPECT_TRUE(SectRect(&note, &content, &common) && common == note) << "inside the window";
    EXPECT_EQ(NotePixel(note), kNoteBoxPixel);

    PauseOff(0);
    EXPECT_FALSE(Shown());
    EXPECT_NE(NotePixel(note), kNoteBoxPixel) << "the window drawn again without it";

    PauseOn();
    EXPECT_TRUE(Shown());
    EXPECT_EQ(NotePixel(note), kNoteBoxPixel);
    UpdateScrollWindow();
    EXPECT_EQ(NotePixel(note), kNoteBoxPixel) << "a redraw keeps it";

    StopScroll();
    EXPECT_FALSE(Shown());
    EXPECT_NE(NotePixel(note), kNoteBoxPixel) << "editing again";
}

// A pause that ends by itself (a start delay, a pause at a bookmark) says the text goes on by itself, and
// only a pause that waits for Space asks for it; an export's pause names Escape too.
TEST_F(ProgramTest, TheNoteSaysWhetherTheTextGoesOnByItself) {
    Start();
    struct Case {
        const char* name;
        bool exporting;
        SInt32 delay;
        const char* says;
        bool asksForSpace;
    };
    const Case cases[] = {
        {"waiting for Space", false, 0, "press Space", true},
        {"three seconds at a bookmark", false, 180, "goes on by itself", false},
        {"the last tick of a delay", false, 1, "goes on by itself", false},
        {"an export waiting", true, 0, "Escape", true},
        {"an export's delay", true, 60, "Escape", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Str255 words;
        ASSERT_TRUE(GetOrvalisString(kMediaTexts, PausedHintTextItem(c.exporting, c.delay), words));
        const std::string said(PStringView(words));
        EXPECT_NE(said.find(c.says), std::string::npos) << said;
        EXPECT_EQ(said.find("press Space") != std::string::npos, c.asksForSpace) << said;
    }
}

// A delayed start waits paused and goes on by itself. Space during the wait goes on at once and ends the
// wait: a pause asked for later holds until Space, the delay left over does not end it.
TEST_F(ProgramTest, SpaceDuringADelayEndsTheWait) {
    Start();
    SetPref(gLivePreferences, kPrefFullScreen, 0);
    SetPref(gLivePreferences, kPrefDelayedStart, 1);
    StartScroll(kScrollOn);
    ASSERT_TRUE(gShow.paused);
    EXPECT_EQ(PausedHintTextItem(false, gDelayScroll), kGoesOnByItselfHintText)
        << "the note drawn at the pause";
    PassTicks(70);
    EXPECT_FALSE(gShow.paused) << "gone on by itself";
    EXPECT_FALSE(Shown());
    StopScroll();

    StartScroll(kScrollOn);
    ASSERT_TRUE(gShow.paused);
    PauseOff(0);
    EXPECT_EQ(gDelayScroll, 0);
    PauseOn();
    EXPECT_TRUE(Shown());
    PassTicks(120);
    EXPECT_TRUE(gShow.paused) << "held until Space";
    StopScroll();
}

// Alt+Down while paused jumps a line on: the text moves and stays paused, and the note stands whole where the
// page now has room for it, with no copy of it left behind or carried up the page with the text.
TEST_F(ProgramTest, ThePausedNoteLeavesNoCopyWhenTheTextJumpsALine) {
    Start();
    SetPref(gLivePreferences, kPrefFullScreen, 0);
    StartScroll(kScrollOn);
    ASSERT_TRUE(gShow.paused);
    UpdateScrollWindow();
    ASSERT_TRUE(Shown());
    const auto amberOutsideNote = [] {
        const Rect note = PausedHintRect();
        CGrafPtr port = GetWindowPort(ScrollWindow());
        const Rect content = GetScrollWindowContent();
        SInt32 count = 0;
        for (SInt16 v = content.top; v < content.bottom; ++v)
            for (SInt16 h = content.left; h < content.right; ++h) {
                const Point at{v, h};
                count += GetPortPixel(port, h, v) == kNoteBoxPixel && !PtInRect(at, &note);
            }
        return count;
    };
    ASSERT_EQ(amberOutsideNote(), 0);
    const double before = gScrollCurrentPos;
    PlatformEvent altDown{};
    altDown.kind = EventKind::KeyDown;
    altDown.charCode = kDownArrowCharCode;
    altDown.keyCode = kKeyDown;
    altDown.modifiers = optionKey;
    DoKeyDown(altDown);
    ProcessPendingEvents();
    ASSERT_NE(gScrollCurrentPos, before) << "the text jumped a line";
    EXPECT_TRUE(gShow.paused);
    if (Shown()) {
        EXPECT_EQ(NotePixel(PausedHintRect()), kNoteBoxPixel);
    }
    EXPECT_EQ(amberOutsideNote(), 0) << "a ghost of the note left on the page";
    StopScroll();
}

struct OutputCase {
    const char* output;
    SInt16 mirror, flip, rotation;
    bool atLeft, atTop, upright;
};

// Where the page's bottom right corner shows, for each way the output turns it.
constexpr OutputCase kOutputs[] = {
    {"upright", 0, 0, 0, false, false, true},
    {"mirrored", 1, 0, 0, true, false, true},
    {"flipped", 0, 1, 0, false, true, true},
    {"mirrored and flipped", 1, 1, 0, true, true, true},
    {"turned right", 0, 0, 1, true, false, false},
    {"turned right and flipped", 0, 1, 1, false, false, false},
    {"turned left", 0, 0, -1, false, true, false},
    {"turned left and mirrored", 1, 0, -1, false, false, false},
};

void UseOutput(const OutputCase& c) {
    SetPref(gLivePreferences, kPrefMirror, c.mirror);
    SetPref(gLivePreferences, kPrefFlip, c.flip);
    SetPref(gLivePreferences, kPrefRotation, c.rotation);
}

// The pixels of the window's area within `r`, drawn without the note, that are not the page's ground.
SInt32 InkUnder(const Rect& r) {
    const RGBColor back = GetPref(gThePreferences, kPrefPrompterFormat).backColor;
    const UInt32 ground =
        0xFF000000u | UInt32(back.red >> 8) << 16 | UInt32(back.green >> 8) << 8 | UInt32(back.blue >> 8);
    CGrafPtr port = GetWindowPort(ScrollWindow());
    SInt32 count = 0;
    for (SInt16 v = r.top; v < r.bottom; ++v)
        for (SInt16 h = r.left; h < r.right; ++h)
            count += GetPortPixel(port, h, v) != ground;
    return count;
}

std::string Repeated(const std::string& line, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += line;
    return text;
}

// Over short lines, on mirrored, flipped or turned output, the note stands where the page's bottom right
// corner shows, 12 pixels in from the two window edges that corner touches, lying along the text when the
// output is turned.
TEST_F(ProgramTest, ThePausedNoteStandsAtThePagesCornerAsTheOutputShowsIt) {
    Start();
    SetPref(gLivePreferences, kPrefFullScreen, 0);
    UseScript(Repeated("Short.\r", 200));
    for (const OutputCase& c : kOutputs) {
        SCOPED_TRACE(c.output);
        UseOutput(c);
        StartScroll(kScrollOn);
        UpdateScrollWindow();
        const Rect note = PausedHintRect();
        const Rect area = ScrollWindowFrameClip();
        ASSERT_FALSE(EmptyRect(&note));
        if (c.atLeft)
            EXPECT_EQ(note.left, area.left + 12);
        else
            EXPECT_EQ(note.right, area.right - 12);
        if (c.atTop)
            EXPECT_EQ(note.top, area.top + 12);
        else
            EXPECT_EQ(note.bottom, area.bottom - 12);
        EXPECT_EQ(RectWidth(note) > RectHeight(note), c.upright) << "along the text";
        EXPECT_EQ(NotePixel(note), kNoteBoxPixel);
        StopScroll();
    }
}

// The note is for the operator: it never covers a word of the page, whichever way the output shows it. Lines
// that fill the page leave it no place; with gaps between paragraphs of long lines it stands clear of them;
// and with the scroll monitor open the note is in the monitor's title and none is on the page.
TEST_F(ProgramTest, ThePausedNoteNeverCoversTheTalentsWords) {
    Start();
    SetPref(gLivePreferences, kPrefFullScreen, 0);
    // One paragraph whose lines all run from one side of the page to the other, and paragraphs of long lines
    // with two blank lines between them.
    const std::string full = Repeated("Every word here runs on ", 2000);
    const std::string line =
        "Every line of this script runs from one side of the page to the other side of it.\r";
    const std::string paragraphs = Repeated(Repeated(line, 3) + "\r\r", 40);
    for (const OutputCase& c : kOutputs) {
        SCOPED_TRACE(c.output);
        UseOutput(c);
        UseScript(full);
        StartScroll(kScrollOn);
        ASSERT_TRUE(gShow.paused);
        UpdateScrollWindow();
        EXPECT_FALSE(Shown()) << "no place on the page clear of the lines";
        StopScroll();

        UseScript(paragraphs);
        StartScroll(kScrollOn);
        ASSERT_TRUE(gShow.paused);
        UpdateScrollWindow();
        const Rect note = PausedHintRect();
        ASSERT_FALSE(EmptyRect(&note)) << "a gap between paragraphs has room";
        EXPECT_EQ(NotePixel(note), kNoteBoxPixel);
        PauseOff(0);
        UpdateScrollWindow();
        EXPECT_EQ(InkUnder(note), 0) << "the note stood over the page's words";
        StopScroll();
    }
    UseOutput(kOutputs[0]);

    UseScript(paragraphs);
    StartScroll(kScrollOn);
    SetPref(gLivePreferences, kPrefUseScrollMonitor, 1);
    OpenScrollMonitorWindow();
    ASSERT_NE(gScrollMonitorState.opened.window, nullptr);
    PauseOn();
    UpdateScrollWindow();
    EXPECT_FALSE(Shown()) << "the note is on the operator's side";
    Str255 title;
    GetWTitle(gScrollMonitorState.opened.window, title);
    EXPECT_NE(std::string(PStringView(title)).find("press Space"), std::string::npos) << PStringView(title);
    PauseOff(0);
    GetWTitle(gScrollMonitorState.opened.window, title);
    EXPECT_EQ(std::string(PStringView(title)).find("press Space"), std::string::npos) << PStringView(title);
    StopScroll();

    // A show that opens the monitor itself never puts the note on the talent's page, even before the
    // monitor is up: the note's place is never sought.
    CloseScrollMonitorWindow(0);
    ASSERT_EQ(gScrollMonitorState.opened.window, nullptr);
    gPausedHintPlace = PausedHintPlace{};
    StartScroll(kScrollOn);
    ASSERT_TRUE(gShow.paused);
    ASSERT_NE(gScrollMonitorState.opened.window, nullptr) << "the show opens the monitor it uses";
    EXPECT_FALSE(gPausedHintPlace.known) << "the note was drawn on the talent's page as the show began";
    GetWTitle(gScrollMonitorState.opened.window, title);
    EXPECT_NE(std::string(PStringView(title)).find("press Space"), std::string::npos) << PStringView(title);
    StopScroll();
}

} // namespace
