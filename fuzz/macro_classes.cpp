// The record of command use as the preference file gives it back ('cPrf'): taken in and checked as at
// start-up, then used as the functions window uses it. A record that passes the check keeps its recent
// and favourite sets within 30 commands however the commands are used after.
#include "support/fuzz_support.h"

#include "macros/command_usage.h"
#include "macros/macro_services.h"
#include "macros/macro_tables.h"
#include "platform/memory.h"
#include "prefs/companion_records.h"
#include "prefs/prefs_file.h"

#include <cstring>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::StartPlatform(argc, argv);
    GetFunctions();
    GetParameters();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The first byte picks how many commands are used after reading; the rest is the stored record.
    if (size < 1 || !gMacroClasses) return 0;
    fuzz::Input input(data, size);
    const uint8_t uses = input.Byte();
    std::span<const uint8_t> stored(data + 1, size - 1);
    if (!SelectPrefsKind(kPrefsKindMacroClasses)) return 0;
    std::memset(*gMacroClasses, 0, size_t(GetHandleSize(gMacroClasses)));
    if (TakeStoredPrefs(stored.data(), Size(stored.size()), *gMacroClasses, nullptr, nullptr) != noErr)
        return 0;
    if (!MacroClassesRecordSound(reinterpret_cast<UInt8*>(*gMacroClasses), GetHandleSize(gMacroClasses))) {
        ResetDamagedMacroClasses();
        fuzz::ClearMessages();
    }
    for (uint8_t i = 0; i < uses; ++i) {
        // Commands from the record's own bytes, some beyond the table.
        const SInt32 command = SInt32(stored.empty() ? i : stored[i % stored.size()]) * 3 % 600;
        FunctionsUsed(command);
    }
    SearchFunctions(stored.size() > 4 ? std::string_view(reinterpret_cast<const char*>(stored.data()), 4)
                                      : std::string_view(),
                    (uses & 1) != 0);
    SInt32 recent = 0, favourites = 0;
    for (SInt32 c = 0; c < kUsageCommands; ++c) {
        recent += (CommandFlags(c) & kUsageRecent) ? 1 : 0;
        favourites += (CommandFlags(c) & kUsageFavourite) ? 1 : 0;
    }
    if (recent > kUsageSetLimit || favourites > kUsageSetLimit) __builtin_trap();
    return 0;
}
