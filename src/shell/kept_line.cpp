// Finding the line a place stood in, by its words, in a script read again.
#include "shell/kept_line.h"

#include <algorithm>
#include <vector>

namespace {

bool IsLineEnd(char c) {
    return c == '\r' || c == '\n';
}

// Where the lines of exactly these words start in the text, first to last.
std::vector<size_t> LinesOf(std::string_view text, std::string_view line) {
    std::vector<size_t> starts;
    for (size_t at = text.find(line); at != std::string_view::npos; at = text.find(line, at + 1)) {
        const size_t stop = at + line.size();
        if ((at == 0 || IsLineEnd(text[at - 1])) && (stop == text.size() || IsLineEnd(text[stop])))
            starts.push_back(at);
    }
    return starts;
}

} // namespace

SInt32 KeptPlaceInText(std::string_view before, SInt32 offset, std::string_view after) {
    const size_t place = size_t(std::clamp<SInt64>(offset, 0, SInt64(before.size())));
    const SInt32 fallback = SInt32(std::min(place, after.size()));
    size_t start = place;
    while (start > 0 && !IsLineEnd(before[start - 1]))
        --start;
    size_t end = place;
    while (end < before.size() && !IsLineEnd(before[end]))
        ++end;
    const std::string_view line = before.substr(start, end - start);
    if (line.empty()) return fallback;
    const std::vector<size_t> found = LinesOf(after, line);
    if (found.empty()) return fallback;
    const std::vector<size_t> earlier = LinesOf(before.substr(0, start), line);
    const size_t nth = std::min(earlier.size(), found.size() - 1);
    return SInt32(found[nth] + (place - start));
}
