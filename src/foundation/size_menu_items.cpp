// The Size menu's items and the sizes they stand for.
#include "foundation/size_menu_items.h"

#include <iterator>

namespace {

constexpr SInt16 kSizeOfItem[] = {9, 10, 12, 18, 24, 36, 48, 50, 62, 74};

} // namespace

SInt16 TextSizetoSizeMenuChoice(SInt16 size) {
    for (SInt16 item = 1; item <= SInt16(std::size(kSizeOfItem)); ++item)
        if (kSizeOfItem[item - 1] == size) return item;
    return 0;
}
