// The error dialog itself: the message shown, the check box that silences the rest of the run, the port
// and modal count restored afterwards, and the messages held while a show is on.
#include "foundation/error_dialog.h"
#include "foundation/error_message_wait.h"
#include "foundation/event_state.h"
#include "foundation/window_references.h"
#include "platform/dialogs.h"
#include "platform/pstring.h"
#include "platform/resources.h"
#include "platform/timers.h"
#include "resource_names.h"
#include "session/session_globals.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace {

struct Script {
    int step = 0;
    std::string shownText;
    SInt16 shownCheck = -1;
    SInt16 modalWhileShown = 0;
};

// Plays the user: reads the dialog, ticks the check box, then presses OK.
void PlayUser(EventLoopTimerRef, void* data) {
    auto* script = static_cast<Script*>(data);
    DialogPtr dialog = GetDialogFromWindow(FrontWindow());
    if (!dialog) return;
    if (script->step == 0) {
        Str255 text;
        GetDialogItemText(dialog, kErrorMessageItem, text);
        script->shownText = std::string(PStringView(text));
        script->shownCheck = GetDialogItemValue(dialog, kErrorSilenceItem);
        script->modalWhileShown = gInModal;
        PressDialogItem(dialog, kErrorSilenceItem);
    } else if (script->step == 1) {
        EXPECT_EQ(GetDialogItemValue(dialog, kErrorSilenceItem), 1);
        PressDialogItem(dialog, kErrorOKItem);
    }
    ++script->step;
}

TEST(ErrorDialog, ShowsTheMessageAndItsCheckBoxSilencesTheRest) {
    ResFileRefNum app = OpenResFile(ORVALIS_RESOURCE_FILE, fsRdPerm);
    ASSERT_GT(app, 0);
    SetErrorMessageRecording(false);
    gDontDisplayErrorMessages = 0;
    GWorldPtr home;
    Rect r{0, 0, 8, 8};
    ASSERT_EQ(NewGWorld(&home, 32, &r, nullptr, nullptr, 0), noErr);
    SetGWorld(home, nullptr);

    Script script;
    EventLoopTimerRef timer;
    InstallEventLoopTimer(0.02, 0.02, PlayUser, &script, &timer);
    DoErrorMessageText("No SyllableHdl in HighlightSyllables");
    RemoveEventLoopTimer(timer);

    EXPECT_EQ(script.shownText, "No SyllableHdl in HighlightSyllables");
    EXPECT_EQ(script.shownCheck, 0);
    EXPECT_EQ(script.modalWhileShown, 1);
    EXPECT_EQ(gInModal, 0);
    EXPECT_EQ(gDontDisplayErrorMessages, 1);
    CGrafPtr port;
    GetGWorld(&port, nullptr);
    EXPECT_EQ(port, home);
    EXPECT_EQ(gPortCount, 0);
    EXPECT_EQ(FrontWindow(), nullptr);

    // Silenced: no dialog comes up at all (the test would hang waiting for OK otherwise).
    DoErrorMessageText("Never shown");
    EXPECT_EQ(FrontWindow(), nullptr);

    gDontDisplayErrorMessages = 0;
    DisposeGWorld(home);
    CloseResFile(app);
}

} // namespace

namespace {

struct PaintScript {
    bool dialogSeenDuringUpdate = false;
    bool updateFinished = false;
    bool dialogSeenAfterUpdate = false;
};
PaintScript gPaint;

OSStatus FailingUpdateHandler(const PlatformEvent& event, void*) {
    if (event.kind != EventKind::WindowUpdate) return eventNotHandledErr;
    DoErrorMessageText("Failure while drawing");
    // Had the dialog run here, its modal loop would have ended before this line.
    gPaint.dialogSeenDuringUpdate = GetDialogFromWindow(FrontWindow()) != nullptr;
    gPaint.updateFinished = true;
    return noErr;
}

void PressOkAfterUpdate(EventLoopTimerRef, void*) {
    DialogPtr dialog = GetDialogFromWindow(FrontWindow());
    if (!dialog) return;
    gPaint.dialogSeenAfterUpdate = gPaint.updateFinished;
    PressDialogItem(dialog, kErrorOKItem);
}

TEST(ErrorDialog, AMessageRaisedWhileAWindowIsRedrawnComesAfterTheRedraw) {
    ResFileRefNum app = OpenResFile(ORVALIS_RESOURCE_FILE, fsRdPerm);
    ASSERT_GT(app, 0);
    SetErrorMessageRecording(false);
    gDontDisplayErrorMessages = 0;
    gPaint = PaintScript{};
    Rect bounds{100, 100, 200, 300};
    WindowPtr window = NewCWindow(nullptr, &bounds, nullptr, true, 0, nullptr, false, 0);
    EventHandlerRef handler = InstallWindowEventHandler(window, FailingUpdateHandler, nullptr);
    EventLoopTimerRef timer;
    InstallEventLoopTimer(0.02, 0.02, PressOkAfterUpdate, nullptr, &timer);
    Rect all{0, 0, 100, 200};
    InvalWindowRect(window, &all);
    for (int i = 0; i < 200 && !gPaint.dialogSeenAfterUpdate; ++i)
        Delay(1, nullptr);
    EXPECT_TRUE(gPaint.updateFinished);
    EXPECT_FALSE(gPaint.dialogSeenDuringUpdate);
    EXPECT_TRUE(gPaint.dialogSeenAfterUpdate);
    RemoveEventLoopTimer(timer);
    RemoveEventHandler(handler);
    DisposeWindow(window);
    CloseResFile(app);
}

} // namespace

namespace {

struct LongMessageSeen {
    std::string message;
    bool seen = false;
    SInt16 textHeight = 0, cutHeight = 0;
    Rect text{}, ok{}, check{};
};
LongMessageSeen gLong;

void MeasureAndPressOk(EventLoopTimerRef, void*) {
    DialogPtr dialog = GetDialogFromWindow(FrontWindow());
    if (!dialog || gLong.seen) return;
    gLong.seen = true;
    gLong.textHeight = DialogItemTextHeight(dialog, kErrorMessageItem);
    gLong.text = GetDialogItemRect(dialog, kErrorMessageItem);
    gLong.ok = GetDialogItemRect(dialog, kErrorOKItem);
    gLong.check = GetDialogItemRect(dialog, kErrorSilenceItem);
    // What the first 255 characters alone would take: the whole message takes more.
    SetDialogItemTextUtf8(dialog, kErrorMessageItem, gLong.message.substr(0, 255));
    gLong.cutHeight = DialogItemTextHeight(dialog, kErrorMessageItem);
    PressDialogItem(dialog, kErrorOKItem);
}

} // namespace

// A message naming a long path is neither cut at 255 characters nor at the dialog's first height: the dialog
// grows to hold every line, its button and check box below the text.
TEST(ErrorDialog, ALongMessageIsShownWhole) {
    ResFileRefNum app = OpenResFile(ORVALIS_RESOURCE_FILE, fsRdPerm);
    ASSERT_GT(app, 0);
    SetErrorMessageRecording(false);
    gDontDisplayErrorMessages = 0;
    gLong = LongMessageSeen{};
    const std::string path = "/" + std::string(40, 'a') + "/" + std::string(60, 'b') + "/" +
                             std::string(60, 'c') + "/" + std::string(50, 'd');
    const std::string message =
        "The link's file \"" + path +
        "\" was not opened: it leads outside the document's folder and the program's own "
        "folders, and only files there may be opened this way.";
    ASSERT_GT(message.size(), 300u);
    gLong.message = message;
    EventLoopTimerRef timer;
    InstallEventLoopTimer(0.02, 0.02, MeasureAndPressOk, nullptr, &timer);
    DoErrorMessageText(message);
    RemoveEventLoopTimer(timer);

    ASSERT_TRUE(gLong.seen);
    EXPECT_GT(gLong.textHeight, gLong.cutHeight);
    EXPECT_GE(gLong.text.bottom - gLong.text.top, gLong.textHeight);
    EXPECT_GE(gLong.ok.top, gLong.text.bottom);
    EXPECT_GE(gLong.check.top, gLong.text.bottom);
    gDontDisplayErrorMessages = 0;
    CloseResFile(app);
}

namespace {

bool gOnAir = false;
int gHeldNotices = 0;
std::vector<std::string> gShownTexts;

void ReadAndPressOk(EventLoopTimerRef, void*) {
    DialogPtr dialog = GetDialogFromWindow(FrontWindow());
    if (!dialog) return;
    Str255 text;
    GetDialogItemText(dialog, kErrorMessageItem, text);
    gShownTexts.emplace_back(PStringView(text));
    PressDialogItem(dialog, kErrorOKItem);
}

// During a show no dialog comes up over the talent's text: the messages are held, the displays told each
// time, and once the show is over their dialogs come up in turn. One raised inside a dialog shows at once.
TEST(ErrorDialog, MessagesDuringAShowAreHeldAndComeUpInTurnOnceItIsOver) {
    ResFileRefNum app = OpenResFile(ORVALIS_RESOURCE_FILE, fsRdPerm);
    ASSERT_GT(app, 0);
    SetErrorMessageRecording(false);
    gDontDisplayErrorMessages = 0;
    gOnAir = true;
    gHeldNotices = 0;
    gShownTexts.clear();
    SetMessageHoldTest([] { return gOnAir; }, [] { ++gHeldNotices; });
    EventLoopTimerRef timer;
    InstallEventLoopTimer(0.02, 0.02, ReadAndPressOk, nullptr, &timer);

    DoErrorMessageText("First");
    DoErrorMessageText("Second");
    EXPECT_TRUE(gShownTexts.empty()) << "no dialog during the show";
    EXPECT_EQ(HeldMessages(), (std::deque<std::string>{"First", "Second"}));
    EXPECT_EQ(gHeldNotices, 2);
    EXPECT_FALSE(ShowHeldMessages()) << "still on air";

    ++gInModal;
    DoErrorMessageText("Inside a dialog");
    --gInModal;
    EXPECT_EQ(gShownTexts, std::vector<std::string>{"Inside a dialog"});

    gOnAir = false;
    EXPECT_TRUE(ShowHeldMessages());
    EXPECT_TRUE(HeldMessages().empty());
    EXPECT_EQ(gHeldNotices, 3) << "the displays told the messages have gone";
    for (int i = 0; i < 200 && gShownTexts.size() < 3; ++i)
        Delay(1, nullptr);
    EXPECT_EQ(gShownTexts, (std::vector<std::string>{"Inside a dialog", "First", "Second"}));
    EXPECT_FALSE(ShowHeldMessages()) << "nothing left";

    RemoveEventLoopTimer(timer);
    SetMessageHoldTest(nullptr, nullptr);
    CloseResFile(app);
}

} // namespace
