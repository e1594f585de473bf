// A script with overlays: the text flow makes room around a picture in the prompter only, so a save while
// it flows writes the script as it was; the overlays come back with the document.
#include "program_fixture.h"

#include "effects/effects.h"
#include "effects/overlays.h"
#include "platform/file_io.h"
#include "platform/resources.h"
#include "prefs/live_preferences.h"
#include "scroll/edit_window.h"
#include "session/live_document.h"
#include "session/overlay_room.h"
#include "session/side_file_paths.h"
#include "shell/desktop_events.h"
#include "shell/input_dispatch.h"
#include "shell/mode_switching.h"
#include "shell/script_documents.h"
#include "support/prompter_text.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

// Drives the running program through opening, scrolling, typing and saving, then compares three
// things: the file's bytes, the prompter's text and the overlay list. One test lets text flow
// around a picture, which puts filler characters into the prompter, and checks that neither save
// lets them reach the disk. The other plants overlay resources in the script's side file by hand,
// one of them damaged, and follows that one through opening and two saves. Steps within a test
// build on each other, since the document, overlays and scroll state are globals.
class OverlayDocument : public ProgramTest {
  protected:
    // Keys go straight to DoKeyDown, one event per character, with key code and modifiers left
    // zero. The UInt8 cast keeps characters above 127 from turning negative.
    static void Type(const std::string& keys) {
        for (char c : keys) {
            PlatformEvent event{};
            event.kind = EventKind::KeyDown;
            event.charCode = UInt8(c);
            DoKeyDown(event);
        }
    }
    // Line ends as one form.
    static std::string Lines(std::string text) {
        std::replace(text.begin(), text.end(), '\r', '\n');
        return text;
    }
    static std::string FileText(const std::string& path) {
        std::vector<UInt8> bytes;
        // A failed read marks the test failed but does not stop it; the caller then compares
        // whatever was read.
        EXPECT_EQ(ReadWholeFile(path, bytes), noErr);
        return std::string(bytes.begin(), bytes.end());
    }
};

TEST_F(OverlayDocument, ASaveWhileTheTextFlowsWritesTheScriptAsItWas) {
    Start();
    std::string script;
    for (int i = 0; i < 12; ++i)
        script += "These words run along the line and come under the picture at the left. ";
    script += "\nThe end.\n";
    home.WriteFile("Talk.txt", script);
    const std::string path = home.path() + "/Talk.txt";
    ASSERT_EQ(OpenDocumentsEvent({path}), noErr);
    const std::string shown = PrompterText();

    SetPref(gLivePreferences, kPrefOverlaysOn, 1);
    AddOverlay(0, nullptr);
    OverlayRec* picture = OverlayAt(0);
    // The sides run top, left, bottom, right, so the picture is 120 wide and 60 high; the 120
    // returns in the checks below.
    SetOverlayPictureRect(picture, LongRect{0, 0, 60, 120});
    SetOverlayValue(kOvAlignment, 0, 0, 0, picture);
    SetOverlayValue(kOvY, 0, 0, 0, picture);
    SetOverlayValue(kOvTextFlowsAround, 0, 0, 1, picture);
    // Cleared after the overlay setup, so the check after StartScroll sees only what the flow
    // itself does to the mark.
    gLiveDocument.changed = false;

    StartScroll(kScrollOnEditable);
    ASSERT_TRUE(gTextHasFlowed);
    EXPECT_FALSE(gLiveDocument.changed) << "making room for the picture is no change of the script";
    // Set by hand so that the check after the save can see it cleared.
    gLiveDocument.changed = true;
    ASSERT_FALSE(gAAAAddedForOverlays.empty());
    const std::string flowed = PrompterText();
    EXPECT_GT(flowed.size(), shown.size()) << "filler made room beside the picture";
    // The first line's words now start right of the picture.
    LongPoint first;
    SInt16 height = 0;
    // The first character past the first run of filler: a run at offset 0 with 5 characters would
    // give 5.
    const SInt32 firstWord = gAAAAddedForOverlays.front().offset + gAAAAddedForOverlays.front().count;
    WEGetPoint(firstWord, 0, &first, &height, ScrollWEHandle);
    EXPECT_GE(first.h - gScrollTextRect.left, 120);

    ASSERT_EQ(DoSave(-1), noErr);
    EXPECT_FALSE(gLiveDocument.changed);
    // Compared byte for byte, line ends included, because nothing has been typed yet. After
    // typing, the text comes from the prompter and both sides pass through Lines first.
    EXPECT_EQ(FileText(path), script);
    EXPECT_EQ(PrompterText(), flowed) << "the prompter keeps its flow while scrolling";

    // A word typed while the text flows: the save takes the prompter's text, less the filler.
    const SInt32 end = WEGetTextLength(ScrollWEHandle);
    WESetSelection(end, end, 0, ScrollWEHandle);
    Type("More.");
    ASSERT_TRUE(gTextHasChanged);
    ASSERT_EQ(DoSave(-1), noErr);
    EXPECT_EQ(Lines(FileText(path)), Lines(script + "More."));

    // Typing kept the changes: the prompter shows the script with the word and without the filler.
    StopScroll();
    EXPECT_EQ(PrompterText(), shown + "More.");
    EXPECT_TRUE(gAAAAddedForOverlays.empty());

    // Emptied first, so the overlay found after reopening can only have come from the saved
    // document.
    RemoveAllOverlays();
    ASSERT_EQ(OpenDocumentsEvent({path}), noErr);
    ASSERT_EQ(gOverlayList.size(), 1u);
    EXPECT_EQ(gOverlayList[0].textFlowsAround, 1);
    EXPECT_EQ(gOverlayList[0].pictureRect.right - gOverlayList[0].pictureRect.left, 120);
    EXPECT_FALSE(gLiveDocument.changed) << "opening is no change";
}

TEST_F(OverlayDocument, ADamagedOverlayIsReportedOnceAndTravelsOnUntilTheOverlaysChange) {
    Start();
    home.WriteFile("Talk.txt", "Hello there.\n");
    const std::string path = home.path() + "/Talk.txt";
    const auto headed = [](std::string_view text) {
        std::string bytes = "Over0001" + std::string(text); // the header as a big-endian writer left it
        return bytes;
    };
    const std::string good = headed("Undr #1 \"a.jpg\" AtXY 10 20 ");
    // AtXY is followed by two numbers in the good text; here a word stands where the second should
    // be.
    const std::string damaged = headed("Ovr2 #2 \"b.jpg\" AtXY 30 Wobble 7");
    {
        const std::string side = SideFilePath(path);
        CreateResFile(side);
        // Opening a resource file makes it the current one, and AddResource writes to the current
        // file, so the earlier one is remembered and put back after closing.
        const ResFileRefNum previous = CurResFile();
        const ResFileRefNum file = OpenResFile(side, fsRdWrPerm);
        ASSERT_GT(file, 0);
        for (auto [id, bytes] : {std::pair<ResID, const std::string*>{128, &good}, {129, &damaged}}) {
            Handle h = nullptr;
            // PtrToHand copies the bytes; once added, the handle belongs to the resource file and
            // is not disposed of here.
            PtrToHand(bytes->data(), &h, Size(bytes->size()));
            AddResource(h, FourCC("OvLy"), id, nullptr);
        }
        CloseResFile(file);
        UseResFile(previous);
    }
    ASSERT_EQ(OpenDocumentsEvent({path}), noErr);
    ASSERT_EQ(RecordedErrorMessages().size(), 1u);
    // The damaged overlay still takes its place in the list, with what could be read of it.
    ASSERT_EQ(gOverlayList.size(), 2u);
    EXPECT_EQ(gOverlayList[0].x, 10);
    EXPECT_EQ(gOverlayList[1].layer, 2);

    const auto savedOverlay = [&](ResID id) {
        const ResFileRefNum previous = CurResFile();
        const ResFileRefNum file = OpenResFile(SideFilePath(path), fsRdPerm);
        std::string bytes;
        if (Handle h = file > 0 ? Get1Resource(FourCC("OvLy"), id) : nullptr)
            bytes.assign(*h, size_t(GetHandleSize(h)));
        if (file > 0) CloseResFile(file);
        UseResFile(previous);
        return bytes;
    };
    gLiveDocument.changed = true;
    ASSERT_EQ(DoSave(-1), noErr);
    EXPECT_EQ(savedOverlay(129), damaged) << "an unchanged document keeps what it could not read";

    // Changing one value, x from 30 to 44, is enough for the next save to write the overlay afresh
    // and drop the unread words.
    SetOverlayValue(kOvX, 0, 0, 44, OverlayAt(1));
    ASSERT_EQ(DoSave(-1), noErr);
    const std::string rewritten = savedOverlay(129);
    EXPECT_NE(rewritten.find("AtXY 44 "), std::string::npos) << rewritten;
    EXPECT_EQ(rewritten.find("Wobble"), std::string::npos) << rewritten;
    // Still the single report from opening: neither save added another.
    EXPECT_EQ(RecordedErrorMessages().size(), 1u);
}

} // namespace
