// What the error reporter keeps: whether messages are recorded (tests) or logged instead of shown, those
// recorded, whether its dialog is up, and the messages waiting for a redraw to end.
#pragma once

#include <deque>
#include <string>
#include <vector>

extern bool gRecordingErrorMessages;
extern bool gLoggingErrorMessages;
extern std::vector<std::string> gRecordedErrorMessages;
// Set while the dialog is up: a message raised from inside it (a failure while it draws) is dropped.
extern bool gShowingErrorMessage;
// Messages raised while a window was being redrawn: a dialog in the middle of drawing would leave the
// window half drawn and run a modal loop inside its update, so they wait until the update is done. Kept in
// UTF-8.
extern std::deque<std::string> gDeferredErrorMessages;
