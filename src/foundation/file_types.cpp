// File kinds by ending: the cached 'FTyp' tables and the ending tests built on them.
#include "foundation/file_types.h"

#include "foundation/checked_wrappers.h"
#include "foundation/file_type_tables.h"
#include "foundation/mac_roman_case.h"

#include <cstring>

namespace {

constexpr ResType kFileTypeTableType = FourCC("FTyp");
constexpr SInt16 kFirstTable = kTextFileTypes;
constexpr UInt8 kMaxEndingLength = kFileTypeEntrySize - 1;
// A length byte of 0. Returning this in place of null lets callers read the length without a test.
const UInt8 kEmptyString[1] = {0};

Handle LoadTable(SInt16 tableId) {
    // Ids 128 to 139 map to slots 0 to 11; the check keeps the subtraction below inside the array.
    if (tableId < kFirstTable || tableId >= kFirstTable + kFileTypeTableCount) return nullptr;
    // A reference, so the load below fills the cache itself. A failed load leaves null there, and
    // the next call tries again.
    Handle& slot = gFileTypeTables[tableId - kFirstTable];
    if (!slot) {
        slot = MyGetResource(kFileTypeTableType, tableId, 0);
        // Once detached, the handle belongs to this cache: closing the resource file leaves it
        // valid, and ForgetFileTypeTables may dispose of it as an ordinary handle.
        if (slot) MyDetachResource(slot, ORVALIS_HERE);
    }
    return slot;
}

} // namespace

ConstStringPtr GetThisFileTypeFileExt(SInt16 tableId, SInt16 index, SInt16* count) {
    Handle table = LoadTable(tableId);
    if (!table) return kEmptyString;
    // Whole entries only: a table of 20 bytes has 2, and the last 4 bytes are ignored.
    const SInt32 entries = GetHandleSize(table) / kFileTypeEntrySize;
    // Stored before the index is checked, so asking for entry 0 of an empty table still reports
    // its count of 0.
    if (count) *count = SInt16(entries > 0x7FFF ? 0x7FFF : entries);
    if (index < 0 || index >= entries) return kEmptyString;
    std::memcpy(gFileTypeString, *table + index * kFileTypeEntrySize, kFileTypeEntrySize);
    // An entry is at most 7 characters whatever its length byte claims.
    if (gFileTypeString[0] > kMaxEndingLength) gFileTypeString[0] = kMaxEndingLength;
    return gFileTypeString;
}

bool IsFileType(ConstStringPtr ending, ConstStringPtr name) {
    if (!ending || !name || ending[0] == 0 || name[0] == 0) return false;
    // Byte 0 is the length, so these are also the positions of the last characters. The comparison
    // runs backwards from there.
    SInt32 e = ending[0], n = name[0];
    while (e > 0) {
        if (n == 0) return false;
        const UInt8 want = MacRomanToLower(ending[e]);
        if (MacRomanToLower(name[n]) != want) return false;
        // With ".txt" and "a.txt" the t, x, t and the dot match and the test ends here. Only the
        // part of an ending from its last dot on is therefore compared.
        if (want == '.') return true;
        --e;
        --n;
    }
    return true;
}

bool IsFileOfType(ConstStringPtr name, SInt16 tableId) {
    // Stays 0 when the table is missing, so the loop does not run and no name matches.
    SInt16 count = 0;
    GetThisFileTypeFileExt(tableId, 0, &count);
    for (SInt16 i = 0; i < count; ++i)
        if (IsFileType(GetThisFileTypeFileExt(tableId, i, nullptr), name)) return true;
    return false;
}

bool IsTextFile(ConstStringPtr name) {
    return IsFileOfType(name, kTextFileTypes);
}
bool IsMovieFile(ConstStringPtr name, bool alsoSound) {
    return IsFileOfType(name, kMovieFileTypes) || (alsoSound && IsFileOfType(name, kSoundFileTypes));
}
bool IsSoundFile(ConstStringPtr name) {
    return IsFileOfType(name, kSoundFileTypes);
}
bool IsPictureFile(ConstStringPtr name) {
    return IsFileOfType(name, kPictureFileTypes);
}
bool IsjpegPictureFile(ConstStringPtr name) {
    return IsFileOfType(name, kJpegFileTypes);
}
bool IsSpriteFile(ConstStringPtr name) {
    return IsFileOfType(name, kSpriteFileTypes);
}
bool IsMacroFile(ConstStringPtr name) {
    return IsFileOfType(name, kMacroFileTypes);
}
bool IsColoringBook(ConstStringPtr name) {
    return IsFileOfType(name, kColoringBookFileTypes);
}
bool IsGameFile(ConstStringPtr name) {
    return IsFileOfType(name, kGameFileTypes);
}
bool IsShapeFile(ConstStringPtr name) {
    return IsFileOfType(name, kShapeFileTypes);
}
bool IsPullTabFile(ConstStringPtr name) {
    return IsFileOfType(name, kPullTabFileTypes);
}
bool IsFlapFile(ConstStringPtr name) {
    return IsFileOfType(name, kFlapFileTypes);
}

void ChangeExtension(StringPtr name, ConstStringPtr newEnding) {
    // Only a dot inside the file name itself counts, and not one that starts it (a hidden file's name).
    SInt32 fileStart = 1;
    // Finds where the file name starts, so that a dot in a folder is left alone: in "a.b/song" the
    // slash at 4 puts the start at 5, and the ending is appended.
    for (SInt32 i = name[0]; i >= 1; --i)
        if (name[i] == '/' || name[i] == ':') {
            fileStart = i + 1;
            break;
        }
    // Cutting only shortens the length byte: "song.txt" has its dot at 5 and becomes length 4.
    // Stopping above fileStart keeps ".plan" whole.
    for (SInt32 i = name[0]; i > fileStart; --i)
        if (name[i] == '.') {
            name[0] = UInt8(i - 1);
            break;
        }
    const size_t add = newEnding ? newEnding[0] : 0;
    // The ending is cut to the room left: a 253-byte name without an ending takes only 2 bytes of
    // ".txt". The caller's buffer must have room for the longer name.
    const size_t n = add < size_t(255 - name[0]) ? add : size_t(255 - name[0]);
    if (n) std::memcpy(name + 1 + name[0], newEnding + 1, n);
    name[0] = UInt8(name[0] + n);
}

void ForgetFileTypeTables() {
    for (Handle& table : gFileTypeTables) {
        if (table) DisposeHandle(table);
        // A null slot is what makes LoadTable read the table again; it also keeps a second call
        // from disposing of the handle twice.
        table = nullptr;
    }
}
