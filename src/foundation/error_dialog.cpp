// The error dialog: one message at a time, a check box that silences the rest of the run, and the
// recording sink that tests and headless runs use instead.
#include "foundation/error_dialog.h"
#include "foundation/dialog_filters.h"
#include "foundation/error_message_state.h"
#include "foundation/error_message_wait.h"

#include "foundation/dialog_items.h"
#include "foundation/dialog_size.h"
#include "foundation/event_state.h"
#include "foundation/window_references.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/drawing.h"
#include "platform/events.h"
#include "platform/geometry.h"
#include "platform/modal_placement.h"
#include "platform/pstring.h"
#include "platform/text_encoding.h"
#include "platform/windows.h"
#include "resource_names.h"

#include <cstdio>
#include <deque>

namespace {

// A long message (a file's whole path) takes more lines than the dialog holds: the dialog grows down to
// show all of it, its button and check box below.
void FitMessage(DialogPtr dialog) {
    GrowDialogToItemText(dialog, kErrorMessageItem, {kErrorOKItem, kErrorSilenceItem});
}

void CallDeferredMessages();
bool MessageHeld();

// The message in UTF-8, so that characters Mac Roman cannot hold are shown as they are.
void ShowErrorDialog(const std::string& message) {
    gShowingErrorMessage = true;
    WindowReference saved = GetPortReference();
    InitCursor();
    const bool onShowsScreen = !EmptyRect(&gHeldMessagesScreen);
    if (onShowsScreen) SetOperatorScreenBounds(gHeldMessagesScreen);
    if (DialogPtr dialog = GetNewDialog(kErrorDialogID, nullptr, kFirstWindowOfClass)) {
        SetWRefCon(GetDialogWindow(dialog), kErrorDialogID);
        GetDialogRefandSetPort(dialog);
        SetDialogItemTextUtf8(dialog, kErrorMessageItem, message);
        FitMessage(dialog);
        ShowWindow(GetDialogWindow(dialog));
        SelectWindow(GetDialogWindow(dialog));
        SetMessageButton(dialog, kErrorOKItem);
        SetCheckbox(dialog, kErrorSilenceItem, gDontDisplayErrorMessages);
        DrawDialog(dialog);

        ++gInModal;
        SInt16 item = 0;
        while (item != kErrorOKItem) {
            MovableDialog(nullptr, &item);
            if (item == kErrorSilenceItem) DoCheckbox(dialog, kErrorSilenceItem, &gDontDisplayErrorMessages);
        }
        --gInModal;
        DisposeDialog(dialog);
    }
    if (onShowsScreen) SetOperatorScreenBounds(Rect{});
    SetPortByReference(saved);
    gShowingErrorMessage = false;
    // Those that came while it stood.
    if (!gDeferredErrorMessages.empty()) CallDeferredMessages();
}

void ShowDeferredMessages(void*);

void CallDeferredMessages() {
    if (gDeferredErrorMessagesCalled) return;
    gDeferredErrorMessagesCalled = true;
    CallAfterCurrentEvent(ShowDeferredMessages, nullptr);
}

// One at a time, in order: a message that comes while one is shown (the timer steps on under it) is shown
// after it, once the dialog has closed.
void ShowDeferredMessages(void*) {
    gDeferredErrorMessagesCalled = false;
    if (gShowingErrorMessage) return;
    while (!gDeferredErrorMessages.empty()) {
        std::string text = std::move(gDeferredErrorMessages.front());
        gDeferredErrorMessages.pop_front();
        if (gDontDisplayErrorMessages) continue;
        if (gLoggingErrorMessages || !IsPlatformStarted())
            std::fprintf(stderr, "Orvalis: %s\n", text.c_str());
        else
            ShowErrorDialog(text);
    }
    // The show's messages have all been shown: the next come up where every message does.
    if (gHeldErrorMessages.empty() && !MessageHeld()) gHeldMessagesScreen = Rect{};
}

bool MessageWaits() {
    return gMessageWaitTest && gMessageWaitTest();
}

bool MessageHeld() {
    return gInModal == 0 && gMessageHoldTest && gMessageHoldTest();
}

} // namespace

void SetMessageWaitTest(MessageWaitTest test) {
    gMessageWaitTest = test;
}

void SetHeldMessagesScreen(const Rect& screen) {
    gHeldMessagesScreen = screen;
}

void SetMessageHoldTest(MessageHoldTest test, MessageHeldNotice notice) {
    gMessageHoldTest = test;
    gMessageHeldNotice = notice;
}

const std::deque<std::string>& HeldMessages() {
    return gHeldErrorMessages;
}

bool ShowHeldMessages() {
    if (gHeldErrorMessages.empty() || gShowingErrorMessage || MessageHeld()) return false;
    // Shown as they would have been then, in order; the displays that named them are told they have gone.
    std::deque<std::string> held;
    held.swap(gHeldErrorMessages);
    if (gMessageHeldNotice) gMessageHeldNotice();
    for (std::string& message : held)
        gDeferredErrorMessages.push_back(std::move(message));
    CallDeferredMessages();
    return true;
}

void SetErrorMessageLogging(bool on) {
    gLoggingErrorMessages = on;
}
void SetErrorMessageRecording(bool on) {
    gRecordingErrorMessages = on;
}
bool IsErrorMessageRecording() {
    return gRecordingErrorMessages;
}
const std::vector<std::string>& RecordedErrorMessages() {
    return gRecordedErrorMessages;
}
void ClearRecordedErrorMessages() {
    gRecordedErrorMessages.clear();
}

void DoErrorMessage(ConstStr255Param message) {
    DoErrorMessageUtf8(MacRomanToUtf8(PStringView(message)));
}

void DoErrorMessageUtf8(const std::string& message) {
    if (gDontDisplayErrorMessages) return;
    const bool waits = MessageWaits();
    if (gShowingErrorMessage && !waits) return;
    if (gRecordingErrorMessages) {
        // Recorded as Mac Roman, as every other text of the program is kept.
        gRecordedErrorMessages.push_back(Utf8ToMacRoman(message).substr(0, 255));
        return;
    }
    if (MessageHeld() && !gLoggingErrorMessages && IsPlatformStarted()) {
        gHeldErrorMessages.push_back(message);
        if (gMessageHeldNotice) gMessageHeldNotice();
        return;
    }
    if (waits || IsHandlingUpdateEvent()) {
        gDeferredErrorMessages.push_back(message);
        CallDeferredMessages();
        return;
    }
    if (gLoggingErrorMessages || !IsPlatformStarted()) {
        std::fprintf(stderr, "Orvalis: %s\n", message.c_str());
        return;
    }
    ShowErrorDialog(message);
}

// Whole: a message naming a long path runs past 255 characters, and cut there it would stop mid-sentence.
void DoErrorMessageText(const std::string& message) {
    DoErrorMessageUtf8(MacRomanToUtf8(message));
}
