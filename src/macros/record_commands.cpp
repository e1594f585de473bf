// The macro commands of the record window and the cue light: the window's settings, recording, playing a
// recording back, and the cue light's visibility, place and colour. While the window is open its own
// controls are pressed, so that the window shows what the macro did.
#include "foundation/media_movies.h"
#include "foundation/program_colors.h"
#include "foundation/record_window_values.h"
#include "foundation/window_registry.h"
#include "macros/macro_dispatch.h"
#include "macros/media_commands.h"
#include "macros/prompter_menu_commands.h"
#include "macros/stranger_writes.h"
#include "media/media_windows.h"
#include "media/record_settings.h"
#include "media/record_window.h"
#include "media/recording.h"
#include "platform/file_io.h"
#include "platform/text_encoding.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "resource_names.h"
#include "session/session_globals.h"

#include <algorithm>

namespace {

enum : SInt32 {
    kActionOpen = 0,
    kActionLastSwitch = 5,
    kActionMicrophone = 6,
    kActionSpeaker = 7,
    kActionSize = 8,
    kActionRecording = 9,
    kActionPlayback = 10,
};

struct RecordSwitch {
    SInt32* global;
    PrefShort field;
    SInt16 item;
};

bool WindowOpen() {
    return RegisteredWindowPtr(kRecordWindowReference) && gRecordWindowState.opened.dialog;
}

void Press(SInt16 item) {
    MouseInRecordWindow(nullptr, gRecordWindowState.opened.dialog, Point{}, item);
}

void Store(SInt32& global, PrefShort field, SInt32 value) {
    global = value;
    ChangePref(field, SInt16(value));
}

std::string NameOf(const MacroSlots& p) {
    return RecordFileName(p.Given(1) ? MacRomanToUtf8(p.Text(1)) : std::string());
}

// A check box of the window set as P3 asks (32000: the opposite).
void Switch(const RecordSwitch& s, const MacroSlots& p) {
    if (!p.Given(2)) return;
    const bool current = *s.global != 0;
    const bool wanted = p.Wanted(2, current);
    if (wanted == current) return;
    if (WindowOpen())
        Press(s.item);
    else
        Store(*s.global, s.field, wanted ? 1 : 0);
}

// A stranger's recording adds a file, and a picture or the sound of the room: the operator is asked first.
bool OperatorLetsRecord(const std::string& name, MacroStruct* macro) {
    const std::string folder = RecordingFolder();
    return OperatorLetsWrite("record into " + QuotedName(name) + " " +
                                 (folder.empty() ? std::string("among your movies") : InFolderNamed(folder)),
                             !folder.empty() && FileExists(folder + name) ? "replacing the file there" : "",
                             macro, "record?");
}

// Action 9: P3 0 starts, 1 stops, 2 pauses or resumes the recording.
void Recording(const MacroSlots& p, MacroStruct* macro) {
    const SInt32 step = p.Given(2) ? p.Number(2) : 0;
    const std::string name = WindowOpen() && !p.Given(1) ? RecordWindowFileName() : NameOf(p);
    // A name that would lead out of the movies folder is refused before anyone is asked about it.
    if (step == 0 && !gSoundRecordingRunning && !RecordNameIsSafe(name)) {
        ReportUnsafeRecordingName(name);
        return;
    }
    if (step == 0 && !gSoundRecordingRunning && StrangerRunsCommand(macro) &&
        !OperatorLetsRecord(name, macro))
        return;
    if (WindowOpen()) {
        if (step == 0 && p.Given(1)) SetRecordWindowName(NameOf(p));
        if (step >= 0 && step <= 2)
            Press(step == 0 ? kRecordRecordItem : step == 1 ? kRecordStopItem : kRecordPauseItem);
        return;
    }
    if (step == 0 && !gSoundRecordingRunning) {
        if (!MacroFileNameIsSafe(Utf8ToMacRoman(name).c_str())) return;
        StartRecordSnd(name, std::string(), gRecordWindowState.recordVideo != 0,
                       gRecordWindowState.recordAudio != 0);
    } else if (step == 1 && gSoundRecordingRunning) {
        StopRecordSnd();
    } else if (step == 2 && gSoundRecordingRunning) {
        PauseRecordSnd(!gRecordWindowState.soundPaused);
    }
}

// Action 10: P3 0 loads P2 and plays it, 1 finishes, 2 pauses or resumes, 3 goes to the beginning, 4 runs
// backward and 5 forward, doubling the speed on each call. While sound is recorded, 3 to 6 pause or
// resume the recording instead.
void Playback(const MacroSlots& p) {
    const SInt32 step = p.Given(2) ? p.Number(2) : 0;
    if (!WindowOpen()) OpenRecordWindow();
    if (!WindowOpen()) return;
    if (gSoundRecordingRunning && step >= 3 && step <= 6) return Press(kRecordPauseItem);
    switch (step) {
    case 0: {
        const std::string name = NameOf(p);
        if (MacroFileNameIsSafe(Utf8ToMacRoman(name).c_str())) PlayRecordingNamed(name);
        return;
    }
    case 1:
        return Press(kRecordStopItem);
    case 2:
        return Press(kRecordPauseItem);
    case 3:
        return Press(kRecordToStartItem);
    case 4:
        return Press(kRecordRewindItem);
    case 5:
        return Press(kRecordFastForwardItem);
    default:
        return;
    }
}

void RecordWindowAction(const MacroSlots& p, MacroStruct* macro) {
    if (!p.Given(0)) return;
    const SInt32 action = p.Number(0);
    static const RecordSwitch kSwitches[] = {
        {&gRecordWindowState.recordVideo, kPrefRecordVideo, kRecordVideoItem},
        {&gRecordWindowState.recordAudio, kPrefRecordAudio, kRecordAudioItem},
        {&gRecordWindowState.syncWithText, kPrefRecordSyncWithText, kRecordSyncItem},
        {&gRecordWindowState.untilMouseClick, kPrefRecordUntilMouseClick, kRecordStopAtClickItem},
        {&gRecordWindowState.pauseWithScroll, kPrefRecordPauseWithScroll, kRecordPauseWithScrollItem},
    };
    const SInt32 value = p.Given(2) ? p.Number(2) : 0;
    switch (action) {
    case kActionOpen:
        OpenRecordWindow();
        SetRecordWindowName(NameOf(p));
        return;
    case 1 ... kActionLastSwitch:
        return Switch(kSwitches[action - 1], p);
    case kActionMicrophone:
        if (!p.Given(2)) return;
        Store(gRecordWindowState.micVolume, kPrefMicVolume, std::clamp<SInt32>(value, 0, 100));
        ConsistifyMicVolume();
        return;
    case kActionSpeaker:
        if (!p.Given(2)) return;
        Store(gRecordWindowState.speakerVolume, kPrefSpeakerVolume, std::clamp<SInt32>(value, 0, 100));
        ConsistifySpeakerVolume();
        if (gRecordWindowState.movie)
            SetMovieVolume(gRecordWindowState.movie, SInt16(gRecordWindowState.speakerVolume * 256 / 100));
        return;
    case kActionSize: {
        if (!p.Given(2)) return;
        const SInt32 size = std::clamp<SInt32>(value, 0, 2);
        // The window's size button steps through the three sizes.
        for (int press = 0; WindowOpen() && gRecordWindowState.size != size && press < 3; ++press)
            Press(kRecordSizeItem);
        if (gRecordWindowState.size != size) Store(gRecordWindowState.size, kPrefRecordSize, size);
        return;
    }
    case kActionRecording:
        return Recording(p, macro);
    case kActionPlayback:
        return Playback(p);
    default:
        return;
    }
}

bool Present(const MacroSlots& p, SInt16 k) {
    return p.Given(k) && p.Number(k) != -1;
}

// CueLight: P1 shows or hides the light, P2 places it (0-8), P3 colours it from the program's colours,
// P4 to P6 (with P6 given) set its red, green and blue; an absent or -1 value leaves its setting alone.
void SetCueLight(const MacroSlots& p) {
    if (Present(p, 0)) {
        const bool current = gRecordWindowState.showCueLight != 0;
        const bool wanted = p.Wanted(0, current);
        if (wanted != current) {
            if (WindowOpen()) {
                Press(kRecordCueLightItem);
            } else {
                Store(gRecordWindowState.showCueLight, kPrefRecordShowCueLight, wanted ? 1 : 0);
                if (wanted)
                    OpenCueLightWindow();
                else
                    CloseCueLightWindow();
            }
        }
    }
    if (Present(p, 1) && p.Number(1) >= 0 && p.Number(1) <= 8) {
        gRecordWindowState.cueLightPosition = SInt16(p.Number(1));
        ChangePref(kPrefCueLightPosition, gRecordWindowState.cueLightPosition);
    }
    RGBColor light = GetPref(gThePreferences, kPrefCueLightColor);
    bool coloured = false;
    if (Present(p, 2)) coloured = GetOVColor(SInt16(std::clamp<SInt32>(p.Number(2), 0, 32767)), &light, 0);
    if (p.Given(5)) {
        const auto part = [&](SInt16 k, UInt16 now) {
            return Present(p, k) ? UInt16(std::clamp<SInt32>(p.Number(k), 0, 65535)) : now;
        };
        light = {part(3, light.red), part(4, light.green), part(5, light.blue)};
        coloured = true;
    }
    if (coloured) {
        ChangePref(kPrefCueLightColor, light);
    }
    ConsistifyCueLightPosition();
}

} // namespace

// RecordWindow: P1 the action (0 open, 1-5 the switches, 6-8 volumes and size, 9 recording, 10 playback).
bool RecordWindowCommand(const MacroCall& call) {
    RecordWindowAction(call.p, call.macro);
    return true;
}

bool CueLightCommand(const MacroCall& call) {
    SetCueLight(call.p);
    return true;
}
