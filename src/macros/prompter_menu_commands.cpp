// Menu commands that macro commands perform on the prompter: a setting switched by its menu item, and the
// prompter laid out again after a setting that changes its geometry.
#include "macros/prompter_menu_commands.h"

#include "foundation/window_references.h"
#include "foundation/window_registry.h"
#include "platform/geometry.h"
#include "session/prompter_calls.h"
#include "session/session_globals.h"

void SwitchByMenu(const MacroSlots& p, bool current, SInt16 menu, SInt16 item) {
    if (!p.Given(0)) return;
    const bool wanted = p.Wanted(0, current);
    if (wanted != current) ForcePrompterCommand(menu, item);
}

void ResizePrompter() {
    if (gShow.mode) FlipScreenRects(0);
    if (!RegisteredWindowPtr(kPrompterWindowReference)) return;
    const Rect content = GetScrollWindowContent();
    ShortNewScrollWindowSize(SInt16(RectWidth(content)), SInt16(RectHeight(content)));
}
