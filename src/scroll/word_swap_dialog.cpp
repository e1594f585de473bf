// The word swap dialog. Each entry shows its prompt (or its keyword when it has none) and takes the text
// typed for it as its replacement, saved whenever the user moves on, goes back or cancels.
#include "scroll/word_swap_dialog.h"

#include "foundation/program_strings.h"
#include "foundation/window_references.h"
#include "platform/memory.h"
#include "platform/pstring.h"
#include "platform/text_encoding.h"
#include "platform/windows.h"
#include "resource_names.h"
#include "scroll/scroll_windows.h"
#include "session/script_document.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"
#include "texttools/text_merge.h"

#include <string>

namespace {

// Walks the document's merge entries one at a time. ProcessWordSwapText does all the moving: it
// stores the typed text, steps and fills the items, and the index it returns tells the dialog's
// loop whether the entry changed. The loop uses that to retitle the Next button and to end.
// RunPendingWordSwap wraps the dialog, with scrolling stopped and the prompter hidden before it
// opens.
void SetItem(DialogPtr dialog, SInt16 item, const std::string& text) {
    Str255 s;
    SetPString(s, text.substr(0, 255));
    SetDialogItemText(dialog, item, s);
}

// The button keeps its present title when the string is not found or is empty.
void SetTitleFromList(DialogPtr dialog, SInt16 item, SInt16 index) {
    Str255 title;
    if (GetOrvalisString(kProgramTexts, index, title) && title[0] > 0) SetDialogItemText(dialog, item, title);
}

} // namespace

SInt16 ProcessWordSwapText(DialogPtr dialog, SInt16 n, SInt16 step, bool save) {
    if (!dialog) return n;
    if (save) {
        Str255 typed;
        GetDialogItemText(dialog, kWordSwapTextItem, typed);
        if (!SetTextMergeText(n, 1, typed)) return n;
    }
    // Worked out in 32 bits, so that a step past 32767 cannot wrap round before the range test.
    const SInt32 next = SInt32(n) + step;
    if (next < 0 || (step > 0 && next >= gDocument.mergeEntries.entryCount)) return n;
    Str255 keyword, prompt;
    if (!GetTextMergeText(SInt16(next), keyword, nullptr, prompt)) return n;
    // The first byte is the prompt's length; 0 means it has none.
    SetItem(dialog, kWordSwapPromptItem, std::string(PStringView(prompt[0] ? prompt : keyword)));
    // Entries are numbered from 0 but shown from 1: index 0 of three reads "1 of 3".
    SetItem(dialog, kWordSwapCountItem,
            std::to_string(next + 1) + " of " + std::to_string(gDocument.mergeEntries.entryCount));
    SetItem(dialog, kWordSwapTextItem, "");
    SelectDialogItemText(dialog, kWordSwapTextItem, 0, 0);
    return SInt16(next);
}

bool DoWordSwapDialog() {
    const WindowReference saved = GetPortReference();
    DialogPtr dialog = GetNewDialog(kWordSwapDialogID, nullptr, kFirstWindowOfClass);
    if (!dialog) {
        SetPortByReference(saved);
        return false;
    }
    GetDialogRefandSetPort(dialog);
    SetDialogDefaultItem(dialog, kWordSwapNextItem);
    SetDialogCancelItem(dialog, kWordSwapCancelItem);
    SetItem(dialog, kWordSwapDocumentItem, Utf8ToMacRoman(gDocument.fileName));
    // Neither saves nor moves; it only fills the items for the first entry.
    SInt16 shown = ProcessWordSwapText(dialog, 0, 0, false);
    if (gDocument.mergeEntries.entryCount == 1) SetTitleFromList(dialog, kWordSwapNextItem, kDoneTitle);
    ShowWindow(GetDialogWindow(dialog));
    SelectWindow(GetDialogWindow(dialog));
    // Raised for as long as the loop runs. Both ways out are breaks, so the matching decrement
    // below is reached each time.
    ++gInModal;
    bool completed = false;
    for (;;) {
        SInt16 item = 0;
        ModalDialog(nullptr, &item);
        if (item == kWordSwapBackItem) {
            const SInt16 before = shown;
            shown = ProcessWordSwapText(dialog, shown, -1, true);
            // Having moved back, the entry is no longer the last, so the button must say Next
            // again. Back on the first entry moves nothing and leaves the title alone.
            if (shown != before) SetTitleFromList(dialog, kWordSwapNextItem, kNextTitle);
        } else if (item == kWordSwapNextItem) {
            const SInt16 before = shown;
            shown = ProcessWordSwapText(dialog, shown, 1, true);
            // On the last entry there is nowhere to go: with three entries, index 2 plus 1 is 3,
            // which is refused, and 2 comes back unchanged.
            if (shown == before) {
                completed = true;
                break;
            }
            if (shown == gDocument.mergeEntries.entryCount - 1)
                SetTitleFromList(dialog, kWordSwapNextItem, kDoneTitle);
        } else if (item == kWordSwapCancelItem) {
            // A step of 0 stores the text without moving on.
            ProcessWordSwapText(dialog, shown, 0, true);
            break;
        }
    }
    --gInModal;
    DisposeDialog(dialog);
    SetPortByReference(saved);
    return completed;
}

// With no entries the flag stays set, so a later call can still open the dialog once there are
// some.
void RunPendingWordSwap() {
    if (!gFlagDoWordSwap || gDocument.mergeEntries.entryCount == 0) return;
    // Cleared first: the dialog's own loop runs the timer, which must not open it a second time.
    gFlagDoWordSwap = false;
    if (gShow.mode) StopScroll();
    if (ScrollWindow()) HideWindow(ScrollWindow());
    const bool completed = DoWordSwapDialog();
    // The prompter comes back after Cancel too, and before any scrolling starts.
    if (ScrollWindow()) ShowWindow(ScrollWindow());
    if (completed) StartScroll(1);
}
