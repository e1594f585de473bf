// Compiled macro files as they arrive: the byte order found from the magic, the old form brought to the
// current one, and one walk over every table and record before the interpreter may trust the data.
#include "macros/compiled_macros.h"

#include "foundation/error_dialog.h"
#include "foundation/message_params.h"
#include "foundation/program_strings.h"
#include "macros/macro_file_version.h"
#include "macros/macro_records.h"
#include "platform/memory.h"
#include "platform/pstring.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <limits>
#include <new>

namespace {

constexpr SInt16 kMacroFileMessages = 996;

UInt32 Swap32(UInt32 v) {
    return ((v & 0xFF) << 24) | ((v & 0xFF00) << 8) | ((v >> 8) & 0xFF00) | (v >> 24);
}

UInt32 RawWord(const UInt8* data, size_t index) {
    UInt32 w;
    std::memcpy(&w, data + index * 4, 4);
    return w;
}

// Byte-swaps word `index` in place and returns its new value; false when it lies past the end.
bool SwapWord(std::span<UInt8> data, SInt32 index, SInt32* value = nullptr) {
    if (index < 0 || size_t(index) >= data.size() / 4) return false;
    const UInt32 w = Swap32(RawWord(data.data(), size_t(index)));
    std::memcpy(data.data() + size_t(index) * 4, &w, 4);
    if (value) *value = SInt32(w);
    return true;
}

// A table's count, converted, then its `entryWords`-word entries, each converted when `swapEntries`.
bool SwapTable(std::span<UInt8> data, SInt32* at, SInt32 entryWords, bool swapEntries) {
    SInt32 count = 0;
    if (!SwapWord(data, *at, &count)) return false;
    if (count < 0 || count > kMacroMaxDeclared) return false;
    ++*at;
    for (SInt32 i = 0; i < count; ++i) {
        if (swapEntries && !SwapWord(data, *at)) return false;
        *at += entryWords;
    }
    return size_t(*at) <= data.size() / 4;
}

bool HasTerminator(const void* text, size_t size) {
    return std::memchr(text, 0, size) != nullptr;
}

} // namespace

bool SwapMacro(std::span<UInt8> data) {
    const SInt32 words = SInt32(data.size() / 4);
    SInt32 at = SInt32(kMacroFirstCommandAt / 4);
    if (!SwapWord(data, at++)) return false;
    if (!SwapTable(data, &at, 1, true) || !SwapTable(data, &at, 1, true) || !SwapTable(data, &at, 1, true) ||
        !SwapTable(data, &at, SInt32(kMacroStringSize / 4), false))
        return false;
    // The command records, back to back to the end.
    while (at < words) {
        SInt32 command = 0;
        SInt32 count = 0;
        if (!SwapWord(data, at++, &command) || !SwapWord(data, at++, &count)) return false;
        if (count < 0 || count > kMacroMaxParams) return false;
        bool counterSkipped = false;
        for (SInt32 i = 0; i < count; ++i) {
            SInt32 type = 0;
            if (!SwapWord(data, at++, &type)) return false;
            if (!IsStoredParamType(type)) return false;
            if (IsStringType(type)) {
                const size_t room = size_t(words - std::min(at, words)) * 4;
                const size_t length =
                    strnlen(reinterpret_cast<const char*>(data.data()) + size_t(at) * 4, room);
                if (length == room) return false;
                at += SInt32(length / 4 + 1);
                continue;
            }
            // Every other type, variable numbers included, has one value word.
            if (!SwapWord(data, at++)) return false;
            // The repeat counter after the repeat command's label is 0 when stored; it is not converted.
            if (type == kParamLabel && (command & 0xFFFF) == kCmdRepeat && !counterSkipped) {
                if (at >= words) return false;
                ++at;
                counterSkipped = true;
            }
        }
    }
    return true;
}

bool SwapMacro(Handle data) {
    if (!data || !*data) return false;
    return SwapMacro(std::span<UInt8>(reinterpret_cast<UInt8*>(*data), size_t(GetHandleSize(data))));
}

MacroFileProblem ValidateCompiledMacro(const void* data, Size size) {
    MacroLayout layout;
    if (!ReadMacroLayout(data, size, &layout)) return MacroFileProblem::kBadTables;
    const auto* bytes = static_cast<const UInt8*>(data);
    if (!HasTerminator(bytes + kMacroDescriptionAt, kMacroDescriptionSize))
        return MacroFileProblem::kBadTables;
    for (SInt32 i = 0; i < layout.stringCount; ++i)
        if (!HasTerminator(bytes + size_t(layout.stringsAt) * 4 + size_t(i) * kMacroStringSize,
                           kMacroStringSize))
            return MacroFileProblem::kBadTables;

    // Walk the records, remembering where each starts and which are label commands.
    std::vector<UInt8> starts(size_t(layout.wordCount) + 1, 0);
    constexpr UInt8 kRecordStart = 1;
    constexpr UInt8 kLabelRecord = 2;
    SInt32 pc = layout.commandsAt;
    while (pc < layout.wordCount) {
        MacroCommandRecord record;
        if (!ReadMacroCommand(data, size, pc, &record)) return MacroFileProblem::kBadRecord;
        const SInt32 command = MacroWord(data, pc);
        if (command < 0 || command >= kMacroCommandCount) return MacroFileProblem::kBadCommandNumber;
        bool hasLabel = false;
        for (SInt32 i = 0; i < record.paramCount; ++i) {
            if (record.types[i] != kParamLabel) continue;
            hasLabel = true;
            if (record.values[i] < 0 || record.values[i] >= layout.labelCount)
                return MacroFileProblem::kBadLabel;
        }
        // A repeat needs the label to go back to, and the counter that follows it.
        if (command == kCmdRepeat && (!hasLabel || record.repeatCounterAt < 0))
            return MacroFileProblem::kBadRecord;
        starts[size_t(pc)] = UInt8(kRecordStart | (command == kCmdLabel ? kLabelRecord : 0));
        pc = record.nextPC;
    }
    if (size % 4 != 0) return MacroFileProblem::kBadRecord;

    const SInt32 first = layout.firstCommand;
    if (first < layout.commandsAt || first > layout.wordCount ||
        (first < layout.wordCount && !(starts[size_t(first)] & kRecordStart)))
        return MacroFileProblem::kBadFirstCommand;
    for (SInt32 n = 0; n < layout.labelCount; ++n) {
        const SInt32 position = MacroWord(data, layout.labelsAt + n);
        if (position == 0) continue; // declared but never placed: a jump to it goes on
        if (position < layout.commandsAt || position >= layout.wordCount ||
            !(starts[size_t(position)] & kLabelRecord))
            return MacroFileProblem::kBadLabel;
    }
    return MacroFileProblem::kNone;
}

MacroFileProblem PrepareCompiledMacro(std::vector<UInt8>& data) {
    if (data.size() < 8) return MacroFileProblem::kNotAMacro;
    bool foreign = false;
    if (RawWord(data.data(), 0) != kMacroMagic) {
        if (Swap32(RawWord(data.data(), 0)) != kMacroMagic) return MacroFileProblem::kNotAMacro;
        foreign = true;
    }
    const UInt32 version = foreign ? Swap32(RawWord(data.data(), 1)) : RawWord(data.data(), 1);
    // The magic and the version are taken in the host's order; SwapMacro converts the rest.
    SetMacroWord(data.data(), 0, SInt32(kMacroMagic));
    SetMacroWord(data.data(), 1, SInt32(version));
    const bool old = version == kOldMacroVersion;
    if (!old && (version >> 16) != kMacroVersionHigh) return MacroFileProblem::kIncompatibleVersion;

    // The old form lacks the description: make room for an empty one, so that every table lies where
    // the current form has it. Its word indexes are adjusted once the words are in the host's order.
    if (old) {
        try {
            data.insert(data.begin() + 8, kOldMacroHeaderShift, UInt8(0));
        } catch (const std::bad_alloc&) {
            return MacroFileProblem::kCannotConvert;
        }
    }
    if (foreign && !SwapMacro(std::span<UInt8>(data))) {
        const MacroFileProblem problem = ValidateCompiledMacro(data.data(), Size(data.size()));
        return problem == MacroFileProblem::kNone ? MacroFileProblem::kBadRecord : problem;
    }
    if (old) {
        MacroLayout layout;
        if (!ReadMacroLayout(data.data(), Size(data.size()), &layout)) return MacroFileProblem::kBadTables;
        // An index too large to move stays past every end, where the check below refuses it.
        const auto moved = [](SInt32 index) {
            return index > std::numeric_limits<SInt32>::max() - kOldMacroWordShift
                       ? std::numeric_limits<SInt32>::max()
                       : index + kOldMacroWordShift;
        };
        SetMacroWord(data.data(), SInt32(kMacroFirstCommandAt / 4), moved(layout.firstCommand));
        for (SInt32 n = 0; n < layout.labelCount; ++n) {
            const SInt32 position = MacroWord(data.data(), layout.labelsAt + n);
            if (position > 0) SetMacroWord(data.data(), layout.labelsAt + n, moved(position));
        }
    }
    const MacroFileProblem problem = ValidateCompiledMacro(data.data(), Size(data.size()));
    if (problem != MacroFileProblem::kNone) return problem;

    // The loop counters start from zero whatever the file held.
    MacroLayout layout;
    ReadMacroLayout(data.data(), Size(data.size()), &layout);
    for (SInt32 pc = layout.commandsAt; pc < layout.wordCount;) {
        MacroCommandRecord record;
        ReadMacroCommand(data.data(), Size(data.size()), pc, &record);
        if (record.repeatCounterAt >= 0) SetMacroWord(data.data(), record.repeatCounterAt, 0);
        pc = record.nextPC;
    }
    return MacroFileProblem::kNone;
}

void ReportMacroFileProblem(MacroFileProblem problem, const std::string& fileName) {
    static const char* const kFallback[] = {
        "",
        "This is not an Orvalis macro",
        "This macro version is incompatible",
        "Cannot convert old macro format to new",
        "The macro ^0 is damaged and was not run.",
    };
    const SInt16 item = SInt16(problem);
    if (item <= 0) return;
    const std::string params[3] = {fileName, {}, {}};
    Str255 text;
    std::string message;
    if (GetOrvalisString(kMacroFileMessages, item, text) && text[0] > 0)
        message = std::string(PStringView(text));
    else
        message = kFallback[std::min<size_t>(size_t(item), std::size(kFallback) - 1)];
    DoErrorMessageText(SubstituteMessageParams(message, params));
}

Handle LoadCompiledMacro(std::span<const UInt8> bytes, const std::string& fileName) {
    std::vector<UInt8> data(bytes.begin(), bytes.end());
    const MacroFileProblem problem = PrepareCompiledMacro(data);
    if (problem != MacroFileProblem::kNone) {
        ReportMacroFileProblem(problem, fileName);
        return nullptr;
    }
    Handle h = NewHandle(Size(data.size()));
    if (!h) {
        DoErrorMessageText("Memory error");
        return nullptr;
    }
    std::memcpy(*h, data.data(), data.size());
    return h;
}

SInt32 GetMacroFileVersion(SInt16 fileRef, Handle data) {
    // Only data already read is asked about; the program reads macro files whole.
    if (fileRef != -1 || !data || !*data || GetHandleSize(data) < 8) return 0;
    const auto* bytes = reinterpret_cast<const UInt8*>(*data);
    const UInt32 magic = RawWord(bytes, 0);
    if (magic == kMacroMagic) return SInt32(RawWord(bytes, 1));
    if (Swap32(magic) == kMacroMagic) return SInt32(Swap32(RawWord(bytes, 1)));
    return 0;
}
