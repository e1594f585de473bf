// Clicks in the help window: its buttons and pop-up, its opacity, the secondary click of its text, and the
// text itself, where a click on a link runs it and a double click selects a word.
#include "texttools/help_window.h"

#include "foundation/error_dialog.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"
#include "session/window_clicks.h"
#include "texttools/help_window_state.h"
#include "texttools/hypertext_window.h"
#include "texttools/search_texts.h"
#include "texttools/text_tool_windows.h"

#include <algorithm>
#include <string>
#include <string_view>

using namespace window_clicks;

namespace {

// Button counts from 1. The search dictionary's handler counts from 0, so a push on the third
// button reaches it as 2. Neither that path nor button 1 over the instructions records the push in
// buttonPushed, so a macro reading the field sees neither.
void HelpButtonPushed(SInt16 button) {
    if (gHelpWindowState.showingSearchDict) return ProcessSearchDictHelpButton(SInt16(button - 1));
    if (button == 1 && gHelpWindowState.instructionsShowing) {
        // With the contents page already up there is nothing to return to, and the push is
        // dropped.
        if (!gHelpWindowState.hyperShowing) ReturnHyperToHelp();
        return;
    }
    gHelpWindowState.buttonPushed = button;
}

void HelpTextClick(const PlatformEvent& event, Point point) {
    if (!HelpWEHandle) return;
    WEClick(point, event.modifiers, geeMouseDownTime, HelpWEHandle);
    if (event.clickCount >= 2) {
        SetHelpWindowScrolls();
        GetCurrentHelpPos();
    }
    if (gNumHypertext > 0) {
        SInt32 start = 0;
        SInt32 end = 0;
        WEGetSelection(&start, &end, 0, HelpWEHandle);
        // The lookup needs the selection WEClick has just set, and tests only its start. A link
        // over 10 to 14 fires for a start of 14 but not 15, and a drag begun before the link and
        // ending inside it fires nothing.
        const SInt32 link = ClickInWhichHyper(gHypertextList, gNumHypertext, start);
        SInt16 type = 0;
        Handle parameter = nullptr;
        // Index 0 is a valid link. The action is withheld when the link may not run, which can
        // involve asking the operator.
        if (link >= 0 && GetHypertextLinkAction(link, &type, &parameter)) ExecuteThisHyper(type, parameter);
    }
    SpeakSelectionWhenAsked(HelpWEHandle, kSpeakHelp);
    // Measured after the link has run, since a popup-message link opens this window afresh with
    // other text.
    WECalText(HelpWEHandle);
    HelpRecalText();
    SetHelpWindowScrolls();
    GetCurrentHelpPos();
}

} // namespace

// The first area that matches takes the click, and the text gets only what is left over.
void HelpWindowClick(const PlatformEvent& event, Point point) {
    if (InScrollBarColumn(gHelpWindowState.opened.window, point)) return TrackHelpScrollBar(point);
    if (SecondaryClick(event))
        return SecondaryTextClick(event, point, gHelpWindowState.opened.window, DragHelpRect);
    for (SInt16 button = 0; button < kHelpButtons; ++button) {
        if (!Inside(point, gHelpWindowState.buttonRect[button])) continue;
        // A press that began on a button is used up even when released elsewhere, so it never
        // falls through to the text.
        if (Released(gHelpWindowState.buttonRect[button])) HelpButtonPushed(SInt16(button + 1));
        geeMouseIsDown = false;
        return;
    }
    // Without a menu the rectangle is ignored and the later tests still run. Item 0 runs nothing.
    if (gHelpWindowState.popupMenu && Inside(point, gHelpWindowState.popupRect)) {
        if (const SInt16 item = ChooseHelpPopupItem(point)) ProcessSearchDictHelpPopupButton(item);
    } else if (Inside(point, gHelpWindowState.opacityRect)) {
        if (Released(gHelpWindowState.opacityRect)) {
            ToggleOpacity(gHelpWindowState.opened.window, gHelpWindowState.opacity);
            DrawHelpButtons();
        }
    } else if (Inside(point, gHelpWindowState.goBackRect)) {
        if (Released(gHelpWindowState.goBackRect))
            DoErrorMessageText("Put something here to make help go back");
    } else if (!Inside(point, gHelpWindowState.extraRect) && !gHelpWindowState.opened.dialog) {
        HelpTextClick(event, point);
    }
    geeMouseIsDown = false;
}
