// The document resource header checks: both byte orders, wrong versions, and the conversion of bookmark
// lists older than the header.
#include "platform/memory.h"
#include "platform/resources.h"
#include "scroll/doc_resource_header.h"
#include "session/live_document.h"
#include "session/macro_state.h"
#include "session/session_globals.h"
#include "shell/script_documents.h"
#include "texttools/text_merge.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <vector>

namespace {

// Shifts put the most significant byte first whatever the host, so 70000 (0x00011170) becomes 00
// 01 11 70.
std::vector<UInt8> BigEndian32(std::initializer_list<UInt32> values) {
    std::vector<UInt8> bytes;
    for (UInt32 v : values)
        bytes.insert(bytes.end(), {UInt8(v >> 24), UInt8(v >> 16), UInt8(v >> 8), UInt8(v)});
    return bytes;
}

// The mirror of BigEndian32: 70000 becomes 70 11 01 00 on every host.
std::vector<UInt8> LittleEndian32(std::initializer_list<UInt32> values) {
    std::vector<UInt8> bytes;
    for (UInt32 v : values)
        bytes.insert(bytes.end(), {UInt8(v), UInt8(v >> 8), UInt8(v >> 16), UInt8(v >> 24)});
    return bytes;
}

// Copies the values as they lie in memory, so the result follows the host's byte order. The tests
// use it for what a reader should leave behind. The vector gets its full size first because memcpy
// writes through data() and does not grow it.
std::vector<UInt8> Native32(std::initializer_list<UInt32> values) {
    std::vector<UInt8> bytes(values.size() * 4);
    size_t at = 0;
    for (UInt32 v : values) {
        std::memcpy(bytes.data() + at, &v, 4);
        at += 4;
    }
    return bytes;
}

// PtrToHand allocates a new block and copies the bytes into it, so the vector may go away
// afterwards. The caller owns the handle and has to dispose of it.
Handle MakeHandle(const std::vector<UInt8>& bytes) {
    Handle h = nullptr;
    PtrToHand(bytes.data(), &h, Size(bytes.size()));
    return h;
}

// Returns a copy, which stays valid after the handle is changed or disposed of. A null handle
// gives an empty vector, so a comparison fails instead of reading through null.
std::vector<UInt8> Bytes(Handle h) {
    return h ? std::vector<UInt8>(*h, *h + GetHandleSize(h)) : std::vector<UInt8>();
}

// The checks report through globals as well as through their results, so the fixture puts the
// globals used here back to a known state around each test.
class DocResourceHeaderTest : public ::testing::Test {
  protected:
    // Several tests also call this between the cases of a loop, because a flag raised by one case
    // would otherwise still be up in the next. It has to stay harmless when run repeatedly, so it
    // leaves myTextResource alone.
    void SetUp() override {
        gLiveDocument.changed = false;
        gLiveDocument.changedOnOpening = false;
        gFlagDoWordSwap = false;
    }
    // The first false switches the prepared answers off again. The text handle is created by the
    // tests that need one; it is set to null after disposal so that no later test sees a dangling
    // handle.
    void TearDown() override {
        AnswerBookmarkConversionForTesting(false, false, false, false);
        if (myTextResource) DisposeHandle(myTextResource);
        myTextResource = nullptr;
    }
};

// The check removes the eight header bytes as well as fixing the order: 16 bytes go in and two
// native 32-bit offsets come out. It takes the handle's address, unlike the header-only checks.
TEST_F(DocResourceHeaderTest, BookmarksFromEitherWriterEndAsNativeOffsets) {
    struct Case {
        const char* writer;
        std::vector<UInt8> stored;
        bool marksChanged;
    };
    // 70000 does not fit in 16 bits, so a swap done on 16-bit halves would give a wrong offset.
    // The last version, 0x30303032, is one above kDocResourceVersion, whose stored bytes are '0',
    // '0', '0', '1'.
    const Case cases[] = {
        // Big-endian is the stored order; a list in the other order offers a save that stores it so.
        {"big-endian", BigEndian32({FourCC("BkMk"), kDocResourceVersion, 10, 70000}), false},
        {"little-endian", LittleEndian32({FourCC("BkMk"), kDocResourceVersion, 10, 70000}), true},
        // The version is not examined for bookmarks.
        {"little-endian, other version", LittleEndian32({FourCC("BkMk"), 0x30303032, 10, 70000}), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.writer);
        // Without this reset the third case would find both flags still set by the second and
        // would pass even if nothing had raised them.
        SetUp();
        Handle h = MakeHandle(c.stored);
        CheckBookmarkCompatibility(&h, true);
        EXPECT_EQ(Bytes(h), Native32({10, 70000}));
        EXPECT_EQ(gLiveDocument.changed, c.marksChanged);
        EXPECT_EQ(gLiveDocument.changedOnOpening, c.marksChanged);
        DisposeHandle(h);
    }
}

// These four checks take the handle by value, keep the header in place and answer 1 for accepted
// or 0 for refused. A null handle counts as refused.
TEST_F(DocResourceHeaderTest, HeaderOnlyChecksNeedTagAndVersionInEitherOrder) {
    using Check = SInt16 (*)(Handle, bool);
    struct Case {
        const char* name;
        Check check;
        ResType tag;
    };
    const Case cases[] = {
        {"text merge", CheckTextMergeCompatibility, FourCC("MerG")},
        {"hypertext", CheckHypertextCompatibility, FourCC("HyTx")},
        {"mandala", CheckSpiroCompatibility, FourCC("Mndl")},
        {"overlay", CheckOverlayCompatibility, FourCC("Over")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The names native and foreign fit a little-endian host.
        Handle native = MakeHandle(LittleEndian32({c.tag, kDocResourceVersion, 1}));
        Handle foreign = MakeHandle(BigEndian32({c.tag, kDocResourceVersion, 1}));
        Handle oldVersion = MakeHandle(Native32({c.tag, 0x30303030, 1}));
        Handle otherTag = MakeHandle(Native32({FourCC("Junk"), kDocResourceVersion, 1}));
        SetUp();
        // The big-endian handle has to be checked first: the little-endian one raises the changed
        // flag, and nothing lowers it again within this pass.
        EXPECT_EQ(c.check(foreign, true), 1);
        EXPECT_FALSE(gLiveDocument.changed) << "big-endian is the stored order";
        EXPECT_EQ(c.check(native, true), 1);
        EXPECT_TRUE(gLiveDocument.changed);
        // Expected is a header in native order followed by the payload word 1 still as stored, 00
        // 00 00 01.
        std::vector<UInt8> headerSwapped = Native32({c.tag, kDocResourceVersion});
        headerSwapped.push_back(0), headerSwapped.push_back(0), headerSwapped.push_back(0),
            headerSwapped.push_back(1);
        EXPECT_EQ(Bytes(foreign), headerSwapped) << "only the header is swapped";
        // The version here is one below the current one. Unlike the bookmark check, these checks
        // compare it and refuse.
        EXPECT_EQ(c.check(oldVersion, true), 0);
        EXPECT_EQ(c.check(otherTag, true), 0);
        EXPECT_EQ(c.check(nullptr, true), 0);
        for (Handle h : {native, foreign, oldVersion, otherTag})
            DisposeHandle(h);
    }
}

// The Swap tag goes through the text merge check and is accepted there like MerG, but it also
// raises gFlagDoWordSwap.
TEST_F(DocResourceHeaderTest, WordSwapTagSetsTheFlagInEitherOrder) {
    for (bool bigEndian : {false, true}) {
        // Lowers the flag, so that the second pass cannot succeed on what the first one left.
        SetUp();
        Handle h = MakeHandle(bigEndian ? BigEndian32({FourCC("Swap"), kDocResourceVersion})
                                        : Native32({FourCC("Swap"), kDocResourceVersion}));
        EXPECT_EQ(CheckTextMergeCompatibility(h, true), 1);
        EXPECT_TRUE(gFlagDoWordSwap);
        DisposeHandle(h);
    }
    // The sense is inverted: 0 means the tag does belong to text merge data.
    EXPECT_EQ(IsNotTextMergeData(FourCC("MerG")), 0);
    EXPECT_EQ(IsNotTextMergeData(FourCC("Tabs")), 1);
}

// The layout is an 8-byte header, the first stop and the count at 8 and 12, 16-bit kinds from 16
// and 16-bit positions from 116. Each list has room for 50 entries: 16 + 100 = 116, and 116 + 100
// = 216 = 8 + 208.
TEST_F(DocResourceHeaderTest, TabsFromABigEndianWriterSwapTheCountedEntriesOnly) {
    std::vector<UInt8> stored = BigEndian32({FourCC("Tabs"), kDocResourceVersion, 7, 2});
    stored.resize(8 + 208, 0);
    std::memcpy(stored.data() + 16, "\x00\x01\x00\x03\x00\x09", 6);  // kinds 1, 3, then a third past count
    std::memcpy(stored.data() + 116, "\x01\x00\x02\x00\x03\x00", 6); // positions 256, 512, past count
    Handle h = MakeHandle(stored);
    ASSERT_EQ(CheckTabCompatibility(&h, true), 1);
    // The pointer is taken after the check, which receives the handle's address and could change
    // the handle or its block.
    const UInt8* bytes = reinterpret_cast<const UInt8*>(*h);
    SInt32 first, count;
    SInt16 kinds[3], positions[3];
    std::memcpy(&first, bytes + 8, 4);
    std::memcpy(&count, bytes + 12, 4);
    std::memcpy(kinds, bytes + 16, 6);
    std::memcpy(positions, bytes + 116, 6);
    EXPECT_EQ(first, 7);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(kinds[0], 1);
    EXPECT_EQ(kinds[1], 3);
    // The third kind is stored as 00 09. Left unswapped, a little-endian host reads it as 0x0900;
    // a swap that ran past the count of 2 would give 9.
    EXPECT_EQ(kinds[2], 0x0900) << "entries past the count stay as stored";
    EXPECT_EQ(positions[0], 256);
    EXPECT_EQ(positions[1], 512);
    EXPECT_FALSE(gLiveDocument.changed) << "big-endian is the stored order";
    DisposeHandle(h);
}

// WriteDocResourceHeader already writes stored order, so the functions that put a list in stored
// order must turn the body and leave the header alone. Each part below builds a native body behind
// such a header.
TEST_F(DocResourceHeaderTest, WritersStoreTheHeaderAndTheListsBigEndianAndTheReadersTakeThemBack) {
    UInt8 header[8];
    WriteDocResourceHeader(header, FourCC("MerG"));
    EXPECT_EQ(std::vector<UInt8>(header, header + 8),
              std::vector<UInt8>({'M', 'e', 'r', 'G', '0', '0', '0', '1'}));

    // Bookmarks: two offsets.
    std::vector<UInt8> marks(8);
    WriteDocResourceHeader(marks.data(), FourCC("BkMk"));
    const std::vector<UInt8> offsets = Native32({10, 70000});
    marks.insert(marks.end(), offsets.begin(), offsets.end());
    Handle h = MakeHandle(marks);
    PutBookmarksInStoredOrder(h);
    EXPECT_EQ(Bytes(h), BigEndian32({FourCC("BkMk"), kDocResourceVersion, 10, 70000}));
    // Reading drops the header, so what remains equals the bare offsets.
    CheckBookmarkCompatibility(&h, true);
    EXPECT_EQ(Bytes(h), offsets);
    EXPECT_FALSE(gLiveDocument.changed);
    DisposeHandle(h);

    // Bookmark names: the count word, then the strings as bytes.
    std::vector<UInt8> names(8);
    WriteDocResourceHeader(names.data(), FourCC("BkMk"));
    const UInt16 count = 2;
    names.insert(names.end(), {UInt8(count & 0xFF), UInt8(count >> 8), 1, 'A', 1, 'B'});
    // The count was laid down low byte first; on a big-endian host its two bytes are exchanged to
    // make it native there too.
    if (std::endian::native == std::endian::big) std::swap(names[8], names[9]);
    h = MakeHandle(names);
    PutBookmarkNamesInStoredOrder(h);
    std::vector<UInt8> namesStored = BigEndian32({FourCC("BkMk"), kDocResourceVersion});
    namesStored.insert(namesStored.end(), {0, 2, 1, 'A', 1, 'B'});
    EXPECT_EQ(Bytes(h), namesStored);
    DisposeHandle(h);

    // Tabs: first stop and count, then every kind and position slot.
    std::vector<UInt8> tabs(8 + 208, 0);
    WriteDocResourceHeader(tabs.data(), FourCC("Tabs"));
    const SInt32 first = 7, used = 2;
    std::memcpy(tabs.data() + 8, &first, 4);
    std::memcpy(tabs.data() + 12, &used, 4);
    const SInt16 kinds[2] = {1, 3}, positions[2] = {256, 512};
    std::memcpy(tabs.data() + 16, kinds, 4);
    std::memcpy(tabs.data() + 116, positions, 4);
    h = MakeHandle(tabs);
    // The slots past the two used stops are zero, which reads the same in either order, so the
    // round trip below holds although the reader swaps counted entries only.
    PutTabsInStoredOrder(h);
    std::vector<UInt8> tabsStored = BigEndian32({FourCC("Tabs"), kDocResourceVersion, 7, 2});
    tabsStored.resize(8 + 208, 0);
    std::memcpy(tabsStored.data() + 16, "\x00\x01\x00\x03", 4);
    std::memcpy(tabsStored.data() + 116, "\x01\x00\x02\x00", 4);
    EXPECT_EQ(Bytes(h), tabsStored);
    ASSERT_EQ(CheckTabCompatibility(&h, true), 1);
    const std::vector<UInt8> read = Bytes(h);
    // The comparison starts behind the header, so it does not fix the order in which the check
    // leaves the header.
    EXPECT_EQ(std::vector<UInt8>(read.begin() + 8, read.end()),
              std::vector<UInt8>(tabs.begin() + 8, tabs.end()))
        << "the stops read back as they were in memory";
    EXPECT_FALSE(gLiveDocument.changed);
    DisposeHandle(h);
}

// True means the header is not in the host's order. A null handle behind a valid address answers
// false.
TEST_F(DocResourceHeaderTest, BookmarkNamesReportTheirOrder) {
    Handle native = MakeHandle(Native32({FourCC("BkMk"), kDocResourceVersion}));
    Handle foreign = MakeHandle(BigEndian32({FourCC("BkMk"), kDocResourceVersion}));
    EXPECT_FALSE(CheckBookmarkNamesSwapped(&native));
    EXPECT_TRUE(CheckBookmarkNamesSwapped(&foreign));
    Handle none = nullptr;
    EXPECT_FALSE(CheckBookmarkNamesSwapped(&none));
    DisposeHandle(native);
    DisposeHandle(foreign);
}

// With no tag to go by, a list is judged by its contents against the length of the text. A
// doubtful one raises a question, and the answer decides whether it is widened, swapped or left as
// it is.
TEST_F(DocResourceHeaderTest, HeaderlessListsAreJudgedAndConvertedAsTheOperatorChooses) {
    struct Case {
        const char* name;
        std::vector<UInt8> stored;
        bool confirm, widen, swap;
        std::vector<UInt8> expected;
        bool asked;
    };
    const std::vector<UInt8> three16 = {10, 0, 20, 0, 0xFF, 0xFF}; // 10, 20, -1 as native 16-bit
    // The last entry is -2 because -1 is FF FF in both orders and would hide a forgotten swap.
    const std::vector<UInt8> three16BigEndian = {0, 10, 0, 20, 0xFF, 0xFE};
    // Widening keeps the sign, so -1 becomes 0xFFFFFFFF. Big-endian 10 read natively on a
    // little-endian host is 167772160, far past a text of 100 bytes, which is why that list is
    // questioned. The last case prepares a yes to everything, yet the list must stay unchanged
    // because nothing is asked.
    const Case cases[] = {
        {"16-bit, widened", three16, true, true, false, Native32({10, 20, UInt32(-1)}), true},
        {"16-bit from the other order, swapped and widened", three16BigEndian, true, true, true,
         Native32({10, 20, UInt32(-2)}), true},
        {"descending 32-bit, cancelled", Native32({10, 5}), false, false, false, Native32({10, 5}), true},
        {"32-bit from the other order, swapped", BigEndian32({10, 5}), true, false, true, Native32({10, 5}),
         true},
        {"ascending 32-bit within the text: used as is", Native32({5, 10}), true, true, true,
         Native32({5, 10}), false},
    };
    // Only the length of 100 matters here, as the limit for offsets. TearDown disposes of the
    // handle.
    PtrToHand(std::string(100, 'x').data(), &myTextResource, 100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnswerBookmarkConversionForTesting(true, c.confirm, c.widen, c.swap);
        Handle h = MakeHandle(c.stored);
        CheckBookmarkCompatibility(&h, true);
        EXPECT_EQ(Bytes(h), c.expected);
        // The last case expects false right after cases that did ask, so the record must not carry
        // over from one check to the next.
        EXPECT_EQ(LastBookmarkConversionQuestion().asked, c.asked);
        DisposeHandle(h);
    }
}

TEST_F(DocResourceHeaderTest, TheQuestionSaysWhatLooksWrong) {
    PtrToHand(std::string(100, 'x').data(), &myTextResource, 100);
    struct Case {
        std::vector<UInt8> stored;
        bool looks16, notAscending, outOfRange;
    };
    // Offset 500 lies past the 100-byte text. The six bytes of the last case are no whole number
    // of 32-bit values; their first four, read as one on a little-endian host, make 131073, hence
    // out of range as well.
    const Case cases[] = {
        {Native32({10, 5}), false, true, false},
        {Native32({10, 500}), false, false, true},
        {{1, 0, 2, 0, 3, 0}, true, false, true},
    };
    for (const Case& c : cases) {
        // The prepared answer declines the conversion, since this test looks at the question and
        // not at the resulting list.
        AnswerBookmarkConversionForTesting(true, false, false, false);
        Handle h = MakeHandle(c.stored);
        CheckBookmarkCompatibility(&h, true);
        const BookmarkConversionQuestion asked = LastBookmarkConversionQuestion();
        EXPECT_TRUE(asked.asked);
        EXPECT_EQ(asked.looks16, c.looks16);
        EXPECT_EQ(asked.notAscending, c.notAscending);
        EXPECT_EQ(asked.outOfRange, c.outOfRange);
        DisposeHandle(h);
    }
}

TEST_F(DocResourceHeaderTest, TheDialogTakesAMacrosAnswer) {
    const ResFileRefNum resources = OpenResFile(ORVALIS_RESOURCE_FILE, fsRdPerm);
    ASSERT_GT(resources, 0);
    // Prepared answers are switched off so that the call goes through the dialog, which
    // gAutoDialogAnswer then answers: 1 confirms and 2 cancels.
    AnswerBookmarkConversionForTesting(false, false, false, false);
    for (const auto& [answer, expected] : {std::pair{SInt16(1), true}, std::pair{SInt16(2), false}}) {
        gAutoDialogAnswer = answer;
        // Both start as true so that the checks below prove the dialog writes them, even when it
        // is cancelled.
        bool widen = true;
        bool swap = true;
        EXPECT_EQ(PleaseConvertBookmarks(true, false, true, &widen, &swap), expected);
        EXPECT_FALSE(widen);
        EXPECT_FALSE(swap);
    }
    // TearDown does not reset this global; left set, it could answer a dialog in a later test.
    gAutoDialogAnswer = 0;
    CloseResFile(resources);
}

} // namespace
