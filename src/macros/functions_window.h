// The functions window's own operations beyond those its clicks call (macros/macro_windows.h): its layout,
// the rows of the list page, its search text and what the command window asks of it.
#pragma once

#include "platform/geometry.h"
#include "platform/types.h"

#include <string>

// Places the bar's buttons for the bar's rectangle; in a narrow window the opacity button moves left of
// Help rather than lie over it.
void LayOutFunctionsButtons(const Rect& bar);
// The command and form of a row of the list page (-1 and -1 for none).
void GetLastSelectedNumbers(SInt16 row, SInt16* function, SInt16* form);
// The search text: setting it marks the matching commands (names only, or with wholeLines the lines of
// every form) and rebuilds the list page.
void SetFunctionsSearchText(const std::string& text, bool wholeLines);
const std::string& FunctionsSearchText();
void ClearFunctionsSearchText();
// The command's entry in the command information file (read when first wanted): its name line, what it
// does and its forms; empty without the file or an entry.
std::string CommandInformation(SInt32 command);
// The word of a text around a column, letters and digits only; empty when the column holds neither.
std::string WordAtColumn(const std::string& text, SInt32 column);
