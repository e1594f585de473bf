// The search dictionary over a word list of 100,000 words: every word that can be made from seven letters
// with one blank, selected as one multiple selection, and the listing of a search grouped by first letter.
#include "texttools/search_dictionary.h"
#include "foundation/character_classes.h"
#include "platform/resources.h"
#include "textengine/text_engine.h"
#include "texttools/search_texts.h"

#include <benchmark/benchmark.h>

#include "support/text_view.h"

#include <filesystem>
#include <string>

namespace {

// Words of two to nine letters from a fixed pseudo-random sequence, with the vowels frequent enough that a
// rack makes a few hundred of them.
std::string MakeList(SInt64 count) {
    static const char kLetters[] = "aaaeeeiioouurstlnmdcbpghkwyfvjxqz";
    std::string text;
    UInt32 seed = 4242;
    auto next = [&] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 0x7FFF;
    };
    for (SInt64 i = 0; i < count; ++i) {
        const UInt32 length = 2 + next() % 8;
        for (UInt32 k = 0; k < length; ++k)
            text.push_back(kLetters[next() % (sizeof kLetters - 1)]);
        text.push_back(' ');
    }
    return text;
}

struct Resources {
    ResFileRefNum file = -1;
    Resources() {
        const auto beside = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "Orvalis.rsrc";
        file = OpenResFile(beside.string(), fsRdPerm);
        LoadCharacterClasses();
    }
};

void BM_SearchDictionary(benchmark::State& state) {
    static Resources resources;
    // The list's hidden view takes its port from the world of this view.
    BenchTextView port{400, 300, 12};
    if (!InstallSearchDictionary(MakeList(state.range(0)), 0) || !DictionaryWEHandle) {
        state.SkipWithError("no word list");
        return;
    }
    gSearchDictWindowState.available = "aerstln-";
    SInt32 found = 0;
    std::vector<UInt32> masks;
    for (auto _ : state) {
        SearchDictRecord record;
        FillSearchDictRecord(&record, 2, 0);
        found = SearchDictionaryText(kSourceDictionary, DictionaryWEHandle, &record.options, &masks, {});
    }
    state.counters["found"] = found;
    state.counters["words"] = double(gTotalDictionaryWords);
    DisposeSearchDictionary();
}
BENCHMARK(BM_SearchDictionary)->Arg(100'000)->Unit(benchmark::kMillisecond);

void BM_GroupListingByLetter(benchmark::State& state) {
    static Resources resources;
    const std::string listing = MakeList(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(GroupListing(listing, kGroupByLetter, 1));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_GroupListingByLetter)
    ->Arg(5'000)
    ->Arg(20'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);

} // namespace
