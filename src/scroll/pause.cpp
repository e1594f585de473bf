// Pausing the text without leaving scroll mode, resuming it, and the delay before the text starts.
#include "scroll/pause.h"

#include "foundation/dialog_items.h"
#include "foundation/media_movies.h"
#include "foundation/number_text.h"
#include "foundation/syllable_arrays.h"
#include "foundation/window_references.h"
#include "foundation/word_line_arrays.h"
#include "media/media_follow_scroll.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/pstring.h"
#include "platform/windows.h"
#include "prefs/background_kinds.h"
#include "prefs/prefs_changed.h"
#include "prefs/prefs_fields.h"
#include "resource_names.h"
#include "scroll/bookmarks.h"
#include "scroll/cue_marker.h"
#include "scroll/pacing.h"
#include "scroll/paused_hint.h"
#include "scroll/prompter_side.h"
#include "scroll/prompter_window.h"
#include "scroll/scroll_engine.h"
#include "scroll/scroll_windows.h"
#include "session/playing_media_state.h"
#include "session/prompter_background.h"
#include "session/prompter_calls.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"
#include "session/show_state.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace {

enum : SInt16 { kOkItem = 1, kCancelItem = 2 };

bool SpeedRamps() {
    return GetPref(gThePreferences, kPrefMomentum) != 0;
}

// The background music, the background movie and the live video stop with the text and go on with it,
// and so do a recording that is set to follow the scroll and the linked music player.
void MediaFollowPause() {
    MediaFollowScroll(ScrollWindow() ? GetWindowPort(ScrollWindow()) : nullptr,
                      GetPref(gThePreferences, kPrefBackgroundKind) == kPictureKindMovie, gMatrixPort);
}

bool Synchronised() {
    return GetPref(gThePreferences, kPrefPacingMode) == kPacingKaraoke;
}

// The time, in ticks, at which the recorded syllable times read the character under the cue; -1 when the
// script has no times.
SInt32 TicksAtCue() {
    if (!mySyllableArray || !myWordLineArray || !ScrollWEHandle) return -1;
    return std::max<SInt32>(
        0, GetTimeAtOffset(mySyllableArray, myWordLineArray, FindScrollExactOffset(0, nullptr)));
}

void SetMediaTicks(Movie media, double perTick, SInt32 ticks) {
    if (media && perTick > 0) SetMovieTimeValue(media, SInt32(std::lround(ticks * perTick)));
}

} // namespace

void PrompterSide::MediaToTextAtCue(bool movie, bool music) {
    if (!(movie && gTheMovie) && !(music && gTheMusic)) return;
    const SInt32 ticks = TicksAtCue();
    if (ticks < 0) return;
    if (movie) SetMediaTicks(gTheMovie, gMovieTimePerTick, ticks);
    if (music && gTheMusic) {
        SetMediaTicks(gTheMusic, gMusicTimePerTick, ticks);
        gMusicTimeAtUnpause = UInt32(ticks);
        gTickTimeAtUnpause = TickCount();
    }
}

void PrompterSide::PauseOn() {
    SetShowPaused(true);
    // With ramping the timer now runs the speed down to 0.
    gWantScrollAmount = 0;
    MediaFollowPause();
    if (Synchronised()) MediaToTextAtCue(true, true);
    CreateWindowName(1);
    ShowPausedHint();
}

void PrompterSide::PauseOff(SInt16 keepMusic) {
    SetShowPaused(false);
    // Going on ends any wait: a delay left over would hold the text as "paused" while it moves, and end the
    // next pause by itself.
    gDelayScroll = 0;
    if (!SpeedRamps()) ChangePref(PrefChange::kForTheShow, kPrefScrollSpeed, SInt16(gSaveScrollAmount));
    gWantScrollAmount = gSaveScrollAmount;
    // The bookmark the text stopped at is not the next one to stop at.
    gPausedHere = GetScrollCuePositionCharacter(nullptr);
    // After the media follow: a movie or music that had played out starts again from its beginning there.
    MediaFollowPause();
    MediaToTextAtCue(Synchronised(), keepMusic == 0);
    CreateWindowName(1);
    RemovePausedHint();
}

bool PrompterSide::IsPaused() {
    if (!SpeedRamps()) return gShow.paused;
    return gShow.paused && GetPref(gThePreferences, kPrefScrollSpeed) == 0;
}

void PrompterSide::DelayScrollStart(SInt32 seconds) {
    if (seconds < 0) seconds = 0;
    if (seconds > kMaxDelaySeconds) seconds = kMaxDelaySeconds;
    gDelayScroll = seconds * 60;
    StartScrollTickClock(TickCount());
    PauseOn();
}

void GetBeginDelay() {
    const WindowReference saved = GetPortReference();
    InitCursor();
    DialogPtr dialog = GetNewDialog(kBeginDelayDialog, nullptr, kFirstWindowOfClass);
    if (!dialog) {
        SysBeep(10);
        return;
    }
    SetWRefCon(GetDialogWindow(dialog), kBeginDelayDialog);
    GetDialogRefandSetPort(dialog);
    Str255 text;
    const std::string seconds = std::to_string(gDelayScroll / 60);
    text[0] = UInt8(seconds.size());
    std::memcpy(text + 1, seconds.data(), seconds.size());
    SetDText(dialog, kBeginDelaySecondsItem, text, true);
    SetDialogDefaultItem(dialog, kOkItem);
    SetDialogCancelItem(dialog, kCancelItem);
    ShowWindow(GetDialogWindow(dialog));
    SelectWindow(GetDialogWindow(dialog));
    ++gInModal;
    for (SInt16 item = 0; item != kCancelItem;) {
        ModalDialog(nullptr, &item);
        if (item != kOkItem) continue;
        GetDialogItemText(dialog, kBeginDelaySecondsItem, text);
        const std::string typed(PStringView(text));
        const bool number = !typed.empty() && typed.find_first_not_of("0123456789") == std::string::npos;
        if (!number) {
            SelectDialogItemText(dialog, kBeginDelaySecondsItem, 0, 32767);
            SysBeep(10);
            continue;
        }
        // More digits than any delay needs are read as the longest delay, never as a wrapped count.
        DelayScrollStart(typed.size() > 9 ? kMaxDelaySeconds : TextToWholeNumber(typed.c_str()));
        break;
    }
    --gInModal;
    DisposeDialog(dialog);
    SetPortByReference(saved);
}
