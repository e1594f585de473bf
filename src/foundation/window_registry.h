// The program's windows by window reference: for each, what the shell calls to open and close it, hand it a
// click or a key, draw it, step it while idle and bring its context menu, and what it wants of the
// keyboard; and which window has the keyboard, with the windows that had it before, so that a window that
// closes hands the keys back to the one the operator was using.
#pragma once

#include "foundation/window_references.h"
#include "platform/events.h"
#include "platform/menus.h"

#include <array>

// Where a window goes when it is shown by a command, a key or a macro.
enum class WindowPlacement : UInt8 {
    // Where its own opening puts it (the prompter, the background, the cue light, the hypertext drawer).
    kAsOpened,
    // A tool window: each time it is shown anew, apart from the other tool windows and clear of the
    // talent's text; put back at its remembered place when scrolling ends.
    kApartWhenShown,
    // Apart as a tool window when it is opened; afterwards it is moved only by its own steps (the nonverbal
    // window, which goes to its display place over the prompter).
    kApartWhenOpened,
};

struct MyDialogRec;

// The one record of a window's state that its feature owns, named by the window's row so that any part
// reaches it by the window's reference (RegisteredWindowState), without this layer knowing its type: the
// record's type is kept as the address of a tag of its own, and asked for as another type it answers null.
template <class State> inline constexpr char kWindowStateTag = 0;
struct WindowStateRecord {
    void* record = nullptr;
    const void* type = nullptr;

    template <class State> static WindowStateRecord Of(State& record) {
        return WindowStateRecord{&record, &kWindowStateTag<State>};
    }
    template <class State> State* As() const {
        return type == &kWindowStateTag<State> ? static_cast<State*>(record) : nullptr;
    }
};

// A menu item by its menu's ID and its number in the menu; 0 and 0 for none.
struct WindowMenuItem {
    SInt16 menu = 0;
    SInt16 item = 0;
};

// What the menu item of a window does while the window is open (while it is closed, the item opens it).
enum class WindowMenuAction : UInt8 {
    // Brings it forward, its field ready for typing.
    kOpens,
    // Closes it while it is shown; a window hidden for a while is shown again instead.
    kClosesWhenShown,
    // Closes it while it is the front window; behind another, it comes forward.
    kClosesInFront,
};

// How the shared opening of a tool window finds its place.
struct OpeningPlace {
    // The remembered rectangle is taken whole; else only its corner, at the window's own size.
    bool rememberedSize = true;
    // The window's own size is that of its first item list rather than of its window resource.
    bool sizeOfItemList = false;
    // Where it goes when it has no remembered place on a screen; null: centred on the main screen.
    Rect (*byDefault)(WindowPtr window) = nullptr;
    // The place it gets is remembered each time it opens, rather than only when it was its default.
    bool rememberedEachTime = false;
    // A place of its own instead of the above, ready to be shown (inside the screens, remembered).
    Rect (*own)(WindowPtr window) = nullptr;
};

// What the shared opening needs of a tool window: the window is made from its resource, placed, made as
// see-through as its setting says, given its controls from its item lists, set up by its own step, given
// the handlers of every window and shown. A window whose row names no resource opens by its own open step.
struct ToolWindowOpening {
    // Its 'WIND' resource, 0 for none.
    SInt16 resource = 0;
    // The item lists its controls are made from (first to last), 0 for a window without item lists; the
    // controls go into the row's dialog record.
    SInt16 firstItemList = 0;
    SInt16 lastItemList = 0;
    OpeningPlace place;
    // How opaque it opens, from 0 to 1; null leaves it opaque.
    float (*opacity)() = nullptr;
    // The mouse wheel's handler of a window whose rows scroll with it, null for none.
    EventHandlerProc (*wheel)() = nullptr;
    // Asked to open while it is open, it is shown again (when its Translucent box hid it) before it comes
    // forward; its flag saying it hid is cleared.
    bool showAgain = false;
    bool* hidden = nullptr;
    // Before the window is made: what it needs first; false leaves it closed.
    bool (*ready)() = nullptr;
    // Its own content, once it is placed and has its controls, before it is shown; false closes it again.
    bool (*setUp)(WindowPtr window) = nullptr;
    // Once it is shown: its first drawing.
    void (*shown)(WindowPtr window) = nullptr;
    // Closing: what the window lets go of before its controls and the window go.
    void (*tearDown)() = nullptr;
};

// One row per window: where its owner keeps it, where it goes, and what the shell calls to open and close it,
// hand it a click or a key, draw it, step it while idle and bring its context menu.
struct WindowEntry {
    WindowReference reference = kNoWindowReference;
    // The subsystem's variables holding the window and its screen, null for both while it is closed. A row
    // that names none (a window added since, whose reference is of the added range) gets the registry's own,
    // and its dialog record's too when it opens with item lists: RegisteredWindowPtr and RegisteredDialog
    // reach them.
    WindowPtr* window = nullptr;
    GDHandle* device = nullptr;
    // The record that holds the window's state, for a window whose feature keeps it in one (its window,
    // device, dialog and focus above then point into it); none for the others.
    WindowStateRecord state;
    // Its rectangle among the remembered places (the byte of the position record,
    // foundation/window_places.h), 0 for none; a window of the added range that names none gets its own
    // (AddedWindowPlace).
    UInt16 place = 0;
    WindowPlacement placement = WindowPlacement::kAsOpened;
    // A macro's save point keeps whether it is open, and putting the save point back opens or closes it
    // with open and close.
    bool keptBySavePoint = false;
    // Opens the window, or brings it forward when it is open.
    void (*open)() = nullptr;
    // Closes it as its close box does.
    void (*close)() = nullptr;
    // Command-W closes it when it is the front window among the documents (else only when it floats in
    // front of the prompter).
    bool amongDocuments = false;
    // Escape closes it as command-W does when the prompter is not scrolling (while it scrolls, Escape ends
    // the scroll): every tool window, as its row's defaults say. A window whose text has changes not saved
    // asks first, as its close box does, so Escape loses nothing typed.
    bool closedByEscape = false;
    // A click while it stands behind another document window only brings it forward.
    bool clickNeedsFront = false;
    // A click in it gives it the keyboard: it takes typing (a field, a text or cells).
    bool takesKeys = false;
    void (*click)(const PlatformEvent& event, Point local) = nullptr;
    // True when the window, having the keyboard, uses the key now: it is then handed to key before any
    // menu sees it.
    bool (*wantsKey)(const PlatformEvent& event) = nullptr;
    void (*key)(const PlatformEvent& event) = nullptr;
    // Home, End, Page Up or Page Down moves the window's view (with option, the caret too).
    void (*pageKey)(UInt8 character, bool option) = nullptr;
    // Draws the window's content, its port current.
    void (*update)(WindowPtr window) = nullptr;
    // One free-wheeling step, from the timer.
    void (*idle)() = nullptr;
    // Adds the window's own items to the context menu of its text, opened at the click.
    void (*contextMenu)(MenuRef menu, Point local) = nullptr;
    // Called when the keyboard comes back to the window after another had it, so its field or text shows
    // the caret again.
    void (*keysBack)() = nullptr;
    // The record of its controls, for a window built from item lists: the control layer finds the
    // window's controls through it.
    MyDialogRec** dialog = nullptr;
    // The item of its controls that had the keyboard last, given back when the window comes to the front;
    // null for a window without fields.
    SInt16* lastFocus = nullptr;
    // The control layer's own tracking (its sliders, its scrolling content) finds the window's controls
    // from the window; and its sliders' arrows step by the slider's range across its width rather than by
    // one in a hundred.
    bool controlsFoundByWindow = false;
    bool slidersStepByRange = false;
    // The number macro commands give the window (OpenWindow, MoveWindow, SizeWindow, the measures), -1
    // for none; a window of the added range that names none gets its own (AddedWindowMacroNumber).
    SInt16 macroNumber = -1;
    // The word macros name it by, for a window the macro language's list of windows does not name (one
    // added since, whose number is past the list's): the reading of a macro line finds it by this word and
    // writes it back for the number. Null for a window of the list.
    const char* macroName = nullptr;
    // OpenWindow opens it: brought to the front when it is shown, else opened by its open step; or by
    // macroOpen, when a macro opens it otherwise. Neither: OpenWindow leaves it.
    bool macroOpens = false;
    void (*macroOpen)() = nullptr;
    // SizeWindow 0 by 0 closes it by this step when a macro closes it otherwise than its close step.
    void (*macroClose)() = nullptr;
    // How the shared opening makes it, for a tool window opened from its row.
    ToolWindowOpening opening;

    // ---- Where the shell's menus, keys and frames reach it ----

    // The menu items that open it (a second one where two menus offer it) and what they do while it is
    // open; menuStep, when set, is what the item does instead (answering what the command answers).
    WindowMenuItem menuItem;
    WindowMenuItem otherMenuItem;
    WindowMenuAction menuAction = WindowMenuAction::kOpens;
    SInt32 (*menuStep)() = nullptr;
    // The command answers "not done" (-1) rather than 0 once the item opened or closed the window.
    bool menuItemNotDone = false;
    // Its item of the Windows menu is checked while this answers true; null: while the window is open.
    bool (*menuChecked)() = nullptr;
    // The Windows menu's list of open windows names it by this item of its list of names, 0 for none; the
    // windows are listed in the order of their names there.
    SInt16 windowListName = 0;
    // Closed when the document closes, by command-shift-W and as the program quits: by closeQuietly when it
    // is set (no question, its setting left as it is), else by close.
    bool closedWithDocument = false;
    void (*closeQuietly)() = nullptr;
    // Closed when a new document replaces the script, what it shows being the old document's.
    bool closedByNewDocument = false;
    // It may be resized: its layout for the new content size. The shell then keeps it on a screen,
    // remembers its place as it moves or grows and lays it out; null: the shell leaves its frame alone.
    void (*resized)(SInt16 width, SInt16 height) = nullptr;
    // What follows it once it moved or was resized (a window placed beside it).
    void (*moved)() = nullptr;
    // The mouse wheel scrolls its view (each notch one step of scrollStep, which the scroll bars' arrows
    // and pages take as well); textScrollSteps: its steps grow as a text view's do, further than a list's.
    bool wheelScrolls = false;
    void (*scrollStep)(SInt16 part, SInt16 step) = nullptr;
    bool textScrollSteps = false;
};

// Wiring made once at start-up, not state: an entry replaces the reference's earlier one, and the window
// reference then names the entry's window and device. Between BeginWindowTable and EndWindowTable the
// table is made afresh, and a second row for a reference is refused (the first stands) and counted. A row
// naming no window reference, or a place not its own, is refused as a wiring fault.
void RegisterWindow(const WindowEntry& entry);
void BeginWindowTable();
// The rows refused since BeginWindowTable: 0 for a table whose every row has a reference of its own.
SInt16 EndWindowTable();
// The entry of a reference or of an open window; null for a window nothing registered.
const WindowEntry* RegisteredWindow(WindowReference reference);
const WindowEntry* RegisteredWindowOf(WindowPtr window);
// The open window of a reference, null while it is closed.
WindowPtr RegisteredWindowPtr(WindowReference reference);
// The record of its controls, null while it is closed or has none.
MyDialogRec* RegisteredDialog(WindowReference reference);
// The window whose row names it by this word for macros (any case), or carries this macro number; null for
// none.
const WindowEntry* RegisteredWindowOfMacroName(const char* word);
const WindowEntry* RegisteredWindowOfMacroNumber(SInt32 number);
// The record of its state its row names, null when the row names none or one of another type.
template <class State> State* RegisteredWindowState(WindowReference reference) {
    const WindowEntry* entry = RegisteredWindow(reference);
    return entry ? entry->state.As<State>() : nullptr;
}
// Opens a registered window, places it by its row's rule and gives it the keyboard, its field (or text)
// ready for typing.
void OpenRegisteredWindow(WindowReference reference);
// Closes a registered, open window; false when there was none.
bool CloseRegisteredWindow(WindowReference reference);

// Placing the windows a step shows: a PlacingShownWindows held across a command, a key or a macro command
// notes which windows with a placement rule are shown (for kApartWhenOpened, open) as it begins, and when it
// ends hands those shown since to the placer, in the order of their references. A step held inside another
// places its windows as it ends (so that what the outer step does next, bringing another window forward,
// stands), and the outer step does not place them again.
using ShownWindows = std::array<bool, kWindowReferenceEnd>;
class PlacingShownWindows {
  public:
    PlacingShownWindows();
    ~PlacingShownWindows();
    PlacingShownWindows(const PlacingShownWindows&) = delete;
    PlacingShownWindows& operator=(const PlacingShownWindows&) = delete;

  private:
    ShownWindows before_{};
    PlacingShownWindows* outer_ = nullptr;
};
// The placer gets the references of the windows shown since, never none.
using WindowPlacer = void (*)(const WindowReference* shown, size_t count);
void SetWindowPlacer(WindowPlacer placer);
// The placer installed, and the innermost step placing the windows it shows (null outside any).
extern WindowPlacer gWindowPlacer;
extern PlacingShownWindows* gInnermostPlacing;

// The keys a text field uses, whoever has the keyboard: typed characters, Backspace and Delete, Return,
// Tab, the arrows, Home and End, and the command keys of select all, copy, cut and paste. Not undo (a field
// keeps none of its own, so the menu's undo takes back the last change to the script), Escape (it stops
// the scroll), the function keys, nor any other command key (they stay the menus').
bool IsFieldKey(const PlatformEvent& event);

// The windows given the keyboard, oldest first, the prompter never among them (it has the keys when none
// of them is open).
constexpr SInt16 kKeyHistoryDepth = 16;
extern WindowReference gKeyHistory[kKeyHistoryDepth];
extern SInt16 gKeyHistoryCount;
// The window last told it has the keyboard (given it, or its keysBack step run).
extern WindowReference gKeysWindowTold;

// The keyboard goes to the window of reference (the prompter's reference gives it back to the script).
void GiveKeysTo(WindowReference reference);
// The window with the keyboard: the last one given it that is still open and shown, else the prompter. A
// window hidden for a while keeps its place and has the keyboard again when it is shown. When the answer
// changes without the keyboard being given (a window closed, hidden or shown), the window that has it now
// is told so first (its keysBack step runs).
WindowReference KeysWindow();
// A window closed: it is forgotten, and when it had the keyboard the window that had it before gets it
// back (its keysBack step runs).
void KeysWindowClosed(WindowReference reference);

// The entries, by reference: wiring made once at start-up, not state, so the resets leave it.
using WindowEntries = std::array<WindowEntry, kWindowReferenceEnd>;
extern WindowEntries gWindowEntries;
extern bool gWindowTableBeingMade;
extern SInt16 gWindowRowsRepeated;

// The window, screen and controls of a window whose row names no variables of its own.
struct RegisteredWindowVariables {
    WindowPtr window = nullptr;
    GDHandle device = nullptr;
    MyDialogRec* dialog = nullptr;
    SInt16 lastFocus = 0;
};
extern RegisteredWindowVariables gRegisteredWindowVariables[kWindowReferenceEnd];
