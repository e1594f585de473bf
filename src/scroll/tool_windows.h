// The prompter's companion windows as start-up and quit open and close them: the hide-background window,
// the bookmark list, the toolbar, the nonverbal-cue window and the scroll monitor.
#pragma once

#include "platform/types.h"
#include "session/prompter_calls.h"
#include "session/prompter_state.h"
#include "textengine/text_engine_types.h"

void OpenBookmarkWindow();
void CloseBookmarkWindow(SInt16 flag);
void OpenToolbarWindow();
void CloseToolbarWindow(SInt16 flag);
void UpdateToolbarWindow();
void CloseNonverbalWindow();
// Brings the scroll monitor's text to where the prompter now stands.
void SyncScrollMonitorToScroll();
// Puts myNonverbalText into the window (true when there was a window's text to fill), and redraws it.
bool PutNonverbalTextInBox();
