// Running single command lines in the stand-alone macro record, and the stored command-option-slash line.
#include "macros/command_lines.h"
#include "macros/command_window.h"

#include "foundation/app_paths.h"
#include "foundation/error_dialog.h"
#include "foundation/file_finding.h"
#include "foundation/folder_files.h"
#include "foundation/keyword_dictionary.h"
#include "foundation/program_strings.h"
#include "macros/macro_dispatch.h"
#include "macros/macro_records.h"
#include "macros/macro_services.h"
#include "macros/macro_tables.h"
#include "macros/param_matching.h"
#include "platform/events.h"
#include "platform/file_io.h"
#include "platform/memory.h"
#include "platform/pstring.h"
#include "platform/resources.h"
#include "resource_names.h"

#include <new>
#include <span>
#include <string>
#include <vector>

namespace {

// Turns a line of text into a macro command: the line is split into tokens, the first token is
// looked up as the command word and the rest are matched to that command's parameters.
// ParseCommand then executes the result, while ParseCommandString stops after the matching. The
// lower half keeps one stored line in gCmdOpSlashText and mirrors it to a file among the user's
// scripts. Loading fills the text, and saving writes the file or deletes it when the text is
// empty.
constexpr SInt16 kAllMatchPasses = 6;
// ParseCommandString stops after fewer passes than a line that runs gets, and raises no
// unknown-parameter message of its own.
constexpr SInt16 kAnalysisPasses = 4;

// The stand-alone record from 'MacS' 128; it has no slot, so ending it does nothing and its variables
// last from one line to the next. Without the resource the line runs without a record.
MacroStruct* StandAloneRecord() {
    MacroStruct* record = LoadSimpleMacro();
    if (record) {
        record->ownSlot = kStandAloneMacroSlot;
        record->compiledData = nullptr;
    }
    return record;
}

} // namespace

// Goes from strict to loose, each lookup only when the one before found nothing, so an exact short
// name beats a mere resemblance to a full name.
SInt16 FindMacroCommand(const char* word) {
    if (!word || !word[0]) return -1;
    if (!gFunctionsList) GetFunctions();
    SInt16 command = matchdict(kDictCommandNames, kWholeList, kWholeList, word, kMatchExact);
    if (command < 0) command = matchdict(kDictCommandShortNames, kWholeList, kWholeList, word, kMatchExact);
    if (command < 0)
        command = matchdict(kDictCommandNames, kWholeList, kWholeList, word, kMatchClosestSameLetters);
    return command;
}

SInt32 ParseCommand(const char* text, SInt32 length, CommandLineSource source) {
    LineTokens tokens;
    const SInt16 last = ParseThisLine(text, length, tokens);
    if (last < 0) return -1;
    const SInt16 command = FindMacroCommand(tokens[0]);
    // An unknown typed command gets no message here; its caller learns of it from the -1.
    if (command < 0 && source == CommandLineSource::kLink)
        DoErrorMessageText(std::string("A link in the script did nothing: \"") + tokens[0] +
                           "\" is not a command. Check the link in the Hypertext window.");
    if (command < 0) return -1;
    MacroParam params[kMacroMaxParams];
    SInt32 unresolved = -1;
    const SInt32 kept = MatchCommandParams(command, tokens, last, kAllMatchPasses, params, &unresolved);
    // unresolved counts parameters from 0 while tokens[0] is the command word, so unresolved 0
    // names tokens[1]. The message does not stop the line: it still runs with the parameters that
    // were kept.
    if (unresolved >= 0 && source == CommandLineSource::kLink)
        DoErrorMessageText(std::string("A link in the script did nothing: \"") + tokens[unresolved + 1] +
                           "\" is not something its action can use. Check the link in the Hypertext window.");
    else if (unresolved >= 0)
        DoErrorMessageText(std::string(tokens[0]) + " " + tokens[unresolved + 1] +
                           " Unknown parameter encountered");
    // The parameters' texts live in the tokens, which outlast the command.
    ExecuteMacroCommand(command, kept, params, StandAloneRecord(), nullptr, -1);
    return command;
}

SInt32 ParseCommandString(const char* text, SInt32 length, LineTokens tokens, SInt16* count, SInt16* starts,
                          SInt16* ends) {
    const SInt16 last = ParseThisLine(text, length, tokens, starts, ends);
    // Set before the lookup, so a caller can tell an empty line (-1) from one whose first word is
    // unknown (0 or more, with a result of -1).
    if (count) *count = last;
    if (last < 0) return -1;
    const SInt16 command = FindMacroCommand(tokens[0]);
    if (command < 0) return -1;
    MacroParam params[kMacroMaxParams];
    MatchCommandParams(command, tokens, last, kAnalysisPasses, params, nullptr);
    return command;
}

void ExecuteCmdOpSlashCommand(const std::string& command) {
    if (!command.empty()) ParseCommand(command.data(), SInt32(command.size()));
}

std::string CmdOpSlashFilePath() {
    Str255 name;
    if (!GetOrvalisString(kHelpTexts, kCommandLineFileItem, name) || name[0] == 0) return {};
    return PathInFolder(GetAppPathFolder(kUserScriptsSlot), name);
}

void LoadCmdOpSlash() {
    // Cleared first, so a missing name or file leaves no line instead of the previous one.
    gCmdOpSlashText.clear();
    Str255 name;
    if (!GetOrvalisString(kHelpTexts, kCommandLineFileItem, name) || name[0] == 0) return;
    // The user's own line first, then one installed beside the program.
    std::vector<UInt8> bytes;
    bool found = false;
    for (AppPathSlot slot : {kUserScriptsSlot, kInstalledScriptsSlot}) {
        const std::string path = PathInFolder(GetAppPathFolder(slot), name);
        if (!path.empty() && ReadWholeFile(path, bytes) == noErr) {
            // The first file that can be read ends the search, whatever it holds.
            found = true;
            break;
        }
    }
    if (!found) return;
    // The first line is the command.
    std::string line(bytes.begin(), bytes.end());
    // Either kind of line end cuts the text: "stop\r\nnotes" leaves "stop".
    const size_t end = line.find_first_of("\r\n");
    if (end != std::string::npos) line.resize(end);
    gCmdOpSlashText = line;
}

OSErr SaveCmdOpSlash() {
    const std::string path = CmdOpSlashFilePath();
    OSErr err = path.empty() ? OSErr(fnfErr) : OSErr(noErr);
    if (err == noErr && gCmdOpSlashText.empty()) {
        // No line is stored as no file, so a file that was never there counts as deleted. The next
        // load then falls back to the installed line.
        err = DeleteFile(path);
        if (err == fnfErr) err = noErr;
    } else if (err == noErr) {
        // The new line replaces the old one only once it is written whole.
        const std::span<const UInt8> bytes(reinterpret_cast<const UInt8*>(gCmdOpSlashText.data()),
                                           gCmdOpSlashText.size());
        err = WriteFileClearingLeftovers(path, bytes);
    }
    if (err != noErr) {
        // Only the file failed; the line in memory stays in use for this run.
        SysBeep(10);
        DoErrorMessageText(std::string("The Ctrl+Alt+/ command line was not saved: ") +
                           DescribeFileError(err));
    }
    return err;
}
