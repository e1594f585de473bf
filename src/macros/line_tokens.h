// Splitting one macro command line into its command word and up to four parameter tokens.
#pragma once

#include "platform/types.h"

// A command word and at most four parameters, each token zero-terminated in a slot of its own.
inline constexpr SInt16 kLineTokens = 5;
inline constexpr SInt16 kTokenSize = 256;
using LineTokens = char[kLineTokens][kTokenSize];

// Reads the tokens of one line (it ends at `length`, a carriage return, a line feed or a zero byte). Tokens
// are separated by blanks and commas; a token in double or single quotes keeps its opening quote, loses the
// closing one and has each doubled quote made single; a "[" before a token and a "]" right after it are
// dropped; a token is cut to 255 bytes. Unused slots are emptied. With `starts` and `ends`, the offsets of
// each token in the line (end = start + kept length). Returns the number of tokens less one (-1: none).
SInt16 ParseThisLine(const char* text, SInt32 length, LineTokens tokens, SInt16* starts = nullptr,
                     SInt16* ends = nullptr);
