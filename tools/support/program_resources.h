// The look tools start the program as it starts itself: its resource file, beside the tool, opened first
// and made the main and the current one; a quit request ends the look through the program's quit path.
#pragma once

#include "foundation/app_paths.h"
#include "foundation/resource_chain.h"
#include "platform/application.h"
#include "platform/events.h"
#include "platform/pstring.h"
#include "platform/resources.h"
#include "platform/single_instance.h"
#include "platform/text_encoding.h"
#include "prefs/live_preferences.h"
#include "prefs/prefs_fields.h"
#include "scroll/prompter_window.h"
#include "shell/startup.h"

#include <string>

// False when the resource file is missing or unreadable.
inline bool OpenProgramResources() {
    gMainResFileNum = OpenResFile(ApplicationFolder() + "/Orvalis.rsrc", fsRdPerm);
    if (gMainResFileNum < 0) return false;
    gLastResFile = gMainResFileNum;
    return true;
}

// The program's quit path, then the end of the event loop.
inline void QuitLook(void*) {
    gQuitting = true;
    QuitApplicationEventLoop();
}

// The platform started, the resource file opened and quit requests routed to QuitLook; false when the
// resource file is missing.
inline bool StartLookPlatform(int argc, char** argv) {
    InitPlatform(argc, argv);
    if (!OpenProgramResources()) return false;
    InstallQuitRequestHandler(QuitLook, nullptr);
    return true;
}

// The program's quit path after the event loop ends, then the platform shut down.
inline void EndLook() {
    QuitProgram();
    InstallQuitRequestHandler(nullptr, nullptr);
    CloseResFile(gMainResFileNum);
    ShutdownPlatform();
}

// The background movie's folder and name in the preferences, from a path (a bare name is in ".").
inline void SetBackgroundMovieFile(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    Str255 folder, name;
    SetPString(folder, Utf8ToMacRoman(slash == std::string::npos ? std::string(".") : path.substr(0, slash)));
    SetPString(name, Utf8ToMacRoman(slash == std::string::npos ? path : path.substr(slash + 1)));
    SetPrefString(gLivePreferences, kPrefMovieFolder, folder);
    SetPrefString(gLivePreferences, kPrefMovieFileName, name);
}
