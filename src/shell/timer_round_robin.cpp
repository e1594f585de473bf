// The round robin of idle jobs: one slot per timer call, so that a call stays short at sixty a second.
#include "foundation/window_registry.h"
#include "shell/periodic_timer.h"

#include "controls/control_records.h"
#include "controls/edit_fields.h"
#include "foundation/error_message_wait.h"
#include "foundation/event_state.h"
#include "macros/macro_services.h"
#include "macros/macro_windows.h"
#include "media/playing_media.h"
#include "platform/clock.h"
#include "platform/drawing.h"
#include "platform/memory.h"
#include "platform/speech.h"
#include "prefs/prefs_fields.h"
#include "scroll/edit_window.h"
#include "scroll/pause.h"
#include "scroll/prompter_window.h"
#include "scroll/scroll_windows.h"
#include "session/playing_media_state.h"
#include "session/prompter_background.h"
#include "session/session_globals.h"
#include "shell/event_handlers.h"
#include "shell/handed_files.h"
#include "textengine/text_engine.h"
#include "texttools/color_chart.h"

namespace {

// The speech block is freed once the channel has said it.
void ReleaseFinishedSpeech() {
    if (!gSpeechBuffer || !gChan || IsSpeaking(gChan)) return;
    DisposePtr(gSpeechBuffer);
    gSpeechBuffer = nullptr;
    gSpeakingHelpText = false;
}

void RunDueTimedMacro() {
    if (GetPref(gThePreferences, kPrefTimedMacrosOff) != 0) return;
    if (gNextTimedMacroTime == 0 || gNextTimedMacroTime >= CurrentDateTime()) return;
    RunMacroByName(gTimedMacroName);
    gNextTimedMacroTime = GetNextTimedMacro(gTimedMacroName);
    UpdateMacroExecutingInfo(-1);
}

// The caret of a text blinks from the timer; the port it draws in is the text's own, and a window shows
// what was drawn only once its port is flushed.
void BlinkCaret(WEReference text, GrafPtr port, WindowPtr window) {
    if (!text || !port || gInModal != 0 || FunctionsSearchHasFocus()) return;
    GrafPtr saved;
    GetPort(&saved);
    SetPort(port);
    UInt32 sleep = 0;
    WEIdle(&sleep, text);
    if (window && port == GetWindowPort(window)) QDFlushPortBuffer(port, nullptr);
    SetPort(saved);
}

// Takes a shown caret off; the port is flushed only when there was one.
void HideCaret(WEReference text, GrafPtr port, WindowPtr window) {
    if (!text || !port) return;
    GrafPtr saved;
    GetPort(&saved);
    SetPort(port);
    if (WEHideCaret(text) && window && port == GetWindowPort(window)) QDFlushPortBuffer(port, nullptr);
    SetPort(saved);
}

// Whether the prompter's text stands still for the operator to edit: in edit mode, or scrolling with the
// text editable and paused.
bool PrompterTextStill() {
    return gShow.mode == kScrollOff || (gShow.mode == kScrollOnEditable && gShow.paused);
}

} // namespace

void RunRoundRobinSlot(SInt16 slot) {
    switch (slot) {
    case kDeferredCommandSlot:
        RunDeferredCommand();
        OpenFilesHandedDuringShow();
        // The messages held during the show come up once it is over and nothing modal is up.
        if (gInModal == 0) ShowHeldMessages();
        break;
    case kPrompterCaretSlot:
        // A tool window's field holding the keyboard focus blinks its caret instead of the prompter's.
        // The prompter's caret blinks only while its text stands still. A caret left shown when the text
        // starts to move would be carried along in the scrolling text: it is taken off instead.
        if (!PrompterTextStill()) HideCaret(ScrollWEHandle, myScrollWindowAlias, ScrollWindow());
        if (gHasfocus && gInModal == 0)
            IdleMyEditFields();
        else if (PrompterTextStill())
            BlinkCaret(ScrollWEHandle, myScrollWindowAlias, ScrollWindow());
        break;
    case kEditCaretSlot:
        // The edit window takes typing in edit mode and while the text scrolls editable; its port, flushed
        // here, is how what was typed or selected there reaches the screen.
        if (gShow.mode != kScrollOn && RegisteredWindowPtr(kEditWindowReference))
            BlinkCaret(EditWEHandle, GetWindowPort(RegisteredWindowPtr(kEditWindowReference)),
                       RegisteredWindowPtr(kEditWindowReference));
        break;
    case kMatrixMovieSlot:
        if (gTheMovie && gMatrixPort) gTheMovie = ContinueMovie(gTheMovie, gMatrixPort);
        break;
    case kMusicSlot:
        if (gTheMusic)
            gTheMusic = ContinueMusic(gTheMusic, ScrollWindow() ? GetWindowPort(ScrollWindow()) : nullptr);
        break;
    case kSpeechSlot:
        ReleaseFinishedSpeech();
        break;
    case kFunctionsSearchSlot:
        ReshuffleColorChart();
        break;
    case kTimedMacroSlot:
        RunDueTimedMacro();
        break;
    default:
        // The macro editor's caret, the compiling of a pending macro, the functions search field, the help
        // and record movies: each belongs to a window that is not part of the program yet. The prompter's
        // movies step on every call instead (periodic_timer.cpp).
        break;
    }
}
