// Fonts and simple text: family numbers and names, metrics, widths that match the pen's advance, and
// text drawn at the baseline in each text mode.
#include "platform/drawing.h"
#include "platform/font_families.h"
#include "platform/pstring.h"
#include "platform/text_drawing.h"
#include "support/pascal_name.h"
#include "support/port_pixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Copies the name out of the local Str255, so the returned string outlives the buffer. A number
// with no family gives an empty string, which the tests below rely on.
std::string FontName(SInt16 family) {
    Str255 name;
    GetFontName(family, name);
    return std::string(PStringView(name));
}

// The bounding box of the pixels that are not white, or an empty rectangle.
Rect InkBounds(const TestWorld& w) {
    // Scans every pixel of the world's own bounds, so a world whose coordinates start elsewhere
    // than 0,0 is measured in its local coordinates.
    const Rect b = w.Bounds();
    Rect ink{};
    bool any = false;
    for (int v = b.top; v < b.bottom; ++v)
        for (int h = b.left; h < b.right; ++h) {
            if (w.At(h, v) == kWhitePixel) continue;
            // The first inked pixel seeds the rectangle. Without this, the zeros in ink would win
            // every minimum and left and top would stay 0. A lone pixel at h 12, v 7 gives left
            // 12, top 7, right 13, bottom 8.
            if (!any) ink = MakeRect(h, v, h + 1, v + 1);
            ink.left = std::min<SInt16>(ink.left, SInt16(h));
            ink.right = std::max<SInt16>(ink.right, SInt16(h + 1));
            ink.top = std::min<SInt16>(ink.top, SInt16(v));
            // Right and bottom are one past the last inked pixel, as in any Rect. Ink whose lowest
            // row is 29 therefore has bottom 30.
            ink.bottom = std::max<SInt16>(ink.bottom, SInt16(v + 1));
            any = true;
        }
    return ink;
}

TEST(TextDrawing, ClassicFamilyNumbersAndNamesRoundTrip) {
    constexpr SInt16 kFallingCellFont = 1583; // the falling-character background's cell font
    for (SInt16 family : std::initializer_list<SInt16>{systemFont, applicationFont, kFontNewYork, kFontGeneva,
                                                       kFontMonaco, kFontTimes, kFontHelvetica, kFontCourier,
                                                       kFontSymbol, kFallingCellFont}) {
        EXPECT_TRUE(IsFontFamilyInstalled(family)) << family;
        const std::string name = FontName(family);
        ASSERT_FALSE(name.empty()) << family;
        // Starts at a value that is none of the families asked for, so a call that stored nothing
        // would fail the comparison.
        SInt16 back = -1;
        GetFNum(PName(name.c_str()), &back);
        EXPECT_EQ(back, family) << name;
    }
    SInt16 number = -1;
    GetFNum(PName("monaco"), &number); // names match whatever their case
    EXPECT_EQ(number, kFontMonaco);
    // The variable still holds Monaco's number here, so finding Times in it shows that an unknown
    // name stores the fallback family rather than leaving the old value.
    GetFNum(PName("No Such Family Anywhere"), &number);
    EXPECT_EQ(number, kFontTimes);
    EXPECT_FALSE(IsFontFamilyInstalled(-12345));
    EXPECT_EQ(FontName(-12345), "");
}

TEST(TextDrawing, InstalledFamiliesHaveStableDistinctNumbers) {
    const std::vector<SInt16> families = ListFontFamilies();
    ASSERT_FALSE(families.empty());
    std::vector<std::string> names;
    for (SInt16 family : families) {
        const std::string name = FontName(family);
        SInt16 back = -1;
        GetFNum(PName(name.c_str()), &back);
        EXPECT_EQ(back, family) << name;
        names.push_back(name);
    }
    std::vector<SInt16> sorted = families;
    // adjacent_find compares neighbours only, so the numbers must be sorted before it can find
    // every duplicate.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
    // The project's own fonts are there under numbers of their own.
    SInt16 dejaVu = -1;
    GetFNum(PName("DejaVu Sans"), &dejaVu);
    EXPECT_GE(dejaVu, 1024);
}

TEST(TextDrawing, EachFamilyIsOfferedOnceWhateverItsFoundries) {
    const std::vector<std::string> listed = {
        "Nimbus Sans [URW]",
        "DejaVu Sans",
        "Nimbus Sans [Adobe]",
        "Symbol [B&H] [URW]",
        "Nimbus Sans",
        "Odd [Name",
        "",
        "DejaVu Sans",
    };
    // One trailing bracketed foundry is taken off each name, then duplicates and the empty name go
    // and the rest is sorted. The three Nimbus Sans entries become one, "Symbol [B&H] [URW]" loses
    // only its last bracket, and "Odd [Name" stays because its bracket never closes.
    const std::vector<std::string> offered = {"DejaVu Sans", "Nimbus Sans", "Odd [Name", "Symbol [B&H]"};
    EXPECT_EQ(FamilyNamesWithoutFoundries(listed), offered);

    std::vector<std::string> names;
    for (SInt16 family : ListFontFamilies())
        names.push_back(FontName(family));
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end()) << "a family listed twice";
}

TEST(TextDrawing, SymbolFamiliesAreTold) {
    SInt16 dejaVu = -1;
    GetFNum(PName("DejaVu Sans"), &dejaVu);
    EXPECT_FALSE(IsSymbolFontFamily(dejaVu));
    EXPECT_FALSE(IsSymbolFontFamily(kFontTimes));
    // The symbol and dingbat families of the usual base fonts, where they are installed.
    for (const char* name : {"Standard Symbols PS", "D050000L"}) {
        SInt16 family = -1;
        GetFNum(PName(name), &family);
        // GetFNum answers Times for a family that is not installed, so the name is read back
        // first. Without this check, a machine lacking the font would have Times tested as a
        // symbol family.
        if (FontName(family) == name) {
            EXPECT_TRUE(IsSymbolFontFamily(family)) << name;
        }
    }
}

// An outline font has every size as a real one; sizes fixed for a family replace the font database's
// answer until they are handed back.
TEST(TextDrawing, RealSizesOfAFamily) {
    SInt16 dejaVu = -1;
    GetFNum(PName("DejaVu Sans"), &dejaVu);
    const struct {
        SInt16 family, size;
        bool real;
    } cases[] = {{dejaVu, 9, true},  {dejaVu, 13, true},   {dejaVu, 300, true},
                 {dejaVu, 0, false}, {dejaVu, -12, false}, {-12345, 12, false}};
    for (const auto& c : cases)
        EXPECT_EQ(RealFont(c.family, c.size), c.real) << c.family << " at " << c.size;
    // The list is exact: 24 is in it and stays real, while 13, real a moment ago, is refused.
    FixRealFontSizes(dejaVu, {10, 24});
    EXPECT_TRUE(RealFont(dejaVu, 24));
    EXPECT_FALSE(RealFont(dejaVu, 13));
    // An empty list hands the family back to the font database. Leaving the fixed sizes in place
    // could affect later tests in the same process.
    FixRealFontSizes(dejaVu, {});
    EXPECT_TRUE(RealFont(dejaVu, 13));
}

TEST(TextDrawing, MetricsAreIntegersThatGrowWithTheSize) {
    TestWorld w(4, 4);
    TextFont(kFontHelvetica);
    TextSize(12);
    FontInfo small;
    GetFontInfo(&small);
    TextSize(48);
    FontInfo large;
    GetFontInfo(&large);
    EXPECT_GT(small.ascent, 0);
    EXPECT_GT(small.descent, 0);
    EXPECT_GE(small.leading, 0);
    // The size grows fourfold, and asking for more than threefold leaves room for rounding to
    // whole pixels. An ascent of 11 at size 12 would need at least 34 at size 48.
    EXPECT_GT(large.ascent, 3 * small.ascent);
    EXPECT_GT(large.widMax, small.widMax);
    EXPECT_GE(GetPortTextSize(w), 48);
}

TEST(TextDrawing, WidthEqualsThePensAdvance) {
    TestWorld w(300, 40);
    const PName text("Orvalis scrolls \xA5 smoothly"); // with a Mac Roman bullet
    for (SInt16 face :
         std::initializer_list<SInt16>{normal, bold, italic, underline, condense, extend, bold | italic}) {
        TextFont(kFontTimes);
        TextSize(18);
        TextFace(face);
        MoveTo(5, 30);
        // Measured after font, size and face are set and before drawing, so both calls see the
        // same port state. The pen starts at 5 and must stop at exactly 5 plus this width, or text
        // drawn in pieces would drift.
        const SInt16 width = StringWidth(text);
        DrawString(text);
        Point pen;
        GetPen(&pen);
        EXPECT_EQ(pen.h, 5 + width) << "face " << face;
        EXPECT_EQ(pen.v, 30);
    }
    // Widths of parts and characters measure the same way.
    const char* chars = "Wide";
    TextFace(normal);
    // The second argument is the first byte and the third the byte count, so offset 2 skips "xx"
    // and measures the same four letters.
    EXPECT_EQ(TextWidth(chars, 0, 4), TextWidth("xxWidexx", 2, 4));
    EXPECT_EQ(CharWidth('W'), TextWidth("W", 0, 1));
    MoveTo(0, 20);
    DrawChar('W');
    Point pen;
    GetPen(&pen);
    EXPECT_EQ(pen.h, CharWidth('W'));
    // Extended text is wider than condensed text.
    TextFace(extend);
    const SInt16 wide = StringWidth(text);
    TextFace(condense);
    EXPECT_LT(StringWidth(text), wide);
}

TEST(TextDrawing, GlyphsSitOnTheBaselineInTheForeColour) {
    // Small text and prompter-sized text (drawn through a different glyph path) alike.
    for (SInt16 size : std::initializer_list<SInt16>{20, 120}) {
        TestWorld w(size * 6, size * 2);
        TextFont(kFontHelvetica);
        TextSize(size);
        RGBForeColor(&kBlueRGB);
        FontInfo info;
        GetFontInfo(&info);
        // The world is twice the size high and the baseline lies three quarters down: 30 of 40
        // rows at size 20, 180 of 240 at size 120. That leaves half the size below it, where ink
        // dropping under the baseline would show.
        const SInt16 baseline = SInt16(size * 3 / 2);
        MoveTo(10, baseline);
        const PName text("HHHH");
        const SInt16 width = StringWidth(text);
        DrawString(text);
        const Rect ink = InkBounds(w);
        ASSERT_FALSE(EmptyRect(&ink)) << size;
        EXPECT_GE(ink.left, 10 - 1) << size;
        EXPECT_LE(ink.right, 10 + width + 1) << size;
        // Bottom is exclusive, so equality means the lowest inked row is the one just above the
        // baseline.
        EXPECT_EQ(ink.bottom, baseline) << size; // capital H ends on the baseline
        EXPECT_GE(ink.top, baseline - info.ascent) << size;
        EXPECT_GT(w.Count(kBluePixel), size) << size;
    }
}

TEST(TextDrawing, TextModesOrCopyAndXor) {
    TestWorld w(120, 40);
    TextFont(kFontHelvetica);
    TextSize(20);
    RGBColor yellow{0xFFFF, 0xFFFF, 0};
    RGBForeColor(&yellow);
    Rect box = MakeRect(0, 0, 120, 40);
    PaintRect(&box);
    RGBForeColor(&kBlackRGB);
    const std::string before = w.Snapshot();
    const PName text("Xor me");

    TextMode(srcXor);
    MoveTo(10, 30);
    DrawString(text);
    EXPECT_NE(w.Snapshot(), before);
    // DrawString moved the pen along, so it is put back. Exclusive-or cancels itself only when the
    // same pixels are hit again.
    MoveTo(10, 30);
    DrawString(text);
    EXPECT_EQ(w.Snapshot(), before);

    // Enormous exclusive-or text renders only the part of its box that shows.
    TextSize(4000);
    // The baseline is 1960 rows below the world's bottom edge, so only a small part of the text's
    // box can fall inside the 120 by 40 world. Drawing twice must again restore the snapshot.
    MoveTo(-100, 2000);
    DrawString(text);
    MoveTo(-100, 2000);
    DrawString(text);
    EXPECT_EQ(w.Snapshot(), before);
    TextSize(20);

    // srcCopy fills the text's box with the back colour first.
    TextMode(srcCopy);
    MoveTo(10, 30);
    DrawString(text);
    FontInfo info;
    GetFontInfo(&info);
    const SInt16 width = StringWidth(text);
    int yellowInBox = 0;
    // Walks the box that srcCopy fills: from ascent above the baseline to descent below it, and
    // from the starting pen position across the measured width. Each comparison adds 0 or 1, so
    // the sum counts yellow pixels left inside.
    for (int v = 30 - info.ascent; v < 30 + info.descent; ++v)
        for (int h = 10; h < 10 + width; ++h)
            yellowInBox += w.At(h, v) == 0xFFFFFF00u;
    EXPECT_EQ(yellowInBox, 0);
    // Two pixels past the measured width the yellow ground must survive, which shows that the fill
    // ends with the text's box.
    EXPECT_EQ(w.At(10 + width + 2, 30), 0xFFFFFF00u);
}

TEST(TextDrawing, TextIsClippedAndShadowed) {
    TestWorld w(120, 40);
    TextFont(kFontHelvetica);
    TextSize(24);
    Rect clip = MakeRect(0, 0, 30, 40);
    ClipRect(&clip);
    MoveTo(10, 30);
    DrawString(PName("MMMMMM"));
    const Rect ink = InkBounds(w);
    EXPECT_LE(ink.right, 30);
    // Together with the check above, this shows the text is cut at the clip's edge and not dropped
    // whole because it runs past it.
    EXPECT_GT(ink.right, 20);

    // A drop shadow puts grey beside the black.
    Rect all = MakeRect(0, 0, 120, 40);
    // Erasing obeys the clip too, so the clip is widened first. Otherwise only the left 30 columns
    // would be erased and the shadow could be cut off.
    ClipRect(&all);
    EraseRect(&all);
    TextFace(dropShadow);
    MoveTo(10, 30);
    DrawString(PName("I"));
    EXPECT_GT(w.Count(0xFF808080u), 0);
    EXPECT_GT(w.Count(kBlackPixel), 0);
}

} // namespace
