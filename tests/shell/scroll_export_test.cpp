// The scroll exported through the Scroll menu on the fake frame writers: picture names and movie rates,
// one frame per step until the scroll stops, a refused smoothness, a writer that fails or falls behind,
// and a movie as long as the text moved.
#include "foundation/syllable_arrays.h"
#include "foundation/word_line_arrays.h"
#include "media/scroll_export.h"
#include "media/scroll_export_state.h"
#include "platform/file_dialogs.h"
#include "platform/live_video.h"
#include "platform/movie_writer.h"
#include "prefs/background_kinds.h"
#include "prefs/live_preferences.h"
#include "program_fixture.h"
#include "resource_names.h"
#include "scroll/cue_marker.h"
#include "scroll/info_strip.h"
#include "scroll/pacing.h"
#include "scroll/pause.h"
#include "scroll/prompter_window.h"
#include "scroll/scroll_position.h"
#include "scroll/scroll_windows.h"
#include "session/commands.h"
#include "session/scroll_to_file.h"
#include "session/shell_calls.h"
#include "shell/desktop_events.h"
#include "support/prompter_text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

std::string LongScript() {
    std::string script;
    for (int line = 0; script.size() < 20'000; ++line)
        script += "Line " + std::to_string(line) + " of a script long enough to scroll for a while.\n";
    return script;
}

class ScrollExport : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        UseFakeMovieWriters();
        UseFakeLiveVideo();
        Start();
        home.WriteFile("long.txt", LongScript());
        ASSERT_EQ(OpenDocumentsEvent({home.path() + "/long.txt"}), noErr);
        SetPref(gLivePreferences, kPrefMomentum, 0);
        SetPref(gLivePreferences, kPrefLoopingText, 0);
        SetPref(gLivePreferences, kPrefScrollSmoothness, 1);
        folder = home.MakeFolder("exports");
        script = PrompterText();
    }

    // Chooses the command and answers its save dialog with the name (and the picture format item); the scroll
    // then waits paused, and Space (unless `space` is false) starts it.
    void Export(SInt16 item, const std::string& name, SInt16 format = 0, bool space = true) {
        FileDialogAnswer answer;
        answer.action = kFileDialogSaveAs;
        answer.folder = folder;
        answer.name = name;
        answer.format = format;
        AnswerNextFileDialog(answer);
        DoCommand(MakeMenuCommand(kScrollMenuID, item));
        ProcessPendingEvents();
        if (gShow.mode && space) PauseOff(0);
    }

    void StopScrolling() { DoCommand(MakeMenuCommand(kScrollMenuID, kEditModeItem)); }

    // Ticks pass with the writer keeping pace.
    void PassTicksWriting(int ticks) {
        for (int i = 0; i < ticks; ++i) {
            PassTicks(1);
            DrainFakeMovieWriters();
        }
    }

    // The same a millisecond at a time, as a fast machine's clock moves between two fires.
    void PassMillisecondsWriting(int milliseconds) {
        for (int i = 0; i < milliseconds; ++i) {
            AdvanceFakeClockMicroseconds(1000);
            ProcessPendingEvents();
            DrainFakeMovieWriters();
        }
    }

    std::string folder;
    std::string script;
};

TEST(ScrollExportNames, SixDigitsAtLeastThenTheEnding) {
    struct Case {
        SInt32 number;
        const char* expected;
    };
    const Case cases[] = {
        {0, "/x/take000000.png"},
        {123, "/x/take000123.png"},
        {999999, "/x/take999999.png"},
        {1'000'000, "/x/take1000000.png"},
    };
    for (const Case& c : cases) {
        char name[64];
        EXPECT_EQ(FormatPictureSequenceName(name, sizeof name, "/x/take", c.number, ".png"),
                  std::string(c.expected).size());
        EXPECT_STREQ(name, c.expected) << c.number;
    }
    char small[8];
    EXPECT_EQ(FormatPictureSequenceName(small, sizeof small, "/x/take", 1, ".png"), 0u);
    EXPECT_STREQ(small, "");
}

TEST(ScrollExportRates, FramesLastExactlyTheTicksBetweenSteps) {
    struct Case {
        SInt32 smoothness;
        SInt16 framesPerSecond;
        SInt32 unitsOf600;
    };
    const Case cases[] = {
        {1, 60, 10}, {2, 30, 20}, {7, 8, 70}, {9, 6, 90}, {11, 5, 110}, {15, 4, 150}, {0, 0, 0}, {-1, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ExportFramesPerSecond(c.smoothness), c.framesPerSecond) << c.smoothness;
        EXPECT_EQ(ExportFrameUnits(c.smoothness), c.unitsOf600) << c.smoothness;
    }
}

TEST_F(ScrollExport, MovieTakesAFramePerStepUntilTheScrollStops) {
    SetPref(gLivePreferences, kPrefScrollSmoothness, 7);
    Export(kSaveMovieItem, "take.mov");
    ASSERT_TRUE(gShow.mode);
    ASSERT_TRUE(gMovieReady);
    ASSERT_EQ(FakeMovieWriterFiles().size(), 1u);
    PassTicksWriting(120);
    const SInt32 handed = gScrollPICTCount;
    EXPECT_GT(handed, 5);
    StopScrolling();
    EXPECT_FALSE(gScrollToFile);
    EXPECT_FALSE(gMovieReady);
    const FakeFrameFile& movie = FakeMovieWriterFiles()[0];
    EXPECT_TRUE(movie.closed);
    EXPECT_EQ(movie.frames, handed);
    EXPECT_EQ(movie.settings.kind, FrameFileKind::kMovie);
    EXPECT_EQ(movie.settings.path, folder + "take.mov");
    EXPECT_EQ(movie.settings.timeScale, 600);
    EXPECT_EQ(movie.settings.frameUnits, 70);
    EXPECT_EQ(movie.settings.width % 2, 0);
    EXPECT_EQ(movie.settings.height % 2, 0);
    EXPECT_GT(movie.settings.width, 0);
    EXPECT_TRUE(RecordedErrorMessages().empty());
    EXPECT_EQ(PrompterText(), script);
}

TEST_F(ScrollExport, PicturesAreNumberedFromZeroInEachExportWithTheChosenFormat) {
    struct Case {
        const char* typed;
        SInt16 format;
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {"take.png", 1, "take000000.png", "take000001.png"},
        {"shot", 0, "shot000000.jpg", "shot000001.jpg"},
    };
    size_t index = 0;
    for (const Case& c : cases) {
        Export(kSavePictureSequenceItem, c.typed, c.format);
        ASSERT_TRUE(gSequenceReady) << c.typed;
        PassTicksWriting(90);
        StopScrolling();
        const FakeFrameFile& file = FakeMovieWriterFiles()[index++];
        EXPECT_EQ(gScrollPICTCount, file.frames) << c.typed;
        EXPECT_EQ(file.settings.kind, c.format ? FrameFileKind::kPngSequence : FrameFileKind::kJpegSequence);
        ASSERT_GE(file.names.size(), 2u) << c.typed;
        EXPECT_EQ(file.names[0], folder + c.first);
        EXPECT_EQ(file.names[1], folder + c.second);
        EXPECT_EQ(SInt32(file.names.size()), file.frames);
    }
    for (const std::string& m : RecordedErrorMessages())
        ADD_FAILURE() << m;
}

TEST_F(ScrollExport, ASecondExportFinishesTheFirst) {
    Export(kSaveMovieItem, "first.mov");
    PassTicksWriting(20);
    Export(kSavePictureSequenceItem, "second", 1);
    ASSERT_EQ(FakeMovieWriterFiles().size(), 2u);
    EXPECT_TRUE(FakeMovieWriterFiles()[0].closed);
    EXPECT_FALSE(FakeMovieWriterFiles()[1].closed);
    EXPECT_TRUE(gSequenceReady);
    EXPECT_FALSE(gMovieReady);
    StopScrolling();
    EXPECT_TRUE(FakeMovieWriterFiles()[1].closed);
}

TEST_F(ScrollExport, SmoothnessZeroIsRefusedBeforeTheScrollStarts) {
    SetPref(gLivePreferences, kPrefScrollSmoothness, 0);
    Export(kSaveMovieItem, "take.mov");
    EXPECT_FALSE(gShow.mode);
    EXPECT_FALSE(gScrollToFile);
    EXPECT_TRUE(FakeMovieWriterFiles().empty());
    ASSERT_EQ(RecordedErrorMessages().size(), 1u);
}

TEST_F(ScrollExport, MovieThatCannotOpenReturnsToEditMode) {
    FailFakeMovieWriterOpen(ioErr);
    Export(kSaveMovieItem, "take.mov");
    EXPECT_FALSE(gShow.mode);
    EXPECT_FALSE(gScrollToFile);
    EXPECT_EQ(RecordedErrorMessages(), (std::vector<std::string>{"Can't open movie file"}));
}

TEST_F(ScrollExport, FailingWriterIsReportedOnceAndTheScrollGoesOn) {
    FailFakeMovieWriterAtFrame(2);
    Export(kSaveMovieItem, "take.mov");
    ASSERT_TRUE(gMovieReady);
    PassTicksWriting(60);
    EXPECT_FALSE(gScrollToFile);
    EXPECT_FALSE(gMovieReady);
    EXPECT_TRUE(gShow.mode) << "the scroll goes on without the export";
    EXPECT_TRUE(FakeMovieWriterFiles()[0].closed);
    EXPECT_EQ(FakeMovieWriterFiles()[0].frames, 2);
    EXPECT_EQ(RecordedErrorMessages().size(), 1u);
    StopScrolling();
    EXPECT_EQ(RecordedErrorMessages().size(), 1u);
    EXPECT_EQ(PrompterText(), script);
}

size_t MessagesSaying(const std::string& words) {
    size_t n = 0;
    for (const std::string& message : RecordedErrorMessages())
        n += message.find(words) != std::string::npos;
    return n;
}

// The scroll waits paused until Space, and nothing it draws meanwhile is a frame: not the timer's ticks,
// nor the text drawn again as the prompter changes size or as a new pace is set. The movie starts with the
// first step that moves the text, every frame moves it by the step's distance, and a pause on the way or
// the end of the text adds none.
TEST_F(ScrollExport, MovieHoldsOnlyTheStepsThatMoveTheText) {
    constexpr double kPixelsPerTick = 2;
    SetPref(gLivePreferences, kPrefScrollSpeed, SInt16(kPixelsPerTick * 60));
    Export(kSaveMovieItem, "take.mov", 0, false);
    ASSERT_TRUE(gMovieReady);
    ASSERT_TRUE(IsPaused());
    PassTicksWriting(120);
    const Rect content = GetScrollWindowContent();
    NewScrollWindowSize(SInt16(content.right - content.left - 40), SInt16(content.bottom - content.top - 30));
    PassTicksWriting(30);
    NewScrollWindowSize(SInt16(content.right - content.left), SInt16(content.bottom - content.top));
    PassTicksWriting(30);
    EXPECT_EQ(gScrollPICTCount, 0) << "frames written while the scroll waited for Space";
    const double atSpace = gScrollCurrentPos;
    PauseOff(0);
    PassTicksWriting(60);
    const SInt32 running = gScrollPICTCount;
    EXPECT_GT(running, 20);
    EXPECT_EQ(atSpace - gScrollCurrentPos, running * kPixelsPerTick) << "a frame that did not move the text";
    PauseOn();
    PassTicksWriting(60);
    EXPECT_EQ(gScrollPICTCount, running) << "frames written while paused on the way";
    StopScrolling();
    const FakeFrameFile& movie = FakeMovieWriterFiles()[0];
    EXPECT_EQ(movie.frames, running);
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

// The fake writes nothing until asked: its buffers fill, then each step waits for one. Only an export that
// keeps to the display (over a live camera picture, which comes at its own pace) can fall behind the scroll
// and says so, once; one on its own time simply waits. No frame is lost either way.
TEST_F(ScrollExport, WriterFallingBehindIsSaidOnlyWhenTheDisplayPacesTheExport) {
    struct Case {
        SInt16 background;
        size_t messages;
    };
    for (const Case c : {Case{kPictureKindNone, 0}, Case{kPictureKindLiveVideo, 1}}) {
        ClearRecordedErrorMessages();
        SetPref(gLivePreferences, kPrefBackgroundKind, c.background);
        Export(kSaveMovieItem, "take.mov");
        PassTicks(30);
        const SInt32 handed = gScrollPICTCount;
        const FakeFrameFile& movie = FakeMovieWriterFiles().back();
        EXPECT_GT(handed, movie.settings.queueLength) << c.background;
        EXPECT_EQ(ExportMakesItsOwnTime(), c.background != kPictureKindLiveVideo);
        EXPECT_EQ(MessagesSaying("can't keep up"), c.messages)
            << c.background << ": " << ::testing::PrintToString(RecordedErrorMessages());
        StopScrolling();
        EXPECT_EQ(FakeMovieWriterFiles().back().frames, handed) << c.background;
    }
}

// An export on its own time keeps the clock's pace, however fast its frames could be made (fires a
// millisecond apart): after a wait paused before Space and with a pause on the way, the movie lasts the time
// the text moved, to within one frame, and the text moved as far as its pace takes it in that time.
TEST_F(ScrollExport, TheMovieLastsTheTimeTheTextMoved) {
    constexpr double kPixelsPerTick = 3;
    constexpr int kScrolledMilliseconds = 4000; // 240 ticks
    SetPref(gLivePreferences, kPrefScrollSpeed, SInt16(kPixelsPerTick * 60));
    for (const SInt32 smoothness : {1, 3}) {
        SCOPED_TRACE(testing::Message() << "smoothness " << smoothness);
        SetPref(gLivePreferences, kPrefScrollSmoothness, smoothness);
        Export(kSaveMovieItem, "take.mov", 0, false);
        ASSERT_TRUE(ExportMakesItsOwnTime());
        PassTicksWriting(180);
        const double atSpace = gScrollCurrentPos;
        PauseOff(0);
        PassMillisecondsWriting(kScrolledMilliseconds / 2);
        PauseOn();
        PassMillisecondsWriting(1000);
        PauseOff(0);
        PassMillisecondsWriting(kScrolledMilliseconds / 2);
        PauseOn();
        const double moved = atSpace - gScrollCurrentPos;
        StopScrolling();
        const FakeFrameFile& movie = FakeMovieWriterFiles().back();
        const SInt32 frameUnits = movie.settings.frameUnits;
        const double movieUnits = double(movie.frames) * frameUnits;
        const double scrolledUnits = kScrolledMilliseconds * 600.0 / 1000.0;
        EXPECT_NEAR(movieUnits, scrolledUnits, frameUnits)
            << movie.frames << " frames of " << frameUnits << "/600 s";
        EXPECT_NEAR(moved, kScrolledMilliseconds * 60.0 / 1000.0 * kPixelsPerTick,
                    smoothness * kPixelsPerTick);
        EXPECT_EQ(moved, movie.frames * smoothness * kPixelsPerTick) << "every frame one step of the pace";
    }
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

// Every pacing mode, at rates that move the text by less than a pixel on most ticks, at smoothness 1 and 3:
// after a wait before Space and a pause on the way, the movie lasts the time the text moved, to within one
// frame, and each frame is handed over when the scroll reaches that frame's time (the text standing where
// it stood then), whether or not the text moved a whole pixel since the frame before.
struct PacingCase {
    const char* name;
    SInt16 mode;
};

void PrintTo(const PacingCase& c, std::ostream* out) {
    *out << c.name;
}

class ScrollExportPacing : public ScrollExport, public ::testing::WithParamInterface<PacingCase> {
  protected:
    void SetUp() override {
        ScrollExport::SetUp();
        PrefsRecord& p = gLivePreferences;
        SetPref(p, kPrefPacingMode, GetParam().mode);
        SetPref(p, kPrefScrollSpeed, 45);
        SetPref(p, kPrefCharactersPerSecond, 8);
        SetPref(p, kPrefFinishMinutes, 60);
        SetPref(p, kPrefFinishSeconds, 0);
        SetPref(p, kPrefLinesPerMinute, 20);
        SetPref(p, kPrefSyllablesPerMinute, 100);
    }

    // The recorded times the synchronised mode follows: two syllables a second.
    static void RecordSyllableTimes() {
        for (SInt32 k = 0; k < gTotalSyllables; ++k)
            SyllableArraySetter(mySyllableArray, k, 30 * k, kSyllableTime);
    }

    // Milliseconds pass as in PassMillisecondsWriting; each frame handed over is noted with the ticks the
    // text had moved for by then (`moving` from `movedMs` on).
    void PassMillisecondsNoting(int milliseconds, bool moving, int* movedMs, std::vector<int>* handedAt) {
        for (int i = 0; i < milliseconds; ++i) {
            const SInt32 before = gScrollPICTCount;
            AdvanceFakeClockMicroseconds(1000);
            if (moving) ++*movedMs;
            ProcessPendingEvents();
            DrainFakeMovieWriters();
            for (SInt32 frame = before; frame < gScrollPICTCount; ++frame)
                handedAt->push_back(*movedMs * 60 / 1000);
        }
    }
};

TEST_P(ScrollExportPacing, TheMovieLastsTheTimeTheTextMovedInEveryPacingMode) {
    constexpr int kScrolledMilliseconds = 4000;
    for (const SInt32 smoothness : {1, 3}) {
        SCOPED_TRACE(testing::Message() << GetParam().name << ", smoothness " << smoothness);
        SetPref(gLivePreferences, kPrefScrollSmoothness, smoothness);
        Export(kSaveMovieItem, "take.mov", 0, false);
        ASSERT_TRUE(ExportMakesItsOwnTime());
        if (GetParam().mode == kPaceSynchronized) RecordSyllableTimes();
        PassTicksWriting(60);
        const double atSpace = gScrollCurrentPos;
        int movedMs = 0;
        std::vector<int> handedAt;
        PauseOff(0);
        PassMillisecondsNoting(kScrolledMilliseconds / 2, true, &movedMs, &handedAt);
        PauseOn();
        PassMillisecondsNoting(700, false, &movedMs, &handedAt);
        PauseOff(0);
        PassMillisecondsNoting(kScrolledMilliseconds / 2, true, &movedMs, &handedAt);
        PauseOn();
        const double moved = atSpace - gScrollCurrentPos;
        StopScrolling();
        const FakeFrameFile& movie = FakeMovieWriterFiles().back();
        const SInt32 frameUnits = movie.settings.frameUnits;
        EXPECT_GT(moved, 20) << "the pace moves the text";
        EXPECT_LT(moved, 0.9 * kScrolledMilliseconds * 60 / 1000) << "less than a pixel a tick";
        EXPECT_NEAR(double(movie.frames) * frameUnits, kScrolledMilliseconds * 600.0 / 1000.0, frameUnits)
            << movie.frames << " frames of " << frameUnits << "/600 s";
        ASSERT_EQ(SInt32(handedAt.size()), movie.frames);
        for (size_t k = 0; k < handedAt.size(); ++k)
            ASSERT_NEAR(handedAt[k], SInt32(k + 1) * smoothness, 1) << "frame " << k << " handed at its time";
    }
    for (const std::string& m : RecordedErrorMessages())
        ADD_FAILURE() << m;
}

INSTANTIATE_TEST_SUITE_P(Modes, ScrollExportPacing,
                         ::testing::Values(PacingCase{"Speed", kPaceSpeed},
                                           PacingCase{"Characters", kPaceCharactersPerSecond},
                                           PacingCase{"FinishTime", kPaceFinishTime},
                                           PacingCase{"Lines", kPaceLinesPerMinute},
                                           PacingCase{"Syllables", kPaceSyllablesPerMinute},
                                           PacingCase{"Synchronized", kPaceSynchronized}),
                         [](const ::testing::TestParamInfo<PacingCase>& info) { return info.param.name; });

// The program stalls for a quarter of a second now and then (an encoder that took a frame late, a busy
// machine): the scroll's own ticks fall behind the clock and catch up, every one of them a frame, so that
// none is lost and none is doubled; each frame moves the text by one tick of the pace.
TEST_F(ScrollExport, AFrameTakenLateIsWrittenNotDropped) {
    constexpr double kPixelsPerTick = 2;
    SetPref(gLivePreferences, kPrefScrollSpeed, SInt16(kPixelsPerTick * 60));
    Export(kSaveMovieItem, "take.mov", 0, false);
    ASSERT_TRUE(ExportMakesItsOwnTime());
    PassTicksWriting(60);
    const double atSpace = gScrollCurrentPos;
    PauseOff(0);
    int scrolledMs = 0;
    for (int stall = 0; stall < 4; ++stall) {
        PassMillisecondsWriting(500);
        AdvanceFakeClockMicroseconds(250'000);
        ProcessPendingEvents();
        DrainFakeMovieWriters();
        scrolledMs += 750;
    }
    PassMillisecondsWriting(500);
    scrolledMs += 500;
    PauseOn();
    const double moved = atSpace - gScrollCurrentPos;
    StopScrolling();
    const FakeFrameFile& movie = FakeMovieWriterFiles().back();
    EXPECT_NEAR(movie.frames * 10.0, scrolledMs * 0.6, 10.0) << movie.frames << " frames";
    EXPECT_EQ(moved, movie.frames * kPixelsPerTick) << "every frame one tick of the pace";
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

// When the export stops and the scroll goes on, the scroll keeps the clock's pace at once, the display
// pacing it again.
TEST_F(ScrollExport, AfterAnExportOnItsOwnTimeStopsTheScrollGoesOnAtTheClocksPace) {
    constexpr double kPixelsPerTick = 2;
    SetPref(gLivePreferences, kPrefScrollSpeed, SInt16(kPixelsPerTick * 60));
    FailFakeMovieWriterAtFrame(40);
    Export(kSaveMovieItem, "take.mov");
    PassTicksWriting(20);
    for (int millisecond = 0; millisecond < 2000 && gScrollToFile; ++millisecond)
        PassMillisecondsWriting(1);
    ASSERT_FALSE(gScrollToFile) << "the failing writer ended the export";
    ASSERT_TRUE(gShow.mode);
    PassTicks(2);
    const double positionBefore = gScrollCurrentPos;
    constexpr int kTicks = 20;
    PassTicks(kTicks);
    EXPECT_NEAR(positionBefore - gScrollCurrentPos, kTicks * kPixelsPerTick, 2 * kPixelsPerTick);
}

std::string Title(WindowPtr window) {
    Str255 title;
    GetWTitle(window, title);
    return std::string(reinterpret_cast<const char*>(title + 1), title[0]);
}

std::string FieldText(const Str255 text) {
    return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
}

// The prompter and the scroll monitor keep naming the script through an export; the strip the operator
// reads in the prompter says how long the movie is so far, and the movie's own frames show the strip
// without it.
TEST_F(ScrollExport, WindowsKeepTheirTitlesAndTheStripShowsTheProgress) {
    SetPref(gLivePreferences, kPrefUseScrollMonitor, 1);
    SetPref(gLivePreferences, kPrefShowInformation, 1);
    Export(kSaveMovieItem, "rehearsal.mov", 0, false);
    ASSERT_TRUE(gMovieReady);
    ASSERT_NE(gScrollMonitorState.opened.window, nullptr);
    // Paused, the monitor's title also carries the note the operator reads there.
    EXPECT_EQ(Title(gScrollMonitorState.opened.window).rfind("Scroll Monitor - long.txt", 0), 0u)
        << Title(gScrollMonitorState.opened.window);
    EXPECT_EQ(Title(ScrollWindow()).find("rehearsal"), std::string::npos) << Title(ScrollWindow());
    PassTicksWriting(30);
    PauseOff(0);
    PassTicksWriting(150);
    Str255 field;
    GetInfoFieldText(kInfoEnd, field);
    EXPECT_NE(FieldText(field).find("Saving rehearsal.mov: 2 s"), std::string::npos) << FieldText(field);
    ASSERT_TRUE(gStripValid);
    EXPECT_EQ(FieldText(gStripDrawn.fields[kInfoEnd]).find("rehearsal"), std::string::npos)
        << "the movie's strip: " << FieldText(gStripDrawn.fields[kInfoEnd]);
    EXPECT_EQ(Title(gScrollMonitorState.opened.window), "Scroll Monitor - long.txt");
    StopScrolling();
    GetInfoFieldText(kInfoEnd, field);
    EXPECT_EQ(FieldText(field).find("Saving"), std::string::npos) << FieldText(field);
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

// The pixels of a frame (window coordinates from the content's top-left corner) inside r.
struct FramePixels {
    const FakeFrameFile& file;
    Rect content;
    template <class Test> SInt32 Count(const Rect& r, Test test) const {
        SInt32 n = 0;
        const SInt32 width = file.settings.width, height = file.settings.height;
        for (SInt32 v = r.top; v < r.bottom; ++v)
            for (SInt32 h = r.left; h < r.right; ++h) {
                const SInt32 x = h - content.left, y = v - content.top;
                if (x >= 0 && y >= 0 && x < width && y < height &&
                    test(file.lastFrame[size_t(y) * size_t(width) + size_t(x)]))
                    ++n;
            }
        return n;
    }
};

UInt32 Pixel(const RGBColor& c) {
    return 0xFF000000u | UInt32(c.red >> 8) << 16 | UInt32(c.green >> 8) << 8 | UInt32(c.blue >> 8);
}

TEST_F(ScrollExport, FramesShowTheCueMarkerAndTheStripAsThePrompterDoes) {
    // Blue behind yellow text: the strip's black frame and the marker stand out from both.
    TextFormatBlock format = GetPref(gThePreferences, kPrefPrompterFormat);
    format.backColor = RGBColor{0, 0, 0xFFFF};
    format.textColor = RGBColor{0xFFFF, 0xFFFF, 0};
    SetPref(gLivePreferences, kPrefPrompterFormat, format);
    const UInt32 back = Pixel(format.backColor);
    struct Case {
        SInt16 cue, strip;
    };
    // Both first: the places the marker and the strip take are where the later cases look.
    const Case cases[] = {{1, 1}, {0, 0}, {1, 0}, {0, 1}, {1, 2}};
    Rect cueSpot{}, strip{};
    size_t index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "cue " << c.cue << ", strip " << c.strip);
        SetPref(gLivePreferences, kPrefCueMarkerShown, c.cue);
        SetPref(gLivePreferences, kPrefShowInformation, c.strip);
        Export(kSavePictureSequenceItem, "frame", 1);
        ASSERT_TRUE(gSequenceReady);
        PassTicksWriting(30);
        if (c.cue) cueSpot = gCueSpot;
        if (c.strip) strip = gInfoRect;
        const FramePixels frame{FakeMovieWriterFiles()[index++], GetScrollWindowContent()};
        StopScrolling();
        ASSERT_GT(frame.file.frames, 0);
        ASSERT_FALSE(EmptyRect(&strip));
        // The marker's icon is warm; the script (black on blue) and the strip (black and yellow on blue)
        // have as much red as green wherever they are drawn, the text standing in the cue column too.
        const SInt32 marker =
            frame.Count(cueSpot, [](UInt32 p) { return ((p >> 16) & 0xFF) != ((p >> 8) & 0xFF); });
        if (c.cue)
            EXPECT_GT(marker, 0) << "the marker is drawn where the cue stands";
        else
            EXPECT_EQ(marker, 0) << "no marker without the cue";
        ASSERT_FALSE(EmptyRect(&strip));
        // The strip's frame line runs across the whole strip; the script's text standing there does not.
        const Rect top{strip.top, strip.left, SInt16(strip.top + 1), strip.right};
        const SInt32 line = frame.Count(top, [](UInt32 p) { return p == 0xFF000000u; });
        if (c.strip) {
            EXPECT_EQ(line, strip.right - strip.left) << "the strip's frame line";
            const Rect inside{SInt16(strip.top + 1), SInt16(strip.left + 1), SInt16(strip.bottom - 1),
                              SInt16(strip.right - 1)};
            EXPECT_GT(frame.Count(inside, [back](UInt32 p) { return p != back; }), 0)
                << "the strip's contents";
        } else {
            EXPECT_LT(line, strip.right - strip.left) << "no strip";
        }
    }
    for (const std::string& m : RecordedErrorMessages())
        ADD_FAILURE() << m;
}

} // namespace
