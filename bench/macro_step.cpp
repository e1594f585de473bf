// The running macros' step from the timer: twenty busy macros (a counting loop each, one in a burst)
// advanced once per tick, with every heap allocation counted, beside one plain full-HD frame copy.
#include "../tests/support/compiled_macro_builder.h"
#include "macros/compiled_macros.h"
#include "macros/macro_runtime.h"
#include "macros/macro_services.h"
#include "macros/param_tables.h"
#include "platform/memory.h"
#include "session/macro_state.h"
#include "support/allocation_counter.h"
#include "support/plain_frame_copy.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

using B = CompiledMacroBuilder;

MacroSlotSpec Slot(UInt16 a, UInt16 b, UInt16 target, UInt16 occurrence) {
    MacroSlotSpec s;
    s.accepted[0] = a;
    s.accepted[1] = b;
    s.target = target;
    s.occurrence = occurrence;
    return s;
}

// The slots of the commands the loop uses: add (191), set (187) and the labelled jump (54).
void UseLoopTables() {
    std::vector<MacroSlotSpecs> table(kMacroCommandCount);
    table[191][0] = Slot(kParamCharacterCode, kParamNumberVariable, kParamCharacterCode, 0);
    table[191][1] = Slot(kParamCharacterCode, kParamNumberVariable, kParamCharacterCode, 1);
    table[187][0] = Slot(kParamNumberVariable, 0, kParamNumberVariable, 0);
    table[187][1] = Slot(kParamCharacterCode, 0, kParamCharacterCode, 0);
    table[187][2] = Slot(kParamNumberVariable, 0, kParamCharacterCode, 1);
    table[54][1] = Slot(kParamLabel, 0, kParamLabel, 0);
    table[53][0] = Slot(kParamLabel, 0, kParamLabel, 0);
    UseMacroParamTables(std::move(table), std::vector<SInt16>(100, 0));
}

void StartBusyMacros() {
    for (int i = 0; i < kMacroSlots; ++i) {
        B m;
        m.Labels(1);
        if (i == 0) m.Command(214); // one macro runs twenty commands a tick
        m.Command(53, {B::Label(0)})
            .Command(191, {B::Number(kParamNumberVariable, 0), B::Number(kParamCharacterCode, 1)})
            .Command(187, {B::Number(kParamNumberVariable, 0), B::Number(kParamNumberVariable, 21)})
            .Command(54, {B::Label(0)});
        const std::vector<UInt8> bytes = m.Bytes(true);
        Handle data = LoadCompiledMacro(bytes, "busy");
        RunThisMacro(data,
                     reinterpret_cast<ConstStringPtr>("\x04"
                                                      "busy"),
                     nullptr);
        DisposeHandle(data);
    }
}

void BM_KeepMacroRunningTwentyBusySlots(benchmark::State& state) {
    UseLoopTables();
    StartBusyMacros();
    KeepMacroRunning(); // the first tick loads nothing more, but settles the slots
    long ticks = 0;
    const long before = gHeapAllocations.load(std::memory_order_relaxed);
    for (auto _ : state) {
        KeepMacroRunning();
        ++ticks;
    }
    const long made = gHeapAllocations.load(std::memory_order_relaxed) - before;
    state.counters["running"] = gMacroRunning;
    state.counters["allocs_per_tick"] = ticks ? double(made) / double(ticks) : 0;
    FinishAllMacros();
}

} // namespace

BENCHMARK(BM_KeepMacroRunningTwentyBusySlots);
BENCHMARK(BM_PlainFrameCopy);
