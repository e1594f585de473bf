// The paused note on the prompter: drawn when the scroll starts paused and whenever it pauses, kept
// through a redraw of the window, and gone once the text moves or the scroll stops.
#include "program_fixture.h"

#include "scroll/offscreen_worlds.h"
#include "scroll/pause.h"
#include "scroll/paused_hint.h"
#include "scroll/prompter_drawing.h"
#include "session/prompter_calls.h"
#include "session/prompter_state.h"
#include "shell/input_dispatch.h"
#include "shell/mode_switching.h"

namespace {

// The note's amber box, left of its words.
constexpr UInt32 kNoteBoxPixel = 0xFFFFD040u;

UInt32 NotePixel(const Rect& note) {
    return GetPortPixel(GetWindowPort(myScrollWindow), SInt16(note.left + 4),
                        SInt16((note.top + note.bottom) / 2));
}

bool Shown() {
    const Rect note = PausedHintRect();
    return !EmptyRect(&note);
}

TEST_F(ProgramTest, ThePrompterSaysSoWhileTheScrollIsPaused) {
    Start();
    SetPref(gThePreferences, kPrefFullScreen, 0);
    EXPECT_FALSE(Shown()) << "editing";

    StartScroll(kScrollOn);
    ASSERT_TRUE(gPaused) << "scrolling starts paused";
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

// Alt+Down while paused jumps a line on: the text moves and stays paused, and the note stands whole where it
// stood, with no copy of it carried up the page with the text.
TEST_F(ProgramTest, ThePausedNoteStaysPutWhenTheTextJumpsALine) {
    Start();
    SetPref(gThePreferences, kPrefFullScreen, 0);
    StartScroll(kScrollOn);
    ASSERT_TRUE(gPaused);
    UpdateScrollWindow();
    const Rect note = PausedHintRect();
    ASSERT_FALSE(EmptyRect(&note));
    const auto amberOutsideNote = [&note] {
        CGrafPtr port = GetWindowPort(myScrollWindow);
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
    ASSERT_NE(gScrollCurrentPos, before) << "the text jumped a line";
    EXPECT_TRUE(gPaused);
    EXPECT_EQ(PausedHintRect(), note);
    EXPECT_EQ(NotePixel(note), kNoteBoxPixel);
    EXPECT_EQ(amberOutsideNote(), 0) << "a ghost of the note left on the page";
    StopScroll();
}

// On mirrored, flipped or turned output the note stands where the page's bottom right corner shows, 12 pixels
// in from the two window edges that corner touches, lying along the text when the output is turned.
TEST_F(ProgramTest, ThePausedNoteStandsAtThePagesCornerAsTheOutputShowsIt) {
    struct Case {
        const char* output;
        SInt16 mirror, flip, rotation;
        bool atLeft, atTop, upright;
    };
    const Case cases[] = {
        {"upright", 0, 0, 0, false, false, true},
        {"mirrored", 1, 0, 0, true, false, true},
        {"flipped", 0, 1, 0, false, true, true},
        {"mirrored and flipped", 1, 1, 0, true, true, true},
        {"turned right", 0, 0, 1, true, false, false},
        {"turned right and flipped", 0, 1, 1, false, false, false},
        {"turned left", 0, 0, -1, false, true, false},
        {"turned left and mirrored", 1, 0, -1, false, false, false},
    };
    Start();
    SetPref(gThePreferences, kPrefFullScreen, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.output);
        SetPref(gThePreferences, kPrefMirror, c.mirror);
        SetPref(gThePreferences, kPrefFlip, c.flip);
        SetPref(gThePreferences, kPrefRotation, c.rotation);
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

} // namespace
