// The text merge list: appending, reading with the remembered walk, changing, removing and swapping
// entries, a damaged list refused unchanged, and the test for entries still waiting for their values.
#include "texttools/text_merge.h"

#include "platform/memory.h"
#include "platform/pstring.h"
#include "session/live_document.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using Entry = std::array<std::string, 3>;

std::string Str(const Str255 s) {
    return std::string(PStringView(s));
}

// A failed ASSERT here only leaves this helper, so the calling test carries on and the entry and
// field in the message show where it went wrong.
void Set(SInt32 n, SInt16 field, const std::string& text) {
    Str255 s;
    SetPString(s, text);
    ASSERT_TRUE(SetTextMergeText(n, field, s)) << "entry " << n << " field " << field;
}

void MakeList(const std::vector<Entry>& entries) {
    for (const Entry& entry : entries) {
        // The count before appending is the index of the new entry, because entries are added at
        // the end.
        const SInt32 n = gLiveDocument.mergeEntries.entryCount;
        ASSERT_TRUE(AddTextMergeText());
        for (SInt16 field = 0; field < 3; ++field)
            Set(n, field, entry[size_t(field)]);
    }
}

// A function that returns a value can't use ASSERT_TRUE, hence EXPECT_TRUE.
Entry Read(SInt16 n) {
    Str255 k, r, p;
    EXPECT_TRUE(GetTextMergeText(n, k, r, p)) << "entry " << n;
    return {Str(k), Str(r), Str(p)};
}

std::vector<Entry> All() {
    std::vector<Entry> out;
    for (SInt16 n = 0; n < gLiveDocument.mergeEntries.entryCount; ++n)
        out.push_back(Read(n));
    return out;
}

// Lengths differ and some fields are empty, so a misplaced walk lands on visibly wrong text.
const std::vector<Entry> kSix = {
    {"NAME", "", "Your name?"},     {"CITY", "Lyon", "Which city?"}, {"DAY", "", ""},
    {"TIME", "8", "At what time?"}, {"HOST", "Ana", "Host?"},        {"SHOW", "", "Which show?"}};

TEST(TextMergeList, TheFirstEntryMakesTheListAndReadingContinuesAcrossChanges) {
    // Indices below are absolute, so the list must start out empty.
    ASSERT_EQ(gLiveDocument.mergeEntries.entries, nullptr);
    ASSERT_TRUE(AddTextMergeText());
    EXPECT_EQ(gLiveDocument.mergeEntries.entryCount, 1);
    // Three empty Pascal strings take one length byte each, hence 3 bytes.
    EXPECT_EQ(GetHandleSize(gLiveDocument.mergeEntries.entries), 3);
    EXPECT_EQ(Read(0), (Entry{"", "", ""}));
    Set(0, 0, "NAME");
    ASSERT_TRUE(RemoveTextMergeText(0));

    MakeList(kSix);
    EXPECT_EQ(Read(3), kSix[3]);
    EXPECT_EQ(Read(5), kSix[5]) << "continues from entry 3";
    // The keyword grows from 4 to 33 characters, so the entries after it move 29 bytes and an
    // offset remembered for entry 5 would be stale.
    Set(1, 0, "A MUCH LONGER KEYWORD THAN BEFORE");
    EXPECT_EQ(Read(5), kSix[5]) << "the remembered place is dropped when the list changes";
    EXPECT_EQ(Read(1)[0], "A MUCH LONGER KEYWORD THAN BEFORE");
    Set(1, 0, "");
    EXPECT_EQ(Read(4), kSix[4]);
    Str255 only;
    // Null skips an output; entry 2 has an empty third string.
    ASSERT_TRUE(GetTextMergeText(2, nullptr, nullptr, only));
    EXPECT_EQ(Str(only), "");
    EXPECT_FALSE(GetTextMergeText(6, only, nullptr, nullptr));
    EXPECT_FALSE(GetTextMergeText(-1, only, nullptr, nullptr));
}

TEST(TextMergeList, RemovingSwappingAndRefusals) {
    MakeList(kSix);
    // The two entries differ in size, 17 and 22 bytes with their length bytes, so this is more
    // than an exchange of equal blocks.
    ASSERT_TRUE(SwapTextMergeText(0, 1));
    EXPECT_EQ(Read(0), kSix[1]);
    EXPECT_EQ(Read(1), kSix[0]);
    ASSERT_TRUE(SwapTextMergeText(0, 1));
    EXPECT_EQ(All(), kSix) << "swapping twice restores the list";
    EXPECT_FALSE(SwapTextMergeText(0, 6));

    ASSERT_TRUE(RemoveTextMergeText(2));
    std::vector<Entry> expected = kSix;
    expected.erase(expected.begin() + 2);
    EXPECT_EQ(All(), expected);
    // Five entries remain, so index 4 is the last.
    ASSERT_TRUE(RemoveTextMergeText(4));
    expected.pop_back();
    EXPECT_EQ(All(), expected) << "the last entry is cut off";
    Str255 text;
    SetPString(text, "x");
    // Four entries are left, so index 4 is one past the end, just as field 3 is past fields 0 to
    // 2.
    EXPECT_FALSE(SetTextMergeText(4, 0, text));
    EXPECT_FALSE(SetTextMergeText(0, 3, text));
    EXPECT_FALSE(RemoveTextMergeText(4));
    while (gLiveDocument.mergeEntries.entryCount > 0)
        ASSERT_TRUE(RemoveTextMergeText(0));
    EXPECT_EQ(gLiveDocument.mergeEntries.entries, nullptr) << "removing the only entry frees the list";

    // A string that runs past the end of the handle: changes are refused and nothing moves.
    MakeList({{"A", "B", "C"}, {"D", "E", "F"}});
    (*gLiveDocument.mergeEntries.entries)[6] = 40;
    // The first entry fills offsets 0 to 5, so offset 6 is the length byte of "D". A length of 40
    // would run to offset 46 in a 12-byte handle. The copy takes an explicit size to cover the
    // whole handle.
    const std::string before(*gLiveDocument.mergeEntries.entries,
                             size_t(GetHandleSize(gLiveDocument.mergeEntries.entries)));
    // Index and field are both in range, so only the damage can cause the refusal.
    EXPECT_FALSE(SetTextMergeText(1, 1, text));
    EXPECT_FALSE(RemoveTextMergeText(1));
    EXPECT_EQ(std::string(*gLiveDocument.mergeEntries.entries,
                          size_t(GetHandleSize(gLiveDocument.mergeEntries.entries))),
              before);
}

TEST(TextMergeList, EntriesWaitForValuesUntilOneHasAReplacement) {
    // No list means nothing is waiting.
    EXPECT_FALSE(CheckForTextMergeFunction(nullptr, 0));
    MakeList({{"A", "", "a?"}, {"B", "", "b?"}});
    EXPECT_TRUE(
        CheckForTextMergeFunction(gLiveDocument.mergeEntries.entries, gLiveDocument.mergeEntries.entryCount));
    Set(1, 1, "bee");
    // One replacement is enough, although "A" still has none.
    EXPECT_FALSE(
        CheckForTextMergeFunction(gLiveDocument.mergeEntries.entries, gLiveDocument.mergeEntries.entryCount));
    // Only the replacements are emptied; the entries stay and wait again.
    ClearTextMergeReplaceWith();
    EXPECT_TRUE(
        CheckForTextMergeFunction(gLiveDocument.mergeEntries.entries, gLiveDocument.mergeEntries.entryCount));
}

} // namespace
