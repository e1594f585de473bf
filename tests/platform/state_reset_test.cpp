// The platform's reset puts back what tests change between calls: armed faults, the last error codes,
// prepared answers and their counts, a pending quit, the fake clock and the frame pacing.
#include "platform/state_reset.h"

#include "platform/clock.h"
#include "platform/color_picker.h"
#include "platform/display_frames.h"
#include "platform/events.h"
#include "platform/file_io.h"
#include "platform/memory.h"
#include "platform/resources.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Runs a table of cases through one cycle: change some global platform state, confirm that the
// change shows, reset, and confirm that it is gone. The state is shared by the whole process, so
// each reset also clears the way for the next case. To cover a new kind of state, add a row with
// one function that leaves it and another that detects it.
TEST(PlatformStateReset, PutsBackWhatACaseLeaves) {
    const RGBColor red{0xFFFF, 0, 0};
    struct Case {
        const char* name;
        std::function<void()> leave;
        std::function<bool()> left;
    } cases[] = {
        {"an armed file fault", [] { InjectFileFault(FileFaultStep::kWrite, 3); },
         [] { return FileFaultPending(); }},
        {"allocations set to fail", [] { FailNextAllocations(5); },
         [] {
             // The probe has to allocate, which uses up one of the five failures; the other four
             // are there for the reset to clear.
             Handle h = NewHandle(8);
             if (h) DisposeHandle(h);
             return h == nullptr;
         }},
        {"a countdown to a failing allocation", [] { SetAllocationFailureCountdown(0); },
         [] {
             Handle h = NewHandle(8);
             if (h) DisposeHandle(h);
             return h == nullptr;
         }},
        {"the memory error of a failed allocation",
         [] {
             // One failure is armed and spent at once, so the error code is all that remains.
             FailNextAllocations(1);
             NewHandle(8);
         },
         [] { return MemError() != noErr; }},
        {"the resource error of a missing resource", [] { GetResource(FourCC("zzzz"), 1); },
         [] { return ResError() != noErr; }},
        {"the colour picker's count and prompt",
         [&] {
             AnswerNextColorPicker(&red);
             RGBColor out{};
             // A Pascal string: the length byte 4, then "Pick". The escape ends at P, which is not
             // a hex digit.
             PickColor(Point{}, reinterpret_cast<const UInt8*>("\x04Pick"), &red, &out);
         },
         [] { return CountColorPickersRun() != 0 || !LastColorPickerPrompt().empty(); }},
        {"a quit asked for", [] { QuitApplicationEventLoop(); },
         [] { return IsApplicationEventLoopQuitPending(); }},
        {"the fake clock", [] { UseFakeClock(1000, 0); }, [] { return IsClockFake(); }},
        {"the frame pacing of a fake display", [] { UseFakeDisplayFrames(16667); },
         [] { return ChooseFramePacing().reason == std::string("a fake display"); }},
    };
    for (const Case& c : cases) {
        c.leave();
        // Without this check, a case that changed nothing would pass the one after the reset.
        EXPECT_TRUE(c.left()) << c.name << ": the case does not leave anything behind";
        ResetPlatformState();
        EXPECT_FALSE(c.left()) << c.name;
    }
}

} // namespace
