// The command tables as the parameter code reads them: the loaded tables, or the ones a test gives.
#include "macros/param_tables.h"

#include "foundation/global_lists.h"
#include "macros/macro_tables.h"

#include <algorithm>

namespace {

struct TestTables {
    bool used = false;
    std::vector<MacroSlotSpecs> locations;
    std::vector<SInt16> valueLists;
};
RESETTABLE(TestTables, gTestTables, {});

} // namespace

bool GetParamLocation(SInt16 command, MacroSlotSpec spec[kMacroParamSlots]) {
    // The command number is checked against the table before its entry is read.
    if (gTestTables.used) {
        if (command < 0 || size_t(command) >= gTestTables.locations.size()) return false;
        std::copy(gTestTables.locations[size_t(command)].begin(),
                  gTestTables.locations[size_t(command)].end(), spec);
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
    if (!gTestTables.used) return GetParamTypeList(type);
    return type >= 0 && size_t(type) < gTestTables.valueLists.size() ? gTestTables.valueLists[size_t(type)]
                                                                     : 0;
}

SInt32 MacroParamTypeCount() {
    if (gTestTables.used) return SInt32(gTestTables.valueLists.size());
    if (!gParamTypesList) GetParameters();
    return gNumParamTypes;
}

void UseMacroParamTables(std::vector<MacroSlotSpecs> locations, std::vector<SInt16> valueLists) {
    gTestTables.used = true;
    gTestTables.locations = std::move(locations);
    gTestTables.valueLists = std::move(valueLists);
}
