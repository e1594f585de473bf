// The resources the visual effects and the book read by type and ID are in the program's resource file,
// with every item they read, and the tables have the sizes their readers divide them by.
#include "effects/effect_keywords.h"
#include "effects/shape_dialog.h"
#include "effects/shapes.h"
#include "foundation/app_resources.h"
#include "foundation/program_strings.h"
#include "platform/memory.h"
#include "platform/pstring.h"
#include "platform/resources.h"
#include "resource_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using EffectResources = AppResources;

// Compares the resource file with the numbers and layouts the effects code was compiled with.
// Strings go through GetOrvalisString as their readers fetch them, while the keyword and font
// tables are read as raw bytes from their handles. Shapes are listed group by group, and each
// listing sets the count that bounds the next loop. An ASSERT stands where later reads depend on
// the result, an EXPECT where the remaining items can still be checked.
constexpr ResType kStringList = 0x53545223; // 'STR#'

// Reads the list's leading count, high byte first. The UInt8 casts stop a byte of 0x80 or more
// from spreading its sign into the result. The -1 for a missing or too short list fails the same
// "greater than 0" check as an empty list.
SInt16 StringCount(ResID id) {
    Handle h = GetResource(kStringList, id);
    if (!h || GetHandleSize(h) < 2) return -1;
    const SInt16 count = SInt16((UInt8((*h)[0]) << 8) | UInt8((*h)[1]));
    ReleaseResource(h);
    return count;
}

TEST_F(EffectResources, EveryStringTheEffectsReadHasText) {
    // Item numbers start at 1, and gaps are left unchecked: kMandalaEndActionNames leaves out 1
    // and 4.
    const struct {
        ResID list;
        std::vector<SInt16> items;
    } cases[] = {
        {129, {3, 5, 32, 84, 85, 99, 100, 113, 114, 116, 174, 175, 176, 193, 194, 195, 196, 197, 213}},
        {132, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {kFormatPanelTitles, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
        {300, {4}},
        {304, {4, 5, 7}},
        {kShapeFileTexts, {kNotAShapeText, kShapeNotSavedText}},
        {kMandalaShapeNames, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
        {kMandalaColorSlotNames, {1, 2}},
        {kMandalaPathSlotNames, {1, 2, 3}},
        {kMandalaColorRuleNames, {1, 2, 3, 4, 5}},
        {kMandalaPathTypeNames, {1, 2, 3, 4, 5, 6}},
        {kMandalaLineAnchorNames, {1, 2}},
        {kMandalaRectAnchorNames, {1, 2, 3, 4, 5, 6, 7, 8}},
        {kMandalaEndActionNames, {2, 3, 5, 6, 7, 8, 9}},
        {1001, {1, 2, 3}},
    };
    for (const auto& c : cases)
        for (SInt16 item : c.items) {
            Str255 text;
            EXPECT_NE(GetOrvalisString(c.list, item, text), nullptr)
                << "'STR#' " << c.list << " item " << item;
        }
}

// Every value name of the mandala keywords is one word: the reader takes the text word by word.
TEST_F(EffectResources, KeywordTablesHoldTheirEntriesAndNameListsThatExist) {
    Handle spiro = GetResource(FourCC("SpiF"), kSpiroKeywordTable);
    ASSERT_NE(spiro, nullptr);
    // The exact size also bounds the byte reads below, which would otherwise run past a short
    // table.
    ASSERT_EQ(GetHandleSize(spiro), kSpiroKeywordSize * kSpiroKeywordCount);
    for (SInt32 i = 0; i < kSpiroKeywordCount; ++i) {
        const UInt8* e = reinterpret_cast<const UInt8*>(*spiro) + kSpiroKeywordSize * i;
        // An entry left all zero fails here.
        EXPECT_GT(e[0], 0) << i;
        EXPECT_LT(e[0], 20) << i;
        for (const size_t at : {size_t(26), size_t(30)}) {
            // Two list IDs stand at offsets 26 and 30, high byte first: 0x03 0xE9 is list 1001.
            // Zero means the entry names no list.
            const ResID list = ResID((e[at] << 8) | e[at + 1]);
            if (list == 0) continue;
            const SInt16 count = StringCount(list);
            ASSERT_GT(count, 0) << "entry " << i << " names list " << list;
            if (list == 1001) continue;
            for (SInt16 item = 1; item <= count; ++item) {
                Str255 text;
                GetOrvalisString(list, item, text);
                // Only lists named at offset 30 must be free of spaces, and the shape names are
                // exempt.
                if (at == 30 && list != kMandalaShapeNames) {
                    EXPECT_EQ(PStringView(text).find(' '), std::string_view::npos) << list << " " << item;
                }
            }
        }
    }
    ReleaseResource(spiro);
    Handle overlay = GetResource(FourCC("OvrF"), kOverlayKeywordTable);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(GetHandleSize(overlay), kOverlayKeywordSize * kOverlayKeywordCount);
    ReleaseResource(overlay);
}

TEST_F(EffectResources, TheCellFontTableMarksEveryCharacterCode) {
    Handle cells = GetResource(FourCC("FntL"), kFallingCellFontTable);
    ASSERT_NE(cells, nullptr);
    ASSERT_EQ(GetHandleSize(cells), 256);
    // Built from a pointer range, so a zero byte stays in the string and fails the next check. The
    // marks are the digits '0' and '1', indexed by character code.
    const std::string marks(*cells, *cells + 256);
    EXPECT_EQ(marks.find_first_not_of("01"), std::string::npos);
    EXPECT_EQ(marks[' '], '0');
    EXPECT_EQ(marks['A'], '1');
    ReleaseResource(cells);
}

TEST_F(EffectResources, BuiltInShapesAndTheDialogsAreThere) {
    for (SInt16 group = 1; group <= 9; ++group) {
        // Must come before the loop, since it sets gNumShapeSamples for this group.
        GetShapesList(group, true);
        EXPECT_GT(gNumShapeSamples, 0) << "group " << group;
        for (SInt32 i = 0; i < gNumShapeSamples; ++i) {
            Handle shape = GetShapeResource(group, i, nullptr);
            EXPECT_NE(shape, nullptr) << group << " " << i;
            ReleaseShapeResource(&shape);
        }
    }
    // The shape name and point position dialogs, and the mandala editor's question.
    for (const ResID id : {159, 160, 215})
        for (const ResType type : {FourCC("DLOG"), FourCC("DITL")}) {
            Handle h = GetResource(type, id);
            EXPECT_NE(h, nullptr) << id;
            if (h) ReleaseResource(h);
        }
    // Finding everything is not enough: the lookups must not have reported an error either.
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

} // namespace
