// Shortening a label that does not fit its room at a word boundary, with an ellipsis after the last whole
// word kept, so that no word is shown cut in two.
#pragma once

#include <functional>
#include <string>
#include <string_view>

// The ellipsis in the program's characters (Mac Roman).
inline constexpr char kEllipsisCharacter = '\xC9';

// The text as it fits: whole when fits(text); else its words up to the last one that still fits with
// the ellipsis after it, the blanks and the commas, colons and semicolons before the cut dropped. When not
// even the first word fits with the ellipsis, the first word is cut as far as it must be (nothing shorter
// says more); when not even the ellipsis fits, nothing.
std::string FitAtWord(std::string_view text, const std::function<bool(std::string_view)>& fits);

// The same for a room counted in characters: at most `most` characters, the ellipsis included.
std::string FitAtWord(std::string_view text, size_t most);
