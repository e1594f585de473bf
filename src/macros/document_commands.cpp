// The macro commands that make, open, save and print documents and queues and perform the File and Edit
// menus' commands on a chosen text, as the operator would from the menus.
#include "foundation/error_dialog.h"
#include "foundation/file_dialogs.h"
#include "foundation/file_finding.h"
#include "foundation/file_reach.h"
#include "foundation/window_references.h"
#include "foundation/window_registry.h"
#include "macros/macro_dialog.h"
#include "macros/macro_dispatch.h"
#include "macros/macro_editor_state.h"
#include "macros/macro_records.h"
#include "macros/macro_services.h"
#include "macros/macro_texts.h"
#include "macros/macro_windows.h"
#include "macros/stranger_writes.h"
#include "media/script_queue.h"
#include "media/scroll_export.h"
#include "platform/file_io.h"
#include "platform/memory.h"
#include "platform/menus.h"
#include "platform/pstring.h"
#include "platform/text_encoding.h"
#include "prefs/preference_sets.h"
#include "resource_names.h"
#include "session/commands.h"
#include "session/file_search.h"
#include "session/macro_state.h"
#include "session/open_purposes.h"
#include "session/playing_media_opening.h"
#include "session/playing_media_state.h"
#include "session/prompter_calls.h"
#include "session/prompter_state.h"
#include "session/script_document.h"
#include "session/script_file_types.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"
#include "session/tool_text_views.h"
#include "textengine/text_engine.h"
#include "texttools/help_window.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

constexpr AppPathSlot kQueueSaveSlot = 14;
// Exports named by a macro go into the movies kept among the user's media.
constexpr AppPathSlot kExportSlot = 15;
// The export kinds that take gDocument.outName and gOutPath as they are, without a dialog.
constexpr SInt16 kExportPicturesAtOnce = -4;
constexpr SInt16 kExportMovieAtOnce = -5;

std::string FileName(const MacroSlots& p, SInt16 slot) {
    return p.Given(slot) ? std::string(p.Text(slot)) : std::string();
}

enum class Located { kFound, kNotFound, kRefused };

// A plain name in the script's folder, then in those of the folders that are the program's own; never in
// the folder the program happened to be started from, the user's desktop or documents. The file found is
// judged once its links and ".." are resolved: a link in the script's folder to a file elsewhere is
// refused, not followed.
Located LocateNamedFile(const std::string& name, std::span<const AppPathSlot> slots, std::string* found) {
    const std::string file = MacRomanToUtf8(name);
    const std::string home = ScriptHome();
    std::vector<std::string> folders;
    if (!home.empty()) folders.push_back(home);
    for (AppPathSlot slot : slots)
        if (IsProgramFolderSlot(slot) && !GetAppPathFolder(slot).empty())
            folders.push_back(GetAppPathFolder(slot));
    std::error_code error;
    for (const std::string& folder : folders) {
        const std::string candidate = folder + file;
        if (!std::filesystem::is_regular_file(candidate, error)) continue;
        if (!IsInsideReach(candidate, home)) return Located::kRefused;
        *found = candidate;
        return Located::kFound;
    }
    return Located::kNotFound;
}

void ReportRefusedFile(const std::string& name) {
    DoErrorMessageText(OutOfReachMessage("The file", name));
}

// A file named by a macro: only a plain name (another is refused, with a message), in the script's
// folder, the program's folders, or where the find family looks for texts; a name that leads elsewhere is
// refused with a message.
bool FindNamedFile(const std::string& name, std::span<const AppPathSlot> slots, std::string* found) {
    if (!MacroMayUseFileName(name)) return false;
    switch (LocateNamedFile(name, slots, found)) {
    case Located::kFound:
        return true;
    case Located::kRefused:
        ReportRefusedFile(name);
        return false;
    case Located::kNotFound:
        break;
    }
    Str255 asked;
    SetPString(asked, std::string_view(name).substr(0, 255));
    std::string folder;
    if (FindTextFile(asked, folder) != noErr) return false;
    *found = folder + MacRomanToUtf8(PStringView(asked));
    return true;
}

WindowReference WindowOfText(SInt32 selector) {
    const MacroTextPlace* place = MacroTextPlaceOf(selector);
    return place ? place->reference : WindowReference(kNoWindowReference);
}

SInt32 ForceCommand(WindowReference target, SInt16 menu, SInt16 item) {
    gForceCommandFromMacro = target;
    const SInt32 result = DoCommand(MakeMenuCommand(menu, item));
    gForceCommandFromMacro = 0;
    return result;
}

// New and Open may wait for the questions to save the text: then the shell runs them from its timer with
// what is set here, and a running burst ends.
bool DocumentCommand(SInt16 item, SInt16* status) {
    gForceCommandFromMacro = kPrompterWindowReference;
    const SInt32 result = DoCommand(MakeMenuCommand(kFileMenuID, item));
    if (result != 0) {
        gNeedOpenModalDialog = true;
        gForceBreakUpReset = true;
        if (status) *status = kMacroStatusEndBurst;
        return false;
    }
    gNeedOpenModalDialog = false;
    gForceCommandFromMacro = 0;
    gGlobalSpecPtr = nullptr;
    gIdflag = 0;
    return true;
}

void NewText(const MacroSlots& p, SInt16* status) {
    const std::string name = FileName(p, 0);
    if (!name.empty() && !MacroMayUseFileName(name)) return;
    SetPString(gForceFileName, std::string_view(name).substr(0, 255));
    bool done = true;
    switch (p.Given(1) ? p.Number(1) : 0) {
    case 0:
    case 1:
        done = DocumentCommand(kNewItem, status);
        break;
    case 2:
        if (!RegisteredWindowPtr(kNonverbalWindowReference)) OpenNonverbalWindow();
        if (NonverbalWEHandle) {
            WESetSelection(0, 0x3FFFFFFF, 0, NonverbalWEHandle);
            WEDelete(NonverbalWEHandle);
            GetNonverbalText();
        }
        break;
    case 4:
        OpenHelpWindow();
        if (HelpWEHandle) {
            WESetSelection(0, 0x3FFFFFFF, 0, HelpWEHandle);
            WEDelete(HelpWEHandle);
        }
        break;
    default:
        break;
    }
    if (done) gForceFileName[0] = 0;
}

// "Talk.txt#120" goes to character 120 after opening, "Talk.txt&Act two" to the first "Act two"; a mark
// is read only when the file as named does not exist. "#" is looked for before "&".
struct MarkedName {
    std::string name;
    SInt32 offset = -1;
    std::string phrase;
};

MarkedName SplitMark(const std::string& given) {
    MarkedName out;
    out.name = given;
    std::string found;
    if (IsPlainMacroFileName(given) && LocateNamedFile(given, kOpenSearchSlots, &found) != Located::kNotFound)
        return out;
    if (const size_t hash = given.find('#'); hash != std::string::npos) {
        SInt32 n = 0;
        const char* first = given.data() + hash + 1;
        const auto parsed = std::from_chars(first, given.data() + given.size(), n);
        if (parsed.ec == std::errc() && n >= 0) {
            out.name = given.substr(0, hash);
            out.offset = n;
            return out;
        }
    }
    if (const size_t amp = given.find('&'); amp != std::string::npos && amp + 1 < given.size()) {
        out.name = given.substr(0, amp);
        out.phrase = given.substr(amp + 1);
    }
    return out;
}

SInt32 PhraseOffset(SInt32 selector, const std::string& phrase) {
    const std::string text = MacroTextOf(selector);
    const size_t at = text.find(phrase);
    return at == std::string::npos ? -1 : SInt32(at);
}

void OpenText(const MacroSlots& p, SInt16* status) {
    const std::string given = FileName(p, 0);
    if (given.empty()) return;
    const MarkedName marked = SplitMark(given);
    std::string path;
    if (!FindNamedFile(marked.name, kOpenSearchSlots, &path)) path.clear();
    const SInt32 selector = p.Given(1) ? p.Number(1) : 0;
    switch (selector) {
    case 0:
    case 1: {
        if (path.empty()) return;
        const OSType type = GetFileTypeOfPath(path);
        if (type == kMovieFileType || type == kPictureFileType) gDontCheckSaveStatus = true;
        gMacroOpeningFile = path;
        gGlobalSpecPtr = &gMacroOpeningFile;
        const bool done = DocumentCommand(kOpenItem, status);
        gDontCheckSaveStatus = false;
        if (!done) return;
        const SInt32 offset = marked.phrase.empty() ? marked.offset : PhraseOffset(0, marked.phrase);
        if (offset >= 0) ScrollScrollToCharacter(offset, 0);
        break;
    }
    case 2: {
        if (!RegisteredWindowPtr(kNonverbalWindowReference)) OpenNonverbalWindow();
        gIdflag = kOpenNonverbalText;
        if (path.empty()) {
            StartTextOpenDialog(kInsertFilePrompt, kOpenNonverbalText);
            return;
        }
        DoOpen(path);
        gIdflag = 0;
        const SInt32 offset = marked.phrase.empty() ? marked.offset : PhraseOffset(2, marked.phrase);
        if (offset >= 0) NonverbalScrollToCharacter(offset);
        break;
    }
    case 3:
        if (!path.empty()) DoOpenMacroSource(path);
        break;
    case 4:
        if (!path.empty()) OpenHelpWindowOnFile(path, 0);
        break;
    default:
        break;
    }
}

// Whether a stored settings set is called `name` (Mac Roman).
bool SetNamed(std::string_view name) {
    std::vector<PreferenceSetEntry> sets;
    ListPreferenceSets(sets);
    return std::any_of(sets.begin(), sets.end(),
                       [&](const PreferenceSetEntry& set) { return set.name == name.substr(0, 255); });
}

// A file `path` about to be written: what the question says it replaces.
std::string Replacing(const std::string& path) {
    return FileExists(path) ? "replacing the file there" : std::string();
}

void SaveText(const MacroSlots& p, MacroStruct* macro) {
    const SInt32 selector = p.Given(1) ? p.Number(1) : 0;
    if (selector != 0 && selector != 1 && selector != 3) return;
    if (p.Given(0)) {
        const std::string name = p.Text(0);
        if (!MacroMayUseFileName(name)) return;
        const std::string folder = GetAppPathFolder(kUserScriptsSlot);
        if (folder.empty()) return;
        // A stranger's name is written only as a copy the operator agreed to, by name: the script stays
        // the document it was, and its quick saves go where they went.
        if (StrangerRunsCommand(macro)) {
            const std::string path = folder + MacRomanToUtf8(name);
            const char* what = selector == 3 ? "the macro editor's text" : "the script";
            if (!OperatorLetsWrite(std::string("save ") + what + " as " + QuotedName(MacRomanToUtf8(name)) +
                                       " among your scripts",
                                   Replacing(path), macro))
                return;
            if (selector == 3) {
                if (!MacroEditWEHandle) return;
                const std::string keptName = gDocument.outName, keptPath = gOutPath;
                SetDocumentName(name);
                gOutPath = folder;
                DoSaveMacroSource(-7);
                SetDocumentName(keptName);
                gOutPath = keptPath;
            } else {
                DoSaveCopy(path);
            }
            return;
        }
        SetDocumentName(name);
        gOutPath = folder;
        if (selector == 3) {
            if (MacroEditWEHandle) DoSaveMacroSource(-7);
        } else {
            DoSave(-1);
        }
        return;
    }
    gNeedOpenModalDialog = true;
    if (selector == 3) {
        if (MacroEditWEHandle) DoSaveMacroSource(7);
    } else {
        DoSave(3);
    }
    gNeedOpenModalDialog = false;
}

void OpenQueue(const MacroSlots& p) {
    static constexpr AppPathSlot kQueueSlots[] = {4, kDesktopSlot, kDocumentsSlot};
    std::string path;
    gNeedOpenModalDialog = true;
    if (p.Given(0) && FindNamedFile(p.Text(0), kQueueSlots, &path)) {
        gMacroOpeningFile = path;
        gGlobalSpecPtr = &gMacroOpeningFile;
        gNeedOpenModalDialog = false;
    }
    ForceCommand(kPrompterWindowReference, kFileMenuID, kOpenIntoQueueItem);
    gNeedOpenModalDialog = false;
    gGlobalSpecPtr = nullptr;
}

void SaveQueue(const MacroSlots& p, MacroStruct* macro) {
    if (p.Given(0)) {
        const std::string folder = GetAppPathFolder(kQueueSaveSlot);
        if (!MacroMayUseFileName(p.Text(0)) || folder.empty()) return;
        // The queue takes its own ending, and the question names the file it is written as.
        const std::string queueName = QueueFileName(p.Text(0));
        const std::string name = MacRomanToUtf8(queueName);
        if (!OperatorLetsWrite("save the queue as " + QuotedName(name) + " " + InFolderNamed(folder),
                               Replacing(folder + name), macro))
            return;
        SetDocumentName(queueName);
        gOutPath = folder;
        DoSaveQueue(-1);
        return;
    }
    gNeedOpenModalDialog = true;
    DoSaveQueue(1);
    gNeedOpenModalDialog = false;
}

// An item of the scripts menu, by number or by its text ignoring case.
void ScriptsMenuItem(SInt32 item, const char* text) {
    MenuHandle menu = GetMenuHandle(kDocumentScriptsMenuID);
    if (!menu) return;
    const SInt32 count = CountMenuItems(menu);
    if (text) {
        item = 0;
        for (SInt32 i = 1; i <= count && item == 0; ++i) {
            Str255 itemText;
            GetMenuItemText(menu, SInt16(i), itemText);
            const std::string name(PStringView(itemText));
            if (MacroTextsEqual(name.c_str(), text)) item = i;
        }
    }
    if (item >= 1 && item <= count)
        ForceCommand(kPrompterWindowReference, kDocumentScriptsMenuID, SInt16(item));
}

void OpenDocument(const MacroSlots& p) {
    static constexpr AppPathSlot kDocumentSlots[] = {4, 14, 2, kDesktopSlot, kDocumentsSlot};
    std::string path;
    if (p.Given(0) && FindNamedFile(p.Text(0), kDocumentSlots, &path)) {
        DoOpen(path);
    } else if (!p.Given(0)) {
        StartTextOpenDialog(kInsertFilePrompt, kOpenDocumentPurpose);
    }
}

void InsertFile(const MacroSlots& p) {
    static constexpr AppPathSlot kInsertSlots[] = {4, kDesktopSlot, kDocumentsSlot};
    std::string path;
    if (p.Given(0) && !FindNamedFile(p.Text(0), kInsertSlots, &path)) return;
    if (p.Given(1) && p.Number(1) == 4) {
        if (!path.empty()) OpenHelpWindowOnFile(path, 0);
        return;
    }
    DoInsertText(path);
}

void EditCommand(const MacroSlots& p, SInt16 item, bool tricking) {
    const WindowReference target = WindowOfText(p.Given(0) ? p.Number(0) : 0);
    if (target == kNoWindowReference) return;
    const SInt32 mode = p.Given(1) ? p.Number(1) : 1;
    SInt16 menu = kEditMenuID;
    if (item == kCopyItem || item == kPasteItem) gCopyPasteMode = SInt16(mode);
    if (item == kPasteItem && mode == 3) {
        menu = kPasteSpecialMenuID;
        item = 3;
    }
    if (tricking) ++gTrickingMenu;
    ForceCommand(target, menu, item);
    if (tricking) --gTrickingMenu;
}

// The first picture of a sequence exported under `name` (Mac Roman) into `folder`.
std::string FirstSequencePicture(const std::string& name, const std::string& folder) {
    const std::string prefix = folder + SequencePictureBase(MacRomanToUtf8(name));
    std::string first(prefix.size() + 32, '\0');
    first.resize(
        FormatPictureSequenceName(first.data(), first.size(), prefix.c_str(), 0, SequencePictureEnding()));
    return first;
}

std::string ExportAct(const std::string& name, const std::string& folder, bool movie) {
    if (movie)
        return "record the scroll as the movie " + QuotedName(MacRomanToUtf8(name)) + " " +
               InFolderNamed(folder);
    const std::string first = FirstSequencePicture(name, folder);
    return "record the scroll as pictures from " +
           QuotedName(first.empty() ? MacRomanToUtf8(name) : first.substr(folder.size())) + " on " +
           InFolderNamed(folder);
}

std::string ExportReplacing(const std::string& name, const std::string& folder, bool movie) {
    if (movie) return Replacing(folder + MacRomanToUtf8(name));
    const std::string first = FirstSequencePicture(name, folder);
    return !first.empty() && FileExists(first) ? "replacing the pictures there" : std::string();
}

// SavePictures and SaveMovie: with a name the scroll is exported at once into the movies folder under it;
// without one the save dialog asks, as the Scroll menu's item does.
void ExportScroll(const MacroSlots& p, bool movie, MacroStruct* macro) {
    if (p.Given(0)) {
        const std::string name = p.Text(0);
        const std::string folder = GetAppPathFolder(kExportSlot);
        if (!MacroMayUseFileName(name) || folder.empty()) return;
        if (!OperatorLetsWrite(ExportAct(name, folder, movie), ExportReplacing(name, folder, movie), macro))
            return;
        SetDocumentName(name);
        gOutPath = folder;
        if (movie)
            DoSaveMovie(kExportMovieAtOnce);
        else
            DoSavePictureSequence(kExportPicturesAtOnce);
        return;
    }
    gNeedOpenModalDialog = true;
    ForceCommand(kPrompterWindowReference, kScrollMenuID, movie ? kSaveMovieItem : kSavePictureSequenceItem);
    gNeedOpenModalDialog = false;
}

// OpenMusic: the background music by name from the music folders, or the open dialog when it is not
// found.
void OpenMusic(const MacroSlots& p) {
    static constexpr AppPathSlot kMusicSlots[] = {6, kMusicDocumentsSlot, kDesktopSlot, kDocumentsSlot};
    std::string path;
    if (p.Given(0) && MacroMayUseFileName(p.Text(0))) {
        const Located located = LocateNamedFile(p.Text(0), kMusicSlots, &path);
        if (located == Located::kRefused) {
            ReportRefusedFile(p.Text(0));
            return;
        }
        if (located == Located::kNotFound) {
            Str255 asked;
            SetPString(asked, std::string_view(p.Text(0)).substr(0, 255));
            std::string folder;
            if (FindMusicFile(asked, folder) == noErr) path = folder + MacRomanToUtf8(PStringView(asked));
        }
    }
    if (path.empty()) {
        gNeedOpenModalDialog = true;
        DoOpenMusic();
        gNeedOpenModalDialog = false;
        return;
    }
    gIdflag = kOpenMusic;
    DoOpen(path);
    gIdflag = 0;
}

// OpenMovie and OpenSound: a movie or a music file opened as the document, through File > Open with the
// deferred-open rules of the other open commands; the save question is not asked for media.
void OpenMediaDocument(const MacroSlots& p, bool movie, SInt16* status) {
    if (!p.Given(0) || !MacroMayUseFileName(p.Text(0))) return;
    Str255 asked;
    SetPString(asked, std::string_view(p.Text(0)).substr(0, 255));
    std::string folder;
    const OSErr found = movie ? FindMovieFile(asked, folder) : FindMusicFile(asked, folder);
    if (found != noErr) return;
    gMacroOpeningFile = folder + MacRomanToUtf8(PStringView(asked));
    gGlobalSpecPtr = &gMacroOpeningFile;
    gDontCheckSaveStatus = true;
    DocumentCommand(kOpenItem, status);
    gDontCheckSaveStatus = false;
}

// A command of the prompter's menus, as the operator would choose it.
void PrompterMenu(SInt16 menu, SInt16 item) {
    ForceCommand(kPrompterWindowReference, menu, item);
}

void SelectScript(const MacroSlots& p) {
    if (p.Given(0) && gDocument.currentScriptItem != -1) ScriptsMenuItem(p.Number(0), nullptr);
}

// ScriptsMenuItem: the item by its number, or else by its name.
void ChooseScriptsMenuItem(const MacroSlots& p) {
    if (p.Given(0))
        ScriptsMenuItem(p.Number(0), nullptr);
    else if (p.Given(1))
        ScriptsMenuItem(0, p.Text(1));
}

// PrintText: the script (0), its selection (1) or the macro editor's text (3), through the print dialog.
void PrintText(const MacroSlots& p) {
    const SInt32 what = p.Given(0) ? p.Number(0) : 0;
    if (what != 0 && what != 1 && what != 3) return;
    if (what == 3 && !gMacroEditorState.opened.window) return;
    gPrintSelectionOnly = what == 1;
    gNeedOpenModalDialog = true;
    ForceCommand(what == 3 ? kMacroEditorWindowReference : kPrompterWindowReference, kFileMenuID, kPrintItem);
    gNeedOpenModalDialog = false;
    gPrintSelectionOnly = false;
}

void SaveSettingsNow(MacroStruct* macro) {
    if (OperatorLetsWrite("save the present settings as those the program starts with",
                          "replacing those saved before", macro, "save them?"))
        PrompterMenu(kEditMenuID, kSaveSettingsNowItem);
}

// Larger and Smaller: the Size menu's item P1 times (once without it, at most 1000).
void ChangeSize(const MacroSlots& p, SInt16 item) {
    const SInt32 count = p.Given(0) ? std::clamp<SInt32>(p.Number(0), 0, 1000) : 1;
    for (SInt32 i = 0; i < count; ++i)
        PrompterMenu(kSizeMenuID, item);
}

// Instructions: the instructions window shown or closed as P1 asks (32000 the opposite).
void Instructions(const MacroSlots& p) {
    if (!p.Given(0)) return;
    const bool wanted = p.Wanted(0, gHelpWindowState.instructionsShowing);
    if (wanted && !gHelpWindowState.instructionsShowing)
        PrompterMenu(kWindowsMenuID, kInstructionsItem);
    else if (!wanted && gHelpWindowState.instructionsShowing)
        CloseHelpWindow(0);
}

void TabRuler(const MacroSlots& p) {
    if (p.Given(0) && p.Wanted(0, gTabBarShowing) != gTabBarShowing)
        PrompterMenu(kWindowsMenuID, kTabRulerItem);
}

// SaveSettingsAs: the set takes the macro's name; without one the name dialog asks.
void SaveSettingsAs(const MacroSlots& p, MacroStruct* macro) {
    if (p.Given(0) &&
        !OperatorLetsWrite("save the settings as the set " + QuotedName(MacRomanToUtf8(p.Text(0))) +
                               " among your settings sets",
                           SetNamed(p.Text(0)) ? "beside the set of that name there" : "", macro))
        return;
    if (p.Given(0)) SetPString(gForceFileName, std::string_view(p.Text(0)).substr(0, 255));
    PrompterMenu(kEditMenuID, kSaveSettingsAsSetItem);
    gForceFileName[0] = 0;
}

void CloseMusic() {
    if (!gTheMusic) return;
    gTheMusic = CloseTheMusic(gTheMusic);
    CreateWindowName(0);
}

} // namespace

bool NewTextCommand(const MacroCall& call) {
    NewText(call.p, call.status);
    return true;
}

bool OpenTextCommand(const MacroCall& call) {
    OpenText(call.p, call.status);
    return true;
}

bool SaveTextCommand(const MacroCall& call) {
    SaveText(call.p, call.macro);
    return true;
}

bool NewQueueCommand(const MacroCall& call) {
    PrompterMenu(kFileMenuID, kNewQueueItem);
    return true;
}

bool OpenQueueCommand(const MacroCall& call) {
    OpenQueue(call.p);
    return true;
}

bool SaveQueueCommand(const MacroCall& call) {
    SaveQueue(call.p, call.macro);
    return true;
}

bool PreviousScriptCommand(const MacroCall& call) {
    PrompterMenu(kFileMenuID, kPreviousScriptItem);
    return true;
}

bool NextScriptCommand(const MacroCall& call) {
    PrompterMenu(kFileMenuID, kNextScriptItem);
    return true;
}

bool SelectScriptCommand(const MacroCall& call) {
    SelectScript(call.p);
    return true;
}

bool ScriptsMenuItemCommand(const MacroCall& call) {
    ChooseScriptsMenuItem(call.p);
    return true;
}

bool PrintTextCommand(const MacroCall& call) {
    PrintText(call.p);
    return true;
}

bool QuitCommand(const MacroCall& call) {
    PrompterMenu(kFileMenuID, kQuitItem);
    return true;
}

bool UndoCommand(const MacroCall& call) {
    PrompterMenu(kEditMenuID, kUndoItem);
    return true;
}

bool CutCommand(const MacroCall& call) {
    EditCommand(call.p, kCutItem, false);
    return true;
}

bool CopyCommand(const MacroCall& call) {
    EditCommand(call.p, kCopyItem, true);
    return true;
}

bool PasteCommand(const MacroCall& call) {
    EditCommand(call.p, kPasteItem, true);
    return true;
}

bool ClearCommand(const MacroCall& call) {
    EditCommand(call.p, kClearItem, false);
    return true;
}

bool SwapWithClipboardCommand(const MacroCall& call) {
    EditCommand(call.p, kSwapClipboardItem, true);
    return true;
}

bool SaveSettingsNowCommand(const MacroCall& call) {
    SaveSettingsNow(call.macro);
    return true;
}

bool LargerCommand(const MacroCall& call) {
    ChangeSize(call.p, kLargerItem);
    return true;
}

bool SmallerCommand(const MacroCall& call) {
    ChangeSize(call.p, kSmallerItem);
    return true;
}

bool RevertTextCommand(const MacroCall& call) {
    PrompterMenu(kFileMenuID, kRevertItem);
    return true;
}

bool InsertFileCommand(const MacroCall& call) {
    InsertFile(call.p);
    return true;
}

bool InstructionsCommand(const MacroCall& call) {
    Instructions(call.p);
    return true;
}

bool TabRulerCommand(const MacroCall& call) {
    TabRuler(call.p);
    return true;
}

bool OpenDocumentCommand(const MacroCall& call) {
    OpenDocument(call.p);
    return true;
}

bool KeepScrollChangesCommand(const MacroCall& call) {
    KeepScrollChanges();
    return true;
}

bool SaveSettingsAsCommand(const MacroCall& call) {
    SaveSettingsAs(call.p, call.macro);
    return true;
}

bool SavePicturesCommand(const MacroCall& call) {
    ExportScroll(call.p, false, call.macro);
    return true;
}

bool SaveMovieCommand(const MacroCall& call) {
    ExportScroll(call.p, true, call.macro);
    return true;
}

bool OpenMusicCommand(const MacroCall& call) {
    OpenMusic(call.p);
    return true;
}

bool CloseMusicCommand(const MacroCall& call) {
    CloseMusic();
    return true;
}

bool BookmarkEveryLineCommand(const MacroCall& call) {
    PrompterMenu(kBookmarkToolsMenuID, kBookmarkEveryLineItem);
    return true;
}

bool OpenMovieCommand(const MacroCall& call) {
    OpenMediaDocument(call.p, true, call.status);
    return true;
}

bool OpenSoundCommand(const MacroCall& call) {
    OpenMediaDocument(call.p, false, call.status);
    return true;
}
