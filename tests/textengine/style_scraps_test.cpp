// Style scraps and object soups: applying them to text, appending one scrap to another, converting their
// byte order, and refusing damaged ones without reading past them.
#include "engine_fixture.h"

#include "platform/bytes.h"
#include "textengine/style_scrap.h"

#include <cstring>

namespace {

// The parts of a run that the tests vary: where it starts, its face bits and its size.
struct Element {
    SInt32 start;
    UInt8 face;
    SInt16 size = 12;
};

// A scrap in the host's order with a 2- or 4-byte header.
Handle MakeScrap(const std::vector<Element>& elements, Size header = 2) {
    // Cleared memory matters with the four-byte header: only its first two bytes are written, and
    // the other two stay zero.
    Handle h = NewHandleClear(header + Size(elements.size()) * kStyleScrapElementSize);
    UInt16 count = UInt16(elements.size());
    // The count sits in the first two bytes whichever header is used.
    std::memcpy(*h, &count, 2);
    for (size_t i = 0; i < elements.size(); i++) {
        StyleScrapElement element;
        element.start = elements[i].start;
        element.record.style = MakeStyle(elements[i].face, elements[i].size);
        // Elements follow the header directly and are packed, so element i starts at header + i
        // times the element size.
        WriteStyleScrapElement(reinterpret_cast<UInt8*>(*h) + header + i * kStyleScrapElementSize, element);
    }
    return h;
}

// Reduces a scrap to pairs of start and face. The check has to come first, because it fills in the
// shape that gives the count and that each read needs.
std::vector<std::pair<SInt32, int>> ScrapFaces(Handle scrap) {
    StyleScrapShape shape;
    EXPECT_EQ(CheckStyleScrap(scrap, &shape), noErr);
    std::vector<std::pair<SInt32, int>> out;
    for (SInt32 i = 0; i < shape.count; i++) {
        StyleScrapElement e = ReadStyleScrapElement(scrap, shape, i);
        out.emplace_back(e.start, e.record.style.face);
    }
    return out;
}

TEST_F(EngineTest, ScrapsWithEitherHeaderApplyAlike) {
    // The two scraps carry the same runs and differ only in their size and in where the first
    // element begins.
    for (Size header : {2, 4}) {
        SCOPED_TRACE(header);
        // Replaces the text and styles of the previous round, so the second header is not tested
        // on text that already has the faces.
        WEUseText(NewHandle(0), we, false);
        Insert(0, std::string(12, 'x'));
        Handle scrap = MakeScrap({{0, kWEBold}, {4, 0}, {7, kWEItalic}}, header);
        // Scrap offsets count from the start of the target range: with the range at 2, the runs at
        // 0, 4 and 7 land at 2, 6 and 9, and the last one reaches to 12.
        ASSERT_EQ(_WEApplyStyleScrap(2, 12, scrap, we, nullptr, 0), noErr);
        // The first two characters lie outside the range, so their face is read from the text, not
        // assumed.
        EXPECT_EQ(RunFaces(), (std::vector<std::pair<SInt32, int>>{
                                  {0, StyleAt(0).face}, {2, kWEBold}, {6, 0}, {9, kWEItalic}}));
        EXPECT_TRUE(RecordIsConsistent(we));
        DisposeHandle(scrap);
    }
}

TEST(StyleScraps, CombiningShiftsTheAppendedRunsBehindTheFirstText) {
    Handle appended = MakeScrap({{0, kWEBold}});
    Handle extended = MakeScrap({{0, 0}});
    // The first scrap is appended to the second. The 5 is the length of the text the second one
    // describes, so the appended run moves from 0 to 5.
    ASSERT_EQ(WECombineStyles(appended, extended, 5), noErr);
    EXPECT_EQ(ScrapFaces(extended), (std::vector<std::pair<SInt32, int>>{{0, 0}, {5, kWEBold}}));
    // Without a length the runs follow the last run's start.
    Handle more = MakeScrap({{0, kWEItalic}, {2, 0}});
    // With length 0 the last run counts as one character long. It starts at 5, so the new runs are
    // shifted by 6 and go from 0 and 2 to 6 and 8.
    ASSERT_EQ(WECombineStyles(more, extended, 0), noErr);
    EXPECT_EQ(ScrapFaces(extended),
              (std::vector<std::pair<SInt32, int>>{{0, 0}, {5, kWEBold}, {6, kWEItalic}, {8, 0}}));
    // A missing scrap to append is no error.
    EXPECT_EQ(WECombineStyles(nullptr, extended, 3), noErr);
    for (Handle h : {appended, extended, more})
        DisposeHandle(h);
}

TEST_F(EngineTest, DamagedScrapsAreRefusedBeforeAnythingChanges) {
    Insert(0, std::string(10, 'x'));
    // Makes a cleared scrap whose size need not fit its count. The count is written only when
    // there are two bytes to hold it.
    auto withSize = [](Size size, UInt16 count) {
        Handle h = NewHandleClear(size);
        if (size >= 2) std::memcpy(*h, &count, 2);
        return h;
    };
    struct Case {
        const char* name;
        Handle scrap;
    };
    // Each scrap breaks one rule. The torn one has room for its single element but 7 bytes left
    // over, and the four-byte one has room for two elements while counting one. The lowest offset
    // is written as a subtraction because 2147483648 does not fit an int.
    const Case cases[] = {
        {"shorter than its count", withSize(1, 0)},
        {"count says two, one element", withSize(2 + 20, 2)},
        {"count says one, no element", withSize(2, 1)},
        {"a torn element", withSize(2 + 20 + 7, 1)},
        {"four-byte header, wrong count", withSize(4 + 40, 1)},
        {"a run starting at the lowest offset there is", MakeScrap({{0, kWEBold}, {-2147483647 - 1, 0}})},
        {"a run starting before its text", MakeScrap({{-1, kWEBold}})},
    };
    // Serves as the undamaged partner, so the combining calls can fail only because of the other
    // scrap.
    Handle good = MakeScrap({{0, kWEBold}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto before = RunFaces();
        EXPECT_EQ(_WEApplyStyleScrap(0, 10, c.scrap, we, nullptr, 0), weBadStyleScrapErr);
        EXPECT_EQ(WEPasteStylesOnly(c.scrap, we, 0, 0), weBadStyleScrapErr);
        // Damage is tried on both sides, since the call reads the scrap it appends as well as the
        // one it extends.
        EXPECT_EQ(WECombineStyles(c.scrap, good, 3), weBadStyleScrapErr);
        EXPECT_EQ(WECombineStyles(good, c.scrap, 3), weBadStyleScrapErr);
        EXPECT_EQ(RunFaces(), before);
        DisposeHandle(c.scrap);
    }
    // After all those failed calls the good scrap still holds its single run.
    EXPECT_EQ(ScrapFaces(good), (std::vector<std::pair<SInt32, int>>{{0, kWEBold}}));
    DisposeHandle(good);
}

// Runs moved behind a text so long that their starts would pass the largest offset are refused, and the
// scrap they were to extend stays as it was.
TEST(StyleScraps, CombiningRefusesRunsThatWouldStartPastTheLargestOffset) {
    // The start 0x7FFFFFF0 is 15 below the largest offset, so moving it by 100 would overflow.
    // With length 0 the shift comes from the last run's start, which is just as far out.
    struct Case {
        const char* name;
        SInt32 appendedStart;
        SInt32 extendedStart;
        SInt32 firstTextLength;
    } const cases[] = {
        {"appended run far out", 0x7FFFFFF0, 0, 100},
        {"extended run far out", 0, 0x7FFFFFF0, 100},
        {"after the last run", 0x7FFFFFF0, 0x7FFFFFF0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Handle appended = MakeScrap({{c.appendedStart, kWEBold}});
        Handle extended = MakeScrap({{c.extendedStart, 0}});
        const Size before = GetHandleSize(extended);
        EXPECT_EQ(WECombineStyles(appended, extended, c.firstTextLength), weBadStyleScrapErr);
        // The size shows that no room was added before the refusal, and the next check shows that
        // the old run was not moved.
        EXPECT_EQ(GetHandleSize(extended), before);
        EXPECT_EQ(ScrapFaces(extended), (std::vector<std::pair<SInt32, int>>{{c.extendedStart, 0}}));
        DisposeHandle(appended);
        DisposeHandle(extended);
    }
}

TEST(StyleScraps, SwappingTwiceRestoresAndBigEndianFacesAreRecognised) {
    // 70000 does not fit 16 bits, so swapping only half of the four-byte start would show.
    Handle scrap = MakeScrap({{0, kWEBold | kWEItalic, 18}, {70000, kWEUnderline, 9}});
    // A copy of all the bytes, so the round trip is compared in full and not just in the fields a
    // reader looks at.
    std::vector<char> original(*scrap, *scrap + GetHandleSize(scrap));
    ASSERT_EQ(SwapStyle(scrap, 0), 1);
    // Stored big-endian by this program: the start is big-endian and the face sits in byte 11.
    const UInt8* p = reinterpret_cast<const UInt8*>(*scrap) + 2;
    // The second element begins 20 bytes after the first.
    EXPECT_EQ(ReadBE32(p + 20), 70000u);
    EXPECT_EQ(p[11], kWEBold | kWEItalic);
    ASSERT_EQ(SwapStyle(scrap, 0), 1);
    EXPECT_EQ(std::vector<char>(*scrap, *scrap + GetHandleSize(scrap)), original);

    // A writer that stored the face in byte 10 of its big-endian element.
    UInt8* q = reinterpret_cast<UInt8*>(*scrap) + 2;
    // Goes to big-endian, moves each face from byte 11 to byte 10, and swaps back. The second swap
    // has to find the face in its other place, or the faces checked below would be lost.
    SwapStyle(scrap, 0);
    for (UInt8* element : {q, q + 20})
        std::swap(element[10], element[11]);
    SwapStyle(scrap, 0);
    StyleScrapShape shape;
    ASSERT_EQ(CheckStyleScrap(scrap, &shape), noErr);
    EXPECT_EQ(ReadStyleScrapElement(scrap, shape, 0).record.style.face, kWEBold | kWEItalic);
    EXPECT_EQ(ReadStyleScrapElement(scrap, shape, 1).record.style.face, kWEUnderline);
    EXPECT_EQ(ReadStyleScrapElement(scrap, shape, 1).record.style.size, 9);
    // Without a scrap the result is 0, where the successful swaps above gave 1.
    EXPECT_EQ(SwapStyle(nullptr, 0), 0);
    DisposeHandle(scrap);
}

TEST_F(EngineTest, PastingStylesOnlyRepeatsThePatternOverEveryRange) {
    Insert(0, std::string(20, 'x'));
    // Gives the whole text face 0 first, so any character touched outside the ranges would show.
    SetStyle(0, 20, MakeStyle(0));
    WESetSelection(0, 5, 0, we);
    WESetSelection(10, 16, 1, we);
    // The last run counts as one character, so the pattern is two characters long: one bold, one
    // italic.
    Handle pattern = MakeScrap({{0, kWEBold}, {1, kWEItalic}});
    ASSERT_EQ(WEPasteStylesOnly(pattern, we, 8, 1), noErr);
    std::string faces;
    // Writes one digit for each character's face, with 1 for bold and 2 for italic.
    for (SInt32 i = 0; i < 20; i++)
        faces += char('0' + StyleAt(i).face);
    // The first range holds five characters and ends on bold. The second begins with bold again,
    // so the pattern restarts at each range and is not carried on.
    EXPECT_EQ(faces, "12121000001212120000");
    EXPECT_EQ(std::string(*Rec().text, 20), std::string(20, 'x'));
    EXPECT_TRUE(RecordIsConsistent(we));
    DisposeHandle(pattern);
}

// A soup of entries: character offset, type, data bytes, object size; sizes may be falsified.
Handle MakeSoup(const std::vector<std::pair<SInt32, std::string>>& entries, SInt32 badSize = 0,
                Point objectSize = Point{20, 30}) {
    // Each entry is a 24-byte header followed directly by its data, without padding. The header
    // bytes that are not filled in stay zero.
    Handle h = NewHandle(0);
    for (const auto& [offset, data] : entries) {
        UInt8 header[24] = {};
        // A nonzero bad size goes into the header while the real data is still appended, so the
        // header then disagrees with the bytes behind it.
        SInt32 size = badSize ? badSize : SInt32(data.size());
        OSType type = FourCC("PICT");
        std::memcpy(header, &offset, 4);
        std::memcpy(header + 4, &type, 4);
        std::memcpy(header + 12, &size, 4);
        std::memcpy(header + 16, &objectSize, 4);
        PtrAndHand(header, h, 24);
        PtrAndHand(data.data(), h, Size(data.size()));
    }
    return h;
}

TEST_F(EngineTest, SoupEntriesBecomeObjectsOnTheirCharacters) {
    // The literal is split because "\x01b" would be read as the single character 0x1B. The object
    // characters are at offsets 1 and 3.
    Insert(0, "a\x01"
              "b\x01");
    // The three bytes of "one" put the second header at byte 27, so the walk must cope with
    // entries at odd positions.
    Handle soup = MakeSoup({{1, "one"}, {3, "second"}});
    ASSERT_EQ(_WEApplySoup(0, soup, we), noErr);
    // These two stop the test on failure, because the object is used further down.
    ASSERT_NE(StyleAt(1).extra, nullptr);
    ASSERT_NE(StyleAt(3).extra, nullptr);
    EXPECT_EQ(StyleAt(0).extra, nullptr);
    EXPECT_EQ(WEGetObjectSize(StyleAt(3).extra).h, 30);
    EXPECT_TRUE(RecordIsConsistent(we));
    // Deleting an object's character frees the object (the sanitizer sees a leak otherwise).
    ASSERT_EQ(_WEDeleteRange(1, 2, we), noErr);
    EXPECT_TRUE(RecordIsConsistent(we));
    DisposeHandle(soup);
}

TEST_F(EngineTest, SoupEntriesWithImpossibleSizesStopTheWalk) {
    Insert(0, "\x01\x01\x01");
    // A size of -24 would cancel the 24-byte header and keep a walk on the same entry forever.
    // 1000 reaches past the 28-byte soup, and 0x7FFFFFF0 plus the header overflows 32 bits.
    for (SInt32 bad : {-1, -24, 1000, 0x7FFFFFF0}) {
        SCOPED_TRACE(bad);
        Handle soup = MakeSoup({{0, "data"}}, bad);
        EXPECT_EQ(_WEApplySoup(0, soup, we), weBadStyleScrapErr);
        EXPECT_EQ(StyleAt(0).extra, nullptr);
        DisposeHandle(soup);
    }
    Handle torn = MakeSoup({{0, "data"}});
    // Cuts the soup inside its first header, so there is not even a whole size field to read.
    SetHandleSize(torn, 10);
    EXPECT_EQ(_WEApplySoup(0, torn, we), weBadStyleScrapErr);
    DisposeHandle(torn);
    EXPECT_TRUE(RecordIsConsistent(we));
}

// An object no wider or taller than nothing is damage: the soup is refused before its text goes in, so
// the layout never measures such an object.
TEST_F(EngineTest, SoupEntriesWithNegativeObjectSizesAreRefused) {
    Insert(0, "\x01\x01\x01");
    // A negative width, a negative height and the lowest value in both. The data size is correct
    // each time, so only the object size can cause the refusal.
    for (const Point size : {Point{20, -32768}, Point{-1, 30}, Point{-32768, -32768}}) {
        SCOPED_TRACE(std::to_string(size.v) + " x " + std::to_string(size.h));
        Handle soup = MakeSoup({{0, "data"}}, 0, size);
        EXPECT_EQ(_WEApplySoup(0, soup, we), weBadStyleScrapErr);
        EXPECT_EQ(StyleAt(0).extra, nullptr);
        // Taken before the insertion, to show that the refused soup also kept its one character
        // out.
        const SInt32 length = WEGetTextLength(we);
        WESetSelection(0, 0, 0, we);
        EXPECT_EQ(WEInsert("\x01", 1, nullptr, soup, we, 0), weBadStyleScrapErr);
        EXPECT_EQ(WEGetTextLength(we), length) << "nothing was inserted";
        DisposeHandle(soup);
    }
    // The largest 16-bit width passes, so the rule looks at the sign and not at how big the object
    // is.
    Handle wide = MakeSoup({{0, "data"}}, 0, Point{20, 32767});
    EXPECT_EQ(_WEApplySoup(0, wide, we), noErr) << "a wide object is no damage";
    DisposeHandle(wide);
    EXPECT_TRUE(RecordIsConsistent(we));
}

} // namespace

namespace {

TEST_F(EngineTest, RunInfoDescribesTheRunOfAnOffsetInTextAndInScraps) {
    Insert(0, std::string(10, 'x'));
    SetStyle(0, 10, MakeStyle(0));
    // Splits the text into runs 0..3, 3..6 and 6..10. Offset 4 must report the middle one, and
    // offset 9 the last, which ends with the text.
    SetStyle(3, 6, MakeStyle(kWEItalic, 18));
    WERunInfo info;
    WEGetRunInfo(4, &info, we);
    EXPECT_EQ(info.start, 3);
    EXPECT_EQ(info.end, 6);
    EXPECT_EQ(info.style.style.size, 18);
    WEGetRunInfo(9, &info, we);
    EXPECT_EQ(info.end, 10);

    // A scrap does not store the length of its text, so its last run has no real end and reports
    // kWELastScrapRunEnd.
    Handle scrap = MakeScrap({{0, 0}, {5, kWEBold}, {9, kWEItalic}});
    struct Case {
        SInt32 offset, index, start, end;
        UInt8 face;
    };
    // A run includes its start but not its end: offset 4 is still in run 0, while 5 is already in
    // run 1. Offset 100 is past every start and belongs to the last run.
    const Case cases[] = {
        {0, 0, 0, 5, 0}, {4, 0, 0, 5, 0}, {5, 1, 5, 9, kWEBold}, {100, 2, 9, kWELastScrapRunEnd, kWEItalic}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        EXPECT_EQ(WEOffsetToRunFromScrap(c.offset, scrap), c.index);
        WEGetRunInfoFromScrap(c.offset, &info, scrap);
        EXPECT_EQ(std::make_pair(info.start, info.end), std::make_pair(c.start, c.end));
        EXPECT_EQ(info.style.style.face, c.face);
    }
    DisposeHandle(scrap);
    // No scrap reads as a single run, index 0, from 0 to the same open end, whatever offset is
    // asked for.
    WEGetRunInfoFromScrap(50, &info, nullptr);
    EXPECT_EQ(std::make_pair(info.start, info.end), std::make_pair(SInt32(0), kWELastScrapRunEnd));
    EXPECT_EQ(WEOffsetToRunFromScrap(50, nullptr), 0);
}

} // namespace
