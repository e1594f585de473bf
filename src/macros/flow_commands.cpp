// The commands that steer the macro itself: jumps, loops, comparisons, subroutines, waits, bursts,
// pausing, compiling, starting other macro files and ending.
#include "foundation/file_dialogs.h"
#include "foundation/mac_roman_case.h"
#include "macros/macro_compiler.h"
#include "macros/macro_dispatch.h"
#include "macros/macro_runtime.h"
#include "macros/macro_services.h"
#include "macros/macro_windows.h"
#include "macros/media_commands.h"
#include "platform/clock.h"
#include "platform/memory.h"
#include "session/macro_state.h"

#include <algorithm>
#include <cstring>

namespace {

// Serves twice: Wait uses it in place of a zero length, and MacroWaitSeconds uses it as its upper
// limit, so a longer request is cut to about 34 years.
constexpr SInt32 kWaitUntilStopped = 0x3FFFFFFF;

// A label's program counter from the macro's own label table; 0 when it is not defined.
SInt32 LabelTarget(const MacroStruct* macro, SInt32 label) {
    if (!macro || !macro->compiledData || label < 0) return 0;
    const Size size = GetHandleSize(macro->compiledData);
    const SInt32 words = SInt32(size / 4);
    // kMacroLabelCountAt is a byte offset, while MacroWord takes word indexes. The count word is
    // followed by one word per label, so with the count at word 10, label 2 is read from word 13.
    const SInt32 countAt = SInt32(kMacroLabelCountAt / 4);
    if (countAt >= words) return 0;
    const SInt32 count = MacroWord(*macro->compiledData, countAt);
    // The count comes from the data itself, so the index is also held against the real size of the
    // handle before the read.
    if (label >= count || countAt + 1 + label >= words) return 0;
    const SInt32 target = MacroWord(*macro->compiledData, countAt + 1 + label);
    return target > 0 && target < words ? target : 0;
}

// Jumps when the label is defined (false: the counter is set); else goes on (true).
bool JumpToLabel(MacroStruct* macro, SInt32 label) {
    const SInt32 target = LabelTarget(macro, label);
    if (target <= 0) return true;
    macro->pc = target;
    return false;
}

// The label the choice picks (GoTo and Subroutine): P1 the choice, P2-P4 the labels; -1 none.
SInt32 ChosenLabel(const MacroSlots& p) {
    // A missing choice counts as 0. Choices 0, 1 and 2 pick P2, P3 and P4, and P4 also needs P3
    // given. For another choice, such as 3, the -1 makes LabelTarget return 0, and the macro goes
    // on with its next line.
    const SInt32 choice = p.Given(0) ? p.Number(0) : 0;
    if (!p.Given(1)) return -1;
    if (choice == 0) return p.Number(1);
    if (choice == 1 && p.Given(2)) return p.Number(2);
    if (choice == 2 && p.Given(2) && p.Given(3)) return p.Number(3);
    return -1;
}

bool Compare(SInt16 command, SInt32 a, SInt32 b) {
    switch (command) {
    case kCmdIfEqual:
        return a == b;
    case kCmdIfNotEqual:
        return a != b;
    case kCmdIfLess:
        return a < b;
    case kCmdIfLessOrEqual:
        return a <= b;
    case kCmdIfGreater:
        return a > b;
    default:
        return a >= b;
    }
}

// Lowercasing comes first, so the ranges need only the small accented letters of Mac Roman: 0x8E
// (é) becomes 'e' and 0xBF (ø) becomes 'o'. Letters outside the ranges come back merely
// lowercased.
UInt8 FoldLetter(UInt8 c) {
    c = MacRomanToLower(c);
    if (c >= 0x87 && c <= 0x8C) return 'a';
    if (c == 0x8D) return 'c';
    if (c >= 0x8E && c <= 0x91) return 'e';
    if (c >= 0x92 && c <= 0x95) return 'i';
    if (c == 0x96) return 'n';
    if ((c >= 0x97 && c <= 0x9B) || c == 0xBF) return 'o';
    if (c >= 0x9C && c <= 0x9F) return 'u';
    if (c == 0xD8) return 'y';
    return c;
}

// Compares exact bytes, so case and accents count here, unlike in MacroTextsEqual. An empty
// pattern is found in every text.
bool TextContains(const char* text, const char* pattern) {
    return std::strstr(text, pattern) != nullptr;
}

// Repeat: counts its loops in the macro's own copy of the compiled data.
bool Repeat(const MacroSlots& p, MacroStruct* macro, SInt32 counterAt) {
    if (!p.Given(1) || !macro || !macro->compiledData || counterAt < 0) return true;
    if (counterAt >= SInt32(GetHandleSize(macro->compiledData) / 4)) return true;
    const SInt32 count = p.Given(0) ? p.Number(0) : 1;
    // The stored word holds the jumps already made. With a count of 3, the first two arrivals
    // store 1 and 2 and jump; the third makes 3, which is not below the count, so the macro goes
    // on. Lines between the label and the Repeat thus run three times in all.
    const SInt32 counter = MacroWord(*macro->compiledData, counterAt) + 1;
    if (count > counter && LabelTarget(macro, p.Number(1)) > 0) {
        SetMacroWord(*macro->compiledData, counterAt, counter);
        return JumpToLabel(macro, p.Number(1));
    }
    // Back to 0, so that a later arrival at the same Repeat starts a full loop again.
    SetMacroWord(*macro->compiledData, counterAt, 0);
    return true;
}

bool Call(const MacroSlots& p, MacroStruct* macro, SInt32 nextPC) {
    const SInt32 label = ChosenLabel(p);
    // The label is checked before anything is stored; otherwise a failed jump would leave a return
    // entry with no subroutine to use it.
    if (label < 0 || LabelTarget(macro, label) <= 0) return true;
    // An entry of -1 is free. Calls take the lowest free entry and Return empties the highest used
    // one, which makes the array a stack. When it is full the call is skipped and the macro goes
    // on.
    for (SInt32& entry : macro->returnStack) {
        if (entry != -1) continue;
        entry = nextPC;
        return JumpToLabel(macro, label);
    }
    return true;
}

// Resumes at the newest stored program counter and frees its entry. With no entry in use it
// returns true, and the macro simply goes on.
bool Return(MacroStruct* macro) {
    for (SInt32 i = kMacroReturnStackDepth - 1; i >= 0; --i) {
        if (macro->returnStack[i] == -1) continue;
        macro->pc = macro->returnStack[i];
        macro->returnStack[i] = -1;
        return false;
    }
    return true;
}

// Forgets returns from the newest down, without moving the program counter. With no parameters one
// is dropped. P1, when given, decides alone: 1 drops all, another value none. Otherwise P2 is the
// number, so 2 out of three leaves the oldest.
void DropReturns(const MacroSlots& p, MacroStruct* macro) {
    SInt32 drop = 1;
    if (p.Given(0))
        drop = p.Number(0) == 1 ? kMacroReturnStackDepth : 0;
    else if (p.Given(1))
        drop = p.Number(1);
    for (SInt32 i = kMacroReturnStackDepth - 1; i >= 0 && drop > 0; --i) {
        if (macro->returnStack[i] == -1) continue;
        macro->returnStack[i] = -1;
        --drop;
    }
}

void Wait(const MacroSlots& p, MacroStruct* macro) {
    // A Wait without parameters does nothing, whereas an explicit 0 waits until stopped.
    if (!p.Given(0) && !p.Given(1) && !p.Given(2) && !p.Given(3) && !p.Given(4)) return;
    SInt32 seconds = MacroWaitSeconds(p);
    if (seconds == 0) seconds = kWaitUntilStopped;
    // Added in 64 bits and then capped, since a 32-bit sum could wrap round to a time already
    // past.
    const UInt64 until = UInt64(MacroClockNow()) + UInt64(std::max<SInt32>(seconds, 0));
    macro->waitUntil = UInt32(std::min<UInt64>(until, 0xFFFFFFFFu));
    // Nothing blocks here; only the deadline and this flag are recorded on the macro.
    macro->waiting = 1;
    RefreshMacroMonitorList();
}

// Stop: ends macros (P1 0 or 6), and stops media (P1 other than 0).
bool Stop(const MacroSlots& p, MacroStruct* macro, SInt16* status) {
    const SInt32 what = p.Given(0) ? p.Number(0) : 0;
    const bool all = p.Given(1) && p.Number(1) != 0;
    // Media goes first because 6 stops media and ends macros as well; other nonzero values return
    // right after this step.
    if (what != 0) StopMediaByMacro(what, all);
    if (what != 0 && what != 6) return true;
    if (all) {
        FinishAllMacros();
    } else {
        FinishMacro(macro);
    }
    if (status) *status = 0;
    return true;
}

// The editor's text, or until the editor exists the macro source opened from the Macro menu.
bool Compile(bool run, MacroStruct* macro) {
    if (!MacroEditWEHandle && !myMacroEditorText) return true;
    // A failed compile has said why already.
    gMacroCompiledFor = macro;
    // Both calls run while gMacroCompiledFor names the calling macro, and it is cleared
    // afterwards. Only the second call receives the run choice.
    CompileMacro(1, 0);
    CompileMacro(0, run ? 1 : 0);
    gMacroCompiledFor = nullptr;
    return true;
}

} // namespace

bool JumpToMacroLabel(MacroStruct* macro, SInt32 label) {
    return JumpToLabel(macro, label);
}

// P5 is tested first, as it changes the meaning: alone it is the seconds, with P1 it multiplies,
// so 3 and 10 give 30. Otherwise the number of leading parameters sets the units: 1, 30 is 90
// seconds; 1, 2, 3 is 3723; four start with days.
SInt32 MacroWaitSeconds(const MacroSlots& p) {
    // Widened to 64 bits because 30000 days is already 2,592,000,000 seconds, beyond SInt32.
    const auto n = [&](SInt16 k) { return SInt64(p.Number(k)); };
    SInt64 seconds = 0;
    if (p.Given(4) && !p.Given(0))
        seconds = n(4);
    else if (p.Given(0) && p.Given(4))
        seconds = n(0) * n(4);
    else if (p.Given(0) && p.Given(1) && p.Given(2) && p.Given(3))
        seconds = n(0) * 86400 + n(1) * 3600 + n(2) * 60 + n(3);
    else if (p.Given(0) && p.Given(1) && p.Given(2))
        seconds = n(0) * 3600 + n(1) * 60 + n(2);
    else if (p.Given(0) && p.Given(1))
        seconds = n(0) * 60 + n(1);
    else if (p.Given(0))
        seconds = n(0);
    // A negative total becomes 0, which Wait then treats as waiting until stopped.
    return SInt32(std::clamp<SInt64>(seconds, 0, kWaitUntilStopped));
}

bool MacroTextsEqual(const char* a, const char* b) {
    for (;; ++a, ++b) {
        if (FoldLetter(UInt8(*a)) != FoldLetter(UInt8(*b))) return false;
        // Testing one text for its end is enough, as the folded bytes have just matched.
        if (*a == 0) return true;
    }
}

namespace {

// GoTo: the label the choice picks, for a macro whose line gave its parameters.
bool GoTo(const MacroSlots& p, bool given, MacroStruct* macro) {
    return given && macro ? JumpToLabel(macro, ChosenLabel(p)) : true;
}

// IfEqual to IfGreaterOrEqual: P1 against P2, jumping to label P3 when the comparison holds.
bool IfNumbers(SInt16 command, const MacroSlots& p, MacroStruct* macro) {
    if (!p.Given(0) || !p.Given(1) || !p.Given(2) || !macro) return true;
    return Compare(command, p.Number(0), p.Number(1)) ? JumpToLabel(macro, p.Number(2)) : true;
}

// IfSameText, IfContains (P2 holds P1) and IfDifferentText, jumping to label P3.
bool IfTexts(SInt16 command, const MacroSlots& p, MacroStruct* macro) {
    if (!p.Given(0) || !p.Given(1) || !p.Given(2) || !macro) return true;
    // The parameters are swapped for IfContains, because P2 is the text searched and P1 the
    // pattern.
    bool jump = command == kCmdIfContains ? TextContains(p.Text(1), p.Text(0))
                                          : MacroTextsEqual(p.Text(0), p.Text(1));
    if (command == kCmdIfDifferentText) jump = !jump;
    return jump ? JumpToLabel(macro, p.Number(2)) : true;
}

// The flag is only read here, not cleared.
bool IfCancelled(const MacroSlots& p, MacroStruct* macro) {
    return p.Given(0) && macro && gIGotCancelled ? JumpToLabel(macro, p.Number(0)) : true;
}

bool Subroutine(const MacroSlots& p, bool given, MacroStruct* macro, SInt32 nextPC) {
    return given && macro ? Call(p, macro, nextPC) : true;
}

bool ReturnFrom(MacroStruct* macro) {
    return macro ? Return(macro) : true;
}

void DropReturnsOf(const MacroSlots& p, MacroStruct* macro) {
    if (macro) DropReturns(p, macro);
}

void WaitIn(const MacroSlots& p, MacroStruct* macro) {
    if (macro) Wait(p, macro);
}

bool WaitUntil(const MacroSlots& p, bool given, MacroStruct* macro) {
    return given && macro ? DoWaitUntilMacroCommand(p, macro) : true;
}

void Burst(MacroStruct* macro, bool on) {
    if (macro) macro->burst = on ? 1 : 0;
}

void PauseMacro(MacroStruct* macro) {
    if (macro) macro->pause = 1;
}

// DialogAnswer: the button the macro's next dialog is answered with.
void DialogAnswer(const MacroSlots& p, MacroStruct* macro) {
    if (macro && p.Given(0)) macro->dialogAnswer = p.Number(0);
}

bool RunMacroFile(SInt16 command, const MacroSlots& p, bool given, MacroStruct* macro) {
    return given ? DoRunMacroFileCommand(command, p, macro) : true;
}

} // namespace

// Like the other handlers here, it returns false only when the program counter was set or a called
// routine says so; true lets the macro go on.
bool GoToCommand(const MacroCall& call) {
    return GoTo(call.p, call.given, call.macro);
}

bool RepeatCommand(const MacroCall& call) {
    return Repeat(call.p, call.macro, call.repeatCounterAt);
}

bool CompareNumbersCommand(const MacroCall& call) {
    return IfNumbers(call.command, call.p, call.macro);
}

bool CompareTextsCommand(const MacroCall& call) {
    return IfTexts(call.command, call.p, call.macro);
}

bool IfCancelledCommand(const MacroCall& call) {
    return IfCancelled(call.p, call.macro);
}

// nextPC is what Call stores, so a later Return continues after this line.
bool SubroutineCommand(const MacroCall& call) {
    return Subroutine(call.p, call.given, call.macro, call.nextPC);
}

bool ReturnCommand(const MacroCall& call) {
    return ReturnFrom(call.macro);
}

bool DropReturnsCommand(const MacroCall& call) {
    DropReturnsOf(call.p, call.macro);
    return true;
}

bool WaitCommand(const MacroCall& call) {
    WaitIn(call.p, call.macro);
    return true;
}

bool WaitUntilCommand(const MacroCall& call) {
    return WaitUntil(call.p, call.given, call.macro);
}

bool BurstOnCommand(const MacroCall& call) {
    Burst(call.macro, true);
    return true;
}

bool BurstOffCommand(const MacroCall& call) {
    Burst(call.macro, false);
    return true;
}

bool PauseMacroCommand(const MacroCall& call) {
    PauseMacro(call.macro);
    return true;
}

bool DialogAnswerCommand(const MacroCall& call) {
    DialogAnswer(call.p, call.macro);
    return true;
}

bool StopCommand(const MacroCall& call) {
    return Stop(call.p, call.macro, call.status);
}

bool CompileEditorCommand(const MacroCall& call) {
    return Compile(false, call.macro);
}

bool CompileAndRunCommand(const MacroCall& call) {
    return Compile(true, call.macro);
}

bool RunMacroOrCallMacroCommand(const MacroCall& call) {
    return RunMacroFile(call.command, call.p, call.given, call.macro);
}
