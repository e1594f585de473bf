// The functions window's search field keeps the keyboard only while it is there to type into.
#include "macros/functions_window_state.h"
#include "shell/tool_window_clicks.h"

#include "macros/macro_windows.h"
#include "shell/event_handlers.h"

void ForgetStaleSearchFocus() {
    if (!gFunctionsWindowState.searchField || gFunctionsWindowState.listSelect != kFunctionsSearchGroup)
        gFunctionsWindowState.searchHasFocus = false;
}
