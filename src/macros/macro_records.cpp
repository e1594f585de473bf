// Reading the compiled macro's layout and command records, the type classes of its parameters, and the
// stored image of the running macro's record.
#include "macros/macro_records.h"

#include "platform/bytes.h"
#include "platform/memory.h"

namespace {

// Appends one 32-bit field to the image and moves on.
struct ImageWriter {
    // The next byte to write. No end is kept, so the buffer must hold all kMacroStructImageSize
    // bytes before the first call.
    UInt8* p;
    void Word(UInt32 v) {
        WriteBE32(p, v);
        p += 4;
    }
    void Words(const SInt32* v, size_t n) {
        for (size_t i = 0; i < n; ++i)
            Word(UInt32(v[i]));
    }
    void Bytes(const void* v, size_t n) {
        std::memcpy(p, v, n);
        p += n;
    }
};

struct ImageReader {
    // The next byte to read; fields carry no tags, so the calls must follow the writer's order and
    // sizes exactly.
    const UInt8* p;
    SInt32 Word() {
        const SInt32 v = SInt32(ReadBE32(p));
        p += 4;
        return v;
    }
    void Words(SInt32* v, size_t n) {
        for (size_t i = 0; i < n; ++i)
            v[i] = Word();
    }
    void Bytes(void* v, size_t n) {
        std::memcpy(v, p, n);
        p += n;
    }
};

// Stored texts are zero-terminated within their field; a full field is cut to keep that true.
void TerminateText(char* text, size_t size) {
    text[size - 1] = 0;
}

} // namespace

// This list also decides how ReadMacroCommand steps through a record: a listed type has a text
// body, any other a single word.
bool IsStringType(SInt32 type) {
    switch (type) {
    case 7:
    case 11:
    case 12:
    case 16:
    case 25:
    case 26:
    case 27:
    case 28:
    case 38:
    case 44:
    case 46:
        return true;
    default:
        return false;
    }
}

bool IsNumberType(SInt32 type) {
    // Type 0 and the decimal, 75, fall outside the class along with everything above 76.
    if (type < 1 || type > kParamLastType || type == kParamDecimal) return false;
    return !IsStringType(type) && type != kParamCharVariable && type != kParamNumberVariable &&
           type != kParamStringVariable;
}

// Takes a command number, not a parameter type.
bool IsLabelType(SInt32 command) {
    return command == kCmdLabel || command == kCmdVariable || command == kCmdString ||
           command == kCmdCharacterVariable;
}

bool ReadMacroLayout(const void* data, Size size, MacroLayout* layout) {
    // 284 bytes are 71 words, just enough for the four counts at words 67 to 70.
    if (!data || size < Size(kMacroEmptyHeaderSize)) return false;
    MacroLayout l;
    l.wordCount = SInt32(size / 4);
    l.firstCommand = MacroWord(data, SInt32(kMacroFirstCommandAt / 4));
    SInt32 at = SInt32(kMacroLabelCountAt / 4);
    // Each table: a count word, then count entries of `entryWords` words.
    auto table = [&](SInt32* count, SInt32* first, SInt32 entryWords) {
        if (at >= l.wordCount) return false;
        *count = MacroWord(data, at);
        // The limit of 32 also keeps the multiplication below small, so a damaged count cannot
        // overflow the index.
        if (*count < 0 || *count > kMacroMaxDeclared) return false;
        *first = at + 1;
        // With two labels the count is at word 67, the labels at 68 and 69, and the variable count
        // at 70.
        at = *first + *count * entryWords;
        // Ending exactly at the last word is accepted; the data then has no room for commands
        // after its tables.
        return at <= l.wordCount;
    };
    constexpr SInt32 kStringWords = SInt32(kMacroStringSize / 4);
    // The order is fixed by the format, since each table begins where the one before it ended.
    if (!table(&l.labelCount, &l.labelsAt, 1) || !table(&l.variableCount, &l.variablesAt, 1) ||
        !table(&l.characterCount, &l.charactersAt, 1) || !table(&l.stringCount, &l.stringsAt, kStringWords))
        return false;
    l.commandsAt = at;
    // Written only on success, so a failed read leaves the caller's layout untouched; null just
    // checks the data.
    if (layout) *layout = l;
    return true;
}

bool ReadMacroCommand(const void* data, Size size, SInt32 pc, MacroCommandRecord* record) {
    const SInt32 words = SInt32(size / 4);
    // A record needs at least its command and count words. Subtracting from words avoids the
    // overflow that pc + 2 could cause for a huge pc.
    if (!data || pc < 0 || pc > words - 2) return false;
    MacroCommandRecord r;
    r.pc = pc;
    r.command = SInt16(MacroWord(data, pc) & 0xFFFF);
    r.paramCount = MacroWord(data, pc + 1);
    // The types and values arrays have four entries, so the count must be checked before the loop
    // fills them.
    if (r.paramCount < 0 || r.paramCount > kMacroMaxParams) return false;
    SInt32 at = pc + 2;
    for (SInt32 i = 0; i < r.paramCount; ++i) {
        if (at >= words) return false;
        const SInt32 type = MacroWord(data, at++);
        if (!IsStoredParamType(type)) return false;
        r.types[i] = type;
        if (IsStringType(type)) {
            // The text with its zero, padded to whole words; the zero must lie within the data.
            const char* text = MacroTextAt(data, at);
            const size_t room = size_t(words - at) * 4;
            const size_t length = strnlen(text, room);
            // strnlen returns room when it meets no zero; this also rejects a text type with no
            // words left, where both are 0.
            if (length == room) return false;
            r.values[i] = at;
            // The zero always takes a byte: "abc" fills one word, while "abcd" needs two.
            at += SInt32(length / 4 + 1);
            continue;
        }
        if (at >= words) return false;
        r.values[i] = MacroWord(data, at++);
        // The repeat command's label is followed by its loop counter.
        if (type == kParamLabel && r.command == kCmdRepeat && r.repeatCounterAt < 0) {
            if (at >= words) return false;
            // The counter's position is kept, not its value, and its word is stepped over so that
            // the next parameter is read from the right place.
            r.repeatCounterAt = at++;
        }
    }
    // May equal the word count when this is the last record; a read from there then returns false.
    r.nextPC = at;
    if (record) *record = r;
    return true;
}

bool MacroStructFromImage(const UInt8* image, Size size, MacroStruct* macro) {
    // Checked once for the whole image, because the reader itself does not watch for the end.
    if (!image || !macro || size < Size(kMacroStructImageSize)) return false;
    ImageReader in{image};
    MacroStruct m;
    m.inUse = in.Word();
    m.running = in.Word();
    m.ownSlot = in.Word();
    m.callerSlot = in.Word();
    m.pc = in.Word();
    m.waiting = in.Word();
    m.waitUntil = UInt32(in.Word());
    m.awaitedSlot = in.Word();
    m.burst = in.Word();
    m.pause = in.Word();
    m.dialogAnswer = in.Word();
    in.Words(m.values18to21, 4);
    in.Bytes(m.string20, sizeof m.string20);
    TerminateText(m.string20, sizeof m.string20);
    in.Words(m.declaredVariables, kMacroMaxDeclared);
    in.Words(m.declaredCharacters, kMacroMaxDeclared);
    for (auto& s : m.declaredStrings) {
        in.Bytes(s, sizeof s);
        TerminateText(s, sizeof s);
    }
    in.Words(m.variables, kMacroOwnVariables);
    in.Words(m.characters, kMacroOwnVariables);
    for (auto& s : m.strings) {
        in.Bytes(s, sizeof s);
        TerminateText(s, sizeof s);
    }
    in.Words(m.returnStack, kMacroReturnStackDepth);
    in.Bytes(m.name, sizeof m.name);
    // The length byte is held to 31, the characters that fit after it in the 32-byte field.
    if (m.name[0] > kMacroNameSize32 - 1) m.name[0] = UInt8(kMacroNameSize32 - 1);
    // The caller must first release any handle the target record holds, as the assignment replaces
    // it with null.
    m.compiledData = nullptr;
    *macro = m;
    return true;
}

void MacroStructToImage(const MacroStruct& m, UInt8* image) {
    ImageWriter out{image};
    out.Word(UInt32(m.inUse));
    out.Word(UInt32(m.running));
    // The cast keeps the bits, so a slot of -1 is stored as 0xFFFFFFFF and reads back as -1.
    out.Word(UInt32(m.ownSlot));
    out.Word(UInt32(m.callerSlot));
    out.Word(UInt32(m.pc));
    out.Word(UInt32(m.waiting));
    out.Word(m.waitUntil);
    out.Word(UInt32(m.awaitedSlot));
    out.Word(UInt32(m.burst));
    out.Word(UInt32(m.pause));
    out.Word(UInt32(m.dialogAnswer));
    out.Words(m.values18to21, 4);
    out.Bytes(m.string20, sizeof m.string20);
    out.Words(m.declaredVariables, kMacroMaxDeclared);
    out.Words(m.declaredCharacters, kMacroMaxDeclared);
    out.Bytes(m.declaredStrings, sizeof m.declaredStrings);
    out.Words(m.variables, kMacroOwnVariables);
    out.Words(m.characters, kMacroOwnVariables);
    out.Bytes(m.strings, sizeof m.strings);
    out.Words(m.returnStack, kMacroReturnStackDepth);
    out.Bytes(m.name, sizeof m.name);
    // The handle's place: the fields above take 11,036 bytes and this word completes the 11,040.
    out.Word(0);
}

void DisposeMacroStruct(MacroStruct* macro) {
    if (!macro) return;
    // The handle goes first, while the record that holds it still exists. No slot is cleared here,
    // so the caller must null any gTheMacros entry that points to the record.
    if (macro->compiledData) DisposeHandle(macro->compiledData);
    delete macro;
}

bool VerifyMacroValid(const MacroStruct* macro) {
    if (!macro) return false;
    // Only addresses are compared and nothing is read from the record; a null is turned away above
    // because free slots are null too and would match.
    for (const MacroStruct* slot : gTheMacros)
        if (slot == macro) return true;
    return false;
}
