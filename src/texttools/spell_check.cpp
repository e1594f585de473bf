// The spelling walk: the words of the front text, which of them the checker accepts, the text shown around
// a misspelt word, and replacing, selecting all and moving on.
#include "texttools/spell_check.h"

#include "foundation/character_classes.h"
#include "foundation/mac_roman_case.h"
#include "foundation/text_counting.h"
#include "platform/memory.h"
#include "platform/spelling.h"
#include "platform/text_encoding.h"
#include "resource_names.h"
#include "session/prompter_calls.h"
#include "textengine/text_engine.h"
#include "texttools/find_replace.h"
#include "texttools/fuzzy_search.h"
#include "texttools/search_texts.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

// Walks the words of a target text by index, tests each against the spelling checker or the own
// list, and keeps the current misspelt word in globals that the replace functions work from. The
// words are counted afresh for each search instead of being cached, so an index holds only until
// the text changes. NewSpellCheckSearch sets the current word, its index and its offsets;
// replacing needs that word to be set and either moves on to the next one or leaves the correction
// selected. Selecting all misspelt words clears the current word.
constexpr SInt32 kContextReach = 25;
constexpr SInt32 kContextBlanks = 6;

// A byte is a capital when the lowering table changes it, so digits and signs are not capitals.
bool IsCapital(UInt8 c) {
    return MacRomanLowerTable()[c] != c;
}

bool IsSmallLetter(UInt8 c) {
    if (!IsAlpha(c) || IsCapital(c)) return false;
    // A small letter is one some capital lowers to.
    const UInt8* lower = MacRomanLowerTable();
    // The table only maps downwards, so it is searched backwards. A letter that no capital lowers
    // to is neither capital nor small.
    for (UInt32 capital = 0; capital < 256; ++capital)
        if (capital != c && lower[capital] == c) return true;
    return false;
}

bool AllCapitals(const std::string& word) {
    // One character that is not a capital is enough to fail: "NATO" passes, "B2B" does not.
    for (char c : word)
        if (!IsCapital(UInt8(c))) return false;
    return !word.empty();
}

bool Capitalised(const std::string& word) {
    // A single capital passes, since there is nothing after it to check; "Paris" passes,
    // "McDonald" fails at its D.
    if (word.empty() || !IsCapital(UInt8(word[0]))) return false;
    for (size_t i = 1; i < word.size(); ++i)
        if (!IsSmallLetter(UInt8(word[i]))) return false;
    return true;
}

bool HasNonLetter(const std::string& word) {
    for (char c : word)
        if (!IsAlpha(UInt8(c))) return true;
    return false;
}

// The own spelling list holds the word as a whole word (its non-letters are blanks already).
bool InOwnList(const std::string& word) {
    // The comparison is byte for byte, so case counts. In "scatter cat" the search for "cat"
    // rejects the match at 1, which has letters around it, and accepts the one at 8.
    if (!gSpellCheckResource || word.empty()) return false;
    const SInt32 length = SInt32(GetHandleSize(gSpellCheckResource));
    const UInt8* text = reinterpret_cast<const UInt8*>(*gSpellCheckResource);
    const SInt32 n = SInt32(word.size());
    for (SInt32 at = 0; at + n <= length; ++at) {
        if (std::memcmp(text + at, word.data(), size_t(n)) != 0) continue;
        const bool before = at == 0 || !IsAlpha(text[at - 1]);
        const bool after = at + n == length || !IsAlpha(text[at + n]);
        if (before && after) return true;
    }
    return false;
}

// The bytes point into the view's own text and are not a copy: they must not be read after the
// text has been changed. Null bytes mean there is no text to check.
struct TargetText {
    FindTarget target;
    const UInt8* bytes = nullptr;
    SInt32 length = 0;
};

TargetText ChooseText(WindowPtr window) {
    TargetText t;
    t.target = PickFindTarget(window, false);
    if (t.target.source < 0) return t;
    const Handle text = WEGetText(t.target.we);
    if (!text) return t;
    t.bytes = reinterpret_cast<const UInt8*>(*text);
    t.length = WEGetTextLength(t.target.we);
    return t;
}

std::vector<SpellWord> WordsOf(const UInt8* text, SInt32 length) {
    std::vector<SpellWord> words;
    WordLineHdl array = nullptr;
    // The counted array belongs to this function: its offsets are copied out and the handle is
    // freed before returning.
    const SInt32 count = CountWords(text, length, &array);
    if (!array) return words;
    const auto* records = reinterpret_cast<const WordLineRec*>(*array);
    words.reserve(size_t(count));
    for (SInt32 i = 0; i < count; ++i)
        words.push_back({records[i].start, records[i].end});
    DisposeHandle(array);
    return words;
}

std::string WordText(const TargetText& t, const SpellWord& w) {
    // A range that does not fit the text gives an empty string, which SpellWordAccepted accepts,
    // so it is never reported as misspelt.
    if (w.start < 0 || w.end > t.length || w.end <= w.start) return {};
    return std::string(reinterpret_cast<const char*>(t.bytes) + w.start, size_t(w.end - w.start));
}

} // namespace

bool SpellWordAccepted(const std::string& word, bool useOwnList) {
    if (word.empty()) return true;
    // The own list decides alone here; the three acceptance options are not consulted.
    if (useOwnList) return InOwnList(word);
    if (SpellCheckerKnowsWord(MacRomanToUtf8(word))) return true;
    // The options can only turn a refusal by the checker into an acceptance.
    if (gSpellCheckAllCAPsValue && AllCapitals(word)) return true;
    if (gSpellCheckProperNounsValue && Capitalised(word)) return true;
    if (gSpellCheckNonAlphaValue && HasNonLetter(word)) return true;
    return false;
}

std::vector<SpellWord> GetSpellCheckActionValues(WindowPtr window) {
    const FindTarget target = PickFindTarget(window, false);
    // The script's own arrays (words, lines, syllables) follow its text, whichever window shows it.
    if (target.source == kSourceScript || target.source == kSourceEditWindow) MeasureScriptText();
    // The text is fetched after the measuring, so the pointer and length describe the text as it
    // stands then.
    const TargetText t = ChooseText(window);
    if (!t.bytes) return {};
    return WordsOf(t.bytes, t.length);
}

SInt32 SpellCheckFindNext(bool useOwnList, SInt32 index, WindowPtr window) {
    const TargetText t = ChooseText(window);
    if (!t.bytes) return -1;
    const std::vector<SpellWord> words = WordsOf(t.bytes, t.length);
    // A negative index starts at word 0, and one past the last word gives -1, so a caller may pass
    // the found index plus one without checking it.
    for (SInt32 i = std::max<SInt32>(index, 0); i < SInt32(words.size()); ++i)
        if (!SpellWordAccepted(WordText(t, words[size_t(i)]), useOwnList)) return i;
    return -1;
}

SInt32 SpellWordIndexAtOffset(WindowPtr window, SInt32 offset) {
    const TargetText t = ChooseText(window);
    if (!t.bytes) return 0;
    const std::vector<SpellWord> words = WordsOf(t.bytes, t.length);
    SInt32 i = 0;
    // The words are in text order, so the first one not before the offset is the answer. With
    // starts 0, 4 and 9, offset 4 gives 1, offset 5 gives 2 and offset 10 gives 3, the word count.
    while (i < SInt32(words.size()) && words[size_t(i)].start < offset)
        ++i;
    return i;
}

const UInt8* GetTextForShowContext(const UInt8* text, SInt32 length, SInt32 start, SInt32 end,
                                   SInt32* contextStart, SInt32* contextLength) {
    // Both ends are brought inside the text, and end is kept from falling before start, so the
    // loops below begin at valid places.
    start = std::clamp<SInt32>(start, 0, std::max<SInt32>(length, 0));
    end = std::clamp<SInt32>(end, start, std::max<SInt32>(length, 0));
    SInt32 from = start, blanks = 0;
    while (from > 0 && start - from < kContextReach) {
        --from;
        // The step back comes before the test, so the sixth blank is part of the context. In "a b
        // c d e f g" with the word at 12, the sixth blank met is at 1 and the context begins
        // there.
        if (IsWhiteSpace(text[from]) && ++blanks == kContextBlanks) break;
    }
    SInt32 to = end;
    blanks = 0;
    while (to < length && to - end < kContextReach) {
        // Here the test comes before the step, so the sixth blank is left out.
        if (IsWhiteSpace(text[to]) && ++blanks == kContextBlanks) break;
        ++to;
    }
    if (contextStart) *contextStart = from;
    if (contextLength) *contextLength = to - from;
    // The result points into the caller's text, without a terminator; contextStart lets the caller
    // work out where the word lies within it.
    return text ? text + from : nullptr;
}

bool NewSpellCheckSearch(SInt32 index, WindowPtr window) {
    const std::vector<SpellWord> words = GetSpellCheckActionValues(window);
    const TargetText t = ChooseText(window);
    const SInt32 found = t.bytes ? SpellCheckFindNext(gSpellCheckUseMine, index, window) : -1;
    // The index comes from a separate count of the same text, so it is checked against this list
    // before use.
    if (found < 0 || found >= SInt32(words.size())) {
        gSpellCheckWordFoundNum = 0;
        gMisspelledWord.clear();
        gMisspelledStart = gMisspelledEnd = 0;
        return false;
    }
    const SpellWord w = words[size_t(found)];
    gSpellCheckWordFoundNum = found;
    // Only the kept copy is cut to 255 characters; the offsets still span the whole word, so a
    // replacement covers all of it.
    gMisspelledWord = WordText(t, w).substr(0, 255);
    gMisspelledStart = w.start;
    gMisspelledEnd = w.end;
    WESetSelection(w.start, w.end, kWESelectSet, t.target.we);
    return true;
}

bool ReplaceMisspelledWord(const std::string& correction, bool fromStart, WindowPtr window) {
    const TargetText t = ChooseText(window);
    // The text may have become shorter since the search; a stored end beyond it would select the
    // wrong place.
    if (!t.bytes || gMisspelledWord.empty() || gMisspelledEnd > t.length) return false;
    // The selection may have moved since the word was found: the word's own place is replaced.
    WESetSelection(gMisspelledStart, gMisspelledEnd, kWESelectSet, t.target.we);
    // Hand-recorded times the operator keeps leave the word as it is.
    if (!ReplaceTargetSelection(t.target, correction)) return false;
    SInt32 caret = 0, end = 0;
    WEGetSelection(&caret, &end, 0, t.target.we);
    // The words are counted again: the correction may hold more or fewer words than the word it replaced.
    const SInt32 next = fromStart ? 0 : SpellWordIndexAtOffset(window, end);
    // The result is not passed on: true means only that the replacement was made, and an empty
    // gMisspelledWord tells the caller that none is left.
    NewSpellCheckSearch(next, window);
    return true;
}

bool ReplaceMisspelledWordOnly(const std::string& correction, WindowPtr window) {
    const TargetText t = ChooseText(window);
    if (!t.bytes || gMisspelledWord.empty() || gMisspelledEnd > t.length) return false;
    WESetSelection(gMisspelledStart, gMisspelledEnd, kWESelectSet, t.target.we);
    if (!ReplaceTargetSelection(t.target, correction)) return false;
    SInt32 caret = 0, end = 0;
    WEGetSelection(&caret, &end, 0, t.target.we);
    // The inserted text ends at the caret; it becomes the place a second replace works on.
    gMisspelledEnd = end;
    WESetSelection(gMisspelledStart, gMisspelledEnd, kWESelectSet, t.target.we);
    // Called for its side effect of measuring the script's arrays again after the change; the word
    // list is dropped.
    GetSpellCheckActionValues(window);
    return true;
}

SInt32 AllSpellCheckSearch(WindowPtr window) {
    const std::vector<SpellWord> words = GetSpellCheckActionValues(window);
    const TargetText t = ChooseText(window);
    if (!t.bytes) return 0;
    SInt32 count = 0;
    for (const SpellWord& w : words) {
        if (SpellWordAccepted(WordText(t, w), gSpellCheckUseMine)) continue;
        // The first misspelt word replaces the old selection and the later ones add to it. When
        // none is found the selection is left alone.
        WEFastSetSelection(w.start, w.end, count == 0 ? kWESelectSet : kWESelectAdd, t.target.we);
        ++count;
    }
    if (count > 0) {
        SInt32 start = 0, end = 0;
        WEGetSelection(&start, &end, 0, t.target.we);
        WESetSelection(start, end, kWESelectRedrawOnly, t.target.we);
    }
    gSpellCheckWordFoundNum = 0;
    // With no current word, both replace functions refuse until a search finds one again.
    gMisspelledWord.clear();
    return count;
}

std::vector<std::string> SpellSuggestions(const std::string& word) {
    std::vector<std::string> out;
    // Guesses come only from the checker, so there are none while the own list decides.
    if (word.empty() || gSpellCheckUseMine) return out;
    for (const std::string& guess : SpellCheckerSuggestions(MacRomanToUtf8(word))) {
        const std::string roman = Utf8ToMacRoman(guess);
        // Guesses that come out empty in Mac Roman are dropped, as are those over 255 bytes, the
        // most a length-prefixed string can hold. The checker's order is kept.
        if (!roman.empty() && roman.size() <= 255) out.push_back(roman);
    }
    return out;
}

SInt32 ToggleSpellCheckOption(SInt16 item) {
    // The order must follow the menu items, because the item number picks the entry: item 2
    // switches the all-capitals flag. The assertion below checks only how many there are, not
    // their order.
    bool* flags[] = {&gSpellCheckProperNounsValue, &gSpellCheckAllCAPsValue, &gSpellCheckNonAlphaValue};
    static_assert(std::size(flags) == kAcceptNonLettersItem - kAcceptCapitalisedItem + 1);
    if (item < kAcceptCapitalisedItem || item > kAcceptNonLettersItem) return 0;
    *flags[item - kAcceptCapitalisedItem] = !*flags[item - kAcceptCapitalisedItem];
    return 0;
}
