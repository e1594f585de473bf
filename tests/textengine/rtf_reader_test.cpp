// The RTF reader: small documents as word processors write them, and damaged or hostile ones, each with
// the plain text and style runs it must give.
#include "textengine/rtf_reader.h"
#include "textengine/style_scrap.h"

#include "platform/memory.h"
#include "platform/text_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace {

struct Run {
    // Offset into the converted text, not into the RTF.
    SInt32 start;
    UInt8 face;
    // In points, where the RTF counts half points: \fs48 gives 24. The default lets cases that set
    // no size leave it out.
    SInt16 size = 12;
    bool operator==(const Run&) const = default;
};

// Lets a failed comparison print its runs readably. The face is widened to int because a UInt8
// would be printed as a character.
std::ostream& operator<<(std::ostream& out, const Run& r) {
    return out << "{" << r.start << ", face " << int(r.face) << ", size " << r.size << "}";
}

struct Converted {
    SInt16 status = 0;
    std::string text;
    std::vector<StyleScrapElement> elements;

    // Reduces the elements to what the case table compares; fonts and colours have tests of their
    // own that read `elements` directly.
    std::vector<Run> Runs() const {
        std::vector<Run> runs;
        for (const StyleScrapElement& e : elements)
            runs.push_back({e.start, e.record.style.face, e.record.style.size});
        return runs;
    }
};

// Converts a copy of the RTF in a buffer of exactly its length, so that a read past the end is caught by
// the address checker.
Converted Convert(const std::string& rtf) {
    Converted out;
    std::vector<char> buffer(rtf.begin(), rtf.end());
    // Goes in as the number of RTF bytes and comes back as the number of text bytes: the
    // conversion writes its result over its own input.
    SInt32 length = SInt32(buffer.size());
    Handle scrap = nullptr;
    out.status = ProcessRTF(buffer.data(), &length, &scrap);
    EXPECT_GE(length, 0);
    // Converting in place means the text may not outgrow the RTF it came from.
    EXPECT_LE(size_t(length), rtf.size());
    out.text.assign(buffer.data(), size_t(length));
    // The handle may stay null, which leaves `elements` empty. Otherwise the shape filled in by
    // the check is what locates each element, so the check has to come first.
    if (scrap) {
        StyleScrapShape shape;
        EXPECT_EQ(CheckStyleScrap(scrap, &shape), noErr);
        EXPECT_EQ(shape.headerSize, 2);
        for (SInt32 i = 0; i < shape.count; i++)
            out.elements.push_back(ReadStyleScrapElement(scrap, shape, i));
        // The handle belongs to the caller once the conversion returns, and the elements have been
        // copied out by now.
        DisposeHandle(scrap);
    }
    return out;
}

std::string Repeat(const std::string& s, int times) {
    std::string out;
    for (int i = 0; i < times; i++)
        out += s;
    return out;
}

// One row of the table below. A row that leaves out its last fields expects a clean finish and
// does not have its runs compared.
struct Case {
    const char* name;
    std::string rtf;
    std::string text;
    std::vector<Run> runs = {}; // empty: not checked
    SInt16 status = kRTFDone;
};

// Faces are bits, so I | U stands for one run that is both italic and underlined.
constexpr UInt8 B = bold, I = italic, U = underline;

const Case kCases[] = {
    {"plain", "{\\rtf1\\ansi Hello world}", "Hello world", {{0, 0}}},
    {"a keyword's space is eaten, the next one is text",
     "{\\rtf1\\ansi\\b Bold\\b0  plain\\par}",
     "Bold plain\r",
     {{0, B}, {4, 0}}},
    {"sizes and faces, the group's formatting ends with it",
     "{\\rtf1\\fs48 Big {\\i\\ul it}\\ulnone  x\\strike\\shad s}",
     "Big it xs",
     {{0, 0, 24}, {4, I | U, 24}, {6, 0, 24}, {8, strikeOut | dropShadow, 24}}},
    {"nested groups restore what was before them",
     "{\\rtf1 a{\\b b{\\i c}d}e}",
     "abcde",
     {{0, 0}, {1, B}, {2, B | I}, {3, B}, {4, 0}}},
    {"plain resets the character formatting",
     "{\\rtf1\\b\\i\\fs36 x\\plain y}",
     "xy",
     {{0, B | I, 18}, {1, 0}}},
    {"formatting that changes back before any text leaves one run",
     "{\\rtf1\\b\\b0 x\\i\\i0 y}",
     "xy",
     {{0, 0}}},
    {"unicode with one stand-in each", "{\\rtf1\\ansi\\uc1 caf\\u233?\\u8364? \\u8220?q\\u8221?}",
     "caf\x8E\xDB \xD2q\xD3"},
    {"unicode without stand-ins", "{\\rtf1\\uc0\\u233 x}", "\x8Ex"},
    {"two stand-ins, escapes count as one each", "{\\rtf1\\uc2\\u233\\'3f\\'3fz}", "\x8Ez"},
    {"a stand-in count ends with its group", "{\\rtf1{\\uc2\\u233}ab}",
     "\x8E"
     "ab"},
    {"unmappable unicode and a surrogate pair give one ? each", "{\\rtf1\\u1046?\\u-10179?\\u-8704?.}",
     "??"
     "."},
    {"negative units are the ones above 7FFF", "{\\rtf1\\u-1794?}", "?"},
    {"escapes in the document's code page", "{\\rtf1\\ansi\\ansicpg1252 \\'e9\\'80\\'93\\'94}",
     "\x8E\xDB\xD2\xD3"},
    {"raw high bytes in the document's code page", "{\\rtf1\\ansi caf\xE9}", "caf\x8E"},
    {"a Mac document's escapes are Mac Roman already", "{\\rtf1\\mac \\'8e\\'a5}", "\x8E\xA5"},
    {"an escape Mac Roman cannot hold becomes ?", "{\\rtf1\\ansi\\ansicpg1251 \\'c6\\'e0!}",
     "??"
     "!"},
    {"a font's character set decides its escapes",
     "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset161 Greek;}}\\f1 \\'f0\\f0 \\'f0}", "\xB9?"},
    {"table cells are tabs and rows end lines",
     "{\\rtf1\\trowd\\cellx100\\cellx200\\intbl A\\cell B\\cell\\row\\pard After\\par}", "A\tB\rAfter\r"},
    {"pictures and their binary data are skipped",
     "{\\rtf1 x{\\pict\\pngblip 89504e47}y{\\*\\shppict{\\pict\\bin4 }{\\x}}z}", "xyz"},
    {"document information, headers and field codes are skipped",
     "{\\rtf1{\\info{\\title T}{\\author A}}{\\header H}{\\field{\\*\\fldinst HYPERLINK x}{\\fldrslt "
     "Link}}.}",
     "Link."},
    {"an unknown destination after \\* is skipped, without it kept",
     "{\\rtf1 a{\\*\\unknownthing secret}b{\\unknownword kept}c}", "abkeptc"},
    {"special characters",
     "{\\rtf1 a\\tab b\\line c\\\nd\\{\\}\\\\\\~\\emdash\\endash\\bullet\\lquote\\rquote\\-e}",
     "a\tb\rc\rd{}\\\xCA\xD1\xD0\xA5\xD4\xD5"
     "e"},
    {"line ends in the source are not text", "{\\rtf1 one\r\ntwo\n}", "onetwo"},
    {"what follows the document's closing brace is not read", "{\\rtf1 a}}b{\\rtf1 c}", "a"},
    {"a closing brace before any group", "a}{\\rtf1 b}", "ab", {}, kRTFStrayClose},
    {"a Chinese document's characters are one ? each", "{\\rtf1\\ansi\\ansicpg936 \\'d6\\'d0\\'ce\\'c4!}",
     "?"
     "?!"},
    {"a Chinese font's characters are one ? each",
     "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}}\\f1 \\'d6\\'d0\\f0 x}",
     "?x"},
    {"Japanese pairs, half-width katakana and a lone lead byte",
     "{\\rtf1\\ansi\\ansicpg932 \\'93\\'fa\\'96\\'7b\\'b1\\'93{\\b x}}", "????x"},
    {"the stand-ins of a Chinese character are its two bytes", "{\\rtf1\\ansicpg936\\uc2\\u20013\\'d6\\'d0!}",
     "?!"},
    {"hidden text is not shown", "{\\rtf1 a{\\v secret}b\\v hid\\v0 c\\v x\\plain d}", "abcd"},
    {"a nested table's plain stand-in is skipped",
     "{\\rtf1\\intbl A\\nestcell{\\nonesttables B\\par}\\cell\\row}", "A\t\r"},
    {"spaces of other widths are spaces", "{\\rtf1 a\\u8201?b\\u8239?c\\u8203?d\\u8195?e}",
     "a b\xCA"
     "cd e"},
    {"a control word after a bullet is not its stand-in",
     "{\\rtf1\\u8226\\tab One\\par\\u-3913\\'b7\\tab Two}", "\xA5\tOne\r\xA5\tTwo"},
    {"footnotes are kept in brackets where they are referred to",
     "{\\rtf1 Text{\\super\\chftn}{\\footnote\\pard\\plain{\\super\\chftn} The  note\\par second line\\par}. "
     "More}",
     "Text[The note second line]. More"},
    {"an accent joins the letter before it", "{\\rtf1 o\\u770?k e\\u769?\\u769? x\\u770?}", "\x99k \x8E? x?"},
    {"the input ends inside a group", "{\\rtf1 {\\b a", "a", {{0, B}}, kRTFUnclosed},
    {"a broken escape is read as text", "{\\rtf1 a\\'zzb}", "azzb", {}, kRTFBadHex},
    {"an escape cut off by the end", "{\\rtf1 a\\'4", "a", {}, kRTFCutShort},
    {"a backslash at the very end", "{\\rtf1 ok\\", "ok", {}, kRTFCutShort},
    {"binary data running past the end", "{\\rtf1 ok{\\pict\\bin999 abc}}", "ok", {}, kRTFCutShort},
    {"binary data with a huge count", "{\\rtf1 ok\\bin99999999999999999999 abc}", "ok", {}, kRTFCutShort},
    {"numbers past 32 bits are bounded",
     "{\\rtf1\\fs99999999999999999999 big \\f-99999999999 x \\cf4294967297 y\\uc99999999999\\u65 abc}",
     "big x yA",
     {{0, 0, 1000}}},
    {"a keyword of a hundred letters is skipped",
     "{\\rtf1 " + Repeat("\\" + std::string(100, 'k'), 3) + " z}", "z"},
    {"10,000 groups deep",
     "{\\rtf1 " + Repeat("{", 10000) + "\\b deep" + Repeat("}", 10000) + " after}",
     "deep after",
     {{0, B}, {4, 0}},
     kRTFTooDeep},
    {"empty input", "", "", {}},
    {"not RTF at all", "just words", "just words", {{0, 0}}},
};

// Holds no state; it exists to give the parameterised test below its suite name.
class RtfReaderCases : public testing::TestWithParam<Case> {};

// Runs once for each row. Text and status are compared for every row, the runs where the row lists
// them, and the order of the elements wherever there is text.
TEST_P(RtfReaderCases, GiveTheirTextRunsAndStatus) {
    const Case& c = GetParam();
    const Converted out = Convert(c.rtf);
    EXPECT_EQ(out.text, c.text);
    EXPECT_EQ(out.status, c.status);
    if (!c.runs.empty()) {
        EXPECT_EQ(out.Runs(), c.runs);
    }
    // Rules that hold whatever the row lists: text has at least one element, the first starts at
    // 0, and starts rise strictly, so no two elements share an offset. The assertion stops the
    // test before front() could be called on an empty vector.
    if (!out.text.empty()) {
        ASSERT_FALSE(out.elements.empty());
        EXPECT_EQ(out.elements.front().start, 0);
        for (size_t i = 1; i < out.elements.size(); i++)
            EXPECT_LT(out.elements[i - 1].start, out.elements[i].start);
    }
}

// Makes one test out of each row and names it after the row.
INSTANTIATE_TEST_SUITE_P(RtfReader, RtfReaderCases, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) {
                             // Test names may not hold spaces or punctuation, so just letters and
                             // digits are kept: "empty input" becomes "emptyinput". Names must be
                             // unique, so two rows may not differ in punctuation alone.
                             std::string name;
                             // The cast matters because isalnum is undefined for negative values,
                             // which a plain char can have.
                             for (const char* p = info.param.name; *p; p++)
                                 if (std::isalnum(UInt8(*p))) name += *p;
                             return name;
                         });

TEST(RtfReader, ColoursComeFromTheColourTableAndBadIndexesAreBlack) {
    // The lone semicolon that opens the table is entry 0, which makes red entry 1. Indexes 9 and
    // -3 are outside the table and come out black like \cf0, so X, Y and K share one run and five
    // letters give three elements.
    const Converted out = Convert("{\\rtf1{\\colortbl;\\red255\\green0\\blue0;\\red0\\green128\\blue255;}"
                                  "\\cf1 R\\cf2 B\\cf9 X\\cf-3 Y\\cf0 K}");
    EXPECT_EQ(out.text, "RBXYK");
    ASSERT_EQ(out.elements.size(), 3u);
    const auto rgb = [&](size_t i) {
        const RGBColor& c = out.elements[i].record.style.color;
        return std::vector<int>{c.red, c.green, c.blue};
    };
    EXPECT_EQ(rgb(0), (std::vector<int>{0xFFFF, 0, 0}));
    // Colour parts widen from 8 to 16 bits by multiplying with 257, which takes 255 to exactly
    // FFFF and 128 to 32896.
    EXPECT_EQ(rgb(1), (std::vector<int>{0, 128 * 257, 0xFFFF}));
    EXPECT_EQ(out.elements[2].start, 2);
    EXPECT_EQ(rgb(2), (std::vector<int>{0, 0, 0}));
}

TEST(RtfReader, FontsAreFoundByNameWithTheirClassAsFallback) {
    // Fonts 1 and 2 have unknown names and go by their class, swiss to Helvetica and modern to
    // Courier. Font 3 has neither a known name nor a class and gives Times. Font 4 is recognised
    // as Courier despite the style words after it. Font 5 is defined twice, and the first
    // definition counts.
    const Converted out = Convert("{\\rtf1\\deff0{\\fonttbl{\\f0\\froman Times;}"
                                  "{\\f1\\fswiss Nowhere Sans Qz;}{\\f2\\fmodern Zzqx Mono;}{\\f3 Qqq Rrr;}"
                                  "{\\f4\\fnil Courier Bold Oblique;}{\\f5 Helvetica;}{\\f5 Courier;}}"
                                  "a\\f1 b\\f2 c\\f3 d\\f4 e\\f5 f\\f77 g}");
    EXPECT_EQ(out.text, "abcdefg");
    // No two neighbouring letters expect the same font, so each letter must have an element of its
    // own and the list has seven entries.
    std::vector<SInt16> fonts;
    for (const StyleScrapElement& e : out.elements)
        fonts.push_back(e.record.style.font);
    // An index missing from the table takes the document's default font, which merges with the run
    // before it only when that one uses it too.
    const std::vector<SInt16> expected = {kFontTimes,   kFontHelvetica, kFontCourier, kFontTimes,
                                          kFontCourier, kFontHelvetica, kFontTimes};
    EXPECT_EQ(fonts, expected);
}

TEST(RtfReader, RunsPastWhatTheScrapsCountHoldsAreAllKept) {
    // Bold is switched on before even characters and off before odd ones, so each character starts
    // a run. That makes 40000 runs, more than the 32767 a signed 16-bit count can hold. The last
    // character, 39999, is odd and therefore plain.
    std::string rtf = "{\\rtf1 ";
    for (int i = 0; i < 40000; i++)
        rtf += i % 2 ? "\\b0 x" : "\\b x";
    rtf += "}";
    const Converted out = Convert(rtf);
    EXPECT_EQ(out.text, std::string(40000, 'x'));
    // Has to stop the test on a mismatch, since back() below needs a non-empty vector.
    ASSERT_EQ(out.elements.size(), 40000u);
    EXPECT_EQ(out.elements.back().start, 39999);
    EXPECT_EQ(out.elements.back().record.style.face, 0);
}

// For this format the reader filters bytes rather than parsing: control bytes and those above 7F
// disappear, tabs and returns stay, and a line feed becomes a return.
TEST(RtfReader, AWordProcessorFileKeepsItsReadableText) {
    std::string doc = std::string("\xD0\xCF\x11\xE0", 4) + "Dear\x01 Sam,\nHello\r\tthere\x85";
    // Added separately because a zero inside the literal would end the string there.
    doc.push_back('\0');
    SInt32 length = SInt32(doc.size());
    ProcessDOC(doc.data(), &length);
    // The buffer keeps its old size, so what lies past the returned length is not part of the
    // result.
    EXPECT_EQ(doc.substr(0, size_t(length)), "Dear Sam,\rHello\r\tthere");
}

} // namespace

namespace {

TEST(RtfReader, CharactersTheScriptCannotHoldAreCountedAndNamedOnce) {
    // Hides the outer Case inside this test; these rows expect a tally instead of runs and a
    // status.
    struct Case {
        const char* name;
        std::string rtf;
        // Counts every occurrence, while `named` lists each character once, in order of first
        // appearance: 1046, 1078, 1046 give a count of 3 and two names.
        size_t count;
        std::u32string named;
    } cases[] = {
        {"Cyrillic", "{\\rtf1\\ansi \\u1046?\\u1078?\\u1046? ok}", 3, U"\u0416\u0436"},
        {"Cyrillic by code page", "{\\rtf1\\ansi\\ansicpg1251 \\'c6\\'e0}", 2, U"\u0416\u0430"},
        {"beyond 16 bits, one character", "{\\rtf1 \\u-10179?\\u-8704?}", 1, U"\U0001F600"},
        {"Chinese pairs", "{\\rtf1\\ansicpg936 \\'d6\\'d0\\'ce\\'c4}", 2, U"\u4E2D\u6587"},
        // Names in the font table and hidden text are not the script's text.
        {"neither font names nor hidden text",
         "{\\rtf1{\\fonttbl{\\f0\\fcharset134 \\'cb\\'ce;}}{\\v \\u1046?}ok}", 0, U""},
        {"an accent with its letter is held", "{\\rtf1 o\\u770?}", 0, U""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<char> buffer(c.rtf.begin(), c.rtf.end());
        SInt32 length = SInt32(buffer.size());
        // A tally for each row, so counts do not add up from one row to the next.
        UnheldTally unheld;
        // The null in place of a scrap handle asks for the text and the tally without style runs.
        ProcessRTF(buffer.data(), &length, nullptr, &unheld);
        EXPECT_EQ(unheld.count, c.count);
        // Reads the examples up to their terminating zero.
        EXPECT_EQ(std::u32string(unheld.examples.data()), c.named);
        EXPECT_EQ(size_t(std::count(buffer.begin(), buffer.begin() + length, '?')), c.count);
    }
}

} // namespace
