// Mirrored rows, quarter-turned tiles and blended rows eight pixels at a time with the compiler's vector
// extensions. The same code is built twice, for AVX2 and for the baseline vectors, and the choice is
// made once at start-up; the plain loops finish what the blocks leave and serve processors without them.
#include "foundation/offscreen_copy_runs.h"

#include "foundation/pixel_blocks.h"
#include "foundation/pixel_words.h"

#include <cstring>

namespace {

// A blend of one colour component: (s x p + d x (100 - p)) / 100. The sum is at most 25500, where
// x x 5243 >> 19 equals x / 100 exactly, so blocks can divide with a multiply.
inline UInt32 BlendComponent(UInt32 s, UInt32 d, UInt32 p) {
    // The percent has to lie in 0 to 100, since 100 - p is unsigned and would wrap above that.
    // With s 200, d 100 and p 30 the sum is 6000 + 7000 = 13000, which gives 130; the fraction is
    // dropped.
    return (s * p + d * (100 - p)) / 100;
}

inline UInt32 BlendPixelPlain(UInt32 s, UInt32 d, UInt32 p) {
    const UInt32 red = BlendComponent((s >> 16) & 0xFF, (d >> 16) & 0xFF, p);
    const UInt32 green = BlendComponent((s >> 8) & 0xFF, (d >> 8) & 0xFF, p);
    const UInt32 blue = BlendComponent(s & 0xFF, d & 0xFF, p);
    return (d & kPixelAlphaBits) | (red << 16) | (green << 8) | blue;
}

inline UInt32 BlendRulePixel(UInt32 s, UInt32 d, const BlendRunRule& rule) {
    const UInt32 color = s & kPixelColorBits;
    // The source rule is tested first, so a pixel that meets it never reaches the destination
    // rule. Keys are compared with the masked colour, so a key with bits outside kPixelColorBits
    // would match nothing.
    if (rule.sourceBlends && color == rule.sourceKey)
        return BlendPixelPlain(s, d, UInt32(rule.sourcePercent));
    if (rule.destinationBlends && color != rule.destinationKey)
        return BlendPixelPlain(s, d, UInt32(rule.destinationPercent));
    return s;
}

#if defined(__GNUC__)
using namespace pixel_blocks;

// Forced inline so that the body is compiled with the instruction set of whichever wrapper calls
// it. Returns the pixels done, a multiple of kBlock: for a count of 20 it handles 16 and leaves 4
// to the caller.
[[gnu::always_inline]] inline int ReversedBlocks(const UInt32* s, UInt32* d, int count) {
    int i = 0;
    // Source pixels i to i + 7 belong at d - i down to d - i - 7, so the store starts at the
    // lowest of those addresses and the block is reversed to put pixel i at the highest.
    for (; i + kBlock <= count; i += kBlock)
        StoreBlock(d - i - (kBlock - 1), Reversed(LoadBlock(s + i)));
    return i;
}

// Whole blocks of eight rows by eight columns; answers the rows done (every column of them).
[[gnu::always_inline]] inline int TurnedBlocks(const UInt32* s, ptrdiff_t sourceStride, UInt32* d,
                                               ptrdiff_t rowStep, ptrdiff_t columnStep, int rows,
                                               int columns) {
    // With 13 columns, 8 go through the transpose and the last 5 through the loop below.
    const int wholeColumns = columns - columns % kBlock;
    int r = 0;
    for (; r + kBlock <= rows; r += kBlock) {
        const UInt32* from = s + r * sourceStride;
        // A backward row step writes the block's rows from the highest address down.
        UInt32* to = d + r * rowStep - (rowStep < 0 ? kBlock - 1 : 0);
        for (int c = 0; c < wholeColumns; c += kBlock) {
            Block in[8], out[8];
            for (int k = 0; k < 8; ++k)
                in[k] = LoadBlock(from + k * sourceStride + c);
            // After the transpose out[j] holds source column c + j of the eight rows, which is one
            // contiguous stretch of the destination because neighbouring rows land one pixel
            // apart.
            Transpose8(in, out);
            for (int j = 0; j < 8; ++j)
                StoreBlock(to + (c + j) * columnStep, rowStep < 0 ? Reversed(out[j]) : out[j]);
        }
        // The remaining columns are finished here for these eight rows, because the caller resumes
        // at the returned row and never comes back to earlier ones.
        for (int c = wholeColumns; c < columns; ++c)
            for (int k = 0; k < kBlock; ++k)
                d[(r + k) * rowStep + c * columnStep] = from[k * sourceStride + c];
    }
    return r;
}

// One colour component of a block's blend, in place at its shift.
[[gnu::always_inline]] inline Block BlendPart(Block s, Block d, UInt32 p, int shift) {
    const Block sum = ((s >> shift) & 0xFF) * p + ((d >> shift) & 0xFF) * (100 - p);
    // The largest sum, 25500, times 5243 is 133696500, so the product fits 32 bits. A sum of 13000
    // gives 68159000, and shifting that by 19 leaves 130, the same as the plain division.
    return ((sum * 5243u) >> 19) << shift;
}

[[gnu::always_inline]] inline Block BlendBlock(Block s, Block d, UInt32 p) {
    return (d & kPixelAlphaBits) | BlendPart(s, d, p, 16) | BlendPart(s, d, p, 8) | BlendPart(s, d, p, 0);
}

// The work is done in source order: for a backward step the pixels under are reversed after
// loading and the result is reversed again before storing. Any step other than 1 is handled as -1.
// All eight pixels under are read before the store, so u may be the same pointer as d.
[[gnu::always_inline]] inline int BlendBlocks(const UInt32* s, UInt32* d, const UInt32* u, ptrdiff_t step,
                                              int count, const BlendRunRule& rule) {
    int i = 0;
    for (; i + kBlock <= count; i += kBlock) {
        const Block source = LoadBlock(s + i);
        UInt32* at = step == 1 ? d + i : d - i - (kBlock - 1);
        const UInt32* below = step == 1 ? u + i : u - i - (kBlock - 1);
        const Block destination = step == 1 ? LoadBlock(below) : Reversed(LoadBlock(below));
        const Block color = source & kPixelColorBits;
        Block out = source;
        if (rule.destinationBlends) {
            // A vector comparison sets every bit of a lane that matches and clears the others, so
            // the mask picks the source where the colour is the key and the blend elsewhere.
            const Block keep = Block(color == rule.destinationKey);
            const Block blended = BlendBlock(source, destination, UInt32(rule.destinationPercent));
            out = (source & keep) | (blended & ~keep);
        }
        // Applied after the destination rule so that it overrides it, which matches the plain
        // version testing the source rule first. It blends the original source, not the result of
        // the step above.
        if (rule.sourceBlends) {
            const Block blend = Block(color == rule.sourceKey);
            const Block blended = BlendBlock(source, destination, UInt32(rule.sourcePercent));
            out = (blended & blend) | (out & ~blend);
        }
        StoreBlock(at, step == 1 ? out : Reversed(out));
    }
    return i;
}
#endif

// The block functions of one instruction set. Each returns how many leading pixels, or whole rows
// for the turn, it has finished, and the public functions run the plain loop from there.
struct Kernels {
    int (*reversed)(const UInt32*, UInt32*, int);
    int (*turned)(const UInt32*, ptrdiff_t, UInt32*, ptrdiff_t, ptrdiff_t, int, int);
    int (*blend)(const UInt32*, UInt32*, const UInt32*, ptrdiff_t, int, const BlendRunRule&);
    const char* kind;
};

// Zero done leaves the whole run to the plain loop, so the callers need no separate path for
// processors without blocks.
int NoReversedBlocks(const UInt32*, UInt32*, int) {
    return 0;
}
int NoTurnedBlocks(const UInt32*, ptrdiff_t, UInt32*, ptrdiff_t, ptrdiff_t, int, int) {
    return 0;
}
int NoBlendBlocks(const UInt32*, UInt32*, const UInt32*, ptrdiff_t, int, const BlendRunRule&) {
    return 0;
}
constexpr Kernels kPlainKernels{&NoReversedBlocks, &NoTurnedBlocks, &NoBlendBlocks, "plain"};

#if defined(__GNUC__)
// An ordinary function around the inlined body, giving the table an address to hold and the body a
// build for the baseline instruction set.
int VectorReversed(const UInt32* s, UInt32* d, int count) {
    return ReversedBlocks(s, d, count);
}
int VectorTurned(const UInt32* s, ptrdiff_t sourceStride, UInt32* d, ptrdiff_t rowStep, ptrdiff_t columnStep,
                 int rows, int columns) {
    return TurnedBlocks(s, sourceStride, d, rowStep, columnStep, rows, columns);
}
int VectorBlend(const UInt32* s, UInt32* d, const UInt32* u, ptrdiff_t step, int count,
                const BlendRunRule& rule) {
    return BlendBlocks(s, d, u, step, count, rule);
}
#endif

#if defined(__GNUC__) && defined(__x86_64__)
// The target attribute lets the compiler use AVX2 in the body inlined here, so this may run only
// after the processor check in ChooseOnce.
[[gnu::target("avx2")]] int Avx2Reversed(const UInt32* s, UInt32* d, int count) {
    return ReversedBlocks(s, d, count);
}
[[gnu::target("avx2")]] int Avx2Turned(const UInt32* s, ptrdiff_t sourceStride, UInt32* d, ptrdiff_t rowStep,
                                       ptrdiff_t columnStep, int rows, int columns) {
    return TurnedBlocks(s, sourceStride, d, rowStep, columnStep, rows, columns);
}
[[gnu::target("avx2")]] int Avx2Blend(const UInt32* s, UInt32* d, const UInt32* u, ptrdiff_t step, int count,
                                      const BlendRunRule& rule) {
    return BlendBlocks(s, d, u, step, count, rule);
}
#endif

Kernels ChooseOnce() {
#if defined(__GNUC__) && defined(__x86_64__)
    // The choice runs during static initialisation, when the compiler's processor data may not be
    // set up yet, so it is initialised before the query.
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2")) return {&Avx2Reversed, &Avx2Turned, &Avx2Blend, "avx2"};
#endif
#if defined(__GNUC__)
    return {&VectorReversed, &VectorTurned, &VectorBlend, "vector"};
#else
    return kPlainKernels;
#endif
}

const Kernels kChosen = ChooseOnce();

// The flag is read at each call, so a switch by UsePlainCopyRuns takes effect from the next run
// and kChosen stays untouched.
const Kernels& InUse() {
    return gPlainCopyRuns ? kPlainKernels : kChosen;
}

} // namespace

void CopyRunReversedPlain(const UInt32* s, UInt32* d, int count) {
    for (int i = 0; i < count; ++i)
        d[-i] = s[i];
}

// If 16 of 20 pixels are done in blocks, the plain loop gets s + 16, d - 16 and a count of 4: the
// source moves forward while the destination moves back.
void CopyRunReversed(const UInt32* s, UInt32* d, int count) {
    const int done = InUse().reversed(s, d, count);
    CopyRunReversedPlain(s + done, d - done, count - done);
}

void CopyTileTurnedPlain(const UInt32* s, ptrdiff_t sourceStride, UInt32* d, ptrdiff_t rowStep,
                         ptrdiff_t columnStep, int rows, int columns) {
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            d[r * rowStep + c * columnStep] = s[r * sourceStride + c];
}

void CopyTileTurned(const UInt32* s, ptrdiff_t sourceStride, UInt32* d, ptrdiff_t rowStep,
                    ptrdiff_t columnStep, int rows, int columns) {
    const int done = InUse().turned(s, sourceStride, d, rowStep, columnStep, rows, columns);
    // Finished rows are complete in every column, so only the row offsets move: by sourceStride in
    // the source and by rowStep, which may be negative, in the destination.
    CopyTileTurnedPlain(s + done * sourceStride, sourceStride, d + done * rowStep, rowStep, columnStep,
                        rows - done, columns);
}

void BlendRunPlain(const UInt32* s, UInt32* d, const UInt32* u, ptrdiff_t step, int count,
                   const BlendRunRule& rule) {
    for (int i = 0; i < count; ++i)
        d[i * step] = BlendRulePixel(s[i], u[i * step], rule);
}

void BlendRun(const UInt32* s, UInt32* d, const UInt32* u, ptrdiff_t step, int count,
              const BlendRunRule& rule) {
    const int done = InUse().blend(s, d, u, step, count, rule);
    // The destination and the pixels under advance by done * step so that they stay paired with s
    // + done in either direction.
    BlendRunPlain(s + done, d + done * step, u + done * step, step, count - done, rule);
}

const char* CopyRunKind() {
    return InUse().kind;
}

void UsePlainCopyRuns(bool plain) {
    gPlainCopyRuns = plain;
}
