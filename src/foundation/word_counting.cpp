// Counting the words of a text into the word-line array: runs of letters, digits, apostrophes and embedded
// periods and dashes, plus the characters that are spoken as words of their own.
#include "foundation/character_classes.h"
#include "foundation/checked_wrappers.h"
#include "foundation/text_counting.h"

#include <algorithm>
#include <array>

namespace {

constexpr SInt32 kFirstRecords = 100;

// Whether each character is a word character whatever stands around it (a letter, a digit, an apostrophe),
// looked up once per count: the walk tells every character of the text, and calling the class tests for
// each one took most of its time.
std::array<bool, 256> WordCharacters() {
    std::array<bool, 256> table{};
    for (int c = 0; c < 256; ++c)
        table[size_t(c)] = IsAlpha(UInt8(c)) || IsNumber(UInt8(c)) || c == '\'';
    return table;
}

bool IsWordCharacter(const std::array<bool, 256>& plain, UInt8 c, UInt8 previous, UInt8 next) {
    return plain[c] || ((c == '.' || c == '-') &&
                        (IsEmbeddedPeriod(c, previous, next) || IsEmbeddedDash(c, previous, next)));
}

// Walks the words of the text in order, from where the walk stands to the offset `until`: sink.Open(start)
// at a word's first character, sink.Close(end) after its last, sink.Single(offset) for a character spoken
// as a word of its own. A walk stopped anywhere and taken up again meets the words a whole walk meets.
template <typename Sink>
void WalkWords(WordCountInPieces& walk, const UInt8* text, SInt32 length, SInt32 until, Sink& sink) {
    const std::array<bool, 256> plain = WordCharacters();
    SInt32 count = walk.count;
    bool inWord = walk.inWord;
    UInt8 lastWordCharacter = walk.lastWordCharacter;
    SInt32 o = walk.offset;
    for (; o < until && text; ++o) {
        const UInt8 c = text[o];
        const UInt8 previous = o > 0 ? text[o - 1] : 0;
        const UInt8 next = o + 1 < length ? text[o + 1] : 0;
        if (IsWordCharacter(plain, c, previous, next)) {
            if (!inWord) {
                sink.Open(o, count);
                ++count;
                inWord = true;
            }
            lastWordCharacter = c;
            continue;
        }
        if (inWord) {
            sink.Close(o, count);
            inWord = false;
        }
        if (CountAllSyllables(c, lastWordCharacter, next)) {
            sink.Single(o, count);
            ++count;
        }
    }
    walk.offset = text ? o : until;
    if (walk.offset >= length && inWord) {
        sink.Close(length, count);
        inWord = false;
    }
    walk.count = count;
    walk.inWord = inWord;
    walk.lastWordCharacter = lastWordCharacter;
}

// Walks the whole text: answers the number of words.
template <typename Sink> SInt32 WalkWords(const UInt8* text, SInt32 length, Sink& sink) {
    WordCountInPieces walk;
    WalkWords(walk, text, length, length, sink);
    return walk.count;
}

struct NoRecords {
    void Open(SInt32, SInt32) {}
    void Close(SInt32, SInt32) {}
    void Single(SInt32, SInt32) {}
};

struct WordRecords {
    GrowingRecords<WordLineRec> out;
    SInt32 lastEnd = 0;

    // Records are written whole: a reused array holds the old text's words.
    void Open(SInt32 o, SInt32 count) {
        if (WordLineRec* r = out.Slot(count)) *r = WordLineRec{o, o, 0, 0, 0, 0, 0, 0};
    }
    void Close(SInt32 o, SInt32 count) {
        if (WordLineRec* r = out.Slot(count - 1)) r->end = o;
        lastEnd = o;
    }
    void Single(SInt32 o, SInt32 count) {
        if (WordLineRec* r = out.Slot(count)) *r = WordLineRec{o, o + 1, 0, 0, 0, 0, 0, 0};
        lastEnd = o + 1;
    }
};

WordLineRec WordSentinel(SInt32 lastEnd) {
    return WordLineRec{lastEnd, kArrayEndMark, 0, 0, kArrayEndMark, 0, 0, 0};
}

} // namespace

SInt32 CountWords(const UInt8* text, SInt32 length, WordLineHdl* words) {
    LoadCharacterClasses();
    // The words are counted first, so that the array is made once at its size: growing it as the words
    // came copied it again and again and left it with room to spare for the life of the script. The old
    // array is reused: its memory is in use already, where a new one of millions of words would be
    // faulted in page by page again at every count.
    NoRecords none;
    const SInt32 count = WalkWords(text, length, none);
    if (!words) return count;
    const SInt32 wanted = std::max(count + 1, kFirstRecords);
    Handle array = *words;
    *words = nullptr;
    if (array) {
        SetHandleSize(array, wanted * Size(sizeof(WordLineRec)));
        if (MemError() != noErr) {
            MyDisposeHandle(array, ORVALIS_HERE);
            array = nullptr;
        }
    }
    if (!array) array = NeedMoreWordLines(nullptr, wanted);
    WordRecords made{{array}};
    WalkWords(text, length, made);
    *words = made.out.Close(count, WordSentinel(made.lastEnd));
    return count;
}

bool ContinueCountingWords(WordCountInPieces& count, const UInt8* text, SInt32 length, SInt32 characters) {
    LoadCharacterClasses();
    const SInt32 until =
        SInt32(std::min<SInt64>(SInt64(count.offset) + std::max(characters, SInt32(1)), length));
    if (count.total < 0) {
        // The first walk counts the words, so that the array is made once at its size.
        NoRecords none;
        WalkWords(count, text, length, until, none);
        if (count.offset < length) return false;
        count.total = count.count;
        count.words = NeedMoreWordLines(nullptr, std::max(count.total + 1, kFirstRecords));
        count.offset = count.count = 0;
        count.inWord = false;
        count.lastWordCharacter = 0;
        return false;
    }
    WordRecords made{{count.words}, count.lastEnd};
    WalkWords(count, text, length, until, made);
    count.words = made.out.handle;
    count.lastEnd = made.lastEnd;
    if (count.offset < length) return false;
    count.words = made.out.Close(count.total, WordSentinel(made.lastEnd));
    return true;
}
