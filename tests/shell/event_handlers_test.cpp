// The event handlers: command-Q and the prompter's close box ask to quit, events the program takes no
// interest in pass on without a message, and suspend and resume records become activate records.
#include "program_fixture.h"

#include "platform/windows.h"
#include "shell/event_handlers.h"

namespace {

// The key event is posted and acts only when pending events are processed, while the close event
// goes straight to the window handler. Both requests just raise gQuitting, so the window must
// still exist at the end.
TEST_F(ProgramTest, CommandQAndClosingThePrompterAskToQuit) {
    Start();
    PostKeyEvent(ScrollWindow(), EventKind::KeyDown, 'q', kKeyQ, cmdKey);
    ProcessPendingEvents();
    EXPECT_TRUE(gQuitting);
    gQuitting = false;

    // gQuitting was put back to false above, so a true value after this call can only come from
    // the close event.
    PlatformEvent close;
    close.kind = EventKind::WindowClose;
    close.window = ScrollWindow();
    MyWindowEventHandler(close, nullptr);
    EXPECT_TRUE(gQuitting);
    EXPECT_NE(ScrollWindow(), nullptr) << "the window stays until quit closes it";
}

// One command-Q record goes to the application handler twice, and only gInModal differs. With it
// set, the handler must decline the key without raising gQuitting; with it clear, the same key is
// taken and quits.
TEST_F(ProgramTest, KeysWhileAModalDialogRunsAreLeftToTheDialog) {
    Start();
    PlatformEvent key;
    key.kind = EventKind::KeyDown;
    key.charCode = 'q';
    key.modifiers = cmdKey;
    gInModal = 1;
    EXPECT_EQ(MyAppEventHandler(key, nullptr), eventNotHandledErr);
    gInModal = 0;
    EXPECT_FALSE(gQuitting);
    // A value other than zero has to be here first, or the zero expected below would prove
    // nothing.
    gNothingHappened = 99;
    EXPECT_EQ(MyAppEventHandler(key, nullptr), noErr);
    EXPECT_TRUE(gQuitting);
    EXPECT_EQ(gNothingHappened, 0) << "input starts the idle count again";
}

TEST_F(ProgramTest, EventsOfNoInterestPassOnWithoutAMessage) {
    Start();
    for (EventKind kind : {EventKind::MouseUp, EventKind::MouseDragged, EventKind::MouseWheel,
                           EventKind::WindowDeactivated, EventKind::ApplicationDeactivated}) {
        PlatformEvent event;
        event.kind = kind;
        event.window = ScrollWindow();
        EXPECT_EQ(MyWindowEventHandler(event, nullptr), eventNotHandledErr);
        EXPECT_EQ(MyAppEventHandler(event, nullptr), eventNotHandledErr);
    }
    // Declining an event does not mean ignoring it. Both handlers answered eventNotHandledErr
    // throughout, yet inBackground has to be true after the loop, whose last event is the
    // application's deactivation.
    EXPECT_TRUE(RecordedErrorMessages().empty());
    EXPECT_TRUE(inBackground);
}

TEST_F(ProgramTest, SuspendAndResumeRecordsBecomeActivateRecordsOfTheFrontWindow) {
    Start();
    // The old record's message, and the kind, modifiers and background flag it leaves.
    const struct {
        UInt32 message;
        UInt16 what;
        bool background;
    } cases[] = {
        {0x01000001, activateEvt, false}, // resume
        {0x01000000, activateEvt, true},  // suspend
        {0xFA000000, nullEvent, false},   // mouse moved: nothing
    };
    for (const auto& c : cases) {
        // Without this reset the suspend row would leave the flag true, and the mouse-moved row
        // after it, which expects false, would fail.
        inBackground = false;
        EventRecord record;
        record.what = osEvt;
        record.message = c.message;
        DoApp4Event(&record);
        EXPECT_EQ(record.what, c.what) << std::hex << c.message;
        EXPECT_EQ(inBackground, c.background) << std::hex << c.message;
        // Only a record turned into an activate record carries a window in its message. The low
        // bit of the old message becomes the active flag: 0x01000001 gives 1 and 0x01000000 gives
        // 0, the opposite of the background flag.
        if (c.what == activateEvt) {
            EXPECT_EQ(WindowFromEventMessage(record.message), FrontWindow());
            EXPECT_EQ(record.modifiers & activeFlag, c.message & 1);
        }
    }
}

} // namespace
