// The bookmark slots and their names: setting, emptying, cleaning up, sorting, keeping them true to the
// text as it is edited, and the searches for the next one.
#include "scroll/bookmarks.h"

#include "platform/pstring.h"
#include "platform/windows.h"
#include "prefs/prefs_fields.h"
#include "scroll/cue_marker.h"
#include "scroll/edit_window.h"
#include "scroll/prompter_side.h"
#include "scroll/prompter_window.h"
#include "scroll/scroll_engine.h"
#include "scroll/scroll_position.h"
#include "scroll/scroll_windows.h"
#include "session/script_document.h"
#include "session/session_globals.h"
#include "textengine/text_engine.h"
#include "texttools/hypertext.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

// Copies the slots out of their handle, so callers can change them freely and put them back with
// WriteSlots. Each slot is a 4-byte text offset, -1 when empty. The count is held to what the
// handle really contains: 10 slots claimed over 36 bytes give 9.
std::vector<SInt32> ReadSlots() {
    std::vector<SInt32> slots;
    if (!gBookmarkList || gNumBookmarks <= 0) return slots;
    const Size count = std::min(Size(gNumBookmarks), GetHandleSize(gBookmarkList) / 4);
    slots.resize(size_t(count));
    std::memcpy(slots.data(), *gBookmarkList, size_t(count) * 4);
    return slots;
}

// False (and the list as it was) when memory is short.
bool WriteSlots(const std::vector<SInt32>& slots) {
    // No slots means no handle at all, which the other functions test for.
    if (slots.empty()) {
        if (gBookmarkList) DisposeHandle(gBookmarkList);
        gBookmarkList = nullptr;
        gNumBookmarks = 0;
        return true;
    }
    const Size bytes = Size(slots.size()) * 4;
    if (!gBookmarkList) {
        Handle list = nullptr;
        // Made in a local first, so that on failure gBookmarkList stays null and the count is
        // untouched.
        if (PtrToHand(slots.data(), &list, bytes) != noErr) return false;
        gBookmarkList = list;
    } else {
        SetHandleSize(gBookmarkList, bytes);
        // Checked before anything is copied, so a failed resize leaves the old slots and count in
        // place.
        if (MemError() != noErr || GetHandleSize(gBookmarkList) != bytes) return false;
        // The handle is dereferenced only after the resize, which may move its block.
        std::memcpy(*gBookmarkList, slots.data(), size_t(bytes));
    }
    gNumBookmarks = SInt32(slots.size());
    return true;
}

// The handle holds a 2-byte count, then each name as a length byte and its characters, in slot
// order. An unnamed slot 0 and "Act" for slot 1 are stored as count 2, then 0, then 3 and the
// letters: 7 bytes. The result may be shorter than the slots; those past its end have no name.
std::vector<std::string> ReadNames() {
    std::vector<std::string> names;
    if (!gBookmarkNames || GetHandleSize(gBookmarkNames) < 2) return names;
    SInt16 count;
    std::memcpy(&count, *gBookmarkNames, 2);
    const Size size = GetHandleSize(gBookmarkNames);
    const char* bytes = *gBookmarkNames;
    Size at = 2;
    for (SInt16 i = 0; i < count && at < size; ++i) {
        // Read as unsigned, since lengths run to 255, and cut to the bytes left, so a damaged
        // length cannot read past the handle.
        const Size length = std::min<Size>(UInt8(bytes[at]), size - at - 1);
        names.emplace_back(bytes + at + 1, size_t(length));
        at += 1 + length;
    }
    return names;
}

// Names of no slot are not kept: a list without any name has no names handle.
void WriteNames(std::vector<std::string> names) {
    // Only empty names at the end are dropped; one in the middle stays, because a name's position
    // is its slot number.
    while (!names.empty() && names.back().empty())
        names.pop_back();
    if (names.empty()) {
        if (gBookmarkNames) DisposeHandle(gBookmarkNames);
        gBookmarkNames = nullptr;
        return;
    }
    std::string bytes(2, '\0');
    const SInt16 count = SInt16(std::min<size_t>(names.size(), 0x7FFF));
    std::memcpy(bytes.data(), &count, 2);
    for (SInt16 i = 0; i < count; ++i) {
        const std::string& name = names[size_t(i)];
        // The length has to fit its one byte, so longer names are cut at 255.
        const size_t length = std::min<size_t>(name.size(), 255);
        bytes += char(length);
        bytes.append(name, 0, length);
    }
    Handle handle = nullptr;
    // The new handle is made before the old one is released, so the old names survive when memory
    // is short.
    if (PtrToHand(bytes.data(), &handle, Size(bytes.size())) != noErr) return;
    if (gBookmarkNames) DisposeHandle(gBookmarkNames);
    gBookmarkNames = handle;
}

// The current place: the selection's start where the user edits, else the character at the cue.
SInt32 CurrentPlace(bool emptySelectionMeansCue) {
    auto selectionStart = [&](WEReference we, SInt32* start) {
        SInt32 end = 0;
        WEGetSelection(start, &end, 0, we);
        // True when the selection can serve as the place. An insertion point counts too unless the
        // caller asked for empty selections to mean the cue.
        return !(emptySelectionMeansCue && *start == end);
    };
    SInt32 start = 0;
    const WindowPtr front = FrontNonFloatingWindow();
    if (EditWEHandle && gEditWindowState.opened.window && front == gEditWindowState.opened.window) {
        // Offsets in the edit window are converted to the script's own; those from the prompter's
        // text are used as they are.
        if (selectionStart(EditWEHandle, &start)) return GetRealEditPosition(start);
        return GetScrollAdjustedCharacter();
    }
    if (gEditOn && ScrollWEHandle && selectionStart(ScrollWEHandle, &start)) return start;
    return GetScrollAdjustedCharacter();
}

void ShowSlot(SInt16 slot, SInt32 offset) {
    // The menu call takes the slot's number counted from 1, the list its index from 0.
    SetBookmarkMenuItem(offset, SInt16(slot + 1), 0);
    SetBookmarkListText(slot);
}

// Whether a bookmark stands on the line where the last pause ended, so that the search passes over it.
bool StandsWherePaused(SInt32 bookmark) {
    if (gPausedHere < 0) return false;
    if (bookmark == gPausedHere) return true;
    return ScrollWEHandle &&
           GetScrollDistanceToCharacter(bookmark) == GetScrollDistanceToCharacter(gPausedHere);
}

} // namespace

// Puts a bookmark in a slot: offset -1 means the current place, and slot -1 the first empty slot,
// or a new one at the end. With slots 120, -1, 300, slot -1 fills index 1. Emptying a slot is left
// to UnsetBookmark.
void SetBookmark(SInt16 slot, SInt32 offset, SInt16 markChanged) {
    if (offset == -1) offset = CurrentPlace(false);
    std::vector<SInt32> slots = ReadSlots();
    if (slot < -1) return;
    if (slot == -1) {
        const auto empty = std::find(slots.begin(), slots.end(), -1);
        slot = SInt16(empty - slots.begin());
        if (empty == slots.end()) {
            // Slot numbers are SInt16, so the list stops growing at 32767.
            if (slots.size() >= 0x7FFF) return;
            slots.push_back(-1);
        }
    } else if (size_t(slot) >= slots.size()) {
        // Slots between the old end and the new one are created empty: setting slot 4 in a list of
        // 2 leaves 2 and 3 at -1.
        slots.resize(size_t(slot) + 1, -1);
    }
    if (markChanged) MarkDocumentChanged();
    slots[size_t(slot)] = offset;
    if (!WriteSlots(slots)) {
        SetBookmarkListText(-1);
        return;
    }
    const UInt8 noName[1] = {0};
    // UnsetBookmark leaves a slot's name behind, so a reused slot is cleared of it here. This
    // follows WriteSlots because SetBookmarkName refuses slots beyond gNumBookmarks.
    SetBookmarkName(slot, noName);
    ShowSlot(slot, offset);
}

void AppendStoredBookmark(SInt32 offset) {
    std::vector<SInt32> slots = ReadSlots();
    if (slots.size() >= 0x7FFF) return;
    // An empty slot is kept as -1 rather than skipped, so the bookmarks appended after it keep
    // their numbers.
    slots.push_back(offset < 0 ? -1 : offset);
    if (WriteSlots(slots)) ShowSlot(SInt16(slots.size() - 1), slots.back());
}

void UnsetBookmark(SInt16 slot) {
    std::vector<SInt32> slots = ReadSlots();
    if (slots.empty()) return;
    if (slot == -1) slot = SInt16(slots.size() - 1);
    if (slot >= 0 && size_t(slot) < slots.size()) {
        // The slot is emptied, not removed, so later bookmarks keep their numbers. From 10, 20,
        // 30, unsetting slot 1 leaves 10, -1, 30; unsetting slot 2 after that leaves only 10, as
        // ShortenBookmarkList trims the empty end.
        slots[size_t(slot)] = -1;
        WriteSlots(slots);
        ShowSlot(slot, -1);
    }
    ShortenBookmarkList();
    MarkDocumentChanged();
}

void ShortenBookmarkList() {
    std::vector<SInt32> slots = ReadSlots();
    const size_t before = slots.size();
    while (!slots.empty() && slots.back() == -1)
        slots.pop_back();
    if (slots.size() == before) return;
    std::vector<std::string> names = ReadNames();
    // Names of the trimmed slots go as well, or a slot appended later would inherit one.
    if (names.size() > slots.size()) names.resize(slots.size());
    WriteSlots(slots);
    WriteNames(names);
    FitBookmarksMenu();
    SetBookmarkListText(-1);
}

// Closes the gaps while keeping the order, or with all set removes everything. Slots -1, 50, -1,
// 20 become 50, 20, each with its name, so bookmarks can change number.
void CleanUpBookmarkList(SInt16 all) {
    std::vector<SInt32> slots = ReadSlots();
    std::vector<std::string> names = ReadNames();
    std::vector<SInt32> kept;
    std::vector<std::string> keptNames;
    for (size_t i = 0; i < slots.size(); ++i) {
        if (all || slots[i] == -1) continue;
        kept.push_back(slots[i]);
        keptNames.push_back(i < names.size() ? names[i] : std::string());
    }
    if (all) {
        if (gBookmarkList) DisposeHandle(gBookmarkList);
        gBookmarkList = nullptr;
        gNumBookmarks = 0;
    } else if (kept.size() != slots.size() && !WriteSlots(kept)) {
        // Leaves before the names are written, so they still match the slots that stayed.
        return;
    }
    WriteNames(keptNames);
    FitBookmarksMenu();
    // When slots were removed, the first of these calls finds a different row count and rebuilds
    // the whole list.
    for (size_t i = 0; i < kept.size() && i < 10; ++i)
        SetBookmarkListText(SInt16(i));
    // With nothing kept the loop above never runs, so the rebuild is asked for here.
    if (kept.empty()) SetBookmarkListText(-1);
}

void SortBookmarkList() {
    std::vector<SInt32> slots = ReadSlots();
    if (slots.empty()) return;
    std::vector<std::string> names = ReadNames();
    // Gives every slot a name, empty if need be, so that names can travel with their offsets.
    names.resize(slots.size());
    std::vector<std::pair<SInt32, std::string>> pairs;
    for (size_t i = 0; i < slots.size(); ++i)
        pairs.emplace_back(slots[i], names[i]);
    // Empty slots hold -1 and so come first: 300, -1, 100 becomes -1, 100, 300. Bookmarks at the
    // same offset keep their earlier order.
    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < pairs.size(); ++i) {
        slots[i] = pairs[i].first;
        names[i] = pairs[i].second;
    }
    if (!WriteSlots(slots)) return;
    WriteNames(names);
    for (size_t i = 0; i < slots.size(); ++i)
        ShowSlot(SInt16(i), slots[i]);
}

// Gives -1 both for an empty slot and for one that does not exist, so callers need only test for a
// negative result.
SInt32 GetBookmarkOffset(SInt16 slot) {
    if (!gBookmarkList || slot < 0 || slot >= gNumBookmarks ||
        Size(slot + 1) * 4 > GetHandleSize(gBookmarkList))
        return -1;
    SInt32 offset;
    std::memcpy(&offset, *gBookmarkList + Size(slot) * 4, 4);
    return offset;
}

void SetBookmarkName(SInt16 slot, ConstStr255Param name) {
    if (slot < 0 || slot >= gNumBookmarks || !name) return;
    std::vector<std::string> names = ReadNames();
    const std::string text(PStringView(name));
    // Slots past the names' count have no name already.
    if (text.empty() && size_t(slot) >= names.size()) return;
    // Fills the gap with empty names, so that this one sits at its slot's position.
    if (names.size() <= size_t(slot)) names.resize(size_t(slot) + 1);
    names[size_t(slot)] = text;
    WriteNames(names);
}

void DeleteBookmarkName(SInt16 slot) {
    std::vector<std::string> names = ReadNames();
    if (slot < 0 || size_t(slot) >= names.size()) return;
    // Later names move down by one: after deleting slot 0 of A, B, C, B belongs to slot 0. The
    // slots themselves are not touched; to blank a name in place, pass an empty one to
    // SetBookmarkName.
    names.erase(names.begin() + slot);
    WriteNames(names);
}

// The result points to one shared buffer, overwritten by the next call that finds a name, so copy
// it before asking for another. An unnamed slot gives null, not an empty string.
StringPtr GetBookmarkName(SInt16 slot) {
    Str255& buffer = gBookmarkNameText;
    if (!gBookmarkNames || slot < 0) return nullptr;
    const std::vector<std::string> names = ReadNames();
    if (size_t(slot) >= names.size() || names[size_t(slot)].empty()) return nullptr;
    const std::string& name = names[size_t(slot)];
    buffer[0] = UInt8(name.size());
    // Fits the buffer, as names read from one-byte lengths have at most 255 characters.
    std::memcpy(buffer + 1, name.data(), name.size());
    return buffer;
}

// An insertion moves what follows it. A deletion moves each bookmark by its own offset: one inside the
// removed run goes to the run's start, one after it moves back by the run's length, and only a bookmark
// that lands where another already stands is dropped.
void PrompterSide::AdjustBookmarks(SInt32 offset, SInt32 newLength, SInt32 oldLength) {
    // The links keep their text through the same edit.
    AdjustHypertext(offset, newLength, oldLength);
    const SInt32 d = newLength - oldLength;
    if (d == 0 || !gBookmarkList || gNumBookmarks <= 0) return;
    // The slots are changed in place. The pointer is taken after AdjustHypertext and holds only
    // while nothing moves memory, so no allocating call belongs in the loops below.
    SInt32* slots = reinterpret_cast<SInt32*>(*gBookmarkList);
    const SInt32 count = SInt32(std::min(Size(gNumBookmarks), GetHandleSize(gBookmarkList) / 4));
    if (d > 0) {
        // A bookmark exactly at the insertion point stays: 5 characters put in at 100 leave 100
        // alone and move 101 to 106.
        for (SInt32 i = 0; i < count; ++i)
            if (slots[i] != -1 && slots[i] > offset) slots[i] += d;
        return;
    }
    // The first offset past the net loss. Removing 20 characters at 100 makes it 120: a bookmark
    // at 150 moves to 130, while those at 110 and 120 both land on 100.
    const SInt32 end = offset - d;
    // Looked up over all slots first, so a bookmark already at the start keeps its place even if
    // its slot comes after one that would land there.
    bool startTaken = false;
    for (SInt32 i = 0; i < count; ++i)
        startTaken = startTaken || slots[i] == offset;
    for (SInt32 i = 0; i < count; ++i) {
        SInt32& b = slots[i];
        if (b == -1 || b < offset || b == offset) continue;
        const SInt32 moved = b >= end ? b + d : offset;
        if (moved != offset) {
            b = moved;
        } else if (startTaken) {
            // The slot is emptied rather than removed, so the others keep their numbers.
            b = -1;
        } else {
            b = offset;
            startTaken = true;
        }
    }
}

// Searches in slot order, forward for direction 1 or more and backward otherwise, and takes the
// first match. That is the nearest bookmark only if the slots are in text order: with 300, 100 and
// offset 50, forward gives 300. A bookmark at the offset itself matches, so callers step past it
// by adding the direction.
SInt32 GetNextBookMark(SInt32 offset, SInt16 direction, SInt16* slot) {
    if (slot) *slot = -1;
    if (!gBookmarkList) return -1;
    const SInt32* slots = reinterpret_cast<const SInt32*>(*gBookmarkList);
    const SInt32 count = SInt32(std::min(Size(gNumBookmarks), GetHandleSize(gBookmarkList) / 4));
    if (direction >= 1) {
        for (SInt32 i = 0; i < count; ++i)
            if (slots[i] != -1 && slots[i] >= offset) {
                if (slot) *slot = SInt16(i);
                return slots[i];
            }
    } else {
        for (SInt32 i = count - 1; i >= 0; --i)
            if (slots[i] != -1 && slots[i] <= offset) {
                if (slot) *slot = SInt16(i);
                return slots[i];
            }
    }
    return -1;
}

SInt32 GetDistanceToNextBookmark(SInt32* offset) {
    if (offset) *offset = -1;
    if (!gBookmarkList) return kNoBookmarkAhead;
    const SInt16 direction = GetPref(gThePreferences, kPrefScrollDirection) >= 1 ? 1 : -1;
    // Looked for from the line at the cue, and brought across it: the presenter reads there.
    SInt32 b = GetNextBookMark(GetScrollCuePositionCharacter(nullptr), direction, nullptr);
    // Bookmarks on the line the text paused at are left behind, however many there are.
    for (SInt32 passes = 0; b != -1 && StandsWherePaused(b) && passes < gNumBookmarks; ++passes)
        b = GetNextBookMark(b + direction, direction, nullptr);
    // Tested again because the loop above can also end on its pass limit.
    if (b == -1 || StandsWherePaused(b)) return kNoBookmarkAhead;
    if (offset) *offset = b;
    return DistanceToLineAtCue(b);
}

SInt32 GetNextPage(SInt32 offset, SInt32* line) {
    const SInt32 b = GetNextBookMark(offset, 1, nullptr);
    // The line is -1 when no bookmark was found or there is no prompter text to measure in.
    if (line) *line = (b >= 0 && ScrollWEHandle) ? WEOffsetToLine(b, ScrollWEHandle) : -1;
    return b;
}

SInt32 GetPreviousPage(SInt32 offset, SInt32* line) {
    const SInt32 b = GetNextBookMark(offset, -1, nullptr);
    if (line) *line = (b >= 0 && ScrollWEHandle) ? WEOffsetToLine(b, ScrollWEHandle) : -1;
    return b;
}

bool GoToBookmark(SInt16 slot) {
    const SInt32 offset = GetBookmarkOffset(slot);
    // An empty or missing slot moves nothing, and the caller learns of it from the result.
    if (offset < 0) return false;
    ScrollLineToCue(offset, 0);
    return true;
}
