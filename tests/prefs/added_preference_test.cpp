// A preference added as the recipe in docs/ARCHITECTURE.md says: a field named on free bytes of the record
// (scripts/check-prefs-fields --free), set, stored and read back, from a file written in this machine's
// byte order or the other, with no other setting moved; its row carried by a script or not as its travel
// word says; its row, handed with the table to the calls that read rows, giving the defaults its start
// value, its dialog item and its step on accepting; and every PREFERENCE row of prefs/prefs_fields.def
// holding a field no other row holds and giving the defaults its start value.
// The Preferences dialog's side of every row (its item in its pane, bound to the setting) is
// PreferencesDialog's EveryPreferenceRowsItemSetsItsSettingInItsPane.
#include "prefs_test_support.h"

#include "prefs/carried_settings.h"
#include "prefs/live_preferences.h"
#include "prefs/preference_rows.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <set>
#include <utility>

namespace {

// Free bytes in units of 2: no row of prefs/prefs_fields.def holds them.
constexpr PrefShort kPrefAddedSetting = ShortAt(4158);

TEST_F(PrefsFileTest, AFieldAddedOnFreeBytesIsReadBackFromEitherByteOrder) {
    ASSERT_EQ(GetPref(gThePreferences, kPrefAddedSetting), 0) << "free bytes start cleared";
    gPrefsChanged = false;
    ChangePref(kPrefAddedSetting, 0x1234);
    EXPECT_TRUE(gPrefsChanged) << "a change is kept by the next save";
    ChangePref(kPrefScrollSpeed, 77);
    const PrefsRecord record = gThePreferences;
    ASSERT_EQ(DoPutPreferences(&record, kPrefsKindMain, nullptr), noErr);
    PrefsRecord read = gDefaultPreferences;
    ASSERT_EQ(DoGetPreferences(&read, kPrefsKindMain, nullptr), noErr);
    EXPECT_EQ(std::memcmp(read.bytes, record.bytes, kPrefsRecordBytes), 0);

    // The same record as a machine of the other byte order writes it: the new field is among the units
    // a reader turns round, so it reads back as set.
    PrefsRecord other = record;
    SwapPrefs(other.bytes, kMainPrefsType, kPrefsRecordBytes);
    ASSERT_EQ(GetPref(other, kPrefAddedSetting), 0x3412);
    WriteResourceFile(
        PrefsPath(), {{kMainPrefsType, 128, BytesOf(other.bytes, kPrefsRecordBytes), "Orvalis Preferences"}});
    read = gDefaultPreferences;
    ASSERT_EQ(DoGetPreferences(&read, kPrefsKindMain, nullptr), noErr);
    EXPECT_EQ(GetPref(read, kPrefAddedSetting), 0x1234);
    EXPECT_EQ(GetPref(read, kPrefScrollSpeed), 77);
    EXPECT_EQ(std::memcmp(read.bytes, record.bytes, kPrefsRecordBytes), 0);
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

// The field's row, as prefs/prefs_fields.def would hold it, with each travel word it may have:
//   PREFERENCE(kPrefAddedSetting, ShortAt(4158), Travels,
//              1, CHECK(kAddedSettingItem, kExtrasPane), ScrollSpeed)
// The table is made when the program is compiled, so the test hands the call that reads it the table with
// this row after it.
template <PrefTravel travel> constexpr auto FieldRowsWithTheAddedOne() {
    std::array<PrefFieldRow, std::size(kPrefFieldRows) + 1> rows{};
    std::copy(std::begin(kPrefFieldRows), std::end(kPrefFieldRows), rows.begin());
    rows.back() = FieldRow(kPrefAddedSetting, travel);
    return rows;
}
constexpr auto kAddedRowTravels = FieldRowsWithTheAddedOne<PrefTravel::kTravels>();
constexpr auto kAddedRowStays = FieldRowsWithTheAddedOne<PrefTravel::kStays>();
constexpr auto kAddedRowByRule = FieldRowsWithTheAddedOne<PrefTravel::kByRule>();

// The added field travels with a script when its row says so, and only then; no other setting moves with
// it. The rows of the table hold bytes of their own, inside the record, and the added field's are free.
TEST_F(PrefsFileTest, AnAddedFieldTravelsWithAScriptAsItsRowSays) {
    std::set<int> held;
    for (const PrefFieldRow& row : kPrefFieldRows) {
        ASSERT_LE(row.offset + row.size, int(kPrefsRecordBytes)) << "the row at " << row.offset;
        for (int b = row.offset; b < row.offset + row.size; ++b)
            EXPECT_TRUE(held.insert(b).second) << "byte " << b << " is in two rows";
    }
    ASSERT_FALSE(held.contains(kPrefAddedSetting.offset)) << "the added field's bytes are a row's";

    PrefsRecord user = gDefaultPreferences, script = gDefaultPreferences;
    SetPref(user, kPrefAddedSetting, 1);
    SetPref(script, kPrefAddedSetting, 2);
    SetPref(user, kPrefScrollSpeed, 30); // a setting that travels
    SetPref(script, kPrefScrollSpeed, 90);
    SetPref(user, kPrefMakeBackups, 1); // and one that stays
    SetPref(script, kPrefMakeBackups, 0);
    for (const auto& [rows, carried] :
         {std::pair{PrefFieldRows(kAddedRowTravels), 2}, std::pair{PrefFieldRows(kAddedRowStays), 1},
          std::pair{PrefFieldRows(kAddedRowByRule), 1}, std::pair{PrefFieldRows(kPrefFieldRows), 1}}) {
        PrefsRecord opened = user;
        TakeTravellingSettings(opened, script, rows);
        EXPECT_EQ(GetPref(opened, kPrefAddedSetting), carried) << rows.size() << " rows";
        EXPECT_EQ(GetPref(opened, kPrefScrollSpeed), 90);
        EXPECT_EQ(GetPref(opened, kPrefMakeBackups), 1);
    }
}

// The same row's default, dialog item and step, as the table of preference rows takes them.
// The table is made when the program is compiled, so the test hands the calls that read rows the table with
// this row after it. Its item is one no row and no item of the dialog's list has.
constexpr SInt16 kAddedSettingItem = 900;
constexpr PreferenceRow kAddedRow{.offset = kPrefAddedSetting.offset,
                                  .width = PreferenceWidth(kPrefAddedSetting),
                                  .initial = 1,
                                  .control = PrefControl::kCheck,
                                  .item = kAddedSettingItem,
                                  .pane = kExtrasPane,
                                  .lowest = 0,
                                  .highest = 1,
                                  .name = nullptr,
                                  .then = PrefThen::kScrollSpeed};

constexpr auto RowsWithTheAddedOne() {
    std::array<PreferenceRow, std::size(kPreferenceRows) + 1> rows{};
    std::copy(std::begin(kPreferenceRows), std::end(kPreferenceRows), rows.begin());
    rows.back() = kAddedRow;
    return rows;
}
constexpr auto kRowsWithTheAddedOne = RowsWithTheAddedOne();

// A row added as the recipe says gives the defaults its start value and nothing else, answers for its item
// in its pane, makes its step due when its setting changes (and no other step), and the change is marked
// for the next save, which keeps it.
TEST_F(PrefsFileTest, ARowAddedAsTheRecipeSaysGivesItsDefaultItemAndStep) {
    for (const PreferenceRow& row : kPreferenceRows)
        ASSERT_TRUE(row.offset + row.width <= kAddedRow.offset || kAddedRow.offset + 2 <= row.offset)
            << "the added field's bytes are the row's at " << row.offset;
    ASSERT_EQ(PreferenceRowOfItem(kAddedSettingItem), nullptr) << "the added item is a row's already";

    PrefsRecord defaults{}, added{};
    SetRowsToTheirDefaults(defaults);
    SetRowsToTheirDefaults(added, kRowsWithTheAddedOne);
    EXPECT_EQ(GetPref(added, kPrefAddedSetting), 1) << "the start value comes from the row";
    SetPref(added, kPrefAddedSetting, 0);
    EXPECT_EQ(std::memcmp(added.bytes, defaults.bytes, kPrefsRecordBytes), 0) << "another setting moved";

    const PreferenceRow* row = PreferenceRowOfItem(kAddedSettingItem, kRowsWithTheAddedOne);
    ASSERT_NE(row, nullptr) << "the item finds its row";
    EXPECT_EQ(row->offset, kPrefAddedSetting.offset);
    EXPECT_EQ(row->pane, kExtrasPane);

    const PrefsRecord before = gThePreferences;
    gPrefsChanged = false;
    ChangePref(kPrefAddedSetting, GetPref(before, kPrefAddedSetting) ? 0 : 1);
    EXPECT_TRUE(gPrefsChanged) << "the change is kept by the next save";
    for (PrefThen then :
         {PrefThen::kNothing, PrefThen::kFontMenus, PrefThen::kScrollSpeed, PrefThen::kStylesMenu,
          PrefThen::kPrompterSize, PrefThen::kEditText, PrefThen::kBackground})
        EXPECT_EQ(StepDueBetween(before, gThePreferences, then, kRowsWithTheAddedOne),
                  then == PrefThen::kScrollSpeed)
            << "step " << int(then);
    EXPECT_FALSE(StepDueBetween(before, gThePreferences, PrefThen::kScrollSpeed))
        << "without its row no step follows the field";

    const PrefsRecord record = gThePreferences;
    ASSERT_EQ(DoPutPreferences(&record, kPrefsKindMain, nullptr), noErr);
    PrefsRecord read = gDefaultPreferences;
    ASSERT_EQ(DoGetPreferences(&read, kPrefsKindMain, nullptr), noErr);
    EXPECT_EQ(GetPref(read, kPrefAddedSetting), GetPref(record, kPrefAddedSetting));
    EXPECT_FALSE(StepDueBetween(record, read, PrefThen::kScrollSpeed, kRowsWithTheAddedOne))
        << "the setting read back is the one saved";
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

// Every row holds bytes of its own and starts from its default; each changed, stored and read back keeps
// its value.
TEST_F(PrefsFileTest, EachPreferenceRowStartsFromItsDefaultAndIsKeptBySaving) {
    std::set<int> held;
    for (const PreferenceRow& row : kPreferenceRows) {
        for (int b = row.offset; b < row.offset + row.width; ++b)
            EXPECT_TRUE(held.insert(b).second) << "byte " << b << " is in two rows";
        EXPECT_EQ(GetPref(gDefaultPreferences, row), row.initial) << "the row at " << row.offset;
        SetPref(gLivePreferences, row, row.initial + 1);
    }
    const PrefsRecord record = gThePreferences;
    ASSERT_EQ(DoPutPreferences(&record, kPrefsKindMain, nullptr), noErr);
    PrefsRecord read = gDefaultPreferences;
    ASSERT_EQ(DoGetPreferences(&read, kPrefsKindMain, nullptr), noErr);
    for (const PreferenceRow& row : kPreferenceRows)
        EXPECT_EQ(GetPref(read, row), row.initial + 1) << "the row at " << row.offset;
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

} // namespace
