// Aligns a text with an edited copy of it: common start and end, then the longest sequence of lines kept
// in order (Myers' difference, bounded), then each changed stretch from both its ends.
#include "foundation/text_alignment.h"

#include "foundation/text_file_format.h"

#include <algorithm>

namespace {

// Beyond this many lines inserted or removed between the common start and end, only those two are kept:
// the search grows with the square of the differences.
constexpr int kMostLineDifferences = 1000;

struct Line {
    size_t start;
    std::string_view text; // with its '\r', when it has one
    UInt64 print;
};

std::vector<Line> SplitLines(std::string_view text, size_t offset) {
    std::vector<Line> lines;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\r', start);
        end = end == std::string_view::npos ? text.size() : end + 1;
        const std::string_view line = text.substr(start, end - start);
        lines.push_back({offset + start, line, LineFingerprint(line)});
        start = end;
    }
    return lines;
}

bool SameLine(const Line& a, const Line& b) {
    return a.print == b.print && a.text == b.text;
}

// The pairs of line numbers (old, new) of a longest common sequence of lines, in order; false when the two
// differ in more lines than the bound.
bool CommonLines(const std::vector<Line>& a, const std::vector<Line>& b,
                 std::vector<std::pair<size_t, size_t>>* pairs) {
    const int n = int(a.size()), m = int(b.size());
    const int most = std::min(n + m, kMostLineDifferences);
    const int offset = most + 1;
    std::vector<int> v(size_t(2 * most + 3), 0);
    std::vector<std::vector<int>> trace;
    for (int d = 0; d <= most; ++d) {
        trace.push_back(v);
        for (int k = -d; k <= d; k += 2) {
            int x = k == -d || (k != d && v[size_t(offset + k - 1)] < v[size_t(offset + k + 1)])
                        ? v[size_t(offset + k + 1)]
                        : v[size_t(offset + k - 1)] + 1;
            int y = x - k;
            while (x < n && y < m && SameLine(a[size_t(x)], b[size_t(y)]))
                ++x, ++y;
            v[size_t(offset + k)] = x;
            if (x < n || y < m) continue;
            // Walk back from the end through the steps taken.
            for (int back = d; back > 0; --back) {
                const std::vector<int>& before = trace[size_t(back)];
                const int kNow = x - y;
                const int kPrev = kNow == -back || (kNow != back && before[size_t(offset + kNow - 1)] <
                                                                        before[size_t(offset + kNow + 1)])
                                      ? kNow + 1
                                      : kNow - 1;
                const int xPrev = before[size_t(offset + kPrev)], yPrev = xPrev - kPrev;
                const int xMid = kPrev == kNow + 1 ? xPrev : xPrev + 1;
                while (x > xMid) {
                    --x, --y;
                    pairs->emplace_back(size_t(x), size_t(y));
                }
                x = xPrev, y = yPrev;
            }
            while (x > 0 && y > 0) {
                --x, --y;
                pairs->emplace_back(size_t(x), size_t(y));
            }
            std::reverse(pairs->begin(), pairs->end());
            return true;
        }
    }
    return false;
}

// A changed stretch: what it shares at its start and at its end.
void AlignStretch(std::string_view before, size_t beforeAt, std::string_view now, size_t nowAt,
                  std::vector<AlignedPiece>* pieces) {
    const size_t shortest = std::min(before.size(), now.size());
    size_t head = 0;
    while (head < shortest && before[head] == now[head])
        ++head;
    size_t tail = 0;
    while (tail < shortest - head && before[before.size() - 1 - tail] == now[now.size() - 1 - tail])
        ++tail;
    if (head > 0) pieces->push_back({beforeAt, nowAt, head});
    if (tail > 0) pieces->push_back({beforeAt + before.size() - tail, nowAt + now.size() - tail, tail});
}

} // namespace

std::vector<AlignedPiece> AlignTexts(std::string_view before, std::string_view now) {
    std::vector<AlignedPiece> pieces;
    const size_t shortest = std::min(before.size(), now.size());
    size_t head = 0;
    while (head < shortest && before[head] == now[head])
        ++head;
    if (head == before.size() && head == now.size()) {
        if (head > 0) pieces.push_back({0, 0, head});
        return pieces;
    }
    // The common start goes back to the start of its line, so that the lines after it align whole.
    const size_t lineStart = head == 0 ? 0 : before.rfind('\r', head - 1) + 1;
    size_t tail = 0;
    while (tail < shortest - lineStart && before[before.size() - 1 - tail] == now[now.size() - 1 - tail])
        ++tail;
    if (lineStart > 0) pieces.push_back({0, 0, lineStart});
    const std::string_view oldMiddle = before.substr(lineStart, before.size() - tail - lineStart);
    const std::string_view newMiddle = now.substr(lineStart, now.size() - tail - lineStart);
    const std::vector<Line> a = SplitLines(oldMiddle, lineStart), b = SplitLines(newMiddle, lineStart);
    std::vector<std::pair<size_t, size_t>> pairs;
    if (!CommonLines(a, b, &pairs)) pairs.clear();
    // The stretches between the lines kept are aligned from their ends.
    size_t oldAt = lineStart, newAt = lineStart;
    size_t i = 0, j = 0;
    for (size_t p = 0; p <= pairs.size(); ++p) {
        const size_t oldLine = p < pairs.size() ? pairs[p].first : a.size();
        const size_t newLine = p < pairs.size() ? pairs[p].second : b.size();
        const size_t oldEnd = oldLine < a.size() ? a[oldLine].start : lineStart + oldMiddle.size();
        const size_t newEnd = newLine < b.size() ? b[newLine].start : lineStart + newMiddle.size();
        if (i < oldLine || j < newLine)
            AlignStretch(before.substr(oldAt, oldEnd - oldAt), oldAt, now.substr(newAt, newEnd - newAt),
                         newAt, &pieces);
        if (p == pairs.size()) break;
        pieces.push_back({oldEnd, newEnd, a[oldLine].text.size()});
        oldAt = oldEnd + a[oldLine].text.size();
        newAt = newEnd + b[newLine].text.size();
        i = oldLine + 1, j = newLine + 1;
    }
    if (tail > 0) pieces.push_back({before.size() - tail, now.size() - tail, tail});
    // Neighbouring pieces join.
    std::vector<AlignedPiece> joined;
    for (const AlignedPiece& piece : pieces) {
        if (!joined.empty() && joined.back().before + joined.back().length == piece.before &&
            joined.back().now + joined.back().length == piece.now)
            joined.back().length += piece.length;
        else
            joined.push_back(piece);
    }
    return joined;
}
