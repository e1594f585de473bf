// DoOpen: a chosen or dropped file becomes the script document, a queue, a movie of the media list or a
// picture in the prompter, or serves the purpose its open dialog was started for.
#include "foundation/error_dialog.h"
#include "foundation/file_dialogs.h"
#include "foundation/modal_run.h"
#include "foundation/program_strings.h"
#include "foundation/rect_fitting.h"
#include "media/playing_media.h"
#include "media/script_queue.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/memory.h"
#include "platform/pstring.h"
#include "platform/text_encoding.h"
#include "resource_names.h"
#include "scroll/background_picture.h"
#include "scroll/prompter_window.h"
#include "scroll/script_pictures.h"
#include "scroll/scroll_position.h"
#include "scroll/scroll_windows.h"
#include "session/preset_answers.h"
#include "session/script_document.h"
#include "session/script_file_checks.h"
#include "session/script_file_types.h"
#include "session/session_globals.h"
#include "session/text_import.h"
#include "shell/desktop_events.h"
#include "shell/file_opening.h"
#include "shell/menus.h"
#include "shell/queue_save_question.h"
#include "shell/script_documents.h"
#include "textengine/text_engine.h"

#include "session/prompter_calls.h"
#include "session/script_queue_state.h"
#include "shell/shell_side.h"

#include <filesystem>

namespace {

// Placed in the script above the paragraph of the insertion point (where a dropped picture was dropped),
// in a room of its own that every view of the script makes for it: no line is drawn under it.
void ShowPictureInPrompter(const std::string& folder, const std::string& name) {
    Str255 macName, macFolder;
    SetPString(macName, Utf8ToMacRoman(name));
    SetPString(macFolder, Utf8ToMacRoman(folder));
    PicHandle picture = GetThePicture(macName, macFolder, nullptr, nullptr, 0, 0, 0);
    if (!picture) return;
    SInt32 start = 0, end = 0;
    if (ScrollWEHandle) WEGetSelection(&start, &end, 0, ScrollWEHandle);
    if (!PlacePictureInScript(picture, start))
        DoErrorMessageText("The picture \"" + Utf8ToMacRoman(name) + "\" could not be placed in the script.");
    DisposeHandle(picture);
}

// Whether a text file that is to become the script may: true when it holds only characters the script can
// hold, or the user chose to open it anyway (the script then does not say so again). Return and Escape keep
// the current script; a macro's answer of the second item opens.
bool MayOpenAsScript(const std::string& path) {
    Handle text = nullptr;
    TextFileFormat format;
    // Read only to count what it holds: the open that follows says what it meets.
    if (ReadWholeTextFile(path, &text, nullptr, nullptr, &format, false, false) != noErr || !text)
        return true;
    DisposeHandle(text);
    if (format.unheldCharacters == 0) return true;
    std::string question = DescribeUnheldCharacters(kUnheldQuestionText,
                                                    std::filesystem::path(path).filename().string(), format);
    // What could not be read is said before the question that ends the text.
    if (const size_t last = question.rfind(". "); last != std::string::npos)
        question.insert(last + 1, DescribeUnreadUnits(format));
    bool open = false;
    if (const SInt16 preset = PresetAnswerFor(kUnheldOpenQuestion); preset != 0) {
        open = preset == kUnheldOpenItem;
    } else {
        ModalRun run(kUnheldOpenQuestion);
        DialogPtr dialog = run.Dialog();
        // Without the dialog the file opens, and the script says what came in as "?".
        if (!dialog) return true;
        SetDialogCancelItem(dialog, kUnheldDontOpenItem);
        SetDialogItemTextUtf8(dialog, kUnheldQuestionItem, question);
        run.Show();
        SInt16 item = 0;
        while (item != kUnheldOpenItem && item != kUnheldDontOpenItem)
            item = run.Next();
        open = item == kUnheldOpenItem;
    }
    if (open) SayNothingOfUnheldCharacters(path);
    return open;
}

// By the file's type: 1 when it became the document (or a queue of documents), 0 when it went elsewhere,
// userCanceledErr when the text had unsaved changes that were not let go, the refusal (reported) of a
// file that cannot be a script.
// Why a file of that type cannot become the script (reported then by ReportScriptFileProblem), noErr when it
// can.
OSErr CheckFileAsScript(const std::string& path, OSType type) {
    return CheckScriptFile(path, type == kTextFileType || type == kDosTextFileType);
}

SInt16 OpenFileByType(const std::string& path) {
    std::string folder, name;
    SplitFilePath(path, folder, name);
    const OSType type = GetFileTypeOfPath(path);
    if (type == kMovieFileType) {
        LogMovie(path);
        return 0;
    }
    if (type == kPictureFileType) {
        ShowPictureInPrompter(folder, name);
        return 0;
    }
    // A file that cannot become the script is refused before anything of the current one is let go.
    const bool asText = type == kTextFileType || type == kDosTextFileType;
    if (const OSErr err = CheckFileAsScript(path, type); err != noErr) {
        ReportScriptFileProblem(path, err);
        return err;
    }
    if (asText && !MayOpenAsScript(path)) return userCanceledErr;
    // The file replaces the text and the queue there and then, whoever opened it (the open dialog, the
    // desktop, another start, a macro): unsaved changes of either are asked about first, and a cancel
    // leaves both as they are. A queue is read first: a damaged one is reported by the reader and the
    // current queue and text stay.
    Handle queue = nullptr;
    if (type == kQueueFileType && !(queue = LoadQueueFile(name, folder))) return ioErr;
    if (!ReadyToReplaceText() || !ReadyToReplaceQueue()) {
        if (queue) DisposeHandle(queue);
        return userCanceledErr;
    }
    DisposeQueue();
    // Only a file that becomes the document names it: a file used for a purpose leaves gPathSpec alone.
    gPathSpec = path;
    if (queue) {
        gQueue = queue;
        SetDocumentFromQueueElement(0);
        SetDocumentCurrentScript({});
    } else {
        SetDocumentName(name);
        SetDocumentFileName(name);
        gOutPath = folder;
        SetDocumentFolder(gOutPath);
        SetDocumentKindFromType(type);
    }
    if (SetScriptMenu(true)) EnableWhenFile(false);
    ShowScriptOfScriptsMenu();
    AddToRecentFiles();
    return 1;
}

} // namespace

bool RefuseFileThatCannotBeScript(const std::string& file) {
    if (gIdflag != 0) return false;
    std::string path;
    if (LocateFile(file, kOpenSearchSlots, path) != noErr) {
        // A folder, a named pipe or a device by that name is no file to be found, and no script either.
        const OSErr err = CheckScriptFile(file, false);
        return (err == kNotAFileErr || err == kNamedPipeErr || err == kSpecialFileErr) &&
               ReportScriptFileProblem(file, err);
    }
    const OSType type = GetFileTypeOfPath(path);
    if (type == kMovieFileType || type == kPictureFileType) return false;
    const OSErr err = CheckFileAsScript(path, type);
    return err != noErr && ReportScriptFileProblem(path, err);
}

OSStatus ShellSide::StartTextOpenDialog(SInt16 promptItem, SInt16 purpose) {
    Str255 prompt;
    GetOrvalisString(kProgramTexts, promptItem, prompt);
    const UInt8 noName[1] = {0};
    return GetFileName(prompt, noName, kTextFileType, purpose);
}

SInt16 ShellSide::DoOpen(const std::string& file) {
    if (file.empty()) return SInt16(StartTextOpenDialog(kScriptPrompt, kOpenScriptPurpose));
    gSaveInProgress = false;
    std::string path;
    SInt16 result = 1;
    if (LocateFile(file, kOpenSearchSlots, path) != noErr) {
        // A folder, a named pipe or a device by that name is said to be one; the script stays.
        if (const OSErr err = CheckScriptFile(file, false);
            err == kNotAFileErr || err == kNamedPipeErr || err == kSpecialFileErr) {
            ReportScriptFileProblem(file, err);
            KeepLetGoTextUnsaved();
            DrawTextSizesIfShown();
            return err;
        }
        // Showing the current script again reads it from its file: unsaved changes stay on screen instead,
        // also those that Don't Save let go for the file that was not found.
        KeepLetGoTextUnsaved();
        if (!gDocument.changed) ShowScriptOfScriptsMenu();
    } else {
        result = UseFileForPurpose(path);
        if (result == kNotAPurposeFile) result = OpenFileByType(path);
    }
    // Only a script that took the text's place ends changes that Don't Save let go.
    if (result == 1)
        ForgetLetGoText();
    else
        KeepLetGoTextUnsaved();
    DrawTextSizesIfShown();
    return result;
}

void ShowScriptOfScriptsMenu() {
    if (ScrollWindow()) {
        Rect content;
        GetPortBounds(GetWindowPort(ScrollWindow()), &content);
        ValidWindowRect(ScrollWindow(), &content);
    }
    if (CountScriptMenuItems() > 0) {
        SInt16 item = gDocument.currentScript.empty() ? 0 : FindScriptMenuItem(gDocument.currentScript);
        // A name the menu does not list (the file was renamed meanwhile) falls back to the first item
        // rather than to no script at all.
        if (item <= 0) {
            item = 1;
            SetDocumentCurrentScript(GetScriptMenuItemText(1));
        }
        SetDocumentCurrentScriptItem(item);
        RegisterQueueElement(gDocument.currentScriptItem - 1);
        ShowText(item);
        CheckScriptMenuItem(item);
        EnableWhenSelect();
    }
    ScrollScrollThisMuch(-SInt32(gScrollCurrentPos), 0);
}
