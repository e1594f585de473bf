// The conversions to Mac Roman that also tell of each character held as another one that stands for it: Greek
// capital delta as the increment sign, Greek mu as the micro sign, the ohm sign as Greek capital omega, each
// one byte of Mac Roman that reads back as the other character; and of each letter and combining accent
// held as the one accented letter.
#pragma once

#include "platform/text_encoding.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// Told of each such character, which the text made holds at byte `at`: the character, and the accent that
// followed it (0 for none).
using StandInCharacterCall = std::function<void(size_t at, char32_t original, char32_t mark)>;
std::string Utf8ToMacRoman(std::string_view utf8, const UnheldCharacterCall& unheld,
                           const StandInCharacterCall& standIn);
std::string Utf16ToMacRoman(std::u16string_view utf16, const UnheldCharacterCall& unheld,
                            const StandInCharacterCall& standIn);
