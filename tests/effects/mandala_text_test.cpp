// The keyword text of mandalas, mandala files and the mandalas kept with a script: short and long keywords
// read alike, blocks append, and damaged or hostile text stays bounded and is reported once.
#include "effects/effects.h"
#include "effects/mandalas.h"
#include "foundation/app_resources.h"
#include "foundation/error_dialog.h"
#include "foundation/file_dialogs.h"
#include "foundation/file_finding.h"
#include "platform/file_io.h"
#include "session/live_document.h"
#include "shell/script_documents.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using MandalaText = AppResources;

// A record with something other than the default in every kind of value.
MandalaRec SampleRecord() {
    // Starts from the defaults and then changes values of different kinds, so a keyword that is
    // not written or not read shows up as a difference when the record goes through text and back.
    MandalaRec r;
    SetDefaultSpirograph(&r);
    // Hands the same value over twice, as a double and cut to a whole number, so one helper serves
    // fractional and whole settings alike: 123.4567 goes in as 123.4567 and 123.
    auto set = [&r](SInt16 param, SInt16 sub, double v) {
        SetSpirographValue(param, sub, false, v, SInt32(v), &r);
    };
    set(kSpiroShape, 0, 8);
    set(kSpiroXCenter, 0, 123.4567);
    set(kSpiroStartAngle, 0, 455);
    set(kSpiroColorSet, 1, 9);
    set(kSpiroColorByName, 1, 3);
    set(kSpiroColorRule, 0, 4);
    set(kSpiroColorSpeed, 1, 2.5);
    set(kSpiroPathType, 2, kPathPoints);
    set(kSpiroRectAnchorSpot, 1, 6);
    set(kSpiroPathEndAction, 0, 1 | 32 | 256);
    set(kSpiroPathEndExtra, 1, 5);
    set(kSpiroPathDistance, 2, -3);
    // The path already holds its anchor at index 0, so these two become points 1 and 2. The
    // round-trip test therefore counts three points and finds 12, -3 at index 1.
    AddSpirographPathPoint(&r, 2, 12, -3);
    AddSpirographPathPoint(&r, 2, 40, 7);
    return r;
}

// Reads text without the file header into an emptied list and returns a copy, so a record from one
// call outlives the next call, which empties the list again. The checks do not stop the test,
// hence the default record when nothing was read instead of indexing an empty list.
MandalaRec ReadOne(const std::string& text) {
    RemoveAllSpirographs();
    EXPECT_TRUE(SetSpirographFromText(text.data(), SInt32(text.size()), false)) << text;
    EXPECT_EQ(gSpirographData.size(), 1u);
    return gSpirographData.empty() ? MandalaRec{} : gSpirographData[0];
}

// A colour slot that never got a number, whose number lies past the end of a set chosen afterwards, or
// whose index ran past its set, is written as the colour it draws, so its text reads back to itself.
TEST_F(MandalaText, AColourNumberOutsideItsSetIsWrittenAsThePositionItDrawsFrom) {
    MandalaRec r;
    SetDefaultSpirograph(&r);
    r.colors[0].number = 0;
    // The order makes the case: 20 goes in while set 9 is chosen, and the slot moves to set 1
    // afterwards. Choosing set 1 first would test entering a number directly into that set
    // instead.
    SetSpirographValue(kSpiroColorSet, 1, false, 9, 9, &r);
    SetSpirographValue(kSpiroColorNumber, 1, false, 20, 20, &r);
    SetSpirographValue(kSpiroColorSet, 1, false, 1, 1, &r);
    // Asked through the getter, because the field itself still holds 0; the position it reports
    // counts from 1.
    EXPECT_EQ(GetSpirographLong(kSpiroColorNumber, 0, &r), 1);
    // An index left past the end of the set names the set's last colour, not none.
    r.colors[1].index = 500;
    EXPECT_NE(GetSpirographLong(kSpiroColorByName, 1, &r), 0);
    // Texts are compared, not records: the odd stored numbers need not survive, but text written
    // from them must come back unchanged after being read and written again.
    const std::string text = GetTextFromSpirograph(r, true);
    EXPECT_EQ(GetTextFromSpirograph(ReadOne(text), true), text);
}

TEST_F(MandalaText, ShortAndLongKeywordTextsReadToTheSameRecord) {
    const MandalaRec sample = SampleRecord();
    const std::string shortText = GetTextFromSpirograph(sample, true);
    const std::string longText = GetTextFromSpirograph(sample, false);
    // If both forms came out the same, the comparisons below would prove nothing about the long
    // keywords, so the test stops here.
    ASSERT_NE(shortText, longText);
    // 123.4567 is cut after three decimals; rounding would have given 123.457. The rewrite check
    // further down also needs 123.456 to stay as it is and not slip to 123.455.
    EXPECT_NE(shortText.find("XCen 123.456\r"), std::string::npos) << shortText;
    // Center names the path, number 0; the three words after it stand for the three bits 1, 32 and
    // 256 set in the sample.
    EXPECT_NE(longText.find("PathEndAction Center Bounce ResetCenterPath ResetPoints\r"), std::string::npos);
    const MandalaRec a = ReadOne(shortText);
    const MandalaRec b = ReadOne(longText);
    // Written again, both give the text they came from.
    EXPECT_EQ(GetTextFromSpirograph(a, true), shortText);
    // Crosses the forms: this record was read from long keywords and is written with short ones,
    // so both spellings must lead to the same values.
    EXPECT_EQ(GetTextFromSpirograph(b, true), shortText);
    EXPECT_EQ(GetTextFromSpirograph(b, false), longText);
    EXPECT_EQ(a.shape, 8);
    EXPECT_EQ(a.colors[1].set, 9);
    EXPECT_EQ(a.paths[1].endExtra, 5u);
    // Stops the test if points are missing, since the next lines index into the list.
    ASSERT_EQ(a.paths[2].points.size(), 3u);
    EXPECT_EQ(a.paths[2].points[1].x, 12);
    EXPECT_EQ(a.paths[2].points[1].y, -3);
}

TEST_F(MandalaText, PathPointsSkipLeadingAnchorsAndEmptyListsWriteOneAnchor) {
    // Radius selects path 1. Both leading 0 0 pairs fall together with the anchor the path starts
    // with, leaving the anchor and 12, -3.
    const MandalaRec r = ReadOne("CNum 1 PPts Radius 0 0 0 0 12 -3");
    ASSERT_EQ(r.paths[1].points.size(), 2u);
    EXPECT_EQ(r.paths[1].points[1].x, 12);
    EXPECT_EQ(r.paths[1].points[1].y, -3);
    const std::string text = GetTextFromSpirograph(r, true);
    EXPECT_NE(text.find("PPts 0 0 12 -3\r"), std::string::npos) << text;
    size_t anchorsOnly = 0;
    // The closing return in the search text matters: it keeps the Radius line, PPts 0 0 12 -3,
    // from being counted. The two hits are the record's other two paths, and stepping on by one
    // avoids finding the same hit again.
    for (size_t at = text.find("PPts 0 0\r"); at != std::string::npos; at = text.find("PPts 0 0\r", at + 1))
        ++anchorsOnly;
    EXPECT_EQ(anchorsOnly, 2u) << text;
}

// Starting from two records, number 5 fills the gap with records 3 and 4 so that the settings land
// at index 4. Circle numbers count from 1, list positions from 0.
TEST_F(MandalaText, CircleNumberBeyondTheRecordsAppendsUpToABound) {
    RemoveAllSpirographs();
    AddSpirograph(-1, nullptr);
    AddSpirograph(-1, nullptr);
    const std::string five = "CNum 5 Shap 7";
    SetSpirographFromText(five.data(), SInt32(five.size()), false);
    ASSERT_EQ(gSpirographData.size(), 5u);
    EXPECT_EQ(gSpirographData[4].shape, 7);
    EXPECT_EQ(gSpirographData[4].circleNumber, 5);
    // Two thousand million still fits a signed 32-bit number, so it is the limit on records that
    // has to stop the growth, not an overflow. The settings after it go to the last record
    // allowed.
    const std::string absurd = "CNum 2000000000 Shap 3";
    SetSpirographFromText(absurd.data(), SInt32(absurd.size()), false);
    EXPECT_EQ(SInt32(gSpirographData.size()), kMaxSpirographs);
    EXPECT_EQ(gSpirographData.back().shape, 3);
}

TEST_F(MandalaText, UnknownKeywordStopsAndKeepsWhatWasRead) {
    RemoveAllSpirographs();
    // Reading starts a record even without a CNum. Shap and NPts come before the unknown word and
    // stay; Skip 9 comes after it and must not be applied, although the call reports failure.
    const std::string text = "Shap 4 NPts 30 Bogus 7 Skip 9";
    EXPECT_FALSE(SetSpirographFromText(text.data(), SInt32(text.size()), false));
    ASSERT_EQ(gSpirographData.size(), 1u);
    EXPECT_EQ(gSpirographData[0].shape, 4);
    EXPECT_EQ(gSpirographData[0].numberPoints, 30);
    EXPECT_NE(gSpirographData[0].pointsSkipped, 9);
}

// Puts the eight-byte header before every text and joins the blocks with nothing between them, so
// a reader has to recognise the next header to know where a block ends.
std::string FileOf(const std::vector<std::string>& texts) {
    std::string bytes;
    for (const std::string& t : texts)
        bytes += "Mndl0001" + t;
    return bytes;
}

TEST_F(MandalaText, ThreeBlocksOpenedIntoOneRecordGiveFour) {
    TempDir dir;
    const std::string path =
        dir.Write("Three.text", FileOf({"CNum 9 Shap 2", "CNum 1 Shap 3", "CNum 1 Shap 4"}));
    // The record already present keeps position 0, so the three blocks must follow it in file
    // order.
    RemoveAllSpirographs();
    AddSpirograph(-1, nullptr);
    ASSERT_EQ(DoOpenSpiroFile(path), noErr);
    ASSERT_EQ(gSpirographData.size(), 4u);
    EXPECT_EQ(gSpirographData[1].shape, 2);
    EXPECT_EQ(gSpirographData[3].shape, 4);
    // The blocks ask for 9, 1 and 1 but become 2, 3 and 4. Opening a file appends and renumbers,
    // unlike plain keyword text, where CNum picks the record.
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(gSpirographData[i].circleNumber, SInt16(i + 1));
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

TEST_F(MandalaText, SavedFileOpensToTheSameRecords) {
    TempDir dir;
    RemoveAllSpirographs();
    gSpirographData.push_back(SampleRecord());
    AddSpirograph(-1, nullptr);
    // The folder carries its closing slash and the file name is kept separately; the saved file is
    // looked for under the two joined.
    gOutPath = dir.path() + "/";
    gLiveDocument.outName = "Saved.text";
    ASSERT_EQ(DoSaveSpiroFile(-kSaveMandala), noErr);
    std::vector<UInt8> bytes;
    ASSERT_EQ(ReadWholeFile(dir.File("Saved.text"), bytes), noErr);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 8), "Mndl0001");
    // Both texts are taken before the list is emptied, as they are what the reopened records are
    // measured against.
    const std::string first = GetTextFromSpirograph(gSpirographData[0], true);
    const std::string second = GetTextFromSpirograph(gSpirographData[1], true);
    RemoveAllSpirographs();
    // One record is in place before opening, so the saved two come back at positions 1 and 2 and
    // the total is three.
    AddSpirograph(-1, nullptr);
    ASSERT_EQ(DoOpenSpiroFile(dir.File("Saved.text")), noErr);
    ASSERT_EQ(gSpirographData.size(), 3u);
    EXPECT_TRUE(RecordedErrorMessages().empty()) << "what the program writes is within every range";
    // Appended records are numbered anew and come unselected; everything after that is as saved.
    auto body = [](const std::string& text) { return text.substr(text.find("Enab")); };
    // The comparison starts at Enab, leaving out the lines before it. Should that keyword be
    // absent, substr would throw and the test would fail.
    EXPECT_EQ(body(GetTextFromSpirograph(gSpirographData[1], true)), body(first));
    EXPECT_EQ(body(GetTextFromSpirograph(gSpirographData[2], true)), body(second));
}

// A failed write leaves the file that was there.
TEST_F(MandalaText, FailedSaveKeepsTheOldFile) {
    TempDir dir;
    const std::string path = dir.Write("Kept.text", "Mndl0001CNum 1 Shap 5");
    RemoveAllSpirographs();
    AddSpirograph(-1, nullptr);
    gOutPath = dir.path() + "/";
    gLiveDocument.outName = "Kept.text";
    // Armed after the starting file has been written, so that the fault strikes the save.
    InjectFileFault(FileFaultStep::kWrite);
    EXPECT_NE(DoSaveSpiroFile(-kSaveMandala), noErr);
    std::vector<UInt8> bytes;
    ASSERT_EQ(ReadWholeFile(path, bytes), noErr);
    // Comparing the whole content also catches a file that was emptied or partly overwritten.
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "Mndl0001CNum 1 Shap 5");
}

TEST_F(MandalaText, HostileFilesStayBoundedAndAreReportedOnce) {
    // Builds 4999 pairs for the Center path, from 1 to 4999 across and 1e300 down, so both the
    // number of points and their size go beyond the limits.
    std::string manyPoints = "Mndl0001CNum 1 PPts Center";
    for (int i = 1; i < 5000; ++i)
        manyPoints += " " + std::to_string(i) + " 1e300";
    const struct {
        const char* name;
        std::string bytes;
        size_t records;
        size_t reports;
    } cases[] = {
        {"short", "Mndl00", 1, 1},
        {"header only", "Mndl0001", 1, 1},
        {"garbage block", FileOf({"CNum 1 Shap 3", "\x01\x02 zzz Shap 4", "Shap 5 !!! @@"}), 4, 1},
        // Values beyond the editor's ranges are brought within them, and the file is said to be damaged.
        {"many points", manyPoints, 2, 1},
        {"absurd values", FileOf({"NPts 99999999999 Skip -5 XRad nan CSpd 1e400 PEnd Radius 99 CSet 77"}), 2,
         1},
        {"more points than the editor allows", FileOf({"CNum 1 NPts 100000"}), 2, 1},
        {"the most points the editor allows", FileOf({"CNum 1 NPts 1000 Skip 1000"}), 2, 0},
    };
    // Every case begins with one record and no messages. The expected counts include that record:
    // three blocks give 4 even when two are garbage, while a file without a complete block leaves
    // 1.
    for (const auto& c : cases) {
        TempDir dir;
        const std::string path = dir.Write("Hostile.text", c.bytes);
        RemoveAllSpirographs();
        AddSpirograph(-1, nullptr);
        ClearRecordedErrorMessages();
        EXPECT_EQ(DoOpenSpiroFile(path), noErr) << c.name;
        EXPECT_EQ(gSpirographData.size(), c.records) << c.name;
        // Several bad values in one file still make a single message, and values exactly at the
        // limit make none.
        EXPECT_EQ(RecordedErrorMessages().size(), c.reports) << c.name;
        for (const MandalaRec& r : gSpirographData) {
            // Path 0 is Center, the one the many-points case fills.
            EXPECT_LE(r.paths[0].points.size(), kMaxPathPoints) << c.name;
            EXPECT_LE(r.numberPoints, kMaxFigurePoints) << c.name;
            EXPECT_GE(r.xRadius, 1) << c.name;
            EXPECT_LE(r.colors[0].set, 9) << c.name;
        }
    }
}

TEST_F(MandalaText, ScriptResourcesReplaceTheRecordsAndKeepTheDocumentUnchanged) {
    AddSpirograph(-1, nullptr);
    AddSpirograph(-1, nullptr);
    AddSpirograph(-1, nullptr);
    auto resource = [](const std::string& text) {
        const std::string bytes = "Mndl0001" + text;
        return std::vector<UInt8>(bytes.begin(), bytes.end());
    };
    // Cleared after the records are added, so that a change seen below can come from the load
    // alone.
    gLiveDocument.changed = false;
    // Three records were present and two remain: resources replace the list, where opening a file
    // appends to it.
    LoadSpirographsFromResources({resource("CNum 1 Shap 6"), resource("CNum 2 Shap 9")}, "Script");
    ASSERT_EQ(gSpirographData.size(), 2u);
    EXPECT_EQ(gSpirographData[0].shape, 6);
    EXPECT_EQ(gSpirographData[1].shape, 9);
    EXPECT_FALSE(gLiveDocument.changed);
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

// A script's mandala with values beyond the editor's ranges loads with them brought within the ranges, and
// one message says so, naming the script.
TEST_F(MandalaText, ScriptMandalasBeyondTheEditorsRangesLoadClampedWithOneMessage) {
    auto resource = [](const std::string& text) {
        const std::string bytes = "Mndl0001" + text;
        return std::vector<UInt8>(bytes.begin(), bytes.end());
    };
    ClearRecordedErrorMessages();
    // Three values are out of range across two resources: 5000 points, shape 99 and radius -7.
    // They become the point limit, 14 and 1, and the single message gives their total of 3.
    LoadSpirographsFromResources({resource("CNum 1 NPts 5000 Shap 99"), resource("CNum 2 XRad -7")}, "Talk");
    ASSERT_EQ(gSpirographData.size(), 2u);
    EXPECT_EQ(gSpirographData[0].numberPoints, kMaxFigurePoints);
    EXPECT_EQ(gSpirographData[0].shape, 14);
    EXPECT_EQ(gSpirographData[1].xRadius, 1);
    ASSERT_EQ(RecordedErrorMessages().size(), 1u);
    const std::string& message = RecordedErrorMessages()[0];
    EXPECT_NE(message.find("\"Talk\""), std::string::npos) << message;
    EXPECT_NE(message.find("3 values were outside the ranges"), std::string::npos) << message;
}

} // namespace
