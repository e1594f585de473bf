// Home, End, Page Up and Page Down in the windows that scroll by them: a text view scrolls by pixels, a
// list by rows, and with option the caret goes to the view's start, end or middle.
#include "shell/input_dispatch.h"

#include "macros/functions_window_state.h"
#include "macros/macro_editor_state.h"
#include "macros/macro_windows.h"
#include "platform/events.h"
#include "scroll/bookmark_list_window.h"
#include "scroll/cue_marker.h"
#include "scroll/edit_window.h"
#include "scroll/prompter_window.h"
#include "scroll/scroll_engine.h"
#include "scroll/scroll_position.h"
#include "scroll/scroll_windows.h"
#include "session/prompter_state.h"
#include "session/session_globals.h"
#include "textengine/text_engine.h"
#include "texttools/hypertext_window_state.h"
#include "texttools/text_tool_windows.h"

namespace {

// The end of any text, for moves that go as far as they can.
constexpr SInt32 kFarAway = 1073741823;

// Home, End, Page Up and Page Down in a text view, which scrolls by pixels (negative towards the end); with
// option the caret goes to the start, the end or the middle of the view.
struct TextPageView {
    WEReference text;
    SInt32 currentPos;
    SInt32 pageSize;
    void (*scroll)(SInt32 pixels);
    SInt32 (*middleCharacter)();
};

void PageTextView(const TextPageView& view, UInt8 character, bool option) {
    SInt32 caret = -1;
    switch (character) {
    case kHomeCharCode:
        view.scroll(-view.currentPos);
        caret = 0;
        break;
    case kEndCharCode:
        view.scroll(-kFarAway);
        caret = kFarAway;
        break;
    default:
        view.scroll(character == kPageUpCharCode ? view.pageSize : -view.pageSize);
        if (option) caret = view.middleCharacter();
        break;
    }
    if (option && view.text && caret >= 0) WESetSelection(caret, caret, 0, view.text);
}

// The same keys in a list, which scrolls by rows (positive towards the end).
void PageList(void (*scroll)(SInt32 rows), SInt32 home, SInt16 pageSize, UInt8 character) {
    switch (character) {
    case kHomeCharCode:
        return scroll(home);
    case kEndCharCode:
        return scroll(32767);
    case kPageUpCharCode:
        return scroll(-pageSize);
    default:
        return scroll(pageSize);
    }
}

} // namespace

void PrompterPageKey(UInt8 character, bool option) {
    if (gDisableScrollKeys || !ScrollWEHandle) return;
    PageTextView({ScrollWEHandle, SInt32(gScrollCurrentPos), gScrollPageScrollSize,
                  [](SInt32 pixels) { ScrollScrollThisMuch(pixels, 0); },
                  [] { return GetScrollMiddleofScreenCharacter(GetCueScrollRectPosition()); }},
                 character, option);
    GetCurrentScrollPos();
}

void EditWindowPageKey(UInt8 character, bool option) {
    PageTextView({EditWEHandle, gEditWindowState.view.currentPos, gEditWindowState.view.pageScrollSize,
                  EditScrollThisMuch, [] { return GetEditMiddleofScreenCharacter(GetCueScreenPosition()); }},
                 character, option);
}

void MacroEditorPageKey(UInt8 character, bool option) {
    PageTextView({MacroEditWEHandle, gMacroEditorState.currentPos, gMacroEditorState.pageScrollSize,
                  MacroEditorScrollThisMuch,
                  [] { return GetMacroEditorMiddleofScreenCharacter(GetCueScreenPosition()); }},
                 character, option);
}

void BookmarkListPageKey(UInt8 character, bool) {
    PageList([](SInt32 rows) { BookmarkScrollThisMuch(SInt16(rows)); }, -32767,
             gBookmarkListWindowState.pageScrollSize, character);
}

void FunctionsPageKey(UInt8 character, bool) {
    PageList(FunctionsScrollThisMuch, -SInt16(gFunctionsWindowState.currentPos / 12),
             gFunctionsWindowState.pageScrollSize, character);
}

void HypertextPageKey(UInt8 character, bool) {
    PageList(HypertextScrollThisMuch, -32767, gHypertextWindowState.pageScrollSize, character);
}
