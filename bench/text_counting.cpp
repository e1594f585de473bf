// Measuring a script of 100,000, 1,000,000 and 10,000,000 characters, as the prompter does whenever its
// text or width changes: counting the words, attaching the lines of the laid-out text, counting and timing
// the syllables, and counting the sentences; each pass alone and all of them together, beside a plain frame
// copy. The passes are linear: ten times the text takes about ten times as long.
#include "foundation/text_counting.h"
#include "foundation/character_classes.h"
#include "foundation/syllable_arrays.h"
#include "platform/drawing.h"
#include "platform/memory.h"
#include "platform/resources.h"
#include "platform/text_drawing.h"
#include "prefs/live_preferences.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "textengine/text_engine.h"
#include "textengine/word_lines.h"

#include <benchmark/benchmark.h>

#include "support/letter_script.h"
#include "support/plain_frame_copy.h"
#include "support/text_view.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace {

// English prose with punctuation, numbers, abbreviations and paragraph breaks.
const char* const kProse[] = {
    "Good evening, and welcome to the news at nine. ",
    "Tonight the council voted 7-2 to rebuild the old harbour bridge, at a cost of $4.5 million. ",
    "The mayor said it's well-known that the crossing was unsafe; engineers from the USA agreed. ",
    "\"We can't wait another year,\" she told reporters outside the town hall. ",
    "Work begins in March & should take about 18 months.\r",
    "In sport, the home side won 3 - 1 after a late goal. ",
    "Weather: light rain tonight, clearing by morning, with highs near 21 degrees.\r\r",
};

std::string MakeScript(SInt32 length) {
    std::string text;
    for (size_t k = 0; text.size() < size_t(length); ++k)
        text += kProse[k % std::size(kProse)];
    text.resize(size_t(length));
    return text;
}

// The script laid out at 1,600 pixels, with the application's character class table loaded.
struct Fixture {
    SInt32 length;
    std::string text = MakeScript(length);
    ResFileRefNum resources = -1;
    BenchTextView view{1600, 1080, 36};
    WEReference we = view.we;

    explicit Fixture(SInt32 scriptLength) : length(scriptLength) {
        const auto beside = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "Orvalis.rsrc";
        resources = OpenResFile(beside.string(), fsRdPerm);
        LoadCharacterClasses();
        SetPref(gLivePreferences, kPrefSyllablesPerMinute, 160);
        UseScriptText(we, text);
    }
    ~Fixture() {
        if (resources > 0) CloseResFile(resources);
    }
    const UInt8* Bytes() const { return reinterpret_cast<const UInt8*>(text.data()); }
};

// One fixture per length, kept for the run: laying out ten million characters takes a while.
Fixture& TheFixture(const benchmark::State& state) {
    static std::map<SInt32, std::unique_ptr<Fixture>> fixtures;
    const SInt32 length = SInt32(state.range(0));
    auto& fixture = fixtures[length];
    if (!fixture) fixture = std::make_unique<Fixture>(length);
    return *fixture;
}

void Lengths(benchmark::internal::Benchmark* b) {
    b->Arg(100'000)->Arg(1'000'000)->Arg(10'000'000)->Unit(benchmark::kMillisecond);
}

// Counted again into the array of the count before (as after an edit), or into a new one every time (as a
// script opens): a new array's memory is faulted in page by page, which at 10 million characters (60 MB of
// records) weighs more than the count itself on a machine short of free memory. The first figure for a size
// with a single iteration is always the second kind; compare like with like.
void CountTheWords(benchmark::State& state) {
    Fixture& f = TheFixture(state);
    const bool fresh = state.range(1) != 0;
    WordLineHdl words = nullptr;
    SInt32 count = CountWords(f.Bytes(), f.length, &words);
    for (auto _ : state) {
        if (fresh) {
            DisposeHandle(words);
            words = nullptr;
        }
        count = CountWords(f.Bytes(), f.length, &words);
    }
    state.counters["words"] = count;
    state.counters["table"] = CharacterClassesLoaded();
    DisposeHandle(words);
}
BENCHMARK(CountTheWords)
    ->ArgNames({"characters", "new_array"})
    ->ArgsProduct({{100'000, 1'000'000, 10'000'000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

void AttachTheLines(benchmark::State& state) {
    Fixture& f = TheFixture(state);
    WordLineHdl words = nullptr;
    CountWords(f.Bytes(), f.length, &words);
    SInt32 lines = 0;
    for (auto _ : state)
        lines = AddLinesToWordLineStruct(words, f.we, 0);
    state.counters["lines"] = lines;
    DisposeHandle(words);
}
BENCHMARK(AttachTheLines)->Apply(Lengths);

void CountAndTimeTheSyllables(benchmark::State& state) {
    Fixture& f = TheFixture(state);
    WordLineHdl words = nullptr;
    CountWords(f.Bytes(), f.length, &words);
    AddLinesToWordLineStruct(words, f.we, 0);
    SyllableHdl syllables = nullptr;
    SInt32 count = 0;
    for (auto _ : state)
        syllables = AddSyllablesToSyllableStruct(f.Bytes(), f.length, syllables, words, &count);
    state.counters["syllables"] = count;
    DisposeHandle(syllables);
    DisposeHandle(words);
}
BENCHMARK(CountAndTimeTheSyllables)->Apply(Lengths);

void CountTheSentences(benchmark::State& state) {
    Fixture& f = TheFixture(state);
    SentenceHdl sentences = nullptr;
    SInt32 paragraphs = 0;
    SInt32 count = 0;
    for (auto _ : state)
        count = CountSentences(f.Bytes(), f.length, &sentences, &paragraphs);
    state.counters["sentences"] = count;
    DisposeHandle(sentences);
}
BENCHMARK(CountTheSentences)->Apply(Lengths);

// Everything the prompter redoes after an edit or a new width (the engine's own layout aside).
void RemeasureTheScript(benchmark::State& state) {
    Fixture& f = TheFixture(state);
    WordLineHdl words = nullptr;
    SyllableHdl syllables = nullptr;
    SentenceHdl sentences = nullptr;
    SInt32 paragraphs = 0;
    SInt32 count = 0;
    for (auto _ : state) {
        CountWords(f.Bytes(), f.length, &words);
        AddLinesToWordLineStruct(words, f.we, 0);
        syllables = AddSyllablesToSyllableStruct(f.Bytes(), f.length, syllables, words, &count);
        CountSentences(f.Bytes(), f.length, &sentences, &paragraphs);
    }
    DisposeHandle(sentences);
    DisposeHandle(syllables);
    DisposeHandle(words);
}
BENCHMARK(RemeasureTheScript)->Apply(Lengths);

BENCHMARK(BM_PlainFrameCopy)->Unit(benchmark::kMillisecond);

} // namespace
