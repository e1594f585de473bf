// Files handed over by another start or dropped from another program: during a show they must not take the
// script on the air off it, and while a question, a dialog, a save or a quit is under way they must not cut
// across it, so they wait, named in the titles and the information strip, until the show stops or the
// question is answered.
#include "shell/handed_files.h"

#include "foundation/error_dialog.h"
#include "foundation/event_state.h"
#include "foundation/file_dialogs.h"
#include "platform/events.h"
#include "platform/text_encoding.h"
#include "prefs/prefs_fields.h"
#include "scroll/info_strip.h"
#include "scroll/prompter_window.h"
#include "session/file_search.h"
#include "session/script_file_checks.h"
#include "session/session_globals.h"
#include "shell/desktop_events.h"
#include "shell/periodic_timer.h"
#include "shell/shell_side.h"

#include <algorithm>
#include <filesystem>

void ShowWhatWaits() {
    ShellSide::CreateWindowName(1);
    DrawInfoRect(GetPref(gThePreferences, kPrefShowInformation), 1,
                 GetPref(gThePreferences, kPrefInfoShowsTimes));
}

namespace {

// A question, a dialog or a command waiting for the save questions goes first; the files come after.
// A quit under way goes on: files that wait for it are not opened.
bool SomethingGoesFirst() {
    return gInModal != 0 || gSaveQuestionUp || gSaveInProgress || gOpenFileDialog || gSavedMid != 0 ||
           gQuitting;
}

constexpr size_t kMissingNamed = 5;

// Opens the handed files as the desktop's open request would; those that are not there (removed, moved, or
// a link to a file that is gone) are named in one message rather than skipped without a word.
void OpenHandedFiles(const std::vector<std::string>& files) {
    std::vector<std::string> present;
    std::string missing;
    size_t missingCount = 0;
    for (const std::string& file : files) {
        std::string found;
        // A folder or any other thing that is there goes on to be opened, or refused in its own words.
        std::error_code error;
        if (LocateFile(file, kOpenSearchSlots, found) == noErr || std::filesystem::exists(file, error)) {
            present.push_back(file);
            continue;
        }
        // The first few are named; a long list would not fit a message.
        if (++missingCount > kMissingNamed) continue;
        if (!missing.empty()) missing += "\u201d, \u201c";
        missing += std::filesystem::path(file).filename().string();
    }
    if (missingCount > kMissingNamed) missing += "\u201d, \u201c\u2026";
    // Each opens in turn: one that the question about the script's changes kept out (a question that names
    // the script, not the file) is named, so that it is not left behind without a word.
    const SInt16 purpose = gIdflag;
    std::string keptOut;
    for (const std::string& file : present) {
        gIdflag = purpose;
        if (OpenDocumentsEvent({file}) != userCanceledErr) continue;
        if (!keptOut.empty()) keptOut += "\u201d, \u201c";
        keptOut += std::filesystem::path(file).filename().string();
    }
    if (!keptOut.empty())
        DoErrorMessageText(
            Utf8ToMacRoman("\u201c" + keptOut +
                           "\u201d was not opened: the question before it was "
                           "cancelled, and what was open stays as it was. Open it again when you are "
                           "ready."));
    if (missing.empty()) return;
    const std::string params[3] = {Utf8ToMacRoman(missing), {}, {}};
    ReportRefusal(kRefusedMissingText, params, "\"" + params[0] + "\" could not be found.");
}

void AddWaitingFiles(const std::vector<std::string>& files) {
    for (const std::string& file : files)
        if (std::find(gFilesHandedDuringShow.begin(), gFilesHandedDuringShow.end(), file) ==
            gFilesHandedDuringShow.end())
            gFilesHandedDuringShow.push_back(file);
}

} // namespace

void TakeHandedFiles(const std::vector<std::string>& files) {
    if (files.empty()) {
        ShellSide::MakeMeTheFrontProcess();
        return;
    }
    if (gScrollOn == kScrollOff && !SomethingGoesFirst() && gFilesHandedDuringShow.empty()) {
        OpenHandedFiles(files);
        ShellSide::MakeMeTheFrontProcess();
        return;
    }
    AddWaitingFiles(files);
    ShowWhatWaits();
}

void TakeDroppedFiles(const std::vector<std::string>& files) {
    if (files.empty()) return;
    AddWaitingFiles(files);
    if (gScrollOn != kScrollOff) ShowWhatWaits();
}

void OpenFilesHandedDuringShow() {
    if (gFilesHandedDuringShow.empty() || gScrollOn != kScrollOff || SomethingGoesFirst()) return;
    std::vector<std::string> files;
    files.swap(gFilesHandedDuringShow);
    ShowWhatWaits();
    OpenHandedFiles(files);
}
