// The key card as the key equivalents window lays it out: any text in windows of any size with the text
// dragged anywhere; every row lies inside the text and holds no more than a row's characters.
#include "support/fuzz_support.h"

#include "macros/key_equiv_window_state.h"
#include "macros/key_equivalents.h"

#include <cstring>

namespace {

struct Card {
    const char* begin;
    const char* end;
    SInt16 perRow;
};

void Check(const KeyCardRow& row, void* context) {
    const auto* card = static_cast<const Card*>(context);
    if (row.length < 0 || row.text < card->begin || row.text + row.length > card->end) __builtin_trap();
    if (row.length > card->perRow) __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::StartPlatform(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Eight bytes choose the window's width and height and the text's offsets; the rest is the card.
    if (size < 8) return 0;
    SInt16 fields[4];
    std::memcpy(fields, data, sizeof fields);
    const Rect bounds{0, 0, fields[1], fields[0]};
    gKeyEquivWindowState.offsetX = fields[2];
    gKeyEquivWindowState.offsetY = fields[3];
    const char* text = reinterpret_cast<const char*>(data) + 8;
    Card card{text, text + (size - 8), SInt16(KeyEquivColumnWidth(bounds) / 6)};
    LayOutKeyCard(text, Size(size - 8), bounds, Check, &card);
    return 0;
}
