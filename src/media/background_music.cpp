// The background music: opened with the script, played while the scroll runs unpaused, looped when the
// preferences ask (but not when it paces the scroll), and its time estimated for the synchronised pacing.
#include "media/background_media.h"
#include "media/playing_media.h"
#include "session/prompter_state.h"

#include "foundation/error_dialog.h"
#include "foundation/media_movies.h"
#include "foundation/message_params.h"
#include "foundation/program_strings.h"
#include "platform/clock.h"
#include "platform/pstring.h"
#include "platform/text_encoding.h"
#include "prefs/prefs_fields.h"
#include "resource_names.h"
#include "session/playing_media_state.h"
#include "session/scroll_to_file.h"
#include "session/session_globals.h"

#include <cmath>

namespace {

bool ScrollRunsUnpaused() {
    return gShow.mode != kScrollOff && !gShow.paused;
}

} // namespace

Movie GetTheMusic(const std::string& name, const std::string& folder, const std::string& alternate,
                  bool* foundInAlternate, GrafPtr) {
    if (foundInAlternate) *foundInAlternate = false;
    if (name.empty()) return nullptr;
    OSErr err = noErr;
    Movie music = OpenMediaMovie(JoinMediaPath(folder, name), &err);
    if (!music && err == fnfErr && !alternate.empty()) {
        music = OpenMediaMovie(JoinMediaPath(alternate, name), &err);
        if (music && foundInAlternate) *foundInAlternate = true;
    }
    if (!music) {
        // A file that is not there may be on a disk not mounted now; one that is there but does not play
        // is worth saying.
        if (err != fnfErr) ReportUnplayableMedia(name);
        return nullptr;
    }
    gMusicTimeScale = kMediaTimeScale;
    gMusicTimePerTick = kMediaTimeScale / 60.0;
    return music;
}

SInt16 StartTheMusic(Movie music, GrafPtr) {
    if (!music) return 1;
    // Music with pictures shows none of them.
    music->box = Rect{};
    GoToBeginningOfMovie(music);
    StartMovie(music);
    gPlayingMusic = true;
    return 0;
}

void UpdateMusicInfo(Movie music, GrafPtr port) {
    if (!music) return;
    if (!gPlayingMusic) StartTheMusic(music, port);
    if (!ScrollRunsUnpaused()) {
        StopMovie(music);
    } else if (!gScrollToFile) {
        StartMovie(music);
    }
    gMusicTimeAtUnpause = UInt32(std::trunc(GetMediaTime(music) / gMusicTimePerTick));
    gTickTimeAtUnpause = TickCount();
}

Movie ContinueMusic(Movie music, GrafPtr port) {
    if (!gPlayingMusic) return music;
    if (music && !IsMovieDone(music)) {
        MoviesTask(music, port);
        return music;
    }
    const bool loops = GetPref(gThePreferences, kPrefMusicLoops) != 0 &&
                       GetPref(gThePreferences, kPrefPacingMode) != kPacingKaraoke;
    if (gTheMusic && loops && !MovieFailed(gTheMusic)) {
        GoToBeginningOfMovie(gTheMusic);
        if (ScrollRunsUnpaused() && !gScrollToFile) StartMovie(gTheMusic);
        gMusicTimeAtUnpause = 0;
        gTickTimeAtUnpause = TickCount();
    } else {
        if (MovieFailed(music)) ReportUnplayableMedia(music->path);
        gPlayingMusic = false;
    }
    return music;
}

void ReportUnheardMusic(Movie music) {
    if (!music) return;
    SInt16 item = 0;
    if (!music->info.hasAudio)
        item = kMusicWithoutSoundText;
    else if (!MediaSoundOutputAvailable())
        item = kNoSoundOutputText;
    if (!item) return;
    const size_t slash = music->path.find_last_of('/');
    const std::string name = slash == std::string::npos ? music->path : music->path.substr(slash + 1);
    const std::string params[3] = {Utf8ToMacRoman(name), {}, {}};
    Str255 text;
    GetOrvalisString(kMediaTexts, item, text);
    DoErrorMessageText(SubstituteMessageParams(std::string(PStringView(text)), params));
}
