// Keyed runs and turned tiles eight pixels at a time with the compiler's vector extensions: the colour
// channels of a block are compared with every range of the key table at once (or, for one exact key,
// with the key itself) and the block is merged with a mask. The same code is built twice, for AVX2 and for
// the baseline vectors, and the choice is made once at start-up.
#include "foundation/keyed_runs.h"

#include "foundation/offscreen_copy_rules.h"
#include "foundation/pixel_blocks.h"

#include <cstring>

namespace {

// One exact key colour (the usual back colour of the text, with no tolerance): its colour bits, else
// kNoKeyColor.
UInt32 ExactKey(const KeyRanges& ranges) {
    if (ranges.count != 1 || ranges.span[0][0] || ranges.span[0][1] || ranges.span[0][2]) return kNoKeyColor;
    const int* low = ranges.low[0];
    if (low[0] < 0 || low[0] > 255 || low[1] < 0 || low[1] > 255 || low[2] < 0 || low[2] > 255)
        return kNoKeyColor;
    return UInt32(low[0]) << 16 | UInt32(low[1]) << 8 | UInt32(low[2]);
}

#if defined(__GNUC__)
using namespace pixel_blocks;

// All ones in the lanes whose pixel lies in one of the table's ranges.
[[gnu::always_inline]] inline Block MatchMask(Block s, const KeyRanges& ranges) {
    const Block red = (s >> 16) & 0xFF, green = (s >> 8) & 0xFF, blue = s & 0xFF;
    Block match{};
    for (int i = 0; i < ranges.count; ++i) {
        const Block inRed = Block(red - UInt32(ranges.low[i][0]) <= ranges.span[i][0]);
        const Block inGreen = Block(green - UInt32(ranges.low[i][1]) <= ranges.span[i][1]);
        const Block inBlue = Block(blue - UInt32(ranges.low[i][2]) <= ranges.span[i][2]);
        match |= inRed & inGreen & inBlue;
    }
    return match;
}

// All ones in the lanes where the under pixel is taken: the key matched (or, inverted, did not).
template <bool Exact>
[[gnu::always_inline]] inline Block KeepMask(Block s, const KeyRanges& ranges, UInt32 exact, bool invert) {
    Block keep;
    if constexpr (Exact)
        keep = Block((s & kPixelColorBits) == exact);
    else
        keep = MatchMask(s, ranges);
    return invert ? ~keep : keep;
}

// Answers how many pixels the blocks did; the plain loop does the rest.
template <bool Exact>
[[gnu::always_inline]] inline int KeyedBlocks(const UInt32* s, UInt32* d, const UInt32* u, ptrdiff_t step,
                                              int count, const KeyRanges& ranges, UInt32 exact, bool invert) {
    int i = 0;
    for (; i + kBlock <= count; i += kBlock) {
        const Block source = LoadBlock(s + i);
        const Block keep = KeepMask<Exact>(source, ranges, exact, invert);
        // Where keep is set the pixel under stays; elsewhere the source's is written.
        if (step == 1) {
            StoreBlock(d + i, (LoadBlock(u + i) & keep) | (source & ~keep));
        } else {
            const Block out = (Reversed(LoadBlock(u - i - (kBlock - 1))) & keep) | (source & ~keep);
            StoreBlock(d - i - (kBlock - 1), Reversed(out));
        }
    }
    return i;
}

[[gnu::always_inline]] inline int KeyedRunBlocks(const UInt32* s, UInt32* d, const UInt32* u, ptrdiff_t step,
                                                 int count, const KeyRanges& ranges, bool invert) {
    const UInt32 exact = ExactKey(ranges);
    return exact != kNoKeyColor ? KeyedBlocks<true>(s, d, u, step, count, ranges, exact, invert)
                                : KeyedBlocks<false>(s, d, u, step, count, ranges, exact, invert);
}

// Whole blocks of eight rows by eight columns, turned; answers the rows done (every column of them).
template <bool Exact>
[[gnu::always_inline]] inline int TurnedKeyedBlocks(const KeyedTile& t, const KeyRanges& ranges, UInt32 exact,
                                                    bool invert) {
    if (t.rowStep != t.underRowStep || (t.rowStep != 1 && t.rowStep != -1)) return 0;
    const bool backward = t.rowStep < 0;
    const int wholeColumns = t.columns - t.columns % kBlock;
    int r = 0;
    for (; r + kBlock <= t.rows; r += kBlock) {
        const UInt32* from = t.source + r * t.sourceStride;
        // A backward row step writes the block's rows from the highest address down.
        UInt32* to = t.destination + r * t.rowStep - (backward ? kBlock - 1 : 0);
        const UInt32* under = t.under + r * t.underRowStep - (backward ? kBlock - 1 : 0);
        for (int c = 0; c < wholeColumns; c += kBlock) {
            Block in[8], out[8];
            for (int k = 0; k < 8; ++k)
                in[k] = LoadBlock(from + k * t.sourceStride + c);
            Transpose8(in, out);
            for (int j = 0; j < 8; ++j) {
                const Block keep = KeepMask<Exact>(out[j], ranges, exact, invert);
                const UInt32* below = under + (c + j) * t.underColumnStep;
                UInt32* at = to + (c + j) * t.columnStep;
                if (backward)
                    StoreBlock(at, Reversed((Reversed(LoadBlock(below)) & keep) | (out[j] & ~keep)));
                else
                    StoreBlock(at, (LoadBlock(below) & keep) | (out[j] & ~keep));
            }
        }
        for (int c = wholeColumns; c < t.columns; ++c) {
            for (int k = 0; k < kBlock; ++k) {
                const UInt32 pixel = from[k * t.sourceStride + c];
                const ptrdiff_t row = r + k;
                const bool matches = MatchesTable(pixel, ranges) != invert;
                t.destination[row * t.rowStep + c * t.columnStep] =
                    matches ? t.under[row * t.underRowStep + c * t.underColumnStep] : pixel;
            }
        }
    }
    return r;
}

[[gnu::always_inline]] inline int TurnedTileBlocks(const KeyedTile& tile, const KeyRanges& ranges,
                                                   bool invert) {
    const UInt32 exact = ExactKey(ranges);
    return exact != kNoKeyColor ? TurnedKeyedBlocks<true>(tile, ranges, exact, invert)
                                : TurnedKeyedBlocks<false>(tile, ranges, exact, invert);
}
#endif

struct Kernels {
    int (*run)(const UInt32*, UInt32*, const UInt32*, ptrdiff_t, int, const KeyRanges&, bool);
    int (*tile)(const KeyedTile&, const KeyRanges&, bool);
    const char* kind;
};

int NoRunBlocks(const UInt32*, UInt32*, const UInt32*, ptrdiff_t, int, const KeyRanges&, bool) {
    return 0;
}
int NoTileBlocks(const KeyedTile&, const KeyRanges&, bool) {
    return 0;
}

#if defined(__GNUC__)
int VectorRun(const UInt32* s, UInt32* d, const UInt32* u, ptrdiff_t step, int count, const KeyRanges& ranges,
              bool invert) {
    return KeyedRunBlocks(s, d, u, step, count, ranges, invert);
}
int VectorTile(const KeyedTile& tile, const KeyRanges& ranges, bool invert) {
    return TurnedTileBlocks(tile, ranges, invert);
}
#endif

#if defined(__GNUC__) && defined(__x86_64__)
[[gnu::target("avx2")]] int Avx2Run(const UInt32* s, UInt32* d, const UInt32* u, ptrdiff_t step, int count,
                                    const KeyRanges& ranges, bool invert) {
    return KeyedRunBlocks(s, d, u, step, count, ranges, invert);
}
[[gnu::target("avx2")]] int Avx2Tile(const KeyedTile& tile, const KeyRanges& ranges, bool invert) {
    return TurnedTileBlocks(tile, ranges, invert);
}
#endif

constexpr Kernels kPlainKernels{&NoRunBlocks, &NoTileBlocks, "plain"};

Kernels ChooseOnce() {
#if defined(__GNUC__) && defined(__x86_64__)
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2")) return {&Avx2Run, &Avx2Tile, "avx2"};
#endif
#if defined(__GNUC__)
    return {&VectorRun, &VectorTile, "vector"};
#else
    return kPlainKernels;
#endif
}

const Kernels kChosen = ChooseOnce();

const Kernels& InUse() {
    return gPlainKeyedRuns ? kPlainKernels : kChosen;
}

} // namespace

void KeyedRunPlain(const UInt32* s, UInt32* d, const UInt32* u, ptrdiff_t step, int count,
                   const KeyRanges& ranges, bool invert) {
    for (int i = 0; i < count; ++i)
        d[i * step] = MatchesTable(s[i], ranges) != invert ? u[i * step] : s[i];
}

void KeyedRun(const UInt32* s, UInt32* d, const UInt32* u, ptrdiff_t step, int count, const KeyRanges& ranges,
              bool invert) {
    const int done = InUse().run(s, d, u, step, count, ranges, invert);
    KeyedRunPlain(s + done, d + done * step, u + done * step, step, count - done, ranges, invert);
}

void KeyedTileTurnedPlain(const KeyedTile& t, const KeyRanges& ranges, bool invert) {
    for (int r = 0; r < t.rows; ++r)
        for (int c = 0; c < t.columns; ++c) {
            const UInt32 pixel = t.source[r * t.sourceStride + c];
            t.destination[r * t.rowStep + c * t.columnStep] =
                MatchesTable(pixel, ranges) != invert ? t.under[r * t.underRowStep + c * t.underColumnStep]
                                                      : pixel;
        }
}

void KeyedTileTurned(const KeyedTile& tile, const KeyRanges& ranges, bool invert) {
    const int done = InUse().tile(tile, ranges, invert);
    KeyedTile rest = tile;
    rest.source += done * tile.sourceStride;
    rest.destination += done * tile.rowStep;
    rest.under += done * tile.underRowStep;
    rest.rows -= done;
    KeyedTileTurnedPlain(rest, ranges, invert);
}

const char* KeyedRunKind() {
    return InUse().kind;
}

void UsePlainKeyedRuns(bool plain) {
    gPlainKeyedRuns = plain;
}
