// Undo and the save point: what each keeps and gives back, byte for byte, and the masks that choose it.
#include "prompter_fixture.h"

#include "effects/shapes.h"
#include "foundation/file_finding.h"
#include "prefs/live_preferences.h"
#include "scroll/bookmark_list_window.h"
#include "scroll/bookmarks.h"
#include "scroll/pause.h"
#include "scroll/scroll_engine.h"
#include "scroll/scroll_windows.h"
#include "scroll/tool_windows.h"
#include "scroll/undo.h"
#include "session/live_document.h"
#include "session/prompter_background.h"
#include "session/prompter_calls.h"
#include "session/undo_inhibit.h"
#include "shell/script_documents.h"
#include "texttools/hypertext.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

std::string Bytes(Handle handle) {
    return handle ? std::string(*handle, size_t(GetHandleSize(handle))) : std::string("(null)");
}

Handle HandleOf(const std::string& bytes) {
    Handle handle = NewHandle(Size(bytes.size()));
    std::memcpy(*handle, bytes.data(), bytes.size());
    return handle;
}

class UndoAndSnapshot : public PrompterFixture {
  protected:
    void SetUp() override {
        PrompterFixture::SetUp();
        UsePlainOutput();
        OpenAt(Rect{60, 60, 400, 600});
    }
    void TearDown() override {
        ClearScrollState();
        gUndoAvailable = 0;
        CleanUpBookmarkList(1);
        if (gHypertextList) DisposeHandle(gHypertextList);
        gHypertextList = nullptr;
        gNumHypertext = 0;
        DisposeScrollPicture();
        PrompterFixture::TearDown();
    }
    static void Name(SInt16 slot, const char* name) {
        Str255 text;
        text[0] = UInt8(std::strlen(name));
        std::memcpy(text + 1, name, text[0]);
        SetBookmarkName(slot, text);
    }
    static void Type(SInt32 at, const std::string& text) {
        WESetSelection(at, at, 0, ScrollWEHandle);
        WEInsert(text.data(), SInt32(text.size()), nullptr, nullptr, ScrollWEHandle, 0);
        gTextHasChanged = true;
    }
    // Everything the save point must give back exactly, as bytes.
    struct State {
        std::string text, styles, slots, names, links;
        SInt32 slotCount, linkCount;
        std::string fileName, box;
        SInt16 speed;
        bool operator==(const State&) const = default;
    };
    static State Now() {
        return {Bytes(myTextResource),
                Bytes(myStyle),
                Bytes(gBookmarkList),
                Bytes(gBookmarkNames),
                Bytes(gHypertextList),
                gNumBookmarks,
                gNumHypertext,
                gLiveDocument.fileName,
                BoxText(),
                GetPref(gThePreferences, kPrefScrollSpeed)};
    }
};

TEST_F(UndoAndSnapshot, ASavePointGivesBackTextStylesAndBookmarksWithNamesAndEmptySlotsByteForByte) {
    SetScript("Alpha beta gamma delta epsilon");
    WESetSelection(6, 10, 0, ScrollWEHandle);
    WETextStyle italic{};
    italic.face = 2;
    ASSERT_EQ(WESetStyle(weDoFace, &italic, ScrollWEHandle), noErr);
    gTextHasChanged = true;
    // Slots 1 and 2 stay empty; slot 3 is named, slot 2 has no name.
    SetBookmark(0, 6, 0);
    SetBookmark(3, 17, 0);
    Name(0, "Beta");
    Name(3, "Delta");
    gHypertextList = HandleOf(std::string(32, '\x07'));
    gNumHypertext = 1;
    gLiveDocument.fileName = "script.txt";
    SaveScrollState(0);
    const State saved = Now();
    ASSERT_EQ(saved.slotCount, 4);
    ASSERT_NE(saved.styles, "(null)");

    Type(0, "Changed ");
    GetNewText(0);
    CleanUpBookmarkList(1);
    SetBookmark(-1, 2, 0);
    Name(0, "Other");
    DisposeHandle(gHypertextList);
    gHypertextList = nullptr;
    gNumHypertext = 0;
    gLiveDocument.fileName = "other.txt";
    SetPref(gLivePreferences, kPrefScrollSpeed, SInt16(saved.speed + 7));

    RestoreScrollState(0);
    EXPECT_EQ(Now(), saved);
    for (SInt16 slot : {1, 2})
        EXPECT_EQ(GetBookmarkOffset(slot), -1) << "slot " << slot << " stays empty";
    ASSERT_NE(GetBookmarkName(3), nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(GetBookmarkName(3)) + 1, 5), "Delta");
    WERunInfo run;
    WEGetRunInfo(7, &run, ScrollWEHandle);
    EXPECT_EQ(run.style.style.face & 2, 2) << "the prompter shows the kept styles";
    EXPECT_FALSE(gScrollStateSaved);

    // The save point is used up: a second restore, and one after clearing a new save, change nothing.
    Type(0, "Again ");
    RestoreScrollState(0);
    EXPECT_EQ(BoxText(), "Again " + saved.box);
    SaveScrollState(0);
    ClearScrollState();
    Type(0, "More ");
    RestoreScrollState(0);
    EXPECT_EQ(BoxText(), "More Again " + saved.box);
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

TEST_F(UndoAndSnapshot, TheMaskChoosesWhatUndoGivesBackAndUndoWorksOnce) {
    const struct {
        const char* name;
        std::vector<UInt16> stores; // each store follows an edit of the text and the bookmarks
        bool inhibitLast;
        std::string textAfterUndo;
        SInt32 bookmarkAfterUndo;
    } cases[] = {
        // Edits: "a" typed at 0 and the bookmark moved to 1, then "b" and 2, then "c" and 3.
        {"text and bookmarks", {11}, false, "base", 0},
        {"text only leaves the bookmarks", {9}, false, "base", 1},
        {"a text-only store drops bookmarks kept before", {11, 9}, false, "abase", 2},
        {"two stores keep the second", {11, 11}, false, "abase", 1},
        {"an inhibited store keeps the one before", {11, 11}, true, "base", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gTextHasChanged = false;
        SetScript("base");
        CleanUpBookmarkList(1);
        SetBookmark(0, 0, 0);
        const char letters[] = {'a', 'b', 'c'};
        for (size_t i = 0; i < c.stores.size(); ++i) {
            gInhibitUndo = c.inhibitLast && i + 1 == c.stores.size();
            StoreUndoInfo(SInt16(c.stores[i]));
            gInhibitUndo = false;
            Type(0, std::string(1, letters[i]));
            SetBookmark(0, SInt32(i + 1), 0);
        }
        RestoreUndoInfo();
        EXPECT_EQ(BoxText(), c.textAfterUndo);
        EXPECT_EQ(GetBookmarkOffset(0), c.bookmarkAfterUndo);
        EXPECT_EQ(gUndoAvailable, 0);
        Type(0, "x");
        RestoreUndoInfo();
        EXPECT_EQ(BoxText(), "x" + c.textAfterUndo) << "a second undo does nothing";
    }
}

// A whole document put back by Undo (an Open, a New, a Revert taken back) has changes to save exactly when it
// had them as it was put away, or when its own file was written since.
TEST_F(UndoAndSnapshot, ADocumentPutBackByUndoHasChangesToSaveOnlyWhenItDiffersFromItsFile) {
    const struct {
        const char* name;
        bool changedBefore;
        const char* writtenMeanwhile; // a save between the store and the undo, or null
        bool changedAfterUndo;
    } cases[] = {
        {"as on disk", false, nullptr, false},
        {"with typing not saved", true, nullptr, true},
        {"as on disk, another file saved meanwhile", false, "/shows/two.txt", false},
        {"as on disk, its own file written meanwhile", false, "/shows/one.txt", true},
        {"its own file named the long way round", false, "/shows/./one.txt", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetScript("One.");
        gOutPath = "/shows/";
        gLiveDocument.outName = "one.txt";
        gLiveDocument.fileName = "one.txt";
        gLiveDocument.changed = c.changedBefore;
        StoreUndoInfo(kUndoText | kUndoBookmarks | kUndoFileIdentity | kUndoSelections);
        // The next document comes in, unchanged.
        SetScript("Two.");
        gLiveDocument.outName = gLiveDocument.fileName = "two.txt";
        gLiveDocument.changed = false;
        if (c.writtenMeanwhile) NoteFileWrittenForUndo(c.writtenMeanwhile);
        RestoreUndoInfo();
        EXPECT_EQ(BoxText(), "One.");
        EXPECT_EQ(gLiveDocument.outName, "one.txt");
        EXPECT_EQ(gLiveDocument.changed, c.changedAfterUndo);
    }
    // An edit of the text alone leaves the document's state as the edit made it.
    gLiveDocument.changed = false;
    StoreUndoInfo(kUndoText | kUndoSelections);
    Type(0, "x");
    gLiveDocument.changed = true;
    RestoreUndoInfo();
    EXPECT_TRUE(gLiveDocument.changed);
    gLiveDocument.changed = false;
    gOutPath.clear();
    gLiveDocument.outName.clear();
    gLiveDocument.fileName.clear();
}

// A correction taken back during a show leaves the talent reading where the text has come to since the
// correction was made; in edit mode the view goes back to where the edit was made, as before.
TEST_F(UndoAndSnapshot, UndoWhileScrollingKeepsThePlaceTheTextHasReached) {
    std::string script;
    for (int line = 0; line < 200; ++line)
        script += "Line " + std::to_string(line) + " of the evening show\r";
    for (const bool scrolling : {true, false}) {
        SCOPED_TRACE(scrolling ? "scrolling" : "editing");
        SetScript(script);
        if (scrolling) {
            StartScroll(1);
            PauseOff(0);
            ASSERT_EQ(gShow.mode, 1);
        }
        ScrollScrollThisMuch(300, 1);
        GetCurrentScrollPos();
        const double editedAt = gScrollCurrentPos;
        StoreUndoInfo(15);
        Type(40, "mended ");
        ScrollScrollThisMuch(500, 1);
        GetCurrentScrollPos();
        const double readingAt = gScrollCurrentPos;
        ASSERT_GT(readingAt, editedAt);
        RestoreUndoInfo();
        EXPECT_EQ(BoxText(), script);
        EXPECT_EQ(gScrollCurrentPos, scrolling ? readingAt : editedAt);
        if (scrolling) StopScroll();
    }
}

TEST_F(UndoAndSnapshot, ASavePointTakenWhileScrollingScrollsAgainUnpaused) {
    SetScript(std::string(2000, 'w'));
    StartScroll(1);
    PauseOff(0);
    ASSERT_EQ(gShow.mode, 1);
    SaveScrollState(0);
    StopScroll();
    ASSERT_EQ(gShow.mode, 0);
    RestoreScrollState(0);
    EXPECT_EQ(gShow.mode, 1);
    EXPECT_FALSE(gShow.paused);
    StopScroll();
}

TEST_F(UndoAndSnapshot, TheBookmarkListAndTheToolbarOpenOrCloseAsTheRestoredPreferencesSay) {
    const struct {
        const char* name;
        PrefShort pref;
        WindowPtr* window;
        void (*open)();
        void (*close)(SInt16);
    } windows[] = {
        {"bookmark list", kPrefBookmarkWindowOpen, &gBookmarkListWindowState.opened.window,
         OpenBookmarkWindow, CloseBookmarkWindow},
        {"toolbar", kPrefToolbarOpen, &gToolbarWindowState.opened.window, OpenToolbarWindow,
         CloseToolbarWindow},
    };
    SetScript("text");
    for (const auto& w : windows) {
        for (const bool open : {false, true}) {
            SCOPED_TRACE(std::string(w.name) + (open ? " open" : " closed"));
            SetPref(gLivePreferences, w.pref, open ? 1 : 0);
            SaveScrollState(0);
            SetPref(gLivePreferences, w.pref, open ? 0 : 1);
            if (open) w.close(0);
            if (!open) w.open();
            RestoreScrollState(0);
            EXPECT_EQ(*w.window != nullptr, open);
        }
    }
    // Restoring the toolbar's save points opened the bookmark list again, as their preferences say: the
    // windows close with the test, or the next one finds them open.
    for (const auto& w : windows) {
        w.close(0);
        EXPECT_EQ(*w.window, nullptr) << w.name;
    }
}

TEST_F(UndoAndSnapshot, ASavePointGivesBackItsOwnCopiesOfTheBackgroundPictureAndTheShape) {
    SetScript("text");
    DisposeScrollPicture();
    gThePicture = HandleOf("picture bytes");
    gPictureRect = Rect{10, 20, 110, 220};
    gShapeChanged = true;
    std::memset(gRecentShape, 0x5a, sizeof gRecentShape);
    Handle liveShapeInfo = specialshapeinfo;
    specialshapeinfo = HandleOf("shape scan lines");
    SaveScrollState(0);

    // Changing the live ones in place must not reach the kept copies.
    (*gThePicture)[0] = 'X';
    (*specialshapeinfo)[0] = 'X';
    gPictureRect = Rect{0, 0, 5, 5};
    gShapeChanged = false;
    std::memset(gRecentShape, 0, sizeof gRecentShape);
    RestoreScrollState(0);
    EXPECT_EQ(Bytes(gThePicture), "picture bytes");
    EXPECT_EQ(gPictureRect, (Rect{10, 20, 110, 220}));
    EXPECT_EQ(Bytes(specialshapeinfo), "shape scan lines");
    EXPECT_TRUE(gShapeChanged);
    EXPECT_EQ(gRecentShape[0], 0x5a);
    EXPECT_EQ(gRecentShape[sizeof gRecentShape - 1], 0x5a);

    // A save point taken without a picture takes away one added since.
    DisposeScrollPicture();
    SaveScrollState(0);
    gThePicture = HandleOf("added later");
    RestoreScrollState(0);
    EXPECT_EQ(gThePicture, nullptr);

    DisposeHandle(specialshapeinfo);
    specialshapeinfo = liveShapeInfo;
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

} // namespace
