// Macro source text from outside: every line read by the compiler's two passes, and compiled data that
// results checked as a macro file would be, then turned back into source and compiled again; the macro
// editor's reading of its name line and the frame it puts around plain text; a command window line with
// a choice put in at a caret.
#include "support/fuzz_support.h"

#include "macros/command_window.h"
#include "macros/compiled_macros.h"
#include "macros/macro_compiler.h"
#include "macros/macro_editor.h"
#include "macros/macro_records.h"
#include "macros/macro_tables.h"

#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::StartPlatform(argc, argv);
    GetFunctions();
    GetParameters();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string saveName = MacroTextNameFromSource(text);
    if (!saveName.empty() && saveName.size() < 4) __builtin_trap();
    if (!IsFramedMacroSource(text)) {
        const std::string framed = FrameMacroSource(text, "fuzz.macro");
        if (!IsFramedMacroSource(framed)) __builtin_trap();
        CompileMacroSource(framed.data(), SInt32(framed.size()), 0);
    }
    const SInt32 caret = size > 0 ? SInt32(data[0]) : 0;
    SInt32 after = 0;
    const std::string line = text.substr(0, 255);
    PutChoiceInLine(line, caret, "choice", &after);
    CommandLineChoices(line, caret);
    fuzz::ClearMessages();
    SInt32 start = 0;
    // Every macro of the text in turn, as a batch of compiles would go through them.
    for (int macros = 0; macros < 4 && start < SInt32(text.size()); ++macros) {
        CompiledSource compiled = CompileMacroSource(text.data(), SInt32(text.size()), start);
        if (compiled.next < start || compiled.next > SInt32(text.size())) __builtin_trap();
        if (!compiled.data.empty()) {
            std::vector<UInt8> copy = compiled.data;
            // What the compiler writes, the program must accept.
            if (PrepareCompiledMacro(copy) != MacroFileProblem::kNone) __builtin_trap();
            const std::string again =
                DecompileMacroText(compiled.data.data(), Size(compiled.data.size()), "fuzz");
            CompileMacroSource(again.data(), SInt32(again.size()), 0);
        }
        fuzz::ClearMessages();
        if (compiled.next == start) break;
        start = compiled.next;
    }
    return 0;
}
