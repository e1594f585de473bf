// The PREFERENCE rows of prefs_fields.def as a table: each plain-number preference with its field, its
// default, the Preferences dialog's item that sets it and what accepting a change to it does.
#pragma once

#include "prefs/prefs_fields.h"
#include "resource_names.h"

#include <algorithm>
#include <span>

// The Preferences dialog's panes, in the order of its tabs.
enum PrefsPane : SInt16 { kDisplayPane, kFormatPane, kLayoutPane, kExtrasPane, kSpecialPane };

enum class PrefControl : UInt8 { kNone, kCheck, kField };
// What accepting the dialog does for a setting that changed (besides what it does for every setting).
enum class PrefThen : UInt8 {
    kNothing,
    kFontMenus,
    kScrollSpeed,
    kStylesMenu,
    kPrompterSize,
    kEditText,
    kBackground,
};

struct PreferenceRow {
    UInt16 offset;
    UInt8 width; // 2 or 4 bytes
    SInt32 initial;
    PrefControl control;
    SInt16 item; // 0 for none
    SInt16 pane;
    SInt32 lowest, highest;
    const char* name; // of a typed field, in its refusal
    PrefThen then;
};

constexpr UInt8 PreferenceWidth(PrefShort) {
    return 2;
}
constexpr UInt8 PreferenceWidth(PrefLong) {
    return 4;
}

constexpr SInt32 GetPref(const PrefsRecord& r, const PreferenceRow& row) {
    return row.width == 2 ? SInt32(GetPref(r, PrefShort{row.offset})) : GetPref(r, PrefLong{row.offset});
}
constexpr void SetPref(PrefsRecord& r, const PreferenceRow& row, SInt32 v) {
    if (row.width == 2)
        SetPref(r, PrefShort{row.offset}, SInt16(v));
    else
        SetPref(r, PrefLong{row.offset}, v);
}

#define NONE PrefControl::kNone, 0, -1, 0, 0, nullptr
#define CHECK(item, pane) PrefControl::kCheck, item, pane, 0, 1, nullptr
#define FIELD(item, pane, lowest, highest, name) PrefControl::kField, item, pane, lowest, highest, name
#define PREF_FIELD(name, at, travel)
#define PREFERENCE(field, at, travel, initial, item, then)                                                   \
    PreferenceRow{field.offset, PreferenceWidth(field), initial, item, PrefThen::k##then},
inline constexpr PreferenceRow kPreferenceRows[] = {
#include "prefs/prefs_fields.def"
};
#undef PREFERENCE
#undef PREF_FIELD
#undef FIELD
#undef CHECK
#undef NONE

// The rows the program reads are the table's; a test may hand these calls the table with a row of its own
// added, as the recipe for a new preference adds one.
using PreferenceRows = std::span<const PreferenceRow>;

// The row of a dialog item (null when no row's control is that item).
constexpr const PreferenceRow* PreferenceRowOfItem(SInt16 item, PreferenceRows rows = kPreferenceRows) {
    for (const PreferenceRow& row : rows)
        if (row.control != PrefControl::kNone && row.item == item) return &row;
    return nullptr;
}

// Each row's setting at its start value: the built-in defaults take their plain numbers so.
constexpr void SetRowsToTheirDefaults(PrefsRecord& r, PreferenceRows rows = kPreferenceRows) {
    for (const PreferenceRow& row : rows)
        SetPref(r, row, row.initial);
}

// Whether a setting whose row names the step `then` differs from one record to the other: what accepting
// the Preferences dialog asks before it runs the step.
constexpr bool StepDueBetween(const PrefsRecord& before, const PrefsRecord& after, PrefThen then,
                              PreferenceRows rows = kPreferenceRows) {
    for (const PreferenceRow& row : rows)
        if (row.then == then && GetPref(before, row) != GetPref(after, row)) return true;
    return false;
}

// The last item of the Preferences dialog: the last of its list, or a row's item added after it.
constexpr SInt16 LastPreferenceItem(SInt16 lastListed) {
    SInt16 last = lastListed;
    for (const PreferenceRow& row : kPreferenceRows)
        last = std::max(last, row.item);
    return last;
}
