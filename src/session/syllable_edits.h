// Editing the syllable array by hand: splitting and joining syllables, and the repair passes that bring
// the records back into order and onto the prompter's words afterwards.
#pragma once

#include "foundation/syllable_arrays.h"

// Splits: inserts a syllable at the offset. Joins: removes one syllable. Both answer the handle.
SyllableHdl AddSyllableToArray(SyllableHdl syllables, WordLineHdl words, SInt32 offset);
SyllableHdl RemoveSyllableFromArray(SyllableHdl syllables, WordLineHdl words, SInt32 index);

// Repairs records first..last in place against their predecessors (first -1 or 0 means 1, last -1 the last
// syllable). Answers 0, 1 without a syllable array, 2 without a word-line array, 3 when a syllable names
// a word past the last (the caller then runs FixWordCountError and validates again).
SInt16 ValidateSyllableArray(SyllableHdl syllables, WordLineHdl words, SInt32* lineCount, SInt32 first,
                             SInt32 last);
// Reattaches the syllables to the words that contain them.
void FixWordCountError(SyllableHdl syllables, WordLineHdl words);
