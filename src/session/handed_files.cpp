// The note the operator's displays add while files handed over during a show wait for it to stop.
#include "session/handed_files.h"

#include "foundation/error_message_wait.h"
#include "foundation/program_strings.h"
#include "platform/pstring.h"
#include "platform/text_encoding.h"
#include "resource_names.h"
#include "session/session_globals.h"

#include <filesystem>

std::string HandedFilesNote() {
    if (gFilesHandedDuringShow.empty()) return {};
    Str255 text;
    const SInt16 item = gFilesHandedDuringShow.size() == 1 ? kHandedFileWaitsText : kHandedFilesWaitText;
    std::string note =
        GetOrvalisString(kProgramTexts, item, text) ? MacRomanToUtf8(PStringView(text)) : std::string(" - ");
    for (size_t i = 0; i < gFilesHandedDuringShow.size(); ++i) {
        if (i > 0) note += ", ";
        note += std::filesystem::path(gFilesHandedDuringShow[i]).filename().string();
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
