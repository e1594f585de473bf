// The counting passes over a Mac Roman text: words (into the word-line array), syllables with their
// default times (into the syllable array) and sentences with their paragraphs (into the sentence array).
#pragma once

#include "foundation/word_line_arrays.h"

// Six 32-bit fields.
struct SentenceRec {
    SInt32 start;
    SInt32 end; // offset of the terminating character (exclusive)
    SInt32 index;
    SInt32 paragraph;
    SInt32 sentencesInParagraph;
    SInt32 firstOfParagraph; // index of the paragraph's first sentence
};
static_assert(sizeof(SentenceRec) == 24);

using SentenceHdl = Handle;

SentenceHdl NeedMoreSentences(SentenceHdl sentences, SInt32 wanted);

// Answers the number of words. With an out handle, disposes the handle it holds and stores a new word-line
// array there (word fields only; AddLinesToWordLineStruct fills the lines).
SInt32 CountWords(const UInt8* text, SInt32 length, WordLineHdl* words);

// A count of a text's words made a piece at a time, with the records CountWords makes: a first walk counts
// the words, a second writes their records into a new array made at that size. Starts as {}.
struct WordCountInPieces {
    SInt32 offset = 0; // where the walk stands
    SInt32 count = 0;  // words met on this walk
    bool inWord = false;
    UInt8 lastWordCharacter = 0;
    SInt32 total = -1;           // the text's words, once the first walk is done
    WordLineHdl words = nullptr; // the records, while the second walk writes them; null when memory ran out
    SInt32 lastEnd = 0;
};
// Walks at most `characters` more characters of the same text; answers true once the count is whole: its
// records in words (the caller's to keep or dispose of), their number in total.
bool ContinueCountingWords(WordCountInPieces& count, const UInt8* text, SInt32 length, SInt32 characters);

// Builds a new syllable array for the text and its word-line array, with default times from the
// syllables-per-minute preference, disposing the old one; stores the syllable count. While the syllable
// times are the user's own (gSyllableArrayCustom), keeps the old array and only renews its line counts.
SyllableHdl AddSyllablesToSyllableStruct(const UInt8* text, SInt32 length, SyllableHdl oldSyllables,
                                         WordLineHdl words, SInt32* count);

// A count of a text's syllables made a piece at a time into a new array, with the records and word fields
// AddSyllablesToSyllableStruct makes (the syllable times not being the user's own). Starts as {}.
struct SyllableCountInPieces {
    bool begun = false;
    bool stopped = false;
    SInt32 offset = 0; // where the walk stands
    UInt8 lastLetter = 0;
    SInt32 rate = 0;                 // syllables a minute, read as the count begins
    SyllableHdl syllables = nullptr; // the records; null when there are none or memory ran out
    SInt32 count = 0;                // syllables written
    SInt32 word = 0;                 // the word being filled, its first syllable and its line's
    SInt32 wordFirst = 0;
    SInt32 lineFirst = 0;
};
// Walks at most `characters` more characters of the same text, whose words (with their lines) stay the
// same between calls; answers true once the count is whole: the records in syllables (the caller's), their
// number in count.
bool ContinueCountingSyllables(SyllableCountInPieces& count, const UInt8* text, SInt32 length,
                               WordLineHdl words, SInt32 characters);

// Answers the number of sentences and stores the number of paragraphs. With an out handle, disposes the
// handle it holds and stores a new sentence array there.
SInt32 CountSentences(const UInt8* text, SInt32 length, SentenceHdl* sentences, SInt32* paragraphs);
