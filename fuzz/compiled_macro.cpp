// Compiled macro files from outside: byte order, version, the old form, the swap and the one check, then
// every record of data that passed read as the interpreter reads it.
#include "support/fuzz_support.h"

#include "macros/compiled_macros.h"
#include "macros/macro_file_version.h"
#include "macros/macro_records.h"
#include "platform/memory.h"

#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::StartPlatform(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Handle raw = nullptr;
    if (PtrToHand(data, &raw, Size(size)) == noErr) {
        GetMacroFileVersion(-1, raw);
        // The swap and the check on their own must stay within the data whatever it holds.
        SwapMacro(raw);
        ValidateCompiledMacro(*raw, GetHandleSize(raw));
        DisposeHandle(raw);
    }

    std::vector<UInt8> macro(data, data + size);
    if (PrepareCompiledMacro(macro) != MacroFileProblem::kNone) return 0;
    MacroLayout layout;
    if (!ReadMacroLayout(macro.data(), Size(macro.size()), &layout)) __builtin_trap();
    size_t sum = 0;
    for (SInt32 pc = layout.firstCommand; pc < layout.wordCount;) {
        MacroCommandRecord record;
        if (!ReadMacroCommand(macro.data(), Size(macro.size()), pc, &record)) __builtin_trap();
        for (SInt32 i = 0; i < record.paramCount; ++i)
            if (IsStringType(record.types[i]))
                sum += std::strlen(MacroTextAt(macro.data(), record.values[i]));
        if (record.repeatCounterAt >= 0) sum += size_t(MacroWord(macro.data(), record.repeatCounterAt));
        pc = record.nextPC;
    }
    for (SInt32 n = 0; n < layout.labelCount; ++n) {
        const SInt32 at = MacroWord(macro.data(), layout.labelsAt + n);
        if (at != 0 && !ReadMacroCommand(macro.data(), Size(macro.size()), at, nullptr)) __builtin_trap();
    }
    return sum == 1 ? 1 : 0;
}
