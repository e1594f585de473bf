// The macro compiler: macro source text into compiled macro data, which it runs or saves as a macro file,
// and the text of compiled commands back as source lines.
#pragma once

#include "macros/macro_params.h"
#include "macros/macro_records.h"
#include "platform/types.h"

#include <string>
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
};
// Builds the compiled data one step at a time: command -1 starts it (the header, registering on), -3 puts
// the description (`name`) into the header, -2 lays out the declared tables (registering off); while
// registering the declaration commands 53 and 184-186 register `name` with their initial value; any other
// command is appended as a record. Errors are reported; false when the step failed.
bool AddToMacro(MacroBuild& build, SInt32 command, SInt32 count, const MacroParam* params,
                const char* name = nullptr);

// What a compile of macro source gives.
struct CompiledSource {
    std::vector<UInt8> data; // empty when no macro resulted
    std::string name;        // the "<M" name, empty when the source names none
    SInt32 next = 0;         // the offset just behind the last line read
    SInt32 errorLines = 0;   // lines left out or cut short, each reported on its own
};
// Compiles the macro of `text` that starts at offset `start`: the name tables are registered, every error
// is reported through the error reporter, and the lines with errors are left out. Memory for the tables
// of the keyword look-up stays with the name tables until the next compile.
CompiledSource CompileMacroSource(const char* text, SInt32 length, SInt32 start);

// CompileMacro(1, run) prepares: the compile starts at the start of the source (the macro editor's
// selection start once the editor exists). CompileMacro(0, run) compiles myMacroEditorText from there
// (macro_windows.h) and runs the macro (run 1) or saves it (run 0): into the macros folder under its "<M"
// name, or through the save dialog without one. noErr on success.
OSErr CompileMacro(SInt16 prepare, SInt16 run);
// Saves gMacroData: kind -6 into gOutPath + gOutName without asking (the old file becomes ".bak" when
// the preference asks, and stays untouched when the new one cannot be written whole); kind 6 asks first.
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
