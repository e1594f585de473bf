// Whether a message waits for the step in progress to end before the error reporter shows it.
#pragma once

// While the text scrolls, a message met inside the timer's step (a link fired at the reading position, a
// running macro) would hold the step, and with it the talent's text, for as long as its dialog stands. A
// message that waits is shown as soon as the step is over, and the timer goes on stepping under its dialog;
// messages that come meanwhile wait their turn and follow it. The test is installed once by the top layer;
// without one no message waits.
using MessageWaitTest = bool (*)();
void SetMessageWaitTest(MessageWaitTest test);
