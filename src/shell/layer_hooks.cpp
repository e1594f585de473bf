// The hooks the program's top layer installs in the foundation and the controls: each lower layer calls
// through a function pointer what it may not include.
#include "shell/layer_hooks.h"

#include "controls/window_callbacks.h"
#include "ebook/ebook_windows.h"
#include "ebook/format_palette.h"
#include "effects/effect_windows.h"
#include "effects/effects.h"
#include "foundation/arrow_functions.h"
#include "foundation/dialog_filters.h"
#include "foundation/error_message_wait.h"
#include "foundation/file_reach.h"
#include "foundation/jpeg_pictures.h"
#include "foundation/keyword_dictionary.h"
#include "foundation/my_delay.h"
#include "foundation/program_colors.h"
#include "foundation/wheel_handler.h"
#include "foundation/window_references.h"
#include "foundation/window_registry.h"
#include "macros/macro_windows.h"
#include "media/media_windows.h"
#include "platform/frame_clicks.h"
#include "platform/modal_placement.h"
#include "scroll/mouse_wheel.h"
#include "scroll/prompter_side.h"
#include "scroll/scroll_engine.h"
#include "scroll/scroll_windows.h"
#include "session/script_document.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"
#include "shell/arrow_steps.h"
#include "shell/handed_files.h"
#include "shell/keyword_lists.h"
#include "shell/opened_tool_windows.h"
#include "shell/periodic_timer_state.h"
#include "shell/shell_side.h"
#include "shell/tool_window_clicks.h"
#include "shell/window_table.h"
#include "textengine/pasteboard.h"
#include "textengine/text_effect_globals.h"
#include "texttools/find_style.h"
#include "texttools/text_tool_windows.h"

#include <iterator>

namespace {

Handle ClipboardTextOfEngine() {
    Handle text = nullptr;
    if (_WEGetScrapHandle(FourCC("TEXT"), &text, 0, nullptr, 1) != noErr) return nullptr;
    return text;
}

void ScrollingArea(Rect* limit) {
    GetWindowRectIfScrolling(limit);
}

// The tool windows whose colour pop-ups follow the colour-list length.
void CheckColorsInWindows() {
    CheckColorsInFormatPal();
    CheckColorsInSpirographWin();
    CheckColorsInFindStyle();
}

// The worlds of references 28 to 32 (the windows' places come with their rows in the window table).
void InstallWorldReferencePlaces() {
    GWorldPtr* const worlds[] = {&gOffscreenScrollWindow, &gOffscreenExtraWindow, &gOffscreenNonverbalWindow,
                                 &gOffscreenExtraNonverbalWindow, &gOffscreenBlankWindow};
    static_assert(std::size(worlds) == kLastWorldReference - kFirstWorldReference + 1);
    WindowReference reference = kFirstWorldReference;
    for (GWorldPtr* world : worlds)
        SetWorldReferencePlace(reference++, world);
}

// While the text scrolls, a message met inside the timer's step waits for the step to end: its dialog then
// runs with the timer stepping on under it, and the talent's text keeps moving.
bool MessageWaitsForTimerStep() {
    return gTimerStepRunning && gShow.mode != kScrollOff;
}

// During a show a message's dialog would stand over the talent's text and take the prompter's keys: it is
// held for the operator's displays to name, and comes up once the show has stopped.
bool MessageHeldForShowEnd() {
    return gShow.mode != kScrollOff;
}

// The name of the script in gOutPath, whose links' files are read beside the file it leads to.
const std::string& CurrentScriptName() {
    return gDocument.outName;
}

// The shell's definitions of the calls the prompter and the features make upwards.
ShellCalls ShellSideCalls() {
    ShellCalls calls;
#define SHELL_CALL(result, name, parameters, arguments) calls.name = &ShellSide::name;
#include "session/shell_calls.def"
#undef SHELL_CALL
    return calls;
}

} // namespace

void InstallLayerHooks() {
    SetShellCalls(ShellSideCalls());
    InstallPrompterCalls();
    SetMainTimerStep(&ShellSide::TimerAction);
    SetMessageWaitTest(&MessageWaitsForTimerStep);
    SetMessageHoldTest(&MessageHeldForShowEnd, &ShowWhatWaits);
    SetDialogPasteReader(&ClipboardTextOfEngine);
    SetPictureLimitSource(&ScrollingArea);
    SetScriptNameSource(&CurrentScriptName);
    SetArrowFunction(&StepArrowField);
    InstallWorldReferencePlaces();
    RegisterProgramWindows();
    SetWindowPlacer(&PlaceShownToolWindows);
    SetModalDialogPlacer(&PlaceQuestion);
    SetMouseWheelHandler(&MouseWheelHandler);
    SetKeywordRecordSource(&KeywordRecordsOf);
    SetFontMenuSource(&FontMenuOfProgram);
    SetColorListHooks(&ShellSide::CheckColorsInMenu, &CheckColorsInWindows);
    SetPaddingColorPlace(&gDropColor);
    // A press on a window's title bar or border gives it the keys.
    SetFrameClickHandler(&WindowFrameClicked);

    SetMyArrowAction(kFormatPalWindowReference, &StepFormatPalField);
    SetMyArrowAction(kSpirographWindowReference, &MandalaArrowAction);
    SetMyArrowAction(kOverlayWindowReference, &OverlayArrowAction);
}
