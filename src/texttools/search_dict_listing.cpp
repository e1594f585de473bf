// The search dictionary's listing of found words: the text written for the help window, the groups by
// first letter, length or score, and the sort within the letter groups.
#include "texttools/search_dictionary.h"

#include "foundation/character_classes.h"
#include "foundation/mac_roman_case.h"
#include "platform/text_compare.h"
#include "texttools/letter_points.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// The plain letter of every Mac Roman letter above 127 that has one, as pairs of code and letter.
constexpr std::pair<UInt8, char> kAccentedLetters[] = {
    {0x80, 'A'}, {0x81, 'A'}, {0x82, 'C'}, {0x83, 'E'}, {0x84, 'N'}, {0x85, 'O'}, {0x86, 'U'}, {0x87, 'A'},
    {0x88, 'A'}, {0x89, 'A'}, {0x8A, 'A'}, {0x8B, 'A'}, {0x8C, 'A'}, {0x8D, 'C'}, {0x8E, 'E'}, {0x8F, 'E'},
    {0x90, 'E'}, {0x91, 'E'}, {0x92, 'I'}, {0x93, 'I'}, {0x94, 'I'}, {0x95, 'I'}, {0x96, 'N'}, {0x97, 'O'},
    {0x98, 'O'}, {0x99, 'O'}, {0x9A, 'O'}, {0x9B, 'O'}, {0x9C, 'U'}, {0x9D, 'U'}, {0x9E, 'U'}, {0x9F, 'U'},
    {0xA7, 'S'}, {0xAE, 'A'}, {0xAF, 'O'}, {0xBB, 'A'}, {0xBC, 'O'}, {0xBE, 'A'}, {0xBF, 'O'}, {0xC4, 'F'},
    {0xCB, 'A'}, {0xCC, 'A'}, {0xCD, 'O'}, {0xCE, 'O'}, {0xCF, 'O'}, {0xD8, 'Y'}, {0xD9, 'Y'}, {0xDE, 'F'},
    {0xDF, 'F'}, {0xE5, 'A'}, {0xE6, 'E'}, {0xE7, 'A'}, {0xE8, 'E'}, {0xE9, 'E'}, {0xEA, 'I'}, {0xEB, 'I'},
    {0xEC, 'I'}, {0xED, 'I'}, {0xEE, 'O'}, {0xEF, 'O'}, {0xF1, 'O'}, {0xF2, 'U'}, {0xF3, 'U'}, {0xF4, 'U'},
    {0xF5, 'I'},
};

// The table is built once, on the first call. Both cases of a letter and its accented forms share
// a group: 'E', 'e' and code 0x8E all give 4.
const std::array<SInt16, 256>& LetterGroups() {
    static const std::array<SInt16, 256> groups = [] {
        std::array<SInt16, 256> g{};
        // Every code starts in the last group, so whatever is given no letter below, such as a
        // digit, stays there.
        g.fill(kLetterGroups - 1);
        for (int c = 'A'; c <= 'Z'; ++c) {
            g[size_t(c)] = SInt16(c - 'A');
            g[size_t(c - 'A' + 'a')] = SInt16(c - 'A');
        }
        for (const auto& [code, letter] : kAccentedLetters)
            g[code] = SInt16(letter - 'A');
        return g;
    }();
    return groups;
}

// ScoreListedWord counts only characters that pass this test, so other marks inside a word add
// nothing to its score.
bool IsListedLetter(UInt8 c) {
    return IsAlpha(c) && !IsWhiteSpace(c);
}

// This turns the lowering table round, once, and keeps the result for later calls.
UInt8 CapitalOf(UInt8 c) {
    static const std::array<UInt8, 256> upper = [] {
        std::array<UInt8, 256> table{};
        const UInt8* lower = MacRomanLowerTable();
        // Each code first stands for itself, so a character without a capital comes back
        // unchanged.
        for (UInt32 i = 0; i < 256; ++i)
            table[i] = UInt8(i);
        // Code 0x41, 'A', lowers to 'a', so the entry for 'a' becomes 'A'. Where two capitals
        // lower to the same letter, the higher code wins.
        for (UInt32 i = 0; i < 256; ++i)
            if (lower[i] != i) table[lower[i]] = UInt8(i);
        return table;
    }();
    return upper[c];
}

// The words of a listing: what lies between its blanks. A word of the list may hold other characters than
// letters (a blank stands for any character), and regrouping keeps it whole.
bool IsListingGap(char c) {
    return c == ' ' || c == '\r' || c == '\n' || c == '\t';
}

// The views point into the given text and copy nothing, so that text must outlive them and stay
// unchanged. Several gaps in a row make no empty word: " ab  c " gives "ab" and "c".
std::vector<std::string_view> WordsOf(const std::string& text) {
    std::vector<std::string_view> words;
    for (size_t i = 0; i < text.size();) {
        while (i < text.size() && IsListingGap(text[i]))
            ++i;
        const size_t from = i;
        while (i < text.size() && !IsListingGap(text[i]))
            ++i;
        if (i > from) words.emplace_back(text.data() + from, i - from);
    }
    return words;
}

bool ComesBefore(std::string_view a, std::string_view b) {
    // CompareText takes 16-bit signed lengths. A length of 40000 would turn negative, so it is cut
    // to 0x7FFF.
    const auto clip = [](size_t n) { return SInt16(std::min<size_t>(n, 0x7FFF)); };
    return CompareText(a.data(), b.data(), clip(a.size()), clip(b.size())) < 0;
}

} // namespace

std::string FoundWordsListingText(const std::vector<std::string>& words, const std::vector<UInt32>& masks) {
    const UInt8* lower = MacRomanLowerTable();
    std::string text;
    for (size_t w = 0; w < words.size(); ++w) {
        // A word without a mask of its own counts as having no blanks and is written all small.
        const UInt32 mask = w < masks.size() ? masks[w] : 0;
        for (size_t i = 0; i < words[w].size(); ++i) {
            const UInt8 c = UInt8(words[w][i]);
            // Bit i of the mask stands for the letter at i: "cat" with mask 2 becomes "cAt". The
            // length test comes first, so no bit is looked up beyond the longest found word.
            const bool blank = i < size_t(kLongestFoundWord) && (mask & (1u << i));
            text.push_back(char(blank ? CapitalOf(c) : lower[c]));
        }
        // Each word, the last included, is followed by a blank, which WordsOf later splits on.
        text.push_back(' ');
    }
    return text;
}

UInt8 ListingCapital(UInt8 c) {
    return CapitalOf(c);
}

SInt16 FirstLetterGroup(UInt8 c) {
    return LetterGroups()[c];
}

// Capitals mark letters made from blanks and score nothing, so "cAt" earns the values of c and t
// only.
SInt32 ScoreListedWord(const std::string& word, SInt16 choice) {
    SInt32 score = 0;
    for (const char c : word)
        if (IsListedLetter(UInt8(c)) && !IsCapital(UInt8(c))) score += GetCharacterValue(choice, UInt8(c));
    return score;
}

std::string GroupListing(const std::string& listing, SInt16 which, SInt16 choice,
                         const std::function<bool(SInt16)>& stopped) {
    const std::vector<std::string_view> words = WordsOf(listing);
    // Whatever is neither the letter nor the length choice is grouped by score.
    const SInt16 groupCount = which == kGroupByLetter   ? kLetterGroups
                              : which == kGroupByLength ? kLengthGroups
                                                        : kScoreGroups;
    // The groups hold word numbers, not words, so the same number finds both the original and its
    // lowered copy.
    std::vector<std::vector<SInt32>> groups(static_cast<size_t>(groupCount));
    for (size_t w = 0; w < words.size(); ++w) {
        const std::string_view word = words[w];
        SInt32 group = 0;
        // WordsOf yields no empty word, so the first letter exists and the length less one is not
        // below zero. A one-letter word goes to length group 0, and words too long for the groups
        // share the last one.
        if (which == kGroupByLetter)
            group = FirstLetterGroup(UInt8(word[0]));
        else if (which == kGroupByLength)
            group = SInt32(std::min<size_t>(word.size() - 1, size_t(kLengthGroups - 1)));
        else
            group = std::min<SInt32>(ScoreListedWord(std::string(word), choice), kScoreGroups - 1);
        // The clamp keeps the index within the groups; a score below zero would land in group 0.
        groups[size_t(std::clamp<SInt32>(group, 0, groupCount - 1))].push_back(SInt32(w));
    }
    if (which == kGroupByLetter) {
        // Words compare by their letters: a capital marks a blank, which changes nothing of the word.
        const UInt8* lower = MacRomanLowerTable();
        // Each word is lowered once here and not again in every comparison of the sort.
        std::vector<std::string> folded(words.size());
        for (size_t w = 0; w < words.size(); ++w) {
            folded[w].assign(words[w]);
            for (char& c : folded[w])
                c = char(lower[UInt8(c)]);
        }
        bool halted = false;
        for (SInt16 g = 0; g < groupCount && !halted; ++g) {
            // The question is asked before each group, so a yes leaves this group and the later
            // ones unsorted. Their words still reach the output.
            if (stopped && stopped(g)) {
                halted = true;
                break;
            }
            // The stable sort keeps words that compare equal, such as one word found with
            // different blanks, in their former order.
            std::stable_sort(groups[size_t(g)].begin(), groups[size_t(g)].end(), [&](SInt32 a, SInt32 b) {
                return ComesBefore(folded[size_t(a)], folded[size_t(b)]);
            });
        }
    }
    std::string out;
    // The extra byte is for a listing that ends without a blank: "ab" comes out as "ab ".
    out.reserve(listing.size() + 1);
    for (const std::vector<SInt32>& group : groups)
        for (const SInt32 w : group) {
            // The original word is written and not its lowered copy, so the capitals that mark
            // blanks survive.
            out.append(words[size_t(w)]);
            out.push_back(' ');
        }
    return out;
}
