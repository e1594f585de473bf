// What an exported frame shows: the text as the talent sees it on air, never the selection or the caret
// that editing left in the script, which comes back as the script is edited again.
#include "foundation/error_dialog.h"
#include "media/scroll_export.h"
#include "platform/file_dialogs.h"
#include "platform/movie_writer.h"
#include "prefs/live_preferences.h"
#include "prefs/prefs_fields.h"
#include "resource_names.h"
#include "scroll/pause.h"
#include "scroll/prompter_window.h"
#include "session/commands.h"
#include "session/prompter_calls.h"
#include "session/prompter_state.h"
#include "shell/desktop_events.h"
#include "shell/program_fixture.h"
#include "textengine/text_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

UInt32 Pixel(const RGBColor& c) {
    return 0xFF000000u | UInt32(c.red >> 8) << 16 | UInt32(c.green >> 8) << 8 | UInt32(c.blue >> 8);
}

class ScrollExportFrames : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        UseFakeMovieWriters();
        Start();
        std::string script;
        for (int line = 0; line < 200; ++line)
            script += "Line " + std::to_string(line) + " of a script.\n";
        home.WriteFile("script.txt", script);
        ASSERT_EQ(OpenDocumentsEvent({home.path() + "/script.txt"}), noErr);
        folder = home.MakeFolder("exports");
        PrefsRecord& p = gLivePreferences;
        SetPref(p, kPrefMomentum, 0);
        SetPref(p, kPrefLoopingText, 0);
        SetPref(p, kPrefScrollSmoothness, 1);
        SetPref(p, kPrefCueMarkerShown, 0);
        SetPref(p, kPrefShowInformation, 0);
        // Blue behind yellow letters: a selection drawn inverted turns the blue behind it yellow.
        TextFormatBlock format = GetPref(gThePreferences, kPrefPrompterFormat);
        format.backColor = RGBColor{0, 0, 0xFFFF};
        format.textColor = RGBColor{0xFFFF, 0xFFFF, 0};
        SetPref(p, kPrefPrompterFormat, format);
        back = Pixel(format.backColor);
    }

    // Scroll > Save Movie… answered with take.mov, Space, and a second of scroll written.
    const FakeFrameFile& ExportASecond() {
        FileDialogAnswer answer;
        answer.action = kFileDialogSaveAs;
        answer.folder = folder;
        answer.name = "take.mov";
        AnswerNextFileDialog(answer);
        DoCommand(MakeMenuCommand(kScrollMenuID, kSaveMovieItem));
        ProcessPendingEvents();
        if (gShow.mode) PauseOff(0);
        for (int tick = 0; tick < 60; ++tick) {
            PassTicks(1);
            DrainFakeMovieWriters();
        }
        return FakeMovieWriterFiles().back();
    }

    // The share of the frame's text area (in thousandths) that shows the back colour.
    int BackShare(const FakeFrameFile& file) const {
        // The frame starts at the content's top-left corner.
        const Rect content = GetScrollWindowContent();
        Rect text = gScrollTextRect;
        OffsetRect(&text, SInt16(-content.left), SInt16(-content.top));
        const SInt32 width = file.settings.width, height = file.settings.height;
        long all = 0, plain = 0;
        for (SInt32 y = std::max<SInt32>(text.top, 0); y < std::min<SInt32>(text.bottom, height); ++y)
            for (SInt32 x = std::max<SInt32>(text.left, 0); x < std::min<SInt32>(text.right, width); ++x) {
                ++all;
                if (file.lastFrame[size_t(y) * size_t(width) + size_t(x)] == back) ++plain;
            }
        return all > 0 ? int(plain * 1000 / all) : 0;
    }

    std::string folder;
    UInt32 back = 0;
};

TEST_F(ScrollExportFrames, TheSelectionLeftByEditingIsNotInTheFrames) {
    struct Case {
        const char* what;
        bool select;
    };
    // The plain text first: the share of back colour the frames show without a selection.
    const Case cases[] = {{"nothing selected", false}, {"the whole script selected", true}};
    int plain = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SInt32 length = WEGetTextLength(ScrollWEHandle);
        // Selected while editing, as the spelling check or a drag leaves it, the text active.
        WEActivate(ScrollWEHandle);
        WESetSelection(0, c.select ? length : 0, kWESelectSet, ScrollWEHandle);
        const FakeFrameFile& movie = ExportASecond();
        ASSERT_GT(movie.frames, 0);
        const int share = BackShare(movie);
        DoCommand(MakeMenuCommand(kScrollMenuID, kEditModeItem));
        if (!c.select) {
            plain = share;
            EXPECT_GT(plain, 500) << "letters cover the lesser part of the text's area";
        } else {
            // The text stands a little elsewhere in the second export; a selection drawn would turn the most
            // of the area from the back colour.
            EXPECT_GT(share, plain - 100) << "the frames show the text as without the selection";
            // Editing again, the selection is where it was and shows.
            SInt32 start = -1, end = -1;
            WEGetSelection(&start, &end, 0, ScrollWEHandle);
            EXPECT_EQ(start, 0);
            EXPECT_EQ(end, length);
            EXPECT_TRUE(WEIsActive(ScrollWEHandle));
        }
        ScrollScrollToBeginning(0);
    }
    for (const std::string& m : RecordedErrorMessages())
        ADD_FAILURE() << m;
}

} // namespace
