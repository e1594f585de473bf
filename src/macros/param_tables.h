// The parts of the command tables the parameter code reads: each command's six parameter slots ('MFet')
// and each parameter type's value list ('MacP'), read once from the application's resources.
#pragma once

#include "macros/macro_params.h"

#include <array>
#include <vector>

using MacroSlotSpecs = std::array<MacroSlotSpec, kMacroParamSlots>;

// The value-list ID of a parameter type (0 none) and the number of types the table holds.
SInt16 MacroParamTypeValueList(SInt32 type);
SInt32 MacroParamTypeCount();

// Tests give tables of their own in place of the resources (until the next reset).
void UseMacroParamTables(std::vector<MacroSlotSpecs> locations, std::vector<SInt16> valueLists);

// The tables a test gave, used instead of the loaded ones while gUsingTestParamTables is set.
extern bool gUsingTestParamTables;
extern std::vector<MacroSlotSpecs> gTestParamLocations;
extern std::vector<SInt16> gTestParamValueLists;
