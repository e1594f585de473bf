// The registry of the program's windows and the record of which of them has the keyboard.
#include "foundation/window_registry.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

// Wiring made once at start-up, not state: the resets leave it.
std::array<WindowEntry, kLastWindowReference + 1> gEntries{};

bool IsWindowReference(WindowReference reference) {
    return reference >= kFirstWindowReference && reference <= kLastWindowReference;
}

// A window hidden for a while (one whose Translucent box hides it) gives the keys back as a closed one.
bool IsOpen(WindowReference reference) {
    const WindowPtr window = GetWindowByReference(reference, true);
    return window && IsWindowVisible(window);
}

void Forget(WindowReference reference) {
    WindowReference* end = gKeyHistory + gKeyHistoryCount;
    gKeyHistoryCount = SInt16(std::remove(gKeyHistory, end, reference) - gKeyHistory);
}

// The most recent window of the history that is still open, the prompter when none is. The windows that
// closed without a word are dropped on the way, and the window that has the keys back is told so.
WindowReference TopOpenWindow() {
    bool dropped = false;
    while (gKeyHistoryCount > 0 && !IsOpen(gKeyHistory[gKeyHistoryCount - 1])) {
        --gKeyHistoryCount;
        dropped = true;
    }
    WindowReference top = kPrompterWindowReference;
    if (gKeyHistoryCount > 0) top = gKeyHistory[gKeyHistoryCount - 1];
    if (dropped)
        if (const WindowEntry* entry = RegisteredWindow(top); entry && entry->keysBack) entry->keysBack();
    return top;
}

} // namespace

void RegisterWindow(const WindowEntry& entry) {
    if (IsWindowReference(entry.reference)) gEntries[size_t(entry.reference)] = entry;
}

const WindowEntry* RegisteredWindow(WindowReference reference) {
    if (!IsWindowReference(reference)) return nullptr;
    const WindowEntry& entry = gEntries[size_t(reference)];
    return entry.reference == reference ? &entry : nullptr;
}

const WindowEntry* RegisteredWindowOf(WindowPtr window) {
    if (!window) return nullptr;
    for (WindowReference reference = kFirstWindowReference; reference <= kLastWindowReference; ++reference)
        if (GetWindowByReference(reference, true) == window) return RegisteredWindow(reference);
    return nullptr;
}

void OpenRegisteredWindow(WindowReference reference) {
    const WindowEntry* entry = RegisteredWindow(reference);
    if (!entry || !entry->open) return;
    entry->open();
    if (!IsOpen(reference)) return;
    GiveKeysTo(reference);
    // Its field (the last it had, else the first) takes the keys at once.
    if (entry->keysBack) entry->keysBack();
}

bool CloseRegisteredWindow(WindowReference reference) {
    const WindowEntry* entry = RegisteredWindow(reference);
    if (!entry || !entry->close || !GetWindowByReference(reference, true)) return false;
    entry->close();
    KeysWindowClosed(reference);
    return true;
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
    Forget(reference);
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
    const bool hadKeys = gKeyHistoryCount > 0 && gKeyHistory[gKeyHistoryCount - 1] == reference;
    Forget(reference);
    if (!hadKeys) return;
    const WindowReference top = TopOpenWindow();
    if (const WindowEntry* entry = RegisteredWindow(top); entry && entry->keysBack) entry->keysBack();
}
