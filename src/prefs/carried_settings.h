// The settings a script carries, read from the rows of prefs_fields.def: a script's copy of the record
// is saved whole, and opening it puts the script's value of every row marked Travels in place of the
// user's own; every other byte keeps the user's value.
#pragma once

#include "prefs/prefs_fields.h"

#include <cstring>
#include <span>

// The last word of a field's row: whether the setting travels with a script.
enum class PrefTravel : UInt8 {
    kStays,   // the user's own value stays when a script is opened
    kTravels, // the script's value replaces it
    kByRule,  // set by a rule of the script's opening (shell/script_document_prefs.cpp)
};

struct PrefFieldRow {
    UInt16 offset;
    UInt16 size;
    bool text; // a length-prefixed text: its length byte must be less than the field's size
    PrefTravel travel;
};

constexpr PrefFieldRow FieldRow(PrefShort f, PrefTravel t) {
    return {f.offset, 2, false, t};
}
constexpr PrefFieldRow FieldRow(PrefLong f, PrefTravel t) {
    return {f.offset, 4, false, t};
}
constexpr PrefFieldRow FieldRow(PrefColor f, PrefTravel t) {
    return {f.offset, 6, false, t};
}
constexpr PrefFieldRow FieldRow(PrefRect f, PrefTravel t) {
    return {f.offset, 8, false, t};
}
constexpr PrefFieldRow FieldRow(PrefPoint f, PrefTravel t) {
    return {f.offset, 4, false, t};
}
constexpr PrefFieldRow FieldRow(PrefShorts f, PrefTravel t) {
    return {f.offset, UInt16(2 * f.count), false, t};
}
constexpr PrefFieldRow FieldRow(PrefLongs f, PrefTravel t) {
    return {f.offset, UInt16(4 * f.count), false, t};
}
constexpr PrefFieldRow FieldRow(PrefString f, PrefTravel t) {
    return {f.offset, f.capacity, true, t};
}
constexpr PrefFieldRow FieldRow(PrefFormat f, PrefTravel t) {
    return {f.offset, UInt16(kTextFormatBlockSize), false, t};
}
constexpr PrefFieldRow FieldRow(PrefReserved f, PrefTravel t) {
    return {f.offset, f.count, false, t};
}

#define PREF_FIELD(name, at, travel) FieldRow(name, PrefTravel::k##travel),
#define PREFERENCE(name, at, travel, ...) PREF_FIELD(name, at, travel)
inline constexpr PrefFieldRow kPrefFieldRows[] = {
#include "prefs/prefs_fields.def"
};
#undef PREFERENCE
#undef PREF_FIELD

// The rows the program reads are the table's; a test may hand the call the table with a row of its own
// added, as the recipe for a new preference adds one.
using PrefFieldRows = std::span<const PrefFieldRow>;

// Puts the script's value of every travelling row into `into`, each text whole (a length its field cannot
// hold leaves the text empty, never claiming bytes beyond its field).
inline void TakeTravellingSettings(PrefsRecord& into, const PrefsRecord& script,
                                   PrefFieldRows rows = kPrefFieldRows) {
    for (const PrefFieldRow& row : rows) {
        if (row.travel != PrefTravel::kTravels) continue;
        std::memcpy(into.bytes + row.offset, script.bytes + row.offset, row.size);
        if (row.text && into.bytes[row.offset] >= row.size) into.bytes[row.offset] = 0;
    }
}
