// The macro command tables as the program loads them: every command and type present and consistent,
// value lists whose keywords and values pair up, the stand-alone record, and the colour look-ups.
#include "foundation/app_resources.h"

#include "foundation/keyword_dictionary.h"
#include "foundation/program_colors.h"
#include "macros/macro_records.h"
#include "macros/macro_services.h"
#include "macros/macro_tables.h"
#include "platform/bytes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

// Loads the command, parameter and macro tables from the program's resources and checks them
// against each other and at their limits. The fixture runs the three loaders before each of its
// tests, which then read the tables through the look-up functions or straight from the loaded
// handles. The plain tests at the end do without the fixture: they cover the record's byte image,
// the check for valid macros and loading when the resources are absent.
class MacroTables : public AppResources {
  protected:
    void SetUp() override {
        AppResources::SetUp();
        GetFunctions();
        GetParameters();
        InitializeMacros();
    }
};

// A string list resource starts with its count as a big-endian 16-bit number. A list that is
// absent or too short to hold the count gives -1, which no real list can.
SInt32 StringListCount(SInt16 id) {
    Handle list = GetResource(FourCC("STR#"), id);
    return list && GetHandleSize(list) >= 2 ? ReadBE16(reinterpret_cast<const UInt8*>(*list)) : -1;
}

TEST_F(MacroTables, EveryCommandAndTypeIsThere) {
    ASSERT_EQ(gNumFunctions, kMacroCommandCount);
    ASSERT_EQ(gNumParamTypes, kParamLastType + 1);
    std::set<std::string> names;
    for (SInt32 c = 0; c < gNumFunctions; ++c) {
        // Records have a fixed size and begin with the name as a Pascal string, so command c
        // starts at c * kFunctionRecordSize and its first byte is the length.
        const UInt8* name = reinterpret_cast<const UInt8*>(*gFunctionsList + c * kFunctionRecordSize);
        ASSERT_GT(name[0], 0) << c;
        // Inserting fails for a name already in the set, so this catches two commands with the
        // same name.
        EXPECT_TRUE(names.insert(std::string(name + 1, name + 1 + name[0])).second) << c;
    }
    EXPECT_EQ(GetParamLocationEntry(kMacroCommandCount - 1) != nullptr, true);
    // The last valid index is one below the count. One past it and -1 must both give null, and the
    // grid gives 0, which the next test reads as no parameter.
    EXPECT_EQ(GetParamLocationEntry(kMacroCommandCount), nullptr);
    EXPECT_EQ(GetParamLocationEntry(-1), nullptr);
    EXPECT_EQ(FunctionGridByte(kMacroCommandCount, 0, 0), 0);
}

// What the command runs with agrees with what a line may give it: every type of the grid is a stored
// type and lands in a slot that takes it (a remark is never delivered).
TEST_F(MacroTables, EveryParameterOfAFormReachesASlot) {
    for (SInt32 c = 0; c < gNumFunctions; ++c) {
        const ParamLocationEntry* entry = GetParamLocationEntry(c);
        ASSERT_NE(entry, nullptr) << c;
        for (SInt32 p = 0; p < 4; ++p)
            for (SInt32 a = 0; a < 4; ++a) {
                // The top bit is not part of the type and is masked off: 0x85 would give type 5.
                const SInt32 type = FunctionGridByte(c, p, a) & 0x7F;
                if (type == 0 || type == kParamComment) continue;
                EXPECT_TRUE(IsStoredParamType(type)) << c;
                bool taken = false;
                // One slot of the command that accepts the type is enough, whichever it is.
                for (const ParamLocationSlot& slot : entry->slots)
                    for (UInt16 accepted : slot.accepted)
                        taken = taken || accepted == type;
                EXPECT_TRUE(taken) << "command " << c << " type " << type;
            }
    }
}

TEST_F(MacroTables, ValueListsPairKeywordsWithValues) {
    EXPECT_EQ(StringListCount(997), 69);
    EXPECT_EQ(StringListCount(998), 18);
    EXPECT_EQ(StringListCount(999), 30);
    for (SInt32 type = 0; type < gNumParamTypes; ++type) {
        const SInt16 list = GetParamTypeList(type);
        // Types whose list number is lower have no value list to check.
        if (list < kFirstValueListID) continue;
        const SInt32 keywords = StringListCount(list);
        // Stops here for a missing or empty list, as the index keywords - 1 below would otherwise
        // be negative.
        ASSERT_GT(keywords, 0) << list;
        SInt32 value = 0;
        // The last keyword must have a value and the index after it must not, so both lists are
        // equally long. With 5 keywords, index 4 is found and index 5 is not.
        EXPECT_TRUE(GetValueListEntry(list, keywords - 1, &value)) << list;
        EXPECT_FALSE(GetValueListEntry(list, keywords, &value)) << list;
    }
}

// A command word and its second name find the command through the keyword look-up.
TEST_F(MacroTables, CommandsAreFoundByNameAndSecondName) {
    // "Repeat" and "repeat" give the same command, so even the exact match ignores case. The 0
    // expected for "opnw" is a real command number, the first in the table.
    const struct {
        const char* word;
        SInt16 kind;
        SInt16 command;
    } cases[] = {
        {"Repeat", kDictCommandNames, kCmdRepeat},     {"repeat", kDictCommandNames, kCmdRepeat},
        {"rept", kDictCommandShortNames, kCmdRepeat},  {"Label", kDictCommandNames, kCmdLabel},
        {"KeepScrollChanges", kDictCommandNames, 259}, {"opnw", kDictCommandShortNames, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(matchdict(c.kind, kWholeList, kWholeList, c.word, kMatchExact), c.command) << c.word;
}

TEST_F(MacroTables, ClassLettersBecomeClassBits) {
    ASSERT_NE(gMacroClasses, nullptr);
    auto bits = [](SInt32 command) {
        UInt32 word;
        // The first four bytes are skipped, so command 2 is read at offset 12. The word is copied
        // in the machine's own byte order.
        std::memcpy(&word, *gMacroClasses + (command + 1) * 4, 4);
        // Only the low seven bits are compared; whatever the word holds above them is left out.
        return word & 0x7F;
    };
    EXPECT_EQ(bits(kCmdRepeat), 0x1u); // M
    EXPECT_EQ(bits(38), 0x2u);         // P: pause
    EXPECT_EQ(bits(2), 0x10u);         // F: open a text
}

// Ids do not simply follow the index: 5 gives 6, but 6 gives 10. Both 53 and -1 lie outside the
// list and give 8.
TEST_F(MacroTables, ColourIdsComeFromTheColourList) {
    const struct {
        SInt32 index;
        SInt32 id;
    } cases[] = {{0, 1}, {5, 6}, {6, 10}, {52, 56}, {53, 8}, {-1, 8}};
    for (const auto& c : cases)
        EXPECT_EQ(GetColorIDFromValue(c.index), c.id) << c.index;
    RGBColor rgb{};
    EXPECT_NE(GetColorFromColorID(2, &rgb), 0);
    // This id and the unknown one below give 0, the result for an id without a colour.
    EXPECT_EQ(GetColorFromColorID(kColorListSwitch, &rgb), 0);
    EXPECT_EQ(GetColorFromColorID(100000, &rgb), 0);
}

TEST_F(MacroTables, TheStandAloneRecordIsReadFromItsImage) {
    MacroStruct* simple = LoadSimpleMacro();
    ASSERT_NE(simple, nullptr);
    EXPECT_EQ(simple, mySimpleMacro);
    EXPECT_EQ(simple->inUse, 1);
    EXPECT_EQ(simple->ownSlot, kStandAloneMacroSlot);
    EXPECT_EQ(simple->callerSlot, -1);
    EXPECT_EQ(simple->awaitedSlot, -1);
    for (SInt32 entry : simple->returnStack)
        EXPECT_EQ(entry, -1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(simple->name) + 1, simple->name[0]), "Command line");
    // The record is loaded and marked in use, yet it is not one of the running slots, and only
    // those count as valid.
    EXPECT_FALSE(VerifyMacroValid(simple));
    Handle image = GetResource(FourCC("MacS"), 128);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(GetHandleSize(image), Size(kMacroStructImageSize));
}

TEST(MacroRecords, TheImageIsBigEndianAndRoundTrips) {
    MacroStruct m;
    m.inUse = 1;
    m.ownSlot = 7;
    // The top bit is set, so a conversion that treated the value as signed or lost a byte would
    // show.
    m.waitUntil = 0xC0000001u;
    m.returnStack[31] = 1234;
    m.name[0] = 3;
    std::memcpy(m.name + 1, "abc", 3);
    std::strcpy(m.strings[7], "last");
    std::vector<UInt8> image(kMacroStructImageSize);
    MacroStructToImage(m, image.data());
    EXPECT_EQ(ReadBE32(image.data()), 1u);
    EXPECT_EQ(ReadBE32(image.data() + 8), 7u);
    EXPECT_EQ(ReadBE32(image.data() + 24), 0xC0000001u);
    // The last four bytes before the name, which starts 36 bytes from the end. A field added or
    // resized after this point would shift both offsets.
    EXPECT_EQ(ReadBE32(image.data() + kMacroStructImageSize - 40), 1234u);
    EXPECT_EQ(image[kMacroStructImageSize - 36], 3);
    MacroStruct back;
    ASSERT_TRUE(MacroStructFromImage(image.data(), Size(image.size()), &back));
    EXPECT_EQ(back.waitUntil, m.waitUntil);
    EXPECT_EQ(back.returnStack[31], 1234);
    EXPECT_STREQ(back.strings[7], "last");
    // Compares the whole array, including the bytes after the three letters.
    EXPECT_EQ(std::memcmp(back.name, m.name, sizeof m.name), 0);
    // An image one byte short is refused.
    EXPECT_FALSE(MacroStructFromImage(image.data(), Size(image.size() - 1), &back));
}

// Validity depends on the pointer being held in a slot, not on the content: the second record is
// just as well formed but is in no slot.
TEST(MacroRecords, OnlyTheSlotsAreValidMacros) {
    auto* running = new MacroStruct;
    gTheMacros[3] = running; // the globals' reset disposes of it
    MacroStruct other;
    EXPECT_TRUE(VerifyMacroValid(running));
    EXPECT_FALSE(VerifyMacroValid(&other));
    EXPECT_FALSE(VerifyMacroValid(nullptr));
}

// Without the resource file the slots' table is missing: one message, and the rest stays unloaded.
TEST(MacroTablesMissing, InitializingWithoutTheTablesSaysSoOnce) {
    // There is no fixture here, so recording is switched on by hand, and off again at the end for
    // the tests that follow.
    SetErrorMessageRecording(true);
    ClearRecordedErrorMessages();
    InitializeMacros();
    // The second call fails in the same way but must stay silent, which is why one message is
    // expected for two calls.
    InitializeMacros();
    ASSERT_EQ(RecordedErrorMessages().size(), 1u);
    EXPECT_EQ(RecordedErrorMessages()[0], "Error allocating Param Locations handle");
    EXPECT_EQ(gParamLocations, nullptr);
    EXPECT_EQ(GetParamLocationEntry(0), nullptr);
    SetErrorMessageRecording(false);
}

} // namespace
