// Clicks in the hypertext drawer: a row of its list selects that link in the script.
#include "texttools/hypertext_window.h"

#include "session/session_globals.h"
#include "session/window_clicks.h"
#include "texttools/text_tool_windows.h"

#include <algorithm>
#include <string>
#include <string_view>

using namespace window_clicks;

// Offers a click to the window's corner first and then to the list, and makes the row the list
// reports as selected the selected link.
void HypertextDrawerClick(const PlatformEvent& event, Point point) {
    if (CornerClick(gHypertextWindowState.drawer.window, point)) return;
    if (gHypertextWindowState.list) {
        ListClick(gHypertextWindowState.list, FormatStyle(kPrefBookmarkFormat), event, point);
        const SInt16 row = SelectedRow(gHypertextWindowState.list);
        if (row >= 0) {
            SelectHypertext(row, 0, 127);
            Cell next{SInt16(row + 1), 0};
            // When the row below is selected too, the selection spans several links, so no single
            // one is current and linkSelected becomes -1.
            if (LGetSelect(false, &next, gHypertextWindowState.list)) {
                gHypertextWindowState.linkSelected = -1;
                SetHypertextNumAndCurrent();
            }
        }
    }
    geeMouseIsDown = false;
    GetCurrentHypertextDrawerPos();
}
