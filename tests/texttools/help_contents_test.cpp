// The help document's contents: bookmark lists and names read in either byte order and refused when
// damaged, titles from names or from the text, and the contents page with the section each entry opens.
#include "texttools/help_contents.h"

#include "foundation/error_dialog.h"
#include "platform/memory.h"
#include "platform/resources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<UInt8>;

// The shift picks the byte order: big walks down through 24, 16, 8 and 0, little walks up from 0.
// So 0x30303031 goes out as 30 30 30 31 or as 31 30 30 30.
void Put32(Bytes& out, UInt32 v, bool big) {
    for (int i = 0; i < 4; ++i)
        out.push_back(UInt8(big ? v >> (24 - 8 * i) : v >> (8 * i)));
}

Bytes Header(bool big) {
    Bytes out;
    Put32(out, FourCC("BkMk"), big);
    Put32(out, 0x30303031, big);
    return out;
}

// An unset bookmark of -1 passes through the unsigned cast as FF FF FF FF, which is the same in
// both orders.
Bytes List(const std::vector<SInt32>& offsets, bool big) {
    Bytes out = Header(big);
    for (SInt32 offset : offsets)
        Put32(out, UInt32(offset), big);
    return out;
}

// The count is passed apart from the names so that a test can declare more or fewer than follow.
// Each name is preceded by a single length byte, so one longer than 255 bytes would be written
// with a wrong length.
Bytes Names(const std::vector<std::string>& names, bool big, SInt16 count) {
    Bytes out = Header(big);
    // Made unsigned before it is split, so -2 becomes 0xFFFE and goes out as FF FE in big order.
    const UInt16 c = UInt16(count);
    out.push_back(UInt8(big ? c >> 8 : c));
    out.push_back(UInt8(big ? c : c >> 8));
    for (const std::string& name : names) {
        out.push_back(UInt8(name.size()));
        out.insert(out.end(), name.begin(), name.end());
    }
    return out;
}

// Each replacement is exactly as long as the stretch it covers, so the text stays 400 characters
// and the words stay at 0, 100 and 250, where the tests put their bookmarks.
std::string Text400() {
    std::string text(400, 'x');
    text.replace(0, 12, "Introduction");
    text.replace(100, 14, "Scrolling\rkeys");
    text.replace(250, 5, "Macro");
    return text;
}

TEST(HelpContents, ListsReadInEitherOrderAndOutsideOffsetsBecomeUnset) {
    for (bool big : {true, false}) {
        std::vector<SInt32> offsets;
        // With a text of 400 characters, 401 lies past the end and comes back as -1, the same
        // value as a bookmark stored unset.
        ASSERT_TRUE(ReadHelpBookmarkList(List({0, 100, -1, 401, 250}, big), 400, offsets)) << big;
        EXPECT_EQ(offsets, (std::vector<SInt32>{0, 100, -1, -1, 250})) << big;
    }
}

TEST(HelpContents, DamagedListsAreRefused) {
    Bytes ragged = List({0, 100}, true);
    // Leaves 15 bytes: the header, one whole offset and three bytes of the second.
    ragged.pop_back();
    Bytes foreign = List({0}, true);
    foreign[0] = 'X';
    const std::vector<Bytes> cases = {{}, {1, 2, 3}, ragged, foreign};
    for (const Bytes& bytes : cases) {
        // Starts with a value in it, so the emptiness check shows that a refused list also clears
        // what the caller held.
        std::vector<SInt32> offsets{7};
        EXPECT_FALSE(ReadHelpBookmarkList(bytes, 400, offsets)) << bytes.size();
        EXPECT_TRUE(offsets.empty());
    }
}

TEST(HelpContents, NamesAreBoundedByTheirSize) {
    struct Case {
        Bytes bytes;
        bool sound;
        std::vector<std::string> names;
    };
    Bytes cut = Names({"One", "Two"}, true, 2);
    // The length byte of "Two" still says 3 but only two bytes follow, so reading stops there and
    // keeps "One".
    cut.pop_back();
    const std::vector<Case> cases = {
        {Header(true), true, {}}, // the bare 8-byte header holds no names
        {Names({"One", "", "Three"}, true, 3), true, {"One", "", "Three"}},
        {Names({"One", "Two"}, false, 2), true, {"One", "Two"}},
        {cut, false, {"One"}},
        {Names({"One"}, true, 30000), false, {"One"}},
        {Names({"One"}, true, -2), false, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> names;
        EXPECT_EQ(ReadHelpBookmarkNames(c.bytes, names), c.sound) << c.bytes.size();
        EXPECT_EQ(names, c.names) << c.bytes.size();
    }
}

TEST(HelpContents, TitlesComeFromNamesOrTheTextAtTheBookmark) {
    const std::string text = Text400();
    const std::vector<SInt32> offsets = {0, 100, -1, 390, 250};
    // Shorter than the offsets, with an empty first name: entry 0 therefore takes its title from
    // the text, and entries 2 and 3 have no name at all.
    const std::vector<std::string> names = {"", "Keys"};
    EXPECT_EQ(HelpBookmarkTitle(text, offsets, names, 0, "?"), "Introductionxxxxxxxx");
    EXPECT_EQ(HelpBookmarkTitle(text, offsets, names, 1, "?"), "Keys");
    // Without names the title is 20 characters of the text, with the line break shown as a period
    // so that it stays on one line.
    EXPECT_EQ(HelpBookmarkTitle(text, offsets, {}, 1, "?"), "Scrolling.keysxxxxxx");
    EXPECT_EQ(HelpBookmarkTitle(text, offsets, names, 2, "?"), "?");
    EXPECT_EQ(HelpBookmarkTitle(text, offsets, names, 3, "?"), "xxxxxxxxxx"); // stops at the text's end
    EXPECT_EQ(HelpTextAtCharacter(text, 400, 20, "?"), "?");
    // A request for 1000 characters is cut to 255, although the text has 400 to give.
    EXPECT_EQ(HelpTextAtCharacter(text, 0, 1000, "?").size(), 255u);
}

TEST(HelpContents, EachEntryOpensTheSectionFromItsBookmarkToTheNext) {
    const std::string text = Text400();
    const HelpContentsPage page =
        BuildHelpContentsPage("Contents", text, {0, 100, 250}, {"A", "B", "C"}, "?");
    EXPECT_EQ(page.text, "Contents\rA\rB\rC\r");
    ASSERT_EQ(page.records.size(), 3u);
    // Each row is entry start, entry end, section start, section end, with ends exclusive.
    // "Contents" and its break fill 0 to 8, so "A" and its break take 9 and 10, and the entry ends
    // at 11. The last section runs to the text's end.
    const std::vector<std::vector<SInt32>> expected = {
        {9, 11, 0, 100}, {11, 13, 100, 250}, {13, 15, 250, 400}};
    for (size_t i = 0; i < 3; ++i) {
        const HelpContentsRecord& r = page.records[i];
        EXPECT_EQ((std::vector<SInt32>{r.entryStart, r.entryEnd, r.sectionStart, r.sectionEnd}), expected[i]);
    }
    // The heading opens nothing; an entry's line break still belongs to it.
    for (auto [offset, entry] : std::vector<std::pair<SInt32, SInt32>>{
             {0, -1}, {8, -1}, {9, 0}, {10, 0}, {12, 1}, {14, 2}, {15, -1}})
        EXPECT_EQ(HelpContentsEntryAt(page, offset), entry) << offset;
    // Every entry in one colour, dark enough to read on the white page.
    const RGBColor first = HelpContentsEntryColor(0);
    for (size_t i = 0; i < 4; ++i) {
        const RGBColor c = HelpContentsEntryColor(i);
        EXPECT_TRUE(c.red == first.red && c.green == first.green && c.blue == first.blue) << i;
        // A weighted sum of the 16-bit channels, in which green counts most; the limit is a
        // quarter of full white.
        EXPECT_LT(0.2126 * c.red + 0.7152 * c.green + 0.0722 * c.blue, 0.25 * 65535) << i;
    }
}

TEST(HelpContents, UnsetAndOutOfOrderBookmarksStillGiveRangesOfTheText) {
    const HelpContentsPage page =
        BuildHelpContentsPage("Contents", Text400(), {100, -1, 50, 250, 0}, {}, "?");
    ASSERT_EQ(page.records.size(), 5u);
    // A section ends at a later entry with a greater offset, or else at the text's end. The one at
    // 50 runs to 250, not to 100, because 100 comes earlier in the list; the one at 0 is last and
    // runs to 400. An unset entry has -1 for both ends.
    const std::vector<std::pair<SInt32, SInt32>> sections = {
        {100, 250}, {-1, -1}, {50, 250}, {250, 400}, {0, 400}};
    for (size_t i = 0; i < sections.size(); ++i) {
        EXPECT_EQ(page.records[i].sectionStart, sections[i].first) << i;
        EXPECT_EQ(page.records[i].sectionEnd, sections[i].second) << i;
        EXPECT_LE(page.records[i].sectionStart, page.records[i].sectionEnd) << i;
    }
}

class HelpContentsFile : public ::testing::Test {
  protected:
    void SetUp() override {
        SetErrorMessageRecording(true);
        // The tests count messages exactly, so any left by an earlier test must go first.
        ClearRecordedErrorMessages();
    }
    void TearDown() override {
        if (file > 0) CloseResFile(file);
        ClearRecordedErrorMessages();
    }
    // Builds a resource file from the given bytes and loads from it. Empty bytes leave the
    // resource out altogether, which is how a test tells an absent one from a damaged one. Call it
    // once per test, since TearDown closes only the last file opened.
    bool Load(const Bytes& list, const Bytes& names) {
        std::vector<ResourceEntry> entries;
        if (!list.empty()) entries.push_back({FourCC("BkMk"), 128, false, "", 0, list});
        if (!names.empty()) entries.push_back({FourCC("BmkN"), 128, false, "", 0, names});
        file = OpenResFileOfEntries("help", entries);
        // ASSERT_GT can't be used here, because it returns without a value and this method returns
        // a bool.
        EXPECT_GT(file, 0);
        return LoadHelpContentsResources("Instructions", 400, offsets, names_);
    }
    ResFileRefNum file = -1;
    std::vector<SInt32> offsets;
    std::vector<std::string> names_;
};

TEST_F(HelpContentsFile, SoundResourcesLoadWithoutMessages) {
    EXPECT_TRUE(Load(List({0, 100, 250}, false), Names({"A", "B"}, false, 2)));
    EXPECT_EQ(offsets, (std::vector<SInt32>{0, 100, 250}));
    EXPECT_EQ(names_, (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

TEST_F(HelpContentsFile, DamageIsReportedOnceAndTheRestKept) {
    Bytes ragged = List({0, 100}, true);
    ragged.pop_back();
    // The names are sound, yet the result is false: without a readable bookmark list there is
    // nothing to open.
    EXPECT_FALSE(Load(ragged, Names({"A"}, true, 1)));
    EXPECT_TRUE(offsets.empty());
    ASSERT_EQ(RecordedErrorMessages().size(), 1u);
    // Named in the user's words, not by the program's four-letter code.
    EXPECT_NE(RecordedErrorMessages()[0].find("(the bookmarks)"), std::string::npos)
        << RecordedErrorMessages()[0];
    EXPECT_EQ(RecordedErrorMessages()[0].find("BkMk"), std::string::npos);
}

TEST_F(HelpContentsFile, DamagedNamesLeaveTheBookmarks) {
    // The count claims 40 names and one follows. The load still succeeds, because the bookmarks
    // alone decide the result, and the name read before the break is kept.
    EXPECT_TRUE(Load(List({0, 100}, true), Names({"A"}, true, 40)));
    EXPECT_EQ(offsets, (std::vector<SInt32>{0, 100}));
    EXPECT_EQ(names_, (std::vector<std::string>{"A"}));
    ASSERT_EQ(RecordedErrorMessages().size(), 1u);
    EXPECT_NE(RecordedErrorMessages()[0].find("(the bookmark names)"), std::string::npos)
        << RecordedErrorMessages()[0];
    EXPECT_EQ(RecordedErrorMessages()[0].find("BmkN"), std::string::npos);
}

TEST_F(HelpContentsFile, NoBookmarksIsPlainTextWithoutMessages) {
    // The same false as for a damaged list; only the lack of a message tells the two apart.
    EXPECT_FALSE(Load({}, {}));
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

} // namespace
