// The paused note on the prompter: drawn when the scroll starts paused and whenever it pauses, kept
// through a redraw of the window, and gone once the text moves or the scroll stops.
#include "program_fixture.h"

#include "scroll/pause.h"
#include "scroll/paused_hint.h"
#include "scroll/prompter_drawing.h"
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

} // namespace
