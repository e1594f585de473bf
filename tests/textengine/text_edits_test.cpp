// Inserting, deleting and restyling text keeps the text, runs, style table, lines and UTF-16 copy in step.
#include "engine_fixture.h"

#include "foundation/error_dialog.h"

#include <random>

namespace {

using Runs = std::vector<std::pair<SInt32, int>>;

// A record without text still has one line, one run and one style, so code that looks up offset 0
// finds an entry. The run array also holds an entry past the last run; with no text it starts at
// 1, one more than the text length.
TEST_F(EngineTest, NewRecordHoldsOneEmptyLineRunAndStyle) {
    EXPECT_EQ(Rec().textLength, 0);
    EXPECT_EQ(Rec().lineCount, 1);
    EXPECT_EQ(Rec().runCount, 1);
    EXPECT_EQ(RunsOf(Rec())[1].start, 1);
    EXPECT_EQ(Rec().styleCount, 1);
    EXPECT_EQ(StylesOf(Rec())[0].refCount, 1);
    EXPECT_TRUE(RecordIsConsistent(we));
}

// A pending typing style wins over the run found at the insertion point. Inserting "ab" at 0
// therefore puts a plain run in front and moves the bold run's start from 0 to 2, instead of
// making the new text bold.
TEST_F(EngineTest, InsertingAtTheStartOfABoldRunTakesTheTypingStyle) {
    Insert(0, "hello");
    SetStyle(0, 5, MakeStyle(kWEBold));
    Rec().typingStyle.style = MakeStyle(0);
    // The style counts only while this bit is set, so the two are set together.
    Rec().stateBits |= kWEStateTypingStyle;
    Insert(0, "ab");
    EXPECT_EQ(Text(), "abhello");
    EXPECT_EQ(RunFaces(), (Runs{{0, 0}, {2, kWEBold}}));
    EXPECT_TRUE(RecordIsConsistent(we));
}

// After "xx" the first run covers 0..6 and the italic run 6..10. Offset 6 belongs to both edges,
// and the run before it wins, so "yy" takes the first run's face and italic starts at 8.
TEST_F(EngineTest, InsertingInsideOrAfterARunWithoutTypingStyleExtendsIt) {
    Insert(0, "aaaabbbb");
    SetStyle(4, 8, MakeStyle(kWEItalic));
    Insert(2, "xx"); // inside the first run
    Insert(6, "yy"); // at the boundary: joins the run before it
    EXPECT_EQ(Text(), "aaxxaayybbbb");
    // This test never styles the first four characters, so the expected face is read from the
    // record rather than assumed to be plain.
    EXPECT_EQ(RunFaces(), (Runs{{0, StyleAt(0).face}, {8, kWEItalic}}));
    EXPECT_TRUE(RecordIsConsistent(we));
}

TEST_F(EngineTest, DeletingJoinsRunsAndDropsWholeRuns) {
    struct Case {
        const char* name;
        SInt32 start, end;
        // The start and face of each run expected after the deletion. Deleting 3..12 leaves two
        // plain pieces that now touch and must merge into one run; deleting 5..7 leaves three bold
        // characters, so the last plain run starts at 8.
        Runs runs;
    };
    // The fixture text is 15 characters: plain 0..5, bold 5..10, plain 10..15.
    const Case cases[] = {
        {"whole middle run", 5, 10, {{0, 0}}},
        {"across both boundaries", 3, 12, {{0, 0}}},
        {"front of the bold run", 5, 7, {{0, 0}, {5, kWEBold}, {8, 0}}},
        {"tail of the text", 12, 15, {{0, 0}, {5, kWEBold}, {10, 0}}},
        {"from the start into the bold run", 0, 7, {{0, kWEBold}, {3, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty text replaces the one left by the previous case, so each case deletes from the
        // same 15 characters.
        WEUseText(NewHandle(0), we, false);
        Insert(0, "aaaaabbbbbccccc");
        // Setting the whole range plain first makes the case independent of the style the
        // insertion picked up, such as the typing style a deletion leaves behind.
        SetStyle(0, 15, MakeStyle(0));
        SetStyle(5, 10, MakeStyle(kWEBold));
        ASSERT_EQ(_WEDeleteRange(c.start, c.end, we), noErr);
        EXPECT_EQ(RunFaces(), c.runs);
        EXPECT_EQ(Rec().textLength, 15 - (c.end - c.start));
        EXPECT_TRUE(RecordIsConsistent(we));
    }
}

// The style of the first deleted character, here bold, has nowhere to live once its text is gone,
// so it is kept as the typing style. The runs return to the shape of a new record, with the entry
// past the last run at 1.
TEST_F(EngineTest, DeletingEverythingKeepsTheFirstStyleForTyping) {
    Insert(0, "abcdef");
    SetStyle(0, 3, MakeStyle(kWEBold));
    SetStyle(3, 6, MakeStyle(kWEItalic));
    ASSERT_EQ(_WEDeleteRange(0, 6, we), noErr);
    EXPECT_EQ(Rec().runCount, 1);
    EXPECT_EQ(RunsOf(Rec())[0].start, 0);
    EXPECT_EQ(RunsOf(Rec())[1].start, 1);
    EXPECT_EQ(Rec().typingStyle.style.face, kWEBold);
    EXPECT_TRUE(Rec().stateBits & kWEStateTypingStyle);
    EXPECT_TRUE(RecordIsConsistent(we));
}

TEST_F(EngineTest, StyleRangesSplitAndJoinRuns) {
    struct Step {
        SInt32 start, end;
        UInt8 face;
        Runs runs;
    };
    // Applied one after another to 20 plain characters.
    const Step steps[] = {
        {5, 10, kWEBold, {{0, 0}, {5, kWEBold}, {10, 0}}},
        {10, 15, kWEBold, {{0, 0}, {5, kWEBold}, {15, 0}}}, // joins the run before
        {2, 5, kWEBold, {{0, 0}, {2, kWEBold}, {15, 0}}},   // joins the run after
        {2, 4, 0, {{0, 0}, {4, kWEBold}, {15, 0}}},         // only the front of the run joins the one before
        {6, 8, kWEItalic, {{0, 0}, {4, kWEBold}, {6, kWEItalic}, {8, kWEBold}, {15, 0}}},
        {0, 20, 0, {{0, 0}}},
    };
    Insert(0, std::string(20, 'x'));
    SetStyle(0, 20, MakeStyle(0));
    for (const Step& s : steps) {
        SCOPED_TRACE(::testing::Message() << s.start << ".." << s.end);
        SetStyle(s.start, s.end, MakeStyle(s.face));
        EXPECT_EQ(RunFaces(), s.runs);
        EXPECT_TRUE(RecordIsConsistent(we));
    }
}

TEST_F(EngineTest, TogglingAFaceWorksAgainstTheFaceCommonToTheRange) {
    Insert(0, "abcdef");
    SetStyle(0, 6, MakeStyle(0));
    // Only half the range is bold, so the face common to 0..6 is plain and the first toggle adds
    // bold rather than flipping each character.
    SetStyle(0, 3, MakeStyle(kWEBold));
    // Not bold throughout: toggling makes it bold everywhere; then bold throughout: toggling clears it.
    SetStyle(0, 6, MakeStyle(kWEBold), weDoFace | weDoToggleFace);
    EXPECT_EQ(RunFaces(), (Runs{{0, kWEBold}}));
    SetStyle(0, 6, MakeStyle(kWEBold), weDoFace | weDoToggleFace);
    EXPECT_EQ(RunFaces(), (Runs{{0, 0}}));
}

TEST_F(EngineTest, DeletingTextAfterAnObjectAtTheEndKeepsTheObject) {
    // The literal is split because a hex escape takes every hex digit that follows: "\x01cd" in
    // one piece would swallow the c and d. The character at offset 2 stands for the object.
    Insert(0, "ab\x01"
              "cd");
    WEObjectReference object = nullptr;
    ASSERT_EQ(_WENewObject(FourCC("PICT"), NewHandle(4), we, &object), noErr);
    WETextStyle withObject;
    withObject.extra = object;
    SetStyle(2, 3, withObject, weDoExtra);
    // This deletion runs up to the end of the text, which leaves the object as the last character,
    // right before the place where typing continues.
    ASSERT_EQ(_WEDeleteRange(3, 5, we), noErr);
    EXPECT_EQ(StyleAt(2).extra, object);
    EXPECT_EQ(Rec().typingStyle.style.extra, nullptr);
    // Typing after the object must not copy its reference onto the new text.
    Insert(3, "z");
    EXPECT_EQ(StyleAt(3).extra, nullptr);
    EXPECT_TRUE(RecordIsConsistent(we));
}

// Edits shift the line starts behind them without breaking the lines again. With 20 characters to
// a line a new layout would start the third line at 40, but the insertion at 25 moves it to 45.
TEST_F(EngineTest, LinesFollowInsertionsAndDeletions) {
    Insert(0, std::string(50, 'a')); // three lines of 20, 20 and 10
    ASSERT_EQ(WECalText(we), noErr);
    ASSERT_EQ(Rec().lineCount, 3);
    Insert(25, "12345");
    EXPECT_EQ(LinesOf(Rec())[1].start, 20);
    EXPECT_EQ(LinesOf(Rec())[2].start, 45);
    // The starts at 20 and 45 both lie within the deleted range, so those lines disappear. The
    // entry past the last line then holds the new text length, 55 - 40 = 15.
    ASSERT_EQ(_WEDeleteRange(10, 50, we), noErr); // from the first line into the last
    EXPECT_EQ(Rec().lineCount, 1);
    EXPECT_EQ(LinesOf(Rec())[1].start, 15);
    EXPECT_TRUE(RecordIsConsistent(we));
}

TEST_F(EngineTest, FluxHookHearsEveryChange) {
    // The hook is a plain function pointer, so its lambda can't capture anything; a static can be
    // used without capture. It outlives the test body, hence the clear before use.
    static std::vector<std::pair<SInt32, SInt32>> heard;
    heard.clear();
    WEFluxProc flux = [](SInt32 offset, SInt32 delta, WEReference) { heard.emplace_back(offset, delta); };
    ASSERT_EQ(WESetInfo(FourCC("flux"), &flux, we), noErr);
    Insert(0, "abcdef");
    ASSERT_EQ(_WEDeleteRange(1, 4, we), noErr);
    // The hook gets the offset and the signed change in length: removing 1..4 is reported as -3 at
    // 1.
    EXPECT_EQ(heard, (std::vector<std::pair<SInt32, SInt32>>{{0, 6}, {1, -3}}));
}

// A scripted sequence of random edits against a model that keeps one face per character; after every
// step the text, each character's face and every invariant of the record must agree.
TEST_F(EngineTest, RandomEditsAgreeWithACharacterModel) {
    // The fixed seed makes a failing step come up again on the next run with the same standard
    // library; the distribution's results may differ between libraries.
    std::mt19937 random(20261210);
    auto pick = [&](SInt32 low, SInt32 high) {
        return std::uniform_int_distribution<SInt32>(low, high)(random);
    };
    const UInt8 faces[] = {0, kWEBold, kWEItalic, kWEUnderline, kWEBold | kWEItalic};

    ASSERT_NE(CreateATSUInfo(nullptr, nullptr, we), nullptr);
    SetStyle(0, 0, MakeStyle(0));
    std::string text;
    std::vector<UInt8> face;
    // An empty text has no character to hold a face, so the model remembers here what the next
    // insertion without a typing style will get.
    UInt8 emptyFace = 0;
    for (int step = 0; step < 3000; step++) {
        SCOPED_TRACE(step);
        // Half of the steps insert, two in ten delete and three in ten restyle, the last of them
        // by toggling. On an empty text the deleting and restyling steps do nothing.
        int op = pick(0, 9);
        std::string lastOp;
        SInt32 length = SInt32(text.size());
        if (op <= 4) {
            SInt32 offset = pick(0, length);
            std::string piece;
            // Starting at 32 keeps returns and other control characters out, while codes above 127
            // are included.
            for (SInt32 n = pick(1, 6); n > 0; n--)
                piece += char(pick(32, 255));
            // Deletions leave the typing style pending. Dropping it for about a third of the
            // insertions exercises the inheriting path as well.
            if (pick(0, 2) == 0) Rec().stateBits &= ~kWEStateTypingStyle;
            UInt8 newFace;
            // The face is predicted before the insertion, from the state the insertion will see.
            // Without a typing style the text takes the face of the character before it, or at
            // offset 0 that of the first character.
            if (Rec().stateBits & kWEStateTypingStyle)
                newFace = Rec().typingStyle.style.face;
            else
                newFace = length == 0 ? emptyFace : face[size_t(std::max(offset - 1, SInt32(0)))];
            lastOp = "insert " + std::to_string(piece.size()) + " at " + std::to_string(offset);
            Insert(offset, piece);
            text.insert(size_t(offset), piece);
            face.insert(face.begin() + offset, piece.size(), newFace);
        } else if (op <= 6 && length > 0) {
            SInt32 start = pick(0, length - 1), end = pick(start + 1, std::min(length, start + 30));
            lastOp = "delete " + std::to_string(start) + ".." + std::to_string(end);
            ASSERT_EQ(_WEDeleteRange(start, end, we), noErr);
            // Read before the erase, because the record must offer this face for typing once the
            // character is gone.
            UInt8 first = face[size_t(start)];
            text.erase(size_t(start), size_t(end - start));
            face.erase(face.begin() + start, face.begin() + end);
            EXPECT_EQ(Rec().typingStyle.style.face, first);
            if (text.empty()) emptyFace = first;
        } else if (length > 0) {
            SInt32 start = pick(0, length - 1), end = pick(start + 1, length);
            UInt8 f = faces[pick(0, 4)];
            bool toggle = op == 9;
            lastOp =
                "face " + std::to_string(f) + " on " + std::to_string(start) + ".." + std::to_string(end);
            SetStyle(start, end, MakeStyle(f),
                     toggle ? weDoFace | weDoToggleFace : weDoFace | weDoReplaceFace);
            // Starting with all bits set and masking with each character leaves just the bits that
            // the whole range shares.
            UInt8 common = 0xFF;
            for (SInt32 i = start; i < end; i++)
                common &= face[size_t(i)];
            for (SInt32 i = start; i < end; i++) {
                UInt8& c = face[size_t(i)];
                // Plain clears every face, even when toggling. Otherwise toggling clears the
                // requested bits that the range shares and sets the rest: with bold and italic
                // requested on a range that is bold throughout but only partly italic, bold goes
                // and italic is set everywhere.
                c = f == 0 ? 0 : toggle ? UInt8((c & ~(f & common)) | (f & ~common)) : f;
            }
        }
        // These checks assert rather than expect, since after the first difference later steps
        // would only compare two diverged states.
        ASSERT_EQ(Text(), text);
        ASSERT_TRUE(RecordIsConsistent(we)) << lastOp;
        for (SInt32 i = 0; i < SInt32(face.size()); i++)
            ASSERT_EQ(StyleAt(i).face, face[size_t(i)]) << "at " << i << " after " << lastOp;
    }
}

} // namespace
