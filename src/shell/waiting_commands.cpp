// The menu commands whose code is not written yet, with the part of the program each waits for: their
// items stay greyed, and a macro that forces one reaches only that part's stand-in.
#include "shell/commands.h"

namespace {

struct WaitingCommands {
    SInt16 menu;
    SInt16 first; // items first to last; 0 to 0 for every item of the menu
    SInt16 last;
    const char* waitsFor;
};

constexpr WaitingCommands kWaiting[] = {
    {kBookmarkToolsMenuID, kBookmarksFromFileItem, kBookmarksFromFileItem, "bookmarks from a file"},
};

} // namespace

const char* CommandWaitsFor(SInt16 menuID, SInt16 item) {
    for (const WaitingCommands& row : kWaiting)
        if (row.menu == menuID && (row.first == 0 || (item >= row.first && item <= row.last)))
            return row.waitsFor;
    return nullptr;
}
