// Program colour numbers, the colour tables behind them and the colour names.
#include "foundation/program_colors.h"

#include "app_resources.h"
#include "foundation/foundation_prefs.h"
#include "foundation/program_strings.h"
#include "foundation/small_math.h"
#include "platform/bytes.h"
#include "platform/drawing.h"
#include "platform/menus.h"
#include "platform/pstring.h"
#include "prefs/live_preferences.h"
#include "prefs/prefs_record.h"
#include "resource_names.h"
#include "support/temp_dir.h"
#include "textengine/text_effect_globals.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

// Found by argument lookup, so it lives beside the type in the global namespace.
static std::ostream& operator<<(std::ostream& os, const RGBColor& c) {
    return os << "{" << c.red << "," << c.green << "," << c.blue << "}";
}

namespace {

// A colour table's bytes, big-endian or in the other order.
std::vector<UInt8> TableBytes(const std::vector<RGBColor>& colors, SInt16 highest, bool bigEndian) {
    // The layout is an 8-byte head followed by 8 bytes for each colour: its index, then red, green
    // and blue. The highest index is written as given, so a test can make it disagree with the
    // number of entries.
    ByteWriter w;
    w.u32(0x12345678);
    w.u16(0);
    w.s16(highest);
    for (size_t i = 0; i < colors.size(); ++i) {
        w.u16(UInt16(i));
        w.u16(colors[i].red);
        w.u16(colors[i].green);
        w.u16(colors[i].blue);
    }
    std::vector<UInt8> bytes = w.take();
    if (!bigEndian) {
        // The first field is 32 bits wide and is reversed as a whole; everything after it is
        // 16-bit and is swapped in pairs. A highest index of 2, stored as 00 02, becomes 02 00.
        std::reverse(bytes.begin(), bytes.begin() + 4);
        for (size_t at = 4; at + 1 < bytes.size(); at += 2)
            std::swap(bytes[at], bytes[at + 1]);
    }
    return bytes;
}

// Keeps the preferences and the two colour globals as they were around each test. A loaded table
// is kept between calls, so it is forgotten both before and after; otherwise one test's patched
// table could answer in the next. A remap index of -1 matches no entry of the standard table.
class ProgramColors : public AppResources {
  protected:
    void SetUp() override {
        savedPrefs = gThePreferences;
        savedGot = gGotColor;
        savedDrop = gDropColor;
        gRemapIndex = -1;
        ForgetColorTables();
        AppResources::SetUp();
    }
    void TearDown() override {
        ForgetColorTables();
        gLivePreferences = savedPrefs;
        gGotColor = savedGot;
        gDropColor = savedDrop;
        gRemapIndex = -1;
        AppResources::TearDown();
    }
    PrefsRecord savedPrefs;
    RGBColor savedGot, savedDrop;
};

TEST_F(ProgramColors, TheApplicationTableHoldsEveryNumberUnpadded) {
    Handle table = GetMyColorPalette();
    ASSERT_NE(table, nullptr);
    // The application's own table already reaches the last colour number, so nothing has to be
    // filled in, unlike the short table further down.
    EXPECT_EQ(ColorTableHighestIndex(table), kLastChosenColor);
    EXPECT_FALSE(gColorsCustom);
    EXPECT_EQ(GetMyColorPalette(), table) << "loaded once";

    RGBColor c;
    ASSERT_TRUE(GetOVColor(1, &c, 0));
    EXPECT_EQ(c, (RGBColor{0, 0, 0}));
    ASSERT_TRUE(GetOVColor(3, &c, 0));
    EXPECT_EQ(c, (RGBColor{0xFFFF, 0, 0}));
}

// Every real colour number finds itself again from its colour, so a colour stored by value reads back
// as the same number.
TEST_F(ProgramColors, EveryColourNumberRoundTripsThroughItsColour) {
    // A colour that cannot pass for a table entry: 0x1234 is 4660, which leaves 34 when divided by
    // 257, so the remainder checks below would catch it. The loop also stops before
    // kLastChosenColor, the number that answers with this global.
    gGotColor = RGBColor{0x1234, 0x5678, 0x9ABC};
    for (SInt16 n = 1; n < kLastChosenColor; ++n) {
        if (n == kNotAColor || n == kDefaultColor || n == kColorListSwitch) continue;
        RGBColor c;
        ASSERT_TRUE(GetOVColor(n, &c, 0)) << n;
        ASSERT_EQ(FindColorInClut(&c, 0), n) << n << " " << c;
        // An 8-bit value widened to 16 bits repeats its byte, which is the same as multiplying by
        // 257: 0x42 becomes 0x4242. A remainder of zero therefore means that cutting the channel
        // to 8 bits loses nothing.
        ASSERT_EQ(c.red % 257, 0) << n;
        ASSERT_EQ(c.green % 257, 0) << n;
        ASSERT_EQ(c.blue % 257, 0) << n;
    }
}

TEST_F(ProgramColors, ReservedNumbers) {
    RGBColor c{};
    // In marker mode the default is handed out as the fixed colour 1, 2, 3 and recognised again by
    // that value, so a stored colour can go on meaning "the default" instead of whatever colour
    // that is today.
    EXPECT_TRUE(GetOVColor(kDefaultColor, &c, kDefaultAsMarker));
    EXPECT_EQ(c, (RGBColor{1, 2, 3}));
    EXPECT_EQ(FindColorInClut(&c, kDefaultAsMarker), kDefaultColor);
    EXPECT_EQ(FindColorInClut(&c, 0), 0) << "the marker is no colour outside mode 1";

    gGotColor = RGBColor{0x1111, 0x2222, 0x3333};
    EXPECT_TRUE(GetOVColor(kLastChosenColor, &c, 0));
    EXPECT_EQ(c, gGotColor);
    EXPECT_EQ(FindColorInClut(&gGotColor, 0), kLastChosenColor);

    EXPECT_FALSE(GetOVColor(774, &c, 0));
    EXPECT_FALSE(GetOVColor(-1, &c, 0));

    // A fixed seed repeats the same fifty draws on each run. A nonzero lookup shows that the
    // random answer was a colour of the table and not a free mixture.
    SetRandomSeed(5);
    for (int i = 0; i < 50; ++i) {
        EXPECT_TRUE(GetOVColor(kDefaultColor, &c, kDefaultAsRandom));
        EXPECT_NE(FindColorInClut(&c, 0), 0);
    }
}

TEST_F(ProgramColors, NumberNineCyclesTheListLength) {
    // The setting steps 0, 1, 2 and back to 0. A stored value outside that range steps as 0 does,
    // so both 5 and -1 lead to 1.
    struct Case {
        SInt32 from, to;
    } cases[] = {{0, 1}, {1, 2}, {2, 0}, {5, 1}, {-1, 1}};
    for (const Case& c : cases) {
        SetFoundationPref(FoundationPref::ColorListLength, c.from);
        // Lowered in each round, so that a raised flag can only come from the call below.
        gPrefsChanged = false;
        RGBColor rgb{};
        EXPECT_FALSE(GetOVColor(kColorListSwitch, &rgb, 0));
        EXPECT_EQ(GetFoundationPref(FoundationPref::ColorListLength), c.to) << c.from;
        EXPECT_TRUE(gPrefsChanged);
    }
    SetFoundationPref(FoundationPref::ColorListLength, 1);
    // Number 9 yields no colour, so the calls may pass null for it. Three steps from 1 go through
    // 2 and 0 and end at 1 again.
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(GetOVColor(kColorListSwitch, nullptr, 0));
    EXPECT_EQ(GetFoundationPref(FoundationPref::ColorListLength), 1);
}

// The colour menus added to the list, and only those, follow the length that number 9 moves to.
TEST_F(ProgramColors, NumberNineBringsTheAddedColourMenusInLine) {
    // Two menus come from the same resource, but only the first is put on the list. The second is
    // the control that must keep its length.
    MenuRef added = GetMenu(kColorMenuID);
    MenuRef other = GetMenu(kColorMenuID);
    ASSERT_NE(added, nullptr);
    ASSERT_NE(other, nullptr);
    const UInt16 shortCount = CountMenuItems(added);
    ASSERT_EQ(CountMenuItems(other), shortCount);
    AddColorMenu(added);

    SetFoundationPref(FoundationPref::ColorListLength, kShortColorList);
    EXPECT_FALSE(GetOVColor(kColorListSwitch, nullptr, 0));
    EXPECT_GT(CountMenuItems(added), shortCount) << "the named colours were appended";
    EXPECT_EQ(CountMenuItems(other), shortCount);

    // Taken off the list while it still exists, so the next switch cannot reach it, and disposed
    // only at the end.
    RemoveColorMenu(added);
    const UInt16 namedCount = CountMenuItems(added);
    EXPECT_FALSE(GetOVColor(kColorListSwitch, nullptr, 0));
    EXPECT_EQ(GetFoundationPref(FoundationPref::ColorListLength), kFullColorList);
    EXPECT_EQ(CountMenuItems(added), namedCount) << "a removed menu is left alone";
    DisposeMenu(added);
    DisposeMenu(other);
}

TEST_F(ProgramColors, SetOVColorColoursThePortAndFollowsTheDefault) {
    GWorldPtr world = nullptr;
    const Rect bounds{0, 0, 4, 4};
    ASSERT_EQ(NewGWorld(&world, 32, &bounds, nullptr, nullptr, 0), noErr);
    CGrafPtr savedPort;
    GDHandle savedDevice;
    GetGWorld(&savedPort, &savedDevice);
    SetGWorld(world, nullptr);

    RGBColor out{}, fore{};
    SetOVColor(5, &out);
    GetForeColor(&fore);
    EXPECT_EQ(out, (RGBColor{0, 0, 0xFFFF}));
    EXPECT_EQ(fore, out);

    // The default is resolved through the preference at the time of the call: with 3 stored there,
    // the port turns red. The null argument shows that a caller may do without the colour itself.
    SetFoundationPref(FoundationPref::DefaultColorNumber, 3);
    SetOVColor(kDefaultColor, nullptr);
    GetForeColor(&fore);
    EXPECT_EQ(fore, (RGBColor{0xFFFF, 0, 0}));

    SetOVColor(900, &out); // no such number: nothing changes
    GetForeColor(&fore);
    EXPECT_EQ(fore, (RGBColor{0xFFFF, 0, 0}));

    SetGWorld(savedPort, savedDevice);
    DisposeGWorld(world);
}

TEST_F(ProgramColors, NamesSkipTheReservedNumbers) {
    Str255 name;
    struct Case {
        const char* name;
        SInt16 number;
    } cases[] = {{"Black", 1}, {"yellow", 6}, {"Cyan", 10}, {"MAGENTA", 11}, {"Sea Green", 56}};
    // Letter case does not matter, as "yellow" and "MAGENTA" show. For an unknown name the last
    // argument decides the answer: -1 when it is false, 2 when it is true.
    for (const Case& c : cases) {
        SetPString(name, c.name);
        EXPECT_EQ(FindColorByName(name, 1, false), c.number) << c.name;
    }
    SetPString(name, "Ultraviolet");
    EXPECT_EQ(FindColorByName(name, 1, false), -1);
    EXPECT_EQ(FindColorByName(name, 1, true), 2);

    // Every name of the list names a distinct colour, found again by value.
    std::set<SInt16> numbers;
    // The walk ends at the first item that is missing or empty, since both give null.
    for (SInt16 item = 1; GetOrvalisString(1001, item, name); ++item) {
        const SInt16 number = FindColorByName(name, 1, false);
        ASSERT_GT(number, 0) << PStringView(name);
        // Items 1 to 6 are their own numbers. Numbers 7 to 9 are reserved, so later items move up
        // by three: item 7 is Cyan, number 10, and item 53 is Sea Green, number 56.
        EXPECT_EQ(number, item <= 6 ? item : item + 3) << PStringView(name);
        EXPECT_TRUE(numbers.insert(number).second);
        RGBColor c;
        ASSERT_TRUE(GetOVColor(number, &c, 0));
        EXPECT_EQ(FindColorInClut(&c, 0), number);
    }
    // Without this, a list that failed to load would end the loop at once and the test would pass
    // having checked nothing.
    EXPECT_GE(numbers.size(), 40u);
}

TEST_F(ProgramColors, RandomNumbersAvoidTheReservedOnes) {
    SetRandomSeed(1234);
    std::set<SInt16> seen;
    for (int i = 0; i < 20000; ++i) {
        const SInt16 n = GetRandomColorNum();
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 773);
        ASSERT_TRUE(n < 7 || n > 9) << n;
        seen.insert(n);
    }
    // The numbers 1 to 773 without 7, 8 and 9 leave 770 to draw. Twenty thousand draws give each
    // about 26 chances, so seeing no more than 700 would point to a range left out.
    EXPECT_GT(seen.size(), 700u);
}

TEST_F(ProgramColors, AShortTableIsPaddedWithTheDropColour) {
    TempDir dir;
    // 300 entries fill indices 0 to 299, which leaves 300 to 773 for the padding.
    std::vector<RGBColor> colors(300, RGBColor{0x4242, 0x4242, 0x4242});
    colors[1] = RGBColor{0, 0, 0};
    const ResFileRefNum file =
        OpenResourceFileWith(dir.File("patch.res"), {{FourCC("cLut"), 128, TableBytes(colors, 299, true)}});
    ASSERT_GT(file, 0);
    // Set before the palette is fetched, because the padding goes into the table itself: its
    // highest index reads 773 afterwards, although the resource says 299.
    gDropColor = RGBColor{0x0101, 0x0202, 0x0303};

    Handle table = GetMyColorPalette();
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(gColorsCustom);
    EXPECT_EQ(ColorTableHighestIndex(table), 773);
    EXPECT_EQ(ColorTableEntry(table, 299), (RGBColor{0x4242, 0x4242, 0x4242}));
    for (SInt16 i : {300, 500, 773})
        EXPECT_EQ(ColorTableEntry(table, i), gDropColor) << i;
    CloseResFile(file);
}

TEST_F(ProgramColors, ByteOrderIsToldByTheTableSize) {
    // Three colours make 8 + 3 * 8 = 32 bytes. The highest index 2 read in the wrong order is 512,
    // which would need 4112 bytes, so the size can settle the order. The second and third colours
    // have channels with unequal bytes, so a wrong swap shows: 0x1200 would come out as 0x0012.
    const std::vector<RGBColor> colors = {{0xFFFF, 0xFFFF, 0xFFFF}, {0x1200, 0x3400, 0x5600}, {0, 0, 0x0100}};
    for (bool bigEndian : {true, false}) {
        TempDir dir;
        const ResFileRefNum file = OpenResourceFileWith(
            dir.File("patch.res"), {{FourCC("cLut"), 128, TableBytes(colors, 2, bigEndian)}});
        ASSERT_GT(file, 0);
        Handle table = GetMyColorPalette();
        ASSERT_NE(table, nullptr);
        for (SInt16 i = 0; i < 3; ++i)
            EXPECT_EQ(ColorTableEntry(table, i), colors[size_t(i)]) << bigEndian << i;
        // The second round must load its own table and not be answered from the one kept by the
        // first.
        ForgetColorTables();
        CloseResFile(file);
    }
}

TEST_F(ProgramColors, AHighestIndexPastTheEntriesIsCutDown) {
    TempDir dir;
    const std::vector<RGBColor> colors(5, RGBColor{0x7777, 0x7777, 0x7777});
    const ResFileRefNum file =
        OpenResourceFileWith(dir.File("patch.res"), {{FourCC("clut"), 1600, TableBytes(colors, 700, true)}});
    ASSERT_GT(file, 0);
    RGBColor c;
    // The table claims indices up to 700 but holds five colours, so 4 is the last one accepted.
    // Index 699 lies within the claim and is still refused instead of being read from beyond the
    // data.
    EXPECT_TRUE(GetStandardColor(4, &c, false));
    EXPECT_FALSE(GetStandardColor(5, &c, false));
    EXPECT_FALSE(GetStandardColor(699, &c, false));
    CloseResFile(file);
}

TEST_F(ProgramColors, StandardColoursAndTheirRemapping) {
    RGBColor c;
    ASSERT_TRUE(GetStandardColor(0, &c, false));
    EXPECT_EQ(c, (RGBColor{0xFFFF, 0xFFFF, 0xFFFF}));
    ASSERT_TRUE(GetStandardColor(255, &c, false));
    EXPECT_EQ(c, (RGBColor{0, 0, 0}));
    EXPECT_FALSE(GetStandardColor(256, &c, false));
    EXPECT_FALSE(GetStandardColor(-1, &c, false));

    // The remap replaces the colour of this one index, and only when the last argument asks for
    // it. The two values above 1000 count into the list of colour names, so 1007 is the seventh
    // name and 1003 the third; 255 is an entry of the standard table.
    gRemapIndex = 20;
    struct Case {
        SInt16 remapColor;
        RGBColor want;
    } cases[] = {
        {1003, {0xFFFF, 0, 0}},      // program colour 3
        {1007, {0, 0xFFFF, 0xFFFF}}, // the seventh name's colour, program colour 10
        {255, {0, 0, 0}},            // a standard index
    };
    for (const Case& k : cases) {
        gRemapColor = k.remapColor;
        ASSERT_TRUE(GetStandardColor(20, &c, true)) << k.remapColor;
        EXPECT_EQ(c, k.want) << k.remapColor;
    }
    RGBColor plain;
    // gRemapColor still holds 255, which is black, so a remap applied here by mistake would show
    // as black.
    GetStandardColor(20, &plain, false);
    EXPECT_NE(plain, (RGBColor{0, 0, 0})) << "without remap the entry itself";
}

TEST_F(ProgramColors, StandardTableSearchGivesTheEntrysOwnIndex) {
    for (SInt16 k : {0, 1, 35, 214, 215, 254, 255}) {
        RGBColor c;
        ASSERT_TRUE(GetStandardColor(k, &c, false));
        EXPECT_EQ(FindColorInStandardClut(&c, false), k) << k;
    }
    const RGBColor nearRed{0xFE00, 0x0100, 0};
    // The exact search answers 0 when nothing matches, and 0 is also the index of white. With the
    // last argument true it settles for the closest entry, here pure red.
    EXPECT_EQ(FindColorInStandardClut(&nearRed, false), 0);
    const SInt16 nearest = FindColorInStandardClut(&nearRed, true);
    RGBColor found;
    GetStandardColor(nearest, &found, false);
    EXPECT_EQ(found, (RGBColor{0xFFFF, 0, 0}));
}

TEST_F(ProgramColors, MissingTablesGiveNeutralAnswers) {
    CloseResFile(appFile);
    appFile = -1;
    RGBColor c{};
    EXPECT_EQ(GetMyColorPalette(), nullptr);
    EXPECT_FALSE(GetOVColor(3, &c, 0));
    EXPECT_EQ(FindColorInClut(&c, 0), 0);
    EXPECT_FALSE(GetStandardColor(3, &c, false));
    EXPECT_EQ(FindColorInStandardClut(&c, true), 0);
    EXPECT_TRUE(GetOVColor(kDefaultColor, &c, kDefaultAsMarker)) << "the marker needs no table";
}

} // namespace
