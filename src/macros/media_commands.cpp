// The macro commands for speech, sounds, the background behind the text (its kind, picture and movie),
// the star and falling-character settings, the music player link, the media folders and JPEG pictures of
// windows; the record window's commands are in record_commands.cpp.
#include "macros/media_commands.h"

#include "effects/effect_keywords.h"
#include "effects/mandalas.h"
#include "effects/overlay_editor.h"
#include "effects/overlays.h"
#include "effects/shapes.h"
#include "foundation/app_paths.h"
#include "foundation/checked_wrappers.h"
#include "foundation/error_dialog.h"
#include "foundation/file_finding.h"
#include "foundation/folder_files.h"
#include "foundation/jpeg_pictures.h"
#include "foundation/media_movies.h"
#include "foundation/program_colors.h"
#include "foundation/program_strings.h"
#include "foundation/screen_pixel_color.h"
#include "foundation/sound_effects.h"
#include "foundation/window_registry.h"
#include "macros/macro_dispatch.h"
#include "macros/prompter_menu_commands.h"
#include "macros/stranger_writes.h"
#include "media/live_capture.h"
#include "media/media_windows.h"
#include "media/playing_media.h"
#include "platform/drawing.h"
#include "platform/file_io.h"
#include "platform/folders.h"
#include "platform/memory.h"
#include "platform/pstring.h"
#include "platform/resources.h"
#include "platform/speech.h"
#include "platform/text_encoding.h"
#include "platform/windows.h"
#include "prefs/background_kinds.h"
#include "prefs/prefs_changed.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "resource_names.h"
#include "session/live_capture_state.h"
#include "session/playing_media_opening.h"
#include "session/playing_media_state.h"
#include "session/prompter_background.h"
#include "session/prompter_calls.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"
#include "session/text_import.h"
#include "texttools/color_chart.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace {

constexpr SInt32 kLastBackgroundKind = kPictureKindMandala;
constexpr SInt32 kNormalWordsPerMinute = 180;
constexpr SInt32 kNormalPitch = 60;

bool Wanted(const MacroSlots& p, SInt16 k, bool current) {
    return p.Wanted(k, current);
}

void PString(StringPtr out, const char* text) {
    SetPString(out, std::string_view(text).substr(0, 255));
}

void RefuseName(const char* name) {
    DoErrorMessageText("A macro cannot use the file name \"" + MacRomanToUtf8(name) +
                       "\": names may not hold \"/\" or \"..\".");
}

// The speech channel, made when there is none; null (said once) without speech.
SpeechChannel Channel() {
    DoSetupSpeech();
    if (!gChan && !gNoSpeechReported) {
        gNoSpeechReported = true;
        DoErrorMessageText("Speech is not available: no voice is installed.");
    }
    return gChan;
}

// P2 as the name of a text file: a safe name with an ending. Anything else is words to say.
bool LooksLikeFileName(const char* text) {
    const char* dot = std::strrchr(text, '.');
    return MacroFileNameIsSafe(text) && dot && dot != text && dot[1] != 0 && !std::strchr(text, ' ') &&
           !std::strchr(text, '\r');
}

void SpeakWords(SpeechChannel channel, const char* words) {
    StopSpeech(channel);
    if (gSpeechBuffer) {
        MyDisposePtr(gSpeechBuffer, ORVALIS_HERE);
        gSpeechBuffer = nullptr;
    }
    if (LooksLikeFileName(words)) {
        Str255 name;
        PString(name, words);
        if (Handle text = FindGetAndProcessText(name)) {
            HLock(text);
            SpeakThisText(channel, *text, SInt32(GetHandleSize(text)));
            DisposeHandle(text);
            return;
        }
    }
    SpeakThisText(channel, words, SInt32(std::strlen(words)));
}

// Speak.
void Speak(const MacroSlots& p) {
    if (p.Given(3)) {
        const std::string voice = MacRomanToUtf8(p.Text(3));
        const auto voices = SpeechVoiceNames();
        // A voice no installed voice has keeps the channel as it is.
        if (std::find(voices.begin(), voices.end(), voice) != voices.end()) {
            NoMorespeech();
            if (SpeechChannel channel = Channel()) SetSpeechVoice(channel, voice);
        }
    }
    SpeechChannel channel = Channel();
    if (!channel) return;
    if (p.Given(4) && p.Number(4) != -1) SetSpeechRate(channel, SpeechRateFromWordsPerMinute(p.Number(4)));
    if (p.Given(5) && p.Number(5) != -1) SetSpeechPitch(channel, SpeechPitchFromNote(p.Number(5)));
    if (p.Given(0)) {
        if (IsSpeaking(channel)) StopSpeech(channel);
        if (gLiveCaptureRunning) StopLiveCapture();
        killMovies();
        const bool on = Wanted(p, 0, GetPref(gThePreferences, kPrefSpeakSelections) != 0);
        ChangePref(kPrefSpeakSelections, on ? 1 : 0);
        gSelectedSpeakStart = gSelectedSpeakEnd = 0;
        if (on) ForcePrompterCommand(kScrollMenuID, kSpeakItem);
    }
    if (p.Given(1) && p.Text(1)[0] != 0) SpeakWords(channel, p.Text(1));
    // The nonverbal window's, the macro editor's or the help window's selection (all of it when none).
    if (p.Given(2) && p.Number(2) >= 2 && p.Number(2) <= 4) {
        constexpr SInt16 sources[] = {kSpeakNonverbal, kSpeakMacroEditor, kSpeakHelp};
        StartSpeakingSelected(-1, -1, sources[p.Number(2) - 2]);
    }
}

// PlaySound: a sound of the open resource files by name, in the slot P2 asks for (the first free one
// without it); a name no sound resource has is a sound file of the music folder.
void PlaySound(const MacroSlots& p) {
    if (!p.Given(0) || p.Text(0)[0] == 0) return;
    Str255 name;
    PString(name, p.Text(0));
    Handle sound = MyGetNamedResource(FourCC("snd "), name, 0);
    if (!sound) sound = MyGetNamedResource(FourCC("Chip"), name, 0);
    if (!sound) {
        if (!MacroFileNameIsSafe(p.Text(0))) return RefuseName(p.Text(0));
        PlayMusic(MacRomanToUtf8(p.Text(0)));
        return;
    }
    ResID id = 0;
    ResType type = 0;
    Str255 found;
    GetResInfo(sound, &id, &type, found);
    ReleaseResource(sound);
    if (p.Given(1))
        PlaySndInSlot(id, SInt16(std::clamp<SInt32>(p.Number(1), -1, kMusicSoundSlot)));
    else
        PlaySnd(id, 0);
}

// The prompter shown again over its new background: a running scroll is rebuilt around the settings, the
// prompter in edit mode laid out and drawn as the preferences dialog does.
void ShowNewBackground() {
    if (gShow.mode) {
        RegisterPrefChanges();
        return;
    }
    ResizePrompter();
    RedrawPrompterForNewPrefs();
}

// Background.
void SetBackgroundKind(const MacroSlots& p) {
    if (!p.Given(0)) return;
    const SInt32 kind = p.Number(0);
    // A kind the program does not have changes nothing.
    if (kind < 0 || kind > kLastBackgroundKind) return;
    if (kind == GetPref(gThePreferences, kPrefBackgroundKind)) return;
    ChangePref(kPrefBackgroundKind, SInt16(kind));
    if (kind == kPictureKindLiveVideo) {
        if (!gLiveCaptureRunning) StartLiveCapture(0, 0);
        PauseLiveCapture(true);
    } else if (gLiveCaptureRunning) {
        StopLiveCapture();
    }
    if (RegisteredWindowPtr(kSpirographWindowReference)) {
        const WindowEntry* mandala = RegisteredWindow(kSpirographWindowReference);
        mandala->close();
        if (kind == kPictureKindMandala) mandala->open();
    }
    // The old kind's picture and world go; a kind with a picture needs a rectangle to fill.
    DisposeScrollPicture();
    DestroyTheMatrix();
    FillEmptyLivePictureRect(PrefChange::kByMacro);
    ShowNewBackground();
}

void SetFolderAndName(PrefString folderField, PrefString nameField, const std::string& folder,
                      ConstStr255Param name) {
    Str255 macFolder;
    SetPString(macFolder, Utf8ToMacRoman(folder).substr(0, 255));
    ChangePref(folderField, macFolder);
    ChangePref(nameField, name);
}

// BackgroundPicture and BackgroundMovie: the file is looked for in the program's folders; one found nowhere
// changes nothing.
void SetBackgroundFile(const MacroSlots& p, bool movie) {
    if (!p.Given(0) || p.Text(0)[0] == 0) return;
    if (!MacroFileNameIsSafe(p.Text(0))) return RefuseName(p.Text(0));
    Str255 name;
    PString(name, p.Text(0));
    std::string folder;
    if ((movie ? FindMovieFile(name, folder) : FindPictureFile(name, folder)) != noErr) return;
    if (movie) {
        SetFolderAndName(kPrefMovieFolder, kPrefMovieFileName, folder, name);
        gTheMovie = CloseTheMovie(gTheMovie);
        FixMovieBounds();
    } else {
        SetFolderAndName(kPrefPictureFolder, kPrefPictureFileName, folder, name);
        DisposeScrollPicture();
    }
    ShowNewBackground();
}

// NoBackgroundPicture and NoBackgroundMovie.
void ClearBackgroundFile(bool movie) {
    const Str255 empty{};
    const bool loaded = movie ? gTheMovie != nullptr : gThePicture != nullptr;
    ChangePref(movie ? kPrefMovieFolder : kPrefPictureFolder, empty);
    ChangePref(movie ? kPrefMovieFileName : kPrefPictureFileName, empty);
    if (!loaded) return;
    if (movie)
        gTheMovie = CloseTheMovie(gTheMovie);
    else
        DisposeScrollPicture();
    ShowNewBackground();
}

void SetLong(const MacroSlots& p, PrefLong field) {
    if (!p.Given(0)) return;
    ChangePref(field, p.Number(0));
}

void ToggleLong(const MacroSlots& p, PrefLong field) {
    if (!p.Given(0)) return;
    ChangePref(field, Wanted(p, 0, GetPref(gThePreferences, field) != 0) ? 1 : 0);
}

// StarSpeed: P1 times the normal speed.
void SetStarSpeed(const MacroSlots& p) {
    if (!p.Given(0)) return;
    const SInt32 speed = SInt32(std::clamp<SInt32>(p.Number(0), 0, 64) * 65536);
    ChangePref(kPrefStarSpeed, speed);
    gSaveStarSpeed = speed;
}

// SavePicture: a JPEG of the window's content in the pictures folder, under P1 or the next free
// snapshot name.
// The folder a picture goes into: the one chosen for pictures, else the user's pictures folder, looked for
// again (it may have been made since the program started); without one, where the user's pictures folder
// belongs in the home folder, made once the picture is to be written there. Empty when there is no home.
std::string PictureFolder() {
    std::string folder = GetAppPathFolder(kChosenPicturesSlot);
    if (folder.empty()) folder = GetAppPathFolder(kPictureDocumentsSlot);
    if (folder.empty()) folder = StandardFolder(kPicturesFolder);
    if (folder.empty() && !HomeFolder().empty()) folder = HomeFolder() + "/Pictures";
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

void SavePicture(const MacroSlots& p, MacroStruct* macro) {
    if (p.Given(0) && !MacroFileNameIsSafe(p.Text(0))) return RefuseName(p.Text(0));
    WindowPtr window = MacroWindowOfKind(p.Given(1) ? p.Number(1) : 0);
    if (!window) {
        DoErrorMessageText("No picture was saved: the window asked for is not open.");
        return;
    }
    const std::string folder = PictureFolder();
    if (folder.empty()) {
        DoErrorMessageText("No picture was saved: there is no pictures folder to save it in.");
        return;
    }
    std::string name;
    if (p.Given(0)) {
        name = MacRomanToUtf8(p.Text(0));
    } else {
        Str255 prefix, suffix, next;
        if (!GetOrvalisString(kProgramTexts, kSnapshotNameText, prefix)) SetPString(prefix, "Snapshot");
        SetPString(suffix, ".jpg");
        // A folder not made yet holds no picture: the first name is free there.
        if (FolderExists(folder) && GetNextUnusedName(folder, prefix, suffix, next) != noErr) {
            DoErrorMessageText("No picture was saved: no free name was found for it in the pictures folder.");
            return;
        }
        if (!FolderExists(folder)) {
            SetPString(next, std::string(PStringView(prefix)) + "0000.jpg");
        }
        name = MacRomanToUtf8(PStringView(next));
    }
    const std::string path = folder + name;
    if (!OperatorLetsWrite("save a picture of the window as " + QuotedName(name) + " " +
                               InFolderNamed(folder),
                           FileExists(path) ? "replacing the file there" : "", macro))
        return;
    if ((!FolderExists(folder) && MakeFolder(folder) != noErr) ||
        SaveJPEG(window, 0, path.c_str(), true) != noErr)
        DoErrorMessageText("The picture \"" + name + "\" could not be saved.");
}

// Shape: the text flows in the shape named P1 (a shape file or a saved shape), or in shape P3 of
// group P2, made for the prompter's rectangle.
void Shape(const MacroSlots& p) {
    Rect r{};
    GetWindowRectIfScrolling(&r);
    Handle made = nullptr;
    if (p.Given(0) && p.Text(0)[0] != 0) {
        if (!MacroFileNameIsSafe(p.Text(0))) return RefuseName(p.Text(0));
        Str255 name;
        PString(name, p.Text(0));
        made = MakeShapeFromName(name, &r);
    } else if (p.Given(1) && p.Given(2)) {
        made = MakeShapeFromID(SInt16(std::clamp<SInt32>(p.Number(1), 0, 327)), p.Number(2), &r);
    }
    if (!made) return;
    if (specialshapeinfo) DisposeHandle(specialshapeinfo);
    specialshapeinfo = made;
    ResetScreenIfScrolling();
}

// Mandala: the mandalas read from the keyword text of P1.
void Mandala(const MacroSlots& p) {
    if (!p.Given(0) || p.Text(0)[0] == 0) return;
    if (!SpiroKeywordsLoaded()) GetSpiroKeywords();
    const bool whole = SetSpirographFromText(p.Text(0), SInt32(std::strlen(p.Text(0))), false);
    RenumberSpirographs();
    if (!whole) DoErrorMessageText("The mandala text was read only up to a word it does not know.");
    ResetScreenIfScrolling();
}

// Overlay: one overlay keyword (entry P1 of the keyword table, the first 19 of them) with the values
// its kind takes: P2 and P3 a place, P2 a number, P2 to P4 a colour or P5 a program colour, P6 a picture.
void Overlay(const MacroSlots& p) {
    constexpr SInt32 kMacroOverlayEntries = 19;
    if (!p.Given(0) || p.Number(0) < 0 || p.Number(0) >= kMacroOverlayEntries) return;
    GetOverlayKeywords();
    OverlayKeyword keyword;
    if (!OverlayKeywordAt(p.Number(0), &keyword)) return;
    const auto n = [&](SInt16 k) { return " " + std::to_string(p.Given(k) ? p.Number(k) : 0); };
    std::string text = keyword.shortWord;
    switch (keyword.kind) {
    case 1:
        // The picture's name is one quoted word: a quote inside it would end it early.
        if (p.Given(5) && !std::strchr(p.Text(5), '"')) text += std::string(" \"") + p.Text(5) + "\"";
        break;
    case 2:
        text += n(1) + n(2);
        break;
    case 3:
    case 5:
        text += n(1);
        break;
    case 4: {
        RGBColor colour{UInt16(std::clamp<SInt32>(p.Number(1), 0, 65535)),
                        UInt16(std::clamp<SInt32>(p.Number(2), 0, 65535)),
                        UInt16(std::clamp<SInt32>(p.Number(3), 0, 65535))};
        if (p.Given(4)) GetOVColor(SInt16(std::clamp<SInt32>(p.Number(4), 0, 32767)), &colour, 0);
        text += " " + std::to_string(colour.red) + " " + std::to_string(colour.green) + " " +
                std::to_string(colour.blue);
        break;
    }
    default:
        break;
    }
    const auto bytes = reinterpret_cast<const UInt8*>(text.data());
    if (!SetOverlayFromTextHandle(std::span<const UInt8>(bytes, text.size()), false))
        DoErrorMessageText("The overlay could not take \"" + text + "\".");
    HideShowOverlayControls();
    ResetScreenIfScrolling();
}

// MediaFolder: P1 1 music, 2 movies, 3 pictures, 4 all three; P2 the folder.
void SetMediaFolder(const MacroSlots& p, MacroStruct* macro) {
    if (!p.Given(0) || !p.Given(1)) return;
    const SInt32 which = p.Number(0);
    if (which < 1 || which > 4) return;
    if (!MacroFolderPathIsSafe(p.Text(1))) {
        DoErrorMessageText("A macro cannot use the folder \"" + MacRomanToUtf8(p.Text(1)) +
                           "\": it may not step out with \"..\".");
        return;
    }
    const std::string path = MacRomanToUtf8(p.Text(1));
    // The folder is kept with the settings: where the program looks for and puts media from now on.
    static const char* const kKinds[] = {"music", "movies", "pictures", "music, movies and pictures"};
    if (!OperatorLetsKeepSetting("make " + QuotedName(path) + " the folder of your " + kKinds[which - 1] +
                                     ", kept for the next time the program starts",
                                 macro))
        return;
    OSErr err = noErr;
    if (which == 1 || which == 4) err = ChangeMusicPath(path);
    if (err == noErr && (which == 2 || which == 4)) err = ChangeMoviePath(path);
    if (err == noErr && (which == 3 || which == 4)) err = ChangePicturePath(path);
    if (err != noErr) DoErrorMessageText("The media folder \"" + path + "\" cannot be used.");
    MarkPrefsChanged();
}

// PickColour: the colour at (P1, P2) of a window (P4 the window, the prompter when absent) goes to the
// colour chart. A point on the window's content is read from its port; a point beyond it from the screen,
// whatever shows there, and a screen that cannot be read is reported and leaves the chart as it was.
void PickColour(const MacroSlots& p) {
    if (!p.Given(0) || !p.Given(1)) return;
    WindowPtr window = MacroWindowOfKind(p.Given(3) ? p.Number(3) : 0);
    if (!window) return;
    Point where{SInt16(std::clamp<SInt32>(p.Number(1), -32000, 32000)),
                SInt16(std::clamp<SInt32>(p.Number(0), -32000, 32000))};
    GrafPtr saved = nullptr;
    GetPort(&saved);
    SetPort(GetWindowPort(window));
    Rect port{};
    GetPortBounds(GetWindowPort(window), &port);
    RGBColor colour{};
    const bool onWindow = PtInRect(where, &port);
    if (onWindow) GetCPixel(where.h, where.v, &colour);
    LocalToGlobal(&where);
    SetPort(saved);
    if (!onWindow && !getScreenPixelColor(where.h, where.v, &colour)) return;
    ShowPickedColorInChart(colour);
}

} // namespace

bool MacroFileNameIsSafe(const char* name) {
    const std::string_view text(name ? name : "");
    return !text.empty() && text.find('/') == std::string_view::npos &&
           text.find(':') == std::string_view::npos && text.find("..") == std::string_view::npos;
}

bool MacroFolderPathIsSafe(const char* path) {
    const std::string_view text(path ? path : "");
    if (text.empty()) return false;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = std::min(text.find('/', start), text.size());
        if (text.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

double SpeechRateFromWordsPerMinute(SInt32 wordsPerMinute) {
    if (wordsPerMinute <= 0) return -1;
    return std::clamp(std::log2(double(wordsPerMinute) / kNormalWordsPerMinute), -1.0, 1.0);
}

double SpeechPitchFromNote(SInt32 note) {
    return std::clamp(double(note - kNormalPitch) / 40.0, -1.0, 1.0);
}

void StopMediaByMacro(SInt32 what, bool all) {
    if (what == 1 || what == 2 || what == 6) {
        if (all)
            killMovies();
        else if (playingMovie)
            finishAMovie();
        if (RegisteredWindowPtr(kMediaQueueWindowReference)) PutMediaQueueInList();
    }
    if ((what == 4 || what == 6) && gLiveCaptureRunning) StopLiveCapture();
    if ((what == 5 || what == 6) && gChan && IsSpeaking(gChan)) StopSpeech(gChan);
}

bool SpeakCommand(const MacroCall& call) {
    Speak(call.p);
    return true;
}

bool SpeechOnCommand(const MacroCall& call) {
    SwitchByMenu(call.p, GetPref(gThePreferences, kPrefSpeakSelections) != 0, kScrollMenuID,
                 kSpeakWhileScrollingItem);
    return true;
}

bool PlaySoundCommand(const MacroCall& call) {
    PlaySound(call.p);
    return true;
}

bool BackgroundCommand(const MacroCall& call) {
    SetBackgroundKind(call.p);
    return true;
}

bool BackgroundPictureOrBackgroundMovieCommand(const MacroCall& call) {
    SetBackgroundFile(call.p, call.command == kCmdBackgroundMovie);
    return true;
}

bool NoBackgroundPictureOrNoBackgroundMovieCommand(const MacroCall& call) {
    ClearBackgroundFile(call.command == kCmdNoBackgroundMovie);
    return true;
}

bool MovieSoundCommand(const MacroCall& call) {
    const MacroSlots& p = call.p;
    ToggleLong(p, kPrefMovieSound);
    if (p.Given(0) && gTheMovie)
        SetMovieVolume(gTheMovie, GetPref(gThePreferences, kPrefMovieSound) ? 256 : -256);
    return true;
}

bool FallingRateCommand(const MacroCall& call) {
    SetLong(call.p, kPrefFallingRate);
    return true;
}

bool StarSpeedCommand(const MacroCall& call) {
    SetStarSpeed(call.p);
    return true;
}

bool MovieLoopsCommand(const MacroCall& call) {
    ToggleLong(call.p, kPrefMovieLoops);
    return true;
}

bool MusicPlayerLinkCommand(const MacroCall& call) {
    SwitchByMenu(call.p, gSynciTunes, kScrollMenuID, kLinkMusicPlayerItem);
    return true;
}

bool TextShapeCommand(const MacroCall& call) {
    const MacroSlots& p = call.p;
    if (!p.Given(0)) return true;
    ChangePref(kPrefTextFlowsInShape, SInt16(std::clamp<SInt32>(p.Number(0), 0, 32767)));
    ResizePrompter();
    return true;
}

bool SavePictureCommand(const MacroCall& call) {
    SavePicture(call.p, call.macro);
    return true;
}

bool ShapeCommand(const MacroCall& call) {
    Shape(call.p);
    return true;
}

bool MandalaCommand(const MacroCall& call) {
    Mandala(call.p);
    return true;
}

bool OverlayCommand(const MacroCall& call) {
    Overlay(call.p);
    return true;
}

bool MediaFolderCommand(const MacroCall& call) {
    SetMediaFolder(call.p, call.macro);
    return true;
}

bool PickColourCommand(const MacroCall& call) {
    PickColour(call.p);
    return true;
}
