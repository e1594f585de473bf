// Files handed over by another start: during a show they must not take the script on the air off it, so
// they wait, named in the titles and the information strip, until the show stops.
#include "shell/handed_files.h"

#include "foundation/event_state.h"
#include "foundation/file_dialogs.h"
#include "prefs/prefs_fields.h"
#include "scroll/info_strip.h"
#include "scroll/prompter_window.h"
#include "session/session_globals.h"
#include "shell/desktop_events.h"
#include "shell/periodic_timer.h"
#include "shell/shell_side.h"

#include <algorithm>

void ShowWhatWaits() {
    ShellSide::CreateWindowName(1);
    DrawInfoRect(GetPref(gThePreferences, kPrefShowInformation), 1,
                 GetPref(gThePreferences, kPrefInfoShowsTimes));
}

void TakeHandedFiles(const std::vector<std::string>& files) {
    if (files.empty()) {
        ShellSide::MakeMeTheFrontProcess();
        return;
    }
    if (gScrollOn == kScrollOff) {
        OpenDocumentsEvent(files);
        ShellSide::MakeMeTheFrontProcess();
        return;
    }
    for (const std::string& file : files)
        if (std::find(gFilesHandedDuringShow.begin(), gFilesHandedDuringShow.end(), file) ==
            gFilesHandedDuringShow.end())
            gFilesHandedDuringShow.push_back(file);
    ShowWhatWaits();
}

void OpenFilesHandedDuringShow() {
    if (gFilesHandedDuringShow.empty() || gScrollOn != kScrollOff) return;
    // A question, a dialog or a command waiting for the save questions goes first; the files come after.
    if (gInModal != 0 || gSaveQuestionUp || gSaveInProgress || gOpenFileDialog || gSavedMid != 0 || gQuitting)
        return;
    std::vector<std::string> files;
    files.swap(gFilesHandedDuringShow);
    ShowWhatWaits();
    OpenDocumentsEvent(files);
}
