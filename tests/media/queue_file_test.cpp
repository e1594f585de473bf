// Script queue files: a new queue's stored bytes, save and load round trips, old narrow elements widened,
// damaged files refused with one message, failed saves kept as changed, and the element edits.
#include "media/queue_records.h"

#include "foundation/error_dialog.h"
#include "foundation/file_finding.h"
#include "media/script_queue.h"
#include "platform/bytes.h"
#include "platform/file_io.h"
#include "platform/memory.h"
#include "platform/resource_format.h"
#include "session/live_document.h"
#include "session/script_queue_state.h"
#include "shell/file_opening.h"
#include "shell/script_documents.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// A queue is a header of 780 bytes with its elements packed behind it, so element i starts at 780
// + i * 1060 and element 1 at 1840. Old elements are two bytes shorter and end before offset 1058.
constexpr size_t kHeader = 780, kElement = 1060, kOldElement = 1058;

// Copies the bytes out, so two blocks are compared by content and the copy stays valid after its
// handle is disposed of.
std::vector<UInt8> BlockOf(Handle h) {
    return std::vector<UInt8>(reinterpret_cast<UInt8*>(*h), reinterpret_cast<UInt8*>(*h) + GetHandleSize(h));
}

// Reads a field in the machine's own byte order, which is how the block in memory keeps it;
// QueueToFileBytes gives the big-endian form. The offset counts from the start of the block,
// header included, and nothing checks it against the block's size.
UInt16 HostShort(Handle h, size_t at) {
    UInt16 v;
    std::memcpy(&v, *h + at, 2);
    return v;
}

// Writes past the queue's own setters, straight into the block. A test that wants the queue marked
// as changed has to set gQueueIsDirty itself.
void PutHostShort(Handle h, size_t at, UInt16 v) {
    std::memcpy(*h + at, &v, 2);
}

// Wraps the data in a resource fork whose only entry is the queue, number 128. The data isn't
// checked here, so the same helper builds both good and damaged files. The check inside is an
// EXPECT because an ASSERT can't be used in a function that returns a value.
std::vector<UInt8> ResourceFile(const std::vector<UInt8>& data) {
    ResourceForkContents contents;
    contents.entries.push_back({FourCC("OvQu"), 128, true, "Queue Data", 0, data});
    std::vector<UInt8> out;
    EXPECT_EQ(SerializeResourceFork(contents, out), noErr);
    return out;
}

// Records error messages for the length of each test, so a test can count what the operator would
// have been told. The folder is a member, so it is still there while TearDown runs.
class QueueFile : public ::testing::Test {
  protected:
    void SetUp() override {
        SetErrorMessageRecording(true);
        ClearRecordedErrorMessages();
    }
    void TearDown() override {
        // Tests that put their queue in gQueue leave it for this call to dispose of. Clearing the
        // faults and the recording keeps an injected write failure from reaching the next test.
        DisposeQueue();
        ClearFileFaults();
        SetErrorMessageRecording(false);
    }
    TempDir dir;
};

TEST_F(QueueFile, NewQueueStoresBigEndianFieldsAndNumberedElements) {
    Handle queue = CreateNewQueue(2);
    ASSERT_NE(queue, nullptr);
    const std::vector<UInt8> bytes = QueueToFileBytes(queue);
    ASSERT_EQ(bytes.size(), kHeader + 2 * kElement);
    // The header ends in three 32-bit numbers: the element count at 768, the current index at 772
    // and one more at 776, which is zero in a new queue.
    EXPECT_EQ(ReadBE32(&bytes[768]), 2u);
    EXPECT_EQ(ReadBE32(&bytes[772]), 0u);
    EXPECT_EQ(ReadBE32(&bytes[776]), 0u);
    EXPECT_TRUE(GetQueueFileName(queue).ends_with(".queue"));
    for (size_t i = 0; i < 2; ++i) {
        const UInt8* element = &bytes[kHeader + i * kElement];
        EXPECT_EQ(element[0], 0) << "empty note";
        EXPECT_EQ(element[256], 0) << "no file yet";
        EXPECT_EQ(ReadBE32(element + 1028), i);
        // The last twenty bytes of an element are ten 16-bit fields. Two of them, at 1042 and
        // 1052, start as 1 and the others as 0, so a changed default or a field moved by two bytes
        // fails here with its offset named.
        for (size_t at = 1040; at < 1060; at += 2)
            EXPECT_EQ(ReadBE16(element + at), at == 1042 || at == 1052 ? 1 : 0) << "field " << at;
    }
    DisposeHandle(queue);
}

TEST_F(QueueFile, SavedQueueReadsBackAsTheSameBlock) {
    // DoSaveQueue works on the global queue and takes its folder and name from gOutPath and
    // gLiveDocument.outName, so all three are set before the first save.
    gQueue = CreateNewQueue(2);
    // The two escaped bytes are one accented letter in UTF-8. The name has to come back from the
    // file byte for byte.
    SetQueueElementFile(gQueue, 1, "Talk \xC3\xA9.txt", "/scripts/");
    PutHostShort(gQueue, kHeader + kElement + 1048, 7);
    // 300 is 0x012C. If only the save or only the load swapped this field, it would come back as
    // 0x2C01, or 11265, and the block comparison below would fail.
    PutHostShort(gQueue, kHeader + kElement + 1050, 300);
    gQueueIsDirty = true;
    gOutPath = dir.path() + "/";
    gLiveDocument.outName = "Show.queue";

    ASSERT_EQ(DoSaveQueue(-1), noErr);
    EXPECT_FALSE(gQueueIsDirty);
    Handle loaded = LoadQueueFile("Show.queue", gOutPath);
    ASSERT_NE(loaded, nullptr);
    // Comparing whole blocks covers every field at once, including those no getter here reads.
    // Both sides are in the machine's byte order, so this holds only if the load undoes the
    // swapping done by the save.
    EXPECT_EQ(BlockOf(loaded), BlockOf(gQueue));
    EXPECT_EQ(GetQueueElementName(loaded, 1), "Talk \xC3\xA9.txt");
    DisposeHandle(loaded);

    // Saving again over the file keeps one queue in it, and the other resources beside it.
    PutHostShort(gQueue, kHeader + 1048, 9);
    ASSERT_EQ(DoSaveQueue(-1), noErr);
    std::vector<UInt8> file;
    ASSERT_EQ(ReadWholeFile(gOutPath + gLiveDocument.outName, file), noErr);
    ResourceForkContents contents;
    ASSERT_EQ(ParseResourceFork(file, contents), noErr);
    // Two entries are the queue and the one resource stored beside it. A second save that added
    // its queue without replacing the first would leave three.
    ASSERT_EQ(contents.entries.size(), 2u);
    loaded = LoadQueueFile("Show.queue", gOutPath);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(BlockOf(loaded), BlockOf(gQueue));
    DisposeHandle(loaded);
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

TEST_F(QueueFile, OldNarrowElementsAreWidenedWithTheirFieldsInPlace) {
    // Built by hand in the old layout and in big-endian order, three elements of 1058 bytes each.
    // Fields not written below stay zero.
    std::vector<UInt8> old(kHeader + 3 * kOldElement, 0);
    WriteBE32(&old[768], 3);
    WriteBE32(&old[772], 2);
    for (UInt32 i = 0; i < 3; ++i) {
        UInt8* element = &old[kHeader + i * kOldElement];
        const std::string name = "scene" + std::to_string(i) + ".txt";
        // The file name is a Pascal string: its length at 256 and its characters from 257 on. For
        // "scene0.txt" the length byte is 10.
        element[256] = UInt8(name.size());
        std::memcpy(element + 257, name.data(), name.size());
        WriteBE32(element + 1028, i);
        // Each element gets values of its own, 10 to 12 here and 20 to 22 in the last field, so an
        // element read from the wrong place can't pass by chance.
        WriteBE16(element + 1048, UInt16(10 + i)); // pause at end
        WriteBE16(element + 1056, UInt16(20 + i)); // the last field the old form has
    }
    dir.Write("old.queue", ResourceFile(old));

    Handle queue = LoadQueueFile("old.queue", dir.path() + "/");
    ASSERT_NE(queue, nullptr);
    // The block grows from 780 + 3 * 1058 = 3954 bytes to 780 + 3 * 1060 = 3960. Elements must be
    // moved one by one: element 2 starts at 2896 in the old form and at 2900 in the new, so a
    // plain copy would put its fields four bytes out.
    ASSERT_EQ(size_t(GetHandleSize(queue)), kHeader + 3 * kElement);
    EXPECT_EQ(GetQueueElementCount(queue), 3);
    EXPECT_EQ(GetQueueCurrentIndex(queue), 2);
    for (SInt32 i = 0; i < 3; ++i) {
        EXPECT_EQ(GetQueueElementName(queue, i), "scene" + std::to_string(i) + ".txt");
        EXPECT_EQ(GetQueueElementPauseAtEnd(queue, i), 10 + i);
        EXPECT_EQ(HostShort(queue, kHeader + size_t(i) * kElement + 1056), 20 + i);
    }
    DisposeHandle(queue);
}

TEST_F(QueueFile, BareBytesAreTakenInEitherByteOrder) {
    Handle model = CreateNewQueue(1);
    PutHostShort(model, kHeader + 1044, 1);
    // On a little-endian machine the two forms differ: the count of 1 is stored as 01 00 00 00 in
    // one and as 00 00 00 01 in the other. The loader has to tell them apart by the bytes alone,
    // as neither file has a resource fork around it.
    const std::vector<UInt8> host = BlockOf(model);
    const std::vector<UInt8> big = QueueToFileBytes(model);
    for (const auto& bytes : {host, big}) {
        dir.Write("bare.queue", bytes);
        Handle queue = LoadQueueFile("bare.queue", dir.path() + "/");
        ASSERT_NE(queue, nullptr);
        EXPECT_EQ(GetQueueElementCount(queue), 1);
        EXPECT_EQ(HostShort(queue, kHeader + 1044), 1);
        // This field is 1 by default in a new element, while the one at 1044 was set by the test.
        // Both must read as 1, not as 256, whichever order the file was in.
        EXPECT_EQ(HostShort(queue, kHeader + 1052), 1);
        DisposeHandle(queue);
    }
    DisposeHandle(model);
}

TEST_F(QueueFile, DamagedFilesAreRefusedWithOneMessage) {
    // Makes a zeroed file of any size and writes the big-endian count only where the header is
    // complete, so a short size doesn't write past the end.
    auto withCount = [](size_t size, UInt32 count) {
        std::vector<UInt8> bytes(size, 0);
        if (size >= kHeader) WriteBE32(&bytes[768], count);
        return bytes;
    };
    struct Case {
        const char* what;
        std::vector<UInt8> file;
    };
    // Several counts are picked to slip through 32-bit arithmetic. 0x00400000 elements of 1060
    // bytes need 4445962240 bytes, which wraps to 150994944. 0xFFFFFFFF and 0x7FFFFFFF both wrap
    // to minus 1060, so adding the header gives a number below zero. The size that fits neither
    // form is 1843 bytes, where one element needs 1840 or, in the old form, 1838.
    const Case cases[] = {
        {"bare, shorter than the header", std::vector<UInt8>(100, 0x41)},
        {"bare, count beyond the bytes", withCount(kHeader + kElement, 2)},
        {"bare, count near the top of 32 bits", withCount(kHeader + kElement, 0xFFFFFFFF)},
        {"bare, count whose size overflows 32 bits", withCount(kHeader, 0x00400000)},
        {"resource, shorter than the header", ResourceFile(std::vector<UInt8>(10, 0))},
        {"resource, count beyond the bytes", ResourceFile(withCount(kHeader + kElement, 5))},
        {"resource, size fits neither element form", ResourceFile(withCount(kHeader + kElement + 3, 1))},
        {"resource, count wrapping 32-bit sizes", ResourceFile(withCount(kHeader + 20, 0x7FFFFFFF))},
        {"resource file without a queue",
         [] {
             // A well-formed fork that holds some other resource. It parses without trouble, so
             // the refusal has to come from the queue not being found.
             ResourceForkContents contents;
             const std::vector<UInt8> text{'h', 'i'};
             contents.entries.push_back({FourCC("TEXT"), 128, false, "", 0, text});
             std::vector<UInt8> out;
             SerializeResourceFork(contents, out);
             return out;
         }()},
        {"empty file", {}},
    };
    for (const Case& c : cases) {
        // Cleared on every pass, so the count below belongs to this file alone. Two messages for
        // one bad file fail the test just as silence does.
        ClearRecordedErrorMessages();
        dir.Write("bad.queue", c.file);
        EXPECT_EQ(LoadQueueFile("bad.queue", dir.path() + "/"), nullptr) << c.what;
        EXPECT_EQ(RecordedErrorMessages().size(), 1u) << c.what;
    }
    ClearRecordedErrorMessages();
    // A file that isn't there is reported like a damaged one: no queue and a single message.
    EXPECT_EQ(LoadQueueFile("missing.queue", dir.path() + "/"), nullptr);
    EXPECT_EQ(RecordedErrorMessages().size(), 1u);
}

TEST_F(QueueFile, FailedSaveKeepsTheQueueChangedAndTheOldFile) {
    gQueue = CreateNewQueue(1);
    gOutPath = dir.path() + "/";
    gLiveDocument.outName = "Show.queue";
    ASSERT_EQ(DoSaveQueue(-1), noErr);
    std::vector<UInt8> before;
    ASSERT_EQ(ReadWholeFile(gOutPath + gLiveDocument.outName, before), noErr);

    // The extra element makes the queue in memory differ from the saved one. Without it a save
    // that went through by mistake would leave the same bytes, and the comparison at the end would
    // prove nothing.
    ASSERT_EQ(AddToQueueList(gQueue, -1), noErr);
    gQueueIsDirty = true;
    // Set only after the first save has succeeded, so there is an old file to lose when the write
    // step fails.
    InjectFileFault(FileFaultStep::kWrite);
    EXPECT_NE(DoSaveQueue(-1), noErr);
    // The flag has to survive the failure, since it is what still marks the new element as
    // unsaved.
    EXPECT_TRUE(gQueueIsDirty);
    EXPECT_EQ(RecordedErrorMessages().size(), 1u);
    std::vector<UInt8> after;
    ASSERT_EQ(ReadWholeFile(gOutPath + gLiveDocument.outName, after), noErr);
    // Byte for byte the earlier file: a failed save may neither shorten it nor leave part of the
    // new queue in it.
    EXPECT_EQ(after, before);
}

// A queue is never saved under a name that opens as a script: a script's ending becomes the queue's, a name
// without one gets it, and a queue of that name already there is not replaced unasked.
TEST_F(QueueFile, AQueueTakesItsOwnEndingNeverAScripts) {
    // Endings are matched without regard to case, and a name that already has the queue's ending
    // keeps its own spelling. "Version 2.0" shows that a dot alone makes no ending to replace, and
    // ".queue" that a bare ending counts as a name and gets another one.
    const struct {
        const char* given;
        const char* saved;
    } names[] = {
        {"Show.queue", "Show.queue"},
        {"Show.QUEUE", "Show.QUEUE"},
        {"Evening Rundown.txt", "Evening Rundown.queue"},
        {"Late.RTF", "Late.queue"},
        {"Evening Rundown", "Evening Rundown.queue"},
        {"Version 2.0", "Version 2.0.queue"},
        {".queue", ".queue.queue"},
    };
    for (const auto& n : names)
        EXPECT_EQ(QueueFileName(n.given), n.saved) << n.given;

    gQueue = CreateNewQueue(1);
    gOutPath = dir.path() + "/";
    gLiveDocument.outName = "Evening Rundown.txt";
    ASSERT_EQ(DoSaveQueue(-1), noErr);
    // The save writes the changed name back to the document and into the queue, so both agree with
    // the file on disk.
    EXPECT_EQ(gLiveDocument.outName, "Evening Rundown.queue");
    EXPECT_TRUE(FileExists(gOutPath + "Evening Rundown.queue"));
    EXPECT_FALSE(FileExists(gOutPath + "Evening Rundown.txt"));
    EXPECT_EQ(GetQueueFileName(gQueue), "Evening Rundown.queue");
    EXPECT_TRUE(RecordedErrorMessages().empty());

    std::vector<UInt8> before;
    ASSERT_EQ(ReadWholeFile(gOutPath + "Evening Rundown.queue", before), noErr);
    // Makes the queue differ from its file, so the unchanged bytes checked below show that nothing
    // was written.
    ASSERT_EQ(AddToQueueList(gQueue, -1), noErr);
    // Setting the script's name again makes the changed ending land on a file that exists, and
    // this is refused. Saving twice under "Show.queue" in the round-trip test is accepted, because
    // there the name was given with the queue's ending.
    gLiveDocument.outName = "Evening Rundown.txt";
    EXPECT_NE(DoSaveQueue(-1), noErr);
    ASSERT_EQ(RecordedErrorMessages().size(), 1u);
    EXPECT_NE(RecordedErrorMessages()[0].find("\"Evening Rundown.queue\" is there already"),
              std::string::npos)
        << RecordedErrorMessages()[0];
    std::vector<UInt8> after;
    ASSERT_EQ(ReadWholeFile(gOutPath + "Evening Rundown.queue", after), noErr);
    EXPECT_EQ(after, before);
    EXPECT_FALSE(FileExists(gOutPath + "Evening Rundown.txt"));
}

TEST_F(QueueFile, SaveWithoutAQueueIsRefused) {
    // No queue has been made in this test, so the refusal comes before any file is touched, and it
    // is the same whatever number is passed.
    EXPECT_EQ(DoSaveQueue(-1), fnfErr);
    EXPECT_EQ(DoSaveQueue(7), fnfErr);
}

// The file names of the elements in order, with each element's number checked against its place.
std::string Order(Handle queue) {
    std::string names;
    for (SInt32 i = 0; i < GetQueueElementCount(queue); ++i) {
        UInt32 number;
        // The number sits at offset 1028 as 32 bits in the machine's order. A wrong one is
        // reported but doesn't stop the loop, so the caller still gets the full order to compare.
        std::memcpy(&number, *queue + kHeader + size_t(i) * kElement + 1028, 4);
        EXPECT_EQ(number, UInt32(i));
        names += GetQueueElementName(queue, i);
    }
    return names;
}

TEST_F(QueueFile, ElementsAreInsertedRemovedAndSwappedWithTheirNumbers) {
    Handle queue = CreateNewQueue(0);
    // "b" is left out at first, so it can be put between two existing elements, which has to
    // renumber "c" from 1 to 2.
    for (const char* name : {"a", "c"}) {
        ASSERT_EQ(AddToQueueList(queue, -1), noErr);
        SetQueueElementFile(queue, GetQueueElementCount(queue) - 1, name, "/");
    }
    ASSERT_EQ(AddToQueueList(queue, 1), noErr); // in the second place
    SetQueueElementFile(queue, 1, "b", "/");
    EXPECT_EQ(Order(queue), "abc");

    // With three elements, 3 is the first index past the end. Neither refused swap may change
    // anything, which the "cba" after the good swap confirms.
    EXPECT_FALSE(SwapQueueListItems(queue, 0, 3));
    EXPECT_FALSE(SwapQueueListItems(queue, -1, 0));
    EXPECT_TRUE(SwapQueueListItems(queue, 0, 2));
    EXPECT_EQ(Order(queue), "cba");

    EXPECT_FALSE(DeleteFromQueueList(queue, 3));
    EXPECT_TRUE(DeleteFromQueueList(queue, 2));
    EXPECT_EQ(Order(queue), "cb");
    EXPECT_TRUE(DeleteFromQueueList(queue, 0));
    // The same index a second time: after the first removal the remaining element has moved down
    // to 0. The block is then the bare header, and one more removal has nothing to take.
    EXPECT_TRUE(DeleteFromQueueList(queue, 0));
    EXPECT_EQ(GetHandleSize(queue), Size(kHeader));
    EXPECT_FALSE(DeleteFromQueueList(queue, 0));

    // The target starts with no bytes at all, so CopyQueue has to give it the source's size before
    // it copies.
    Handle copy = NewHandle(0);
    SetQueueElementFile(queue, 0, "x", "/");
    EXPECT_TRUE(CopyQueue(queue, copy));
    EXPECT_EQ(BlockOf(copy), BlockOf(queue));
    DisposeHandle(copy);
    DisposeHandle(queue);
}

} // namespace

namespace {

// Disposes of the shared sample after each test and puts the document's line-end setting back.
// Only samples asked for as kept are disposed of by the tests themselves.
class QueueSample : public ::testing::Test {
  protected:
    void TearDown() override {
        if (gSampleQueueText) DisposeHandle(gSampleQueueText);
        gSampleQueueText = nullptr;
        gLiveDocument.isDos = 0;
    }
    TempDir dir;
};

// A missing sample becomes a text of its own, so a failed call shows up in the comparison instead
// of crashing on a null handle.
std::string TextOf(Handle h) {
    return h ? std::string(*h, size_t(GetHandleSize(h))) : std::string("(none)");
}

TEST_F(QueueSample, PreviewOfADosScriptLeavesTheDocumentsLineEnds) {
    dir.Write("scripts/Talk.txt", "First line\r\nSecond line\r\n");
    gLiveDocument.isDos = 0;
    // The false asks for a sample that isn't kept, which is then held in gSampleQueueText. The
    // file's return and line feed pairs arrive as single returns, yet the document's isDos must
    // stay 0, because a preview isn't the open script.
    Handle sample = GetSampleQueueText("Talk.txt", dir.path() + "/scripts/", "", false, nullptr);
    EXPECT_EQ(TextOf(sample), "First line\rSecond line\r");
    EXPECT_EQ(gSampleQueueText, sample);
    EXPECT_EQ(gLiveDocument.isDos, 0);
}

// A word processor's RTF puts fonts, colours and styles before its text, often more than the sample's
// bytes: the sample is its text as the script opens, and a file cut at the sample's end is no damage to
// report, RTF or not.
TEST_F(QueueSample, PreviewOfAWordProcessorRtfIsItsTextWithNothingReported) {
    std::string head = "{\\rtf1\\ansi\\deff0{\\fonttbl";
    for (int font = 0; font < 60; ++font)
        head +=
            "{\\f" + std::to_string(font) + "\\froman\\fcharset0 Font number " + std::to_string(font) + ";}";
    head += "}{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\n";
    // Makes sure the fonts and colours alone fill more than a sample's 2000 bytes. A sample taken
    // from the first 2000 raw bytes would then hold none of the words.
    ASSERT_GT(head.size(), 2000u);
    dir.Write("scripts/Weather.rtf",
              head + "\\f0\\cf1{\\b Sun} in the morning\\par\n{\\i\\cf2 Rain} at noon\\par}");
    // 3000 characters and no closing brace, so the group is still open wherever the reading stops.
    // The sample is cut to 2000 with no message.
    std::string plain(3000, 'x');
    dir.Write("scripts/Long.rtf", "{\\rtf1 " + plain);
    ClearRecordedErrorMessages();
    Handle sample = GetSampleQueueText("Weather.rtf", dir.path() + "/scripts/", "", false, nullptr);
    EXPECT_EQ(TextOf(sample), "Sun in the morning\rRain at noon\r");
    EXPECT_EQ(gSampleQueueText, sample);
    // This one is asked for as kept, so the test disposes of it, while the first sample is left to
    // TearDown.
    Handle cut = GetSampleQueueText("Long.rtf", dir.path() + "/scripts/", "", true, nullptr);
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(GetHandleSize(cut), 2000) << "a sample is at most the sample's length";
    DisposeHandle(cut);
    EXPECT_TRUE(RecordedErrorMessages().empty()) << RecordedErrorMessages().front();
}

// A large RTF script's sample is read from its start only, and is the text the script opens with.
TEST_F(QueueSample, PreviewOfALargeRtfIsItsFirstTextCutAtTheSamplesLength) {
    std::string rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman Times;}}\n";
    std::string text;
    // Builds a script of about three million bytes and, beside it, the plain text expected from
    // it, one return for each paragraph.
    for (int line = 0; rtf.size() < 3'000'000; ++line) {
        const std::string words = "Line " + std::to_string(line) + " of the long show.";
        rtf += "\\pard\\plain\\f0 {\\b " + words + "}\\par\n";
        text += words + "\r";
    }
    dir.Write("scripts/Long show.rtf", rtf + "}");
    ClearRecordedErrorMessages();
    Handle sample = GetSampleQueueText("Long show.rtf", dir.path() + "/scripts/", "", false, nullptr);
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(TextOf(sample), text.substr(0, 2000));
    EXPECT_TRUE(RecordedErrorMessages().empty()) << RecordedErrorMessages().front();
}

TEST_F(QueueSample, ScriptIsLookedForInTheAlternateFolderThenNamedMissing) {
    dir.Write("queues/Talk.txt", "Hello\r");
    bool inAlternate = false;
    // The script exists only in the second folder, so the flag must be set to show where it was
    // found.
    Handle kept = GetSampleQueueText("Talk.txt", "/nowhere/", dir.path() + "/queues/", true, &inAlternate);
    EXPECT_EQ(TextOf(kept), "Hello\r");
    EXPECT_TRUE(inAlternate);
    EXPECT_EQ(gSampleQueueText, nullptr) << "a kept sample is the caller's";
    DisposeHandle(kept);

    // Nothing is found in either place. A kept sample is then null, and the flag left true by the
    // call before has to be set back to false.
    EXPECT_EQ(GetSampleQueueText("Gone.txt", "/nowhere/", "", true, &inAlternate), nullptr);
    EXPECT_FALSE(inAlternate);
    // When the sample isn't kept, a missing script gives a short text instead of null.
    Handle note = GetSampleQueueText("Gone.txt", "/nowhere/", "", false, nullptr);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(GetHandleSize(note), 17);
    EXPECT_EQ((*note)[16], 0) << "a terminated text of at most 16 characters";
}

// A new element goes in at the place asked for, the element there and those behind it moving down; -1 or a
// place past the last appends.
TEST_F(QueueFile, AnElementIsInsertedAtItsPlaceTheOneThereMovingDown) {
    struct Case {
        SInt32 position;
        const char* order;
    };
    // The capital N marks where the new element should end up among the old ones. Places 3 and 7
    // and the -1 all lead to the end.
    const Case cases[] = {{0, "Nabc"}, {1, "aNbc"}, {2, "abNc"}, {3, "abcN"}, {7, "abcN"}, {-1, "abcN"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        Handle queue = CreateNewQueue(0);
        for (const char* name : {"a", "b", "c"}) {
            ASSERT_EQ(AddToQueueList(queue, -1), noErr);
            SetQueueElementFile(queue, GetQueueElementCount(queue) - 1, name, "/");
            // New elements have this flag off, so setting it on the three old ones tells them
            // apart from the new one when their settings are checked after the move.
            SetQueueFlag(queue, GetQueueElementCount(queue) - 1, QueueFlag::AutoStart, 1);
        }
        ASSERT_EQ(AddToQueueList(queue, c.position), noErr);
        // The place is taken from the expected order and not from the position asked for, since 7
        // and -1 both end up at 3.
        const SInt32 added = SInt32(std::string(c.order).find('N'));
        EXPECT_EQ(GetQueueElementName(queue, added), "") << "the new element is empty";
        EXPECT_EQ(GetQueueFlag(queue, added, QueueFlag::AutoStart), 0);
        EXPECT_EQ(GetQueueFlag(queue, added, QueueFlag::GoOn), 1);
        SetQueueElementFile(queue, added, "N", "/");
        EXPECT_EQ(Order(queue), c.order);
        for (SInt32 i = 0; i < 4; ++i)
            EXPECT_EQ(GetQueueFlag(queue, i, QueueFlag::AutoStart), i == added ? 0 : 1)
                << "the moved elements keep their settings";
        DisposeHandle(queue);
    }
}

} // namespace
