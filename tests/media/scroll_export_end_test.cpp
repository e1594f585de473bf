// The end of an exported movie: a text that comes to its end stands there while the export runs on until
// the scroll is ended, and the movie holds only the time it moved.
#include "media/scroll_export.h"
#include "platform/file_dialogs.h"
#include "platform/movie_writer.h"
#include "prefs/live_preferences.h"
#include "prefs/prefs_fields.h"
#include "resource_names.h"
#include "scroll/pacing.h"
#include "scroll/pause.h"
#include "scroll/scroll_position.h"
#include "session/commands.h"
#include "session/prompter_calls.h"
#include "session/scroll_to_file.h"
#include "shell/desktop_events.h"
#include "shell/program_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ScrollExportEnd : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        UseFakeMovieWriters();
        Start();
        std::string script;
        for (int line = 0; line < 60; ++line)
            script += "Line " + std::to_string(line) + " of a script that comes to its end.\n";
        home.WriteFile("short.txt", script);
        ASSERT_EQ(OpenDocumentsEvent({home.path() + "/short.txt"}), noErr);
        folder = home.MakeFolder("exports");
    }

    // Scroll > Save Movie… answered with take.mov, and Space.
    void ExportMovie() {
        FileDialogAnswer answer;
        answer.action = kFileDialogSaveAs;
        answer.folder = folder;
        answer.name = "take.mov";
        AnswerNextFileDialog(answer);
        DoCommand(MakeMenuCommand(kScrollMenuID, kSaveMovieItem));
        ProcessPendingEvents();
        if (gShow.mode) PauseOff(0);
    }

    std::string folder;
};

// Paced to end in two seconds and left scrolling for four, at smoothness 1 and 3: the text comes to its end
// on time and the movie lasts the time it moved, not the time it then stood.
TEST_F(ScrollExportEnd, TheMovieEndsWhereTheTextCameToItsEnd) {
    PrefsRecord& p = gLivePreferences;
    SetPref(p, kPrefMomentum, 0);
    SetPref(p, kPrefLoopingText, 0);
    SetPref(p, kPrefPacingMode, kPaceFinishTime);
    SetPref(p, kPrefFinishMinutes, 0);
    SetPref(p, kPrefFinishSeconds, 2);
    for (const SInt32 smoothness : {1, 3}) {
        SCOPED_TRACE(testing::Message() << "smoothness " << smoothness);
        SetPref(p, kPrefScrollSmoothness, smoothness);
        ScrollScrollToBeginning(0);
        ExportMovie();
        ASSERT_TRUE(ExportMakesItsOwnTime());
        int movedMs = 0;
        for (int ms = 1; ms <= 4000; ++ms) {
            const double before = gScrollCurrentPos;
            AdvanceFakeClockMicroseconds(1000);
            ProcessPendingEvents();
            DrainFakeMovieWriters();
            if (gScrollCurrentPos != before) movedMs = ms;
        }
        ASSERT_TRUE(gShow.mode);
        DoCommand(MakeMenuCommand(kScrollMenuID, kEditModeItem));
        EXPECT_NEAR(movedMs, 2000, 250) << "the text comes to its end about on time";
        // Timed from Space: the text's first step comes up to a fifth of a second after it.
        const FakeFrameFile& movie = FakeMovieWriterFiles().back();
        const SInt32 frameUnits = movie.settings.frameUnits;
        EXPECT_NEAR(double(movie.frames) * frameUnits, movedMs * 600.0 / 1000.0, 120)
            << movie.frames << " frames of " << frameUnits << "/600 s";
    }
}

} // namespace
