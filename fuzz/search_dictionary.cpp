// A word list as any bytes, searched with any letter fields and listed: every word found lies inside the
// list, no mask marks a letter past the word's end, and each grouping of the listing keeps its words.
#include "support/fuzz_support.h"

#include "textengine/text_engine.h"
#include "texttools/search_dictionary.h"
#include "texttools/search_texts.h"

#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::StartPlatform(argc, argv);
    return 0;
}

namespace {

// The length is passed along with the bytes, so zero bytes inside a field or the list are kept and
// do not end the text.
std::string Text(std::span<const uint8_t> bytes) {
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// Counts the places where a word starts, so runs of spaces add nothing: "ab  cd" gives 2. Only a
// space separates words; "ab" and "cd" with a line break between them count as 1.
size_t CountWords(const std::string& text) {
    size_t words = 0;
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] != ' ' && (i == 0 || text[i - 1] == ' ')) ++words;
    return words;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    const uint8_t flags = input.Byte();
    // Both limits fall in 0 to 39 and are independent, so the minimum may exceed the maximum:
    // bytes 45 and 3 give 5 and 3.
    const SInt32 minimum = input.Byte() % 40, maximum = input.Byte() % 40;
    gSearchDictWindowState.available = Text(input.Piece());
    gSearchDictWindowState.required = Text(input.Piece());
    gSearchDictWindowState.possibleSingle = Text(input.Piece());
    gSearchDictWindowState.notAllowed = Text(input.Piece());
    gSearchDictWindowState.wordTemplate = Text(input.Piece());
    // The low four bits switch the fields on separately; flags of 5 turn on required and
    // notAllowed. The state must be complete before FillSearchDictRecord, which is handed only the
    // two limits.
    gSearchDictWindowState.requiredOn = flags & 1;
    gSearchDictWindowState.possibleSingleOn = flags & 2;
    gSearchDictWindowState.notAllowedOn = flags & 4;
    gSearchDictWindowState.wordTemplateOn = flags & 8;
    const std::string list = Text(input.Rest());
    if (!InstallSearchDictionary(list, SInt32(list.size())) || !DictionaryWEHandle) return 0;
    SearchDictRecord record;
    FillSearchDictRecord(&record, minimum, maximum);
    std::vector<UInt32> masks;
    const SInt32 count =
        SearchDictionaryText(kSourceDictionary, DictionaryWEHandle, &record.options, &masks, {});
    // Masks and found words are matched by index below, so there must be exactly one mask for each
    // word.
    if (count < 0 || size_t(count) != masks.size()) std::abort();
    std::vector<std::string> words;
    for (SInt32 i = 0; i < count; ++i) {
        SInt32 start = 0, end = 0;
        WEGetSelection(&start, &end, i, DictionaryWEHandle);
        if (start < 0 || end <= start || end > SInt32(list.size())) std::abort();
        if (end - start > kLongestFoundWord) std::abort();
        // A word of 5 letters may use bits 0 to 4, so its mask shifted right by 5 must be zero.
        // From 32 letters on the test is skipped, since every bit may then stand for a letter and
        // shifting a 32-bit value that far is undefined.
        if (end - start < 32 && (masks[size_t(i)] >> (end - start)) != 0) std::abort();
        words.emplace_back(list.substr(size_t(start), size_t(end - start)));
    }
    const std::string listing = FoundWordsListingText(words, masks);
    for (SInt16 which : {kGroupByLetter, kGroupByLength, kGroupByScore}) {
        const std::string grouped = GroupListing(listing, which, 1);
        // Grouping may reorder the listing but not change its length; the word count also catches
        // words joined or split at an unchanged length.
        if (grouped.size() != listing.size() || CountWords(grouped) != words.size()) std::abort();
        // Any bytes at all, grouped, stay within the text's size.
        if (GroupListing(list, which, 1).size() > list.size() + 1) std::abort();
    }
    DisposeSearchDictionary();
    fuzz::ClearMessages();
    return 0;
}
