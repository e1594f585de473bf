// Whether a message waits for the step in progress to end before the error reporter shows it.
#pragma once

#include "platform/geometry.h"

#include <deque>
#include <string>

// While the text scrolls, a message met inside the timer's step (a link fired at the reading position, a
// running macro) would hold the step, and with it the talent's text, for as long as its dialog stands. A
// message that waits is shown as soon as the step is over, and the timer goes on stepping under its dialog;
// messages that come meanwhile wait their turn and follow it. The test is installed once by the top layer;
// without one no message waits.
using MessageWaitTest = bool (*)();
void SetMessageWaitTest(MessageWaitTest test);

// While a show is on, a message's dialog would stand over the talent's text and take the keys from the
// prompter: the message is held instead, the operator's displays name it (the notice, called each time one
// is held), and its dialog comes up once the show is over (ShowHeldMessages). A message raised inside a
// dialog the operator has up is shown there as ever. The test is installed once by the top layer; without
// one no message is held.
using MessageHoldTest = bool (*)();
using MessageHeldNotice = void (*)();
void SetMessageHoldTest(MessageHoldTest test, MessageHeldNotice notice);
// The messages held, oldest first (UTF-8).
const std::deque<std::string>& HeldMessages();
// Shows the held messages' dialogs in turn, once nothing holds them any more; true when any was shown.
bool ShowHeldMessages();
// The screen (global bounds) where the messages of a show come up once it is over: the operator's, on two
// monitors, which the show's end leaves with the menus gone back to the prompter on the talent's. Kept until
// the messages waiting have been shown; empty, they come up where every message does.
void SetHeldMessagesScreen(const Rect& screen);
