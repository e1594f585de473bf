// Compiled macro files: either byte order and the old form load to the same data, the sizes of the
// records, and damaged files refused with one message each.
#include "foundation/error_dialog.h"
#include "macros/compiled_macros.h"
#include "macros/macro_file_version.h"
#include "macros/macro_records.h"
#include "platform/memory.h"
#include "support/compiled_macro_builder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using B = CompiledMacroBuilder;
using Bytes = std::vector<UInt8>;

// A macro with every kind of table and parameter body: declared values, texts of 3, 4 and 0 characters,
// variable numbers, a label, a repeat loop and a jump.
B EveryKind() {
    // Every record kind sits in one file, so the byte-order and old-form tests below share it. The
    // label at the loop's start is declared first and the repeat returns to it; the jump of
    // command 56 goes to the second label.
    B m;
    // 70000 does not fit in 16 bits and -5 has its high bits set, so a loader that handled only
    // half a word would change these values.
    m.Description("sample").Labels(2).Variable(-5).Variable(70000).Character('q').String("first");
    // The four bytes of 0x12345678 all differ, so a word left unswapped, or swapped in part, can't
    // compare equal by luck.
    m.Command(kCmdLabel, {B::Label(0)})
        .Command(187, {B::Number(kParamNumberVariable, 3), B::Number(kParamNumber, 0x12345678)})
        .Command(188, {B::Number(kParamStringVariable, 20), B::Text(kParamText, "abc")})
        .Command(179, {B::Text(kParamText, "abcd"), B::Text(kParamAnyText, "")})
        .Command(189, {B::Number(kParamCharVariable, 130), B::Number(kParamCharacter, 'A')})
        .Command(kCmdRepeat, {B::Number(kParamNumber, 3), B::Label(0)})
        .Command(kCmdLabel, {B::Label(1)})
        .Command(56, {B::Number(kParamNumberVariable, 21), B::Number(kParamNumber, -1), B::Label(1)})
        .Command(216);
    return m;
}

// Takes the bytes by value because PrepareCompiledMacro rewrites them in place; the caller's file
// stays as it was and can be used for another case. A caller that wants the converted data passes
// out, which is filled whatever the result, so its contents mean something only after kNone.
MacroFileProblem Prepare(Bytes bytes, Bytes* out = nullptr) {
    const MacroFileProblem problem = PrepareCompiledMacro(bytes);
    if (out) *out = bytes;
    return problem;
}

// The old form of a current-form file in the given order: no description, every word index 64 smaller.
Bytes OldForm(const B& macro, bool bigEndian) {
    // Starts from a complete current-form file and works backwards, so word positions stay those
    // of the current layout until the last step. The description must therefore be erased last:
    // erased earlier, get and set would reach the wrong words.
    Bytes bytes = macro.Bytes(bigEndian);
    // Reads word w in the file's own order. In a big-endian file the byte shifts are 24, 16, 8 and
    // 0; in a little-endian one 0, 8, 16 and 24.
    auto get = [&](size_t w) {
        UInt32 v = 0;
        for (size_t i = 0; i < 4; ++i)
            v |= UInt32(bytes[w * 4 + i]) << (bigEndian ? 24 - 8 * i : 8 * i);
        return SInt32(v);
    };
    // Writes with the same shifts as get, so a word read, changed and written back keeps the order
    // of the file.
    auto set = [&](size_t w, SInt32 value) {
        for (size_t i = 0; i < 4; ++i)
            bytes[w * 4 + i] = UInt8(UInt32(value) >> (bigEndian ? 24 - 8 * i : 8 * i));
    };
    set(1, SInt32(kOldMacroVersion));
    // Indexes count words from the start of the file, so removing 256 bytes lowers each by 64.
    // With no declarations the commands begin at word 71 in the current form, byte 284, and at
    // word 7 in the old one, byte 28.
    const size_t firstWord = kMacroFirstCommandAt / 4;
    set(firstWord, get(firstWord) - kOldMacroWordShift);
    const SInt32 labels = get(kMacroLabelCountAt / 4);
    for (SInt32 n = 0; n < labels; ++n) {
        const size_t at = kMacroLabelsAt / 4 + size_t(n);
        // Zero marks a label that was never placed. It is no position, so it must not move:
        // shifted, it would become -64.
        if (get(at) > 0) set(at, get(at) - kOldMacroWordShift);
    }
    bytes.erase(bytes.begin() + kMacroDescriptionAt, bytes.begin() + kMacroDescriptionAt + 256);
    return bytes;
}

// Both files are compared with the same host-order bytes. Whichever order the machine uses, one of
// the two passes has to swap its words and the other must leave them alone.
TEST(CompiledMacros, EitherByteOrderLoadsToTheSameData) {
    const B macro = EveryKind();
    for (bool big : {true, false}) {
        Bytes loaded;
        ASSERT_EQ(Prepare(macro.Bytes(big), &loaded), MacroFileProblem::kNone) << big;
        EXPECT_EQ(loaded, macro.HostBytes()) << (big ? "big-endian file" : "little-endian file");
    }
}

// The magic number 0x01311969 reads 01 31 19 69 in a big-endian file and 69 19 31 01 in a
// little-endian one, which is enough to tell them apart. The version word after it is swapped
// along with it, and both files must report the same version.
TEST(CompiledMacros, TheFirstBytesShowTheWritersOrder) {
    const Bytes big = B().Bytes(true);
    const Bytes little = B().Bytes(false);
    EXPECT_EQ(Bytes(big.begin(), big.begin() + 4), (Bytes{0x01, 0x31, 0x19, 0x69}));
    EXPECT_EQ(Bytes(little.begin(), little.begin() + 8), (Bytes{0x69, 0x19, 0x31, 0x01, '2', ' ', '1', ' '}));
    for (const Bytes& file : {big, little}) {
        Handle h = nullptr;
        ASSERT_EQ(PtrToHand(file.data(), &h, Size(file.size())), noErr);
        EXPECT_EQ(UInt32(GetMacroFileVersion(-1, h)), kMacroVersion);
        DisposeHandle(h);
    }
}

TEST(CompiledMacros, TheOldFormGainsItsDescriptionAndItsIndexesGrow) {
    B macro = EveryKind();
    // The old form carries no description, so the sample's own text can't come back after loading.
    // Clearing it first makes the expected bytes comparable.
    macro.Description("");
    for (bool big : {true, false}) {
        const Bytes old = OldForm(macro, big);
        EXPECT_EQ(old.size() + 256, macro.HostBytes().size());
        Bytes loaded;
        ASSERT_EQ(Prepare(old, &loaded), MacroFileProblem::kNone) << big;
        Bytes expected = macro.HostBytes();
        // Loading changes the layout but leaves the version word alone: data from an old file has
        // the current layout and still bears the old version number. Code that meets loaded data
        // can't take the layout from that word.
        SetMacroWord(expected.data(), 1, SInt32(kOldMacroVersion));
        EXPECT_EQ(loaded, expected) << (big ? "big-endian" : "little-endian");
    }
}

TEST(CompiledMacros, AnOldFormLabelNotYetPlacedStaysUnplaced) {
    B macro;
    // Two labels are declared, but only label 0 gets a label record; command 54 merely refers to
    // label 1, whose table entry stays 0.
    macro.Labels(2).Command(kCmdLabel, {B::Label(0)}).Command(54, {B::Label(1)});
    Bytes loaded;
    ASSERT_EQ(Prepare(OldForm(macro, true), &loaded), MacroFileProblem::kNone);
    // Label 0 went down by 64 in OldForm and must be back at its record, while the 0 of label 1
    // must not grow to 64, which would look like a real position.
    EXPECT_EQ(MacroWord(loaded.data(), SInt32(kMacroLabelsAt / 4)), macro.RecordAt(0));
    EXPECT_EQ(MacroWord(loaded.data(), SInt32(kMacroLabelsAt / 4) + 1), 0);
}

TEST(CompiledMacros, RecordSizes) {
    // With no declarations the first command starts at byte 284.
    const Bytes empty = B().HostBytes();
    // An empty macro is nothing but its header, so the start of the commands and the end of the
    // file are the same byte.
    EXPECT_EQ(empty.size(), kMacroEmptyHeaderSize);
    MacroLayout layout;
    ASSERT_TRUE(ReadMacroLayout(empty.data(), Size(empty.size()), &layout));
    EXPECT_EQ(layout.commandsAt * 4, SInt32(kMacroEmptyHeaderSize));

    // A record is a word for the command, a word for the parameter count and then the parameters,
    // each led by a type word. A number takes one more word. A text takes its characters and a
    // zero, filled up to whole words: "abc" needs 4 bytes, giving 12 + 4 = 16, while "abcd" needs
    // 5, filled to 8, giving 20. The repeat adds a counter word: 8 + 8 + 4 = 20.
    const struct {
        const char* name;
        SInt32 command;
        std::vector<B::Param> params;
        SInt32 bytes;
    } cases[] = {
        {"three characters", 188, {B::Text(kParamText, "abc")}, 16},
        {"four characters", 188, {B::Text(kParamText, "abcd")}, 20},
        {"no characters", 188, {B::Text(kParamText, "")}, 16},
        {"repeat with its label", kCmdRepeat, {B::Label(0)}, 20},
        {"a number variable", 187, {B::Number(kParamNumberVariable, 3)}, 16},
    };
    for (const auto& c : cases) {
        B macro;
        // One label is declared in each case, used or not, so that the tables have the same size
        // throughout: 284 bytes and 4 more for the label's entry.
        macro.Labels(1).Command(c.command, c.params);
        const Bytes bytes = macro.HostBytes();
        MacroCommandRecord record;
        ASSERT_TRUE(ReadMacroCommand(bytes.data(), Size(bytes.size()), macro.RecordAt(0), &record)) << c.name;
        // pc and nextPC count words, hence the factor of 4. A wrong nextPC would make the reader
        // take the middle of a record for the next command.
        EXPECT_EQ((record.nextPC - record.pc) * 4, c.bytes) << c.name;
        EXPECT_EQ(bytes.size(), kMacroEmptyHeaderSize + 4 + size_t(c.bytes)) << c.name;
    }
}

TEST(CompiledMacros, TheRepeatCounterFollowsTheLabelAndStartsAtZero) {
    B macro;
    macro.Labels(1)
        .Command(kCmdLabel, {B::Label(0)})
        .Command(kCmdRepeat, {B::Number(kParamNumber, 4), B::Label(0)});
    Bytes bytes = macro.HostBytes();
    // The repeat has two parameters of two words each after its command and count words, so words
    // 0 to 5 are taken and the counter is word 6.
    const SInt32 repeat = macro.RecordAt(1);
    SetMacroWord(bytes.data(), repeat + 6, 9); // a counter left running when the file was written
    Bytes loaded;
    ASSERT_EQ(Prepare(bytes, &loaded), MacroFileProblem::kNone);
    MacroCommandRecord record;
    ASSERT_TRUE(ReadMacroCommand(loaded.data(), Size(loaded.size()), repeat, &record));
    // The reader must report the same word that was set to 9 above. Loading clears it, so a loop
    // begins afresh whatever count the file held.
    EXPECT_EQ(record.repeatCounterAt, repeat + 6);
    EXPECT_EQ(MacroWord(loaded.data(), repeat + 6), 0);
}

// Each damaged file is refused with exactly one message, and nothing is returned to run.
TEST(CompiledMacros, AnOldFormIndexTooLargeToMoveIsRefused) {
    B macro;
    macro.Labels(1).Command(kCmdLabel, {B::Label(0)}).Command(216);
    // In the old form these words lie 256 bytes earlier, so the description's length is taken off
    // before dividing into words.
    const SInt32 oldLabelsWord = SInt32((kMacroLabelsAt - 256) / 4);
    const SInt32 oldFirstWord = SInt32((kMacroFirstCommandAt - 256) / 4);
    for (SInt32 word : {oldLabelsWord, oldFirstWord}) {
        for (bool big : {true, false}) {
            Bytes old = OldForm(macro, big);
            // Writes 0x7FFFFFFF, the largest signed word, in the file's own order: the 7F byte
            // comes first in a big-endian file and last in a little-endian one. Adding 64 to it
            // would overflow, so the loader has to refuse the index before moving it.
            for (size_t i = 0; i < 4; ++i)
                old[size_t(word) * 4 + i] = i == (big ? 0u : 3u) ? 0x7F : 0xFF;
            EXPECT_NE(Prepare(old), MacroFileProblem::kNone)
                << word << (big ? " big-endian" : " little-endian");
        }
    }
}

TEST(CompiledMacros, DamagedFilesAreRefusedWithOneMessage) {
    // Both helpers take their bytes by value, so each case spoils a copy and the next one starts
    // from an undamaged file.
    auto word = [](Bytes b, size_t index, SInt32 value) {
        SetMacroWord(b.data(), SInt32(index), value);
        return b;
    };
    auto cut = [](Bytes b, size_t bytes) {
        b.resize(b.size() - bytes);
        return b;
    };
    const Bytes good = EveryKind().HostBytes();
    const SInt32 labelCountWord = SInt32(kMacroLabelCountAt / 4);
    // This small file has known positions. The header and one label entry fill 288 bytes, so the
    // label record starts at word 72, takes four words, and command 216 follows at word 76 with
    // two, ending the file at word 78.
    B oneCommand;
    oneCommand.Labels(1).Command(kCmdLabel, {B::Label(0)}).Command(216);
    const Bytes single = oneCommand.HostBytes();
    const SInt32 first = oneCommand.RecordAt(0);
    const SInt32 second = oneCommand.RecordAt(1);

    // Each case spoils one thing, so the expected problem has a single cause. With records at
    // words 72 and 76, word 73 is inside a record, word 10 lies in the tables and 5000 is past the
    // end. A count of 1 on the last record asks for a parameter the file no longer has. Command
    // 0x10035 would pass as 0x35 if only its low 16 bits were looked at.
    const struct {
        const char* name;
        Bytes bytes;
        MacroFileProblem problem;
    } cases[] = {
        {"seven bytes", Bytes(good.begin(), good.begin() + 7), MacroFileProblem::kNotAMacro},
        {"no magic", word(good, 0, 0x01311970), MacroFileProblem::kNotAMacro},
        {"unknown version", word(good, 1, 0x20322032), MacroFileProblem::kIncompatibleVersion},
        {"33 labels", word(good, size_t(labelCountWord), 33), MacroFileProblem::kBadTables},
        {"negative label count", word(good, size_t(labelCountWord), -1), MacroFileProblem::kBadTables},
        {"header cut short", Bytes(good.begin(), good.begin() + 280), MacroFileProblem::kBadTables},
        {"strings past the end", word(single, size_t(labelCountWord) + 4, 2), MacroFileProblem::kBadTables},
        {"five parameters", word(single, size_t(second) + 1, 5), MacroFileProblem::kBadRecord},
        {"negative count", word(single, size_t(second) + 1, -1), MacroFileProblem::kBadRecord},
        {"parameter missing", word(single, size_t(second) + 1, 1), MacroFileProblem::kBadRecord},
        {"a trailing byte",
         [&] {
             Bytes b = single;
             // The file grows from 312 to 313 bytes, so its length is no longer a whole number of
             // words.
             b.push_back(0);
             return b;
         }(),
         MacroFileProblem::kBadRecord},
        {"record cut short", cut(good, 4), MacroFileProblem::kBadRecord},
        {"type 75", word(single, size_t(first) + 2, kParamDecimal), MacroFileProblem::kBadRecord},
        {"type 77", word(single, size_t(first) + 2, 77), MacroFileProblem::kBadRecord},
        {"text without its zero",
         B().Command(188, {B::Text(kParamText, "abc")}).RawWords({0x41414141}).HostBytes(),
         MacroFileProblem::kBadRecord},
        {"unterminated text at the end",
         [] {
             Bytes b = B().Command(188, {B::Text(kParamText, "abc")}).HostBytes();
             // The last byte is the zero that ends "abc". Without it the text runs to the end of
             // the file, and a reader that looked on for a zero would leave the data.
             b.back() = 'x';
             return b;
         }(),
         MacroFileProblem::kBadRecord},
        {"repeat without a label", B().Command(kCmdRepeat, {B::Number(kParamNumber, 2)}).HostBytes(),
         MacroFileProblem::kBadRecord},
        {"repeat without its counter",
         [] {
             Bytes b = B().Labels(1).Command(kCmdRepeat, {B::Label(0)}).HostBytes();
             // The counter is the record's last word, so 16 of its 20 bytes remain: the parameters
             // are whole and only the counter is gone.
             b.resize(b.size() - 4);
             return b;
         }(),
         MacroFileProblem::kBadRecord},
        {"one past the last command", word(single, size_t(second), kMacroCommandCount),
         MacroFileProblem::kBadCommandNumber},
        {"command -1", word(single, size_t(second), -1), MacroFileProblem::kBadCommandNumber},
        {"command 0x10035", word(single, size_t(second), 0x10035), MacroFileProblem::kBadCommandNumber},
        {"label number past the count", word(single, size_t(first) + 3, 1), MacroFileProblem::kBadLabel},
        {"label at a command that is no label", B(oneCommand).LabelAt(0, second).HostBytes(),
         MacroFileProblem::kBadLabel},
        {"label inside a record", B(oneCommand).LabelAt(0, first + 1).HostBytes(),
         MacroFileProblem::kBadLabel},
        {"label past the end", B(oneCommand).LabelAt(0, 100000).HostBytes(), MacroFileProblem::kBadLabel},
        {"first command inside a record", word(single, kMacroFirstCommandAt / 4, first + 2),
         MacroFileProblem::kBadFirstCommand},
        {"first command in the tables", word(single, kMacroFirstCommandAt / 4, 10),
         MacroFileProblem::kBadFirstCommand},
        {"first command past the end", word(single, kMacroFirstCommandAt / 4, 5000),
         MacroFileProblem::kBadFirstCommand},
    };
    SetErrorMessageRecording(true);
    for (const auto& c : cases) {
        // Cleared before Prepare and counted after LoadCompiledMacro, so the count covers both
        // calls. One message therefore also means that Prepare reports its problem by its result
        // alone.
        ClearRecordedErrorMessages();
        EXPECT_EQ(Prepare(c.bytes), c.problem) << c.name;
        Handle loaded = LoadCompiledMacro(c.bytes, "Broken.macro");
        EXPECT_EQ(loaded, nullptr) << c.name;
        EXPECT_EQ(RecordedErrorMessages().size(), 1u) << c.name;
        // Reached with a handle only when the expectation above has failed; the loop then goes on
        // to the other cases without keeping the memory.
        if (loaded) DisposeHandle(loaded);
    }
    SetErrorMessageRecording(false);
}

TEST(CompiledMacros, AGoodFileLoadsWithoutAMessage) {
    SetErrorMessageRecording(true);
    ClearRecordedErrorMessages();
    const Bytes file = EveryKind().Bytes(true);
    Handle loaded = LoadCompiledMacro(file, "Good.macro");
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(RecordedErrorMessages().empty());
    // The handle's size is part of the comparison, so spare bytes after the last record would fail
    // as well as wrong ones.
    EXPECT_EQ(Bytes(*loaded, *loaded + GetHandleSize(loaded)), EveryKind().HostBytes());
    DisposeHandle(loaded);
    SetErrorMessageRecording(false);
}

// A version needs the magic number and the word after it, eight bytes in all, so seven give 0 even
// when the magic is right. The old version is found in either order: 0, 1, 0, 0 and 0, 0, 1, 0 are
// the same word 0x00010000.
TEST(CompiledMacros, VersionOfDataThatIsNoMacroIsZero) {
    const struct {
        Bytes bytes;
        UInt32 version;
    } cases[] = {
        {{}, 0},
        {{0x01, 0x31, 0x19, 0x69, 0, 1, 0}, 0}, // seven bytes
        {{'T', 'E', 'X', 'T', 0, 1, 0, 0}, 0},
        {{0x01, 0x31, 0x19, 0x69, 0, 1, 0, 0}, kOldMacroVersion},
        {{0x69, 0x19, 0x31, 0x01, 0, 0, 1, 0}, kOldMacroVersion},
    };
    for (const auto& c : cases) {
        Handle h = NewHandle(Size(c.bytes.size()));
        // The empty case has a handle of size zero and nothing to copy into it; it must still give
        // 0.
        if (!c.bytes.empty()) std::copy(c.bytes.begin(), c.bytes.end(), reinterpret_cast<UInt8*>(*h));
        EXPECT_EQ(UInt32(GetMacroFileVersion(-1, h)), c.version) << c.bytes.size();
        DisposeHandle(h);
    }
}

} // namespace
