// What the functions window keeps: the rows of the list page, the search text, and the information texts
// loaded on first use with where each entry starts.
#pragma once

#include "macros/functions_list.h"

#include <string>
#include <vector>

extern std::vector<FunctionRow> gFunctionRows;
extern std::string gFunctionsSearchText;
extern std::string gCommandInfoText;
extern std::string gParamInfoText;
extern std::string gFunctionsHelpText;
extern std::vector<SInt32> gCommandInfoOffsets;
extern std::vector<SInt32> gParamInfoOffsets;
extern bool gCommandInfoRead;
extern bool gParamInfoRead;
extern bool gFunctionsHelpRead;
// The height of a line of the window's text.
extern SInt16 gFunctionsSingleSpace;
