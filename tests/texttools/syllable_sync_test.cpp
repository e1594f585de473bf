// The syllable-sync window on the running program's script under the fake clock: how times read, the
// steps of its buttons, nudging, moving, joining and splitting the selection, the countdown that starts
// the music, taps dated by their key events, and what opening and closing change and give back.
#include "shell/program_fixture.h"

#include "foundation/error_dialog.h"
#include "foundation/media_movies.h"
#include "foundation/offscreen_copy.h"
#include "foundation/syllable_arrays.h"
#include "media/background_media.h"
#include "media/playing_media.h"
#include "platform/clock.h"
#include "platform/drawing.h"
#include "platform/media_players.h"
#include "platform/pstring.h"
#include "platform/windows.h"
#include "prefs/background_kinds.h"
#include "prefs/live_preferences.h"
#include "prefs/prefs_fields.h"
#include "resource_names.h"
#include "scroll/bouncing_ball.h"
#include "scroll/pacing.h"
#include "scroll/pause.h"
#include "scroll/prompter_drawing.h"
#include "scroll/prompter_window.h"
#include "session/live_document.h"
#include "session/playing_media_opening.h"
#include "session/playing_media_state.h"
#include "session/prompter_background.h"
#include "session/prompter_calls.h"
#include "session/session_globals.h"
#include "shell/command_parts.h"
#include "shell/desktop_events.h"
#include "shell/key_stages.h"
#include "shell/mode_switching.h"
#include "shell/script_documents.h"
#include "support/port_pixels.h"
#include "support/prompter_text.h"
#include "textengine/text_engine.h"
#include "texttools/syllable_sync.h"
#include "texttools/syllable_sync_window_state.h"
#include "texttools/text_tool_windows.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Five one-syllable words on one line.
const std::string kFiveWords = "cat dog sun hat pen";

class SyllableSync : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        Start();
        UseScript(kFiveWords);
        SetPref(gLivePreferences, kPrefLoopingText, 0);
        SetPref(gLivePreferences, kPrefMusicLoops, 0);
    }
    void TearDown() override {
        CloseSyllableSyncWindow(0);
        if (gTheMusic) gTheMusic = CloseTheMusic(gTheMusic);
        ProgramTest::TearDown();
    }
    void Open() {
        OpenSyllableSyncWindow();
        ASSERT_NE(gSyllableSyncWindowState.opened.window, nullptr);
        ASSERT_EQ(gTotalSyllables, 5);
    }
    static void SetTimes(const std::vector<SInt32>& ticks) {
        for (size_t k = 0; k < ticks.size(); ++k)
            SyllableArraySetter(mySyllableArray, SInt32(k), ticks[k], kSyllableTime);
    }
    static std::vector<SInt32> Times() {
        std::vector<SInt32> out;
        for (SInt32 k = 0; k < gTotalSyllables; ++k)
            out.push_back(SyllableArrayAccessor(mySyllableArray, k, kSyllableTime, myWordLineArray));
        return out;
    }
    static void Press(SInt16 item, UInt16 modifiers = 0) {
        EventRecord event;
        event.modifiers = modifiers;
        MouseInSyllableSyncWindow(event, gSyllableSyncWindowState.opened.dialog, Point{0, 0}, item);
    }
    static PlatformEvent Space(UInt32 when) {
        PlatformEvent key;
        key.kind = EventKind::KeyDown;
        key.charCode = ' ';
        key.when = when;
        return key;
    }
};

TEST(SyllableSyncTexts, TimesReadInTicksOrInSecondsWithTheZerosCut) {
    const struct {
        SInt32 ticks;
        bool inTicks;
        const char* text;
    } cases[] = {{125, true, "125"}, {125, false, "2.083"}, {120, false, "2"},
                 {90, false, "1.5"}, {61, false, "1.016"},  {0, false, "0"}};
    for (const auto& c : cases)
        EXPECT_EQ(SylTimeText(c.ticks, c.inTicks), c.text) << c.ticks << " in ticks " << c.inTicks;
}

TEST(SyllableSyncTexts, TheModifiersChooseTheStep) {
    const struct {
        UInt16 modifiers;
        SInt32 arrow, ticks;
    } cases[] = {{0, 1, 1},
                 {optionKey, 10, 60},
                 {cmdKey, 100, 600},
                 {cmdKey | optionKey, kSylStepAll, kSylStepAll},
                 {shiftKey, 1, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(SylStepSize(c.modifiers, false), c.arrow) << c.modifiers;
        EXPECT_EQ(SylStepSize(c.modifiers, true), c.ticks) << c.modifiers;
    }
}

TEST(SyllableSyncTexts, TheCountdownStartsTheMusicSoThatTheFirstSyllableIsDueAtItsEnd) {
    const struct {
        SInt32 t;
        SInt16 title;
        SInt32 start;
    } cases[] = {{150, 2, 30}, {400, 5, 100}, {300, 5, 0}, {60, 1, 0}, {59, 0, -1}, {0, 0, -1}};
    for (const auto& c : cases) {
        SInt32 start = -1;
        EXPECT_EQ(SylCountdownMusicStart(c.t, &start), c.title) << c.t;
        EXPECT_EQ(start, c.start) << c.t;
    }
}

TEST(SyllableSyncTexts, ATapTakesTheMediaTimeLessTheWaitOfItsKey) {
    const struct {
        bool media;
        SInt32 mediaTicks;
        UInt32 pressed, now;
        SInt32 time;
    } cases[] = {
        {false, 0, 990, 1000, 1000}, // no media: the tick count
        {true, 500, 1000, 1000, 500},
        {true, 500, 997, 1000, 497}, // a key three ticks late
        {true, 5, 990, 1000, 0},     // before the media's start: 0
        {true, 500, 1003, 1000, 500} // a key dated after now waited nothing
    };
    for (const auto& c : cases)
        EXPECT_EQ(SylTapTime(c.media, c.mediaTicks, c.pressed, c.now), c.time)
            << c.mediaTicks << " pressed " << c.pressed;
}

TEST(SyllableSyncTexts, AfterTheMediaPlayedOutTheTapClockGoesOnAtTheTickPace) {
    SylForgetMediaClock();
    const struct {
        bool running;
        SInt32 mediaTicks;
        UInt32 now;
        SInt32 clock;
    } steps[] = {
        {true, 100, 1000, 100},  {true, 150, 1050, 150},
        {false, 180, 1100, 200}, // played out at 180: 50 ticks after the last time heard
        {false, 180, 1160, 260}, {true, 30, 1200, 30}, // playing again: its own time
    };
    for (const auto& s : steps)
        EXPECT_EQ(SylMediaClock(s.running, s.mediaTicks, s.now), s.clock) << s.now;
    SylForgetMediaClock();
    EXPECT_EQ(SylMediaClock(false, 180, 2000), 180) << "nothing heard yet: the media's own time";
}

TEST_F(SyllableSync, OpeningEntersScrollModeAndClosingGivesBackLoopingAndTheHighlight) {
    SetPref(gLivePreferences, kPrefLoopingText, 1);
    SetPref(gLivePreferences, kPrefMusicLoops, 1);
    SetPref(gLivePreferences, kPrefHighlightKind, kHighlightBall);
    Open();
    EXPECT_EQ(gShow.mode, kScrollOn);
    EXPECT_EQ(GetPref(gThePreferences, kPrefHighlightKind), 0);
    EXPECT_EQ(GetPref(gThePreferences, kPrefLoopingText), 0);
    EXPECT_EQ(GetPref(gThePreferences, kPrefMusicLoops), 0);
    // Never placed before, it opens centred on the screen, clear of its corner and the menu titles.
    Rect bounds{};
    GetWindowBounds(gSyllableSyncWindowState.opened.window, kWindowContentRgn, &bounds);
    const Rect screen = GetAvailableBounds(GetMainDevice());
    EXPECT_NEAR((bounds.left + bounds.right) / 2, (screen.left + screen.right) / 2, 2);
    EXPECT_NEAR((bounds.top + bounds.bottom) / 2, (screen.top + screen.bottom) / 2, 40);
    WindowPtr window = gSyllableSyncWindowState.opened.window;
    OpenSyllableSyncWindow();
    EXPECT_EQ(gSyllableSyncWindowState.opened.window, window);
    Press(kSylCloseItem);
    EXPECT_EQ(gSyllableSyncWindowState.opened.window, nullptr);
    EXPECT_EQ(gSyllableSyncWindowState.opened.dialog, nullptr);
    EXPECT_NE(gShow.mode, kScrollOn);
    EXPECT_EQ(GetPref(gThePreferences, kPrefHighlightKind), kHighlightBall);
    EXPECT_EQ(GetPref(gThePreferences, kPrefLoopingText), 1);
    EXPECT_EQ(GetPref(gThePreferences, kPrefMusicLoops), 1);
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

TEST_F(SyllableSync, LeavingScrollModeClosesTheWindow) {
    Open();
    StopScroll();
    EXPECT_EQ(gSyllableSyncWindowState.opened.window, nullptr);
    EXPECT_EQ(gSyllableSyncWindowState.opened.dialog, nullptr);
}

TEST_F(SyllableSync, AScriptWithoutSyllablesIsRefusedWithAMessageAndNothingChanges) {
    UseScript("");
    SetPref(gLivePreferences, kPrefHighlightKind, kHighlightBall);
    OpenSyllableSyncWindow();
    EXPECT_EQ(gSyllableSyncWindowState.opened.window, nullptr);
    EXPECT_NE(gShow.mode, kScrollOn);
    EXPECT_EQ(RecordedErrorMessages().size(), 1u);
    EXPECT_EQ(GetPref(gThePreferences, kPrefHighlightKind), kHighlightBall);
}

TEST_F(SyllableSync, NudgesMoveTheSelectedTimesByTheStepAndTheFollowersByTheGap) {
    Open();
    const struct {
        const char* name;
        SInt16 item;
        UInt16 modifiers;
        SInt32 first, last;
        std::vector<SInt32> before, after;
    } cases[] = {
        // Later: the selection by the step; with two or more after it and a gap narrower than the step,
        // every following syllable by the gap, wherever that leaves them.
        {"later by a tick", kSylLaterItem, 0, 1, 1, {0, 100, 130, 200, 300}, {0, 101, 130, 200, 300}},
        {"later by a second",
         kSylLaterItem,
         optionKey,
         1,
         1,
         {0, 100, 130, 200, 300},
         {0, 160, 160, 230, 330}},
        {"later by ten seconds, a gap of 30",
         kSylLaterItem,
         cmdKey,
         1,
         1,
         {0, 100, 130, 200, 300},
         {0, 700, 160, 230, 330}},
        {"Command with Option is ten seconds too",
         kSylLaterItem,
         cmdKey | optionKey,
         1,
         1,
         {0, 100, 130, 200, 300},
         {0, 700, 160, 230, 330}},
        {"a gap as wide as the step moves no follower",
         kSylLaterItem,
         optionKey,
         1,
         2,
         {0, 100, 130, 190, 500},
         {0, 160, 190, 190, 500}},
        {"a gap of 0 moves no follower",
         kSylLaterItem,
         cmdKey,
         1,
         1,
         {0, 100, 100, 200, 300},
         {0, 700, 100, 200, 300}},
        {"one syllable after: only the selection",
         kSylLaterItem,
         cmdKey,
         3,
         3,
         {0, 100, 130, 200, 300},
         {0, 100, 130, 800, 300}},
        {"the last syllable", kSylLaterItem, cmdKey, 4, 4, {0, 100, 130, 200, 300}, {0, 100, 130, 200, 900}},
        // Earlier: by the step, never before the syllable in front, never below 0.
        {"earlier by a tick", kSylEarlierItem, 0, 2, 3, {0, 100, 130, 200, 300}, {0, 100, 129, 199, 300}},
        {"earlier never before the syllable in front",
         kSylEarlierItem,
         optionKey,
         2,
         2,
         {0, 100, 130, 200, 300},
         {0, 100, 100, 200, 300}},
        {"earlier to 0 with Command and Option",
         kSylEarlierItem,
         cmdKey | optionKey,
         0,
         0,
         {50, 100, 130, 200, 300},
         {0, 100, 130, 200, 300}},
        {"earlier on the first by the full step",
         kSylEarlierItem,
         optionKey,
         0,
         0,
         {70, 100, 130, 200, 300},
         {10, 100, 130, 200, 300}},
        {"earlier on the first never below 0",
         kSylEarlierItem,
         cmdKey,
         0,
         1,
         {50, 100, 130, 200, 300},
         {0, 50, 130, 200, 300}},
        {"earlier with Command and Option on a later one: to the one in front",
         kSylEarlierItem,
         cmdKey | optionKey,
         3,
         4,
         {0, 100, 130, 200, 300},
         {0, 100, 130, 130, 230}},
        {"earlier on one already before the one in front: no later",
         kSylEarlierItem,
         0,
         2,
         2,
         {0, 700, 160, 230, 330},
         {0, 700, 160, 230, 330}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetTimes(c.before);
        gSyllableArrayCustom = false;
        gLiveDocument.changed = false;
        gSyllableSyncWindowState.whichSyl1 = c.first;
        gSyllableSyncWindowState.whichSyl2 = c.last;
        Press(c.item, c.modifiers);
        EXPECT_EQ(Times(), c.after);
        const bool moved = c.after != c.before;
        EXPECT_EQ(gSyllableArrayCustom, moved) << "nudged times are the script's own";
        EXPECT_EQ(gLiveDocument.changed, moved);
        EXPECT_EQ(gSyllableSyncWindowState.whichSyl1, c.first);
        EXPECT_EQ(gSyllableSyncWindowState.whichSyl2, c.last);
    }
}

TEST_F(SyllableSync, NudgedTimesOfAnUntouchedScriptAreSavedWithIt) {
    home.WriteFile("Song.txt", kFiveWords);
    const std::string path = home.path() + "/Song.txt";
    ASSERT_EQ(OpenDocumentsEvent({path}), noErr);
    Open();
    ASSERT_FALSE(gSyllableArrayCustom);
    ASSERT_FALSE(gLiveDocument.changed);
    std::vector<SInt32> nudged = Times();
    nudged[4] += 600;
    gSyllableSyncWindowState.whichSyl1 = gSyllableSyncWindowState.whichSyl2 = 4;
    Press(kSylLaterItem, cmdKey);
    ASSERT_EQ(Times(), nudged);
    EXPECT_TRUE(gLiveDocument.changed) << "the script is not closed without asking";
    Press(kSylCloseItem);
    ASSERT_EQ(DoSaveInstant(), noErr);

    ASSERT_EQ(OpenDocumentsEvent({path}), noErr);
    ASSERT_EQ(gTotalSyllables, 5);
    EXPECT_EQ(Times(), nudged);
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

TEST_F(SyllableSync, TheArrowsMoveTheSelectionWithinTheScript) {
    Open();
    const struct {
        SInt16 item;
        UInt16 modifiers;
        SInt32 first, last, newFirst, newLast;
    } cases[] = {
        {kSylPreviousSyllableItem, 0, 2, 3, 1, 1},
        {kSylPreviousSyllableItem, cmdKey | optionKey, 3, 3, 0, 0},
        {kSylPreviousSyllableItem, optionKey, 3, 3, 3, 3},
        {kSylNextSyllableItem, 0, 1, 2, 3, 3},
        {kSylNextSyllableItem, cmdKey | optionKey, 1, 1, 4, 4},
        {kSylNextSyllableItem, 0, 4, 4, 4, 4},
        {kSylSelectionBackItem, cmdKey | optionKey, 2, 3, 0, 1},
        {kSylSelectionForwardItem, 0, 2, 3, 3, 4},
        {kSylSelectionForwardItem, 0, 3, 4, 3, 4},
        {kSylPreviousWordItem, 0, 2, 2, 1, 1},
        {kSylNextWordItem, cmdKey, 1, 1, 4, 4},
        {kSylWordsBackItem, 0, 1, 2, 0, 1},
        {kSylWordsForwardItem, optionKey, 1, 2, 3,
         4}, // On a script of one line the line selection is the whole line.
        {kSylLinesBackItem, 0, 2, 2, 0, 4},
        {kSylLinesForwardItem, 0, 2, 3, 0, 4},
    };
    for (const auto& c : cases) {
        gSyllableSyncWindowState.whichSyl1 = c.first;
        gSyllableSyncWindowState.whichSyl2 = c.last;
        Press(c.item, c.modifiers);
        EXPECT_EQ(gSyllableSyncWindowState.whichSyl1, c.newFirst)
            << "item " << c.item << " from " << c.first << "-" << c.last;
        EXPECT_EQ(gSyllableSyncWindowState.whichSyl2, c.newLast)
            << "item " << c.item << " from " << c.first << "-" << c.last;
    }
}

TEST_F(SyllableSync, JoiningKeepsTheSelectionWithinTheSyllablesLeft) {
    Open();
    gSyllableArrayCustom = false;
    gSyllableSyncWindowState.whichSyl1 = 3;
    gSyllableSyncWindowState.whichSyl2 = 4;
    Press(kSylJoinItem);
    EXPECT_EQ(gTotalSyllables, 3);
    EXPECT_TRUE(gSyllableArrayCustom);
    EXPECT_EQ(gSyllableSyncWindowState.whichSyl1, 2);
    EXPECT_EQ(gSyllableSyncWindowState.whichSyl2, 2);
    // Joining everything leaves one syllable, never none.
    gSyllableSyncWindowState.whichSyl1 = 0;
    gSyllableSyncWindowState.whichSyl2 = 2;
    Press(kSylJoinItem);
    EXPECT_EQ(gTotalSyllables, 1);
    EXPECT_EQ(gSyllableSyncWindowState.whichSyl1, 0);
    EXPECT_EQ(gSyllableSyncWindowState.whichSyl2, 0);
}

TEST_F(SyllableSync, SplittingMakesASyllableAtEachSelectedOffset) {
    Open();
    gSyllableArrayCustom = false;
    WESetSelection(4, 4, 0, ScrollWEHandle);
    Press(kSylSplitItem);
    EXPECT_EQ(gTotalSyllables, 5) << "an empty selection splits nothing";
    EXPECT_FALSE(gSyllableArrayCustom);
    // "dog", whose syllable begins at its vowel: a syllable begins at each of its three letters, and no
    // second one at the vowel.
    WESetSelection(4, 7, 0, ScrollWEHandle);
    Press(kSylSplitItem);
    EXPECT_EQ(gTotalSyllables, 7);
    EXPECT_TRUE(gSyllableArrayCustom);
    std::vector<SInt32> starts;
    for (SInt32 k = 0; k < gTotalSyllables; ++k)
        starts.push_back(SyllableArrayAccessor(mySyllableArray, k, kSyllableStart, myWordLineArray));
    EXPECT_EQ(starts, (std::vector<SInt32>{1, 4, 5, 6, 9, 13, 17}));
    const std::vector<SInt32> times = Times();
    for (size_t k = 1; k < times.size(); ++k)
        EXPECT_GT(times[k], times[k - 1]) << k;
}

TEST_F(SyllableSync, TheCountdownRunsFromTheTimerAndStartsTheMusicOnce) {
    UseFakeMediaPlayers();
    AddFakeMediaFile("/music/song.wav", MediaFileInfo{false, true, 0, 0, 60000});
    Open();
    gTheMusic = GetTheMusic("song.wav", "/music", "", nullptr, nullptr);
    ASSERT_NE(gTheMusic, nullptr);
    SetTimes({150, 200, 250, 300, 350});
    gSyllableSyncWindowState.whichSyl1 = gSyllableSyncWindowState.whichSyl2 = 0;
    Press(kSylRecordSelectionItem);
    EXPECT_EQ(SylCountdownSecondsLeft(), 5) << "the click returns at once";
    EXPECT_FALSE(gRecordingTaps);
    EXPECT_FALSE(IsMovieRunning(gTheMusic));
    PassTicks(120);
    EXPECT_EQ(SylCountdownSecondsLeft(), 3);
    EXPECT_FALSE(IsMovieRunning(gTheMusic));
    PassTicks(60);
    // Two seconds before the end, at 30 ticks, so that the syllable at 150 is due as the taps open.
    EXPECT_EQ(SylCountdownSecondsLeft(), 2);
    EXPECT_TRUE(IsMovieRunning(gTheMusic));
    EXPECT_EQ(gMusicTimeAtUnpause, 30u);
    PassTicks(120);
    EXPECT_EQ(SylCountdownSecondsLeft(), 0);
    EXPECT_TRUE(gRecordingTaps);
    EXPECT_EQ(gSylWaitingForThisTap, 0);
    EXPECT_EQ(gSyllableSyncWindowState.stopThisOffset,
              SyllableArrayAccessor(mySyllableArray, 0, kSyllableEnd, myWordLineArray));
    EXPECT_TRUE(gSyllableArrayCustom);
}

TEST_F(SyllableSync, StoppingDuringTheCountdownEndsItWithoutOpeningTheTaps) {
    Open();
    Press(kSylRecordAllItem);
    PassTicks(90);
    Press(kSylStopItem);
    EXPECT_EQ(SylCountdownSecondsLeft(), 0);
    PassTicks(300);
    EXPECT_FALSE(gRecordingTaps);
}

TEST_F(SyllableSync, TapsWithoutMediaTakeTheTickCountAndAreNotText) {
    // Blank lines after the words keep the scroll from reaching the end, which stops the recording.
    const std::string script = "cat\rdog\rsun\rhat\rpen" + std::string(80, '\r');
    UseScript(script);
    Open();
    Press(kSylRecordAllItem);
    PassTicks(300);
    ASSERT_TRUE(gRecordingTaps);
    std::vector<SInt32> tapped;
    for (int k = 0; k < 5; ++k) {
        PassTicks(20);
        EXPECT_TRUE(TapSyllableKey(Space(TickCount() - 2)));
        tapped.push_back(SInt32(TickCount()));
    }
    EXPECT_EQ(Times(), tapped);
    EXPECT_EQ(PrompterText(), script);
    EXPECT_FALSE(TapSyllableKey(Space(TickCount()))) << "no syllable waits any more";
}

TEST_F(SyllableSync, PlayingATimingTappedWithoutMediaKeepsToItsPaceAndTheText) {
    const std::string script = "cat\rdog\rsun\rhat\rpen" + std::string(80, '\r');
    UseScript(script);
    SetPref(gLivePreferences, kPrefPacingMode, kPacingKaraoke);
    Open();
    Press(kSylRecordAllItem);
    PassTicks(300);
    ASSERT_TRUE(gRecordingTaps);
    // One syllable a line, a line every 20 ticks.
    for (int k = 0; k < 5; ++k) {
        PassTicks(20);
        ASSERT_TRUE(TapSyllableKey(Space(TickCount())));
    }
    Press(kSylStopItem);
    Press(kSylPlayAllItem);
    ASSERT_FALSE(gShow.paused);
    const double pace = WEGetHeight(1, 2, ScrollWEHandle) / 20.0;
    const SInt32 lastStart = SyllableArrayAccessor(mySyllableArray, 4, kSyllableStart, myWordLineArray);
    double fastest = 0;
    for (int tick = 0; tick < 60; ++tick) {
        PassTicks(1);
        fastest = std::max(fastest, gScrollDistance);
    }
    // Three lines read in the first second: the last line is still to come.
    EXPECT_LT(FindScrollExactOffset(0, nullptr), lastStart);
    for (int tick = 0; tick < 120; ++tick) {
        PassTicks(1);
        fastest = std::max(fastest, gScrollDistance);
    }
    EXPECT_LT(fastest, 2 * pace) << "the text never runs away from the times tapped";
}

// Taps are timed on the media's clock from the time of the text at the cue: music that played before the
// recording starts again there, and taps after it played out keep their spacing.
TEST_F(SyllableSync, TapsFromTheStartAreTimedFromTheTextNotFromWhereTheMusicWas) {
    const std::string script = "cat\rdog\rsun\rhat\rpen" + std::string(80, '\r');
    UseScript(script);
    UseFakeMediaPlayers();
    AddFakeMediaFile("/music/song.wav", MediaFileInfo{false, true, 0, 0, 3000});
    Open();
    gTheMusic = GetTheMusic("song.wav", "/music", "", nullptr, nullptr);
    ASSERT_NE(gTheMusic, nullptr);
    // The music has played for two seconds before the recording.
    StartTheMusic(gTheMusic, nullptr);
    PassTicks(120);
    Press(kSylRecordAllItem);
    PassTicks(300);
    ASSERT_TRUE(gRecordingTaps);
    const SInt32 start = GetTimeAtOffset(mySyllableArray, myWordLineArray, FindScrollExactOffset(0, nullptr));
    EXPECT_LT(start, 30) << "the text at the cue is the script's start";
    const UInt32 opened = TickCount();
    const auto tapAt = [&](UInt32 after) {
        PassTicks(opened + after - TickCount());
        ReportFakeMediaPositions();
        ASSERT_TRUE(TapSyllableKey(Space(TickCount())));
    };
    tapAt(20);
    tapAt(40);
    // The music (three seconds) ends at 180 ticks; the taps after it go on counting.
    tapAt(240);
    tapAt(260);
    const std::vector<SInt32> times = Times();
    const SInt32 expected[] = {20, 40, 240, 260};
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(times[size_t(k)], start + expected[k], 2) << k;
}

// Music of sound alone: taps read its position as last reported, carried on by the time since (the
// player reports a few times a second), in ticks (milliseconds x 60 / 1000) from the text's time.
TEST_F(SyllableSync, TapsFollowSoundOnlyMusicBetweenItsReports) {
    const std::string script = "cat\rdog\rsun\rhat\rpen" + std::string(80, '\r');
    UseScript(script);
    UseFakeMediaPlayers();
    AddFakeMediaFile("/music/tone.wav", MediaFileInfo{false, true, 0, 0, 10000});
    Open();
    gTheMusic = GetTheMusic("tone.wav", "/music", "", nullptr, nullptr);
    ASSERT_NE(gTheMusic, nullptr);
    Press(kSylRecordAllItem);
    PassTicks(300);
    ASSERT_TRUE(gRecordingTaps);
    ASSERT_TRUE(IsMovieRunning(gTheMusic));
    const SInt32 start = GetTimeAtOffset(mySyllableArray, myWordLineArray, FindScrollExactOffset(0, nullptr));
    ReportFakeMediaPositions();
    const UInt32 opened = TickCount();
    const SInt32 after[] = {20, 33, 45, 52};
    for (SInt32 ticks : after) {
        PassTicks(opened + UInt32(ticks) - TickCount());
        // The key waited three ticks before it was read.
        ASSERT_TRUE(TapSyllableKey(Space(TickCount() - 3)));
    }
    const std::vector<SInt32> times = Times();
    for (size_t k = 0; k < 4; ++k)
        EXPECT_NEAR(times[k], start + after[k] - 3, 1) << k;
    const SInt32 heard = SInt32(GetMediaTime(gTheMusic) / gMusicTimePerTick);
    EXPECT_NEAR(heard, start + 52, 1) << "the music's own clock, not the tick count";
}

TEST_F(SyllableSync, PlayingFromTheStartPutsTheMusicAtTheTextsTime) {
    UseFakeMediaPlayers();
    AddFakeMediaFile("/music/song.wav", MediaFileInfo{false, true, 0, 0, 60000});
    Open();
    gTheMusic = GetTheMusic("song.wav", "/music", "", nullptr, nullptr);
    ASSERT_NE(gTheMusic, nullptr);
    SetTimes({600, 660, 720, 780, 840});
    StartTheMusic(gTheMusic, nullptr);
    PassTicks(200);
    Press(kSylPlayAllItem);
    EXPECT_FALSE(gShow.paused);
    const SInt32 atCue = GetTimeAtOffset(mySyllableArray, myWordLineArray, FindScrollExactOffset(0, nullptr));
    EXPECT_NEAR(GetMediaTime(gTheMusic) / gMusicTimePerTick, atCue, 1);
    EXPECT_LE(atCue, 600);
    // The selection plays from its first syllable's time.
    gSyllableSyncWindowState.whichSyl1 = gSyllableSyncWindowState.whichSyl2 = 3;
    Press(kSylPlaySelectionItem);
    EXPECT_NEAR(GetMediaTime(gTheMusic) / gMusicTimePerTick, 780, 30);
}

// A script shorter than the window is at its end from the start: the recording takes every tap, and
// ends once the last syllable has its time.
TEST_F(SyllableSync, AShortScriptIsRecordedToItsLastTap) {
    Open();
    Press(kSylRecordAllItem);
    PassTicks(300);
    ASSERT_TRUE(gRecordingTaps);
    PassTicks(30);
    ASSERT_TRUE(gRecordingTaps) << "the end of the text does not end the recording";
    std::vector<SInt32> tapped;
    for (int k = 0; k < 5; ++k) {
        PassTicks(20);
        EXPECT_TRUE(TapSyllableKey(Space(TickCount())));
        tapped.push_back(SInt32(TickCount()));
        if (k < 4) {
            EXPECT_TRUE(gRecordingTaps) << k;
        }
    }
    PassTicks(2);
    EXPECT_FALSE(gRecordingTaps) << "every syllable tapped: the end of the text ends it";
    EXPECT_EQ(Times(), tapped);
}

// Playing a short script against music goes on while the music has syllables to come, with the ball
// hopping over them, and stops once it has passed the last.
TEST_F(SyllableSync, AShortScriptPlaysWhileTheMusicHasSyllablesToCome) {
    UseFakeMediaPlayers();
    AddFakeMediaFile("/music/song.wav", MediaFileInfo{false, true, 0, 0, 60000});
    SetPref(gLivePreferences, kPrefPacingMode, kPacingKaraoke);
    SetPref(gLivePreferences, kPrefHighlightKind, kHighlightBall);
    Open();
    gTheMusic = GetTheMusic("song.wav", "/music", "", nullptr, nullptr);
    ASSERT_NE(gTheMusic, nullptr);
    SetTimes({60, 120, 180, 240, 300});
    Press(kSylPlayAllItem);
    const auto passReporting = [&](int ticks) {
        for (int k = 0; k < ticks; ++k) {
            PassTicks(1);
            ReportFakeMediaPositions();
        }
    };
    passReporting(150);
    EXPECT_FALSE(gShow.paused) << "the text is at its end, but syllables are still to come";
    EXPECT_TRUE(gBallsReady);
    passReporting(200);
    EXPECT_TRUE(gShow.paused) << "past the last syllable the window stops";
    EXPECT_FALSE(gBallsReady);
}

// The scroll's steps draw the cue marker on the prompter, not into the window whose port is current.
TEST_F(SyllableSync, TheStepsDrawNothingIntoTheSyncWindow) {
    SetPref(gLivePreferences, kPrefBackgroundKind, kPictureKindFalling);
    SetPref(gLivePreferences, kPrefCueMarkerShown, 1);
    const std::string script = "cat\rdog\rsun\rhat\rpen" + std::string(80, '\r');
    UseScript(script);
    Open();
    CGrafPtr window = GetWindowPort(gSyllableSyncWindowState.opened.window);
    Rect bounds{};
    GetPortBounds(window, &bounds);
    UpdateSyllableSyncWindow();
    const std::vector<UInt32> before = RectPixels(window, bounds, 2);
    Press(kSylPlayAllItem);
    SetPort(window);
    PassTicks(30);
    const std::vector<UInt32> after = RectPixels(window, bounds, 2);
    EXPECT_TRUE(before == after);
    GrafPtr current = nullptr;
    GetPort(&current);
    EXPECT_EQ(current, window) << "the port is given back";
}

// The window's hidden items have no place: nothing of them shows in its corner, on opening or after an
// update.
TEST_F(SyllableSync, NothingIsDrawnInTheWindowsCorner) {
    Open();
    CGrafPtr window = GetWindowPort(gSyllableSyncWindowState.opened.window);
    for (int pass = 0; pass < 2; ++pass) {
        const UInt32 background = GetPortPixel(window, 380, 2);
        int stray = 0;
        for (SInt16 v = 0; v < 4; ++v)
            for (SInt16 h = 0; h < 8; ++h)
                stray += GetPortPixel(window, h, v) != background;
        EXPECT_EQ(stray, 0) << (pass == 0 ? "opened" : "updated");
        UpdateSyllableSyncWindow();
    }
}

// Times just tapped are the script's own: after stopping and closing, the script is not let go unasked.
TEST_F(SyllableSync, TappedTimesKeepTheScriptUnsavedUntilAsked) {
    home.WriteFile("Song.txt", "cat\rdog\rsun\rhat\rpen");
    const std::string path = home.path() + "/Song.txt";
    ASSERT_EQ(OpenDocumentsEvent({path}), noErr);
    ASSERT_FALSE(gLiveDocument.changed);
    Open();
    Press(kSylRecordAllItem);
    PassTicks(300);
    ASSERT_TRUE(gRecordingTaps);
    for (int k = 0; k < 3; ++k) {
        PassTicks(20);
        ASSERT_TRUE(TapSyllableKey(Space(TickCount())));
    }
    EXPECT_TRUE(gLiveDocument.changed) << "tapped";
    Press(kSylStopItem);
    EXPECT_TRUE(gLiveDocument.changed) << "stopped";
    Press(kSylCloseItem);
    EXPECT_TRUE(gLiveDocument.changed) << "closed";
}

} // namespace

namespace {

// Reddish pixels of the prompter window as shown: the syllables awaiting a tap are drawn red.
int RedPixelsShown() {
    if (!ScrollWindow()) return 0;
    CGrafPtr port = GetWindowPort(ScrollWindow());
    Rect bounds{};
    GetPortBounds(port, &bounds);
    int red = 0;
    for (SInt16 v = bounds.top; v < bounds.bottom; v += 2)
        for (SInt16 h = bounds.left; h < bounds.right; h += 2) {
            const UInt32 pixel = GetPortPixel(port, h, v);
            const UInt32 r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
            red += r > 160 && g < 90 && b < 90;
        }
    return red;
}

// A tap's colour shows on the prompter at once, also while the text stands still: nothing else would
// draw it until the text moved again. Over a moving background the text is composed onto it, so a
// change to the text alone never reached the window.
class TappedColour : public SyllableSync, public ::testing::WithParamInterface<SInt16> {};

TEST_P(TappedColour, ATappedSyllableLosesItsColourOnScreenWhileTheTextStandsStill) {
    TextFormatBlock format = GetPref(gThePreferences, kPrefPrompterFormat);
    format.textColor = kWhiteRGB;
    format.backColor = kBlackRGB;
    SetPref(gLivePreferences, kPrefPrompterFormat, format);
    SetPref(gLivePreferences, kPrefBackgroundKind, GetParam());
    const std::string script = "cat\rdog\rsun\rhat\rpen" + std::string(80, '\r');
    UseScript(script);
    Open();
    PassTicks(2);
    // Whatever else is red on the prompter (the cue marker).
    const int others = RedPixelsShown();
    Press(kSylRecordAllItem);
    PassTicks(300);
    ASSERT_TRUE(gRecordingTaps);
    PauseOn();
    PassTicks(2);
    const int waiting = RedPixelsShown() - others;
    ASSERT_GT(waiting, 20) << "the five syllables await their taps in red";
    // The key comes while the sync window is in front, its port current.
    SetPort(GetWindowPort(gSyllableSyncWindowState.opened.window));
    ASSERT_TRUE(TapSyllableKey(Space(TickCount())));
    const int afterOne = RedPixelsShown() - others;
    EXPECT_LT(afterOne, waiting) << "the tapped syllable is drawn in the text colour at once";
    EXPECT_GT(afterOne, waiting / 2) << "only the tapped syllable changed";
    for (int k = 1; k < 5; ++k)
        ASSERT_TRUE(TapSyllableKey(Space(TickCount())));
    EXPECT_LT(RedPixelsShown() - others, waiting / 10) << "every syllable tapped";
}

INSTANTIATE_TEST_SUITE_P(OverEachBackground, TappedColour,
                         ::testing::Values(SInt16(0), SInt16(kPictureKindStars)));

// Bright pixels inside the prompter's text rectangle as the window shows them: the white text.
int TextPixelsShown() {
    if (!ScrollWindow()) return 0;
    CGrafPtr port = GetWindowPort(ScrollWindow());
    const Rect text = gScrollTextRect;
    int bright = 0;
    for (SInt16 v = text.top; v < text.bottom; v += 2)
        for (SInt16 h = text.left; h < text.right; h += 2) {
            const UInt32 pixel = GetPortPixel(port, h, v);
            bright += ((pixel >> 16) & 0xFF) > 200 && ((pixel >> 8) & 0xFF) > 200 && (pixel & 0xFF) > 200;
        }
    return bright;
}

// Red pixels of a world or window port inside r.
int RedPixelsIn(CGrafPtr port, const Rect& r) {
    int red = 0;
    for (SInt16 v = r.top; v < r.bottom; v += 2)
        for (SInt16 h = r.left; h < r.right; h += 2) {
            const UInt32 pixel = GetPortPixel(port, h, v);
            red += ((pixel >> 16) & 0xFF) > 200 && ((pixel >> 8) & 0xFF) < 60 && (pixel & 0xFF) < 60;
        }
    return red;
}

// A background movie lies behind the text: each new frame goes into the background and the text is put
// over it, never a frame over the text nor into the text's own layer, whichever port the last event left
// current. (A frame drawn into the text layer scrolled on with the text, in pieces.)
TEST_F(SyllableSync, TheBackgroundMovieStaysBehindTheTextWhilePlaying) {
    TextFormatBlock format = GetPref(gThePreferences, kPrefPrompterFormat);
    format.textColor = kWhiteRGB;
    format.backColor = kBlackRGB;
    SetPref(gLivePreferences, kPrefPrompterFormat, format);
    SetPref(gLivePreferences, kPrefTextRectBackStyle, 2);
    SetPref(gLivePreferences, kPrefPictureFillsArea, 1);
    UseFakeMediaPlayers();
    AddFakeMediaFile("/movies/night.mov", MediaFileInfo{true, true, 320, 240, 60000});
    Str255 folder, name;
    SetPString(folder, "/movies");
    SetPString(name, "night.mov");
    SetPrefString(gLivePreferences, kPrefMovieFolder, folder);
    SetPrefString(gLivePreferences, kPrefMovieFileName, name);
    SetPref(gLivePreferences, kPrefBackgroundKind, kPictureKindMovie);
    SetPref(gLivePreferences, kPrefPacingMode, kPacingKaraoke);
    const std::string script = "cat\rdog\rsun\rhat\rpen" + std::string(80, '\r');
    UseScript(script);
    Open();
    SetTimes({30, 60, 90, 120, 150});
    Press(kSylPlayAllItem);
    ASSERT_FALSE(gShow.paused);
    ASSERT_NE(gTheMovie, nullptr);
    ASSERT_NE(gMatrixPort, nullptr);
    ASSERT_NE(gOffscreenScrollWindow, nullptr);
    CGrafPtr window = GetWindowPort(ScrollWindow());
    const Rect textWorld = WorldBounds(gOffscreenScrollWindow);
    const Rect frame = WorldBounds(gMatrixPort);
    SetGWorld(gMatrixPort, nullptr);
    RGBForeColor(&kRedRGB);
    PaintRect(&frame);
    UpdateScrollWindow();
    const int words = TextPixelsShown();
    ASSERT_GT(words, 50) << "the words show over the movie";
    const CGrafPtr current[] = {window, GetWindowPort(gSyllableSyncWindowState.opened.window),
                                gOffscreenScrollWindow};
    int redInText = 0, redOnWindow = 0;
    for (int tick = 0; tick < 120; ++tick) {
        // The movie's new frame: all red.
        SetGWorld(gMatrixPort, nullptr);
        RGBForeColor(&kRedRGB);
        PaintRect(&frame);
        SetGWorld(current[tick % 3], nullptr);
        PassTicks(1);
        redInText = std::max(redInText, RedPixelsIn(gOffscreenScrollWindow, textWorld));
        redOnWindow = std::max(redOnWindow, RedPixelsIn(window, gScrollTextRect));
    }
    EXPECT_GT(TextPixelsShown(), 50) << "the words show over the frames";
    EXPECT_EQ(redInText, 0) << "a frame went into the text's layer";
    EXPECT_GT(redOnWindow, 1000) << "the frames show behind the text";
}

} // namespace
