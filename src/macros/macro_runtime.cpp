// The running macros in their twenty slots: starting, stepping from the timer, and ending.
#include "macros/macro_runtime.h"

#include "foundation/error_dialog.h"
#include "macros/macro_dispatch.h"
#include "macros/macro_monitor.h"
#include "macros/macro_monitor_state.h"
#include "macros/macro_services.h"
#include "macros/macro_windows.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/memory.h"
#include "platform/pstring.h"
#include "session/macro_state.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {

// Runs macros side by side by giving each occupied slot a turn on every timer pass. RunThisMacro
// copies the compiled data, fills a free slot and sets the start counter; KeepMacroRunning then
// calls StepSlot per slot, which checks waits and pauses, reads the record at pc, executes it and
// moves pc on. FinishMacro hands values back to a caller, empties the slot and frees the record. A
// slot's generation rises at both start and end, so code that spans a command or a call can tell
// whether the slot still holds the same macro.
constexpr SInt16 kPaused = 1;
constexpr SInt16 kStepOnce = 2;

bool IsSlot(SInt32 slot) {
    return slot >= 0 && slot < kMacroSlots;
}

void CopyArguments(const MacroStruct& from, MacroStruct& to) {
    std::memcpy(to.variables, from.variables, sizeof to.variables);
    std::memcpy(to.characters, from.characters, sizeof to.characters);
    std::memcpy(to.strings, from.strings, sizeof to.strings);
}

// The declared variables, characters and texts start with the values the compiled tables give.
void TakeInitialValues(MacroStruct& m) {
    // If the layout cannot be read, the declared values simply stay as the fresh record has them.
    MacroLayout layout;
    const Size size = GetHandleSize(m.compiledData);
    if (!ReadMacroLayout(*m.compiledData, size, &layout)) return;
    const char* data = *m.compiledData;
    for (SInt32 i = 0; i < layout.variableCount; ++i)
        m.declaredVariables[i] = MacroWord(data, layout.variablesAt + i);
    // Only the low byte of each word is the character: 0x0141 gives 0x41.
    for (SInt32 i = 0; i < layout.characterCount; ++i)
        m.declaredCharacters[i] = MacroWord(data, layout.charactersAt + i) & 0xFF;
    for (SInt32 i = 0; i < layout.stringCount; ++i) {
        // Positions in the compiled data count four-byte words, so the byte size of a text is
        // divided by 4 to step from one to the next.
        const char* text = MacroTextAt(data, layout.stringsAt + i * SInt32(kMacroStringSize / 4));
        // Stopping one byte short leaves room for the closing zero even when the stored text fills
        // its whole field.
        const size_t n = strnlen(text, kMacroStringSize - 1);
        std::memcpy(m.declaredStrings[i], text, n);
        m.declaredStrings[i][n] = 0;
    }
}

// Gives 0 when the data is absent or shorter than the smallest header; otherwise the header itself
// tells where the commands begin.
SInt32 FirstCommand(const MacroStruct& m) {
    if (!m.compiledData || GetHandleSize(m.compiledData) < Size(kMacroEmptyHeaderSize)) return 0;
    return MacroWord(*m.compiledData, SInt32(kMacroFirstCommandAt / 4));
}

// After a command, the counter steps over the declarations that follow (they do nothing when run).
SInt32 SkipDeclarations(const MacroStruct& m, SInt32 pc) {
    const Size size = GetHandleSize(m.compiledData);
    const SInt32 words = SInt32(size / 4);
    MacroCommandRecord record;
    // Stops at the first real command, at the end of the data or at a record that cannot be read;
    // the next StepSlot then runs it, finishes the macro or reports lost data.
    while (pc >= 0 && pc < words && IsLabelType(MacroWord(*m.compiledData, pc) & 0xFFFF) &&
           ReadMacroCommand(*m.compiledData, size, pc, &record))
        pc = record.nextPC;
    return pc;
}

// The monitor's strip follows the selected macro: the command it runs next.
void ShowNextLineWhenSelected(SInt16 slot) {
    if (!ThisIsMacroSelected(slot)) return;
    GetMacroNextLine(slot, 0, gMacroMonitorState.inspectOn, gMacroMonitorState.nextLines[slot]);
    UpdateMacroExecutingInfo(slot);
}

void EndWithLostData(MacroStruct* m) {
    DoErrorMessageText("Something happened to macro data");
    FinishMacro(m);
}

// One command of the slot's macro; true when the slot may run another one in this tick (a burst).
bool StepSlot(SInt16 slot, UInt32 now, SInt16& burstLeft) {
    MacroStruct* m = gTheMacros[slot];
    if (!m || !m->inUse || !m->running || m->awaitedSlot != -1) return false;
    // A command of this slot that sits in a modal dialog runs this timer from the dialog's loop: the slot
    // waits until that command has returned.
    if (gSlotExecuting[slot]) return false;
    if (m->waiting) {
        // Times are whole seconds, and the wait is over as soon as now equals waitUntil.
        if (now < m->waitUntil) return false;
        m->waitUntil = 0;
        m->waiting = 0;
        RefreshMacroMonitorList();
    }
    // A single step goes back to paused before its command runs. With pause at 2, this call sets
    // it to 1 and runs one command, and the next call returns here.
    if (m->pause != 0) {
        if (m->pause != kStepOnce) return false;
        m->pause = kPaused;
        RefreshMacroMonitorList();
    }
    if (!m->compiledData) {
        EndWithLostData(m);
        return false;
    }
    const Size size = GetHandleSize(m->compiledData);
    // pc counts four-byte words: with 400 bytes of data, 99 is the last valid position and 100
    // ends the macro normally, without a message.
    if (Size(m->pc) * 4 >= size || m->pc < 0) {
        FinishMacro(m);
        return false;
    }
    MacroCommandRecord record;
    if (!ReadMacroCommand(*m->compiledData, size, m->pc, &record)) {
        EndWithLostData(m);
        return false;
    }
    MacroParam params[kMacroMaxParams];
    for (SInt32 i = 0; i < record.paramCount; ++i) {
        params[i].type = record.types[i];
        params[i].value = record.values[i];
        params[i].text =
            IsStringType(record.types[i]) ? MacroTextAt(*m->compiledData, record.values[i]) : nullptr;
    }

    // Comparing record pointers alone is not enough afterwards: a new macro's record may be
    // allocated at the address of the freed one.
    const UInt32 generation = gSlotGeneration[slot];
    SInt16 status = 0;
    gSlotExecuting[slot] = true;
    const bool advance = ExecuteMacroCommand(record.command, record.paramCount, params, m, &status,
                                             record.nextPC, record.repeatCounterAt);
    // The command may have ended its macro, and another may have started in the slot since.
    if (gSlotGeneration[slot] != generation || gTheMacros[slot] != m) return false;
    gSlotExecuting[slot] = false;
    // Run-again leaves pc where it is, so the same command is executed at the slot's next turn.
    // When advance is false, pc also stays as the command left it.
    if (advance && status != kMacroStatusRunAgain) {
        m->pc = record.nextPC;
        // While stepping, declarations are not skipped, so the counter stops on each of them.
        if (m->pause == 0) m->pc = SkipDeclarations(*m, m->pc);
    }
    // Leaving 1 makes the decrement below reach 0, which ends this tick's burst. Otherwise a burst
    // starting at 20 stops after its twentieth command.
    if (advance && status == kMacroStatusEndBurst && m->burst && m->pause == 0) burstLeft = 1;
    ShowNextLineWhenSelected(slot);
    if (!m->burst || m->pause != 0) return false;
    return --burstLeft > 0;
}

} // namespace

void SetMacroClock(MacroClock clock) {
    gMacroClock = clock;
}

UInt32 MacroClockNow() {
    return gMacroClock ? gMacroClock() : CurrentDateTime();
}

UInt32 MacroSlotGeneration(SInt16 slot) {
    return IsSlot(slot) ? gSlotGeneration[slot] : 0;
}

bool MacroSlotIsExecuting(SInt16 slot) {
    return IsSlot(slot) && gSlotExecuting[slot];
}

void RefreshMacroMonitorList() {
    if (gMacroMonitorState.opened.window) ChangeMacrosListText(-1);
}

// A reused record is reset completely, and its old data is disposed of unless the same handle is
// being passed in again. Failure is possible only when a new record has to be allocated.
MacroStruct* MakeNewMacroStruct(MacroStruct* record, Handle compiledData, ConstStr255Param name) {
    if (!record) record = new (std::nothrow) MacroStruct;
    if (!record) {
        SysBeep(1);
        return nullptr;
    }
    Handle previous = record->compiledData;
    *record = MacroStruct{};
    if (previous && previous != compiledData) DisposeHandle(previous);
    record->inUse = 1;
    std::fill(std::begin(record->returnStack), std::end(record->returnStack), -1);
    CopyPString(name ? name : reinterpret_cast<ConstStringPtr>("\0"), record->name, kMacroNameSize32);
    record->compiledData = compiledData;
    if (compiledData) TakeInitialValues(*record);
    return record;
}

SInt16 RunThisMacro(Handle compiledData, ConstStr255Param name, MacroStruct* caller) {
    if (!compiledData || gMacroRunning >= kMacroSlots) return -1;
    MacroLayout layout;
    if (!ReadMacroLayout(*compiledData, GetHandleSize(compiledData), &layout)) return -1;
    // The macro runs on its own copy, so the caller keeps its handle and may dispose of it at
    // once, as CompileMacro does.
    Handle copy = compiledData;
    if (HandToHand(&copy) != noErr || !copy) {
        SysBeep(1);
        return -1;
    }
    SInt16 slot = -1;
    for (SInt16 s = 0; s < kMacroSlots && slot < 0; ++s)
        if (!gTheMacros[s] || !gTheMacros[s]->inUse) slot = s;
    if (slot < 0) {
        DisposeHandle(copy);
        SysBeep(1);
        return -1;
    }
    MacroStruct* m = MakeNewMacroStruct(gTheMacros[slot], copy, name);
    if (!m) {
        DisposeHandle(copy);
        return -1;
    }
    // Anything remembered about the slot's former macro stops matching here.
    ++gSlotGeneration[slot];
    gSlotExecuting[slot] = false;
    // Only a caller that really occupies its slot is remembered for handing values back; any other
    // caller just supplies the starting values. The caller's generation is stored to recognise it
    // later.
    if (caller && IsSlot(caller->ownSlot) && gTheMacros[caller->ownSlot] == caller) {
        m->callerSlot = caller->ownSlot;
        gCallerGeneration[slot] = gSlotGeneration[caller->ownSlot];
        CopyArguments(*caller, *m);
    } else if (caller) {
        CopyArguments(*caller, *m);
    }
    if (gMacroMonitorState.opened.window && gMacroMonitorState.autoPauseOn) m->pause = kPaused;
    m->ownSlot = slot;
    m->running = 1;
    m->pc = FirstCommand(*m);
    ++gMacroRunning;
    gTheMacros[slot] = m;
    RefreshMacroMonitorList();
    if (gMacroMonitorState.opened.window) {
        // A macro already selected in the monitor keeps the selection; the new one takes it only
        // when nothing is selected.
        if (WhichMacroMonitorCellSelected() < 0) {
            SelectMacro(slot);
            UpdateMacroPauseButton();
        }
        ShowNextLineWhenSelected(slot);
    }
    return slot;
}

void FinishMacro(MacroStruct* macro) {
    if (!macro || macro->ownSlot == kStandAloneMacroSlot) return;
    const SInt32 slot = macro->ownSlot;
    if (IsSlot(slot)) {
        if (gTheMacros[slot] != macro) return; // not the record the slot holds
        const SInt32 callerSlot = macro->callerSlot;
        bool showCaller = false;
        // The caller may have ended meanwhile. If its slot had generation 4 at the call, its end
        // makes that 5 and a new macro 6, so neither receives the values.
        if (IsSlot(callerSlot) && callerSlot != slot && gTheMacros[callerSlot] &&
            gSlotGeneration[callerSlot] == gCallerGeneration[slot]) {
            MacroStruct* caller = gTheMacros[callerSlot];
            CopyArguments(*macro, *caller);
            if (caller->awaitedSlot == slot) caller->awaitedSlot = -1;
            // The monitor follows the macro being watched back into the one that called it.
            showCaller = ThisIsMacroSelected(SInt16(slot));
        }
        gMacroMonitorState.nextLines[slot][0] = 0;
        // The slot is emptied before the record is freed, so the monitor calls below cannot reach
        // the freed record through it.
        gTheMacros[slot] = nullptr;
        ++gSlotGeneration[slot];
        gSlotExecuting[slot] = false;
        if (gMacroRunning > 0) --gMacroRunning;
        DisposeMacroStruct(macro);
        if (showCaller) {
            SelectMacro(SInt16(callerSlot));
            UpdateMacroPauseButton();
            ShowNextLineWhenSelected(SInt16(callerSlot));
        }
    } else if (!VerifyMacroValid(macro)) {
        DisposeMacroStruct(macro);
    }
    RefreshMacroMonitorList();
}

// The time is read once, so all slots in a pass judge their waits by the same moment. A macro
// started in a higher slot during the pass gets its first turn in it; one in a lower slot waits
// for the next.
void KeepMacroRunning() {
    SInt16 burstLeft[kMacroSlots];
    std::fill(std::begin(burstLeft), std::end(burstLeft), kMacroBurstCommands);
    const UInt32 now = MacroClockNow();
    for (SInt16 slot = 0; slot < kMacroSlots; ++slot)
        while (StepSlot(slot, now, burstLeft[slot])) {
        }
}

void FinishAllMacros() {
    for (SInt16 slot = 0; slot < kMacroSlots; ++slot) {
        if (!gTheMacros[slot]) continue;
        FinishMacro(gTheMacros[slot]);
        gMacroMonitorState.pauseUnpause = 0;
        UpdateMacroPauseButton();
    }
}

// ---- The macro monitor's questions by slot ----

bool MacroSlotInUse(SInt16 slot) {
    return IsSlot(slot) && gTheMacros[slot] && gTheMacros[slot]->inUse;
}

SInt16 GetMacroRunState(SInt16 slot) {
    return MacroSlotInUse(slot) ? SInt16(gTheMacros[slot]->pause) : 0;
}

// 0 lets the macro run, 1 pauses it and 2 allows one command before it pauses again; other values
// are ignored.
void SetMacroRunState(SInt16 slot, SInt16 state) {
    if (MacroSlotInUse(slot) && state >= 0 && state <= kStepOnce) gTheMacros[slot]->pause = state;
}

void FinishMacro(SInt16 slot) {
    if (MacroSlotInUse(slot)) FinishMacro(gTheMacros[slot]);
}
