// The macro commands that switch the prompter between edit and scroll mode and turn its output, through
// the same menu commands the operator uses; the rest of their groups go on to their own handlers.
#include "foundation/window_references.h"
#include "macros/macro_dispatch.h"
#include "macros/prompter_menu_commands.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "resource_names.h"
#include "session/commands.h"
#include "session/macro_state.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"

// A setting switched by its menu item, only when it differs from the wanted one (32000: the opposite).
void SwitchByMenu(const MacroSlots& p, bool current, SInt16 menu, SInt16 item) {
    if (!p.Given(0)) return;
    const bool wanted = p.Number(0) == kMacroToggle ? !current : p.Number(0) != 0;
    if (wanted != current) ForcePrompterCommand(menu, item);
}

MacroAnswer DoDisplayMacroCommand(SInt16 command, const MacroSlots& p, MacroStruct* macro) {
    switch (command) {
    case kCmdMirrorVertically:
        SwitchByMenu(p, GetPref(gThePreferences, kPrefMirror) != 0, kWindowsMenuID, kMirrorItem);
        return true;
    case kCmdMirrorHorizontally:
        SwitchByMenu(p, GetPref(gThePreferences, kPrefFlip) != 0, kWindowsMenuID, kFlipItem);
        return true;
    default:
        return DoPreferenceMacroCommand(command, p, macro);
    }
}

MacroAnswer DoScrollingMacroCommand(SInt16 command, const MacroSlots& p, MacroStruct* macro) {
    switch (command) {
    case kCmdEditMode: {
        if (!p.Given(0)) return true;
        const bool on = p.Number(0) == kMacroToggle ? !gEditOn : p.Number(0) != 0;
        if (on && !gEditOn) ForcePrompterCommand(kScrollMenuID, kEditModeItem);
        if (!on && gScrollOn == 0) ForcePrompterCommand(kScrollMenuID, kScrollItem);
        return true;
    }
    case kCmdScrollMode: {
        SInt32 wanted = 1;
        if (p.Given(0))
            wanted = p.Number(0) == kMacroToggle ? (gScrollOn != 1 ? 1 : 0) : p.Number(0);
        else if (p.Given(1))
            wanted = p.Number(1);
        if (wanted != 0 && wanted != 1 && wanted != 3) return true;
        // Edit, Scroll, and (item 3) scrolling with the text still editable.
        const SInt16 item = wanted == 0 ? kEditModeItem : wanted == 1 ? kScrollItem : kScrollEditableItem;
        if (wanted != gScrollOn) ForcePrompterCommand(kScrollMenuID, item);
        return true;
    }
    default:
        return DoPacingMacroCommand(command, p, macro);
    }
}
