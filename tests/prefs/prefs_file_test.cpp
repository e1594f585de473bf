// The preference file: where it lives, the first run, and storing, reading and removing each kind.
#include "prefs/added_window_places.h"
#include "prefs_test_support.h"

#include <fstream>

namespace {

TEST_F(PrefsFileTest, FirstRunCreatesTheFileHoldingTheDefaults) {
    ASSERT_FALSE(FileExists(Folder()));
    PrefsRecord record = gDefaultPreferences;
    Str255 name;
    // The record goes in holding the defaults, and with no file present the read succeeds by
    // creating one instead of answering an error.
    ASSERT_EQ(DoGetPreferences(&record, kPrefsKindMain, name), noErr);

    EXPECT_EQ(std::memcmp(record.bytes, gDefaultPreferences.bytes, kPrefsRecordBytes), 0);
    EXPECT_EQ(PStringView(name), "Orvalis Preferences");
    // Reads the file itself, since the record in memory held the defaults before the call and
    // would look right even if nothing had been stored.
    const auto stored = ReadResources(PrefsPath(), kMainPrefsType);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].id, 128);
    EXPECT_EQ(stored[0].name, "Orvalis Preferences");
    EXPECT_EQ(stored[0].bytes, BytesOf(gDefaultPreferences.bytes, kPrefsRecordBytes));
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

TEST_F(PrefsFileTest, PutTwiceLeavesOneRecordHoldingTheLast) {
    PrefsRecord record = gDefaultPreferences;
    SetPref(record, kPrefScrollSpeed, 90);
    ASSERT_EQ(DoPutPreferences(&record, kPrefsKindMain, nullptr), noErr);
    SetPref(record, kPrefScrollSpeed, 120);
    ASSERT_EQ(DoPutPreferences(&record, kPrefsKindMain, nullptr), noErr);

    const auto stored = ReadResources(PrefsPath(), kMainPrefsType);
    // The second store must replace the first under the same ID; a record added beside it would
    // make this two.
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].id, 128);
    EXPECT_EQ(stored[0].bytes, BytesOf(record.bytes, kPrefsRecordBytes));
}

TEST_F(PrefsFileTest, EachKindReadsBackWhatWasStored) {
    RecentPrefsRecord recent = gRecentPreferences;
    SetRecentCount(recent, 2);
    SetRecentEntryKind(recent, 1, 2);
    Str255 text;
    SetPString(text, "Speech.txt");
    SetRecentEntryName(recent, 0, text);
    PositionPrefsRecord places = gPositionPreferences;
    SetWindowPlace(places, kPlaceOverlay, Rect{40, 50, 300, 420});
    std::vector<UInt8> classes(kMacroClassesSize, 0x3C);
    std::vector<UInt8> shape(kShapeRecordMaxSize, 0);
    Put32(shape, 0, FourCC("Shap"), false);
    Put32(shape, 4, 0x00010000, false);
    Put32(shape, 16, 2, false);
    // Two entries end at 36 + 2 * 32 = 100. Giving each byte its own index as value makes a
    // shifted or shortened copy show up.
    for (size_t i = 36; i < 100; ++i)
        shape[i] = UInt8(i);
    Handle spare = NewHandleClear(6);
    (*spare)[1] = 9;

    struct Case {
        const char* name;
        SInt16 kind;
        void* record;
        size_t size;
    };
    // The sizes are the bytes expected back. The shape counts only its 100 used bytes, although
    // its block is larger.
    const Case cases[] = {
        {"recent", kPrefsKindRecent, &recent, sizeof recent},
        {"positions", kPrefsKindPosition, &places, sizeof places},
        {"classes", kPrefsKindMacroClasses, classes.data(), classes.size()},
        {"shape", kPrefsKindShape, shape.data(), 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<UInt8> written = BytesOf(c.record, c.size);
        ASSERT_EQ(DoPutPreferences(c.record, c.kind, nullptr), noErr);
        // The shape's count at byte 16 is wiped as well, so the read has to recover it from the
        // file and cannot lean on what the caller passed.
        std::memset(static_cast<UInt8*>(c.record) + 8, 0, c.size - 8); // keep the version words only
        ASSERT_EQ(DoGetPreferences(c.record, c.kind, nullptr), noErr);
        EXPECT_EQ(BytesOf(c.record, c.size), written);
    }

    // The spare kind is tested apart from the table because it passes a Handle, whose block can
    // change size, and not a pointer to a fixed record.
    ASSERT_EQ(DoPutPreferences(spare, kPrefsKindSpare, nullptr), noErr);
    // Deliberately smaller than the six bytes stored, so the read has to grow the block. The
    // handle itself stays the caller's to dispose of.
    Handle read = NewHandleClear(2);
    ASSERT_EQ(DoGetPreferences(read, kPrefsKindSpare, nullptr), noErr);
    ASSERT_EQ(GetHandleSize(read), 6); // takes the stored size
    EXPECT_EQ((*read)[1], 9);
    DisposeHandle(spare);
    DisposeHandle(read);
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

TEST_F(PrefsFileTest, RemoveTakesOneRecordAndCreatesNoFile) {
    // With no file there is nothing to remove; the call must fail without creating one on the way.
    EXPECT_NE(DoRemovePreferences(128, kPrefsKindMain), noErr);
    EXPECT_FALSE(FileExists(PrefsPath()));

    ASSERT_EQ(DoPutPreferences(&gThePreferences, kPrefsKindMain, nullptr), noErr);
    ASSERT_EQ(DoPutPreferences(&gPositionPreferences, kPrefsKindPosition, nullptr), noErr);
    // Removal goes by kind as well as ID, so the window places in the same file must survive.
    ASSERT_EQ(DoRemovePreferences(128, kPrefsKindMain), noErr);
    EXPECT_TRUE(ReadResources(PrefsPath(), kMainPrefsType).empty());
    EXPECT_EQ(ReadResources(PrefsPath(), kPositionPrefsType).size(), 1u);
}

TEST_F(PrefsFileTest, UnknownKindTouchesNothing) {
    PrefsRecord record = gDefaultPreferences;
    EXPECT_EQ(DoGetPreferences(&record, kPrefsKindAddedPlaces + 1, nullptr), paramErr);
    EXPECT_EQ(DoPutPreferences(&record, -1, nullptr), paramErr);
    EXPECT_EQ(DoRemovePreferences(128, 9), paramErr);
    // Checks the folder and not just the file: a bad kind must be refused before anything is
    // prepared on disk.
    EXPECT_FALSE(FileExists(Folder()));
}

// The layer makes its file current while it works and gives the caller's current file back.
TEST_F(PrefsFileTest, CallersCurrentResourceFileIsKept) {
    // The fixture leaves the application's file current. The check is repeated after the read,
    // which also creates the file, and after the store.
    ASSERT_EQ(CurResFile(), appFile);
    PrefsRecord record = gDefaultPreferences;
    ASSERT_EQ(DoGetPreferences(&record, kPrefsKindMain, nullptr), noErr);
    EXPECT_EQ(CurResFile(), appFile);
    ASSERT_EQ(DoPutPreferences(&record, kPrefsKindMain, nullptr), noErr);
    EXPECT_EQ(CurResFile(), appFile);
}

// A shape whose count is beyond its block would store bytes from past the block's end.
TEST_F(PrefsFileTest, ShapeWithTooManyEntriesIsNotStored) {
    std::vector<UInt8> shape(kShapeRecordMaxSize, 0);
    Put32(shape, 4, 0x00010000, false);
    // 101 entries would need 36 + 101 * 32 = 3268 bytes.
    Put32(shape, 16, 101, false);
    EXPECT_EQ(DoPutPreferences(shape.data(), kPrefsKindShape, nullptr), paramErr);
    EXPECT_TRUE(ReadResources(PrefsPath(), kShapePrefsType).empty());
}

// A store that cannot reach the disk leaves the file as it was, tells the user once and answers the
// error; the next store goes through.
TEST_F(PrefsFileTest, AFailedWriteLeavesTheOldFileAndIsReported) {
    PrefsRecord record = gDefaultPreferences;
    SetPref(record, kPrefScrollSpeed, 90);
    ASSERT_EQ(DoPutPreferences(&record, kPrefsKindMain, nullptr), noErr);
    const std::vector<UInt8> before = FileBytes(PrefsPath());
    // A value other than the stored 90, so that a write slipping through would change the file's
    // bytes.
    SetPref(record, kPrefScrollSpeed, 120);
    struct Case {
        FileFaultStep step;
        OSErr expected;
    };
    // One fault for each step of a store: opening the temporary copy, writing it, syncing it and
    // renaming it over the old file. Each must come back as its own error code, though open and
    // rename share permErr.
    for (const Case& c : {Case{FileFaultStep::kOpen, permErr}, Case{FileFaultStep::kWrite, dskFulErr},
                          Case{FileFaultStep::kSync, ioErr}, Case{FileFaultStep::kRename, permErr}}) {
        SCOPED_TRACE(int(c.step));
        ClearRecordedErrorMessages();
        gPrefsSaveFailureSaid = false; // each fault as the first of its run
        InjectFileFault(c.step);
        EXPECT_EQ(DoPutPreferences(&record, kPrefsKindMain, nullptr), c.expected);
        // The fault has been used up, which proves the store really reached that step and did not
        // fail earlier for another reason.
        EXPECT_FALSE(FileFaultPending());
        EXPECT_EQ(FileBytes(PrefsPath()), before);
        ASSERT_EQ(RecordedErrorMessages().size(), 1u);
        EXPECT_NE(RecordedErrorMessages()[0].find("Orvalis Preferences"), std::string::npos);
        // The preference file is the only entry the folder may hold.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder()), {}), 1)
            << "no temporary file is left";
        EXPECT_EQ(CurResFile(), appFile);
    }
    // An injected fault strikes once, so this store runs undisturbed and finally puts 120 in the
    // file.
    ASSERT_EQ(DoPutPreferences(&record, kPrefsKindMain, nullptr), noErr);
    EXPECT_EQ(ReadResources(PrefsPath(), kMainPrefsType)[0].bytes, BytesOf(record.bytes, kPrefsRecordBytes));
}

// Quitting stores several records one after another: a full disk is said once, not at each of them, and
// again only after a store has worked.
TEST_F(PrefsFileTest, AFullDiskIsSaidOnceUntilAStoreWorksAgain) {
    PrefsRecord record = gDefaultPreferences;
    // A store that works first, so the failures below begin a new run and the first of them is
    // reported.
    ASSERT_EQ(DoPutPreferences(&record, kPrefsKindMain, nullptr), noErr);
    ClearRecordedErrorMessages();
    for (int store = 0; store < 3; ++store) {
        SCOPED_TRACE(store);
        // Injected again on each pass, since a fault is spent by the store it breaks. All three
        // stores answer dskFulErr, but only the first tells the user.
        InjectFileFault(FileFaultStep::kWrite);
        EXPECT_EQ(DoPutPreferences(&record, kPrefsKindMain, nullptr), dskFulErr);
    }
    EXPECT_EQ(RecordedErrorMessages().size(), 1u);
    // The success ends the run of failures, so the next one is reported again: one message from
    // the loop and one from here make two.
    ASSERT_EQ(DoPutPreferences(&record, kPrefsKindMain, nullptr), noErr);
    InjectFileFault(FileFaultStep::kWrite);
    EXPECT_EQ(DoPutPreferences(&record, kPrefsKindMain, nullptr), dskFulErr);
    EXPECT_EQ(RecordedErrorMessages().size(), 2u);
}

// A write cut short by the end of the program leaves its temporary copy beside the file; the next start
// that opens the file clears it, and nothing else of the folder.
TEST_F(PrefsFileTest, TheTemporaryCopyOfAnInterruptedWriteIsClearedAtTheNextOpen) {
    PrefsRecord record = gDefaultPreferences;
    ASSERT_EQ(DoPutPreferences(&record, kPrefsKindMain, nullptr), noErr);
    // Only the first name should go. The second belongs to this file but ends in five characters
    // where the first has six, and the third has the right ending but belongs to another file.
    for (const char* name :
         {"Orvalis Preferences.saving-Ab12Cd", "Orvalis Preferences.saving-short", "Other.saving-Ab12Cd"})
        std::ofstream(Folder() + "/" + name) << "left";
    // A plain read is enough to trigger the clearing, because it opens the file; no store is
    // needed.
    ASSERT_EQ(DoGetPreferences(&record, kPrefsKindMain, nullptr), noErr);
    EXPECT_FALSE(FileExists(Folder() + "/Orvalis Preferences.saving-Ab12Cd"));
    EXPECT_TRUE(FileExists(Folder() + "/Orvalis Preferences.saving-short"));
    EXPECT_TRUE(FileExists(Folder() + "/Other.saving-Ab12Cd"));
}

} // namespace
