// The program's start: the platform, the hand-over to a copy that already runs, the initialisation of every
// service in its fixed order, the prompter and the start-up document, the handlers, the mode and the timer;
// then the event loop and the quit.
#include "shell/startup.h"
#include "shell/startup_state.h"

#include "ebook/book_dump.h"
#include "foundation/app_paths.h"
#include "foundation/app_utils.h"
#include "foundation/cursors.h"
#include "foundation/error_dialog.h"
#include "foundation/keyword_dictionary.h"
#include "foundation/menu_bar_and_menus.h"
#include "foundation/program_strings.h"
#include "foundation/small_math.h"
#include "foundation/sound_effects.h"
#include "macros/macro_services.h"
#include "macros/standard_macro_files.h"
#include "media/playing_media.h"
#include "media/scroll_export.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "platform/display_frames.h"
#include "platform/folders.h"
#include "platform/resources.h"
#include "platform/single_instance.h"
#include "platform/speech.h"
#include "platform/text_encoding.h"
#include "prefs/prefs_changed.h"
#include "prefs/prefs_fields.h"
#include "prefs/settings_changes.h"
#include "resource_names.h"
#include "scroll/edit_window.h"
#include "scroll/prompter_window.h"
#include "scroll/scroll_windows.h"
#include "scroll/tool_windows.h"
#include "session/playing_media_state.h"
#include "session/script_file_checks.h"
#include "session/session_globals.h"
#include "session/text_encoding_memory.h"
#include "shell/desktop_events.h"
#include "shell/event_handlers.h"
#include "shell/handed_files.h"
#include "shell/layer_hooks.h"
#include "shell/loop_timer.h"
#include "shell/menus.h"
#include "shell/mode_switching.h"
#include "shell/printing.h"
#include "shell/script_documents.h"
#include "shell/shell_services.h"
#include "shell/shell_side.h"

#include <cstdio>
#include <filesystem>
#include <functional>

namespace {

// The scroll's frames follow the display's frame counter where the platform offers one, else the precise
// loop timer. Said once, so that a user chasing a judder knows which clock drives the frames.
void LogFramePacing(const FramePacingChoice& choice) {
    if (gFramePacingLogged) return;
    gFramePacingLogged = true;
    if (choice.pacing == FramePacing::kDisplayFrames)
        std::fprintf(stderr, "Orvalis: scroll frames paced by the display's frame counter (%s)\n",
                     choice.reason);
    else
        std::fprintf(stderr, "Orvalis: scroll frames paced by the precise 1/60 s timer (%s)\n",
                     choice.reason);
}

constexpr SInt16 kLastStandardMacroFile = 42;
constexpr SInt16 kStartupMacro = 34;
constexpr SInt16 kSecondStartupMacro = 36;
constexpr SInt16 kThirdStartupMacro = 39;

enum : SInt16 {
    kStartupInstructions = 2,
    kStartupLastFile = 3,
    kStartupEmpty = 4,
    kStartupInstructionsScrolling = 5,
    kStartupLastFileAtTop = 6,
};

void HandFilesToOpen(const std::vector<std::string>& files, const HandOverRefusals& refused, void*) {
    TakeHandedFiles(files);
    if (refused.cutOff) {
        ReportRefusal(kRefusedHandOverText, {"", "", ""}, "A request to open files was too long to read.");
    } else if (refused.filesLeftOut > 0) {
        const std::string count = std::to_string(refused.filesLeftOut);
        ReportRefusal(kRefusedHandedFilesText,
                      {std::to_string(kMaxHandedPathBytes), count, std::to_string(kMaxHandedFiles)},
                      count + " files handed over were not opened.");
    }
}

void QuitRequested(void*) {
    HandleQuitApp();
}

// Stored values 0 and 1 come from older versions, which read them as "nothing" and "the instructions".
SInt16 StartupDocumentAction() {
    const SInt16 action = GetPref(gThePreferences, kPrefStartupAction);
    if (action >= kStartupInstructions) return action;
    const SInt16 rewritten = action == 0 ? kStartupEmpty : kStartupInstructionsScrolling;
    ChangePref(PrefChange::kAsRead, kPrefStartupAction, rewritten);
    return rewritten;
}

void LoadStartupDocument() {
    SetMyScriptsPath();
    switch (StartupDocumentAction()) {
    case kStartupInstructions:
        ShowInstructions(0);
        break;
    case kStartupLastFile:
        ReloadLastFile(1);
        break;
    case kStartupInstructionsScrolling:
        ShowInstructions(1);
        break;
    case kStartupLastFileAtTop:
        ReloadLastFile(0);
        break;
    default:
        break;
    }
}

void OpenStartupWindows() {
    SetScrollWindowToNormal();
    if (GetPref(gThePreferences, kPrefSeparateEditWindow)) OpenTextEditWindow();
    if (GetPref(gThePreferences, kPrefHideBackground)) OpenHideBackgroundWindow();
}

void RunStartupMacros() {
    if (GetPref(gThePreferences, kPrefSkipStartupMacro34) == 0) RunMacroByID(kStartupMacro);
    if (GetPref(gThePreferences, kPrefSkipStartupMacro36) == 0)
        RunMacroByID(kSecondStartupMacro);
    else if (GetPref(gThePreferences, kPrefSkipStartupMacro39) == 0)
        RunMacroByID(kThirdStartupMacro);
    gNextTimedMacroTime =
        GetPref(gThePreferences, kPrefTimedMacrosOff) ? 0 : GetNextTimedMacro(gTimedMacroName);
}

void LoadExportNames() {
    GetOrvalisString(kProgramTexts, kPictSequenceNameItem, gPictSequenceName);
    GetOrvalisString(kProgramTexts, kMovieNameItem, gMovieName);
    gPictSequencePath.clear();
    gMoviePath.clear();
    gMusicPath.clear();
}

} // namespace

void Initialize() {
    InstallLayerHooks();
    LoadCursors();
    InitAEHandlers();
    InitSounds();
    Initialize_Printing();
    InitApputils();
    InitMovies();
    gMBarHidden = false;
    const GDHandle main = GetMainDevice();
    gRealMBarHeight = SInt16(GetAvailableBounds(main).top - GetDeviceBounds(main).top);

    LoadPreferenceRecords();
    ClearTextEncodingLeftovers();
    // A seed from the clock, so that each run draws its own random sequence.
    SetRandomSeed(CurrentDateTime());

    GetOVPaths();
    for (SInt16 n = 1; n <= kLastStandardMacroFile; ++n)
        VerifyFileAExists(n);
    OpenPatchFiles();
    LoadExportNames();
    InitializeDictionary();
    InitializeMacros();
}

bool StartUp() {
    Initialize();
    SetUpMenus();
    OpenScrollWindow();
    if (!ScrollWindow()) return false;
    OpenStartupWindows();
    InitTimers();
    gTimerRunning = true;
    LoadStartupDocument();
    if (GetPref(gThePreferences, kPrefBookmarkWindowOpen)) OpenBookmarkWindow();
    if (GetPref(gThePreferences, kPrefToolbarOpen)) OpenToolbarWindow();
    if (!gChan) gChan = NewSpeechChannel();
    MakeMeTheFrontProcess();
    if (!gAppEventHandler) gAppEventHandler = InstallApplicationEventHandler(MyAppEventHandler, nullptr);
    // The display is looked at while the program starts; the scroll's timer follows its frames once chosen.
    ChooseFramePacingSoon(&LogFramePacing);
    // "Reload the last file and scroll" scrolls whatever the choice of mode says.
    if (GetPref(gThePreferences, kPrefStartScrolling) || StartupDocumentAction() == kStartupLastFile)
        StartScroll(kScrollOn);
    else
        StartEdit();
    // Entering scroll mode installs the faster timer itself.
    if (!gTheTimer) InstallLoopTimer(kEditTimerInterval);
    // The settings as the program starts with them are no change of the operator's.
    TakeSettingsAsUnchanged();
    SayIfHandOverIsOff();
    RunStartupMacros();
    return true;
}

OSStatus ShellSide::MakeMeTheFrontProcess() {
    if (IsApplicationHidden()) ShowApplication();
    if (WindowPtr front = FrontNonFloatingWindow()) SelectWindow(front);
    return noErr;
}

OSStatus ShellSide::HideMe() {
    HideApplication();
    return noErr;
}

SingleInstanceResult ClaimProgramInstance(const std::vector<std::string>& files) {
    const SingleInstanceResult claimed =
        ClaimSingleInstance(SingleInstanceKey(), files, HandFilesToOpen, nullptr);
    // Said once the program has started and can show a message.
    gRefusedHandOverFolder = claimed == kSingleInstanceUnusable ? RefusedHandOverFolder() : std::string();
    return claimed;
}

void SayIfHandOverIsOff() {
    if (gRefusedHandOverFolder.empty()) return;
    const std::string folder = std::move(gRefusedHandOverFolder);
    gRefusedHandOverFolder.clear();
    DoErrorMessageText(Utf8ToMacRoman(
        "The folder \u201c" + folder +
        "\u201d, where a second start of Orvalis hands its files to the copy already running, was made by "
        "another user or is open to others, so it is not used: each start now runs a copy of its own. "
        "Remove that folder so that files opened later reach the running copy."));
}

std::string SingleInstanceKey() {
    char key[24];
    std::snprintf(key, sizeof key, "%zx", std::hash<std::string>{}(PreferencesFolder()));
    return key;
}

std::vector<std::string> CommandLineFiles(int argc, char** argv) {
    std::vector<std::string> files;
    std::error_code error;
    for (int i = 1; i < argc; ++i) {
        if (!argv[i] || argv[i][0] == '-' || argv[i][0] == 0) continue;
        // A later start may run in another folder than the copy that opens its files.
        const std::filesystem::path path = std::filesystem::absolute(argv[i], error);
        files.push_back(error ? std::string(argv[i]) : path.lexically_normal().string());
    }
    return files;
}

int OrvalisMain(int argc, char** argv) {
    const std::vector<std::string> files = CommandLineFiles(argc, argv);
    InitPlatform(argc, argv);
    SetErrorMessageLogging(IsPlatformHeadless());
    // A dump only prints: it hands nothing to a running copy and ends once it has printed.
    const bool dumpOnly = BookDumpAsked(argc, argv);
    if (!dumpOnly && ClaimProgramInstance(files) == kHandedToRunningCopy) {
        ShutdownPlatform();
        return 0;
    }
    const std::string path = ApplicationFolder() + "/Orvalis.rsrc";
    gMainResFileNum = OpenResFile(path, fsRdPerm);
    if (gMainResFileNum < 0) {
        std::fprintf(stderr, "Orvalis: cannot open its resource file %s (error %d)\n", path.c_str(),
                     ResError());
        ReleaseSingleInstance();
        ShutdownPlatform();
        return 1;
    }
    gLastResFile = gMainResFileNum;
    InstallQuitRequestHandler(QuitRequested, nullptr);

    if (StartUp()) {
        if (!files.empty()) OpenDocumentsEvent(files);
        if (dumpOnly)
            WriteBookDump();
        else
            RunApplicationEventLoop();
        QuitProgram();
    } else {
        CloseProgram();
    }

    InstallQuitRequestHandler(nullptr, nullptr);
    ReleaseSingleInstance();
    CloseResFile(gMainResFileNum);
    ShutdownPlatform();
    return 0;
}
