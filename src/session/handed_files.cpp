// The note the operator's displays add while files handed over or a script chosen during a show wait for it
// to stop.
#include "session/handed_files.h"

#include "foundation/error_message_wait.h"
#include "foundation/program_strings.h"
#include "platform/menus.h"
#include "platform/pstring.h"
#include "platform/text_encoding.h"
#include "resource_names.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"

#include <filesystem>
#include <vector>

namespace {

// The name of what the command chosen during the show opens once it stops: the script of a scripts menu's
// row, the file a macro or a settings set named, or else the row's own words (an Open Recent row's name,
// New Queue, Open…).
std::string ChoiceName() {
    if (gSavedMid == kDocumentScriptsMenuID || gSavedMid == kQueueScriptsMenuID ||
        gSavedMid == kScriptsMenuID)
        return GetScriptMenuItemText(gSavedMitem);
    if (gSavedMid == kFileMenuID && gSavedMitem == kOpenItem && gGlobalSpecPtr && !gGlobalSpecPtr->empty())
        return std::filesystem::path(*gGlobalSpecPtr).filename().string();
    MenuRef menu = MenuResToMenuRef(gSavedMid);
    return menu ? GetMenuItemTextUtf8(menu, MenuItemIndex(gSavedMitem)) : std::string();
}

} // namespace

bool ChoiceWaitsForShowEnd() {
    // A bookmark's pause comes by the same road, and runs at once.
    return gShow.mode != kScrollOff && gSavedMid != 0 && gSavedMid != kScrollMenuID &&
           (gNeedToCheckText || gNeedToCheckQueue);
}

std::string HandedFilesNote() {
    std::vector<std::string> names;
    if (ChoiceWaitsForShowEnd())
        if (std::string chosen = ChoiceName(); !chosen.empty()) names.push_back(std::move(chosen));
    for (const std::string& file : gShow.filesHandedDuringShow)
        names.push_back(std::filesystem::path(file).filename().string());
    if (names.empty()) return {};
    Str255 text;
    const SInt16 item = names.size() == 1 ? kHandedFileWaitsText : kHandedFilesWaitText;
    std::string note =
        GetOrvalisString(kProgramTexts, item, text) ? MacRomanToUtf8(PStringView(text)) : std::string(" - ");
    for (size_t i = 0; i < names.size(); ++i) {
        if (i > 0) note += ", ";
        note += names[i];
    }
    return note;
}

std::string HeldMessageNote() {
    // The message says itself what happened; the note only sets it off from what comes before it.
    // A title is one line: the message's own line breaks become spaces there.
    if (HeldMessages().empty()) return {};
    std::string note = " - " + HeldMessages().back();
    for (char& c : note)
        if (c == '\n' || c == '\r') c = ' ';
    return note;
}
