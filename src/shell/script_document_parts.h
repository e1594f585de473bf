// What the script document loader and saver share: the side resources kept from the loaded document,
// the opening of a document's resources and the checks of the counts stored in side resources.
#pragma once

#include "foundation/word_line_arrays.h"
#include "platform/memory.h"
#include "platform/types.h"
#include "session/kept_side_resources.h"
#include "session/shell_calls.h"

#include <span>
#include <string>
#include <vector>

// Opens the resources of the document at `path` read only and makes them current: the document itself
// for a resource script file, else its side file, else its AppleDouble companion. -1 when it has none;
// a damaged one is reported (once per load, through reportDamage) and treated as none.
ResFileRefNum OpenDocumentResources(const std::string& path, bool resourceScriptFile, bool reportDamage);

// ---- Keeping the text and its side file together ----

// The side file's check of the text it was saved with: its length and CRC-32, both big-endian.
constexpr ResType kTextCheckType = FourCC("TxCk");

// Copies resources of the current file into gKeptSideResources: those of the listed types (onlyThese),
// or all but those.
void KeepCurrentFileResources(std::span<const ResType> types, bool onlyThese);

// Whether the counts stored in a side resource fit its size ('BmkN', 'TxMg', 'HyTx'; after the header
// has been brought into this machine's order). Types without counts always fit.
bool SideResourceCountsFit(ResType type, std::span<const UInt8> data, bool otherOrder);
// Reports a side resource that cannot be used; the text and the other resources still load.
void ReportDamagedSideResource(ResType type, const std::string& documentName);

// Applies the document's 'fPrf' and 'Shap' from the current resource file; true when preferences were
// found (and applied when their version fits).
bool LoadDocumentPreferences(const std::string& documentName);
// The document's preference record and shape as a save stores them: 'fPrf' 128 and 'Shap' 128.
void AddDocumentPreferences();

// A detached 'WrdA' or 'SylA' (big-endian records of ten or seven 32-bit fields) made, in place, into the
// array the program keeps in memory, whose records leave out the fields it works out (word_line_arrays.h);
// bytes after the last whole record are dropped. Null stays null.
WordLineHdl WordLinesFromStored(Handle stored);
SyllableHdl SyllablesFromStored(Handle stored);
// A new handle holding the array as documents store it, every field big-endian; null for null or when
// there is no memory.
Handle StoredWordLines(WordLineHdl words);
Handle StoredSyllables(SyllableHdl syllables);

// Disposes of the script's text, styles, word-line and syllable arrays (counts to 0).
void DisposeDocumentText();
