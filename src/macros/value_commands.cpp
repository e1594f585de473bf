// The macro commands that set variables and do arithmetic into the result variable 21.
#include "foundation/error_dialog.h"
#include "foundation/small_math.h"
#include "macros/macro_dispatch.h"
#include "macros/macro_texts.h"
#include "platform/pstring.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr SInt32 kResultVariable = 21;

// Arithmetic wraps around as 32-bit numbers do, rather than overflowing.
SInt32 Wrap(SInt64 n) {
    return SInt32(UInt32(UInt64(n)));
}

void SetResult(MacroStruct* macro, SInt32 value) {
    SetParamNumberValue(kParamNumberVariable, kResultVariable, value, macro);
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

MacroAnswer DoValueMacroCommand(SInt16 command, const MacroSlots& p, MacroStruct* macro) {
    SInt16 from = 0;
    switch (command) {
    case kCmdSetNumber:
        if (p.Given(0) && Source(p, &from))
            SetParamNumberValue(kParamNumberVariable, p.Number(0), p.Number(from), macro);
        return true;
    case kCmdSetString:
        if (p.Given(0) && Source(p, &from)) {
            Str255 text;
            SetPString(text, std::string_view(p.Text(from)).substr(0, 255));
            SetParamStringPtr(kParamStringVariable, p.Number(0), text, macro);
        }
        return true;
    case kCmdSetCharacter:
        if (p.Given(0) && Source(p, &from))
            SetParamCharacterValue(kParamCharVariable, p.Number(0), p.Number(from), macro);
        return true;
    case kCmdAdd:
    case kCmdMultiply: {
        if (!p.Given(0) || !p.Given(1)) return true;
        SInt64 n = p.Number(0);
        for (SInt16 k = 1; k < 4; ++k)
            if (p.Given(k)) n = Wrap(command == kCmdAdd ? n + p.Number(k) : n * p.Number(k));
        SetResult(macro, Wrap(n));
        return true;
    }
    case kCmdSubtract:
        if (p.Given(0) && p.Given(1)) SetResult(macro, Wrap(SInt64(p.Number(0)) - p.Number(1)));
        return true;
    case kCmdDivide:
        // Dividing by 0 leaves the result as it was, and says so.
        if (p.Given(0) && p.Given(1) && p.Number(1) == 0)
            DoErrorMessageText("A macro divided by 0: its result was left as it was.");
        else if (p.Given(0) && p.Given(1))
            SetResult(macro, Wrap(SInt64(p.Number(0)) / p.Number(1)));
        return true;
    case kCmdRandom:
        if (p.Given(0) && p.Given(1)) {
            // The whole difference counts: cut to 16 bits, a range wider than 65535 would shrink.
            const SInt32 low = std::min(p.Number(0), p.Number(1));
            const SInt32 difference =
                SInt32(std::min<SInt64>(SInt64(std::max(p.Number(0), p.Number(1))) - low, 0x7FFFFFFF));
            SetResult(macro, Wrap(SInt64(low) + (difference > 0 ? rnd(difference) : 0)));
        }
        return true;
    case kCmdSetResult:
        if (p.Given(0)) SetResult(macro, p.Number(0));
        return true;
    default:
        return MacroAnswer::NotMine();
    }
}
