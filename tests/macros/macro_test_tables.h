// Parameter tables for the macro tests: the slots of the commands the tests run, in place of the
// application's tables.
#pragma once

#include "macros/macro_records.h"
#include "macros/param_tables.h"

#include <initializer_list>
#include <vector>

namespace macro_test {

// One slot: the types it accepts, the type the command wants and which occurrence it takes.
inline MacroSlotSpec Slot(std::initializer_list<UInt16> accepted, UInt16 target, UInt16 occurrence = 0) {
    MacroSlotSpec spec;
    size_t i = 0;
    for (UInt16 type : accepted)
        spec.accepted[i++] = type;
    spec.target = target;
    spec.occurrence = occurrence;
    return spec;
}

// A number read from a constant or a number variable.
inline MacroSlotSpec NumberSlot(UInt16 occurrence = 0) {
    return Slot({kParamCharacterCode, kParamNumberVariable}, kParamCharacterCode, occurrence);
}

// The slots of the control and value commands the tests use; every other command takes nothing.
inline std::vector<MacroSlotSpecs> ControlCommandSlots(size_t commands = kMacroCommandCount) {
    std::vector<MacroSlotSpecs> table(commands);
    auto set = [&](size_t command, std::initializer_list<MacroSlotSpec> slots) {
        if (command >= table.size()) return;
        size_t i = 0;
        for (const MacroSlotSpec& s : slots)
            table[command][i++] = s;
    };
    const MacroSlotSpec label = Slot({kParamLabel}, kParamLabel);
    set(49, {NumberSlot(0), NumberSlot(1), NumberSlot(2), NumberSlot(3), NumberSlot(4)});
    set(51, {Slot({kParamMacroName}, kParamMacroName)});
    set(53, {label});
    set(55, {NumberSlot(), label});
    for (size_t c = 56; c <= 61; ++c)
        set(c, {NumberSlot(0), NumberSlot(1), label});
    // The value is a constant (P2) or a variable (P3): the output variable counts as the first variable.
    set(187,
        {Slot({kParamNumberVariable}, kParamNumberVariable), Slot({kParamCharacterCode}, kParamCharacterCode),
         Slot({kParamNumberVariable}, kParamCharacterCode, 1)});
    set(188, {Slot({kParamStringVariable}, kParamStringVariable),
              Slot({kParamText, kParamStringVariable}, kParamText)});
    set(191, {NumberSlot(0), NumberSlot(1), NumberSlot(2), NumberSlot(3)});
    set(196, {Slot({kParamText}, kParamText)});
    set(216, {NumberSlot(0), NumberSlot(1)});
    set(224, {NumberSlot()});
    set(225, {NumberSlot(), label, Slot({kParamLabel}, kParamLabel, 1)});
    set(257, {Slot({kParamText}, kParamText)});
    return table;
}

inline void UseControlCommandSlots() {
    UseMacroParamTables(ControlCommandSlots(), std::vector<SInt16>(100, 0));
}

} // namespace macro_test
