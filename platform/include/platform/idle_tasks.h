// Work that waits for the event loop to be idle: a task asked for runs once, after the events and timer
// fires at hand are handled and before the loop waits for the next ones. Asking allocates nothing, so the
// scroll's step can hand work it need not do within its frame to the time between frames.
#pragma once

using IdleTaskProc = void (*)();

// The task runs at the loop's next idle moment; asked again before then, it still runs once. At most eight
// different tasks wait at a time (a ninth is run at once).
void RunWhenIdle(IdleTaskProc task);
// Runs the waiting tasks now, in the order asked; the event loop does this by itself.
void RunIdleTasks();
