// Tapping syllable times: while the syllable-timing run records, each press of the space bar stamps the
// syllable it waits for with the time it was heard.
#include "shell/key_stages.h"

#include "foundation/media_movies.h"
#include "foundation/syllable_arrays.h"
#include "platform/clock.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "scroll/highlight.h"
#include "scroll/prompter_window.h"
#include "session/playing_media_state.h"
#include "session/script_document.h"
#include "shell/script_documents.h"
#include "textengine/text_engine.h"
#include "texttools/syllable_sync.h"

namespace {

// The media clock in ticks, less the time the key waited before it reached us, so that a late event
// does not make the syllable late.
SInt32 TapTime(const PlatformEvent& event) {
    const UInt32 now = TickCount();
    Movie media = nullptr;
    double perTick = 0;
    if (gTheMusic && gMusicTimePerTick > 0) {
        media = gTheMusic;
        perTick = gMusicTimePerTick;
    } else if (gTheMovie && gMovieTimePerTick > 0) {
        media = gTheMovie;
        perTick = gMovieTimePerTick;
    }
    if (!media) return SylTapTime(false, 0, event.when, now);
    const SInt32 clock =
        SylMediaClock(IsMovieRunning(media), SInt32(double(GetMediaTime(media)) / perTick), now);
    return SylTapTime(true, clock, event.when, now);
}

// The tapped syllable takes the prompter's text colour, which tells it from the syllables still waiting;
// the change shows at once, also while the text stands still.
void ShowTappedSyllable(SInt32 syllable) {
    if (!ScrollWEHandle) return;
    const SInt32 start = SyllableArrayAccessor(mySyllableArray, syllable, kSyllableStart, myWordLineArray);
    const SInt32 end = SyllableArrayAccessor(mySyllableArray, syllable, kSyllableEnd, myWordLineArray);
    WEFeatureFlag(weFAutoScroll, 0, ScrollWEHandle);
    ColourRangeAndShow(start, end, GetPref(gThePreferences, kPrefPrompterFormat).textColor);
}

} // namespace

bool TapSyllableKey(const PlatformEvent& event) {
    if (!gRecordingTaps || event.charCode != ' ') return false;
    const SInt32 syllable = gSylWaitingForThisTap;
    if (syllable < 0 || syllable >= gTotalSyllables) return false;
    // A tap before the media clock's start is stored as 0; an array shorter than its count takes nothing.
    if (SyllableArraySetter(mySyllableArray, syllable, TapTime(event), kSyllableTime) == 0)
        ShowTappedSyllable(syllable);
    gSylWaitingForThisTap = syllable + 1;
    MarkDocumentChanged();
    SylSyncShowTapped(syllable);
    return true;
}
