// Typing into the script and the macro editor: a key typed into one view of the script is made in the other
// view too, with the bookmarks and the edit window's added returns following it.
#include "shell/input_dispatch.h"

#include "macros/macro_windows.h"
#include "scroll/edit_window.h"
#include "scroll/prompter_window.h"
#include "scroll/script_from_prompter.h"
#include "scroll/scroll_engine.h"
#include "scroll/scroll_position.h"
#include "scroll/selection_edits.h"
#include "scroll/undo.h"
#include "session/commands.h"
#include "session/script_document.h"
#include "session/session_globals.h"
#include "shell/command_parts.h"
#include "shell/key_stages.h"
#include "shell/menus.h"
#include "shell/mode_switching.h"
#include "shell/periodic_timer.h"
#include "shell/script_documents.h"
#include "shell/shell_side.h"
#include "textengine/text_engine.h"

#include <algorithm>

namespace {

// The undo kind of a key typed into the macro editor.
constexpr SInt16 kMacroEditorUndo = 240;

// A key that would remove one of the edit window's added returns (which the script does not hold) acts on
// the script character beside it instead, so that both views lose the same character.
void StepOverAddedReturn(UInt8 character) {
    SInt32 start = 0, end = 0;
    WEGetSelection(&start, &end, 0, EditWEHandle);
    if (start != end || WEGetNumberSelections(EditWEHandle) > 1) return;
    const bool back = character == kBackspaceCharCode;
    const SInt32 removed = back ? start - 1 : start;
    const auto& fakes = gEditWindowState.view.fakes;
    if (removed < 0 || std::find(fakes.begin(), fakes.end(), removed) == fakes.end()) return;
    const SInt32 caret = back ? start - 1 : start + 1;
    WESetSelection(caret, caret, 0, EditWEHandle);
}

// One of the two views of the script that take typing: the prompter's text, which holds the script as it
// is, and the edit window's, which may add returns of its own (its offsets differ from the script's).
struct ScriptTypingView {
    WEReference* text;
    bool addsReturns;
    // What gArrowKeysDuringShift records when a shifted arrow moves this view's caret.
    SInt16 shiftArrowView;
    // The caret's place after a move; the view laid out afresh after a change.
    void (*caretMoved)();
    void (*textChanged)();
};

void PrompterTextChanged() {
    ScrollRecalText();
    SetScrollWindowScrolls();
    GetCurrentScrollPos();
}

void EditWindowTextChanged() {
    EditRecalText();
    SetEditWindowScrolls();
    GetCurrentEditPos();
}

const ScriptTypingView kPrompterTyping{&ScrollWEHandle, false, 1, GetCurrentScrollPos, PrompterTextChanged};
const ScriptTypingView kEditWindowTyping{&EditWEHandle, true, 2, GetCurrentEditPos, EditWindowTextChanged};

// The script changed: the word count is brought up to date in a while and the document keeps the text,
// taken from the prompter whole or, when the key changed only the script's bytes in [from, to), those alone.
void ScriptTextChanged(SInt32 from = 0, SInt32 to = -1) {
    gWaitToUpdateWordCount = 300;
    gTextHasChanged = true;
    if (to < 0)
        GetNewText(1);
    else
        TakeScriptChangeFromPrompter(from, to);
}

// The script bytes a key can change: every selected range, and a character on either side of the caret that
// backspace or delete takes away (two where a character takes two bytes).
void KeyReach(SInt32 count, Handle starts, Handle ends, SInt32* from, SInt32* to) {
    constexpr SInt32 kWidestCharacter = 2;
    const SInt32* s = reinterpret_cast<const SInt32*>(*starts);
    const SInt32* e = reinterpret_cast<const SInt32*>(*ends);
    *from = std::min(s[0], e[0]);
    *to = std::max(s[0], e[0]);
    for (SInt32 i = 1; i < count; ++i) {
        *from = std::min({*from, s[i], e[i]});
        *to = std::max({*to, s[i], e[i]});
    }
    *from -= kWidestCharacter;
    *to += kWidestCharacter;
}

// A character typed at the caret that the last key of the run left, in the same view, with nothing kept for
// undo since and nothing saved since, belongs to that run: the undo kept before its first character covers
// it. Deleting keys always start an edit of their own.
bool ContinuesTypingRun(WEReference text, UInt8 character, SInt32 start, SInt32 end) {
    const TypingRun& run = gTypingRun;
    if (character == kBackspaceCharCode || character == kDeleteCharCode) return false;
    return run.view == text && start == end && start == run.caret && WEGetNumberSelections(text) <= 1 &&
           run.stores == gUndoStores && gUndoAvailable != 0 && gDocument.changed;
}

void NoteTypingRun(WEReference text, UInt8 character) {
    if (character == kBackspaceCharCode || character == kDeleteCharCode) {
        gTypingRun = {};
        return;
    }
    SInt32 start = 0, end = 0;
    WEGetSelection(&start, &end, 0, text);
    gTypingRun = {text, start == end ? start : -1, gUndoStores};
}

// A typed key or an arrow in one view of the script. A change is made in the other view's text too, at the
// matching script offsets, and the bookmarks and the edit window's added returns follow it.
void TypeIntoScriptView(const ScriptTypingView& view, const ScriptTypingView& other,
                        const PlatformEvent& event, UInt8 character) {
    const WEReference text = *view.text;
    if (!text) return;
    const bool movement = IsMovementKey(character);
    if (!movement) {
        SInt32 start = 0;
        SInt32 end = 0;
        WEGetSelection(&start, &end, 0, text);
        // Forward delete takes the character after the caret: it is selected and cleared as a selection
        // is, so that the other view, the bookmarks and undo follow as they do for any cleared text.
        if (character == kDeleteCharCode && start == end) {
            if (start >= WEGetTextLength(text)) return;
            WEKey(kRightArrowCharCode, shiftKey, text);
            WEGetSelection(&start, &end, 0, text);
            if (start == end) return;
        }
        if ((character == kBackspaceCharCode || character == kDeleteCharCode) && start != end) {
            // The clear item is enabled by the selection just made.
            ConsistifyMenus();
            DoCommand(MakeMenuCommand(kEditMenuID, kClearItem));
            return;
        }
        if (!ContinuesTypingRun(text, character, start, end)) StoreUndoInfo(11);
        MarkDocumentChanged();
        if (view.addsReturns && (character == kBackspaceCharCode || character == kDeleteCharCode))
            StepOverAddedReturn(character);
    }
    Handle starts = nullptr;
    Handle ends = nullptr;
    // The selections are kept as script offsets, which both views can place.
    const SInt32 count = movement ? 0 : WESaveSelections(&starts, &ends, text, view.addsReturns);
    // A script in step with the prompter takes only what the key changes.
    SInt32 from = 0, to = -1;
    if (count > 0 && starts && ends && ScriptInStepWithPrompter()) KeyReach(count, starts, ends, &from, &to);
    WEKey(SInt16(character), event.modifiers, text);
    if (movement) {
        view.caretMoved();
        if ((event.modifiers & shiftKey)) gArrowKeysDuringShift = view.shiftArrowView;
        return;
    }
    NoteTypingRun(text, character);
    if (gShow.mode == kScrollOnEditable) KeepScrollChanges();
    view.textChanged();
    if (count <= 0 || !starts || !ends) {
        if (starts) DisposeHandle(starts);
        if (ends) DisposeHandle(ends);
        return ScriptTextChanged();
    }
    const WESelectionField saved[2] = {{0, starts}, {0, ends}};
    const SInt32 shift = character == kBackspaceCharCode ? -1 : 1;
    const WEReference otherText = *other.text;
    if (otherText) {
        // The edit window's added returns still stand where the saved offsets were taken.
        WERestoreSelections(count, saved[0], saved[1], otherText, 0, other.addsReturns, false, true);
        WEKey(SInt16(character), event.modifiers, otherText);
    }
    if (EditWEHandle) {
        WEAdjustManyFakeReturns(count, saved[0], saved[1], shift, shift, false);
        KeepFakeReturnsInStep(gEditWindowState.view);
        gReformatEditTextCount = 300;
    }
    if (otherText) other.textChanged();
    ScriptTextChanged(from, to);
    WEAdjustManyBookmarks(count, saved[0], saved[1], shift, shift, true);
}

// A typed key or an arrow in the macro editor, which keeps its own text apart from the script.
} // namespace

void TypeIntoMacroEditor(const PlatformEvent& event, UInt8 character) {
    if (!MacroEditWEHandle) return;
    const bool movement = IsMovementKey(character);
    // Backspace and Delete take a selection away whole, as the text does by itself.
    if (!movement) StoreUndoInfo(kMacroEditorUndo);
    WEKey(SInt16(character), event.modifiers, MacroEditWEHandle);
    if (movement) {
        GetCurrentMacroEditorPos();
        if ((event.modifiers & shiftKey)) gArrowKeysDuringShift = 8;
        return;
    }
    WECalText(MacroEditWEHandle);
    MacroEditorRecalText();
    SetMacroEditorWindowScrolls();
    GetCurrentMacroEditorPos();
    GetNewMacroEditorText();
}

void TypeIntoPrompterText(const PlatformEvent& event, UInt8 character) {
    TypeIntoScriptView(kPrompterTyping, kEditWindowTyping, event, character);
}

void TypeIntoEditWindowText(const PlatformEvent& event, UInt8 character) {
    TypeIntoScriptView(kEditWindowTyping, kPrompterTyping, event, character);
}

void ShellSide::TypeKeyIntoScript(UInt8 character) {
    PlatformEvent event;
    event.kind = EventKind::KeyDown;
    event.charCode = character;
    TypeIntoPrompterText(event, character);
}

void ShellSide::TypeKeyIntoMacroEditor(UInt8 character) {
    PlatformEvent event;
    event.kind = EventKind::KeyDown;
    event.charCode = character;
    TypeIntoMacroEditor(event, character);
}
