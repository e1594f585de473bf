// The macro commands that set variables and do arithmetic into the result variable 21.
#include "foundation/error_dialog.h"
#include "foundation/small_math.h"
#include "macros/macro_dispatch.h"
#include "macros/macro_texts.h"
#include "platform/pstring.h"

#include <algorithm>
#include <string_view>

namespace {

// Arithmetic wraps around as 32-bit numbers do, rather than overflowing.
SInt32 Wrap(SInt64 n) {
    return SInt32(UInt32(UInt64(n)));
}

void SetResult(MacroStruct* macro, SInt32 value) {
    SetParamNumberValue(kParamNumberVariable, kMacroResultVariable, value, macro);
}

// P2, or P3 when P2 is not given; false with neither.
bool Source(const MacroSlots& p, SInt16* which) {
    if (p.Given(1))
        *which = 1;
    else if (p.Given(2))
        *which = 2;
    else
        return false;
    return true;
}

} // namespace

// SetNumber, SetString, SetCharacter: the variable P1 set to P2 (or P3).
bool SetNumberCommand(const MacroCall& call) {
    const MacroSlots& p = call.p;
    SInt16 from = 0;
    if (p.Given(0) && Source(p, &from))
        SetParamNumberValue(kParamNumberVariable, p.Number(0), p.Number(from), call.macro);
    return true;
}

bool SetStringCommand(const MacroCall& call) {
    const MacroSlots& p = call.p;
    SInt16 from = 0;
    if (p.Given(0) && Source(p, &from)) {
        Str255 text;
        SetPString(text, std::string_view(p.Text(from)).substr(0, 255));
        SetParamStringPtr(kParamStringVariable, p.Number(0), text, call.macro);
    }
    return true;
}

bool SetCharacterCommand(const MacroCall& call) {
    const MacroSlots& p = call.p;
    SInt16 from = 0;
    if (p.Given(0) && Source(p, &from))
        SetParamCharacterValue(kParamCharVariable, p.Number(0), p.Number(from), call.macro);
    return true;
}

// Add and Multiply: P1 with each of P2 to P4 given.
bool AddOrMultiplyCommand(const MacroCall& call) {
    const MacroSlots& p = call.p;
    if (!p.Given(0) || !p.Given(1)) return true;
    SInt64 n = p.Number(0);
    for (SInt16 k = 1; k < 4; ++k)
        if (p.Given(k)) n = Wrap(call.command == kCmdAdd ? n + p.Number(k) : n * p.Number(k));
    SetResult(call.macro, Wrap(n));
    return true;
}

bool SubtractCommand(const MacroCall& call) {
    const MacroSlots& p = call.p;
    if (p.Given(0) && p.Given(1)) SetResult(call.macro, Wrap(SInt64(p.Number(0)) - p.Number(1)));
    return true;
}

// Dividing by 0 leaves the result as it was, and says so.
bool DivideCommand(const MacroCall& call) {
    const MacroSlots& p = call.p;
    if (p.Given(0) && p.Given(1) && p.Number(1) == 0)
        DoErrorMessageText("A macro divided by 0: its result was left as it was.");
    else if (p.Given(0) && p.Given(1))
        SetResult(call.macro, Wrap(SInt64(p.Number(0)) / p.Number(1)));
    return true;
}

// Random: a number from the lower to the higher of P1 and P2.
bool RandomCommand(const MacroCall& call) {
    const MacroSlots& p = call.p;
    if (p.Given(0) && p.Given(1)) {
        // The whole difference counts: cut to 16 bits, a range wider than 65535 would shrink.
        const SInt32 low = std::min(p.Number(0), p.Number(1));
        const SInt32 difference =
            SInt32(std::min<SInt64>(SInt64(std::max(p.Number(0), p.Number(1))) - low, 0x7FFFFFFF));
        SetResult(call.macro, Wrap(SInt64(low) + (difference > 0 ? rnd(difference) : 0)));
    }
    return true;
}

bool SetResultCommand(const MacroCall& call) {
    if (call.p.Given(0)) SetResult(call.macro, call.p.Number(0));
    return true;
}
