// The registry of the program's windows and the record of which of them has the keyboard.
#include "foundation/window_registry.h"

#include "foundation/window_left_for_script.h"
#include "foundation/window_places.h"
#include "foundation/wiring_faults.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

bool Exists(WindowReference reference) {
    return GetWindowByReference(reference, true) != nullptr;
}

// A window hidden for a while (by full screen, or by its Translucent box) gives the keys back as a closed
// one, and takes them again when it is shown, unless they were given elsewhere meanwhile.
bool IsShown(WindowReference reference) {
    const WindowPtr window = GetWindowByReference(reference, true);
    return window && IsWindowVisible(window);
}

void Forget(WindowReference reference) {
    WindowReference* end = gKeyHistory + gKeyHistoryCount;
    gKeyHistoryCount = SInt16(std::remove(gKeyHistory, end, reference) - gKeyHistory);
}

// The most recent window of the history that is shown, the prompter when none is. The windows that closed
// without a word are dropped on the way; hidden ones keep their place. A window that has the keys anew
// without being given them (the one before closed or was hidden, or it was shown again) is told so.
WindowReference TopOpenWindow() {
    gKeyHistoryCount = SInt16(std::remove_if(gKeyHistory, gKeyHistory + gKeyHistoryCount,
                                             [](WindowReference r) { return !Exists(r); }) -
                              gKeyHistory);
    WindowReference top = kPrompterWindowReference;
    for (SInt16 n = gKeyHistoryCount; n > 0; --n)
        if (IsShown(gKeyHistory[n - 1])) {
            top = gKeyHistory[n - 1];
            break;
        }
    if (top != gKeysWindowTold) {
        gKeysWindowTold = top;
        if (const WindowEntry* entry = RegisteredWindow(top); entry && entry->keysBack) entry->keysBack();
    }
    return top;
}

// A window the program was built with names a rectangle of the record below the free ones; a window of
// the added range names its own place or none (it then gets its own).
bool RowPlaceFits(const WindowEntry& entry) {
    if (entry.reference >= kFirstAddedWindowReference)
        return entry.place == 0 || entry.place == AddedWindowPlace(entry.reference);
    return entry.place == 0 || (IsStoredWindowPlace(entry.place) && entry.place < kFirstFreeStoredPlace);
}

} // namespace

void BeginWindowTable() {
    gWindowEntries = {};
    gWindowRowsRepeated = 0;
    gWindowTableBeingMade = true;
}

SInt16 EndWindowTable() {
    gWindowTableBeingMade = false;
    return gWindowRowsRepeated;
}

void RegisterWindow(const WindowEntry& entry) {
    if (!IsWindowReference(entry.reference)) {
        NoteWiringFault("a window row names no window reference");
        return;
    }
    if (!RowPlaceFits(entry)) {
        NoteWiringFault("a window row names a place not its own");
        return;
    }
    WindowEntry& kept = gWindowEntries[size_t(entry.reference)];
    if (gWindowTableBeingMade && kept.reference == entry.reference) {
        ++gWindowRowsRepeated;
        NoteWiringFault("a window row names a reference another row names");
        return;
    }
    kept = entry;
    if (entry.reference >= kFirstAddedWindowReference) {
        if (kept.place == 0) kept.place = AddedWindowPlace(entry.reference);
        if (kept.macroNumber < 0) kept.macroNumber = AddedWindowMacroNumber(entry.reference);
    }
    if (!kept.window && entry.reference >= kFirstAddedWindowReference) {
        RegisteredWindowVariables& own = gRegisteredWindowVariables[size_t(entry.reference)];
        kept.window = &own.window;
        kept.device = &own.device;
        if (!kept.dialog && kept.opening.firstItemList != 0) kept.dialog = &own.dialog;
        if (!kept.lastFocus && kept.dialog) kept.lastFocus = &own.lastFocus;
    }
    if (kept.window) SetWindowReferencePlace(kept.reference, kept.window, kept.device);
}

const WindowEntry* RegisteredWindow(WindowReference reference) {
    if (!IsWindowReference(reference)) return nullptr;
    const WindowEntry& entry = gWindowEntries[size_t(reference)];
    return entry.reference == reference ? &entry : nullptr;
}

const WindowEntry* RegisteredWindowOf(WindowPtr window) {
    if (!window) return nullptr;
    for (WindowReference reference : kWindowReferences)
        if (GetWindowByReference(reference, true) == window) return RegisteredWindow(reference);
    return nullptr;
}

WindowPtr RegisteredWindowPtr(WindowReference reference) {
    return IsWindowReference(reference) ? GetWindowByReference(reference, true) : nullptr;
}

MyDialogRec* RegisteredDialog(WindowReference reference) {
    const WindowEntry* entry = RegisteredWindow(reference);
    return entry && entry->dialog && RegisteredWindowPtr(reference) ? *entry->dialog : nullptr;
}

const WindowEntry* RegisteredWindowOfMacroName(const char* word) {
    if (!word || !word[0]) return nullptr;
    for (const WindowEntry& entry : gWindowEntries) {
        if (entry.reference == kNoWindowReference || !entry.macroName) continue;
        const char* a = entry.macroName;
        const char* b = word;
        while (*a && *b && std::tolower(UInt8(*a)) == std::tolower(UInt8(*b))) {
            ++a;
            ++b;
        }
        if (!*a && !*b) return &entry;
    }
    return nullptr;
}

const WindowEntry* RegisteredWindowOfMacroNumber(SInt32 number) {
    if (number < 0) return nullptr;
    for (const WindowEntry& entry : gWindowEntries)
        if (entry.reference != kNoWindowReference && entry.macroNumber == number) return &entry;
    return nullptr;
}

void OpenRegisteredWindow(WindowReference reference) {
    const WindowEntry* entry = RegisteredWindow(reference);
    if (!entry || !entry->open) return;
    {
        const PlacingShownWindows placing;
        entry->open();
    }
    if (!IsShown(reference)) return;
    GiveKeysTo(reference);
    // Its field (the last it had, else the first) takes the keys at once.
    if (entry->keysBack) entry->keysBack();
}

bool CloseRegisteredWindow(WindowReference reference) {
    const WindowEntry* entry = RegisteredWindow(reference);
    if (!entry || !entry->close || !GetWindowByReference(reference, true)) return false;
    entry->close();
    // A window that asked first and was kept open keeps the keys.
    if (!IsShown(reference)) KeysWindowClosed(reference);
    return true;
}

namespace {

ShownWindows NoteShownWindows() {
    ShownWindows noted{};
    for (WindowReference reference : kWindowReferences) {
        const WindowEntry* entry = RegisteredWindow(reference);
        if (!entry) continue;
        if (entry->placement == WindowPlacement::kApartWhenShown)
            noted[size_t(reference)] = IsShown(reference);
        if (entry->placement == WindowPlacement::kApartWhenOpened)
            noted[size_t(reference)] = Exists(reference);
    }
    return noted;
}

} // namespace

PlacingShownWindows::PlacingShownWindows() : before_(NoteShownWindows()), outer_(gInnermostPlacing) {
    gInnermostPlacing = this;
}

PlacingShownWindows::~PlacingShownWindows() {
    gInnermostPlacing = outer_;
    std::array<WindowReference, kWindowReferenceEnd> shown{};
    size_t count = 0;
    for (WindowReference reference : kWindowReferences) {
        const WindowEntry* entry = RegisteredWindow(reference);
        if (entry && entry->placement != WindowPlacement::kAsOpened && !before_[size_t(reference)] &&
            IsShown(reference))
            shown[count++] = reference;
    }
    if (count == 0 || !gWindowPlacer) return;
    // The steps around this one take these windows as placed.
    for (PlacingShownWindows* outer = outer_; outer; outer = outer->outer_)
        for (size_t n = 0; n < count; ++n)
            outer->before_[size_t(shown[n])] = true;
    gWindowPlacer(shown.data(), count);
}

void SetWindowPlacer(WindowPlacer placer) {
    gWindowPlacer = placer;
}

bool IsFieldKey(const PlatformEvent& event) {
    const UInt8 character = event.charCode;
    if (event.modifiers & cmdKey) {
        if (event.modifiers & optionKey) return false;
        if (character >= kLeftArrowCharCode && character <= kDownArrowCharCode) return true;
        if (character == kHomeCharCode || character == kEndCharCode) return true;
        switch (std::tolower(character)) {
        case 'a':
        case 'c':
        case 'x':
        case 'v':
            return true;
        default:
            return false;
        }
    }
    switch (character) {
    case kNullCharCode:
    case kHelpCharCode:
    case kBellCharCode:
    case kLineFeedCharCode:
    case kEscapeCharCode:
    case kFunctionKeyCharCode:
        return false;
    default:
        return true;
    }
}

void GiveKeysTo(WindowReference reference) {
    if (!IsWindowReference(reference)) return;
    gWindowLeftForScript = kNoWindowReference;
    if (reference == kPrompterWindowReference && gKeyHistoryCount > 0)
        gWindowLeftForScript = gKeyHistory[gKeyHistoryCount - 1];
    Forget(reference);
    // The window given the keys sees to its own caret.
    gKeysWindowTold = reference;
    if (reference == kPrompterWindowReference) {
        // The script has the keys: the windows that had them before no longer stand in line for them.
        gKeyHistoryCount = 0;
        return;
    }
    if (gKeyHistoryCount == kKeyHistoryDepth) {
        std::move(gKeyHistory + 1, gKeyHistory + kKeyHistoryDepth, gKeyHistory);
        --gKeyHistoryCount;
    }
    gKeyHistory[gKeyHistoryCount++] = reference;
}

WindowReference KeysWindow() {
    return TopOpenWindow();
}

void KeysWindowClosed(WindowReference reference) {
    if (!IsWindowReference(reference)) return;
    if (reference == gWindowLeftForScript) gWindowLeftForScript = kNoWindowReference;
    Forget(reference);
    // The window that had the keys before takes them back (its keysBack step runs) when this one had them.
    TopOpenWindow();
}
