// The program as it runs, scrolling the instructions in the settings given on the command line, for a
// person (or a screenshot script) to look at: pacing mode 0-5, the output (upright, mirror, flip, turn or
// turn-back, or several joined, as mirror-turn), the background kind, the highlight kind at the cue and the
// information strip's kind, and with "stops" named bookmarks that the text stops at for two seconds after a
// start delay of two seconds. With the background kind 3, "movie=PATH" names the background movie;
// "cue=KIND" places the cue by its position kind (0 the middle) and counts positions from it;
// "open=PATH" opens a movie into the prompter over the text.
// It starts the program normally, applies the settings, starts scrolling and prints "scrolling"; it quits
// on SIGTERM like the program.
//   scroll_look [pacing] [output] [background kind] [highlight kind] [strip kind] [stops] [movie=PATH]
//               [cue=KIND] [open=PATH]
#include "foundation/app_paths.h"
#include "media/playing_media.h"
#include "platform/application.h"
#include "platform/pstring.h"
#include "platform/resources.h"
#include "platform/single_instance.h"
#include "platform/text_encoding.h"
#include "prefs/live_preferences.h"
#include "prefs/prefs_fields.h"
#include "scroll/bookmarks.h"
#include "scroll/pause.h"
#include "scroll/prompter_window.h"
#include "session/session_globals.h"
#include "shell/mode_switching.h"
#include "shell/startup.h"
#include "textengine/text_engine.h"

#include "../support/program_resources.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void ApplyOutput(const char* output) {
    PrefsRecord& p = gLivePreferences;
    // "mirror-turn" and the like put several together.
    const std::string o = output;
    SetPref(p, kPrefMirror, o.find("mirror") != std::string::npos);
    SetPref(p, kPrefFlip, o.find("flip") != std::string::npos);
    SInt16 rotation = 0;
    if (o.find("turn") != std::string::npos) rotation = 1;
    if (o.find("turn-back") != std::string::npos) rotation = -1;
    SetPref(p, kPrefRotation, rotation);
}

// Bookmarks at the starts of a few lines, named, and the text stopping at each for two seconds.
void SetStops() {
    SetPref(gLivePreferences, kPrefPauseAtBookmarks, 1);
    SetPref(gLivePreferences, kPrefSecondsToPause, 2);
    const char* names[] = {"\x0A"
                           "First stop",
                           "\x0B"
                           "Second stop"};
    for (SInt16 slot = 0; slot < 2; ++slot) {
        SInt32 start = 0, end = 0;
        WEGetLineRange(8 + slot * 8, &start, &end, ScrollWEHandle);
        SetBookmark(slot, start, 0);
        SetBookmarkName(slot, reinterpret_cast<ConstStr255Param>(names[slot]));
    }
}

// The background movie named on the command line: its folder and name go to the preferences.

} // namespace

int main(int argc, char** argv) {
    if (!StartLookPlatform(argc, argv)) return 1;
    if (!StartUp()) return 1;
    PrefsRecord& p = gLivePreferences;
    SetPref(p, kPrefPacingMode, SInt16(argc > 1 ? std::atoi(argv[1]) : 0));
    ApplyOutput(argc > 2 ? argv[2] : "upright");
    const SInt16 background = SInt16(argc > 3 ? std::atoi(argv[3]) : 0);
    SetPref(p, kPrefBackgroundKind, background);
    if (background) {
        // The picture fills the screen and the white text lies on it: its black back is left out.
        SetPref(p, kPrefPictureFillsArea, 1);
        SetPref(p, kPrefTextRectBackStyle, 2);
        TextFormatBlock format = GetPref(p, kPrefPrompterFormat);
        format.textColor = RGBColor{0xFFFF, 0xFFFF, 0xFFFF};
        format.backColor = RGBColor{0, 0, 0};
        SetPref(p, kPrefPrompterFormat, format);
    }
    const auto number = [&](int at) { return argc > at && std::isdigit(UInt8(argv[at][0])); };
    if (number(4)) SetPref(p, kPrefHighlightKind, SInt16(std::atoi(argv[4])));
    if (number(5)) SetPref(p, kPrefShowInformation, SInt16(std::atoi(argv[5])));
    SetPref(p, kPrefCueMarkerShown, 1);
    PutScrollTextInBox(false);
    SetPref(p, kPrefFullScreen, 1);
    for (int at = 1; at < argc; ++at)
        if (std::strncmp(argv[at], "movie=", 6) == 0) {
            SetBackgroundMovieFile(argv[at] + 6);
        } else if (std::strncmp(argv[at], "cue=", 4) == 0) {
            SetPref(p, kPrefPositionsFromCue, 1);
            SetPref(p, kPrefCuePositionKind, SInt16(std::atoi(argv[at] + 4)));
        }
    const bool stops = std::strcmp(argv[argc - 1], "stops") == 0;
    if (stops) SetStops();
    StartScroll(1);
    // A movie opened into the prompter, over the scrolling text.
    for (int at = 1; at < argc; ++at)
        if (std::strncmp(argv[at], "open=", 5) == 0) LogMovie(argv[at] + 5);
    if (stops)
        DelayScrollStart(2);
    else
        PauseOff(0);
    std::printf("scrolling\n");
    std::fflush(stdout);
    RunApplicationEventLoop();
    EndLook();
    return 0;
}
