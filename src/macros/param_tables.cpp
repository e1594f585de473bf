// Reading the parameter-location and parameter-type tables once, into plain records in the host's order.
#include "macros/param_tables.h"

#include "foundation/global_lists.h"
#include "platform/bytes.h"
#include "platform/memory.h"
#include "platform/resources.h"

#include <algorithm>

namespace {

constexpr Size kLocationRecordSize = 120;
constexpr Size kSlotSize = 20;
constexpr Size kTypeRecordSize = 128;
constexpr Size kValueListAt = 26;
constexpr SInt32 kMaxParamTypes = 100;
constexpr ResID kTableID = 128;

struct ParamTables {
    bool loaded = false;
    std::vector<MacroSlotSpecs> locations;
    std::vector<SInt16> valueLists;
};
RESETTABLE(ParamTables, gParamTables, {});

void LoadTables() {
    if (gParamTables.loaded) return;
    gParamTables.loaded = true;
    if (Handle h = GetResource(FourCC("MFet"), kTableID)) {
        const auto* bytes = reinterpret_cast<const UInt8*>(*h);
        const Size count = GetHandleSize(h) / kLocationRecordSize;
        gParamTables.locations.resize(size_t(count));
        for (Size c = 0; c < count; ++c)
            for (Size s = 0; s < kMacroParamSlots; ++s) {
                const UInt8* slot = bytes + c * kLocationRecordSize + s * kSlotSize;
                MacroSlotSpec& spec = gParamTables.locations[size_t(c)][size_t(s)];
                for (Size a = 0; a < 4; ++a)
                    spec.accepted[a] = ReadBE16(slot + 2 * a);
                spec.target = ReadBE16(slot + 8);
                spec.occurrence = ReadBE16(slot + 10);
            }
    }
    if (Handle h = GetResource(FourCC("MacP"), kTableID)) {
        const auto* bytes = reinterpret_cast<const UInt8*>(*h);
        const Size count = std::min<Size>(GetHandleSize(h) / kTypeRecordSize, kMaxParamTypes);
        for (Size t = 0; t < count; ++t)
            gParamTables.valueLists.push_back(SInt16(ReadBE16(bytes + t * kTypeRecordSize + kValueListAt)));
    }
}

} // namespace

bool GetParamLocation(SInt16 command, MacroSlotSpec spec[kMacroParamSlots]) {
    LoadTables();
    // The command number is checked against the table before its entry is read.
    if (command < 0 || size_t(command) >= gParamTables.locations.size()) return false;
    std::copy(gParamTables.locations[size_t(command)].begin(), gParamTables.locations[size_t(command)].end(),
              spec);
    return true;
}

SInt16 MacroParamTypeValueList(SInt32 type) {
    LoadTables();
    return type >= 0 && size_t(type) < gParamTables.valueLists.size() ? gParamTables.valueLists[size_t(type)]
                                                                      : 0;
}

SInt32 MacroParamTypeCount() {
    LoadTables();
    return SInt32(gParamTables.valueLists.size());
}

void UseMacroParamTables(std::vector<MacroSlotSpecs> locations, std::vector<SInt16> valueLists) {
    gParamTables.loaded = true;
    gParamTables.locations = std::move(locations);
    gParamTables.valueLists = std::move(valueLists);
}
