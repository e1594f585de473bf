// Mac Roman <-> Unicode conversion and length-prefixed strings.
#include "platform/pstring.h"
#include "platform/text_encoding.h"

#include <gtest/gtest.h>

namespace {

TEST(TextEncoding, EveryMacRomanByteRoundTrips) {
    std::string all;
    for (int c = 0; c < 256; ++c)
        all += char(c);
    // All 256 bytes go through at once, zero included, since std::string carries its length. If
    // two bytes shared one Unicode character, one of them could not come back.
    EXPECT_EQ(Utf8ToMacRoman(MacRomanToUtf8(all)), all);
    EXPECT_EQ(Utf16ToMacRoman(MacRomanToUtf16(all)), all);
    EXPECT_TRUE(Utf8FitsMacRoman(MacRomanToUtf8(all)));
}

TEST(TextEncoding, KnownCharacters) {
    struct Case {
        UInt8 macRoman;
        char16_t unicode;
    } cases[] = {
        {'A', u'A'},  {0x0D, u'\r'}, {0x80, u'Ä'}, {0x8E, u'é'}, {0xA5, u'•'}, {0xCA, u'\u00A0'},
        {0xD2, u'“'}, {0xD5, u'’'},  {0xDB, u'€'}, {0xDE, u'ﬁ'}, {0xF5, u'ı'}, {0xFF, u'ˇ'},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MacRomanToUnicode(c.macRoman), c.unicode) << int(c.macRoman);
        EXPECT_EQ(UnicodeToMacRoman(c.unicode), c.macRoman) << int(c.macRoman);
    }
}

TEST(TextEncoding, UnmappableCharactersBecomeQuestionMarks) {
    // The general currency sign, a CJK character, an emoji (two UTF-16 units) and a lone surrogate.
    EXPECT_EQ(Utf8ToMacRoman("a\u00A4b\u4E2Dc\U0001F600d"), "a?b?c?d");
    EXPECT_EQ(Utf16ToMacRoman(u"x\U0001F600y"), "x?y");
    EXPECT_EQ(Utf16ToMacRoman(std::u16string(1, char16_t(0xD800)) + u"z"), "?z");
    // Invalid UTF-8: a stray continuation byte and a truncated sequence.
    EXPECT_EQ(Utf8ToMacRoman("a\x80z\xE2\x82"), "a?z??");
    EXPECT_FALSE(Utf8FitsMacRoman("\u4E2D"));
    // Left unset on purpose: the call must store the question mark even when it returns false.
    UInt8 out;
    EXPECT_FALSE(UnicodeToMacRomanExact(0x00A4, &out));
    EXPECT_EQ(out, '?');
    // Look-alikes map onto the Mac Roman character.
    EXPECT_EQ(UnicodeToMacRoman(0x2126), 0xBD);
}

TEST(TextEncoding, AnAccentAfterItsLetterJoinsItAndEveryOtherCharacterIsOneQuestionMark) {
    const struct {
        const char* name;
        std::u16string utf16;
        std::string macRoman;
        size_t unheld;
    } cases[] = {
        {"o and circumflex", u"o\u0302k", "\x99k", 0},
        {"capitals, cedilla, ring, diaeresis of y", u"E\u0301C\u0327a\u030AY\u0308", "\x83\x82\x8C\xD9", 0},
        {"an accent with no letter of its kind", u"x\u0302", "x?", 1},
        {"two accents: the second stays alone", u"e\u0301\u0301", "\x8E?", 1},
        {"an accent at the start", u"\u0301a", "?a", 1},
        {"after a character not held", u"\u0416\u0301", "??", 2},
        {"beyond 16 bits, one character", u"a\U0001F600b", "a?b", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts at 99 to show that the count is set by the call and not added to what was there.
        size_t unheld = 99;
        EXPECT_EQ(Utf16ToMacRoman(c.utf16, &unheld), c.macRoman);
        EXPECT_EQ(unheld, c.unheld);
        std::string utf8;
        for (size_t i = 0; i < c.utf16.size(); ++i) {
            char32_t ch = c.utf16[i];
            // Joins a surrogate pair and steps over its second unit. For D83D DE00 this is 0x10000
            // + 0xF400 + 0x200 = 0x1F600. The table holds no lone high surrogate, so the extra
            // step stays inside the string.
            if (ch >= 0xD800 && ch <= 0xDBFF) ch = 0x10000 + ((ch - 0xD800) << 10) + (c.utf16[++i] - 0xDC00);
            AppendUtf8(utf8, ch);
        }
        std::u32string named;
        EXPECT_EQ(Utf8ToMacRoman(utf8, [&named](char32_t ch) { named += ch; }), c.macRoman);
        EXPECT_EQ(named.size(), c.unheld);
    }
}

TEST(TextEncoding, WindowsLatinRoundTripsThroughMacRomanWhereBothHoldTheCharacter) {
    size_t unheld = 0;
    // The literals are split because a hex escape takes in every hex digit after it, and the C, a
    // and f of "Caf" are hex digits.
    const std::string macRoman = WindowsLatinToMacRoman("\x93"
                                                        "Caf\xE9\x94 \x96 \x80\x81\x8E",
                                                        &unheld);
    EXPECT_EQ(macRoman, "\xD2"
                        "Caf\x8E\xD3 \xD0 \xDB??");
    EXPECT_EQ(unheld, 2u) << "an unassigned byte and a letter Mac Roman lacks";
    std::string back;
    // The two question marks are left out here, since what they replaced cannot be recovered.
    EXPECT_TRUE(MacRomanToWindowsLatin("\xD2"
                                       "Caf\x8E\xD3 \xD0 \xDB",
                                       &back));
    EXPECT_EQ(back, "\x93"
                    "Caf\xE9\x94 \x96 \x80");
    EXPECT_FALSE(MacRomanToWindowsLatin("\xAD", &back)) << "not equal sign: no Windows Latin form";
}

TEST(PString, SetCopyCompareAndNumbers) {
    Str255 a, b;
    // The length is a single byte, so 300 characters are cut to 255. Storing the length unchecked
    // would wrap it to 44.
    SetPString(a, std::string(300, 'x'));
    EXPECT_EQ(a[0], 255);
    Str31 small;
    // The size counts the length byte: a Str31 takes 32 bytes, which leaves room for 31
    // characters.
    CopyPString(a, small, sizeof small);
    EXPECT_EQ(small[0], 31);
    SetPString(b, "abc");
    EXPECT_FALSE(EqualPStrings(a, b));
    CopyPString(b, a);
    EXPECT_TRUE(EqualPStrings(a, b));
    // Written as a subtraction because 2147483648 does not fit an int, even with a minus sign
    // before it. The lowest value matters because it has no positive counterpart to convert.
    NumToString(-2147483647 - 1, a);
    EXPECT_EQ(PStringView(a), "-2147483648");
    NumToString(1234, a);
    EXPECT_EQ(PStringView(a), "1234");
}

} // namespace
