// The program with the syllable-timing window open over a script, for a person (or a screenshot script)
// to tap and play syllable times: pacing by recorded times, the bouncing ball at the cue, and the media
// named on the command line. It prints where the window's stop, play, play-from-start and record buttons
// are on the screen ("item N H V"), then "ready"; it quits on SIGTERM like the program.
//   sync_look script=PATH [music=PATH] [movie=PATH] [fill] [clear] [cue=KIND]
// (fill: the background fills the prompter and the text has no back of its own; clear: only the latter)
#include "controls/control_drawing.h"
#include "controls/control_records.h"
#include "foundation/app_paths.h"
#include "media/background_media.h"
#include "media/playing_media.h"
#include "platform/application.h"
#include "platform/pstring.h"
#include "platform/resources.h"
#include "platform/single_instance.h"
#include "platform/text_encoding.h"
#include "platform/windows.h"
#include "prefs/live_preferences.h"
#include "prefs/prefs_fields.h"
#include "resource_names.h"
#include "scroll/prompter_window.h"
#include "session/session_globals.h"
#include "shell/desktop_events.h"
#include "shell/mode_switching.h"
#include "shell/startup.h"
#include "texttools/syllable_sync.h"
#include "texttools/text_tool_windows.h"

#include "../support/program_resources.h"
#include "prefs/background_kinds.h"
#include "session/playing_media_opening.h"
#include "session/playing_media_state.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void Split(const std::string& path, std::string* folder, std::string* name) {
    const size_t slash = path.find_last_of('/');
    *folder = slash == std::string::npos ? std::string(".") : path.substr(0, slash);
    *name = slash == std::string::npos ? path : path.substr(slash + 1);
}

void SetMovie(const std::string& path) {
    SetBackgroundMovieFile(path);
    SetPref(gLivePreferences, kPrefBackgroundKind, kPictureKindMovie);
}

// The picture fills the prompter and the text lies on it without a back of its own.
void FillWithPicture() {
    SetPref(gLivePreferences, kPrefPictureFillsArea, 1);
    SetPref(gLivePreferences, kPrefTextRectBackStyle, 2);
}

void PrintItems() {
    Rect content{};
    GetWindowBounds(gSyllableSyncWindowState.opened.window, kWindowContentRgn, &content);
    for (SInt16 item : {kSylStopItem, kSylPlaySelectionItem, kSylPlayAllItem, kSylRecordAllItem}) {
        MyControlItem* record = ControlFromItemNum(gSyllableSyncWindowState.opened.dialog, item);
        if (!record) continue;
        const Rect hit = MyControlHitRect(gSyllableSyncWindowState.opened.dialog, record);
        std::printf("item %d %d %d\n", item, content.left + (hit.left + hit.right) / 2,
                    content.top + (hit.top + hit.bottom) / 2);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (!StartLookPlatform(argc, argv)) return 1;
    if (!StartUp()) return 1;
    PrefsRecord& p = gLivePreferences;
    SetPref(p, kPrefPacingMode, kPacingKaraoke);
    SetPref(p, kPrefHighlightKind, kHighlightBall);
    SetPref(p, kPrefLoopingText, 0);
    SetPref(p, kPrefMusicLoops, 0);
    SetPref(p, kPrefCueMarkerShown, 1);
    TextFormatBlock format = GetPref(p, kPrefPrompterFormat);
    format.textColor = RGBColor{0xFFFF, 0xFFFF, 0xFFFF};
    format.backColor = RGBColor{0, 0, 0};
    SetPref(p, kPrefPrompterFormat, format);
    std::string script, music;
    for (int at = 1; at < argc; ++at) {
        if (std::strncmp(argv[at], "script=", 7) == 0) {
            script = argv[at] + 7;
        } else if (std::strncmp(argv[at], "music=", 6) == 0) {
            music = argv[at] + 6;
        } else if (std::strncmp(argv[at], "movie=", 6) == 0) {
            SetMovie(argv[at] + 6);
        } else if (std::strcmp(argv[at], "fill") == 0) {
            FillWithPicture();
        } else if (std::strcmp(argv[at], "clear") == 0) {
            SetPref(p, kPrefTextRectBackStyle, 2);
        } else if (std::strncmp(argv[at], "cue=", 4) == 0) {
            SetPref(p, kPrefPositionsFromCue, 1);
            SetPref(p, kPrefCuePositionKind, SInt16(std::atoi(argv[at] + 4)));
        }
    }
    if (!script.empty() && OpenDocumentsEvent({script}) != noErr) return 1;
    if (!music.empty()) {
        std::string folder, name;
        Split(music, &folder, &name);
        if (gTheMusic) gTheMusic = CloseTheMusic(gTheMusic);
        gTheMusic = GetTheMusic(name, folder, "", nullptr, nullptr);
    }
    OpenSyllableSyncWindow();
    if (!gSyllableSyncWindowState.opened.window) return 1;
    PrintItems();
    std::printf("ready\n");
    std::fflush(stdout);
    RunApplicationEventLoop();
    EndLook();
    return 0;
}
