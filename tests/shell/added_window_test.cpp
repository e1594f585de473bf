// A tool window the program gains later is its own code, its row and its resources, nothing more: a
// reference of the added range and the word macros name it by, no place, macro number or variables of its
// own. The registry then gives it a place and a macro number by its reference and holds its window,
// screen, controls and focus; the window reference names it, it opens where it was left, its
// fields take the keys and have them back in the field used last, its menu item opens and closes it, a
// macro line opens it by its word, and it closes with the document.
#include "program_fixture.h"

#include "controls/control_focus.h"
#include "controls/control_records.h"
#include "controls/edit_fields.h"
#include "foundation/record_fields.h"
#include "foundation/window_registry.h"
#include "foundation/window_slots.h"
#include "macros/command_lines.h"
#include "macros/macro_compiler.h"
#include "platform/events.h"
#include "platform/menus.h"
#include "platform/pstring.h"
#include "platform/windows.h"
#include "prefs/companion_records.h"
#include "prefs/prefs_changed.h"
#include "resource_names.h"
#include "session/shell_calls.h"
#include "session/tool_window_opening.h"
#include "shell/input_dispatch.h"
#include "shell/shell_services.h"
#include "shell/startup.h"
#include "shell/window_steps.h"
#include "support/wiring_faults.h"

#include <cstring>

#include <string>

namespace {

// The window's own header would hold these: its reference and its two fields. Its place and its macro
// number (past the numbers of the macro language's list of windows) follow from the reference. The test's
// windows take the last three references of the range, which no window of the program has before the range
// is nearly full (the set-up fails rather than replace one).
constexpr WindowReference kNotesWindowReference = kLastAddedWindowReference - 2;
constexpr WindowReference kTestReferences[] = {kNotesWindowReference, kNotesWindowReference + 1,
                                               kNotesWindowReference + 2};
constexpr UInt16 kPlaceNotes = AddedWindowPlace(kNotesWindowReference);
// The item list of the find window stands in for the window's own resources: fields 8 and 9.
constexpr SInt16 kNotesFirstField = kFindReplaceFindField;
constexpr SInt16 kNotesSecondField = kFindReplaceReplaceField;

int gSetUps = 0;
int gTearDowns = 0;
// Its state record, which holds how opaque it opens (in per cent) and none of its window's variables.
struct NotesState {
    SInt16 opacity = 100;
    RESET_FIELDS(opacity)
};
NotesState gNotesState;
// Its menu item, which its resources would add to the Windows menu.
SInt16 gNotesItem = 0;

// Its set-up gives its fields their texts, as every window's does.
bool SetUpNotes(WindowPtr) {
    ++gSetUps;
    MyDialogRec* dialog = RegisteredDialog(kNotesWindowReference);
    if (!dialog) return false;
    for (SInt16 field : {kNotesFirstField, kNotesSecondField})
        SetMyControlEditText(kNotesWindowReference, dialog, field, "", 0, kMyEditText);
    return true;
}

void TearDownNotes() {
    ++gTearDowns;
}

// Its own key step types into the focused field; Tab and Escape never reach it.
void KeyInNotes(const EventRecord&, WindowReference reference, MyDialogRec* dialog,
                const PlatformEvent& key) {
    if (key.charCode == kTabCharCode || key.charCode == kEscapeCharCode)
        ADD_FAILURE() << "the step got the key";
    KeyInMyEditField(reference, dialog, key.charCode, key.modifiers);
}

void CloseNotes() {
    CloseToolWindow(kNotesWindowReference);
}

// The row says only what differs from a tool window built from an item list.
WindowEntry NotesRow() {
    WindowEntry notes = DialogToolWindow<kNotesWindowReference, gNotesState, KeyInNotes>(
        0, kFindReplaceWindowID, kFindReplaceDialogID);
    notes.opening.setUp = SetUpNotes;
    notes.opening.tearDown = TearDownNotes;
    notes.macroName = "notes";
    notes.macroOpens = true;
    notes.menuItem = {kWindowsMenuID, gNotesItem};
    notes.menuAction = WindowMenuAction::kClosesWhenShown;
    return notes;
}

PlatformEvent Key(UInt8 character) {
    PlatformEvent event{};
    event.kind = EventKind::KeyDown;
    event.charCode = character;
    return event;
}

void Type(const std::string& text) {
    for (char c : text)
        DoKeyDown(Key(UInt8(c)));
}

std::string FieldText(SInt16 item) {
    char buffer[256] = {};
    SInt32 length = sizeof buffer - 1, total = 0;
    if (GetMyControlEditText(kNotesWindowReference, RegisteredDialog(kNotesWindowReference), item, 0, 255,
                             buffer, &length, &total) != noErr)
        return "(no field)";
    return std::string(buffer, size_t(length));
}

SInt32 RunMacroLine(const std::string& line) {
    return ParseCommand(line.data(), SInt32(line.size()));
}

class AddedWindow : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        UseScript("Good evening.\r");
        Start();
        gSetUps = gTearDowns = 0;
        gNotesState = {};
        Str255 title;
        SetPString(title, "Notes");
        AppendMenuItemText(GetMenuHandle(kWindowsMenuID), title);
        gNotesItem = SInt16(CountMenuItems(GetMenuHandle(kWindowsMenuID)));
        for (WindowReference reference : kTestReferences)
            ASSERT_EQ(RegisteredWindow(reference), nullptr)
                << "a window of the program has reference " << reference;
        RegisterWindow(NotesRow());
    }
    void TearDown() override {
        CloseNotes();
        DeleteMenuItem(GetMenuHandle(kWindowsMenuID), MenuItemIndex(gNotesItem));
        // The rows are start-up wiring the resets keep: the next test starts without the test's own.
        for (WindowReference reference : kTestReferences) {
            CloseRegisteredWindow(reference);
            gWindowEntries[size_t(reference)] = WindowEntry{};
            SetWindowReferencePlace(reference, nullptr, nullptr);
        }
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

// Its row names its record, which says how opaque it opens; its window, screen and controls stay the
// registry's.
TEST_F(AddedWindow, ItsRowNamesItsRecordWhichSaysHowOpaqueItOpens) {
    EXPECT_EQ(RegisteredWindowState<NotesState>(kNotesWindowReference), &gNotesState);
    gNotesState.opacity = 60;
    OpenRegisteredWindow(kNotesWindowReference);
    WindowPtr window = RegisteredWindowPtr(kNotesWindowReference);
    ASSERT_NE(window, nullptr);
    EXPECT_FLOAT_EQ(GetWindowAlpha(window), 0.6f);
    const RegisteredWindowVariables& own = gRegisteredWindowVariables[size_t(kNotesWindowReference)];
    EXPECT_EQ(own.window, window);
    EXPECT_EQ(RegisteredDialog(kNotesWindowReference), own.dialog);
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

// The first two windows of the range have the record's free rectangles and the third a place past it; their
// macro numbers follow the list's.
static_assert(AddedWindowPlace(kFirstAddedWindowReference) == 212 &&
              AddedWindowPlace(kFirstAddedWindowReference + 1) == 220 &&
              AddedWindowPlace(kFirstAddedWindowReference + 2) == kPositionPrefsSize);
static_assert(AddedWindowMacroNumber(kFirstAddedWindowReference) == 40);

// Two more windows beside it, each with a place past the record of its own, where each opens (apart, so
// that none is moved off another), without touching the other windows' places.
TEST_F(AddedWindow, ThreeAddedWindowsEachKeepTheirOwnPlace) {
    RegisterWindow(
        DialogToolWindow<kNotesWindowReference + 1>(0, kFindReplaceWindowID, kFindReplaceDialogID));
    RegisterWindow(
        DialogToolWindow<kNotesWindowReference + 2>(0, kFindReplaceWindowID, kFindReplaceDialogID));
    const PositionPrefsRecord before = gPositionPreferences;
    struct Added {
        WindowReference reference;
        UInt16 place;
        SInt16 macroNumber;
        Rect kept;
    };
    const Added added[] = {
        {kNotesWindowReference, 316, 53, {60, 10, 240, 370}},
        {kNotesWindowReference + 1, 324, 54, {60, 420, 240, 780}},
        {kNotesWindowReference + 2, 332, 55, {400, 10, 580, 370}},
    };
    for (const Added& window : added) {
        SCOPED_TRACE(window.reference);
        const WindowEntry* row = RegisteredWindow(window.reference);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->place, window.place);
        EXPECT_EQ(row->macroNumber, window.macroNumber);
        EXPECT_EQ(RegisteredWindowOfMacroNumber(window.macroNumber), row);
        SetWindowPlace(gPositionPreferences, WindowPlace(row->place), window.kept);
    }
    for (const Added& window : added) {
        SCOPED_TRACE(window.reference);
        OpenRegisteredWindow(window.reference);
        WindowPtr opened = RegisteredWindowPtr(window.reference);
        ASSERT_NE(opened, nullptr);
        Rect content{};
        GetWindowBounds(opened, kWindowContentRgn, &content);
        EXPECT_EQ(content.top, window.kept.top);
        EXPECT_EQ(content.left, window.kept.left);
    }
    // The rectangles of the windows built with the program are as they were.
    EXPECT_EQ(0, std::memcmp(before.bytes, gPositionPreferences.bytes, kPositionPrefsSize));
    EXPECT_EQ(gAddedWindowPlaces.size(), 14u);
}

// A place past the record is stored as the others are at quit, and the next start opens the window there.
TEST_F(AddedWindow, APlacePastTheRecordIsKeptAcrossARestart) {
    RegisterWindow(
        DialogToolWindow<kNotesWindowReference + 2>(0, kFindReplaceWindowID, kFindReplaceDialogID));
    const WindowPlace place = WindowPlace(RegisteredWindow(kNotesWindowReference + 2)->place);
    ASSERT_GE(place, kPositionPrefsSize);
    const Rect kept{400, 10, 580, 370};
    SetWindowPlace(gPositionPreferences, place, kept);
    MarkPlacesChanged();
    WriteChangedPreferences();

    gAddedWindowPlaces.clear();
    LoadPreferenceRecords();
    EXPECT_EQ(GetWindowPlace(gPositionPreferences, place), kept);
    OpenRegisteredWindow(kNotesWindowReference + 2);
    WindowPtr opened = RegisteredWindowPtr(kNotesWindowReference + 2);
    ASSERT_NE(opened, nullptr);
    Rect content{};
    GetWindowBounds(opened, kWindowContentRgn, &content);
    EXPECT_EQ(content.top, kept.top);
    EXPECT_EQ(content.left, kept.left);
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

// A row that is not its window's own is refused as it is registered, and says so; so is a place that is no
// window's, in use.
TEST_F(AddedWindow, RowsAndPlacesOutOfRangeAreRefusedLoudly) {
    WiringFaultCatcher faults;
    WindowEntry outside = DialogToolWindow<kLastAddedWindowReference + 1>(0, kFindReplaceWindowID, 0);
    RegisterWindow(outside);
    EXPECT_EQ(faults.Count(), 1);
    // A window of the added range naming another's place, and one built with the program naming a free one.
    const struct {
        WindowReference reference;
        UInt16 place;
    } rows[] = {
        {kNotesWindowReference + 1, AddedWindowPlace(kNotesWindowReference + 2)},
        {kNotesWindowReference + 1, kPlaceOverlay},
        {kOverlayWindowReference, kPlaceNotes},
        {kOverlayWindowReference, kPositionPrefsSize},
    };
    const WindowEntry overlay = *RegisteredWindow(kOverlayWindowReference);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.place);
        const int before = faults.Count();
        WindowEntry entry = overlay;
        entry.reference = row.reference;
        entry.place = row.place;
        RegisterWindow(entry);
        EXPECT_EQ(faults.Count(), before + 1);
    }
    EXPECT_EQ(RegisteredWindow(kNotesWindowReference + 1), nullptr);
    EXPECT_EQ(RegisteredWindow(kOverlayWindowReference)->place, kPlaceOverlay);

    // In use, a number that is no window's place reads nothing and writes nothing.
    const PositionPrefsRecord before = gPositionPreferences;
    for (UInt16 place :
         {UInt16(0), UInt16(2), UInt16(kPlaceOverlay + 1), UInt16(kAddedWindowPlacesEnd), UInt16(0xFFF8)}) {
        SCOPED_TRACE(place);
        const int seen = faults.Count();
        SetWindowPlace(gPositionPreferences, WindowPlace(place), Rect{1, 2, 3, 4});
        const Rect read = GetWindowPlace(gPositionPreferences, WindowPlace(place));
        EXPECT_EQ(read.bottom, 0);
        EXPECT_EQ(faults.Count(), seen + 2);
    }
    EXPECT_EQ(0, std::memcmp(before.bytes, gPositionPreferences.bytes, kPositionPrefsSize));
    EXPECT_TRUE(gAddedWindowPlaces.empty());
}

TEST_F(AddedWindow, ClosesWithTheDocument) {
    OpenRegisteredWindow(kNotesWindowReference);
    ASSERT_NE(RegisteredWindowPtr(kNotesWindowReference), nullptr);
    CloseAllWindows();
    EXPECT_EQ(RegisteredWindowPtr(kNotesWindowReference), nullptr);
    EXPECT_EQ(gTearDowns, 1);
}

// Its fields take the keys; when the window that took them closes, the field it had last has them again.
TEST_F(AddedWindow, ItsFieldsTakeTheKeysAndHaveThemBackInTheFieldUsedLast) {
    ASSERT_TRUE(ChooseMenuBarItem(kWindowsMenuID, MenuItemIndex(gNotesItem)));
    ASSERT_NE(RegisteredWindowPtr(kNotesWindowReference), nullptr);
    ASSERT_EQ(KeysWindow(), kNotesWindowReference);
    Type("ab");
    EXPECT_EQ(FieldText(kNotesFirstField), "ab");
    SetMyControlKeyFocus(kNotesWindowReference, RegisteredDialog(kNotesWindowReference), kNotesSecondField);
    Type("cd");
    EXPECT_EQ(FieldText(kNotesSecondField), "cd");

    OpenRegisteredWindow(kCommandWindowReference);
    ASSERT_EQ(KeysWindow(), kCommandWindowReference);
    Type("x");
    EXPECT_EQ(FieldText(kNotesSecondField), "cd");
    CloseRegisteredWindow(kCommandWindowReference);
    EXPECT_EQ(KeysWindow(), kNotesWindowReference);
    ASSERT_EQ(gHasfocusDialog, RegisteredDialog(kNotesWindowReference));
    ASSERT_NE(gHasfocus, nullptr);
    EXPECT_EQ(gHasfocus->itemNumber, kNotesSecondField);
    // A field given the keys back has its caret at its start.
    Type("e");
    EXPECT_EQ(FieldText(kNotesFirstField), "ab");
    EXPECT_EQ(FieldText(kNotesSecondField), "ecd");
}

// Escape closes it and Tab steps through its fields, though its own key step knows neither key: the
// defaults of its row give them.
TEST_F(AddedWindow, EscapeClosesItAndTabMovesAmongItsFieldsForNothing) {
    ASSERT_TRUE(ChooseMenuBarItem(kWindowsMenuID, MenuItemIndex(gNotesItem)));
    ASSERT_EQ(KeysWindow(), kNotesWindowReference);
    ASSERT_NE(gHasfocus, nullptr);
    EXPECT_EQ(gHasfocus->itemNumber, kNotesFirstField);
    DoKeyDown(Key(kTabCharCode));
    ASSERT_NE(gHasfocus, nullptr);
    EXPECT_EQ(gHasfocus->itemNumber, kNotesSecondField);
    DoKeyDown(Key(kEscapeCharCode));
    EXPECT_EQ(RegisteredWindowPtr(kNotesWindowReference), nullptr);
    EXPECT_EQ(KeysWindow(), kPrompterWindowReference);
}

// Its menu item opens it and, while it is shown, closes it; the Windows menu checks it while it is open.
TEST_F(AddedWindow, ItsMenuItemOpensAndClosesIt) {
    ASSERT_TRUE(ChooseMenuBarItem(kWindowsMenuID, MenuItemIndex(gNotesItem)));
    ASSERT_NE(RegisteredWindowPtr(kNotesWindowReference), nullptr);
    ConsistifyMenus();
    EXPECT_NE(GetItemMark(GetMenuHandle(kWindowsMenuID), MenuItemIndex(gNotesItem)), kNoMark);
    ChooseMenuBarItem(kWindowsMenuID, MenuItemIndex(gNotesItem));
    EXPECT_EQ(RegisteredWindowPtr(kNotesWindowReference), nullptr);
    EXPECT_EQ(gTearDowns, 1);
}

// A macro line names it by the word its row gives it, read and written back as the listed windows are.
TEST_F(AddedWindow, AMacroLineOpensItByItsName) {
    RunMacroLine("OpenWindow notes");
    ASSERT_NE(RegisteredWindowPtr(kNotesWindowReference), nullptr);
    EXPECT_EQ(gSetUps, 1);
    CloseNotes();
    RunMacroLine("OpenWindow Notes");
    EXPECT_NE(RegisteredWindowPtr(kNotesWindowReference), nullptr);
    EXPECT_TRUE(RecordedErrorMessages().empty());

    // A compiled macro keeps its number, and its text shows the word again.
    const std::string source =
        std::string(kMacroSourceStart) + "\rOpenWindow notes\r" + kMacroSourceEnd + "\r";
    const CompiledSource compiled = CompileMacroSource(source.data(), SInt32(source.size()), 0);
    ASSERT_FALSE(compiled.data.empty());
    const std::string text = DecompileMacroText(compiled.data.data(), Size(compiled.data.size()), "x");
    EXPECT_NE(text.find("OpenWindow notes"), std::string::npos) << text;
}

} // namespace
