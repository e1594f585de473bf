// The rows of the functions window and the pop-up menus of commands and parameter values: the sample line
// of each command form, the rows a show mode lists (in command order or by name), and the menus the
// command window and the hypertext window offer.
#pragma once

#include "platform/menus.h"
#include "platform/types.h"

#include <array>
#include <string>
#include <vector>

// The longest sample line, and the buffer that holds one with its terminating zero.
inline constexpr SInt32 kSampleTextSize = 256;

// The sample line of a command form: the command's name and, with parameters, each parameter type's name
// (an optional one in "[" and "]"). Form 0 always has a line; forms 1-3 only when they take a parameter.
// With a show mode other than 0 a command the mode does not list has none. Writes a zero-terminated line
// into out (kSampleTextSize bytes) and returns its length, 0 when there is none; without the tables the
// line says which table is missing.
SInt32 FunctionSampleText(SInt32 command, SInt16 form, SInt16 mode, bool withParameters, char* out);
std::string GetFunctionsSampleText(SInt32 command, SInt16 form, SInt16 mode, bool withParameters);

// One row of the list page: the command form it shows.
// The lines of all rows, kept between rebuilds so that sorting compares without making strings; rewritten
// by each rebuild.
using FunctionRowLine = std::array<char, kSampleTextSize>;
extern std::vector<FunctionRowLine> gFunctionRowLines;

struct FunctionRow {
    UInt16 command;
    UInt16 form;
};
// The rows of a show mode: every command form with a sample line, in command order, or with sorted set in
// the order of their lines (rows with equal lines keep their command order). The vectors are reused, so
// a rebuild of the same size allocates nothing.
void BuildFunctionRows(SInt16 mode, bool sorted, std::vector<FunctionRow>& rows);
// The line of a row, as BuildFunctionRows shows it.
std::string FunctionRowText(const FunctionRow& row);

// Wraps a text into rows of at most `width` characters, breaking after the last blank that fits. With
// indent, continuation rows are indented by the width of the text's first word and the blanks after it
// (11 characters when that reaches 16). Empty lines stay as empty rows.
std::vector<std::string> WrapInfoText(const std::string& text, SInt32 width, bool indent);

// The entry of item `index` of an information text: the offset of each separator in turn (at most
// `count`), 0 for those not found.
std::vector<SInt32> InfoEntryOffsets(const std::string& text, const std::string& separator, SInt32 count);
// The entry at an offset: from there to its first empty line.
std::string InfoEntryAt(const std::string& text, SInt32 offset);

// ---- Pop-up menus ----
// Every command's name (those holding the pattern, when there is one) appended to the menu, emptied
// first unless appending; sorted by name when asked.
void PutFunctionsInPopup(MenuRef menu, const std::string& pattern, bool sorted, bool append);
// The values parameter position `position` (0-3) of the command accepts in any of its forms, each type
// under a heading of its name; a position an optional parameter may stand for counts too. With forLinks
// the menu is appended to and only the types links may carry are offered. The menu items.
SInt16 PutFunctionParamsInPopup(MenuRef menu, SInt32 command, SInt16 position, bool forLinks);
// The values of one type appended under its heading; fileKind chooses the files of a text parameter
// (2 text files, 0 pictures, 4 movies, 7 sounds). False, and nothing appended, for a type outside the table.
bool PutParamsInPopup(MenuRef menu, SInt32 type, SInt16 fileKind);
// Sorts a menu's items by their text.
void SortFunctionsPopup(MenuRef menu);
// Whether a type may be offered for hypertext links (0 not, 1 yes, 129 and up: yes, values filtered by
// row value - 129 of the link filter).
UInt16 TypeForLinks(SInt32 type);
// Whether item `item` (from 1) of a value list of type 13 or 36 is offered.
bool ValueOfferedForType(SInt32 type, SInt32 item);
