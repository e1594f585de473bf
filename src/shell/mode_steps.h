// The steps the scroll and edit mode switches share. Private to the mode switches.
#pragma once

#include "platform/timers.h"
#include "session/shell_calls.h"
#include "textengine/text_engine_types.h"

// Holds a switch's re-entry flag for the length of one call.
class ReentryGuard {
  public:
    explicit ReentryGuard(bool& flag) : flag_(flag), entered_(!flag) { flag_ = true; }
    ~ReentryGuard() {
        if (entered_) flag_ = false;
    }
    bool Entered() const { return entered_; }

  private:
    bool& flag_;
    bool entered_;
};

void InstallModeTimer(EventTimerInterval interval);
// Tells the open mandala and overlay editors that the mode changed.
void TellEditors();
// Sets the prompter's opacity while scrolling.
void SetScrollOpacity(float alpha);
bool TransformationsAsked();
// Fresh copies of the script before any transformation; false when none is asked or the copies could not
// all be made, and the text must then stay as it is.
bool BackUpBeforeTransforming();
void ShowMergesAndLinks();
void AddLoopingText();
void RemoveLoopingText();
void SaveStartRects();
// Full screen, the set screen size's stored place, or the content size as it is.
void SizeWindowForScrolling();
void ErasePrompter();
