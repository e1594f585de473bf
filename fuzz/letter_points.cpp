// A user's letter-point file as any text: every set read has a name of at most 255 characters without line
// ends, and written out again the sets read back the same.
#include "support/fuzz_support.h"

#include "texttools/letter_points.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::StartPlatform(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::vector<LetterPointSet> sets = ReadLetterPointSets(text);
    std::string again;
    for (const LetterPointSet& set : sets) {
        if (set.name.size() > 255 || set.name.find_first_of("\r\n") != std::string::npos) std::abort();
        again += TextifyArray(set.values, set.name);
    }
    const std::vector<LetterPointSet> reread = ReadLetterPointSets(again);
    if (reread.size() != sets.size()) std::abort();
    for (size_t i = 0; i < sets.size(); ++i)
        if (reread[i].name != sets[i].name || reread[i].values != sets[i].values) std::abort();
    if (!sets.empty() && ReplaceLetterPointSet(again, 0, sets[0], true).size() >= again.size()) std::abort();
    return 0;
}
