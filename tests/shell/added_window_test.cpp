// A tool window the program gains later is its own code and its row, nothing more: a reference of the added
// range and a free place of the position record, no variables of its own. The registry then holds its
// window, screen and controls, the window reference names it, it opens where it was left and closes with
// the document.
#include "program_fixture.h"

#include "controls/control_records.h"
#include "foundation/window_registry.h"
#include "foundation/window_slots.h"
#include "platform/windows.h"
#include "prefs/companion_records.h"
#include "resource_names.h"
#include "session/tool_window_opening.h"
#include "shell/shell_services.h"

namespace {

// The window's own header would hold these two.
constexpr WindowReference kNotesWindowReference = kFirstAddedWindowReference;
constexpr UInt16 kPlaceNotes = kPositionPrefsSize - 16;

int gSetUps = 0;
int gTearDowns = 0;

bool SetUpNotes(WindowPtr) {
    ++gSetUps;
    return RegisteredDialog(kNotesWindowReference) != nullptr;
}

void TearDownNotes() {
    ++gTearDowns;
}

void OpenNotes() {
    OpenToolWindow(kNotesWindowReference);
}

void CloseNotes() {
    CloseToolWindow(kNotesWindowReference);
}

// Any window built from item lists serves: the record window's resources stand in for the window's own.
WindowEntry NotesRow() {
    WindowEntry notes;
    notes.reference = kNotesWindowReference;
    notes.place = kPlaceNotes;
    notes.placement = WindowPlacement::kApartWhenShown;
    notes.open = OpenNotes;
    notes.close = CloseNotes;
    notes.opening.resource = kRecordWindowID;
    notes.opening.firstItemList = notes.opening.lastItemList = kRecordWindowID;
    notes.opening.setUp = SetUpNotes;
    notes.opening.tearDown = TearDownNotes;
    notes.closedWithDocument = true;
    return notes;
}

class AddedWindow : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        UseScript("Good evening.\r");
        Start();
        gSetUps = gTearDowns = 0;
        RegisterWindow(NotesRow());
    }
    void TearDown() override {
        CloseNotes();
        // The row is start-up wiring the resets keep: the next test starts without it.
        gWindowEntries[size_t(kNotesWindowReference)] = WindowEntry{};
        SetWindowReferencePlace(kNotesWindowReference, nullptr, nullptr);
        ProgramTest::TearDown();
    }
};

TEST_F(AddedWindow, OpensFromItsRowAloneAndTheReferenceNamesIt) {
    ASSERT_EQ(RegisteredWindowPtr(kNotesWindowReference), nullptr);
    OpenRegisteredWindow(kNotesWindowReference);
    WindowPtr window = RegisteredWindowPtr(kNotesWindowReference);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_EQ(gSetUps, 1);
    EXPECT_NE(RegisteredDialog(kNotesWindowReference), nullptr);
    EXPECT_EQ(RegisteredWindowOf(window), RegisteredWindow(kNotesWindowReference));

    // The port discipline reaches it by its reference, both ways.
    EXPECT_EQ(GetWindowByReference(kNotesWindowReference, true), window);
    EXPECT_EQ(GetPortByReference(kNotesWindowReference), GetWindowPort(window));
    EXPECT_EQ(GetWindowReference(window, nullptr, kReferenceToWindow), kNotesWindowReference);
    SetPortByReference(kNotesWindowReference);
    GrafPtr port = nullptr;
    GetPort(&port);
    EXPECT_EQ(port, GetWindowPort(window));
    SetPortByReference(kPrompterWindowReference);

    // Asked again while open, it stays the one window.
    OpenRegisteredWindow(kNotesWindowReference);
    EXPECT_EQ(RegisteredWindowPtr(kNotesWindowReference), window);
    EXPECT_EQ(gSetUps, 1);

    EXPECT_TRUE(CloseRegisteredWindow(kNotesWindowReference));
    EXPECT_EQ(RegisteredWindowPtr(kNotesWindowReference), nullptr);
    EXPECT_EQ(RegisteredDialog(kNotesWindowReference), nullptr);
    EXPECT_EQ(gTearDowns, 1);
    EXPECT_EQ(GetWindowByReference(kNotesWindowReference, true), nullptr);
}

TEST_F(AddedWindow, OpensAtThePlaceItsRowNames) {
    const Rect kept{180, 260, 380, 620};
    SetWindowPlace(gPositionPreferences, WindowPlace(kPlaceNotes), kept);
    OpenRegisteredWindow(kNotesWindowReference);
    WindowPtr window = RegisteredWindowPtr(kNotesWindowReference);
    ASSERT_NE(window, nullptr);
    Rect content{};
    GetWindowBounds(window, kWindowContentRgn, &content);
    EXPECT_EQ(content.top, kept.top);
    EXPECT_EQ(content.left, kept.left);
}

TEST_F(AddedWindow, ClosesWithTheDocument) {
    OpenRegisteredWindow(kNotesWindowReference);
    ASSERT_NE(RegisteredWindowPtr(kNotesWindowReference), nullptr);
    CloseAllWindows();
    EXPECT_EQ(RegisteredWindowPtr(kNotesWindowReference), nullptr);
    EXPECT_EQ(gTearDowns, 1);
}

} // namespace
