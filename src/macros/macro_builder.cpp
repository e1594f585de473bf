// Building compiled macro data: the header, the declared names with their initial values, the tables laid
// out once every declaration is known, then the command records appended one by one.
#include "macros/macro_compiler.h"

#include "macros/macro_tables.h"
#include "platform/memory.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {

// Grows a macro's binary image as a vector of 32-bit words, driven by the command code given to
// AddToMacro. The order is start, then description and declarations, then the tables, then the
// records. While `registering` is set, an ordinary command only enters its name in the global name
// tables and its initial value in the build; once the tables are laid out, the same call appends a
// record. A failure returns false with its reason in `build.problem`.
void PutWord(std::vector<UInt8>& data, UInt32 word) {
    UInt8 bytes[4];
    std::memcpy(bytes, &word, 4);
    data.insert(data.end(), bytes, bytes + 4);
}

// Appends a text body: the text, its zero and zero padding to whole words.
void PutText(std::vector<UInt8>& data, const char* text) {
    const size_t length = text ? std::strlen(text) : 0;
    data.insert(data.end(), text, text + length);
    // Adds one to four zeros, so the text is terminated even when it fills its last word: "abc"
    // gets one, "abcd" gets four.
    data.insert(data.end(), 4 - length % 4, UInt8(0));
}

// The name table, its count and the texts of one kind of declaration.
struct NameTable {
    // These point at the globals themselves, so registering through them can allocate the block
    // and raise the count.
    Handle* names;
    UInt16* count;
    SInt32 type;
    const char* tooMany;
    const char* wrongType;
};

bool TableOf(SInt32 command, NameTable* table) {
    switch (command) {
    case kCmdLabel:
        *table = {&gLabelNames, &gNumLabels, kParamLabel, "Too many labels",
                  "Wrong parameter type for labelname"};
        return true;
    case kCmdVariable:
        *table = {&gVariableNames, &gNumVariables, kParamNumberVariable, "Too many variables",
                  "Wrong parameter type for variablename"};
        return true;
    case kCmdString:
        *table = {&gASCIINames, &gNumASCIIs, kParamStringVariable, "Too many asciis",
                  "Wrong parameter type for stringname"};
        return true;
    case kCmdCharacterVariable:
        *table = {&gByteNames, &gNumBytes, kParamCharVariable, "Too many bytes",
                  "Wrong parameter type for charactername"};
        return true;
    default:
        return false;
    }
}

// The count goes up only as the last step, so a declaration that fails on the way is not counted
// and its slot is used again by the next one.
bool RegisterName(MacroBuild& build, SInt32 command, SInt32 count, const MacroParam* params,
                  const char* name) {
    NameTable table;
    if (!TableOf(command, &table)) {
        build.problem = "We shouldn't be here in AddToMacro";
        return false;
    }
    if (*table.count >= kMacroMaxDeclared) {
        build.problem = table.tooMany;
        return false;
    }
    if (count < 1 || params[0].type != table.type) {
        build.problem = table.wrongType;
        return false;
    }
    // The block is allocated at the first declaration of its kind and reused by later builds,
    // since a new start resets only the counts.
    if (!*table.names) {
        *table.names = NewHandleClear(Size(kMacroMaxDeclared * kMacroNameSize));
        if (!*table.names) {
            build.problem = "Memory error";
            return false;
        }
    }
    const SInt32 n = *table.count;
    char* entry = *(*table.names) + size_t(n) * kMacroNameSize;
    // A reused slot may still hold a longer name. Clearing it and copying one byte less than its
    // size keeps the name terminated, cut if need be.
    std::memset(entry, 0, kMacroNameSize);
    if (name) std::strncpy(entry, name, kMacroNameSize - 1);
    const MacroParam* initial = count >= 2 ? &params[1] : nullptr;
    switch (command) {
    case kCmdVariable:
        build.variableValues[n] = initial && initial->type == kParamCharacterCode ? initial->value : 0;
        break;
    case kCmdCharacterVariable:
        build.byteValues[n] = initial && initial->type == kParamCharacter ? initial->value : 0;
        break;
    case kCmdString:
        build.stringValues[n] =
            initial && initial->type == kParamAnyText && initial->text ? initial->text : std::string();
        // Leaves room for a terminating zero in the fixed slot that LayOutTables copies the string
        // into.
        if (build.stringValues[n].size() >= kMacroStringSize)
            build.stringValues[n].resize(kMacroStringSize - 1);
        break;
    default:
        break;
    }
    ++*table.count;
    return true;
}

// The declared tables behind the header: the first-command index, the labels (not yet placed), then the
// variables, characters and strings with their initial values.
void LayOutTables(MacroBuild& build) {
    std::vector<UInt8>& data = build.data;
    // The 20 bytes are five words: the first-command index and the four counts. With two labels,
    // one variable and nothing else, the tables take 20 + 12 = 32 bytes, so the first command
    // stands 8 words behind the present end. The sum must match what is written below.
    const size_t grown =
        data.size() + 20 + 4 * (gNumLabels + gNumVariables + gNumBytes) + kMacroStringSize * gNumASCIIs;
    PutWord(data, UInt32(grown / 4));
    PutWord(data, gNumLabels);
    // Holds a word for each label, which AppendRecord fills when that label's own record is added.
    for (UInt16 i = 0; i < gNumLabels; ++i)
        PutWord(data, 0);
    PutWord(data, gNumVariables);
    for (UInt16 i = 0; i < gNumVariables; ++i)
        PutWord(data, UInt32(build.variableValues[i]));
    PutWord(data, gNumBytes);
    for (UInt16 i = 0; i < gNumBytes; ++i)
        PutWord(data, UInt32(build.byteValues[i]));
    PutWord(data, gNumASCIIs);
    for (UInt16 i = 0; i < gNumASCIIs; ++i) {
        const size_t at = data.size();
        data.insert(data.end(), kMacroStringSize, UInt8(0));
        // The pointer is taken after the insert, which may have moved the data.
        std::memcpy(data.data() + at, build.stringValues[i].data(), build.stringValues[i].size());
    }
}

// A record is the command, the parameter count, then for each parameter its type followed by a
// value word or padded text. One value and the text "abc" make 2 + 2 + 2 = 6 words.
void AppendRecord(MacroBuild& build, SInt32 command, SInt32 count, const MacroParam* params) {
    std::vector<UInt8>& data = build.data;
    // A declaration keeps only its name: the initial value lives in the tables.
    if (command >= kCmdVariable && command <= kCmdCharacterVariable) count = std::min(count, 1);
    // Taken before anything is appended, as a word index from the start of the data; this is the
    // position a label is given.
    const SInt32 recordAt = SInt32(data.size() / 4);
    PutWord(data, UInt32(command));
    PutWord(data, UInt32(count));
    for (SInt32 i = 0; i < count; ++i) {
        const MacroParam& p = params[i];
        PutWord(data, UInt32(p.type));
        if (IsStringType(p.type)) {
            PutText(data, p.text ? p.text : "");
            continue;
        }
        PutWord(data, UInt32(p.value));
        if (p.type != kParamLabel) continue;
        // A label given to this command takes three words instead of two, so code that walks the
        // records has to step over the extra one.
        if (command == kCmdRepeat) PutWord(data, 0);
        MacroLayout layout;
        // The range check keeps the write inside the label table. If label 1 has its record at
        // word 40, the word at `labelsAt` + 1 becomes 40.
        if (command == kCmdLabel && ReadMacroLayout(data.data(), Size(data.size()), &layout) &&
            p.value >= 0 && p.value < layout.labelCount)
            SetMacroWord(data.data(), layout.labelsAt + p.value, recordAt);
    }
}

} // namespace

bool AddToMacro(MacroBuild& build, SInt32 command, SInt32 count, const MacroParam* params, const char* name) {
    count = std::clamp<SInt32>(count, 0, kMacroMaxParams);
    try {
        switch (command) {
        case kBuildStart:
            // Drops what an earlier build left and zeroes everything up to the end of the
            // description, so the tables start right behind it.
            build.data.assign(kMacroDescriptionAt + kMacroDescriptionSize, 0);
            SetMacroWord(build.data.data(), 0, SInt32(kMacroMagic));
            SetMacroWord(build.data.data(), 1, SInt32(kMacroVersion));
            build.registering = true;
            gNumLabels = gNumVariables = gNumBytes = gNumASCIIs = 0;
            return true;
        case kBuildDescription: {
            if (build.data.size() < kMacroDescriptionAt + kMacroDescriptionSize)
                build.data.resize(kMacroDescriptionAt + kMacroDescriptionSize, 0);
            char* description = reinterpret_cast<char*>(build.data.data() + kMacroDescriptionAt);
            std::memset(description, 0, kMacroDescriptionSize);
            if (name) std::strncpy(description, name, kMacroDescriptionSize - 1);
            return true;
        }
        case kBuildLayOutTables:
            LayOutTables(build);
            // Cleared only after the tables are complete; from here on a declaration is appended
            // as a record instead of being registered.
            build.registering = false;
            return true;
        default:
            if (build.registering) return RegisterName(build, command, count, params, name);
            AppendRecord(build, command, count, params);
            return true;
        }
    } catch (const std::bad_alloc&) {
        // Memory can run out halfway through a record or table, leaving part of it in the data, so
        // a build that failed here must not be used further.
        build.problem = command == kBuildDescription    ? "Error getting memory for description"
                        : command == kBuildLayOutTables ? "Error getting memory for labels"
                                                        : "Error getting memory for data";
        return false;
    }
}
