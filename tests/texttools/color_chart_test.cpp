// The colour chart: its grid for window shapes, every order on a small fixture list, the shuffles, the
// HSL conversions it draws ramps with, the readout texts, the ramp drag, and the menu giving a colour to
// the settings; then the window itself drawing swatches and naming the one under the mouse.
#include "texttools/color_chart.h"

#include "foundation/color_table_loading.h"
#include "foundation/foundation_prefs.h"
#include "foundation/program_colors.h"
#include "foundation/small_math.h"
#include "foundation/window_references.h"
#include "macros/macro_services.h"
#include "platform/drawing.h"
#include "platform/memory.h"
#include "platform/windows.h"
#include "prefs/prefs_fields.h"
#include "resource_names.h"
#include "textengine/text_effect_globals.h"
#include "texttools/color_chart_window_state.h"
#include "texttools/text_tool_windows.h"

#include "foundation/app_resources.h"
#include "support/port_pixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

// Kept outside the unnamed namespace so that GoogleTest can find it by argument-dependent lookup
// and print the three components when an expectation on a colour fails.
static std::ostream& operator<<(std::ostream& os, const RGBColor& c) {
    return os << "{" << c.red << "," << c.green << "," << c.blue << "}";
}

namespace {

// The records include the spare one at the end of the list: 770 chart colours make 771 records.
struct GridCase {
    SInt16 width, height;
    SInt32 records;
    SInt16 columns, rows;
};

// Columns times rows must hold every record: 39 x 20 gives 780 cells for 771 records, and 4 x 3
// gives 12 for 11.
TEST(ColorChartGrid, ColumnsAndRowsFollowTheWindowsShape) {
    const GridCase cases[] = {
        {1000, 500, 771, 39, 20}, // twice as wide as high: 771 / 39 = 19.8, so a twentieth row
        {783, 530, 771, 33, 24},  // the window's first size
        {500, 1000, 771, 19, 41}, // tall
        {400, 400, 100, 10, 10},  // square, exactly filled
        {300, 200, 11, 4, 3},     // a small table
        {80, 80, 1, 1, 1},
    };
    for (const GridCase& c : cases) {
        const ColorChartGrid grid = LayOutColorChart(c.width, c.height, c.records);
        EXPECT_EQ(grid.columns, c.columns) << c.width << "x" << c.height;
        EXPECT_EQ(grid.rows, c.rows) << c.width << "x" << c.height;
        // Whole-number division gives the swatch size, so 1000 / 39 makes swatches 25 wide. They
        // cover 975 pixels, and the other 25 are spread as gaps between the cells instead of being
        // left at the right edge.
        EXPECT_EQ(grid.swatchWidth, c.width / c.columns);
        EXPECT_EQ(grid.swatchHeight, c.height / c.rows);
        // Every record has a cell inside the window, each row holding `columns` of them.
        ColorChartCells cells(grid);
        // Next() steps through the cells in list order, so it has to be called exactly once for
        // each k. With 39 columns, cell 40 is column 1 of row 1, with its left edge near 25.6 and
        // its top at 25.
        for (SInt32 k = 0; k < c.records; ++k) {
            const Rect cell = cells.Next();
            // The steps add up across a row, so an edge may fall one pixel short of the exact fraction.
            EXPECT_NEAR(cell.left, double(k % c.columns) * c.width / c.columns, 1.0) << "cell " << k;
            EXPECT_NEAR(cell.top, double(k / c.columns) * c.height / c.rows, 1.0) << "cell " << k;
            EXPECT_LE(cell.right, c.width);
            EXPECT_LE(cell.bottom, c.height);
        }
    }
}

// A zero width, height or record count must not reach a division. The grid answers zero columns or
// rows, and a hit test on a grid without records answers -1 even for a point inside the window.
TEST(ColorChartGrid, AnEmptyWindowOrListHasNoCells) {
    EXPECT_EQ(LayOutColorChart(0, 500, 771).columns, 0);
    EXPECT_EQ(LayOutColorChart(1000, 0, 771).rows, 0);
    EXPECT_EQ(ColorChartCellAt(LayOutColorChart(1000, 500, 0), Point{10, 10}), -1);
}

TEST(ColorChartGrid, HitTestsFindTheCellUnderThePoint) {
    // The same window as the first grid case: 39 columns of swatches 25 wide, starting about 25.64
    // pixels apart, and 20 rows 25 high.
    const ColorChartGrid grid = LayOutColorChart(1000, 500, 771);
    struct HitCase {
        Point point; // v, h
        SInt32 cell;
    };
    // A cell's number is row x 39 + column. The point v 499, h 0 lies in row 19, so it is cell
    // 741; h 760 in that row is column 29, cell 770, the last record. At h 800 the column is 31,
    // which would be cell 772, past the 771 records, so the answer is -1.
    const HitCase cases[] = {
        {{0, 0}, 0},      {{10, 30}, 1},    {{24, 990}, 38},
        {{25, 0}, 39},    {{499, 0}, 741},  {{499, 760}, 770}, // the spare record's cell is still a cell
        {{499, 800}, -1},                                      // after the last cell
        {{24, 999}, -1}, // the last pixel of a row lies between swatches
        {{-1, 10}, -1},   {{10, 1000}, -1},
    };
    for (const HitCase& c : cases)
        EXPECT_EQ(ColorChartCellAt(grid, c.point), c.cell) << c.point.v << "," << c.point.h;
}

// Numbers 0, 7, 8 and 9 are left out, so a table of 774 entries gives 770 chart colours, and a
// table of three gives none instead of a negative count. Positions 0 to 5 stand for k + 1 and
// later ones for k + 4, which takes position 769 to number 773.
TEST(ColorChartColours, TheChartSkipsTheReservedNumbers) {
    EXPECT_EQ(ChartColorCount(774), 770);
    EXPECT_EQ(ChartColorCount(3), 0);
    const SInt16 expected[] = {1, 2, 3, 4, 5, 6, 10, 11, 12};
    for (SInt16 k = 0; k < SInt16(std::size(expected)); ++k)
        EXPECT_EQ(ChartColorID(k), expected[k]);
    EXPECT_EQ(ChartColorID(769), 773) << "the last chart colour is the table's last index";
}

RGBColor Rgb(UInt16 r, UInt16 g, UInt16 b) {
    return RGBColor{r, g, b};
}

// A small table: IDs in table order with a colour and a name each. Two names are the same, two colours
// share their hue, saturation and lightness with another one, and one colour has no name.
std::vector<ChartColor> Fixture() {
    // The IDs jump from 6 to 10 as they do in the real chart. The pairs 3 and 6 (same colour) and
    // 4 and 10 (same name) are there to show how ties are broken, so changing either row takes
    // that coverage away.
    struct Row {
        SInt16 id;
        RGBColor rgb;
        const char* name;
    };
    const Row rows[] = {
        {1, Rgb(0, 0, 0), "Black"},
        {2, Rgb(0xFFFF, 0xFFFF, 0xFFFF), "White"},
        {3, Rgb(0xFFFF, 0, 0), "Red"},
        {4, Rgb(0, 0x8080, 0), "Green"},
        {5, Rgb(0, 0, 0xFFFF), "Blue"},
        {6, Rgb(0xFFFF, 0, 0), "Alarm"},
        {10, Rgb(0x8080, 0, 0), "Green"},
        {11, Rgb(0x8080, 0x8080, 0x8080), ""},
        {12, Rgb(0xFFFF, 0x8080, 0), "Amber"},
    };
    std::vector<ChartColor> colors;
    // The HSL value is worked out from the row's RGB, so the two cannot disagree, but a change in
    // RGB2HSL can also move colours in the hue, saturation and lightness orders.
    for (const Row& row : rows)
        colors.push_back(ChartColor{row.id, row.rgb, RGB2HSL(row.rgb), row.name});
    return colors;
}

// Sorts the fixture and answers the IDs in their new order. The list is made one record longer
// than the colours and starts out zeroed, which is how a write past the last colour would be
// noticed. The first colour defaults to 1, black, the start of the nearest chain.
std::vector<SInt16> Sorted(SInt16 order, SInt16 first = 1) {
    const std::vector<ChartColor> colors = Fixture();
    std::vector<ColorChartEntry> list(colors.size() + 1);
    SortColorChart(colors, order, first, list.data());
    std::vector<SInt16> ids;
    for (size_t k = 0; k < colors.size(); ++k) {
        // A record's position is its place in the sorted list, not the place the colour had in the
        // table.
        EXPECT_EQ(list[k].position, SInt16(k));
        ids.push_back(list[k].colorID);
    }
    EXPECT_EQ(list.back().colorID, 0) << "the spare record stays empty";
    return ids;
}

TEST(ColorChartOrders, EachOrderOnTheFixture) {
    struct OrderCase {
        SInt16 order, first;
        std::vector<SInt16> ids;
        const char* why;
    };
    // Ties keep table order: 4 goes before 10 among the names, and 3 before 6 wherever the two
    // reds meet. In the lightness order grey 11 comes after blue, because its lightness is 0x8080,
    // or 32896, while a pure colour has 32768. The chain from black takes 4, then 10, then red 3
    // and its double 6 at distance zero, and from there amber, grey and white; blue is left for
    // last because it is far from all of them.
    const OrderCase cases[] = {
        {kChartTableOrder, 1, {1, 2, 3, 4, 5, 6, 10, 11, 12}, "table order"},
        {kChartNameOrder, 1, {6, 12, 1, 5, 4, 10, 3, 2, 11}, "same names side by side, the nameless last"},
        // Hue first: the greys and the reds (hue 0) by saturation then lightness, then amber, green, blue.
        {kChartHueOrder, 1, {1, 11, 2, 10, 3, 6, 12, 4, 5}, "hue, saturation, lightness"},
        {kChartSaturationOrder, 1, {1, 11, 2, 10, 4, 3, 6, 12, 5}, "saturation, lightness, hue"},
        {kChartLightnessOrder, 1, {1, 10, 4, 3, 6, 12, 5, 11, 2}, "lightness, hue, saturation"},
        // Green and dark red lie as far from black: the first in table order goes first.
        {kChartNearestOrder, 1, {1, 4, 10, 3, 6, 12, 11, 2, 5}, "nearest chain from black"},
        {kChartNearestOrder, 2, {2, 11, 12, 3, 6, 10, 1, 4, 5}, "nearest chain from white"},
    };
    for (const OrderCase& c : cases)
        EXPECT_EQ(Sorted(c.order, c.first), c.ids) << c.why;
}

TEST(ColorChartOrders, ShufflesPlaceEveryChartColourOnceAndNeverNumberZero) {
    // The zeroed record at index 770 is the spare one. The shuffle is told to fill 770 records and
    // must stop before it.
    std::vector<ColorChartEntry> list(771);
    std::set<std::vector<SInt16>> seen;
    for (UInt32 seed : {1u, 2u, 77u}) {
        // A fixed seed makes each shuffle repeatable, so a failure comes back on the next run.
        SetRandomSeed(seed);
        ShuffleColorChart(list.data(), 770);
        std::vector<SInt16> ids;
        for (SInt16 k = 0; k < 770; ++k) {
            EXPECT_EQ(list[size_t(k)].position, k);
            ids.push_back(list[size_t(k)].colorID);
        }
        // The shuffled order has to be stored before the sort below. Once sorted, the three lists
        // are identical and the set would hold one entry instead of three.
        seen.insert(ids);
        std::sort(ids.begin(), ids.end());
        // ChartColorID rises with k, so this list is already in ascending order and can be
        // compared directly with the sorted IDs. A doubled or a left-out colour would both break
        // the match.
        std::vector<SInt16> expected;
        for (SInt16 k = 0; k < 770; ++k)
            expected.push_back(ChartColorID(k));
        EXPECT_EQ(ids, expected) << "seed " << seed << ": IDs 1-6 and 10-773, each once";
    }
    EXPECT_EQ(seen.size(), 3u) << "each shuffle is a new one";
    EXPECT_EQ(list[770].colorID, 0) << "the spare record is left alone";
}

// All components run from 0 to 65535, and hue treats 65536 as the full circle.
struct HslCase {
    RGBColor rgb;
    HSLColor hsl;
};

TEST(ColorChartHsl, ConversionsBothWays) {
    // The hues are fractions of 65536, rounded: yellow at a sixth is 10923, green at a third
    // 21845, blue at two thirds 43691 and magenta at five sixths 54613. A pure colour has
    // lightness 32768, half the range. Greys, black and white have no hue or saturation of their
    // own, so both must be 0.
    const HslCase cases[] = {
        {Rgb(0xFFFF, 0, 0), {0, 65535, 32768}},
        {Rgb(0, 0xFFFF, 0), {21845, 65535, 32768}},
        {Rgb(0, 0, 0xFFFF), {43691, 65535, 32768}},
        {Rgb(0xFFFF, 0xFFFF, 0), {10923, 65535, 32768}},
        {Rgb(0, 0, 0), {0, 0, 0}},
        {Rgb(0xFFFF, 0xFFFF, 0xFFFF), {0, 0, 65535}},
        {Rgb(0x8080, 0x8080, 0x8080), {0, 0, 0x8080}},
        {Rgb(0xFFFF, 0, 0xFFFF), {54613, 65535, 32768}},
    };
    for (const HslCase& c : cases) {
        const HSLColor hsl = RGB2HSL(c.rgb);
        EXPECT_TRUE(HSLIsEqual(hsl, c.hsl))
            << c.rgb << ": " << hsl.hue << "," << hsl.saturation << "," << hsl.lightness;
        // Hue and lightness are held to 1/65536, so a colour comes back within a few units.
        const RGBColor back = HSL2RGB(c.hsl);
        // The way back starts from the expected HSL value and not from the computed one, so an
        // error in one direction cannot cancel an error in the other.
        EXPECT_NEAR(back.red, c.rgb.red, 4) << c.rgb;
        EXPECT_NEAR(back.green, c.rgb.green, 4) << c.rgb;
        EXPECT_NEAR(back.blue, c.rgb.blue, 4) << c.rgb;
    }
    // So does every byte colour of a coarse cube.
    for (int r = 0; r < 256; r += 51)
        for (int g = 0; g < 256; g += 51)
            for (int b = 0; b < 256; b += 51) {
                // Multiplying by 257 spreads a byte over the whole 16-bit range: 51 becomes 13107
                // and 255 becomes 65535. Steps of 51 give six levels in each component, 216
                // colours in all.
                const RGBColor rgb = Rgb(UInt16(r * 257), UInt16(g * 257), UInt16(b * 257));
                const RGBColor back = HSL2RGB(RGB2HSL(rgb));
                EXPECT_NEAR(back.red, rgb.red, 4) << rgb;
                EXPECT_NEAR(back.green, rgb.green, 4) << rgb;
                EXPECT_NEAR(back.blue, rgb.blue, 4) << rgb;
            }
}

TEST(ColorChartHsl, ComparisonsFollowTheirKeyOrders) {
    // The more saturated colour has the lower lightness, and the one with more hue has zeros for
    // the rest. Each comparison below can therefore come out right only if the first differing key
    // decides and the later ones are ignored.
    const HSLColor a{100, 200, 300}, sameHueMoreSaturated{100, 201, 0}, moreHue{101, 0, 0};
    EXPECT_TRUE(HSLHueIsGreaterThan(sameHueMoreSaturated, a));
    EXPECT_TRUE(HSLHueIsGreaterThan(moreHue, sameHueMoreSaturated));
    // A comparison used for sorting has to answer false for equal values, otherwise equal colours
    // would each count as greater than the other.
    EXPECT_FALSE(HSLHueIsGreaterThan(a, a)) << "strictly greater";
    EXPECT_TRUE(HSLSaturationIsGreaterThan(HSLColor{0, 200, 301}, a)) << "saturation then lightness";
    EXPECT_TRUE(HSLSaturationIsGreaterThan(HSLColor{101, 200, 300}, a)) << "then hue";
    EXPECT_TRUE(HSLLightnessIsGreaterThan(HSLColor{101, 0, 300}, a)) << "lightness then hue";
    EXPECT_TRUE(HSLLightnessIsGreaterThan(HSLColor{100, 201, 300}, a)) << "then saturation";
    EXPECT_TRUE(HSLIsEqual(a, HSLColor{100, 200, 300}));
    EXPECT_FALSE(HSLIsEqual(a, HSLColor{100, 200, 301}));
}

TEST(ColorChartReadout, NamedColoursAndRampCells) {
    // A named colour is shown with the high byte of each component: 0xFFFF reads 255, 0x8700 reads
    // 135, and the lightness 32768 reads 128. The number after the dash is the colour's ID.
    EXPECT_EQ(ColorReadoutText("Red", 3, Rgb(0xFFFF, 0, 0), false), "Red-3 rgb(255,0,0)");
    EXPECT_EQ(ColorReadoutText("Red", 3, Rgb(0xFFFF, 0, 0), true), "Red-3 hsl(0,255,128)");
    EXPECT_EQ(ColorReadoutText("Sky Blue", 30, Rgb(0x8700, 0xCE00, 0xEB00), false),
              "Sky Blue-30 rgb(135,206,235)");
    // A lightness ramp cell k keeps the hue and saturation and has lightness k x 84.
    const HSLColor base{21845, 65535, 32768};
    // Each ramp cell adds 84 to the component the ramp runs through, so cell 100 has lightness
    // 8400 and cell 3 of a saturation ramp has 252. Ramp readouts and the menu title show the full
    // 16-bit values, unlike the readout of a named colour.
    const HSLColor cell = ColorChartRampColor(kChartLightnessRamp, base, 100);
    EXPECT_EQ(RampReadoutText(cell, true), " hsl(21845,65535,8400)");
    EXPECT_EQ(RampReadoutText(ColorChartRampColor(kChartLightnessRamp, base, 0), false), " rgb(0,0,0)");
    EXPECT_EQ(RampReadoutText(HSLColor{0, 0, 65535}, false), " rgb(65535,65535,65535)");
    EXPECT_EQ(ColorChartRampColor(kChartSaturationRamp, base, 3).saturation, 252);
    EXPECT_EQ(ColorChartRampColor(kChartHueRamp, base, 780).hue, 780 * 84 % 65536) << "hue wraps";
    EXPECT_EQ(ColorChartMenuTitle("Red", Rgb(0xFFFF, 0, 0)), "Red (65535, 0, 0)");
}

TEST(ColorChartRamps, DraggingMovesTheOtherTwoComponents) {
    const HSLColor start{65000, 1000, 2000};
    struct DragCase {
        SInt16 view, dh, dv;
        HSLColor expected;
    };
    // One pixel is worth 84 units, except on the lightness ramp, where a vertical pixel moves the
    // saturation by 10: three pixels take 1000 to 1030. Sideways drags change the hue on the
    // saturation and lightness ramps, and the lightness on the hue ramp. Results wrap at 65536 and
    // are not pinned: hue 65000 + 840 becomes 304, and lightness 2000 - 2520 becomes 65016.
    const DragCase cases[] = {
        {kChartSaturationRamp, 10, 0, {UInt16((65000 + 840) % 65536), 1000, 2000}}, // 10 px right: hue + 840
        {kChartSaturationRamp, 0, -5, {65000, 1000, 2000 - 420}},
        {kChartLightnessRamp, 1, 3, {65084, 1030, 2000}},
        {kChartHueRamp, -2, 1, {65000, 1084, 2000 - 168}},
        {kChartHueRamp, -30, 0, {65000, 1000, UInt16(2000 - 2520 + 65536)}}, // wraps below zero
    };
    for (const DragCase& c : cases) {
        const HSLColor got = DraggedRampColor(c.view, start, c.dh, c.dv);
        EXPECT_TRUE(HSLIsEqual(got, c.expected)) << "view " << c.view << " by " << c.dh << "," << c.dv << ": "
                                                 << got.hue << "," << got.saturation << "," << got.lightness;
    }
}

// The application's resources and colour table, and the program's preferences.
class ColorChartMenu : public AppResources {
  protected:
    // The colour tables are forgotten once the base class has set up, so that lookups in a test
    // start afresh and not from tables an earlier test loaded. The flag is cleared because it is
    // global and the tests read it to see whether a choice stored anything.
    void SetUp() override {
        AppResources::SetUp();
        ForgetColorTables();
        gPrefsChanged = false;
    }
    // This undoes SetUp in reverse: the loaded tables go first, then whatever the base class
    // holds.
    void TearDown() override {
        ForgetColorTables();
        AppResources::TearDown();
    }
};

TEST_F(ColorChartMenu, AColourGivenToASettingIsStoredAndKeptAtQuit) {
    // These are colour numbers, not menu items. In the application's table 3 is pure red and 5
    // pure blue, so the stored RGB values can be compared exactly.
    constexpr SInt16 kRed = 3, kBlue = 5;
    const RGBColor red{0xFFFF, 0, 0}, blue{0, 0, 0xFFFF};
    struct SettingCase {
        SInt16 item;
        std::function<RGBColor()> read;
    };
    // The settings live in different fields, some of them inside a format record, so each item
    // brings its own reader. The readers run after the choice and see the value just stored.
    const SettingCase cases[] = {
        {7, [] { return GetPref(gThePreferences, kPrefPrompterFormat).textColor; }},
        {13, [] { return GetPref(gThePreferences, kPrefOtherWindowsFormat).textColor; }},
        {15, [] { return GetPref(gThePreferences, kPrefPrompterFormat).backColor; }},
        {18, [] { return GetPref(gThePreferences, kPrefBookmarkFormat).backColor; }},
        {22, [] { return GetPref(gThePreferences, kPrefHideBackgroundColor); }},
        {23, [] { return GetPref(gThePreferences, kPrefStrikeColor); }},
        {30, [] { return GetPref(gThePreferences, kPrefKeyEquivTitleColor); }},
        {33, [] { return GetPref(gThePreferences, kPrefStarBackColor); }},
    };
    for (const SettingCase& c : cases) {
        gPrefsChanged = false;
        // Each item is given two colours in turn. Whatever a setting held before, at least one of
        // the two choices has to change it, so an item that does nothing cannot pass by matching
        // its default.
        DoColorChartMenuChoice(kColorChartMenuID, c.item, kRed);
        EXPECT_EQ(c.read(), red) << "item " << c.item;
        EXPECT_TRUE(gPrefsChanged) << "item " << c.item;
        DoColorChartMenuChoice(kColorChartMenuID, c.item, kBlue);
        EXPECT_EQ(c.read(), blue) << "item " << c.item;
    }
    // Blue was the last colour given to every item, so the globals that items 23 and 30 keep in
    // step must hold blue as well.
    EXPECT_EQ(gStrikeColor, blue) << "the strike-through colour in use follows";
    EXPECT_EQ(gKeyEquivTitleColor, blue);
}

TEST_F(ColorChartMenu, ColourNumbersGoIntoTheirWords) {
    constexpr SInt16 kTeal = 26;
    DoColorChartMenuChoice(kColorChartMenuID, kChartDefaultColorItem, kTeal);
    // The default colour is read back as a colour number, so the number itself is stored.
    EXPECT_EQ(GetPref(gThePreferences, kPrefTabBarColor), kTeal);
    // The number is held in two places, the preferences record and the foundation's own setting,
    // and one menu choice must update both.
    EXPECT_EQ(GetFoundationPref(FoundationPref::DefaultColorNumber), kTeal);
    // Each item gets its own number, 100 plus the item, so a value stored in a neighbour's field
    // shows up. Items 36 to 40 fill the five mandala colours with 136 to 140, and items 41 to 43
    // leave 141 to 143 in the three single fields.
    for (SInt16 item = 36; item <= 43; ++item) {
        gPrefsChanged = false;
        DoColorChartMenuChoice(kColorChartMenuID, item, SInt16(100 + item));
        EXPECT_TRUE(gPrefsChanged) << item;
    }
    for (size_t k = 0; k < 5; ++k)
        EXPECT_EQ(GetPref(gThePreferences, kPrefMandalaColors, k), SInt16(136 + k));
    EXPECT_EQ(GetPref(gThePreferences, kPrefSearchDictColor), 141);
    EXPECT_EQ(GetPref(gThePreferences, kPrefFoundWordsColor), 142);
    EXPECT_EQ(GetPref(gThePreferences, kPrefOverlayColor), 143);
}

TEST_F(ColorChartMenu, ItemsThatNeedAColourDoNothingWithoutOne) {
    // A copy of the whole record is compared byte by byte afterwards, so a stray write to any
    // field counts, not just one to the fields these items are meant for.
    const PrefsRecord before = gThePreferences;
    for (SInt16 item = 6; item <= 43; ++item)
        DoColorChartMenuChoice(kColorChartMenuID, item, -1);
    EXPECT_EQ(std::memcmp(&before, &gThePreferences, sizeof before), 0);
    EXPECT_FALSE(gPrefsChanged);
}

TEST_F(ColorChartMenu, OrdersAndViewsFromTheMenu) {
    // No window is opened here: the menu choices work on the window state alone, and the checks
    // build on one another, so their order matters.
    DoColorChartMenuChoice(kColorChartOrdersMenuID, kChartByHueItem, 3);
    EXPECT_EQ(gColorChartWindowState.wantOrder, kChartHueOrder);
    // This item switches between two orders: from hue it goes to table order, and the second
    // choice brings hue back.
    DoColorChartMenuChoice(kColorChartMenuID, kChartTableOrHueItem, -1);
    EXPECT_EQ(gColorChartWindowState.wantOrder, kChartTableOrder) << "table or hue order";
    DoColorChartMenuChoice(kColorChartMenuID, kChartTableOrHueItem, -1);
    EXPECT_EQ(gColorChartWindowState.wantOrder, kChartHueOrder);
    // The chain depends on its first colour as well as on the order. The list could already be in
    // nearest order from some other colour, so the current order is set to kChartSortAgain to
    // force a new sort.
    DoColorChartMenuChoice(kColorChartOrdersMenuID, kChartNearestItem, 12);
    EXPECT_EQ(gColorChartWindowState.wantOrder, kChartNearestOrder);
    EXPECT_EQ(gColorChartWindowState.firstColor, 12) << "the chain starts at the clicked colour";
    EXPECT_EQ(gColorChartWindowState.currentOrder, kChartSortAgain);
    DoColorChartMenuChoice(kColorChartOrdersMenuID, kChartSaturationRampItem, 3);
    EXPECT_EQ(gColorChartWindowState.showing, kChartSaturationRamp);
    EXPECT_TRUE(HSLIsEqual(gColorChartWindowState.hslColor, HSLColor{0, 65535, 32768})) << "red's ramp";
    // A refused ramp leaves wantOrder at the saturation ramp chosen before it; only the view in
    // showing falls back to 0.
    DoColorChartMenuChoice(kColorChartOrdersMenuID, kChartHueRampItem, -1);
    EXPECT_EQ(gColorChartWindowState.showing, 0)
        << "a ramp needs a colour; the view goes back to the named colours";
    EXPECT_EQ(gColorChartWindowState.wantOrder, kChartSaturationRamp);
    // The opacity switches between 35 and 100 percent, so two choices in a row restore the opaque
    // window.
    DoColorChartMenuChoice(kColorChartMenuID, kChartTranslucentItem, -1);
    EXPECT_EQ(gColorChartWindowState.opacity, 35);
    DoColorChartMenuChoice(kColorChartMenuID, kChartTranslucentItem, -1);
    EXPECT_EQ(gColorChartWindowState.opacity, 100);
}

// The window at a fixed size, drawn, with its pixels read back.
class ColorChartWindow : public ColorChartMenu {
  protected:
    // At 1000 x 500 the window has the 39 x 20 grid worked out in the grid tests, which the swatch
    // numbers and pixel positions below rely on. Drawing right after the resize fills the list and
    // the pixels before a test reads them. If the window did not open, the fatal assertion keeps
    // GoogleTest from running the test body.
    void SetUp() override {
        ColorChartMenu::SetUp();
        OpenColorChartWindow();
        ASSERT_NE(gColorChartWindowState.opened.window, nullptr);
        SizeWindow(gColorChartWindowState.opened.window, 1000, 500, false);
        DrawColorChartWindow(nullptr, true);
    }
    // The window is closed while the resources and colour tables it draws with are still there;
    // the base class lets go of those afterwards.
    void TearDown() override {
        CloseColorChartWindow(0);
        ColorChartMenu::TearDown();
    }
    // Takes h before v, the other way round from Point, whose first member is v.
    UInt32 Pixel(SInt16 h, SInt16 v) {
        return GetPortPixel(GetWindowPort(gColorChartWindowState.opened.window), h, v);
    }
    // Keeps the high byte of each component and sets the top byte for full opacity, so pure red
    // becomes 0xFFFF0000, the layout in which Pixel answers.
    static UInt32 PixelOf(const RGBColor& c) {
        return 0xFF000000u | UInt32(c.red >> 8) << 16 | UInt32(c.green >> 8) << 8 | UInt32(c.blue >> 8);
    }
};

TEST_F(ColorChartWindow, SwatchesAreDrawnInTheirColoursAndFramed) {
    EXPECT_EQ(gColorChartWindowState.columns, 39);
    EXPECT_EQ(gColorChartWindowState.rows, 20);
    EXPECT_EQ(GetHandleSize(gColorChartWindowState.list), Size(771 * sizeof(ColorChartEntry)));
    // This points straight into the handle's block, so it holds only while the list is neither
    // resized nor moved. Code that sorts again has to fetch it anew.
    const auto* list = reinterpret_cast<const ColorChartEntry*>(*gColorChartWindowState.list);
    // The picks are the first swatch, red, the first colour after the skipped numbers, one in the
    // second row, and the last chart colour. Sampling the middle of a cell keeps clear of the
    // frame, which is looked at separately in the top left corner.
    for (SInt32 k : {0, 2, 6, 40, 769}) {
        RGBColor rgb;
        ASSERT_TRUE(GetOVColor(list[k].colorID, &rgb, 0));
        const Rect cell = list[k].swatch;
        EXPECT_EQ(Pixel(SInt16((cell.left + cell.right) / 2), SInt16((cell.top + cell.bottom) / 2)),
                  PixelOf(rgb))
            << "swatch " << k << " (ID " << list[k].colorID << ")";
        EXPECT_EQ(Pixel(cell.left, cell.top), kBlackPixel) << "framed";
    }
    EXPECT_EQ(list[2].colorID, 3);
    EXPECT_EQ(list[6].colorID, 10);
    EXPECT_EQ(list[770].colorID, 0) << "the spare record is never drawn";
}

TEST_F(ColorChartWindow, TheReadoutNamesTheColourUnderTheMouseOnce) {
    const auto* list = reinterpret_cast<const ColorChartEntry*>(*gColorChartWindowState.list);
    // The rectangle is copied out of the list, and the point is set three pixels inside it so that
    // it falls on the swatch and not on an edge.
    const Rect red = list[2].swatch;
    ShowColorName(Point{SInt16(red.top + 3), SInt16(red.left + 3)});
    EXPECT_EQ(gColorChartWindowState.lastColorShown, 3);
    // The readout box lies at the bottom right, right-justified; past the last swatch it was empty before.
    int dark = 0;
    // The last swatch, in column 29, ends before h 770, so from 800 on only the readout can be
    // dark. The low byte of a pixel is its blue component, which is 0 for black text; a value
    // under 0x80 counts as dark and lets softened letter edges count too.
    for (SInt16 h = 800; h < 1000 - 16; ++h)
        for (SInt16 v = 500 - 17; v < 500 - 2; ++v)
            dark += (Pixel(h, v) & 0xFF) < 0x80;
    EXPECT_GT(dark, 20) << "the name is drawn";
    ShowColorName(Point{-5, -5});
    EXPECT_EQ(gColorChartWindowState.lastColorShown, 3) << "nothing under the point: the readout stays";
}

TEST_F(ColorChartWindow, TheShufflingOrderReshufflesOnlyWhileChosen) {
    // The handle is dereferenced on each call, so the answer stays right after a sort has
    // rewritten the list. The spare record at 770 is left out.
    const auto ids = [] {
        const auto* list = reinterpret_cast<const ColorChartEntry*>(*gColorChartWindowState.list);
        std::vector<SInt16> out;
        for (int k = 0; k < 770; ++k)
            out.push_back(list[k].colorID);
        return out;
    };
    const std::vector<SInt16> table = ids();
    ReshuffleColorChart();
    EXPECT_EQ(ids(), table) << "not in the shuffling order";
    // With the window open, a menu choice sorts the list at once, so the new order can be read
    // without drawing first.
    DoColorChartMenuChoice(kColorChartOrdersMenuID, kChartShufflingItem, -1);
    const std::vector<SInt16> first = ids();
    EXPECT_NE(first, table);
    ReshuffleColorChart();
    EXPECT_NE(ids(), first) << "anew at each cycle";
    // Going back to table order must give exactly the list seen at the start: the shuffles
    // rearrange the list and lose nothing of the table.
    DoColorChartMenuChoice(kColorChartOrdersMenuID, kChartTableOrderItem, -1);
    EXPECT_EQ(ids(), table);
}

} // namespace
