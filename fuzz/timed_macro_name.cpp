// Names of files in the macros folder, read as timed-macro schedules: the fields of any name, and the due
// moment they give from clocks all over the 32-bit range.
#include "support/fuzz_support.h"

#include "macros/timed_macros.h"

#include <cstring>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::StartPlatform(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The first four bytes choose the clock; the rest is the name.
    if (size < 4) return 0;
    UInt32 now = 0;
    std::memcpy(&now, data, 4);
    const std::string_view name(reinterpret_cast<const char*>(data) + 4, std::min<size_t>(size - 4, 255));
    MacroDate fields;
    SInt32 priority = 0;
    if (!GetDateTimeFromName(name, &fields, &priority)) return 0;
    const UInt32 due = DueMomentOfFields(fields, now);
    // A due moment is never less than five seconds ahead.
    if (due != 0 && UInt64(due) < UInt64(now) + 5) __builtin_trap();
    return 0;
}
