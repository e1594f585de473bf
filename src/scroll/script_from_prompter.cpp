// Taking the script back from the text view it was typed into (the prompter's or the edit window's), so
// that saving, speaking and the scroll position work on what the user sees.
#include "scroll/script_from_prompter.h"
#include "platform/memory.h"
#include "scroll/edit_window.h"
#include "scroll/prompter_side.h"
#include "scroll/prompter_window.h"
#include "scroll/scroll_engine.h"
#include "session/overlay_room.h"
#include "session/session_globals.h"
#include "textengine/overlay_insertions.h"
#include "textengine/text_engine.h"

#include <algorithm>
#include <cstring>

namespace {

// The edit window's text with its added returns taken out; the styles stay the script's own, the edit
// window showing one format over the whole text.
bool TakeScriptFromEditWindow() {
    Handle text = WEGetText(EditWEHandle);
    const SInt32 length = WEGetTextLength(EditWEHandle);
    Handle copy = nullptr;
    if (!text || PtrToHand(*text, &copy, length) != noErr) return false;
    const SInt32 scriptLength =
        RemoveFakeReturns(gEditWindowState.view.fakes, reinterpret_cast<UInt8*>(*copy), length);
    SetHandleSize(copy, scriptLength);
    if (myTextResource) DisposeHandle(myTextResource);
    myTextResource = copy;
    return true;
}

void NoteScriptTakenFromPrompter() {
    gScriptTakenFromPrompter = {ScrollWEHandle, myTextResource, WEGetModCount(ScrollWEHandle),
                                WEGetTextLength(ScrollWEHandle)};
}

// The engine copies runs in the memory form the script keeps: the run count, a format word (3 for the
// script), then the runs. The runs alone are copied, not the text.
void TakeStylesFromPrompter(Size length) {
    Handle styles = NewHandle(0);
    if (styles && WECopyRange(0, length, nullptr, styles, nullptr, ScrollWEHandle) == noErr &&
        GetHandleSize(styles) >= 4) {
        RemoveOverlayInsertionsFromStyles(gAAAAddedForOverlays, styles);
        const UInt16 format = 3;
        std::memcpy(*styles + 2, &format, 2);
        if (myStyle) DisposeHandle(myStyle);
        myStyle = styles;
        styles = nullptr;
    }
    if (styles) DisposeHandle(styles);
}

} // namespace

// The script is taken out of the edit window when it is open and its view holds the script (unless the
// prompter is asked for), else out of the prompter's text box with its styles; never from a capitals copy
// made for scrolling. A view never filled holds only what was typed into it, never the script.
void PrompterSide::GetNewText(SInt16 fromPrompter) {
    if (!fromPrompter && gEditWindowState.opened.window && EditWEHandle &&
        gEditWindowState.view.holdsScript) {
        if (TakeScriptFromEditWindow()) gTextHasChanged = false;
        return;
    }
    if (!ScrollWEHandle || gScrollingInAllCAPS) return;
    Handle text = WEGetText(ScrollWEHandle);
    const Size length = Size(WEGetTextLength(ScrollWEHandle));
    Handle copy = nullptr;
    if (!text || PtrToHand(*text, &copy, length) != noErr) return;
    // Filler that makes room for overlay pictures lives only in the prompter.
    if (!gAAAAddedForOverlays.empty())
        SetHandleSize(copy, RemoveOverlayInsertions(gAAAAddedForOverlays, reinterpret_cast<UInt8*>(*copy),
                                                    SInt32(length)));
    if (myTextResource) DisposeHandle(myTextResource);
    myTextResource = copy;
    TakeStylesFromPrompter(length);
    NoteScriptTakenFromPrompter();
}

bool ScriptInStepWithPrompter() {
    const ScriptTakenFromPrompter& taken = gScriptTakenFromPrompter;
    return ScrollWEHandle && myTextResource && !gScrollingInAllCAPS && gAAAAddedForOverlays.empty() &&
           taken.we == ScrollWEHandle && taken.text == myTextResource &&
           taken.edits == WEGetModCount(ScrollWEHandle) && taken.length == WEGetTextLength(ScrollWEHandle) &&
           taken.length == SInt32(GetHandleSize(myTextResource));
}

void TakeScriptChangeFromPrompter(SInt32 from, SInt32 to) {
    if (!ScrollWEHandle || gScrollingInAllCAPS) return;
    Handle text = WEGetText(ScrollWEHandle);
    const SInt32 length = WEGetTextLength(ScrollWEHandle);
    const SInt32 oldLength = myTextResource ? SInt32(GetHandleSize(myTextResource)) : 0;
    from = std::clamp(from, SInt32(0), oldLength);
    to = std::clamp(to, from, oldLength);
    const SInt32 changed = to + (length - oldLength) - from;
    // Filler for pictures puts the prompter's offsets apart from the script's; the whole text is taken then.
    if (!text || !myTextResource || !gAAAAddedForOverlays.empty() || changed < 0 ||
        IsHandleLocked(myTextResource)) {
        GetNewText(1);
        return;
    }
    if (SpliceHandle(myTextResource, from, to - from, *text + from, changed) != noErr) {
        GetNewText(1);
        return;
    }
    TakeStylesFromPrompter(length);
    NoteScriptTakenFromPrompter();
}
