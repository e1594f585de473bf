// FormatDouble and its tables of number words and metric prefixes.
#include "foundation/format_double.h"

#include "foundation/format_double_buffers.h"
#include <cmath>
#include <cstdio>

namespace {

// Names of 10^(3k); the last two entries name 10^99 and 10^100.
constexpr const char* kLargeWords[35] = {
    "",
    "thousand",
    "million",
    "billion",
    "trillion",
    "quadrillion",
    "quintillion",
    "hexillion",
    "heptillion",
    "octillion",
    "nonillion",
    "decillion",
    "unodecillion",
    "duodecillion",
    "tredecillion",
    "quattuordecillion",
    "quindecillion",
    "sexdecillion",
    "septendecillion",
    "octodecillion",
    "novemdecillion",
    "vigintillion",
    "unvigintillion",
    "duovigintillion",
    "tresvigintillion",
    "quattuortillion",
    "quintillion",
    "sestillion",
    "septemtillion",
    "octotillion",
    "novemtillion",
    "trigintillion",
    "untrigintillion",
    "duotrigintillion",
    "googol",
};
// Prefixes of 10^(3k), k = 1 to 11.
constexpr const char* kLargePrefixes[11] = {"kilo",  "mega",  "giga", "tera", "peta", "exa",
                                            "zetto", "yotta", "nea",  "dea",  "una"};
// Names of 10^(-3k), k = 1 to 14.
constexpr const char* kSmallWords[14] = {
    "thousanth",     "millionth",     "billionth",      "trillionth",     "quadrillionth",
    "quintillionth", "sextillionth",  "septillionth",   "odillionth",     "nontillionth",
    "decillionth",   "undecillionth", "duodecillionth", "tredecillionth",
};
// Prefixes of 10^(-3k), k = 1 to 11.
constexpr const char* kSmallPrefixes[11] = {"milli", "micro", "nano", "pico",  "femto", "atto",
                                            "zetto", "yocto", "syto", "tredo", "revo"};

} // namespace

// Picks a buffer, then one of three forms: the word zero, a plain number, or a scaled number with
// its name. The scaled forms divide or multiply by 1000 until the number fits, and count the steps
// in k to find the name.
const char* FormatDouble(double value, bool metric) {
    char* out = gFormattedDoubles[gNextFormattedDouble];
    // Flips between 0 and 1, so a third call overwrites the first result; a caller that keeps a
    // result longer must copy it.
    gNextFormattedDouble ^= 1;
    const size_t size = sizeof gFormattedDoubles[0];
    if (value == 0) {
        std::snprintf(out, size, "zero");
        return out;
    }
    const char* sign = value < 0 ? "-" : "";
    long double v = std::fabs(static_cast<long double>(value));
    // Infinities and NaN are printed here too, since scaling cannot bring them into range.
    if (!std::isfinite(v) || (v >= 0.001L && v < 1000000.0L)) {
        std::snprintf(out, size, "%s%.12Lg", sign, v);
        return out;
    }
    long double x;
    const char* name;
    if (v >= 1000000.0L) {
        // Counting starts at a million, so k = 1 is already "mega". For 2.5e9, x goes from 2500 to
        // 2.5 and k to 2, "giga".
        x = v / 1e6L;
        if (metric) {
            int k = 1;
            // Stops at the last prefix, so larger values keep an x of 1000 or more.
            for (; x >= 1000 && k < 10; ++k)
                x /= 1000;
            name = kLargePrefixes[k];
        } else {
            int k = 0;
            for (; x >= 1000 && k < 31; ++k)
                x /= 1000;
            // Here k = 0 is a million, hence the + 2: 2.5e9 ends with k = 1 and takes entry 3,
            // "billion". At k = 31 the unit is 10^99, and 2e100 leaves x = 20, which becomes "2
            // googol".
            if (k < 31) {
                name = kLargeWords[k + 2];
            } else if (x < 10) {
                name = kLargeWords[33];
            } else {
                x /= 10;
                name = kLargeWords[34];
            }
        }
    } else {
        // Counts in millionths, so k starts at 1 and entry 0 is not reached: 0.0005 gives "500
        // millionth", and 3e-9 goes from 0.003 to 3 with k = 2, "billionth".
        x = v * 1e6L;
        const int last = metric ? 10 : 13;
        int k = 1;
        for (; x < 1 && k < last; ++k)
            x *= 1000;
        name = metric ? kSmallPrefixes[k] : kSmallWords[k];
    }
    std::snprintf(out, size, "%s%.12Lg %s", sign, x, name);
    return out;
}
