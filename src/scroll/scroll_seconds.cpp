// The scroll's time left and time passed in seconds, as macros read them.
#include "scroll/info_strip.h"
#include "scroll/prompter_side.h"
#include "scroll/scroll_position.h"

#include <algorithm>

double PrompterSide::ScrollSecondsLeft() {
    // A stopped scroll (or one at no pace) has no end in sight: nothing is left to count down.
    return std::max<SInt32>(GetScrollTicksLeft(0), 0) / 60.0;
}

double PrompterSide::ScrollSecondsPassed() {
    return std::max<SInt32>(GetScrollTicksPassed(), 0) / 60.0;
}
