// Walking a script queue while it scrolls: the script that asked to go on at its end opens the next one,
// which starts by itself (after its wait) or waits paused, as its queue element says.
#include "media/queue_records.h"
#include "prefs/prefs_changed.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "scroll/pause.h"
#include "scroll/prompter_window.h"
#include "scroll/scroll_position.h"
#include "session/commands.h"
#include "session/script_document.h"
#include "session/script_queue_state.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"
#include "session/show_state.h"
#include "shell/held_queue_scripts.h"
#include "shell/menus.h"
#include "shell/mode_switching.h"
#include "shell/scroll_tick.h"

namespace {

// Scrolling this far back puts a script that is read backwards at its end.
constexpr SInt32 kToTheEnd = -1073741823;

} // namespace

void OpenNextQueueScript() {
    if (!skiptonext || IsPaused() || gScriptsMenuExists == 0) return;
    const SInt16 direction = GetPref(gThePreferences, kPrefScrollDirection);
    const SInt16 target = nexttoskipto;
    skiptonext = false;
    nexttoskipto = 0;
    // A running queue never waits on a question: changes to the script just read are held, to be asked
    // about on the operator's side when the show is over, and the next script comes on as any other. Only
    // changes that cannot be held keep the script on air, held at its end, with the reason said.
    if (!HoldChangedQueueScript()) {
        PauseOn();
        return;
    }
    // The next script scrolls as the one read did: editable when the operator scrolls with the text
    // editable, so that a correction can still be typed in it.
    const SInt16 mode = gShow.mode == kScrollOnEditable ? kScrollOnEditable : kScrollOn;
    DoCommand((SInt32(gScriptsMenuExists) << 16) + target);
    StartScroll(mode);
    ChangePref(PrefChange::kFromScript, kPrefScrollDirection, direction);
    const SInt32 element = gDocument.currentScriptItem - 1;
    if (!GetQueueFlag(gQueue, element, QueueFlag::AutoStart)) {
        PauseOn();
    } else {
        PauseOff(0);
        if (const UInt16 wait = GetQueueFlag(gQueue, element, QueueFlag::WaitBefore); wait != 0) {
            gDelayScroll = SInt32(wait) * 60;
            PauseOn();
            SetShowPaused(true);
        }
    }
    if (direction < 0 && myScrollWindowAlias) ScrollScrollThisMuch(kToTheEnd, 0);
}
