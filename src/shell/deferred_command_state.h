// The save questions of a pending command or quit.
#pragma once

// Each question is asked at most once per pending command or quit. A question was answered with go on: once
// its save is over (a save dialog may still be up), changes that are still unsaved mean the save was
// cancelled in its dialog or failed, and then nothing may replace or close them.
extern bool gAskedAboutText;
extern bool gAskedAboutQueue;
extern bool gAskedAboutMacro;
extern bool gTextQuestionAnswered;
extern bool gQueueQuestionAnswered;
