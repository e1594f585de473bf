// The command tables as the parameter code reads them: the loaded tables, or the ones a test gives.
#include "macros/param_tables.h"

#include "macros/macro_tables.h"

#include <algorithm>

bool GetParamLocation(SInt16 command, MacroSlotSpec spec[kMacroParamSlots]) {
    // The command number is checked against the table before its entry is read.
    if (gUsingTestParamTables) {
        if (command < 0 || size_t(command) >= gTestParamLocations.size()) return false;
        std::copy(gTestParamLocations[size_t(command)].begin(), gTestParamLocations[size_t(command)].end(),
                  spec);
        return true;
    }
    const ParamLocationEntry* entry = GetParamLocationEntry(command);
    if (!entry) return false;
    for (SInt16 s = 0; s < kMacroParamSlots; ++s) {
        std::copy(std::begin(entry->slots[s].accepted), std::end(entry->slots[s].accepted), spec[s].accepted);
        spec[s].target = entry->slots[s].target;
        spec[s].occurrence = entry->slots[s].occurrence;
    }
    return true;
}

SInt16 MacroParamTypeValueList(SInt32 type) {
    if (!gUsingTestParamTables) return GetParamTypeList(type);
    return type >= 0 && size_t(type) < gTestParamValueLists.size() ? gTestParamValueLists[size_t(type)] : 0;
}

SInt32 MacroParamTypeCount() {
    if (gUsingTestParamTables) return SInt32(gTestParamValueLists.size());
    if (!gParamTypesList) GetParameters();
    return gNumParamTypes;
}

void UseMacroParamTables(std::vector<MacroSlotSpecs> locations, std::vector<SInt16> valueLists) {
    gUsingTestParamTables = true;
    gTestParamLocations = std::move(locations);
    gTestParamValueLists = std::move(valueLists);
}
