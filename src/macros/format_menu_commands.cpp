// The macro commands that choose from the font, size, style and colour menus for a target text, as if the
// operator chose there, and the styled-text switch with its menu.
#include "foundation/keyword_dictionary.h"
#include "foundation/program_colors.h"
#include "foundation/window_references.h"
#include "foundation/window_registry.h"
#include "macros/macro_dispatch.h"
#include "macros/macro_editor_state.h"
#include "macros/macro_tables.h"
#include "macros/macro_windows.h"
#include "macros/prompter_menu_commands.h"
#include "platform/memory.h"
#include "platform/menus.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "resource_names.h"
#include "session/commands.h"
#include "session/macro_state.h"
#include "session/menu_slots.h"
#include "session/prompter_calls.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"

#include <algorithm>

namespace {

// Targets of the menu forms: the macro editor, the help window, and two markers the shell resolves.
enum : SInt32 { kTargetMacroEditor = 3, kTargetHelp = 4, kTargetMarkerA = 5, kTargetMarkerB = 6 };

// The window reference (or marker) gForceCommandFromMacro holds for a target; the prompter for any other.
SInt32 TargetReference(SInt32 target) {
    switch (target) {
    case kTargetMacroEditor:
        return kMacroEditorWindowReference;
    case kTargetHelp:
        return kHelpWindowReference;
    case kTargetMarkerA:
    case kTargetMarkerB:
        return target;
    default:
        return kPrompterWindowReference;
    }
}

void PerformFor(SInt32 target, SInt16 menu, SInt16 item) {
    gForceCommandFromMacro = TargetReference(target);
    DoCommand(MakeMenuCommand(menu, item));
    gForceCommandFromMacro = 0;
}

// The macro editor's format while the editor is closed is written straight into the preferences.
bool EditorClosed(SInt32 target) {
    return target == kTargetMacroEditor && !gMacroEditorState.opened.window;
}

void SetEditorFormat(void (*change)(TextFormatBlock&, SInt32), SInt32 value) {
    TextFormatBlock format = GetPref(gThePreferences, kPrefMacroEditorFormat);
    change(format, value);
    ChangePref(kPrefMacroEditorFormat, format);
}

void ChooseFont(const MacroSlots& p) {
    if (!p.Given(0)) return;
    const SInt32 target = p.Given(1) ? p.Number(1) : 0;
    if (EditorClosed(target)) {
        SetEditorFormat([](TextFormatBlock& f, SInt32 v) { f.font = SInt16(v); }, p.Number(0));
        return;
    }
    // The include flags take the number itself, 0 leaving the font out of the comparison.
    if (target == kTargetMarkerB) return PerformFor(target, kFontMenuID, p.Number(0) != 0 ? 1 : 0);
    const SInt16 item = FindFontMenuIDByFamilyID(SInt16(p.Number(0)));
    if (item <= 0) return;
    PerformFor(target, kFontMenuID, item);
}

void ChooseSize(const MacroSlots& p) {
    const SInt32 target = p.Given(1) ? p.Number(1) : 0;
    SInt32 size = 0;
    if (p.Given(0)) {
        size = p.Number(0);
    } else {
        WindowPtr window = GetWindowByReference(SInt16(TargetReference(target)), true);
        size = DoSizeDialog(window, 1);
    }
    // For the include flags 0 leaves the size out of the comparison.
    if (size < 0 || size > 32767 || (size == 0 && (target != kTargetMarkerB || !p.Given(0)))) return;
    if (EditorClosed(target)) {
        SetEditorFormat([](TextFormatBlock& f, SInt32 v) { f.size = SInt16(v); }, size);
        return;
    }
    gGlobalSize = SInt16(size);
    PerformFor(target, kSizeMenuID, 0);
}

void ChooseStyle(const MacroSlots& p) {
    if (!p.Given(0)) return;
    gGlobalStyle = SInt16(p.Given(1) ? std::clamp<SInt32>(p.Number(1), -32768, 32767) : 1);
    PerformFor(p.Given(2) ? p.Number(2) : 0, kStyleMenuID, SInt16(p.Number(0)));
}

void ChooseColour(const MacroSlots& p) {
    const SInt32 target = p.Given(4) ? p.Number(4) : 0;
    if (target == kTargetHelp && !RegisteredWindowPtr(kHelpWindowReference)) return;
    const bool rgb = p.Given(0) && p.Given(1) && p.Given(2);
    if (EditorClosed(target)) {
        RGBColor colour;
        if (!GetMacroColour(p, 0, &colour)) return;
        TextFormatBlock format = GetPref(gThePreferences, kPrefMacroEditorFormat);
        format.textColor = colour;
        ChangePref(kPrefMacroEditorFormat, format);
        return;
    }
    if (p.Given(3)) return PerformFor(target, kColorMenuID, SInt16(p.Number(3)));
    if (rgb) {
        gGlobalRed = UInt16(p.Number(0));
        gGlobalGreen = UInt16(p.Number(1));
        gGlobalBlue = UInt16(p.Number(2));
        return PerformFor(target, kColorMenuID, 0);
    }
    if (p.Given(0)) return PerformFor(target, kColorMenuID, SInt16(GetColorIDFromValue(p.Number(0))));
    PerformFor(0, kColorMenuID, kOtherColorItem);
}

// StyledText: while styled text is on its menu stands before the Windows menu.
void StyledText(const MacroSlots& p) {
    if (!p.Given(0)) return;
    const bool current = GetPref(gThePreferences, kPrefStyledText) != 0;
    const bool on = p.Wanted(0, current);
    if (on == current) return;
    ChangePref(kPrefStyledText, on ? 1 : 0);
    MenuRef& slot = myMenus[kStyledTextMenuSlot];
    if (on && !slot) {
        slot = GetMenu(kStyledTextMenuID);
        if (slot) InsertMenu(slot, kWindowsMenuID);
    } else if (!on && slot) {
        DeleteMenu(kStyledTextMenuID);
        DisposeMenu(slot);
        slot = nullptr;
    }
    if (!on && myStyle) {
        DisposeHandle(myStyle);
        myStyle = nullptr;
    }
    DrawMenuBar();
}

} // namespace

bool FontCommand(const MacroCall& call) {
    ChooseFont(call.p);
    return true;
}

bool SizeCommand(const MacroCall& call) {
    ChooseSize(call.p);
    return true;
}

bool StyleCommand(const MacroCall& call) {
    ChooseStyle(call.p);
    return true;
}

bool ColourCommand(const MacroCall& call) {
    ChooseColour(call.p);
    return true;
}

bool StyledTextCommand(const MacroCall& call) {
    StyledText(call.p);
    return true;
}
