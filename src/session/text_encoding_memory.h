// The encodings plain-text files were written in, remembered by the fingerprint of their bytes where a
// guess from the bytes alone would read them otherwise: a file saved by this program reopens in the
// encoding it was saved in, while a file another program changed since is guessed afresh.
#pragma once

#include "foundation/text_file_format.h"
#include "platform/types.h"

#include <optional>
#include <span>

// The encoding the bytes were last written in by this program, when it was remembered.
std::optional<TextFileEncoding> RememberedTextEncoding(std::span<const UInt8> bytes);
// Remembers that the bytes were written in the encoding, when a guess would read them otherwise (and
// forgets an earlier answer for the same bytes when it would not). False when the memory could not be
// written, *why (when given) then saying why.
bool RememberTextEncoding(std::span<const UInt8> bytes, TextFileEncoding encoding, OSErr* why = nullptr);
// Removes what a write of the memory that the program's end cut short left beside it; called at start.
void ClearTextEncodingLeftovers();
