// The macro commands that select, find, insert and type in the program's texts (the script, the nonverbal
// text, the macro editor, the help text), keep bookmarks, and open web and mail addresses.
#include "foundation/pending_calls.h"
#include "foundation/web_address.h"
#include "foundation/window_registry.h"
#include "macros/macro_dialog.h"
#include "macros/macro_dispatch.h"
#include "macros/macro_records.h"
#include "macros/macro_texts.h"
#include "macros/macro_windows.h"
#include "macros/prompter_menu_commands.h"
#include "platform/drawing.h"
#include "platform/memory.h"
#include "platform/pstring.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "scroll/bookmarks.h"
#include "session/prompter_calls.h"
#include "session/prompter_state.h"
#include "session/shell_calls.h"
#include "textengine/text_engine.h"
#include "texttools/find_replace.h"
#include "texttools/find_style.h"
#include "texttools/fuzzy_search.h"
#include "texttools/help_window.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace {

// Stands for the end of a text whose length is not yet known; Select cuts it to the real length.
constexpr SInt32 kTextEnd = 0x3FFFFFFF;

void SetResult(MacroStruct* macro, SInt32 value) {
    SetParamNumberValue(kParamNumberVariable, kMacroResultVariable, value, macro);
}

// A selector left out counts as 0, which IsScript takes as the script.
SInt32 Selector(const MacroSlots& p, SInt16 slot) {
    return p.Given(slot) ? p.Number(slot) : 0;
}

// Both 0 and 1 mean the script in the commands that ask here. TextLength does not ask: there 1
// means the script's selection.
bool IsScript(SInt32 selector) {
    return selector == 0 || selector == 1;
}

// A red frame around the new selection where it shows in the prompter, so the operator sees what a macro
// picked.
void FrameScriptSelection(SInt32 start, SInt32 end) {
    if (!ScrollWEHandle || !myScrollWindowAlias) return;
    LongPoint from;
    LongPoint to;
    SInt16 fromHeight = 0;
    SInt16 toHeight = 0;
    // The points and line heights of both ends are in the coordinates of the prompter's text,
    // where the visible area is gScrollTextRect. One visible end is enough for a frame.
    WEGetPoint(start, 0, &from, &fromHeight, ScrollWEHandle);
    WEGetPoint(end, 0, &to, &toHeight, ScrollWEHandle);
    const auto inside = [](const LongPoint& pt) {
        return pt.v >= gScrollTextRect.top && pt.v < gScrollTextRect.bottom && pt.h >= gScrollTextRect.left &&
               pt.h < gScrollTextRect.right;
    };
    if (!inside(from) && !inside(to)) return;
    Rect frame;
    // Over several lines the end can lie left of the start, so the smaller and larger of each pair
    // are taken: horizontal positions 300 and 40 give left 40 and right 301. The clamps keep
    // far-off points within the 16 bits of a Rect.
    frame.top = SInt16(std::clamp<SInt32>(std::min(from.v, to.v), -32000, 32000));
    frame.bottom =
        SInt16(std::clamp<SInt32>(std::max(from.v, to.v) + std::max(fromHeight, toHeight), -32000, 32000));
    frame.left = SInt16(std::clamp<SInt32>(std::min(from.h, to.h), -32000, 32000));
    frame.right = SInt16(std::clamp<SInt32>(std::max(from.h, to.h) + 1, -32000, 32000));
    if (frame.bottom <= frame.top) frame.bottom = SInt16(frame.top + 1);
    // The drawing needs the prompter's port, and the caller's port is put back afterwards. The pen
    // colour is reset to black rather than to an earlier colour.
    GrafPtr saved = nullptr;
    GetPort(&saved);
    SetPort(myScrollWindowAlias);
    const RGBColor red{0xFFFF, 0, 0};
    const RGBColor black{0, 0, 0};
    RGBForeColor(&red);
    FrameRect(&frame);
    RGBForeColor(&black);
    SetPort(saved);
}

// Without P1, P2 and P3 are the start and end. With it, 0 goes to the beginning, 1 takes the whole
// text, and 2 and 3 stretch the current selection backward or forward by P2 characters, or by one.
// P4 chooses the text.
void Select(const MacroSlots& p) {
    const SInt32 selector = Selector(p, 3);
    WEReference view = MacroTextView(selector);
    if (!view) return;
    SInt32 start = 0;
    SInt32 end = 0;
    WEGetSelection(&start, &end, 0, view);
    if (!p.Given(0)) {
        if (!p.Given(1) || !p.Given(2)) return;
        start = p.Number(1);
        end = p.Number(2);
    } else {
        switch (p.Number(0)) {
        case 0:
            start = end = 0;
            break;
        case 1:
            start = 0;
            end = kTextEnd;
            break;
        case 2:
            start = std::max<SInt32>(0, start - (p.Given(1) ? p.Number(1) : 1));
            break;
        case 3:
            // The sum is made in 64 bits and cut to kTextEnd, so a very large P2 cannot overflow.
            end = SInt32(std::min<SInt64>(kTextEnd, SInt64(end) + (p.Given(1) ? p.Number(1) : 1)));
            break;
        default:
            return;
        }
    }
    const SInt32 length = WEGetTextLength(view);
    // The start is settled first because it is the lower bound for the end. A range from 50 to 20
    // thus becomes an empty selection at 50.
    start = std::clamp<SInt32>(start, 0, length);
    end = std::clamp<SInt32>(end, start, length);
    // Automatic scrolling is switched off while the selection is set, so the text does not jump to
    // it, and the earlier setting is put back afterwards.
    const SInt16 autoScroll = WEFeatureFlag(weFAutoScroll, 0, view);
    WESetSelection(start, end, SInt16(p.Given(4) ? p.Number(4) : 0), view);
    WEFeatureFlag(weFAutoScroll, autoScroll, view);
    if (IsScript(selector)) FrameScriptSelection(start, end);
}

// The first exact match of the text in the script, or -1.
SInt32 FindInScript(const char* text) {
    Str255 pattern;
    SetPString(pattern, std::string_view(text).substr(0, 255));
    // The script is copied into a local string because the search works on a plain buffer, which
    // must stay alive during the call. The length of the match is not passed on.
    const std::string script = MacroTextOf(0);
    SInt32 found = 0;
    return FindNextInText(kSourceBuffer, pattern, script.data(), SInt32(script.size()), false, false,
                          kFindExact, &found, nullptr);
}

// P1 gives an offset; without it, P2 gives a text whose first match is marked. With neither, -1
// goes to SetBookmark, and so a negative P1 is refused here instead of being taken for a missing
// one.
void SetBookmarkAt(const MacroSlots& p) {
    SInt32 offset = -1;
    if (p.Given(0)) {
        offset = p.Number(0);
        if (offset < 0) return;
    } else if (p.Given(1)) {
        offset = FindInScript(p.Text(1));
        if (offset < 0) return;
    }
    // The early returns all come before this, so each suspension of the scroll is matched by a
    // resumption.
    SuspendScroll();
    SetBookmark(-1, offset, 1);
    ResumeScroll();
}

// P3 switches to approximate matching by being given at all, whatever its value. Without a pattern
// or an open text the result variable keeps its old value; a search that finds nothing sets it to
// -1.
void Find(const MacroSlots& p, MacroStruct* macro) {
    const SInt32 selector = Selector(p, 1);
    WEReference view = MacroTextView(selector);
    if (!p.Given(0) || !view) return;
    Str255 pattern;
    SetPString(pattern, std::string_view(p.Text(0)).substr(0, 255));
    const UInt16 match = p.Given(2) ? MakeApproxMatchWord() : UInt16(kFindExact);
    SInt32 length = 0;
    // The text pointer is null here because the source number tells the search which text to read,
    // unlike in FindInScript. The whole-words choice is the one set in the find and replace
    // window.
    const SInt32 found =
        FindNextInText(SInt16(IsScript(selector) ? kSourceScript : selector), pattern, nullptr, 0,
                       gFindReplaceWindowState.wholeWords, false, match, &length, nullptr);
    if (found >= 0) {
        // The end comes from the length the search reports, since an approximate match need not be
        // as long as the pattern. In the script the match is scrolled into place before the frame
        // is drawn, because the frame depends on where the text then stands.
        WESetSelection(found, found + length, 0, view);
        if (IsScript(selector)) {
            ScrollScrollToCharacter(found, 0);
            FrameScriptSelection(found, found + length);
        }
    }
    SetResult(macro, found);
}

// The next run of the style the format menus' find targets set, in the chosen text; P1 is the search's
// mode (2 selects every run from the selection on). A text that is not open finds nothing rather than
// searching whatever window is in front.
void FindStyle(const MacroSlots& p, MacroStruct* macro) {
    WindowPtr window = MacroTextWindow(Selector(p, 1));
    SInt32 found = -1;
    if (window) {
        const HypertextInclude include = IncludeOfSpec(gIncludeSpec);
        // The mode is held to 0 to 2, so a P1 of 5 searches as mode 2.
        found = FindStyleWithoutDialog(SInt16(std::clamp<SInt32>(Selector(p, 0), 0, 2)), false, window,
                                       &include, &gFindSpec);
    }
    SetResult(macro, found);
}

// P2 chooses the text. The script and the macro editor receive it only when their text exists,
// whereas the nonverbal window is opened if it is not registered and the help window is opened
// before text is added.
void InsertText(const MacroSlots& p) {
    if (!p.Given(0)) return;
    const std::string_view text = p.Text(0);
    switch (Selector(p, 1)) {
    case 0:
    case 1:
        // This return has to come before the scroll is suspended, or nothing would resume it.
        if (!ScrollWEHandle) return;
        SuspendScroll();
        FinishInsertText(text.data(), SInt32(text.size()), nullptr, ScrollWEHandle, nullptr, false, false,
                         false);
        ResumeScroll();
        break;
    case 2:
        if (!RegisteredWindowPtr(kNonverbalWindowReference)) OpenNonverbalWindow();
        AddNonverbalText(text.data(), SInt32(text.size()));
        break;
    case 3:
        if (MacroEditWEHandle)
            FinishInsertText(text.data(), SInt32(text.size()), nullptr, MacroEditWEHandle, nullptr, false,
                             false, false);
        break;
    case 4:
        OpenHelpWindow();
        AddHelpText(text, 0);
        break;
    default:
        break;
    }
}

// The script and the macro editor have typing routines of their own. Another text gets the key
// straight through its view, and nothing happens when it has none.
void TypeKey(UInt8 key, SInt32 selector) {
    if (IsScript(selector)) {
        if (!ScrollWEHandle) return;
        SuspendScroll();
        TypeKeyIntoScript(key);
        ResumeScroll();
    } else if (selector == 3) {
        TypeKeyIntoMacroEditor(key);
    } else if (WEReference view = MacroTextView(selector)) {
        WEKey(key, 0, view);
    }
}

// These are the Mac character codes of the arrow keys. Any other command gives 0x7F, forward
// delete, so a new key command needs a case of its own.
UInt8 KeyOf(SInt16 command) {
    switch (command) {
    case kCmdUpArrow:
        return 0x1E;
    case kCmdDownArrow:
        return 0x1F;
    case kCmdLeftArrow:
        return 0x1C;
    case kCmdRightArrow:
        return 0x1D;
    default:
        return 0x7F;
    }
}

// A given P1 is measured itself; otherwise P2 chooses one of the program's texts. Texts are
// counted in bytes, so a character stored in two bytes counts as two.
void TextLength(const MacroSlots& p, MacroStruct* macro) {
    if (p.Given(0)) return SetResult(macro, SInt32(std::string_view(p.Text(0)).size()));
    const SInt32 selector = Selector(p, 1);
    SInt32 length = 0;
    // Here 1 is the length of the script's selection, 0 when there is no script. A selector
    // outside the known range also gives 0.
    if (selector == 1) {
        SInt32 start = 0;
        SInt32 end = 0;
        if (ScrollWEHandle) WEGetSelection(&start, &end, 0, ScrollWEHandle);
        length = end - start;
    } else if (selector >= 0 && selector <= kLastTextSelector) {
        length = SInt32(MacroTextOf(selector).size());
    }
    SetResult(macro, length);
}

// A line the operator typed opens its address at once; a running macro asks the operator first, its
// preset dialog answer does not count, and only a click on OK opens the address. Escape at the question
// also stops the macro.
bool OperatorLetsMacroOpen(ConstStr255Param address, MacroStruct* macro) {
    // No macro, or mySimpleMacro, means a typed line, which needs no question.
    if (!macro || macro == mySimpleMacro) return true;
    const std::string question = "A macro wants to open " + std::string(PStringView(address)) + " - open it?";
    Str255 message;
    SetPString(message, std::string_view(question).substr(0, 255));
    return AskBeforeActing(message, macro);
}

// Without P1 the present state is returned, so the command changes nothing.
bool Toggle(const MacroSlots& p, bool current) {
    if (!p.Given(0)) return current;
    return p.Wanted(0, current);
}

// A selection mode (several selections, block selections) switched by the toggle rule.
void SwitchSelectionMode(SInt16& mode, const MacroSlots& p) {
    // The mode is stored as exactly 1 or 0, whatever nonzero value it held before.
    mode = Toggle(p, mode != 0) ? 1 : 0;
}

void RemoveBookmark(const MacroSlots& p) {
    // Bookmarks count from 0, so with five of them 0 to 4 are accepted. The check is made on the
    // full number, before it is narrowed to 16 bits and could wrap into the valid range. Without
    // P1, UnsetBookmark receives -1.
    if (p.Given(0) && (p.Number(0) < 0 || p.Number(0) >= gNumBookmarks)) return;
    SuspendScroll();
    UnsetBookmark(SInt16(p.Given(0) ? p.Number(0) : -1));
    ResumeScroll();
}

// Without P1 the jump follows the scroll direction setting: -1 when it is negative, otherwise 1. A
// number with no such bookmark, or one whose offset is negative, leaves the script where it is.
void GoToBookmark(const MacroSlots& p) {
    if (!p.Given(0)) {
        ScrollJumpToBookmark(GetPref(gThePreferences, kPrefScrollDirection) < 0 ? -1 : 1);
    } else if (p.Number(0) >= 0 && p.Number(0) < gNumBookmarks) {
        const SInt32 offset = GetBookmarkOffset(SInt16(p.Number(0)));
        if (offset >= 0) ScrollScrollToCharacter(offset, 0);
    }
}

void SetBookmarkCharacter(const MacroSlots& p) {
    // Only the low byte is kept, so 321 is stored as 65.
    if (p.Given(0)) gBookmarkCharacter = UInt8(p.Number(0));
}

void NameBookmark(const MacroSlots& p) {
    if (!p.Given(0) || !p.Given(1) || p.Number(0) < 0 || p.Number(0) >= gNumBookmarks) return;
    Str255 name;
    SetPString(name, std::string_view(p.Text(1)).substr(0, 255));
    const SInt16 slot = SInt16(p.Number(0));
    SuspendScroll();
    // The name is stored before the menu and the list are brought up to date. Menu items count
    // from 1, so bookmark 0 is item 1.
    SetBookmarkName(slot, name);
    SetBookmarkMenuItem(GetBookmarkOffset(slot), SInt16(slot + 1), 0);
    SetBookmarkListText(slot);
    ResumeScroll();
}

// An arrow or forward delete, typed as many times as asked (once by default).
void TypeKeyCommand(SInt16 command, const MacroSlots& p) {
    // A negative count types nothing, and the upper limit keeps one command from holding the
    // program in this loop for too long.
    const SInt32 count = p.Given(0) ? std::clamp<SInt32>(p.Number(0), 0, 100000) : 1;
    for (SInt32 i = 0; i < count; ++i)
        TypeKey(KeyOf(command), Selector(p, 1));
}

void TypeCharacter(const MacroSlots& p) {
    if (p.Given(0)) TypeKey(UInt8(p.Number(0)), Selector(p, 1));
}

// P1 is where to start, P2 the text and P3 what to look for, compared byte by byte with case
// counting. The result is counted from the beginning of the text, not from P1: looking for "an" in
// "banana" from 2 gives 3. A start outside the text gives -1.
void FindInText(const MacroSlots& p, MacroStruct* macro) {
    if (!p.Given(1) || !p.Given(2)) return;
    const std::string_view text = p.Text(1);
    const SInt32 start = p.Given(0) ? p.Number(0) : 0;
    SInt32 found = -1;
    if (start >= 0 && start <= SInt32(text.size())) {
        const size_t at = text.find(p.Text(2), size_t(start));
        if (at != std::string_view::npos) found = SInt32(at);
    }
    SetResult(macro, found);
}

// The scheme is added before anything is checked, so the check, the question and DoWeb all get the
// same address, cut to 255 bytes.
void OpenAddress(SInt16 command, const MacroSlots& p, MacroStruct* macro) {
    if (!p.Given(0) || p.Text(0)[0] == 0) return;
    Str255 address;
    SetPString(address,
               std::string_view(AddressWithScheme(p.Text(0), command == kCmdOpenMailAddress)).substr(0, 255));
    // An address that may not be opened is refused at once, without asking the operator.
    if (!HasOpenableScheme(PStringView(address)) || OperatorLetsMacroOpen(address, macro)) DoWeb(address);
}

} // namespace

// Like the handlers below, this returns true even when the command did nothing; a macro can tell
// the outcome only from commands that set the result variable.
bool SelectCommand(const MacroCall& call) {
    Select(call.p);
    return true;
}

bool SetBookmarkCommand(const MacroCall& call) {
    SetBookmarkAt(call.p);
    return true;
}

bool RemoveBookmarkCommand(const MacroCall& call) {
    RemoveBookmark(call.p);
    return true;
}

bool GoToBookmarkCommand(const MacroCall& call) {
    GoToBookmark(call.p);
    return true;
}

bool BookmarkCharacterCommand(const MacroCall& call) {
    SetBookmarkCharacter(call.p);
    return true;
}

bool NameBookmarkCommand(const MacroCall& call) {
    NameBookmark(call.p);
    return true;
}

bool FindCommand(const MacroCall& call) {
    Find(call.p, call.macro);
    return true;
}

bool InsertTextCommand(const MacroCall& call) {
    InsertText(call.p);
    return true;
}

// One handler serves the arrows and forward delete, so the command number goes along for KeyOf to
// choose the key.
bool EditingKeyCommand(const MacroCall& call) {
    TypeKeyCommand(call.command, call.p);
    return true;
}

bool TypeCharacterCommand(const MacroCall& call) {
    TypeCharacter(call.p);
    return true;
}

bool FindInTextCommand(const MacroCall& call) {
    FindInText(call.p, call.macro);
    return true;
}

bool TextLengthCommand(const MacroCall& call) {
    TextLength(call.p, call.macro);
    return true;
}

// The mode is passed by reference, so the global itself is switched.
bool MultipleSelectionsCommand(const MacroCall& call) {
    SwitchSelectionMode(gSelectMultipleMode, call.p);
    return true;
}

bool BlockSelectionsCommand(const MacroCall& call) {
    SwitchSelectionMode(gSelectBlockMode, call.p);
    return true;
}

// The command number tells OpenAddress whether to complete the address as a mail address or as a
// web address.
bool OpenWebAddressOrOpenMailAddressCommand(const MacroCall& call) {
    OpenAddress(call.command, call.p, call.macro);
    return true;
}

bool FindStyleCommand(const MacroCall& call) {
    FindStyle(call.p, call.macro);
    return true;
}

bool TabStopCommand(const MacroCall& call) {
    DoTabStopCommand(call.p, call.macro);
    return true;
}

bool MergeEntryCommand(const MacroCall& call) {
    DoMergeEntryCommand(call.p, call.macro);
    return true;
}
