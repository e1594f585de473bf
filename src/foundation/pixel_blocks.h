// Eight pixels at a time with the compiler's vector extensions: loading, storing and reversing a block.
// The helpers are always inlined, so each kernel that uses them is built for the instruction set of the
// function it lands in (the baseline vectors or AVX2, chosen once at start-up by the kernel's owner).
#pragma once

#include "platform/types.h"

#include <cstring>

#if defined(__GNUC__)
// No block crosses a call, so the ABI note about passing vectors does not apply.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace pixel_blocks {

using Block = UInt32 __attribute__((vector_size(32)));
constexpr int kBlock = 8;

[[gnu::always_inline]] inline Block LoadBlock(const UInt32* p) {
    Block b;
    std::memcpy(&b, p, sizeof b);
    return b;
}

[[gnu::always_inline]] inline void StoreBlock(UInt32* p, Block b) {
    std::memcpy(p, &b, sizeof b);
}

[[gnu::always_inline]] inline Block Reversed(Block b) {
#if defined(__clang__)
    return __builtin_shufflevector(b, b, 7, 6, 5, 4, 3, 2, 1, 0);
#else
    return __builtin_shuffle(b, Block{7, 6, 5, 4, 3, 2, 1, 0});
#endif
}

// Eight rows of eight pixels in, their eight columns out: c[j] holds pixel j of every row.
[[gnu::always_inline]] inline void Transpose8(const Block r[8], Block c[8]) {
    Block t[8], u[8];
    for (int k = 0; k < 8; k += 2) {
        t[k] = __builtin_shufflevector(r[k], r[k + 1], 0, 8, 1, 9, 4, 12, 5, 13);
        t[k + 1] = __builtin_shufflevector(r[k], r[k + 1], 2, 10, 3, 11, 6, 14, 7, 15);
    }
    for (int k = 0; k < 8; k += 4) {
        u[k] = __builtin_shufflevector(t[k], t[k + 2], 0, 1, 8, 9, 4, 5, 12, 13);
        u[k + 1] = __builtin_shufflevector(t[k], t[k + 2], 2, 3, 10, 11, 6, 7, 14, 15);
        u[k + 2] = __builtin_shufflevector(t[k + 1], t[k + 3], 0, 1, 8, 9, 4, 5, 12, 13);
        u[k + 3] = __builtin_shufflevector(t[k + 1], t[k + 3], 2, 3, 10, 11, 6, 7, 14, 15);
    }
    for (int j = 0; j < 4; ++j) {
        c[j] = __builtin_shufflevector(u[j], u[j + 4], 0, 1, 2, 3, 8, 9, 10, 11);
        c[j + 4] = __builtin_shufflevector(u[j], u[j + 4], 4, 5, 6, 7, 12, 13, 14, 15);
    }
}

} // namespace pixel_blocks
#endif
