// A help document's bookmark list ('BkMk') and names ('BmkN') as its side file stores them, in either
// byte order, read against a text of a chosen length: the contents page made from whatever was kept
// must give entries in order and sections that are ranges of the text.
#include "support/fuzz_support.h"

#include "texttools/help_contents.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::StartPlatform(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    const SInt32 textLength = SInt32(input.Byte()) << 8 | input.Byte();
    const std::span<const uint8_t> list = input.Piece();
    const std::span<const uint8_t> stored = input.Rest();
    std::vector<SInt32> offsets;
    std::vector<std::string> names;
    if (!ReadHelpBookmarkList(list, textLength, offsets) && !offsets.empty()) std::abort();
    ReadHelpBookmarkNames(stored, names);
    if (names.size() > stored.size()) std::abort();

    const std::string text(size_t(textLength), 'a');
    const HelpContentsPage page = BuildHelpContentsPage("Contents", text, offsets, names, "");
    if (page.records.size() != offsets.size()) std::abort();
    SInt32 previousEnd = 9;
    for (size_t i = 0; i < page.records.size(); ++i) {
        const HelpContentsRecord& r = page.records[i];
        if (r.entryStart != previousEnd || r.entryEnd <= r.entryStart) std::abort();
        if (r.entryEnd > SInt32(page.text.size()) || HelpContentsEntryAt(page, r.entryStart) != SInt32(i))
            std::abort();
        const bool unset = r.sectionStart == -1 && r.sectionEnd == -1;
        if (!unset && (r.sectionStart < 0 || r.sectionStart > r.sectionEnd || r.sectionEnd > textLength))
            std::abort();
        previousEnd = r.entryEnd;
    }
    fuzz::ClearMessages();
    return 0;
}
