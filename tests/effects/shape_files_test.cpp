// Shape files: read in either byte order and checked as outside bytes, written big-endian under a cleaned
// name, replacing an older file only once the new one is whole.
#include "effects/shape_blocks.h"
#include "effects/shapes.h"
#include "foundation/app_paths.h"
#include "foundation/app_resources.h"
#include "foundation/error_dialog.h"
#include "platform/bytes.h"
#include "platform/file_io.h"
#include "platform/memory.h"
#include "platform/pstring.h"
#include "prefs/live_preferences.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Points the shape folder at a temporary one, so that the files WriteShapeFile makes from a bare
// name can be read back and compared.
class ShapeFiles : public AppResources {
  protected:
    void SetUp() override {
        // This override replaces the base class's SetUp, so it has to be called by hand for the
        // application's resources to be ready.
        AppResources::SetUp();
        gOVPaths[19] = folder.path() + "/";
    }
    std::string Bytes(const std::vector<UInt8>& v) { return std::string(v.begin(), v.end()); }
    std::vector<UInt8> Read(const std::string& name) {
        std::vector<UInt8> bytes;
        ReadWholeFile(folder.File(name), bytes);
        return bytes;
    }
    TempDir folder;
};

// Copies the block at its full handle size, so comparing two results also compares their lengths,
// and the handles can be disposed of afterwards.
std::vector<UInt8> Block(Handle h) {
    return std::vector<UInt8>(reinterpret_cast<UInt8*>(*h), reinterpret_cast<UInt8*>(*h) + GetHandleSize(h));
}

// The height of 40.5 has a fractional part, so mistakes in the lower half of the 16.16 word show
// up too.
const std::vector<UInt8> kWave = SpecOf({{10, 0, 60, 0}, {30, 40.5, 80, 40}, {5, 100, 95, 100}});

// Every 32-bit word that holds a number, reversed: the five header words and six per entry.
std::vector<UInt8> Reversed(std::vector<UInt8> bytes) {
    // Reversing the four bytes of a word turns one byte order into the other; doing it twice would
    // restore the original.
    auto reverse = [&](size_t at) { std::reverse(bytes.begin() + long(at), bytes.begin() + long(at) + 4); };
    for (size_t w = 0; w < 5; ++w)
        reverse(4 * w);
    // Only whole entries are visited, so a cut-off last one is left alone and nothing past the end
    // is touched.
    for (size_t e = kShapeEntriesAt; e + kShapeEntrySize <= bytes.size(); e += kShapeEntrySize)
        for (size_t w = 0; w < 6; ++w)
            reverse(e + 4 * w);
    return bytes;
}

TEST_F(ShapeFiles, ByteSwappedFileReadsAsTheNativeOne) {
    // Cut to the header and three entries, because the vector from SpecOf is longer than the shape
    // it holds.
    std::vector<UInt8> native(kWave.begin(), kWave.begin() + long(kShapeEntriesAt + 3 * kShapeEntrySize));
    StoreHost32(native.data() + kShapeVersionAt, 0x00020000); // another version is taken, and rewritten
    const std::string nativePath = folder.Write("native.ovshap", Bytes(native));
    const std::string swappedPath = folder.Write("swapped.ovshap", Bytes(Reversed(native)));
    Handle a = ReadShapeFile(nativePath), b = ReadShapeFile(swappedPath);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // Whichever order the file was in, the loaded block must be the same in host order, byte for
    // byte.
    EXPECT_EQ(Block(a), Block(b));
    EXPECT_EQ(LoadHost32(reinterpret_cast<UInt8*>(*a) + kShapeVersionAt), kShapeVersion);
    DisposeHandle(a);
    DisposeHandle(b);
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

TEST_F(ShapeFiles, HostileFilesAreRefusedAndReportedOnce) {
    const std::vector<UInt8> two(kWave.begin(), kWave.begin() + long(kShapeEntriesAt + 2 * kShapeEntrySize));
    // Sets the count and the file size independently, so that they can contradict each other.
    // Bytes beyond the sample shape are zero, and the count is written only when the header is
    // there to hold it.
    auto withCount = [&](UInt32 count, size_t size) {
        std::vector<UInt8> v(kWave.begin(), kWave.begin() + long(std::min(size, kWave.size())));
        v.resize(size, 0);
        if (size >= kShapeEntriesAt) StoreHost32(v.data() + kShapeCountAt, count);
        return v;
    };
    std::vector<UInt8> badMagic = two;
    StoreHost32(badMagic.data(), 0x50696374); // 'Pict'
    std::vector<UInt8> swappedHuge = Reversed(two);
    // The count is stored in the swapped order of the rest of this file. It is so large that
    // multiplying it by the entry size would overflow 32 bits, so the check must hold without
    // trusting that product.
    WriteBE32(swappedHuge.data() + kShapeCountAt, 0x7FFFFFFF);
    const struct {
        const char* what;
        std::vector<UInt8> bytes;
    } cases[] = {
        {"empty", {}},
        {"shorter than a header", std::vector<UInt8>(two.begin(), two.begin() + 35)},
        {"one point pair", withCount(1, kShapeEntriesAt + kShapeEntrySize)},
        {"no point pairs", withCount(0, kShapeEntriesAt)},
        {"more than 100 pairs", withCount(101, kShapeEntriesAt + 101 * kShapeEntrySize)},
        {"count past the end", withCount(3, kShapeEntriesAt + 2 * kShapeEntrySize + 31)},
        {"negative count", withCount(0xFFFFFFFF, kShapeEntriesAt + 2 * kShapeEntrySize)},
        {"swapped count past the end", swappedHuge},
        {"another magic", badMagic},
    };
    for (const auto& c : cases) {
        // The record is emptied for each case, so the single message expected below belongs to
        // this file.
        ClearRecordedErrorMessages();
        const std::string path = folder.Write("bad.ovshap", Bytes(c.bytes));
        EXPECT_EQ(ReadShapeFile(path), nullptr) << c.what;
        // Stops the test if there is no message, since the next line reads the first one.
        ASSERT_EQ(RecordedErrorMessages().size(), 1u) << c.what;
        EXPECT_NE(RecordedErrorMessages()[0].find("bad.ovshap"), std::string::npos) << c.what;
    }
    // A missing file is no shape, and nothing to report.
    ClearRecordedErrorMessages();
    EXPECT_EQ(ReadShapeFile(folder.File("missing.ovshap")), nullptr);
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

TEST_F(ShapeFiles, SavedFilesAreBigEndianUnderCleanedNames) {
    // Slashes, colons and control characters are dropped while dots stay, so "../up/and:out"
    // becomes one plain file name. The extension is added unless the name already ends in it, in
    // capitals or not.
    const struct {
        const char* typed;
        const char* file;
    } cases[] = {
        {"Wave", "Wave.ovshap"},
        {"Wave.ovshap", "Wave.ovshap"},
        {"Tall.OVSHAP", "Tall.OVSHAP"},
        {"../up/and:out", "..upandout.ovshap"},
        {"Bell\x01\x7F\tcurve", "Bellcurve.ovshap"},
    };
    for (const auto& c : cases) {
        Str255 name;
        SetPString(name, c.typed);
        ASSERT_EQ(WriteShapeFile(name, kWave.data()), noErr) << c.typed;
        const std::vector<UInt8> bytes = Read(c.file);
        // The file has the length its three entries need, not that of the larger buffer passed in.
        ASSERT_EQ(bytes.size(), kShapeEntriesAt + 3 * kShapeEntrySize) << c.typed;
        EXPECT_EQ(ReadBE32(bytes.data()), kShapeMagic);
        EXPECT_EQ(ReadBE32(bytes.data() + kShapeCountAt), 3u);
        // The second entry's left height, 40.5 percent, is 40.5 * 65536 = 2654208, read as
        // big-endian whatever the host's own order.
        EXPECT_EQ(ReadBE32(bytes.data() + kShapeEntriesAt + kShapeEntrySize + kShapeLeftYAt),
                  UInt32(40.5 * 65536));
    }
    // A name of nothing but separators and dots names no file.
    for (const char* typed : {"", "/", "..", "\x01:"}) {
        Str255 name;
        SetPString(name, typed);
        ClearRecordedErrorMessages();
        // What is left after cleaning is empty or just dots, which cannot name a file. The call
        // gives an error and reports it once.
        EXPECT_EQ(WriteShapeFile(name, kWave.data()), bdNamErr) << typed;
        EXPECT_EQ(RecordedErrorMessages().size(), 1u) << typed;
    }
}

TEST_F(ShapeFiles, AnOlderFileBecomesTheBackupWhenBackupsAreOn) {
    const std::string old = "an older shape";
    for (const bool backups : {false, true}) {
        SetPref(gLivePreferences, kPrefMakeBackups, SInt16(backups));
        // The old file is written again for each round, and any earlier backup deleted, so the
        // backup check sees the result of this round alone.
        folder.Write("Wave.ovshap", old);
        DeleteFile(folder.File("Wave.ovshap.bak"));
        Str255 name;
        SetPString(name, "Wave");
        ASSERT_EQ(WriteShapeFile(name, kWave.data()), noErr);
        EXPECT_EQ(Read("Wave.ovshap").size(), kShapeEntriesAt + 3 * kShapeEntrySize);
        EXPECT_EQ(FileExists(folder.File("Wave.ovshap.bak")), backups);
        if (backups) {
            EXPECT_EQ(Bytes(Read("Wave.ovshap.bak")), old);
        }
    }
}

TEST_F(ShapeFiles, AFailedWriteLeavesTheOldFileAndIsReported) {
    const std::string old = "an older shape";
    // The fault strikes either while the new bytes are written or when the finished file takes its
    // final name.
    for (const FileFaultStep step : {FileFaultStep::kWrite, FileFaultStep::kRename}) {
        for (const bool backups : {false, true}) {
            SetPref(gLivePreferences, kPrefMakeBackups, SInt16(backups));
            folder.Write("Wave.ovshap", old);
            DeleteFile(folder.File("Wave.ovshap.bak"));
            ClearRecordedErrorMessages();
            // With a backup the first rename keeps the old file; the one after it fails.
            InjectFileFault(step, step == FileFaultStep::kRename && backups ? 1 : 0);
            Str255 name;
            SetPString(name, "Wave");
            EXPECT_NE(WriteShapeFile(name, kWave.data()), noErr);
            // Faults are cleared before the old file is read back, and so that none is still
            // waiting in the next round.
            ClearFileFaults();
            // With backups on and a failing rename, the old file had already moved to the backup
            // name, so it must have been put back under its own.
            EXPECT_EQ(Bytes(Read("Wave.ovshap")), old);
            EXPECT_EQ(RecordedErrorMessages().size(), 1u);
        }
    }
}

} // namespace
