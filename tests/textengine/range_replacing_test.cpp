// Many ranges replaced at once leave the record exactly as replacing them one at a time does: the text, the
// runs and their styles, the UTF-16 copy, the caret and the typing style; records that cannot be replaced in
// one pass are left untouched.
#include "engine_fixture.h"

#include <random>

namespace {

using Runs = std::vector<std::pair<SInt32, int>>;

// Drives two records side by side: `we`, inherited from the base fixture, and `other`, made here.
// Fill gives both the same content, ReplaceBothWays edits each in its own way, and ExpectAlike
// demands the same outcome, so the one-at-a-time result serves as the expected value.
class RangeReplacing : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Rect fields run top, left, bottom, right: the text is 200 pixels wide and the view 100
        // high.
        LongRect dest{0, 0, 1000, 200};
        LongRect view{0, 0, 100, 200};
        ASSERT_EQ(WENew(&dest, &view, 0, &other), noErr);
        auto hook = &FixedAdvancePixelToChar;
        ASSERT_EQ(WESetInfo(FourCC("p2c "), &hook, other), noErr);
    }
    void TearDown() override {
        // The second record goes first, while what the base fixture set up still stands.
        WEDispose(other);
        EngineTest::TearDown();
    }
    // The same styled text in both records: faces change at each of the cuts.
    void Fill(const std::string& text, const std::vector<SInt32>& cuts) {
        for (WEReference record : {we, other}) {
            ASSERT_EQ(_WEInsertText(0, text.data(), SInt32(text.size()), record), noErr);
            SInt32 from = 0;
            // One pass more than there are cuts, the last one running to the text's end. Cuts 4,
            // 8, 12 in 16 characters give 0..4 plain, 4..8 bold, 8..12 italic and 12..16 plain;
            // neighbours always differ, so each cut is a real run boundary.
            for (size_t i = 0; i <= cuts.size(); i++) {
                const SInt32 to = i < cuts.size() ? cuts[i] : SInt32(text.size());
                const WETextStyle style = MakeStyle(UInt8(i % 3 == 0 ? 0 : i % 3 == 1 ? kWEBold : kWEItalic));
                ASSERT_EQ(_WESetStyleRange(from, to, weDoAll, &style, record), noErr);
                from = to;
            }
            CreateATSUInfo(nullptr, nullptr, record);
            WECalText(record);
        }
    }
    // Pairs each run's start with its face, looked up through the style index. The index itself is
    // left out, so the two records may keep their styles in different slots and still compare
    // equal.
    static Runs FacesOf(WEReference record) {
        const WERec& r = RecordOf(record);
        Runs out;
        for (SInt32 i = 0; i < r.runCount; i++)
            out.emplace_back(RunsOf(r)[i].start, StylesOf(r)[RunsOf(r)[i].styleIndex].record.style.face);
        return out;
    }
    static std::string TextIn(WEReference record) {
        return std::string(*RecordOf(record).text, size_t(RecordOf(record).textLength));
    }
    // Replaces the ranges in `we` at once and in `other` one at a time, first to last, as replace all did.
    void ReplaceBothWays(const std::vector<WEReplacement>& ranges, const std::string& texts) {
        // Ranges are given in offsets of the original text, but `other` has already changed by the
        // time a later one is applied. After {2, 6} takes 2 characters, `moved` is -2 and the
        // range {7, 13} is selected at 5..11.
        SInt32 moved = 0;
        for (const WEReplacement& k : ranges) {
            WESetSelection(k.start + moved, k.end + moved, kWESelectSet, other);
            ASSERT_EQ(WEInsert(texts.data() + k.offset, k.length, nullptr, nullptr, other, 0), noErr);
            moved += k.length - (k.end - k.start);
        }
        ASSERT_EQ(WEReplaceRanges(ranges.data(), SInt32(ranges.size()),
                                  reinterpret_cast<const UInt8*>(texts.data()), we),
                  noErr);
    }
    void ExpectAlike() {
        EXPECT_EQ(TextIn(we), TextIn(other));
        EXPECT_EQ(FacesOf(we), FacesOf(other));
        EXPECT_TRUE(RecordIsConsistent(we));
        SInt32 start = 0, end = 0, otherStart = 0, otherEnd = 0;
        WEGetSelection(&start, &end, 0, we);
        WEGetSelection(&otherStart, &otherEnd, 0, other);
        EXPECT_EQ(std::make_pair(start, end), std::make_pair(otherStart, otherEnd));
        EXPECT_EQ(Rec().typingStyle.style.face, RecordOf(other).typingStyle.style.face);
        EXPECT_EQ(Rec().lineCount, RecordOf(other).lineCount);
    }

    WEReference other = nullptr;
};

TEST_F(RangeReplacing, EdgesOfRunsAndOfTheTextAgreeWithOneAtATime) {
    // "aaaa|bbbb|cccc|dddd" in plain, bold, italic and plain again.
    const std::string text = "aaaabbbbccccdddd";
    const std::vector<SInt32> cuts{4, 8, 12};
    // Each range is start, end, offset into `texts`, length. "across run boundaries" puts "XY"
    // over 2..6 and "Z" over 7..13, which leaves "aaXYbZddd".
    const struct {
        const char* name;
        std::vector<WEReplacement> ranges;
        std::string texts;
    } cases[] = {
        {"at the very start and end", {{0, 2, 0, 1}, {14, 16, 1, 3}}, "XYYY"},
        {"whole runs deleted, neighbours join", {{4, 8, 0, 0}, {8, 12, 0, 0}}, ""},
        {"a whole run given a longer text", {{4, 8, 0, 6}}, "XXXXXX"},
        {"across run boundaries", {{2, 6, 0, 2}, {7, 13, 2, 1}}, "XYZ"},
        {"touching ranges", {{3, 4, 0, 1}, {4, 5, 1, 1}, {5, 9, 2, 0}}, "XY"},
        {"everything but one character", {{0, 15, 0, 0}}, ""},
        {"everything by new text", {{0, 16, 0, 3}}, "new"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh pair of records. Tearing down first balances the SetUp the
        // framework has already run, and its final TearDown balances the last one here.
        TearDown();
        SetUp();
        Fill(text, cuts);
        ReplaceBothWays(c.ranges, c.texts);
        ExpectAlike();
    }
}

TEST_F(RangeReplacing, ManyRandomRangesAgreeWithOneAtATime) {
    // A fixed seed repeats the same rounds on each run, so the round number in the trace is enough
    // to find a failure again.
    std::mt19937 random(98);
    for (int round = 0; round < 20; round++) {
        SCOPED_TRACE(round);
        TearDown();
        SetUp();
        std::string text;
        for (int i = 0; i < 400; i++)
            text += i % 23 == 22 ? '\r' : char('a' + random() % 26);
        std::vector<SInt32> cuts;
        for (SInt32 at = SInt32(random() % 20) + 1; at < SInt32(text.size()); at += SInt32(random() % 40) + 1)
            cuts.push_back(at);
        Fill(text, cuts);
        std::vector<WEReplacement> ranges;
        std::string texts;
        // Ranges come out ascending and without overlap: 1 to 6 characters each, clipped to the
        // text's end, with gaps of 0 to 29. A gap of 0 makes two ranges touch.
        for (SInt32 at = SInt32(random() % 10); at < SInt32(text.size());) {
            const SInt32 end = std::min<SInt32>(at + SInt32(random() % 6) + 1, SInt32(text.size()));
            const SInt32 length = SInt32(random() % 5);
            // The offset is the size of `texts` before this range's characters are appended, so
            // this must come before the next line.
            ranges.push_back({at, end, SInt32(texts.size()), length});
            texts += std::string(size_t(length), random() % 2 ? '\r' : 'Z');
            at = end + SInt32(random() % 30);
        }
        ReplaceBothWays(ranges, texts);
        ExpectAlike();
    }
}

TEST_F(RangeReplacing, RecordsThatTakeOneAtATimeAreLeftAlone) {
    const std::vector<WEReplacement> ranges{{0, 2, 0, 1}};
    const struct {
        const char* name;
        // A feature to switch on first, or -1 when the ranges themselves are the reason for
        // refusal.
        SInt16 feature;
        std::vector<WEReplacement> ranges;
    } cases[] = {
        {"undo kept", weFUndo, ranges},
        {"intelligent paste", weFIntCutAndPaste, ranges},
        {"out of order", -1, {{4, 6, 0, 1}, {0, 2, 0, 1}}},
        {"past the end", -1, {{4, 40, 0, 1}}},
        {"nothing left", -1, {{0, 8, 0, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Fill("abcdefgh", {4});
        if (c.feature >= 0) WEFeatureFlag(c.feature, 1, we);
        // Read after the feature is set, so that only the refused call could change it.
        const UInt32 mods = WEGetModCount(we);
        EXPECT_EQ(WEReplaceRanges(c.ranges.data(), SInt32(c.ranges.size()),
                                  reinterpret_cast<const UInt8*>("X"), we),
                  weCantUndoErr);
        EXPECT_EQ(Text(), "abcdefgh");
        EXPECT_EQ(WEGetModCount(we), mods);
        EXPECT_TRUE(RecordIsConsistent(we));
    }
}

} // namespace
