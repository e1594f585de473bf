// Macro source files from outside with their side file: the input splits into the text and the side file
// beside it, and the source is opened into the macro editor as the Open button does, its style runs put
// on the text.
#include "support/fuzz_support.h"

#include "macros/macro_editor.h"
#include "macros/macro_services.h"
#include "macros/macro_tables.h"
#include "macros/macro_windows.h"
#include "session/side_file_paths.h"
#include "shell/script_documents.h"
#include "textengine/text_engine.h"

#include <span>
#include <string>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::StartPlatform(argc, argv);
    GetFunctions();
    GetParameters();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    const std::span<const uint8_t> text = input.Piece();
    const std::span<const uint8_t> side = input.Rest();
    static const std::string path = fuzz::ScratchPath("macros") + "/Fuzz.txt";
    fuzz::WriteScratch(path, text);
    fuzz::WriteScratch(SideFilePath(path), side);

    // The editor stays open from input to input; each source replaces what it held.
    if (MacroEditWEHandle) {
        WESetSelection(0, WEGetTextLength(MacroEditWEHandle), 0, MacroEditWEHandle);
        WEDelete(MacroEditWEHandle);
    }
    DoOpenMacroSource(path);
    if (MacroEditWEHandle) {
        // Every run the text now has must be readable.
        const SInt32 length = WEGetTextLength(MacroEditWEHandle);
        for (SInt32 run = 0, count = WECountRuns(MacroEditWEHandle); run < count && run < 64; ++run) {
            SInt32 start = -1, end = -1;
            WEGetRunRange(run, &start, &end, MacroEditWEHandle);
            if (start < 0 || end > length || start > end) __builtin_trap();
            WERunInfo info;
            WEGetRunInfo(start, &info, MacroEditWEHandle);
        }
    }

    fuzz::RemoveScratch(path);
    fuzz::RemoveScratch(SideFilePath(path));
    fuzz::ClearMessages();
    return 0;
}
