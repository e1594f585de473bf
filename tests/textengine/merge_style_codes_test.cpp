// The style codes at the start of a merge text: what each sets, where the text proper begins, and where
// the last code of a kind stands.
#include "textengine/merge_style_codes.h"

#include "foundation/keyword_dictionary.h"
#include "foundation/program_colors.h"
#include "platform/pstring.h"
#include "platform/resources.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

namespace {

// Packs the input into a Pascal string, runs the reader and hands back the text it leaves after
// the codes; the mask comes out through the pointer. Style, start and end are passed straight on,
// so a test may give null for those it does not want.
std::string Read(const std::string& input, WETextStyle* style, UInt16 interest, UInt16* mask, SInt16* start,
                 SInt16* end) {
    Str255 in, out;
    // The first byte holds the length and the characters start at index 1, so an input may have at
    // most 255 bytes.
    in[0] = UInt8(input.size());
    std::memcpy(in + 1, input.data(), input.size());
    *mask = GetTextMergeAttributes(in, out, style, interest, start, end);
    return std::string(PStringView(out));
}

// Colour numbers and names come from the application's resources.
class MergeStyleCodes : public ::testing::Test {
  protected:
    void SetUp() override {
        resources = OpenResFile(ORVALIS_RESOURCE_FILE, fsRdPerm);
        ASSERT_GT(resources, 0);
    }
    void TearDown() override {
        ForgetColorTables();
        // TearDown runs even when the assertion in SetUp has failed, so the file is closed only if
        // it was really opened.
        if (resources > 0) CloseResFile(resources);
    }
    ResFileRefNum resources = -1;
};

// The mask is compared exactly, so a case also fails when a code reports an attribute too many. A
// null expect means the style must come out unchanged, as with the unclosed font name, which sets
// its mask bit but leaves the font alone.
struct CodeCase {
    const char* input;
    UInt16 mask;
    const char* text;
    std::function<void(WETextStyle&)> expect; // what the codes change in a bold 12-point black style
};

TEST_F(MergeStyleCodes, EachCodeSetsItsAttributeAndTheTextFollowsTheCodes) {
    RGBColor red{};
    // Colour 3 is read from the resources rather than written out here, and both the number 3 and
    // the name "Red" must lead to it.
    ASSERT_TRUE(GetOVColor(3, &red, 0));
    const CodeCase cases[] = {
        {"Hello there", 0, "Hello there", nullptr},
        {"\\b1 \\i1 word", kMergeBold | kMergeItalic, "word", [](WETextStyle& s) { s.face = 1 | 2; }},
        {"\\b0 x", kMergeBold, "x", [](WETextStyle& s) { s.face = 0; }},
        {"\\b", kMergeBold, "", [](WETextStyle& s) { s.face = 0; }},
        {"\\u1 \\e1 \\d1 x", kMergeUnderline | kMergeExtended | kMergeShadow, "x",
         [](WETextStyle& s) { s.face = 1 | 4 | 64 | 16; }},
        {"\\fc\"$FF8000\"", kMergeColor, "",
         [](WETextStyle& s) {
             // Each pair of hex digits fills a 16-bit component by being repeated: FF gives
             // 0xFFFF, 80 gives 0x8080 and 00 gives 0.
             s.color = RGBColor{0xFFFF, 0x8080, 0};
         }},
        {"\\fc3 x", kMergeColor, "x", [=](WETextStyle& s) { s.color = red; }},
        {"\\fc\"Red\"!", kMergeColor, "!", [=](WETextStyle& s) { s.color = red; }},
        {"\\b1 \\\\ word", kMergeBold, " word", nullptr},
        {"\\fs24 \\b65535 x", kMergeSize | kMergeBlue, "x",
         [](WETextStyle& s) {
             s.size = 24;
             // After \fs24 the \b sets the blue component, so the face must stay bold as it was.
             s.color.blue = 65535;
         }},
        {"\\fr4096 \\fg8192 \\fb0 x", kMergeRed | kMergeGreen | kMergeBlue, "x",
         [](WETextStyle& s) {
             s.color = RGBColor{4096, 8192, 0};
         }},
        {"\\fs12Hello", kMergeSize, "Hello", [](WETextStyle& s) { s.size = 12; }},
        {"\\fs12 \\fs30 x", kMergeSize, "x", [](WETextStyle& s) { s.size = 30; }},
        {"\\x Hello", 0, "x Hello", nullptr},
        {"\\fi1 x", 0, "i1 x", nullptr},
        {"\\b1 \\fs9", kMergeBold | kMergeSize, "", [](WETextStyle& s) { s.size = 9; }},
        {"\\fn\"Unclosed", kMergeFont, "", nullptr},
        {"", 0, "", nullptr},
    };
    for (const CodeCase& c : cases) {
        SCOPED_TRACE(c.input);
        WETextStyle style;
        style.face = 1;
        style.size = 12;
        // Copied before the codes are read, so attributes that a case does not name are checked
        // for staying as they were.
        WETextStyle expected = style;
        // Calling an empty std::function throws, hence the test.
        if (c.expect) c.expect(expected);
        UInt16 mask = 0;
        // Starting at -1 shows that both are written, as 0, even when no kind is asked for.
        SInt16 start = -1, end = -1;
        EXPECT_EQ(Read(c.input, &style, 0, &mask, &start, &end), c.text);
        EXPECT_EQ(mask, c.mask);
        EXPECT_EQ(style.face, expected.face);
        EXPECT_EQ(style.size, expected.size);
        EXPECT_TRUE(style.color == expected.color);
        EXPECT_EQ(style.font, expected.font);
        EXPECT_EQ(start, 0) << "no code is of interest";
        EXPECT_EQ(end, 0);
    }
}

TEST_F(MergeStyleCodes, AQuotedFontIsLookedUpByNameAndABlankAfterItIsText) {
    WETextStyle style;
    // A value to be overwritten: if the name were not looked up, -7 would remain and the
    // comparison below would fail.
    style.font = -7;
    UInt16 mask = 0;
    EXPECT_EQ(Read("\\fn\"Geneva\" Hi", &style, 0, &mask, nullptr, nullptr), " Hi");
    EXPECT_EQ(mask, kMergeFont);
    // \x06 is the length byte for the six letters; the escape ends there because G is not a hex
    // digit.
    EXPECT_EQ(style.font, FindFontFamilyByName(reinterpret_cast<ConstStr255Param>("\x06Geneva"), false));
}

TEST_F(MergeStyleCodes, TheLastCodeOfTheKindAskedForIsFoundWithItsEndingBlank) {
    const struct {
        const char* input;
        UInt16 interest;
        // Positions count from 1, as in the Pascal string, and include both ends: in "\b1 \fs24
        // Hello" the size code runs from its backslash at 5 to its blank at 10. Both are 0 when no
        // such code is found, as when ordinary text comes before it.
        SInt16 start, end;
    } cases[] = {
        {"\\b1 \\fs24 Hello", kMergeSize, 5, 10}, {"\\fs12 \\fs24 x", kMergeSize, 7, 12},
        {"\\b1 \\fs24 Hello", kMergeBold, 1, 4},  {"\\b1\\i1 x", kMergeBold, 1, 3},
        {"\\fn\"Geneva\" x", kMergeFont, 1, 11},  {"\\fs24", kMergeSize, 1, 5},
        {"\\fs24 \\b1 x", kMergeBold, 0, 0}, // in font mode that code is the blue component
        {"\\b1 \\fs24 Hello", 0xFFFF, 5, 10},     {"Hello \\fs24 ", kMergeSize, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        UInt16 mask = 0;
        SInt16 start = -1, end = -1;
        Read(c.input, nullptr, c.interest, &mask, &start, &end);
        EXPECT_EQ(start, c.start);
        EXPECT_EQ(end, c.end);
    }
}

TEST_F(MergeStyleCodes, AHugeNumberAndAFullLengthTextAreReadSafely) {
    // 3 characters of code, 250 digits and 2 more make 255, exactly what a Str255 holds, and the
    // number is far beyond any integer type.
    const std::string digits = "\\fs" + std::string(250, '9') + " x";
    WETextStyle style;
    Str255 in, out;
    in[0] = 255;
    std::memcpy(in + 1, digits.data(), 255);
    const UInt16 mask = GetTextMergeAttributes(in, out, &style, 0, nullptr, nullptr);
    EXPECT_EQ(mask, kMergeSize);
    // The x is the very last byte of the string, so this also checks that reading goes right up to
    // the full length.
    EXPECT_EQ(std::string(PStringView(out)), "x");
    EXPECT_EQ(style.size, 32767) << "a size beyond what a size holds is the largest";
    // With neither a text nor a style to fill in, the mask must still be the same.
    EXPECT_EQ(GetTextMergeAttributes(in, nullptr, nullptr, 0, nullptr, nullptr), kMergeSize);
}

} // namespace
