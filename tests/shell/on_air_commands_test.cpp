// Commands chosen while the script is on air: each does its work and the show goes on, the line the talent
// reads staying at the cue; the windows they open close by their keys without ending the show or taking the
// prompter out of full screen.
#include "program_fixture.h"

#include "media/media_windows.h"
#include "media/music_player_control.h"
#include "media/music_player_window_state.h"
#include "platform/windows.h"
#include "prefs/live_preferences.h"
#include "resource_names.h"
#include "scroll/edit_window.h"
#include "scroll/scroll_position.h"
#include "session/commands.h"
#include "session/handed_files.h"
#include "session/live_document.h"
#include "session/live_show.h"
#include "session/prompter_calls.h"
#include "session/prompter_state.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"
#include "session/show_state.h"
#include "shell/desktop_events.h"
#include "shell/handed_files.h"
#include "shell/input_dispatch.h"
#include "shell/periodic_timer.h"
#include "support/question_answerer.h"
#include "textengine/text_engine.h"

#include <string>

namespace {

class OnAirCommands : public ProgramTest {
  protected:
    // A numbered script on air, the show stopped at line 120 (the blank lines of a looping text put in
    // before it when asked).
    void StartShow() {
        Start();
        std::string script;
        for (int n = 1; n <= 300; ++n)
            script += "Line " + std::to_string(1000 + n).substr(1) + " of the show\n";
        home.WriteFile("show.txt", script);
        ASSERT_EQ(OpenDocumentsEvent({home.path() + "/show.txt"}), noErr);
        ASSERT_NE(ScrollWEHandle, nullptr);
        gLiveDocument.changed = false;
        StartScroll(kScrollOn);
        ASSERT_EQ(gShow.mode, kScrollOn);
        ScrollLineToCue(OffsetOfLine("Line 120 of the show"), 0);
        ASSERT_EQ(LineAtCue(), "Line 120 of the show");
    }
    static std::string Text() {
        return std::string(*WEGetText(ScrollWEHandle), size_t(WEGetTextLength(ScrollWEHandle)));
    }
    static SInt32 OffsetOfLine(const std::string& line) { return SInt32(Text().find(line)); }
    // The words of the line at the cue.
    static std::string LineAtCue() {
        const std::string text = Text();
        const size_t at = size_t(GetScrollCuePositionCharacter(nullptr));
        const size_t start = text.find_last_of("\r\n", at == 0 ? 0 : at - 1);
        const size_t from = start == std::string::npos || at == 0 ? 0 : start + 1;
        return text.substr(from, text.find_first_of("\r\n", from) - from);
    }
    void TearDown() override {
        gLiveDocument.changed = false;
        ProgramTest::TearDown();
    }
};

PlatformEvent Key(UInt8 character, UInt16 modifiers = 0) {
    PlatformEvent event{};
    event.kind = EventKind::KeyDown;
    event.charCode = character;
    event.modifiers = modifiers;
    return event;
}

TEST_F(OnAirCommands, TheLineAtTheCueStaysThereAndTheShowGoesOn) {
    StartShow();
    const struct {
        const char* what;
        SInt16 menu;
        SInt16 item;
    } cases[] = {
        {"Loop the Text on", kScrollMenuID, kLoopingItem},
        {"Loop the Text off", kScrollMenuID, kLoopingItem},
        {"Open Recent of the script on air", kRecentFilesMenuID, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DoCommand(MakeMenuCommand(c.menu, c.item));
        EXPECT_EQ(gShow.mode, kScrollOn) << "the show goes on";
        EXPECT_EQ(LineAtCue(), "Line 120 of the show");
    }
}

// The marker shown or hidden on air, positions measured from the top: the text is laid out again around the
// column the marker takes, and the line the talent reads at the top stays there, just after another new
// layout (a style, a window beside it) as well. The marker's own distance from the top never moves the text.
TEST_F(OnAirCommands, TheCueMarkerShownOrHiddenOnAirLeavesTheTextWhereItStood) {
    StartShow();
    SetPref(gLivePreferences, kPrefCueMarkerShown, 0);
    SetPref(gLivePreferences, kPrefPositionsFromCue, 0);
    for (const bool laidOutAgain : {false, true}) {
        SCOPED_TRACE(laidOutAgain ? "just laid out again" : "as drawn");
        const SInt32 before = gScrollCurrentPos;
        for (const char* what : {"shown", "hidden"}) {
            SCOPED_TRACE(what);
            if (laidOutAgain) MoveScrollTextBox();
            DoCommand(MakeMenuCommand(kWindowsMenuID, kCueMarkerItem));
            EXPECT_NEAR(gScrollCurrentPos, before, 2) << "the text stands where it stood";
            EXPECT_EQ(gShow.mode, kScrollOn) << "the show goes on";
        }
        EXPECT_EQ(GetPref(gLivePreferences, kPrefCueMarkerShown), 0);
    }
}

TEST_F(OnAirCommands, TheEditWindowClosedOnAirLeavesTheShowAsItWas) {
    StartShow();
    for (const SInt16 mode : {kScrollOn, kScrollOnEditable}) {
        SCOPED_TRACE(mode);
        StartScroll(mode);
        SetPref(gLivePreferences, kPrefFullScreen, 1);
        SetScrollWindowToFullScreen(true);
        ASSERT_TRUE(gShow.fullScreen);
        DoCommand(MakeMenuCommand(kWindowsMenuID, kEditWindowItem));
        ASSERT_NE(gEditWindowState.opened.window, nullptr);
        DoKeyDown(Key('w', cmdKey));
        EXPECT_EQ(gEditWindowState.opened.window, nullptr) << "command-W closed it";
        EXPECT_EQ(gShow.mode, mode) << "the show goes on as it was";
        EXPECT_TRUE(gShow.fullScreen) << "the prompter stays full screen";
    }
}

TEST_F(OnAirCommands, TheMusicPlayerWindowClosesByItsKeysAndTheLinkEndsWithIt) {
    StartShow();
    const struct {
        const char* what;
        PlatformEvent key;
    } cases[] = {{"command-W", Key('w', cmdKey)}, {"Escape in it", Key(kEscapeCharCode)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DoCommand(MakeMenuCommand(kScrollMenuID, kLinkMusicPlayerItem));
        ASSERT_NE(gMusicPlayerWindowState.opened.window, nullptr);
        ASSERT_TRUE(gSynciTunes);
        PlatformEvent key = c.key;
        if (key.charCode == kEscapeCharCode) key.window = gMusicPlayerWindowState.opened.window;
        DoKeyDown(key);
        EXPECT_EQ(gMusicPlayerWindowState.opened.window, nullptr);
        EXPECT_FALSE(gSynciTunes) << "the link ends with its window";
        EXPECT_EQ(gShow.mode, kScrollOn) << "the show goes on";
    }
}

// A script chosen on air over changes typed there waits for the show's end, named where the operator looks as
// a file handed over is, whichever road it came by; the question about the changes comes once the show stops,
// and its answer takes the script chosen or keeps the one that was on air, nothing waiting any more.
TEST_F(OnAirCommands, AScriptChosenOverChangesOnAirWaitsForTheShowsEndNamedInTheTitle) {
    Start();
    home.WriteFile("other.txt", "The other script\n");
    home.WriteFile("show.txt", "The show\n");
    ASSERT_EQ(OpenDocumentsEvent({home.path() + "/other.txt"}), noErr);
    ASSERT_EQ(OpenDocumentsEvent({home.path() + "/show.txt"}), noErr);
    const auto turnToSlotZero = [] {
        breakitup = kDeferredCommandSlot + 1;
        for (int call = 0; call < 2 * kRoundRobinSlots; ++call)
            TimerAction();
    };
    const struct {
        const char* what;
        SInt16 menu;
        SInt16 item;
        const char* note;
        SInt16 answer;
    } cases[] = {
        {"Open Recent, cancelled", kRecentFilesMenuID, 2, " - opens when the show stops: other.txt",
         kSaveQuestionCancelItem},
        {"New Queue, cancelled", kFileMenuID, kNewQueueItem, " - opens when the show stops: New Queue",
         kSaveQuestionCancelItem},
        {"the Scripts menu, not saved", kDocumentScriptsMenuID, FindScriptMenuItem("other.txt"),
         " - opens when the show stops: other.txt", kSaveQuestionDontSaveItem},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StartScroll(kScrollOnEditable);
        ASSERT_EQ(gShow.mode, kScrollOnEditable);
        gLiveDocument.changed = true;
        {
            Answerer answerer;
            DoCommand(MakeMenuCommand(c.menu, c.item));
            turnToSlotZero();
            EXPECT_TRUE(answerer.asked.empty()) << "no question while the show goes on";
        }
        EXPECT_EQ(gShow.mode, kScrollOnEditable) << "the show goes on";
        EXPECT_EQ(Text().find("The show"), 0u) << "the script on air stays";
        EXPECT_EQ(HandedFilesNote(), c.note);
        TakeHandedFiles({home.path() + "/handed.txt"});
        const std::string chosen =
            std::string(c.note).substr(std::string(" - opens when the show stops: ").size());
        EXPECT_EQ(HandedFilesNote(), " - open when the show stops: " + chosen + ", handed.txt")
            << "what waits is named in one note";
        gLiveShow.filesHandedDuringShow.clear();
        StopScroll();
        {
            Answerer answerer({c.answer});
            turnToSlotZero();
            EXPECT_EQ(answerer.asked, std::vector<SInt32>{kTextSaveQuestion})
                << "asked once the show stopped";
        }
        EXPECT_EQ(gSavedMid, 0) << "nothing waits any more";
        StartScroll(kScrollOn);
        EXPECT_EQ(HandedFilesNote(), "");
        StopScroll();
    }
    EXPECT_EQ(Text().find("The other script"), 0u) << "the script chosen came once its question was answered";
}

} // namespace
