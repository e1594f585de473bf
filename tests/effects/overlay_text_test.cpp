// The overlay keyword text: written and read back whole, slots chosen by "#n", appended blocks, files and
// document resources, and hostile text that must neither crash nor go beyond the records' limits.
#include "../foundation/app_resources.h"

#include "effects/effects.h"
#include "effects/overlays.h"
#include "foundation/error_dialog.h"
#include "foundation/file_finding.h"
#include "foundation/keyword_dictionary.h"
#include "foundation/offscreen_copy.h"
#include "platform/file_io.h"
#include "scroll/doc_resource_header.h"
#include "session/live_document.h"
#include "shell/script_document_parts.h"
#include "shell/script_documents.h"
#include "support/temp_dir.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

using OverlayText = AppResources;

// Ends in a slash because file names are joined to it directly, as they are to gOutPath.
const std::string kPictures = std::string(ORVALIS_TEST_DATA) + "/scroll/";

// Hands the bytes over with their length and without a terminator. The result tells whether the
// whole text was understood; false still leaves what was read up to that point in the list.
bool Read(std::string_view text, bool append = true) {
    return SetOverlayFromTextHandle(
        std::span<const UInt8>(reinterpret_cast<const UInt8*>(text.data()), text.size()), append);
}

// The 6 by 4 rectangle is the true size of corners.png, so loading the picture does not alter it.
// Two slots are active with different values, among them 0, 65535 and very small components, which
// would be lost if the text stored colours divided by 256.
OverlayRec Sample() {
    OverlayRec r;
    r.layer = 2;
    r.number = 1;
    r.pictureName = "Disk:Pictures:corners.png";
    r.positionKind = 1;
    r.textOffset = 0;
    r.alignment = 2;
    r.scrollsWithText = 0;
    r.textFlowsAround = 1;
    r.effect = 2;
    r.pictureRect = LongRect{0, 0, 4, 6};
    for (SInt16 i = 0; i < 2; ++i) {
        r.slots[i].active = 1;
        r.slots[i].kind = 2;
        r.slots[i].color = RGBColor{UInt16(100 * i), 65535, UInt16(7 + i)};
        r.slots[i].percent = SInt16(20 + i);
    }
    return r;
}

// Compares what must survive the text form. Rectangles are compared by size and not by place, and
// the overlay number is left out.
void ExpectSame(const OverlayRec& a, const OverlayRec& b) {
    EXPECT_EQ(a.layer, b.layer);
    EXPECT_EQ(a.pictureName, b.pictureName);
    EXPECT_EQ(a.positionKind, b.positionKind);
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
    EXPECT_EQ(a.textOffset, b.textOffset);
    EXPECT_EQ(a.alignment, b.alignment);
    EXPECT_EQ(a.scrollsWithText, b.scrollsWithText);
    EXPECT_EQ(a.textFlowsAround, b.textFlowsAround);
    EXPECT_EQ(a.effect, b.effect);
    EXPECT_EQ(a.pictureRect.right - a.pictureRect.left, b.pictureRect.right - b.pictureRect.left);
    EXPECT_EQ(a.pictureRect.bottom - a.pictureRect.top, b.pictureRect.bottom - b.pictureRect.top);
    for (SInt16 i = 0; i < kOverlaySlotCount; ++i) {
        EXPECT_EQ(a.slots[i].active, b.slots[i].active) << "slot " << i;
        // The colour and percentage of an inactive slot carry no meaning, so differences there are
        // accepted.
        if (!a.slots[i].active) continue;
        EXPECT_EQ(a.slots[i].color.red, b.slots[i].color.red) << "slot " << i;
        EXPECT_EQ(a.slots[i].color.green, b.slots[i].color.green) << "slot " << i;
        EXPECT_EQ(a.slots[i].color.blue, b.slots[i].color.blue) << "slot " << i;
        EXPECT_EQ(a.slots[i].percent, b.slots[i].percent) << "slot " << i;
    }
}

} // namespace

TEST_F(OverlayText, WrittenTextReadsBackTheSameOverlayWithShortAndLongKeywords) {
    gOutPath = kPictures;
    const OverlayRec sample = Sample();
    for (bool shortKeywords : {true, false}) {
        // Read appends by default, so without this the second pass would find two overlays.
        RemoveAllOverlays();
        const std::string text = GetStringFromOverlay(sample, shortKeywords, false);
        ASSERT_FALSE(text.empty());
        EXPECT_TRUE(Read(text)) << text;
        ASSERT_EQ(gOverlayList.size(), 1u);
        ExpectSame(gOverlayList[0], sample);
        // The colon path was found by its file name and the picture read.
        EXPECT_NE(gOverlayList[0].picture, nullptr);
    }
    // With file names only, the folders of a colon path are left out.
    EXPECT_NE(GetStringFromOverlay(sample, true, true).find("\"corners.png\""), std::string::npos);
}

TEST_F(OverlayText, AnEmptyPictureNameIsWrittenAsTheDefault) {
    OverlayRec r;
    // Cleared by hand so that the test does not depend on the name a new record starts with.
    r.pictureName.clear();
    const std::string text = GetStringFromOverlay(r, true, false);
    EXPECT_NE(text.find("\"" + GetDefaultOverlayPictureName() + "\""), std::string::npos) << text;
    EXPECT_EQ(text.find("\"\""), std::string::npos) << text;
}

TEST_F(OverlayText, SlotsAreChosenByNumberOrTakenInTurn) {
    // Slot numbers after the sign count from 0 and may be separated from it by a space. "CKey #2 1
    // 2 3" therefore gives slots[2] red 1, green 2 and blue 3, and "KClr # 3 4 5 6" gives slots[3]
    // red 4. Slots that are not named stay off.
    EXPECT_TRUE(Read("Ovr2 #1 \"x.jpg\" CKey #2 1 2 3 Pcnt #2 40 KClr # 3 4 5 6"));
    ASSERT_EQ(gOverlayList.size(), 1u);
    const OverlayRec& r = gOverlayList[0];
    EXPECT_EQ(r.slots[0].active, 0);
    EXPECT_EQ(r.slots[1].active, 0);
    EXPECT_EQ(r.slots[2].active, 1);
    EXPECT_EQ(r.slots[2].color.blue, 3);
    EXPECT_EQ(r.slots[2].percent, 40);
    EXPECT_EQ(r.slots[3].active, 1);
    EXPECT_EQ(r.slots[3].color.red, 4);
    EXPECT_EQ(r.effect, 3);

    RemoveAllOverlays();
    // Without a slot number each CKey takes the next slot, and the Pcnt after it belongs to that
    // same slot: the second pair puts 2 2 2 and 12 into slots[1].
    EXPECT_TRUE(Read("Undr #1 \"x.jpg\" CKey 1 1 1 Pcnt 11 CKey 2 2 2 Pcnt 12 CKey 3 3 3 Pcnt 13"));
    ASSERT_EQ(gOverlayList.size(), 1u);
    for (SInt16 i = 0; i < 3; ++i) {
        EXPECT_EQ(gOverlayList[0].slots[i].active, 1) << "slot " << i;
        EXPECT_EQ(gOverlayList[0].slots[i].color.green, i + 1) << "slot " << i;
        EXPECT_EQ(gOverlayList[0].slots[i].percent, 11 + i) << "slot " << i;
    }
    EXPECT_EQ(gOverlayList[0].slots[3].active, 0);
}

// The sample carries number 1, but an appended overlay is numbered by its place in the list, so it
// becomes 3. It also becomes the current one, at index 2.
TEST_F(OverlayText, OneOverlayAppendedToTwoMakesThree) {
    AddOverlay(0, nullptr);
    AddOverlay(1, nullptr);
    OverlayRec third = Sample();
    third.pictureName = "third.jpg";
    EXPECT_TRUE(Read(GetStringFromOverlay(third, true, false)));
    ASSERT_EQ(gOverlayList.size(), 3u);
    EXPECT_EQ(gOverlayList[2].pictureName, "third.jpg");
    EXPECT_EQ(gOverlayList[2].number, 3);
    EXPECT_EQ(gCurrentOverlay, 2);
}

TEST_F(OverlayText, HostileTextKeepsWhatWasReadAndStaysWithinTheLimits) {
    // The flag whole is the expected result of Read. Fields the text did not set must keep the
    // values of a new overlay, here x 5, alignment 3 and width 0. "AtXY 7 ALft" thus leaves x at
    // 5, because the pair is taken only when both numbers are there, and an unclosed quote
    // swallows ALft, so the alignment stays 3.
    const struct {
        const char* what;
        const char* text;
        bool whole;
        SInt32 x, alignment, width;
    } cases[] = {
        {"an unknown keyword ends the reading", "AtXY 7 8 Bogus ALft", false, 7, 3, 0},
        {"a missing number ends the reading", "AtXY 7 ALft", false, 5, 3, 0},
        {"numbers beyond 32 bits", "AtXY 99999999999999 -5 ACnt", true, kOverlayMaxPosition, 1, 0},
        {"a width of 0 is refused", "Wdth 0 ARgt", true, 5, 2, 0},
        {"a huge width is clamped", "Wdth 2000000000", true, 5, 3, kOverlayMaxPictureSide},
        {"an unclosed quote takes the rest", "Undr #1 \"never closed ALft", true, 5, 3, 0},
        {"stray punctuation and numbers are skipped", "## 12 ALft", true, 5, 0, 0},
    };
    for (const auto& c : cases) {
        RemoveAllOverlays();
        EXPECT_EQ(Read(c.text), c.whole) << c.what;
        // Every text yields one overlay, even when reading stops early, so the checks below have a
        // record to look at.
        ASSERT_EQ(gOverlayList.size(), 1u) << c.what;
        EXPECT_EQ(gOverlayList[0].x, c.x) << c.what;
        EXPECT_EQ(gOverlayList[0].alignment, c.alignment) << c.what;
        EXPECT_EQ(gOverlayList[0].pictureRect.right - gOverlayList[0].pictureRect.left, c.width) << c.what;
    }
}

// The separator is "Over" and four digits, eight bytes in all, so "Over000" is one byte short.
// Such files count as read without error and simply add nothing.
TEST_F(OverlayText, FilesShorterThanTheSeparatorHoldNoOverlays) {
    for (std::string_view file : {"", "Over", "Over000"}) {
        EXPECT_TRUE(ReadOverlayFileBytes(
            std::span<const UInt8>(reinterpret_cast<const UInt8*>(file.data()), file.size())));
        EXPECT_TRUE(gOverlayList.empty()) << file;
    }
}

// The file is 6 by 4 and the text asks for 12 by 8. The loaded picture itself must have the new
// size, not just the rectangle in the record.
TEST_F(OverlayText, APictureIsScaledToTheSizeTheTextAsksFor) {
    gOutPath = kPictures; // the script's folder holds the picture
    const std::string text = "Undr #1 \"" + kPictures + "corners.png\" Wdth 12 Hght 8";
    EXPECT_TRUE(Read(text));
    ASSERT_EQ(gOverlayList.size(), 1u);
    ASSERT_NE(gOverlayList[0].picture, nullptr);
    const Rect bounds = WorldBounds(gOverlayList[0].picture);
    EXPECT_EQ(bounds.right - bounds.left, 12);
    EXPECT_EQ(bounds.bottom - bounds.top, 8);
}

TEST_F(OverlayText, AnOverlayFileSavesWholeAndOpensAppended) {
    TempDir dir;
    AddOverlay(0, nullptr);
    OverlayRec second = Sample();
    // A name that holds the blocks' separator stays one block.
    second.pictureName = "Over0001 second.jpg";
    AddOverlay(1, &second);
    // Saving joins this folder and outName directly, so the slash at the end is needed.
    gOutPath = dir.path() + "/";
    gLiveDocument.outName = "Two.text";
    ASSERT_EQ(DoSaveOverlayFile(-9), noErr);
    std::vector<UInt8> bytes;
    ASSERT_EQ(ReadWholeFile(dir.File("Two.text"), bytes), noErr);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 8), "Over0001");
    // Cutting at each occurrence of the separator would also split inside the quoted name and give
    // three blocks.
    EXPECT_EQ(SplitOverlayBlocks(bytes).size(), 2u);

    RemoveAllOverlays();
    ASSERT_EQ(DoOpenOverlayFile(dir.File("Two.text")), noErr);
    ASSERT_EQ(gOverlayList.size(), 2u);
    EXPECT_EQ(gOverlayList[1].pictureName, "Over0001 second.jpg");
    // The second overlay names a picture that was not put in the folder; that alone gives no
    // message.
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

// An overlay file names pictures in its own folder (or the program's): a full path elsewhere or a name
// leading out with ".." is not opened; it keeps only its file name, and one message names the first.
TEST_F(OverlayText, PictureNamesLeadingOutOfTheFilesFolderAreRefusedWithOneMessage) {
    TempDir dir;
    // The subfolder gets a real picture, so the first name can be found and loaded from the
    // overlay file's own folder.
    std::filesystem::create_directories(dir.File("sub"));
    std::filesystem::copy_file(kPictures + "corners.png", dir.File("sub/corners.png"));
    // The names are, in turn, one below the file's folder, one leading to its parent, a full path
    // to a picture that does exist elsewhere, and a full path to a file of the system. The third
    // shows that the place decides, not whether the file can be found.
    const std::string file = dir.Write("Pictures.text", "Over0001Undr #1 \"sub/corners.png\""
                                                        "Over0001Undr #2 \"../corners.png\""
                                                        "Over0001Undr #3 \"" +
                                                            kPictures +
                                                            "corners.png\""
                                                            "Over0001Undr #4 \"/etc/hostname\"");
    ASSERT_EQ(DoOpenOverlayFile(file), noErr);
    ASSERT_EQ(gOverlayList.size(), 4u);
    EXPECT_EQ(gOverlayList[0].pictureName, dir.File("sub/corners.png")) << "taken from the file's folder";
    EXPECT_NE(gOverlayList[0].picture, nullptr);
    EXPECT_EQ(gOverlayList[1].pictureName, "corners.png");
    EXPECT_EQ(gOverlayList[2].pictureName, "corners.png");
    EXPECT_EQ(gOverlayList[3].pictureName, "hostname");
    // Three names are refused but only one message appears, and it quotes the first of them
    // together with the overlay file's name.
    ASSERT_EQ(RecordedErrorMessages().size(), 1u);
    EXPECT_NE(RecordedErrorMessages()[0].find("\"../corners.png\" named in \"Pictures.text\""),
              std::string::npos)
        << RecordedErrorMessages()[0];
}

TEST_F(OverlayText, ADocumentsDamagedOverlaysAreReportedOnceAndTheRestLoads) {
    // Builds a resource as a document keeps it: a header of fixed size that holds the tag,
    // followed by the overlay text. The data must be given the header's size before the header is
    // written into it.
    const auto resource = [](ResID id, std::string_view text, ResType tag) {
        KeptSideResource kept;
        kept.type = FourCC("OvLy");
        kept.id = id;
        kept.data.resize(size_t(kDocResourceHeaderSize));
        WriteDocResourceHeader(kept.data.data(), tag);
        kept.data.insert(kept.data.end(), text.begin(), text.end());
        return kept;
    };
    // The first and last resources are sound. The second breaks off at an unknown keyword but
    // keeps its picture name, and the third has a foreign tag and is left out, so three overlays
    // remain.
    gKeptSideResources = {resource(128, "Undr #1 \"a.jpg\" AtXY 10 20", kOverlayTag),
                          resource(129, "Undr #2 \"b.jpg\" Bogus", kOverlayTag),
                          resource(130, "Undr #3 \"c.jpg\"", FourCC("Nope")),
                          resource(131, "Ovr2 #4 \"d.jpg\" AtXY 30 40", kOverlayTag)};
    AddOverlay(0, nullptr); // the document before had one of its own
    LoadDocumentOverlays("Talk");
    // Three and not four: loading replaces the overlay that was there before. The last one was
    // written as #4 but is numbered 3 by its place.
    ASSERT_EQ(gOverlayList.size(), 3u);
    EXPECT_EQ(gOverlayList[0].x, 10);
    EXPECT_EQ(gOverlayList[1].pictureName, "b.jpg");
    EXPECT_EQ(gOverlayList[2].layer, 2);
    EXPECT_EQ(gOverlayList[2].number, 3);
    // The broken text and the foreign tag share one message.
    EXPECT_EQ(RecordedErrorMessages().size(), 1u);
    gKeptSideResources.clear();
}

// Nothing here reads or writes an overlay first, so the look-up itself has to bring in the tables,
// for the short keywords as well as the long ones.
TEST_F(OverlayText, TheKeywordLookUpFindsOverlayKeywordsBeforeAnyOverlayWasRead) {
    EXPECT_EQ(matchdict(kDictOverlayShortKeywords, kWholeList, kWholeList, "TFlw", kMatchExact), 15);
    EXPECT_EQ(matchdict(kDictOverlayKeywords, kWholeList, kWholeList, "alignright", kMatchExact), 8);
}
