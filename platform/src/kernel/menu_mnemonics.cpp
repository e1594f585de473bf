// The letters that choose menus and items from the keyboard (Alt and the letter on the bar, the letter
// alone in an open menu): each text gets the first letter no earlier text of its list took.
#include "platform/menus.h"

#include <array>

namespace {

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

} // namespace

std::vector<int> MnemonicPlaces(const std::vector<std::string>& texts) {
    std::array<bool, 26> taken{};
    std::vector<int> places;
    places.reserve(texts.size());
    for (const std::string& text : texts) {
        int chosen = -1;
        // A word's first letter reads best underlined; any other free letter does when none is free.
        for (int pass = 0; pass < 2 && chosen < 0; ++pass) {
            for (size_t i = 0; i < text.size() && chosen < 0; ++i) {
                const char c = text[i];
                if (!IsAsciiLetter(c) || taken[size_t(Lower(c) - 'a')]) continue;
                const bool startsWord = i == 0 || !IsAsciiLetter(text[i - 1]);
                if (pass == 0 && !startsWord) continue;
                chosen = int(i);
            }
        }
        if (chosen >= 0) taken[size_t(Lower(text[size_t(chosen)]) - 'a')] = true;
        places.push_back(chosen);
    }
    return places;
}
