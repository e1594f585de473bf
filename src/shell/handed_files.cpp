// Files handed over by another start or dropped from another program: during a show they must not take the
// script on the air off it, and while a question, a dialog, a save or a quit is under way they must not cut
// across it, so they wait, named in the titles and the information strip, until the show stops or the
// question is answered.
#include "shell/handed_files.h"

#include "foundation/error_dialog.h"
#include "foundation/error_message_wait.h"
#include "foundation/event_state.h"
#include "foundation/file_dialogs.h"
#include "platform/events.h"
#include "platform/text_encoding.h"
#include "platform/windows.h"
#include "prefs/prefs_fields.h"
#include "scroll/info_strip.h"
#include "scroll/prompter_window.h"
#include "scroll/screen_changes.h"
#include "session/file_search.h"
#include "session/open_purposes.h"
#include "session/prompter_state.h"
#include "session/script_file_checks.h"
#include "session/script_file_types.h"
#include "session/session_globals.h"
#include "session/show_state.h"
#include "shell/desktop_events.h"
#include "shell/dropped_files_state.h"
#include "shell/periodic_timer.h"
#include "shell/shell_side.h"

#include <algorithm>
#include <filesystem>

void ShowWhatWaits() {
    // What waits for the show's end is said then on the operator's monitor of a show on two.
    if (gShow.mode != kScrollOff)
        SetHeldMessagesScreen(gShow.fullScreen && OperatorScreen(gShow.fullScreenCovers)
                                  ? GetDeviceBounds(OperatorScreen(gShow.fullScreenCovers))
                                  : Rect{});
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
// A drop of more files than this opens only the first of them, and says so: each opened script takes the
// place of the one before, so opening hundreds in turn would only keep the program busy.
constexpr size_t kMostDroppedFiles = 20;
// Of a dropped address named in a message, at most this many bytes are shown.
constexpr size_t kAddressShown = 120;

// The names of files a message names: the first few of them, and a mark for the rest, so that a message
// about many files stays short enough to be read whole.
struct NamedFiles {
    std::string named;
    size_t count = 0;

    void Add(const std::string& file) {
        if (++count > kMissingNamed) return;
        if (!named.empty()) named += "\u201d, \u201c";
        named += std::filesystem::path(file).filename().string();
    }
    bool Empty() const { return count == 0; }
    std::string Text() const { return named + (count > kMissingNamed ? "\u201d, \u201c\u2026" : ""); }
    // Names the files not there, in the refusal message given.
    void Report(SInt16 item) const {
        if (count == 0) return;
        const std::string params[3] = {Utf8ToMacRoman(Text()), {}, {}};
        ReportRefusal(item, params, "\"" + params[0] + "\" could not be found.");
    }
};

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

// Opens the handed files as the desktop's open request would; those that are not there are named in one
// message rather than skipped without a word: a link to a file that is gone as no longer there, a name of
// which there is no trace as not found (it may never have been there). One script
// opens at a time: the first file that would take the script's place does, and the others that would are
// named as not opened rather than each replacing the one before without a word. `waited` says the files
// waited for a show, a question or a dialog to end.
void OpenHandedFiles(const std::vector<std::string>& files, bool waited) {
    std::vector<std::string> present;
    NamedFiles gone, notFound;
    for (const std::string& file : files) {
        std::string found;
        // A folder or any other thing that is there goes on to be opened, or refused in its own words.
        std::error_code error;
        if (LocateFile(file, kOpenSearchSlots, found) == noErr || std::filesystem::exists(file, error)) {
            present.push_back(file);
            continue;
        }
        if (std::filesystem::is_symlink(std::filesystem::symlink_status(file, error)))
            gone.Add(file);
        else
            notFound.Add(file);
    }
    // Each opens in turn. A file that waited and was then kept out by the question about the script's
    // changes (a question that names the script, not the file) is named, so that it is not left behind
    // without a word; one dropped or handed over just now was the question's own, and its Cancel says
    // all.
    const SInt16 purpose = gIdflag;
    NamedFiles keptOut, notOpened;
    bool scriptTried = false;
    for (const std::string& file : present) {
        gIdflag = purpose;
        const bool asScript = TakesTheScriptsPlace(file, purpose);
        if (asScript && scriptTried) {
            notOpened.Add(file);
            continue;
        }
        // A script refused (not text, too large) leaves the place to the next; one opened or kept out by
        // Cancel takes it.
        const OSErr result = OpenDocumentsEvent({file});
        if (asScript && (result == noErr || result == userCanceledErr)) scriptTried = true;
        if (result == userCanceledErr && waited) keptOut.Add(file);
    }
    if (!present.empty()) gIdflag = 0;
    if (!keptOut.Empty())
        DoErrorMessageText(
            Utf8ToMacRoman("\u201c" + keptOut.Text() +
                           "\u201d was not opened: the question before it was "
                           "cancelled, and what was open stays as it was. Open it again when you are "
                           "ready."));
    if (!notOpened.Empty())
        DoErrorMessageText(Utf8ToMacRoman("One script opens at a time: \u201c" + notOpened.Text() +
                                          "\u201d was not opened. Open it when you are ready, or add it "
                                          "to a queue (File > Edit Queue) to have the scripts in turn."));
    gone.Report(kRefusedMissingText);
    notFound.Report(kRefusedNotFoundText);
}

// The message for the first refused address of a kind, with how many more were refused alike.
std::string RefusedAddressMessage(const RefusedAddress& first, size_t more) {
    std::string address = first.address.substr(0, kAddressShown);
    if (first.address.size() > kAddressShown) address += "\u2026";
    const std::string params[3] = {
        Utf8ToMacRoman(address), Utf8ToMacRoman(first.host.substr(0, kAddressShown)), {}};
    SInt16 item = kRefusedBadAddressText;
    switch (first.why) {
    case AddressRefusal::kOtherMachine:
        item = kRefusedOtherHostText;
        break;
    case AddressRefusal::kNulInName:
        item = kRefusedNulEscapeText;
        break;
    case AddressRefusal::kSlashInName:
        item = kRefusedSlashEscapeText;
        break;
    case AddressRefusal::kMalformed:
        break;
    }
    std::string message = RefusalText(item, params, "\"" + params[0] + "\" was not opened.");
    if (more > 0) {
        const std::string count[3] = {{}, std::to_string(more), {}};
        message += " " + RefusalText(kRefusedMoreAddressesText, count, "");
    }
    return message;
}

void AddWaitingFiles(const std::vector<std::string>& files) {
    HoldFilesForShowEnd(files, gShow.mode != kScrollOff || SomethingGoesFirst());
}

} // namespace

void TakeHandedFiles(const std::vector<std::string>& files) {
    if (files.empty()) {
        ShellSide::MakeMeTheFrontProcess();
        return;
    }
    if (gShow.mode == kScrollOff && !SomethingGoesFirst() && gShow.filesHandedDuringShow.empty()) {
        OpenHandedFiles(files, false);
        ShellSide::MakeMeTheFrontProcess();
        return;
    }
    AddWaitingFiles(files);
    ShowWhatWaits();
}

void TakeDroppedFiles(const std::vector<std::string>& files, const std::vector<RefusedAddress>& refused) {
    // One message for each kind of refusal, naming the first address refused so.
    for (const AddressRefusal why : {AddressRefusal::kOtherMachine, AddressRefusal::kNulInName,
                                     AddressRefusal::kSlashInName, AddressRefusal::kMalformed}) {
        const auto first = std::find_if(refused.begin(), refused.end(),
                                        [why](const RefusedAddress& a) { return a.why == why; });
        if (first == refused.end()) continue;
        const size_t alike = size_t(std::count_if(refused.begin(), refused.end(),
                                                  [why](const RefusedAddress& a) { return a.why == why; }));
        gDropMessages.push_back(RefusedAddressMessage(*first, alike - 1));
    }
    std::vector<std::string> taken = files;
    if (taken.size() > kMostDroppedFiles) {
        taken.resize(kMostDroppedFiles);
        const std::string params[3] = {std::to_string(files.size() - taken.size()),
                                       std::to_string(files.size()), std::to_string(taken.size())};
        gDropMessages.push_back(RefusalText(kRefusedManyDroppedText, params,
                                            "Only the first " + params[2] + " dropped files are opened."));
    }
    AddWaitingFiles(taken);
    if (gShow.mode != kScrollOff && !taken.empty()) ShowWhatWaits();
}

void OpenFilesHandedDuringShow() {
    if (gShow.mode != kScrollOff || SomethingGoesFirst()) return;
    // What a drop had said of itself comes before the files open.
    std::vector<std::string> messages;
    messages.swap(gDropMessages);
    for (const std::string& message : messages)
        DoErrorMessageText(message);
    if (gShow.filesHandedDuringShow.empty()) return;
    const FilesHeldForShowEnd held = TakeFilesHeldForShowEnd();
    ShowWhatWaits();
    OpenHandedFiles(held.files, held.waited);
}
