// Telling Mac Roman from Windows Latin in a text file that is neither UTF-8 nor UTF-16: both put letters
// and punctuation in the upper half, at different codes.
#pragma once

#include <string_view>

// Whether the bytes read more naturally as Mac Roman than as Windows Latin (code page 1252, which holds
// ISO Latin 1): each byte of the upper half is read both ways and scored by what stands around it (a
// lower-case letter inside a word, a capital at a word's start, an opening quote before a word, a closing
// one after it are natural; a capital after a small letter, mathematical signs and lone accents are not),
// and carriage returns alone as line ends count for Mac Roman. A tie is Windows Latin, the more common.
bool LooksLikeMacRoman(std::string_view bytes);
