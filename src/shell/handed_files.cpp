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
#include "session/open_purposes.h"
#include "session/script_file_checks.h"
#include "session/script_file_types.h"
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

// Whether the file, opened as the desktop's open request opens it, takes the place of the script (as a
// script or a queue): a movie, a picture, a macro or a file opened for another purpose does not.
bool TakesTheScriptsPlace(const std::string& file, SInt16 purpose) {
    const SInt16 use = PurposeForOpenedFile(purpose, file);
    if (use != 0 && use != kOpenDocumentPurpose) return false;
    std::string found;
    if (LocateFile(file, kOpenSearchSlots, found) != noErr) return false;
    const OSType type = GetFileTypeOfPath(found);
    return type != kMovieFileType && type != kPictureFileType;
}

void AddName(std::string& names, const std::string& file) {
    if (!names.empty()) names += "\u201d, \u201c";
    names += std::filesystem::path(file).filename().string();
}

// Opens the handed files as the desktop's open request would; those that are not there (removed, moved, or
// a link to a file that is gone) are named in one message rather than skipped without a word. One script
// opens at a time: the first file that would take the script's place does, and the others that would are
// named as not opened rather than each replacing the one before without a word. `waited` says the files
// waited for a show, a question or a dialog to end.
void OpenHandedFiles(const std::vector<std::string>& files, bool waited) {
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
    // Each opens in turn. A file that waited and was then kept out by the question about the script's
    // changes (a question that names the script, not the file) is named, so that it is not left behind
    // without a word; one dropped or handed over just now was the question's own, and its Cancel says
    // all.
    const SInt16 purpose = gIdflag;
    std::string keptOut, notOpened;
    bool scriptTried = false;
    for (const std::string& file : present) {
        gIdflag = purpose;
        const bool asScript = TakesTheScriptsPlace(file, purpose);
        if (asScript && scriptTried) {
            AddName(notOpened, file);
            continue;
        }
        // A script refused (not text, too large) leaves the place to the next; one opened or kept out by
        // Cancel takes it.
        const OSErr result = OpenDocumentsEvent({file});
        if (asScript && (result == noErr || result == userCanceledErr)) scriptTried = true;
        if (result == userCanceledErr && waited) AddName(keptOut, file);
    }
    if (!present.empty()) gIdflag = 0;
    if (!keptOut.empty())
        DoErrorMessageText(
            Utf8ToMacRoman("\u201c" + keptOut +
                           "\u201d was not opened: the question before it was "
                           "cancelled, and what was open stays as it was. Open it again when you are "
                           "ready."));
    if (!notOpened.empty())
        DoErrorMessageText(Utf8ToMacRoman("One script opens at a time: \u201c" + notOpened +
                                          "\u201d was not opened. Open it when you are ready, or add it "
                                          "to a queue (File > Edit Queue) to have the scripts in turn."));
    if (missing.empty()) return;
    const std::string params[3] = {Utf8ToMacRoman(missing), {}, {}};
    ReportRefusal(kRefusedMissingText, params, "\"" + params[0] + "\" could not be found.");
}

void AddWaitingFiles(const std::vector<std::string>& files) {
    if (gScrollOn != kScrollOff || SomethingGoesFirst()) gHandedFilesWaited = true;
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
        OpenHandedFiles(files, false);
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
    const bool waited = gHandedFilesWaited;
    gHandedFilesWaited = false;
    ShowWhatWaits();
    OpenHandedFiles(files, waited);
}
