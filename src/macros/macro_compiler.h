// The macro compiler: macro source text into compiled macro data, which it runs or saves as a macro file,
// and the text of compiled commands back as source lines.
#pragma once

#include "macros/macro_params.h"
#include "macros/macro_records.h"
#include "platform/types.h"

#include <string>
#include <string_view>
#include <vector>

// The lines that frame a macro in its source: the start line, its name, its description and the end line.
// Only the first two characters of each are read ("<O", "<M", "<D", "<E").
inline constexpr char kMacroSourceStart[] = "<Orvalis Macro>";
inline constexpr char kMacroSourceName[] = "<M";
inline constexpr char kMacroSourceDescription[] = "<D";
inline constexpr char kMacroSourceEnd[] = "<End>";
// The name of a macro whose source names none; saving it asks for a name.
inline constexpr char kUntitledMacroName[] = "untitled.macro";

// A compile is pending (prepared and not yet compiled, or compiled and waiting to be saved).
extern bool gCompileInProgress;
// Where the next compile starts in the source: just behind the end line of the macro compiled last.
extern SInt32 savegetptr;
// The name and folder of the compiled macro waiting in gMacroData to be saved.
extern std::string gMacroName;
extern std::string gMacroPath;
// The running macro whose command compiles the editor's text (none for the operator's own compile): a
// stranger's compile asks before it writes the compiled macro.
extern MacroStruct* gMacroCompiledFor;

// The number of bytes before the first carriage return, line feed or zero byte, or before `to`.
SInt32 FindEOL(const char* from, const char* to);

// Compiled data while it is built: the block itself and, while the declarations are registered, the
// initial values of the declared variables, characters and strings.
struct MacroBuild {
    std::vector<UInt8> data;
    bool registering = false;
    SInt32 variableValues[kMacroMaxDeclared] = {};
    SInt32 byteValues[kMacroMaxDeclared] = {};
    std::string stringValues[kMacroMaxDeclared];
    std::string problem; // why the last step failed
};
// The steps of building that are no command of the language.
enum : SInt32 {
    kBuildStart = -1,        // the header, registering on
    kBuildLayOutTables = -2, // the declared tables laid out, registering off
    kBuildDescription = -3,  // the description (`name`) into the header
};
// Builds the compiled data one step at a time, from kBuildStart to kBuildLayOutTables; while registering
// the declaration commands (Label, Variable, String, CharacterVariable) register `name` with their initial
// value; any other command is appended as a record. False when the step failed, with the reason in
// build.problem.
bool AddToMacro(MacroBuild& build, SInt32 command, SInt32 count, const MacroParam* params,
                const char* name = nullptr);

// Why a compile gave no macro: the offset of the line at fault in the source, or -1 for a fault of the
// macro as a whole (no start line, no command, memory), and the reason.
struct CompileProblem {
    SInt32 offset = -1;
    std::string text;
};
// What a compile of macro source gives.
struct CompiledSource {
    std::vector<UInt8> data; // empty when the source has any problem: a macro with errors is never made
    std::string name;        // the "<M" name, empty when the source names none
    SInt32 next = 0;         // the offset just behind the last line read
    std::vector<CompileProblem> problems; // in the order of the source
};
// Compiles the macro of `text` that starts at offset `start`. Nothing is reported: every line at fault is
// listed in the result, and the result holds no data when any is. Memory for the tables of the keyword
// look-up stays with the name tables until the next compile.
CompiledSource CompileMacroSource(const char* text, SInt32 length, SInt32 start);
// The line (from 1) of `source` that holds `offset`; a carriage return and line feed pair ends one line.
SInt32 SourceLineNumber(std::string_view source, SInt32 offset);
// The one message of a failed compile: "Macro not compiled", then each problem on a line of its own
// after the number of the line at fault, as many as one message holds and then how many more there are.
std::string CompileProblemsMessage(std::string_view source, const std::vector<CompileProblem>& problems);
// Where a compile of the editor's source starts: with a selection, at the start line of the macro that
// holds the selection's start (or at the selection's line when it lies outside every macro); without
// one, at the start of the source.
SInt32 MacroCompileStart(std::string_view source, SInt32 selectionStart, SInt32 selectionEnd);

// CompileMacro(1, run) prepares: the compile starts where MacroCompileStart says for the macro editor's
// selection. CompileMacro(0, run) compiles myMacroEditorText from there (macro_windows.h) and runs the
// macro (run 1) or saves it (run 0): into the macros folder under its "<M" name, or through the save
// dialog without one. noErr on success; a source with errors is reported in one message that names each
// line at fault, the editor's caret goes to the first, and nothing runs or is saved.
OSErr CompileMacro(SInt16 prepare, SInt16 run);
// Saves gMacroData: kind -6 into gOutPath + gDocument.outName without asking (the old file becomes ".bak"
// when the preference asks, and stays untouched when the new one cannot be written whole); kind 6 asks first.
OSErr DoSaveMacro(SInt16 kind);
// A macro name usable as a file name in the macros folder: not empty, no folder separator, no "..".
bool IsUsableMacroFileName(const std::string& name);
// The compiled macro file a macro's name is saved as: the name with ".macro" added when it lacks it.
std::string MacroFileNameOf(const std::string& name);

// ---- Macro text from compiled commands ----

// The source text of one command record of `data` (host order, current form), ending in a carriage
// return; with `inspect`, variables show their numbers and current values in `macro`. `macro` also gives
// the values shown after a declaration (null: the initial values stored in `data`). Empty for a command
// outside the table.
std::string CreateTextFromMacroCommand(const void* data, Size size, const MacroCommandRecord& record,
                                       const MacroStruct* macro, bool inspect);
// GetMacroNextLine (macro_windows.h) shows the command at a running macro's program counter this way.
// The whole source of a compiled macro: the start line, the name and description lines, every command
// and the end line. Declared names come back as MyLabel0, MyVariable0, MyCharacter0 and MyString0.
std::string DecompileMacroText(const void* data, Size size, const std::string& name);
