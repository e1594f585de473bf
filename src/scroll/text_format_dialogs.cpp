// The size and spacing dialogs of the text windows. Each keeps the caller's port and counts
// itself as modal while it runs; typed numbers are kept within what a 16-bit size or spacing can hold.
#include "scroll/text_format_dialogs.h"
#include "prefs/prefs_changed.h"

#include "foundation/arrow_codes.h"
#include "foundation/arrow_functions.h"
#include "foundation/dialog_filters.h"
#include "foundation/dialog_items.h"
#include "foundation/modal_run.h"
#include "foundation/program_strings.h"
#include "foundation/window_references.h"
#include "foundation/window_registry.h"
#include "platform/drawing.h"
#include "platform/events.h"
#include "prefs/prefs_fields.h"
#include "resource_names.h"
#include "scroll/edit_window.h"
#include "scroll/prompter_side.h"
#include "scroll/prompter_window.h"
#include "scroll/scroll_dialogs.h"
#include "scroll/scroll_engine.h"
#include "scroll/scroll_position.h"
#include "scroll/scroll_windows.h"
#include "session/prompter_calls.h"
#include "session/session_globals.h"
#include "textengine/text_engine.h"

#include <string>

namespace {

// The size and spacing dialogs lay out their items alike.
static_assert(kSizeValueItem == kSpacingValueItem);
// One name can serve both dialogs because the assertion above holds their value items equal.
enum : SInt16 { kOkItem = 1, kCancelItem = 2, kValueItem = kSizeValueItem };

// The field as a number with an optional sign, held to 0..32767 however many digits were typed; text
// that is no number reads as 0.
SInt16 ReadLimitedNumber(DialogPtr dialog, SInt16 item) {
    Str255 text;
    GetDText(dialog, item, text);
    // Byte 0 of a Pascal string is its length, so the text starts at 1 and ends at text[0]
    // inclusive.
    size_t i = 1;
    while (i <= text[0] && text[i] == ' ')
        ++i;
    bool negative = false;
    // Either sign is stepped over, but a minus makes the result 0: "+12" reads as 12 and "-12" as
    // 0.
    if (i <= text[0] && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    SInt32 value = 0;
    // Limiting at each digit keeps the product within 32 bits: the largest step is 32767 * 10 + 9.
    // "40000" ends as 32767, and "12.5" stops at the point and gives 12.
    for (; i <= text[0] && text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min<SInt32>(value * 10 + (text[i] - '0'), 32767);
    return negative ? 0 : SInt16(value);
}

void ShowNumber(DialogPtr dialog, SInt16 item, SInt32 value, bool select) {
    const std::string s = std::to_string(value);
    Str255 text;
    text[0] = UInt8(s.size());
    std::copy(s.begin(), s.end(), text + 1);
    SetDText(dialog, item, text, select);
}

// The size the dialog starts from for the window; windows without a size of their own show the
// prompter's.
SInt16 StartingSize(WindowPtr window, UInt16 mode) {
    // A styled prompter answers with the size of its text, the other windows with a preference.
    // The tests run from the prompter down, and an unmatched window falls through to the
    // prompter's format.
    const PrefsRecord& p = gThePreferences;
    if (window == ScrollWindow()) {
        const bool styled = GetPref(p, kPrefStyledText) != 0;
        // Mode 1 asks for the text's own size whatever the preference says; mode 0 does so just
        // when styled text is on. Other modes get the prompter's preference.
        if (ScrollWEHandle && (mode == 1 || (mode == 0 && styled))) {
            SInt32 start = 0, end = 0;
            WEGetSelection(&start, &end, 0, ScrollWEHandle);
            WERunInfo run;
            // The run at the selection's start decides, so a selection of mixed sizes shows its
            // first one.
            WEGetRunInfo(start, &run, ScrollWEHandle);
            return run.style.style.size;
        }
        return GetPref(p, kPrefPrompterFormat).size;
    }
    // Asking for a window first keeps a null argument from matching a null entry.
    if (window && window == gEditWindowState.opened.window) return GetPref(p, kPrefEditFormat).size;
    if (window && window == gNonverbalWindowState.opened.window) return GetPref(p, kPrefNonverbalFormat).size;
    if (window && window == gBookmarkListWindowState.opened.window)
        return GetPref(p, kPrefBookmarkFormat).size;
    if (window && window == gScrollMonitorState.opened.window)
        return GetPref(p, kPrefScrollMonitorFormat).size;
    if (window && window == RegisteredWindowPtr(kMacroEditorWindowReference))
        return GetPref(p, kPrefMacroEditorFormat).size;
    // For this window mode carries the size itself rather than a choice of source.
    if (window && window == RegisteredWindowPtr(kFormatPalWindowReference)) return SInt16(mode);
    return GetPref(p, kPrefPrompterFormat).size;
}

void InvalidateWholeWindow(WindowPtr window) {
    if (!window) return;
    // The port stays set to this window on return; ApplySpacing saves and restores the caller's
    // around it.
    SetPort(GetWindowPort(window));
    Rect content;
    GetPortBounds(GetWindowPort(window), &content);
    // Erasing removes the lines drawn at the old spacing at once; the invalidation then asks for a
    // full redraw.
    EraseRect(&content);
    InvalWindowRect(window, &content);
}

// Shows a new spacing at once, keeping the window's place in the text.
void ApplySpacing(WindowPtr window, SInt16 spacing) {
    const WindowReference saved = GetPortReference();
    if (window == ScrollWindow()) {
        // The place in the text has to be saved before the spacing changes and restored last, once
        // the text is laid out again and the scroll bars are set.
        SaveScrollPositionandReset();
        // The whole format is read, one field changed and the block written back, so size and the
        // other settings survive.
        TextFormatBlock format = GetPref(gThePreferences, kPrefPrompterFormat);
        format.lineSpacing = spacing;
        ChangePref(kPrefPrompterFormat, format);
        if (GetPref(gThePreferences, kPrefStyledText) == 0) SetScrollSpacing();
        ScrollRecalText();
        InvalidateWholeWindow(ScrollWindow());
        SetScrollWindowScrolls();
        GetCurrentScrollPos();
        RestoreScrollPosition();
    } else {
        // Whatever is not the prompter is handled as the edit window, which holds because
        // DoSpacingDialog admits just these two.
        SaveEditPositionandReset();
        TextFormatBlock format = GetPref(gThePreferences, kPrefEditFormat);
        format.lineSpacing = spacing;
        ChangePref(kPrefEditFormat, format);
        SetEditSpacing();
        EditRecalText();
        InvalidateWholeWindow(gEditWindowState.opened.window);
        SetEditWindowScrolls();
        GetCurrentEditPos();
        RestoreEditPosition();
    }
    MarkPrefsChanged();
    SetPortByReference(saved);
}

} // namespace

bool GenericFilter(DialogPtr dialog, EventRecord* event, SInt16* itemHit) {
    return StandardFilter(dialog, event, itemHit);
}

SInt16 PrompterSide::DoSizeDialog(WindowPtr window, UInt16 mode) {
    if (!window) return 0;
    // The result is the number typed; putting it into effect is left to the caller.
    return DoSizeDialogStartingAt(StartingSize(window, mode));
}

// Cancel, a dialog that could not be made and a field reading as 0 all return 0, so the caller
// cannot tell them apart.
SInt16 PrompterSide::DoSizeDialogStartingAt(SInt16 size) {
    ModalRun run(kSizeDialogID, GenericFilter, &gSizeDialog);
    DialogPtr dialog = run.Dialog();
    if (!dialog) {
        SysBeep(10);
        return 0;
    }
    ShowNumber(dialog, kValueItem, size, true);
    // Apply is hidden because the loop below has no answer to it.
    HideDialogItem(dialog, kTextFormatApplyItem);
    run.Show();
    for (;;) {
        const SInt16 item = run.Next();
        // The field is read before run is destroyed, as a return value is computed before the
        // locals go.
        if (item == kOkItem) return ReadLimitedNumber(dialog, kValueItem);
        if (item == kCancelItem) return 0;
        // The arrows go through the program's function codes. The loop keeps no number of its own
        // and takes whatever the field holds at OK.
        if (item == kTextFormatUpItem) PerformFunction(kArrowSizeUp);
        if (item == kTextFormatDownItem) PerformFunction(kArrowSizeDown);
    }
}

SInt16 DoSpacingDialog(WindowPtr window) {
    if (!window || (window != ScrollWindow() && window != gEditWindowState.opened.window)) return 0;
    // Read before the dialog runs, because Apply overwrites this preference and Cancel may need
    // the earlier value.
    const SInt16 old =
        GetPref(gThePreferences, window == ScrollWindow() ? kPrefPrompterFormat : kPrefEditFormat)
            .lineSpacing;
    ModalRun run(kSpacingDialogID, GenericFilter, &gSpacingDialog);
    DialogPtr dialog = run.Dialog();
    if (!dialog) {
        SysBeep(10);
        return 0;
    }
    ShowNumber(dialog, kValueItem, old, true);
    run.Show();
    bool applied = false;
    for (;;) {
        const SInt16 item = run.Next();
        // OK hands back the number without applying it, even when Apply was used before with
        // another value.
        if (item == kOkItem) return ReadLimitedNumber(dialog, kValueItem);
        // With 100 at the start, Apply at 150 and then Cancel returns 100, since the preference
        // already holds 150. Without Apply nothing has changed and 0 says so.
        if (item == kCancelItem) return applied ? old : 0;
        if (item == kTextFormatUpItem) PerformFunction(kArrowSpacingUp);
        if (item == kTextFormatDownItem) PerformFunction(kArrowSpacingDown);
        if (item == kTextFormatApplyItem) {
            const SInt16 spacing = ReadLimitedNumber(dialog, kValueItem);
            // Shows the number as it was understood, so the field agrees with the text: "40000"
            // turns into 32767 and letters into 0.
            ShowNumber(dialog, kValueItem, spacing, true);
            ApplySpacing(window, spacing);
            applied = true;
        }
    }
}
