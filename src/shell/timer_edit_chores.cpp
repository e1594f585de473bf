// What the timer does on each call in edit mode: finished sounds, the rectangles that blink while a
// modifier key is held over the prompter, the script measured again after typing, and the idle macro.
#include "shell/periodic_timer.h"
#include "shell/periodic_timer_state.h"

#include "foundation/sound_effects.h"
#include "foundation/text_counting.h"
#include "foundation/word_line_arrays.h"
#include "macros/macro_services.h"
#include "platform/events.h"
#include "platform/memory.h"
#include "platform/windows.h"
#include "prefs/prefs_fields.h"
#include "scroll/prompter_drawing.h"
#include "scroll/prompter_window.h"
#include "scroll/script_measures.h"
#include "scroll/scroll_position.h"
#include "scroll/scroll_windows.h"
#include "session/session_globals.h"
#include "shell/event_handlers.h"
#include "shell/rect_tracking.h"

namespace {

constexpr SInt16 kBlinkPhases = 10;
constexpr SInt16 kIdleMacro = 37;

// The rectangle is framed on the first call of every ten, so it blinks while the key is held. Once the key
// is let go, a frame left on the prompter is drawn over by the prompter's own picture, so none stays over
// the text.
void BlinkWhileHeld(RectBlink& blink, bool held, const Rect& rectangle, SInt16 markSize) {
    if (!held) {
        if (blink.shown && ScrollWindow()) {
            const Rect content = GetScrollWindowContent();
            InvalWindowRect(ScrollWindow(), &content);
        }
        blink = {};
        return;
    }
    if (blink.phase == 0) {
        BlinkRects(&rectangle, nullptr, markSize);
        blink.shown = !blink.shown;
    }
    if (++blink.phase >= kBlinkPhases) blink.phase = 0;
}

// Option shows where the text scrolls and command where the background picture stands, while a
// background is set and the prompter is in front.
void BlinkLayoutRectangles() {
    const bool shows = !inBackground && GetPref(gThePreferences, kPrefBackgroundKind) != 0 &&
                       ScrollWindow() && FrontNonFloatingWindow() == ScrollWindow() && !geeMouseIsDown;
    const UInt16 modifiers = shows ? GetCurrentKeyModifiers() : 0;
    BlinkWhileHeld(gScrollingRectBlink, modifiers & optionKey, GetPref(gThePreferences, kPrefTextBoxRect), 6);
    BlinkWhileHeld(gPictureRectBlink, modifiers & cmdKey, gPictureRect, 6);
}

// Macro 37 runs once after the set number of idle calls; input starts the count again.
void RunIdleMacro() {
    const SInt32 rounds = GetPref(gThePreferences, kPrefIdleMacroRounds);
    if (rounds == 0 || rounds == gNothingHappened) return;
    if (++gNothingHappened == rounds && GetPref(gThePreferences, kPrefSkipIdleMacro37) == 0 && !inBackground)
        RunMacroByID(kIdleMacro);
}

// The script is measured again once typing has paused for a while, not on every key, in shares between
// the keys that come meanwhile.
void RecountScript() {
    if (gWaitToUpdateWordCount == 0 || --gWaitToUpdateWordCount != 0) return;
    MeasureScriptTextInShares();
}

} // namespace

void DoEditChores() {
    CheckSoundsDone();
    BlinkLayoutRectangles();
    RecountScript();
    RunIdleMacro();
}
