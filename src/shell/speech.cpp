// Speech of texts and of the script through the shell's speech channel.
#include "foundation/window_registry.h"
#include "session/shell_calls.h"

#include "foundation/checked_wrappers.h"
#include "macros/macro_windows.h"
#include "platform/memory.h"
#include "platform/windows.h"
#include "scroll/edit_window.h"
#include "scroll/prompter_window.h"
#include "scroll/scroll_engine.h"
#include "scroll/scroll_windows.h"
#include "scroll/tool_windows.h"
#include "session/session_globals.h"
#include "shell/shell_side.h"
#include "textengine/text_engine.h"
#include "texttools/search_texts.h"

#include <algorithm>
#include <vector>

namespace {

// The speech engine reads plain ASCII; the rest of Mac Roman would come out as noise.
void BlankHighBytes(UInt8* text, SInt32 length) {
    for (SInt32 i = 0; i < length; ++i)
        if (text[i] >= 128) text[i] = ' ';
}

// Copies from..to of text (an empty range: all of it) into a new speech buffer and speaks it.
OSErr SpeakRange(const char* text, SInt32 size, SInt32 from, SInt32 to) {
    from = std::clamp<SInt32>(from, 0, size);
    to = std::clamp<SInt32>(to, from, size);
    if (from == to) {
        from = 0;
        to = size;
    }
    if (to == from) return noErr;
    Ptr buffer = MyNewPtr(to - from, 0);
    if (!buffer) return memFullErr;
    BlockMove(text + from, buffer, to - from);
    BlankHighBytes(reinterpret_cast<UInt8*>(buffer), to - from);
    gSpeechBuffer = buffer;
    return SpeakText(gChan, buffer, to - from);
}

// A text view's range, or its selection when start is -1.
OSErr SpeakView(WEReference view, SInt32 start, SInt32 end) {
    if (!view) return noErr;
    if (start == -1) WEGetSelection(&start, &end, 0, view);
    Handle text = WEGetText(view);
    if (!text) return noErr;
    return SpeakRange(*text, WEGetTextLength(view), start, end);
}

} // namespace

OSErr ShellSide::SpeakThisText(SpeechChannel channel, const void* text, SInt32 length) {
    if (!channel) return speechUnavailableErr;
    if (!text || length < 0) return paramErr;
    std::vector<UInt8> copy(static_cast<const UInt8*>(text), static_cast<const UInt8*>(text) + length);
    BlankHighBytes(copy.data(), length);
    return SpeakText(channel, copy.data(), length);
}

OSErr ShellSide::StartSpeakingSelected(SInt32 start, SInt32 end, SInt16 source) {
    StopSpeech(gChan);
    if (gSpeechBuffer && !IsSpeaking(gChan)) MyDisposePtr(gSpeechBuffer, ORVALIS_HERE);
    if (!IsSpeaking(gChan)) gSpeechBuffer = nullptr;
    gSpeakingHelpText = false;
    if (!gChan || !myTextResource) return noErr;
    switch (source) {
    case kSpeakMacroEditor:
        return SpeakView(MacroEditWEHandle, start, end);
    case kSpeakNonverbal:
        return SpeakView(NonverbalWEHandle, start, end);
    case kSpeakHelp:
        return SpeakView(HelpWEHandle, start, end);
    case kSpeakScript:
    case kSpeakPrompterScript:
        break;
    default:
        return noErr;
    }
    if (gTextHasChanged) GetNewText(0);
    if (!myTextResource) return noErr;
    // Without a range: the edit window's selection when it is in front, else the prompter's.
    if (start == -1) {
        const bool editInFront = RegisteredWindowPtr(kEditWindowReference) && EditWEHandle &&
                                 FrontWindow() == RegisteredWindowPtr(kEditWindowReference);
        WEReference view = editInFront ? EditWEHandle : ScrollWEHandle;
        if (view) {
            WEGetSelection(&start, &end, 0, view);
            if (editInFront) {
                start = GetRealEditPosition(start);
                end = GetRealEditPosition(end);
            }
        } else {
            start = end = 0;
        }
    }
    return SpeakRange(*myTextResource, GetHandleSize(myTextResource), start, end);
}
