// The recent-files and window-place records: their start values and field access.
#include "prefs/companion_records.h"

#include "foundation/wiring_faults.h"
#include "prefs/host_order.h"

#include <cstring>

namespace {

// Copies the length byte and only as many characters as it counts, so bytes of out past the text
// keep their old values. A length of 255 copies the whole 256-byte field, so out needs room for a
// full Str255.
void CopyStringOut(const UInt8* field, StringPtr out) {
    std::memcpy(out, field, 1 + size_t(field[0]));
}

void CopyStringIn(UInt8* field, ConstStringPtr text) {
    // Clearing all 256 bytes first keeps the tail of a longer old text out of the stored record,
    // and leaves an empty string when text is null. The text must not lie in this same field, as
    // it would be wiped before the copy.
    std::memset(field, 0, 256);
    if (text) std::memcpy(field, text, 1 + size_t(text[0]));
}

} // namespace

SInt16 GetRecentCount(const RecentPrefsRecord& r) {
    return SInt16(LoadHost16(r.bytes + kRecentCountAt));
}
void SetRecentCount(RecentPrefsRecord& r, SInt16 count) {
    StoreHost16(r.bytes + kRecentCountAt, UInt16(count));
}

UInt16 GetRecentEntryKind(const RecentPrefsRecord& r, SInt16 entry) {
    // Entry 14, the last, reads bytes 34 and 35, just below the values at 36; the index is not
    // checked here.
    return LoadHost16(r.bytes + kRecentKindsAt + 2 * entry);
}
void SetRecentEntryKind(RecentPrefsRecord& r, SInt16 entry, UInt16 kind) {
    StoreHost16(r.bytes + kRecentKindsAt + 2 * entry, kind);
}
UInt16 GetRecentEntryValue(const RecentPrefsRecord& r, SInt16 entry) {
    return LoadHost16(r.bytes + kRecentValuesAt + 2 * entry);
}
void SetRecentEntryValue(RecentPrefsRecord& r, SInt16 entry, UInt16 value) {
    StoreHost16(r.bytes + kRecentValuesAt + 2 * entry, value);
}

void GetRecentEntryName(const RecentPrefsRecord& r, SInt16 entry, StringPtr out) {
    // Each name takes a full 256 bytes: entry 2 starts at 588 + 512 = 1100.
    CopyStringOut(r.bytes + kRecentNamesAt + 256 * entry, out);
}
void SetRecentEntryName(RecentPrefsRecord& r, SInt16 entry, ConstStringPtr name) {
    CopyStringIn(r.bytes + kRecentNamesAt + 256 * entry, name);
}
void GetRecentEntryFolder(const RecentPrefsRecord& r, SInt16 entry, StringPtr out) {
    CopyStringOut(r.bytes + kRecentFoldersAt + 256 * entry, out);
}
void SetRecentEntryFolder(RecentPrefsRecord& r, SInt16 entry, ConstStringPtr folder) {
    CopyStringIn(r.bytes + kRecentFoldersAt + 256 * entry, folder);
}

SInt16 GetRecentShort(const RecentPrefsRecord& r, UInt16 offset) {
    return SInt16(LoadHost16(r.bytes + offset));
}
void SetRecentShort(RecentPrefsRecord& r, UInt16 offset, SInt16 value) {
    StoreHost16(r.bytes + offset, UInt16(value));
}
SInt32 GetRecentStartupValue(const RecentPrefsRecord& r) {
    return SInt32(LoadHost32(r.bytes + kRecentStartupValueAt));
}
void SetRecentStartupValue(RecentPrefsRecord& r, SInt32 value) {
    StoreHost32(r.bytes + kRecentStartupValueAt, UInt32(value));
}
void GetRecentFolder(const RecentPrefsRecord& r, UInt16 offset, StringPtr out) {
    // The offset is a byte position in the record, such as kRecentSecondFolderAt, not an index.
    CopyStringOut(r.bytes + offset, out);
}
void SetRecentFolder(RecentPrefsRecord& r, UInt16 offset, ConstStringPtr folder) {
    CopyStringIn(r.bytes + offset, folder);
}

namespace {

// The added windows' places past the record, by their order; one not yet set is empty.
size_t AddedPlaceIndex(WindowPlace place) {
    // A place below kStoredWindowPlacesEnd would wrap to a huge index, so both callers ask
    // IsAddedWindowPlace first.
    return size_t(place - kStoredWindowPlacesEnd) / kWindowPlaceSize;
}

} // namespace

Rect GetWindowPlace(const PositionPrefsRecord& r, WindowPlace place) {
    if (IsAddedWindowPlace(place)) {
        const size_t index = AddedPlaceIndex(place);
        // Reading a place not yet set leaves the list at its size, so a read adds nothing to what
        // is stored later.
        return index < gAddedWindowPlaces.size() ? gAddedWindowPlaces[index] : Rect{};
    }
    if (!IsStoredWindowPlace(place)) {
        NoteWiringFault("a window place past the position record is read");
        return Rect{};
    }
    const UInt8* p = r.bytes + place;
    // The casts bring back negative coordinates: a stored 65526 reads as -10.
    return Rect{SInt16(LoadHost16(p)), SInt16(LoadHost16(p + 2)), SInt16(LoadHost16(p + 4)),
                SInt16(LoadHost16(p + 6))};
}

// Leaves gPositionPrefsChanged as it is, so marking the record for storing at quit is up to the
// caller.
void SetWindowPlace(PositionPrefsRecord& r, WindowPlace place, const Rect& rect) {
    if (IsAddedWindowPlace(place)) {
        const size_t index = AddedPlaceIndex(place);
        // Places skipped over become empty rectangles: setting index 2 in an empty list makes
        // three entries, the first two empty.
        if (index >= gAddedWindowPlaces.size()) gAddedWindowPlaces.resize(index + 1);
        gAddedWindowPlaces[index] = rect;
        return;
    }
    if (!IsStoredWindowPlace(place)) {
        NoteWiringFault("a window place past the position record is written");
        return;
    }
    UInt8* p = r.bytes + place;
    StoreHost16(p, UInt16(rect.top));
    StoreHost16(p + 2, UInt16(rect.left));
    StoreHost16(p + 4, UInt16(rect.bottom));
    StoreHost16(p + 6, UInt16(rect.right));
}
