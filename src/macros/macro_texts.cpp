// The program's texts as macro commands choose them by text selector, and the check of file names that
// macros hand to the program.
#include "macros/macro_texts.h"
#include "session/prompter_state.h"

#include "foundation/error_dialog.h"
#include "foundation/window_registry.h"
#include "macros/macro_windows.h"
#include "platform/memory.h"
#include "session/macro_state.h"
#include "session/prompter_calls.h"
#include "session/session_globals.h"
#include "session/tool_text_views.h"
#include "textengine/text_engine.h"

namespace {

// By selector: 0 and 1 both name the script.
const MacroTextPlace kTextPlaces[kLastTextSelector + 1] = {
    {kPrompterWindowReference, &ScrollWEHandle},     {kPrompterWindowReference, &ScrollWEHandle},
    {kNonverbalWindowReference, &NonverbalWEHandle}, {kMacroEditorWindowReference, &MacroEditWEHandle},
    {kHelpWindowReference, &HelpWEHandle},
};

} // namespace

const MacroTextPlace* MacroTextPlaceOf(SInt32 selector) {
    // The table has kLastTextSelector + 1 entries, so the last selector itself is still a valid
    // index, while a negative one or 5 gives null.
    return selector >= 0 && selector <= kLastTextSelector ? &kTextPlaces[selector] : nullptr;
}

WEReference MacroTextView(SInt32 selector) {
    const MacroTextPlace* place = MacroTextPlaceOf(selector);
    // The table holds the address of each view's global, not the view, so this reads whichever
    // view is set at the moment of the call; a caller must still expect null from a valid
    // selector.
    return place ? *place->view : nullptr;
}

WindowPtr MacroTextWindow(SInt32 selector) {
    const MacroTextPlace* place = MacroTextPlaceOf(selector);
    return place ? RegisteredWindowPtr(place->reference) : nullptr;
}

std::string MacroTextOf(SInt32 selector) {
    Handle text = nullptr;
    SInt32 length = 0;
    if (selector == 0 || selector == 1) {
        // The script is taken from myTextResource after this call brings it up to date, not from
        // the view that the table lists for selectors 0 and 1.
        GetNewText(0);
        text = myTextResource;
        length = text ? SInt32(GetHandleSize(text)) : 0;
    } else if (WEReference view = MacroTextView(selector)) {
        text = WEGetText(view);
        length = WEGetTextLength(view);
    }
    // The handle, its block and the length are all checked before the bytes are copied; the caller
    // gets its own string and never has to dispose of the handle.
    if (!text || !*text || length <= 0) return std::string();
    return std::string(*text, size_t(length));
}

bool IsPlainMacroFileName(std::string_view name) {
    if (name.empty() || name == "." || name.find("..") != std::string_view::npos) return false;
    // The cast keeps Mac Roman letters usable: where char is signed, byte 0x8A would be -118 and
    // would count as a control character.
    for (char c : name)
        if (c == '/' || c == '\\' || c == ':' || UInt8(c) < 0x20) return false;
    return true;
}

bool MacroMayUseFileName(std::string_view name) {
    if (IsPlainMacroFileName(name)) return true;
    // An empty name is refused without a message, so a caller that gets false cannot assume the
    // user was told.
    if (!name.empty())
        DoErrorMessageText(std::string(gLinkCommandRunning ? "A link in the script" : "A macro") +
                           " cannot use the file name \"" + std::string(name) +
                           "\": " + (gLinkCommandRunning ? "a link" : "a macro") +
                           " names a file by its name alone, without \"/\", \":\" or \"..\", and it "
                           "is looked for in the script's folder and the program's folders.");
    return false;
}

bool MacroStillRuns(const MacroStruct* macro) {
    if (!macro) return false;
    // The stand-alone record is compared on its own and need not be in gTheMacros. Only addresses
    // are compared, here and below, so nothing is read through macro.
    if (macro == mySimpleMacro) return true;
    for (const MacroStruct* running : gTheMacros)
        if (running == macro) return true;
    return false;
}
