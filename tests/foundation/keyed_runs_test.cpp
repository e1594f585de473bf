// The keyed runs in blocks against the plain loop: the same pixels for every length around the block
// size, both directions, both senses of the key and tables of one, several and no ranges.
#include "foundation/keyed_runs.h"
#include "foundation/offscreen_copy_rules.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

struct KeyCase {
    const char* what;
    int ranges;    // entries enabled, 0 to 4
    int tolerance; // +- around each key colour
};

ColorToleranceTable TableOf(const KeyCase& c) {
    ColorToleranceTable table{};
    const int keys[4][3] = {{0, 0, 0}, {255, 255, 255}, {128, 40, 200}, {10, 250, 10}};
    for (int i = 0; i < c.ranges; ++i) {
        table.enabled[i] = 1;
        table.redMin[i] = SInt16(keys[i][0] - c.tolerance);
        table.redMax[i] = SInt16(keys[i][0] + c.tolerance);
        table.greenMin[i] = SInt16(keys[i][1] - c.tolerance);
        table.greenMax[i] = SInt16(keys[i][1] + c.tolerance);
        table.blueMin[i] = SInt16(keys[i][2] - c.tolerance);
        table.blueMax[i] = SInt16(keys[i][2] + c.tolerance);
    }
    return table;
}

// Pixels near the key colours as often as far from them, so that both sides of every range are crossed.
std::vector<UInt32> Pixels(int count, std::mt19937& random) {
    std::vector<UInt32> pixels(size_t(count) + 16);
    const UInt32 near[] = {0xFF000000u, 0xFFFFFFFFu, 0xFF8028C8u, 0x000AFA0Au};
    for (UInt32& p : pixels) {
        const UInt32 r = random();
        p = (r & 1) ? r : near[(r >> 1) & 3] ^ ((r >> 8) & 0x070707u);
    }
    return pixels;
}

TEST(KeyedRuns, BlocksGiveThePixelsOfThePlainLoop) {
    const KeyCase cases[] = {{"one exact key", 1, 0},
                             {"one key with tolerance", 1, 12},
                             {"four keys", 4, 5},
                             {"no key", 0, 0},
                             {"a range past the channel's ends", 2, 300}};
    const int lengths[] = {0, 1, 7, 8, 9, 15, 16, 17, 63, 1920};
    std::mt19937 random(7);
    for (const KeyCase& c : cases) {
        const KeyRanges ranges = PackKeyTable(TableOf(c));
        for (int length : lengths) {
            for (ptrdiff_t step : {ptrdiff_t(1), ptrdiff_t(-1)}) {
                for (bool invert : {false, true}) {
                    const std::vector<UInt32> source = Pixels(length, random);
                    const std::vector<UInt32> layer = Pixels(length, random);
                    std::vector<UInt32> blocks = Pixels(length, random), plain = blocks;
                    // Backward runs start at the last pixel of the destination row.
                    const size_t first = step == 1 ? 8 : 8 + size_t(length) - 1;
                    // Keyed over the destination's own pixels, and over a layer's.
                    for (bool layered : {false, true}) {
                        const UInt32* under = layered ? layer.data() + first : nullptr;
                        KeyedRun(source.data(), blocks.data() + first, under ? under : blocks.data() + first,
                                 step, length, ranges, invert);
                        KeyedRunPlain(source.data(), plain.data() + first,
                                      under ? under : plain.data() + first, step, length, ranges, invert);
                        EXPECT_EQ(blocks, plain)
                            << c.what << ", " << length << " pixels, step " << step
                            << (invert ? ", inverted" : "") << (layered ? ", over a layer" : "") << " ("
                            << KeyedRunKind() << ")";
                    }
                }
            }
        }
    }
}

// A turned tile written into a frame, every way its rows and columns can run, over the frame's own pixels
// and over a layer with rows of another length: the blocks leave what the plain loop leaves, and nothing
// outside the tile changes.
TEST(KeyedRuns, TurnedTilesGiveThePixelsOfThePlainLoop) {
    const KeyRanges exact = PackKeyTable(TableOf({"one exact key", 1, 0}));
    const KeyRanges ranged = PackKeyTable(TableOf({"two keys", 2, 9}));
    constexpr int kFrame = 48, kLayer = 53;
    std::mt19937 random(11);
    const int sizes[][2] = {{8, 8}, {16, 24}, {13, 21}, {7, 9}, {32, 5}};
    for (const KeyRanges* ranges : {&exact, &ranged}) {
        for (const auto& size : sizes) {
            const int rows = size[0], columns = size[1];
            for (int way = 0; way < 4; ++way) {
                const ptrdiff_t rowStep = way & 1 ? -1 : 1;
                const ptrdiff_t columnStep = way & 2 ? -kFrame : kFrame;
                for (bool layered : {false, true}) {
                    const std::vector<UInt32> source = Pixels(rows * columns, random);
                    const std::vector<UInt32> layer = Pixels(kLayer * kLayer, random);
                    std::vector<UInt32> blocks = Pixels(kFrame * kFrame, random), plain = blocks;
                    // The tile's first pixel, placed so that every step stays inside the frame.
                    const ptrdiff_t start =
                        (rowStep < 0 ? rows - 1 : 2) + (columnStep < 0 ? columns : 1) * kFrame;
                    const ptrdiff_t underStart =
                        (rowStep < 0 ? rows - 1 : 2) + (columnStep < 0 ? columns : 1) * kLayer;
                    auto tileOn = [&](std::vector<UInt32>& frame) {
                        return KeyedTile{source.data(),
                                         columns,
                                         frame.data() + start,
                                         rowStep,
                                         columnStep,
                                         layered ? layer.data() + underStart : frame.data() + start,
                                         rowStep,
                                         layered ? (columnStep < 0 ? -kLayer : kLayer) : columnStep,
                                         rows,
                                         columns};
                    };
                    KeyedTileTurned(tileOn(blocks), *ranges, way == 3);
                    KeyedTileTurnedPlain(tileOn(plain), *ranges, way == 3);
                    EXPECT_EQ(blocks, plain)
                        << rows << "x" << columns << ", way " << way << (layered ? ", over a layer" : "")
                        << " (" << KeyedRunKind() << ")";
                }
            }
        }
    }
}

TEST(KeyedRuns, ThePlainLoopCanBeForcedAndGivenBack) {
    const std::string chosen = KeyedRunKind();
    UsePlainKeyedRuns(true);
    EXPECT_STREQ(KeyedRunKind(), "plain");
    UsePlainKeyedRuns(false);
    EXPECT_EQ(chosen, KeyedRunKind());
}

} // namespace
