// The arrow buttons' step function: the foundation holds the button's press and its repeats, and hands each
// step's code to the function the program installs, which knows the dialogs the codes belong to.
#include "foundation/arrow_functions.h"

#include "foundation/wiring_faults.h"

#include <algorithm>

SInt32 StepWithin(SInt32 value, int direction, SInt32 step, SInt32 lower, SInt32 upper) {
    if (upper < lower) upper = lower;
    const SInt64 start = std::clamp<SInt64>(value, lower, upper);
    return SInt32(std::clamp<SInt64>(start + SInt64(direction) * step, lower, upper));
}

void SetArrowFunction(ArrowFunction function) {
    gArrowFunction = function;
}

void PerformFunction(UInt16 code) {
    if (code & kRepeatedPressBit) return;
    if (gArrowFunction)
        gArrowFunction(code);
    else
        NoteWiringFault("an arrow button steps and no step function is installed");
}
