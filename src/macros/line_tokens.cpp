// The tokeniser shared by the command lines and the command window.
#include "macros/line_tokens.h"

#include <cstring>

namespace {

// Cuts one line into fixed token slots in a single scan from left to right; each pass of the main
// loop skips separators, drops an opening bracket and copies one token. The two character tests
// decide where a token or the line stops. Running out of slots ends the scan too, so a sixth token
// is left unread.
bool EndsLine(char c) {
    return c == 0 || c == '\r' || c == '\n';
}

bool Separates(char c) {
    return c == ' ' || c == ',';
}

} // namespace

SInt16 ParseThisLine(const char* text, SInt32 length, LineTokens tokens, SInt16* starts, SInt16* ends) {
    std::memset(tokens, 0, sizeof(LineTokens));
    if (!text || length < 0) length = 0;
    SInt16 count = 0;
    SInt32 at = 0;
    while (count < kLineTokens) {
        while (at < length && Separates(text[at]))
            ++at;
        if (at >= length || EndsLine(text[at])) break;
        if (text[at] == '[') {
            ++at;
            if (at >= length || EndsLine(text[at])) break;
            if (Separates(text[at])) continue;
        }
        char* out = tokens[count];
        SInt32 kept = 0;
        const SInt32 start = at;
        auto keep = [&](char c) {
            // Characters past the limit are dropped while `at` still moves on, so the rest of a
            // long token does not turn into another token.
            if (kept < kTokenSize - 1) out[kept++] = c;
        };
        const char quote = text[at];
        if (quote == '"' || quote == '\'') {
            // Look for the closing quote first: without one the token is the quote alone.
            SInt32 close = at + 1;
            while (close < length && !EndsLine(text[close])) {
                if (text[close] == quote) {
                    if (close + 1 < length && text[close + 1] == quote) {
                        close += 2;
                        continue;
                    }
                    break;
                }
                ++close;
            }
            keep(quote);
            ++at;
            if (close < length && text[close] == quote) {
                while (at < close) {
                    keep(text[at]);
                    // A quote met before `close` is the first of a doubled pair, so stepping two
                    // makes it single: `"a""b"` is kept as `"a"b`, four bytes, with its end at
                    // start + 4.
                    at += text[at] == quote ? 2 : 1;
                }
                at = close + 1;
                if (at < length && text[at] == ']') ++at;
            }
        } else {
            while (at < length && !EndsLine(text[at]) && !Separates(text[at]))
                keep(text[at++]);
            // `[]` leaves an empty token here, which still takes a slot.
            if (kept > 0 && out[kept - 1] == ']') --kept;
        }
        out[kept] = 0;
        if (starts) starts[count] = SInt16(start);
        if (ends) ends[count] = SInt16(start + kept);
        ++count;
    }
    return SInt16(count - 1);
}
