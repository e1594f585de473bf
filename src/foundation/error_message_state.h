// What the error reporter keeps: whether messages are recorded (tests) or logged instead of shown, those
// recorded, whether its dialog is up, and the messages waiting for a redraw to end.
#pragma once

#include "foundation/error_message_wait.h"

#include <deque>
#include <string>
#include <vector>

extern bool gRecordingErrorMessages;
extern bool gLoggingErrorMessages;
extern std::vector<std::string> gRecordedErrorMessages;
// Set while the dialog is up: a message raised from inside it (a failure while it draws) is dropped, but
// for one that waits for the timer's step, which is shown after it.
extern bool gShowingErrorMessage;
// Messages raised while a window was being redrawn: a dialog in the middle of drawing would leave the
// window half drawn and run a modal loop inside its update, so they wait until the update is done; and those
// that wait for the timer's step (MessageWaitTest). Kept in UTF-8, shown in order.
extern std::deque<std::string> gDeferredErrorMessages;
// The waiting messages are to be shown once the current event is over.
extern bool gDeferredErrorMessagesCalled;
// The top layer's answer to whether a message waits for the timer's step.
extern MessageWaitTest gMessageWaitTest;
// The top layer's answer to whether a message is held for the end of the show, what it calls as one is
// held, and the messages held (UTF-8, oldest first).
extern MessageHoldTest gMessageHoldTest;
extern MessageHeldNotice gMessageHeldNotice;
extern std::deque<std::string> gHeldErrorMessages;
// Where they and the messages after them come up once the show is over (SetHeldMessagesScreen).
extern Rect gHeldMessagesScreen;
