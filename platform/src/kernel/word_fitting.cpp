// Labels shortened after their last whole word that fits, with an ellipsis.
#include "platform/word_fitting.h"

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// What stands before a cut and is dropped with it: blanks and the marks that join to the next words.
bool DroppedBeforeCut(char c) {
    return IsBlank(c) || c == ',' || c == ';' || c == ':';
}

std::string WithEllipsis(std::string_view kept) {
    while (!kept.empty() && DroppedBeforeCut(kept.back()))
        kept.remove_suffix(1);
    std::string shown(kept);
    shown += kEllipsisCharacter;
    return shown;
}

} // namespace

std::string FitAtWord(std::string_view text, const std::function<bool(std::string_view)>& fits) {
    if (fits(text)) return std::string(text);
    // Each word's end, longest first: the first that fits with the ellipsis is kept.
    size_t end = text.size();
    while (end > 0) {
        // Back to the blank before the word that ends at end, then past the blanks before it.
        size_t blank = end;
        while (blank > 0 && !IsBlank(text[blank - 1]))
            --blank;
        if (blank == 0) break; // the first word: it is cut within itself below
        size_t kept = blank;
        while (kept > 0 && IsBlank(text[kept - 1]))
            --kept;
        if (kept == 0) break;
        const std::string shown = WithEllipsis(text.substr(0, kept));
        if (shown.size() > 1 && fits(shown)) return shown;
        end = kept;
    }
    // Not even the first word fits whole: as many of its letters as fit.
    size_t first = 0;
    while (first < text.size() && IsBlank(text[first]))
        ++first;
    size_t word = first;
    while (word < text.size() && !IsBlank(text[word]))
        ++word;
    for (size_t n = word; n > first; --n) {
        std::string shown(text.substr(first, n - first));
        shown += kEllipsisCharacter;
        if (fits(shown)) return shown;
    }
    const std::string ellipsis(1, kEllipsisCharacter);
    return fits(ellipsis) ? ellipsis : std::string();
}

std::string FitAtWord(std::string_view text, size_t most) {
    return FitAtWord(text, [most](std::string_view shown) { return shown.size() <= most; });
}
