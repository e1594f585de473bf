// Aligns a text with an edited copy of it: the common end, then the longest sequence of lines kept in order
// (Myers' difference, bounded), with runs of lines that read alike slid to where a change stands first, then
// each changed stretch from both its ends.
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

// Where lines read alike, a longest common sequence may pair a line with either of them: a line removed
// before its twin is taken for the twin removed, and a line edited before its twin for the twin
// replaced. Each run of paired lines followed by lines only removed (or only added) slides down over them
// while the lines read alike, so that a removal or an edit stands where the line changed first: the run
// then pairs each line with the one the operator left, and an edited line is aligned with the line it was.
void SlideRuns(const std::vector<Line>& a, const std::vector<Line>& b,
               std::vector<std::pair<size_t, size_t>>* pairs) {
    constexpr int kMostPasses = 64;
    for (int pass = 0; pass < kMostPasses; ++pass) {
        bool slid = false;
        for (size_t first = 0; first < pairs->size();) {
            size_t end = first + 1;
            while (end < pairs->size() && (*pairs)[end].first == (*pairs)[end - 1].first + 1 &&
                   (*pairs)[end].second == (*pairs)[end - 1].second + 1)
                ++end;
            const size_t x = (*pairs)[first].first, y = (*pairs)[first].second, length = end - first;
            const size_t nextX = end < pairs->size() ? (*pairs)[end].first : a.size();
            const size_t nextY = end < pairs->size() ? (*pairs)[end].second : b.size();
            const bool removedAfter = nextX > x + length && nextY == y + length;
            const bool addedAfter = nextY > y + length && nextX == x + length;
            bool alike = removedAfter || addedAfter;
            for (size_t i = 0; alike && i < length; ++i)
                alike = removedAfter ? SameLine(a[x + 1 + i], b[y + i]) : SameLine(a[x + i], b[y + 1 + i]);
            if (alike) {
                for (size_t i = first; i < end; ++i)
                    ++(removedAfter ? (*pairs)[i].first : (*pairs)[i].second);
                slid = true;
            }
            first = end;
        }
        if (!slid) return;
    }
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
    if (before == now) {
        if (!before.empty()) pieces.push_back({0, 0, before.size()});
        return pieces;
    }
    // Only the common end is taken before the lines are aligned. The lines of the common start are left to
    // the line alignment, which pairs them in one step: taken here, a line removed after its twin would be
    // taken for the twin removed.
    const size_t shortest = std::min(before.size(), now.size());
    size_t tail = 0;
    while (tail < shortest && before[before.size() - 1 - tail] == now[now.size() - 1 - tail])
        ++tail;
    const std::string_view oldMiddle = before.substr(0, before.size() - tail);
    const std::string_view newMiddle = now.substr(0, now.size() - tail);
    const std::vector<Line> a = SplitLines(oldMiddle, 0), b = SplitLines(newMiddle, 0);
    std::vector<std::pair<size_t, size_t>> pairs;
    if (!CommonLines(a, b, &pairs)) pairs.clear();
    SlideRuns(a, b, &pairs);
    // The stretches between the lines kept are aligned from their ends.
    size_t oldAt = 0, newAt = 0;
    size_t i = 0, j = 0;
    for (size_t p = 0; p <= pairs.size(); ++p) {
        const size_t oldLine = p < pairs.size() ? pairs[p].first : a.size();
        const size_t newLine = p < pairs.size() ? pairs[p].second : b.size();
        const size_t oldEnd = oldLine < a.size() ? a[oldLine].start : oldMiddle.size();
        const size_t newEnd = newLine < b.size() ? b[newLine].start : newMiddle.size();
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
