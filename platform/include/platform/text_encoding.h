// Mac Roman, the encoding of all stored text, and its conversion to and from Unicode. One table serves
// every direction; a character Mac Roman cannot hold becomes '?'. 0xDB is the euro sign.
#pragma once

#include "platform/types.h"

#include <functional>
#include <string>
#include <string_view>

char16_t MacRomanToUnicode(UInt8 c);
// '?' when the character has no Mac Roman form.
UInt8 UnicodeToMacRoman(char32_t c);
// Like UnicodeToMacRoman, but tells whether the character has a Mac Roman form.
bool UnicodeToMacRomanExact(char32_t c, UInt8* out);

std::string MacRomanToUtf8(std::string_view macRoman);
// Appends one character as UTF-8.
void AppendUtf8(std::string& out, char32_t c);
std::u16string MacRomanToUtf16(std::string_view macRoman);
// A letter followed by a combining accent that Mac Roman holds as one letter ("o" and U+0302) becomes that
// letter in the two conversions below.
// Invalid UTF-8 sequences become '?', one per bad byte. *unheld, when given, counts the '?' that stand for
// something else (bad bytes and characters Mac Roman cannot hold).
std::string Utf8ToMacRoman(std::string_view utf8, size_t* unheld = nullptr);
// Unpaired surrogates become '?'; *unheld as for Utf8ToMacRoman.
std::string Utf16ToMacRoman(std::u16string_view utf16, size_t* unheld = nullptr);
// Whether every character of the UTF-8 text has a Mac Roman form (and the text is valid UTF-8).
bool Utf8FitsMacRoman(std::string_view utf8);

// The letter a base letter and a combining accent (U+0300..U+036F) make together, when Unicode has it as
// one character that Mac Roman also holds; 0 otherwise.
char32_t ComposeWithMark(char32_t base, char32_t mark);

// Windows Latin (code page 1252, a superset of ISO Latin 1): the character a byte stands for, U+FFFD for
// the five bytes it leaves unassigned.
char32_t WindowsLatinToUnicode(UInt8 c);
// Windows Latin bytes as Mac Roman; characters Mac Roman cannot hold (and unassigned bytes) become '?',
// counted in *unheld when given.
std::string WindowsLatinToMacRoman(std::string_view windowsLatin, size_t* unheld = nullptr);
// Mac Roman text as Windows Latin; false (with *out partly written) when a character has no Windows Latin
// form.
bool MacRomanToWindowsLatin(std::string_view macRoman, std::string* out);

// Told of each character a conversion turns into '?' (U+FFFD for a byte that decodes to nothing).
using UnheldCharacterCall = std::function<void(char32_t)>;
std::string Utf8ToMacRoman(std::string_view utf8, const UnheldCharacterCall& unheld);
std::string Utf16ToMacRoman(std::u16string_view utf16, const UnheldCharacterCall& unheld);
std::string WindowsLatinToMacRoman(std::string_view windowsLatin, const UnheldCharacterCall& unheld);
