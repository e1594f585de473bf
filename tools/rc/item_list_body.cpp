// Compiles a 'DITL' body: the item count minus one, then per item a zero placeholder long, the rect, the
// type byte (kind, plus 0x80 when disabled) and the item's data as a length byte and bytes padded to even.
#include "rc/item_list_body.h"

#include "rc/number_names.h"

namespace {

// Turns each item statement into one binary record. CompileItemListBody reserves the count, calls
// CompileItem until it meets the closing brace, which it leaves for its caller, and then fills in
// the count. CompileItem looks the kind word up in a table, and the ItemData value found there
// decides both which operand the source may give and how the record ends. An item's tokens are all
// read before its first byte is written.
enum class ItemData { Text, ResourceID, None };

struct ItemKind {
    const char* word;
    UInt8 code;
    ItemData data;
};

// Each code stays below 0x80, which leaves the top bit free for the disabled flag: a disabled
// button is 4 | 0x80 = 0x84.
constexpr ItemKind kItemKinds[] = {
    {"button", 4, ItemData::Text},        {"check", 5, ItemData::Text},          {"radio", 6, ItemData::Text},
    {"control", 7, ItemData::ResourceID}, {"static", 8, ItemData::Text},         {"edit", 16, ItemData::Text},
    {"icon", 32, ItemData::ResourceID},   {"picture", 64, ItemData::ResourceID}, {"user", 0, ItemData::None},
};

constexpr UInt8 kItemDisabled = 0x80;

// Returns a pointer into the constant table, or null for an unknown word, which CompileItem
// reports with the list of kinds.
const ItemKind* FindItemKind(std::string_view word) {
    for (const ItemKind& kind : kItemKinds)
        if (word == kind.word) return &kind;
    return nullptr;
}

void CompileItem(TokenCursor& cursor, const ResourceHeader& header, SInt32 number, ByteWriter& out) {
    const Token& kindToken = PeekToken(cursor);
    std::string word = ExpectWord(cursor, "an item kind or '}'");
    const ItemKind* kind = FindItemKind(word);
    if (!kind)
        FailAt(kindToken, "unknown dialog item kind " + word +
                              " (button, check, radio, control, static, edit, icon, picture, user)");
    if (!TakeWord(cursor, "rect")) FailExpected(cursor, "rect");
    SourceRect rect = ExpectRect(cursor);

    std::string text;
    SInt16 resourceID = 0;
    if (kind->data == ItemData::Text) {
        // Text is optional, so without this check the `id` would be taken for the start of the
        // next item and reported as an unknown kind.
        if (PeekIsWord(cursor, "id")) FailAt(PeekToken(cursor), "a " + word + " item takes text, not an id");
        if (PeekIsKind(cursor, TokenKind::String)) text = ExpectShortString(cursor, "the item's text");
    } else if (kind->data == ItemData::ResourceID) {
        if (!TakeWord(cursor, "id")) FailExpected(cursor, "id (a " + word + " item names a resource)");
        resourceID = SInt16(ExpectInteger(cursor, -32768, 32767, "id"));
    }
    bool disabled = TakeWord(cursor, "disabled");
    TakeNumberName(cursor, header, number, ResourceLabel(header) + " item " + std::to_string(number));

    out.u32(0);
    out.s16(rect.top);
    out.s16(rect.left);
    out.s16(rect.bottom);
    out.s16(rect.right);
    out.u8(UInt8(kind->code | (disabled ? kItemDisabled : 0)));
    switch (kind->data) {
    case ItemData::Text:
        out.pstring(text);
        // The fixed part of a record is 14 bytes (4 + 8 + type + length), so only odd text needs a
        // pad byte. "Yes" gets one and "OK" does not; the length byte never counts the pad.
        if (text.size() % 2) out.u8(0);
        break;
    case ItemData::ResourceID:
        out.u8(2);
        out.s16(resourceID);
        break;
    case ItemData::None:
        out.u8(0);
        break;
    }
}

} // namespace

void CompileItemListBody(TokenCursor& cursor, const ResourceHeader& header, ByteWriter& out) {
    // The count is known only after the last item, so its place is held here and patched at the
    // end.
    size_t countAt = out.size();
    out.u16(0);
    UInt32 count = 0;
    // Only the names see the first number: the window counts its items from 1 across all its lists.
    SInt32 first = 1;
    if (TakeWord(cursor, "first"))
        first = SInt32(ExpectInteger(cursor, 1, 32767, "the number the list's first item has in its window"));
    while (!PeekIsKind(cursor, TokenKind::CloseBrace)) {
        // The stored value is the count minus one, so 65536 items become 65535, the most 16 bits
        // hold.
        if (count == 0x10000) FailAt(PeekToken(cursor), "an item list holds at most 65536 items");
        // With `first 5`, the third item has count 2 and is numbered 7.
        CompileItem(cursor, header, first + SInt32(count), out);
        ++count;
    }
    // Zero items must be refused before the patch, since 0 - 1 would be stored as 65535.
    if (count == 0) throw SourceError{header.line, "an item list needs at least one item"};
    out.patch16(countAt, UInt16(count - 1));
}
