// The menu's queue commands: a new queue holding the open script, a script opened into the queue, and
// the preference set a queue element asks for when it is loaded.
#include "media/queue_records.h"

#include "foundation/file_dialogs.h"
#include "foundation/mac_roman_case.h"
#include "media/media_windows.h"
#include "media/script_queue.h"
#include "platform/events.h"
#include "platform/menus.h"
#include "platform/pstring.h"
#include "platform/text_encoding.h"
#include "prefs/preference_sets.h"
#include "resource_names.h"
#include "session/commands.h"
#include "session/menu_slots.h"
#include "session/open_purposes.h"
#include "session/script_document.h"
#include "session/script_queue_state.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"

#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr SInt16 kInsertQueueElement = 2;

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (MacRomanToLower(UInt8(a[i])) != MacRomanToLower(UInt8(b[i]))) return false;
    return true;
}

// The sets menu's item of a set named in a queue element. The menu names each set with its ID after it,
// while the queue dialog stores the set's own name, so the name is looked up among the sets when it is not
// an item's whole text.
SInt16 FindSetItem(MenuRef menu, const std::string& name) {
    Str255 text;
    SetPString(text, name);
    if (const SInt16 item = FindNameInMenu(menu, text); item > 0) return item;
    std::vector<PreferenceSetEntry> sets;
    if (ListPreferenceSets(sets) != noErr) return 0;
    for (const PreferenceSetEntry& set : sets)
        if (SameNameIgnoringCase(set.name, name)) {
            SetPString(text, set.name + " (" + std::to_string(set.id) + ")");
            return FindNameInMenu(menu, text);
        }
    return 0;
}

} // namespace

void RegisterQueueElement(SInt32 index) {
    if (index < 0 || index >= GetQueueElementCount(gQueue)) return;
    if (!GetQueueFlag(gQueue, index, QueueFlag::ApplySet)) return;
    const std::string name = Utf8ToMacRoman(GetQueueText(gQueue, index, QueueText::SetName));
    if (name.empty()) return;
    // The user's own set of that name, else the built-in one.
    if (const SInt16 item = FindSetItem(MenuResToMenuRef(kUserSetsMenuID), name); item > 0) {
        DoCommand((SInt32(kUserSetsMenuID) << 16) + item);
        return;
    }
    Str255 text;
    SetPString(text, name);
    if (const SInt16 item = FindNameInMenu(GetProgramMenu(kBuiltInSetsMenuSlot), text); item > 0)
        DoCommand((SInt32(kBuiltInSetsMenuID) << 16) + item);
}

void DoNewQueue() {
    DisposeQueue();
    gQueue = CreateNewQueue(0);
    if (!gQueue) {
        SysBeep(10);
        return;
    }
    gQueueIsDirty = true;
    if (AddToQueueList(gQueue, -1) != noErr) return;
    SetQueueOpeningIndex(gQueue, 0);
    SetQueueElementFile(gQueue, 0, gDocument.outName, gOutPath);
    // On air the script shown is the new queue's one element: it goes on where it is rather than being read
    // again from its top.
    if (gShow.mode && KeepScriptOnAir(0)) return;
    if (!SetScriptMenu(true) || CountScriptMenuItems() < 1) return;
    SInt16 item = FindScriptMenuItem(gDocument.currentScript);
    if (item < 1) item = 1;
    CheckScriptMenuItem(SInt16(gDocument.currentScriptItem));
    SetDocumentCurrentScriptItem(item);
    CheckScriptMenuItem(item);
    EnableWhenSelect();
    RegisterQueueElement(item - 1);
    ShowText(item);
}

void DoOpenIntoQueue() {
    if (!gQueue) return;
    if (gGlobalSpecPtr && !gGlobalSpecPtr->empty()) {
        gIdflag = kOpenQueueElement;
        gQueueOpenFlag = kInsertQueueElement;
        DoOpen(*gGlobalSpecPtr);
        return;
    }
    InitCursor();
    StartTextOpenDialog(kOpenIntoQueuePrompt, kOpenQueueElement);
}

bool KeepScriptOnAir(SInt32 onAir) {
    // The menu is rebuilt from the queue without erasing the prompter; rebuilding forgets which item is
    // current, which is then set from the element rather than looked up by a name two elements may share.
    if (!SetScriptMenu(false)) return false;
    if (onAir < 0 || onAir >= CountScriptMenuItems() || onAir >= GetQueueElementCount(gQueue)) return false;
    const SInt16 item = SInt16(onAir + 1);
    SetDocumentCurrentScriptItem(item);
    SetDocumentCurrentScript(GetScriptMenuItemText(item));
    SetQueueCurrentIndex(gQueue, onAir);
    CheckScriptMenuItem(item);
    EnableWhenSelect();
    return true;
}
