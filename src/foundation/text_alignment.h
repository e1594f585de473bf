// Where the characters of a text as it was read stand in the same text after edits: the two are aligned
// line by line (the longest run of lines kept in order), and the lines that changed character by character
// from both their ends, so that a character nobody touched is found again whatever the rest of the text
// holds, even beside lines that read the same.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// A piece the two texts share: `length` characters at `before` in the old text and at `now` in the new.
struct AlignedPiece {
    size_t before;
    size_t now;
    size_t length;
};

// The pieces of `before` (lines separated by '\r') found unchanged in `now`, in the order of both texts and
// never overlapping. Texts edited in very many places fall back to their common start and end.
std::vector<AlignedPiece> AlignTexts(std::string_view before, std::string_view now);
