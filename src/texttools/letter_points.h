// Letter points: a point value for each letter, as in a letter game, for scoring found words. The user's
// own point sets live in one text file, two lines a set (its name, then the 26 values of A to Z).
#pragma once

#include "platform/types.h"

#include <array>
#include <string>
#include <vector>

using LetterValues = std::array<UInt8, 26>;

struct LetterPointSet {
    std::string name; // Mac Roman, at most 255 characters
    LetterValues values{};
};

// The sets of a point file's text, in order. Lines end at a carriage return or a line feed; a set's values
// are the numbers on its own line (any run of non-digits separates two), each kept as one byte, those
// missing 0, those past 26 ignored. A name line without its values line is not a set.
std::vector<LetterPointSet> ReadLetterPointSets(const std::string& text);
// One set's two lines: the name without its carriage returns, then the 26 values each followed by a blank.
std::string TextifyArray(const LetterValues& values, const std::string& name);
// The file text with set index replaced by the given one (appended when index is the number of sets), or
// removed with remove.
std::string ReplaceLetterPointSet(const std::string& text, SInt32 index, const LetterPointSet& set,
                                  bool remove);

// The user's point file (in the user's own support folder).
std::string LetterPointFilePath();
// The user sets from the point file; none when it is missing.
std::vector<LetterPointSet> LoadLetterPointSets();
// Writes set choice - 4 (or removes it); the old file is replaced only once the new one is written whole,
// and removed when no set is left. A choice below 4 (the built-in sets) beeps. noErr when written.
OSErr SaveCharacterValues(SInt16 choice, const LetterValues& values, const std::string& name, bool remove);

// The points of a character in the set of the choice (4 and above: user set choice - 4), cached until
// choice 0 drops the cache (and answers 0). A capital and its small letter score the same; other
// characters 0. Without a table for the choice every character scores 1.
SInt16 GetCharacterValue(SInt16 choice, UInt8 character);
