// Reading compiled macro files: either byte order, the old form, and one check of everything the
// interpreter will trust before a macro may run.
#pragma once

#include "platform/types.h"

#include <span>
#include <string>
#include <vector>

// Why compiled data was refused; each has its own message (string list 996).
enum class MacroFileProblem : SInt16 {
    kNone = 0,
    kNotAMacro = 1,           // the magic matches in neither byte order
    kIncompatibleVersion = 2, // neither the current nor the old form
    kCannotConvert = 3,       // the old form could not be brought to the current one
    kBadTables = 4,           // a count outside 0..32, or the tables run past the end
    kBadRecord = 5,           // a command record is malformed or runs past the end
    kBadCommandNumber = 6,    // a command number the language does not have
    kBadLabel = 7,            // a label number or label position that names no label command
    kBadFirstCommand = 8,     // the first-command index does not start a record
};

// Brings the bytes of a macro file to the host's order and the current form, and checks them: the magic
// in either order, the version, the old form's conversion, then every count, table, record, command
// number, parameter type, text terminator, label and repeat counter. The repeat counters start at 0.
// On kNone `data` is ready to run; otherwise its contents are unspecified.
MacroFileProblem PrepareCompiledMacro(std::vector<UInt8>& data);
// The checks alone, over host-order data in the current form.
MacroFileProblem ValidateCompiledMacro(const void* data, Size size);

// PrepareCompiledMacro with its one report: a new handle of the data ready to run, or null after one
// message naming the file.
Handle LoadCompiledMacro(std::span<const UInt8> bytes, const std::string& fileName);
// The message for a refused file, as LoadCompiledMacro shows it.
void ReportMacroFileProblem(MacroFileProblem problem, const std::string& fileName);

// Converts current-form data read in the other byte order to the host's order, reading every count after
// converting it. Stops where a count or a record would run past the end (false); the caller's checks
// then refuse the data.
bool SwapMacro(std::span<UInt8> data);
bool SwapMacro(Handle data);
