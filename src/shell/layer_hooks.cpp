// The hooks the program's top layer installs in the foundation and the controls: each lower layer calls
// through a function pointer what it may not include.
#include "shell/layer_hooks.h"

#include "controls/window_callbacks.h"
#include "ebook/ebook_windows.h"
#include "ebook/format_palette.h"
#include "effects/effect_windows.h"
#include "foundation/dialog_filters.h"
#include "foundation/jpeg_pictures.h"
#include "foundation/my_delay.h"
#include "macros/macro_windows.h"
#include "media/media_windows.h"
#include "scroll/scroll_engine.h"
#include "shell/shell.h"
#include "textengine/pasteboard.h"
#include "texttools/text_tool_windows.h"

namespace {

Handle ClipboardTextOfEngine() {
    Handle text = nullptr;
    if (_WEGetScrapHandle(FourCC("TEXT"), &text, 0, nullptr, 1) != noErr) return nullptr;
    return text;
}

void ScrollingArea(Rect* limit) {
    GetWindowRectIfScrolling(limit);
}

} // namespace

void InstallLayerHooks() {
    SetMainTimerStep(&TimerAction);
    SetDialogPasteReader(&ClipboardTextOfEngine);
    SetPictureLimitSource(&ScrollingArea);

    // The tool windows built from item lists, by window reference.
    SetMyWindowRecords(11, &myFindReplaceWindow, &gFindReplaceDialog);
    SetMyWindowRecords(13, &myHelpWindow, &myHelpWidgets);
    SetMyWindowRecords(14, &myFormatPalWindow, &gFormatPalDialog);
    SetMyWindowRecords(15, &myFindStyleWindow, &gFindStyleDialog);
    SetMyWindowRecords(18, &myRecordWindow, &gRecordDialog);
    SetMyWindowRecords(21, &myCommandWindow, &gCommandDialog);
    SetMyWindowRecords(23, &myHypertextWindow, &gHypertextDialog);
    SetMyWindowRecords(24, &mySpirographWindow, &gSpirographDialog);
    SetMyWindowRecords(25, &mySearchDictWindow, &gSearchDictDialog);
    SetMyWindowRecords(26, &myOverlayWindow, &gOverlayDialog);
    SetMyArrowAction(14, &StepFormatPalField);
    SetMyArrowAction(24, &MandalaArrowAction);
    SetMyArrowAction(26, &OverlayArrowAction);
}
