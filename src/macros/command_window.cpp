// The command window: opening and placing it, running its line, the list of commands and choices at the
// caret, copying the line to the macro editor, and its Ctrl+Alt+/ box.
#include "macros/command_window.h"

#include "controls/control_drawing.h"
#include "controls/control_layout.h"
#include "controls/control_records.h"
#include "controls/control_values.h"
#include "controls/custom_controls.h"
#include "controls/edit_fields.h"
#include "foundation/checked_wrappers.h"
#include "foundation/dialog_size.h"
#include "foundation/event_state.h"
#include "foundation/program_strings.h"
#include "foundation/screen_rects.h"
#include "foundation/window_placement.h"
#include "foundation/window_references.h"
#include "foundation/window_registry.h"
#include "macro_commands.h"
#include "macros/command_lines.h"
#include "macros/command_usage.h"
#include "macros/command_window_state.h"
#include "macros/functions_list.h"
#include "macros/functions_window.h"
#include "macros/functions_window_state.h"
#include "macros/macro_editor.h"
#include "macros/macro_editor_state.h"
#include "macros/macro_services.h"
#include "macros/macro_tables.h"
#include "macros/macro_windows.h"
#include "platform/drawing.h"
#include "platform/events.h"
#include "platform/memory.h"
#include "platform/menus.h"
#include "platform/pstring.h"
#include "platform/windows.h"
#include "prefs/companion_records.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "resource_names.h"
#include "session/commands.h"
#include "session/key_table.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"
#include "session/tool_window_opening.h"
#include "texttools/hypertext_window.h"

#include <algorithm>

namespace {

// Connects one line of text to the macro commands, the functions window, the macro editor and the
// hypertext window. Mouse clicks and presses by number meet in MouseInCommandWindow and keys in
// KeyInCommandWindow; both work on the line through CommandWindowLine, which reads it, and
// SetLine, which replaces it. The shared state is gCommandWindowState, whose dialog and window
// pointers are tested again after menus, tracking or a command, since the window may have closed
// meanwhile. The offer to hide is a countdown begun by ClickTranslucent and ended by a second
// click, by ExecuteCommandFreeWheeling or by tearing the window down.
constexpr WindowReference kReference = kCommandWindowReference;
// Bounds reading and writing of the field as well as the token searches, so offsets found in the
// line stay within what the field can hold.
constexpr SInt32 kLongestLine = 255;

constexpr SInt16 kMissingWidth = 356, kMissingHeight = 189;
// Titles in the program's texts: the Translucent box and its offer to hide the window, and the Functions
// button while the functions window is open and while it is closed.
// Timer ticks the offer to hide the window lasts after Translucent is checked.
constexpr SInt32 kHideOfferTicks = 30;

// The size dialog 205 gives the window; the classic size when the resource is missing.
Point DialogSize() {
    // A Point holds its vertical part first, so the height comes before the width.
    return DialogResourceSize(kCommandDialogID, Point{kMissingHeight, kMissingWidth});
}

// The caller must have loaded gFunctionsList and keep the command within 0 to gNumFunctions - 1;
// nothing is tested here. The record starts with a length byte, capped at 23, so a length of 40
// still copies 23 characters. The name is copied out at once, so no pointer into the handle is
// kept.
std::string CommandName(SInt32 command) {
    const auto* record =
        reinterpret_cast<const UInt8*>(*gFunctionsList) + size_t(command) * kFunctionRecordSize;
    return std::string(reinterpret_cast<const char*>(record + 1), std::min<size_t>(record[0], 23));
}

// Type 0, a number outside the table and a table that is not loaded all give an empty name, which
// CommandLineChoices leaves out of its list.
std::string ParamTypeName(SInt32 type) {
    if (!gParamTypesList || type <= 0 || type >= gNumParamTypes) return {};
    const auto* record =
        reinterpret_cast<const UInt8*>(*gParamTypesList) + size_t(type) * kParamTypeRecordSize;
    return std::string(reinterpret_cast<const char*>(record + 1), std::min<size_t>(record[0], 25));
}

void AddKeywords(SInt16 list, std::vector<std::string>& out) {
    Str255 word;
    // Three missing indexes in a row end the list, so a short gap does not cut it off: with words
    // at 1, 2 and 5, the misses at 3 and 4 are forgiven and 5 is still taken. The limit of 1000
    // ends the loop in any case.
    for (SInt16 index = 1, misses = 0; index < 1000 && misses < 3; ++index) {
        if (!GetOrvalisString(list, index, word)) {
            ++misses;
            continue;
        }
        misses = 0;
        out.emplace_back(PStringView(word));
    }
    // The windows added since the list was written, by the words their rows give them.
    if (list == kMacroWindowNamesList)
        for (const WindowEntry& entry : gWindowEntries)
            if (entry.reference != kNoWindowReference && entry.macroName) out.emplace_back(entry.macroName);
}

// The box mirrors a comparison of the field with the stored line, so SetLine, typing and a click
// in the field call this once the line may have changed.
void UpdateCmdOpSlashBox() {
    if (!gCommandWindowState.opened.dialog) return;
    ExternalSetMyControlChecked(kReference, gCommandWindowState.opened.dialog, kCommandOpSlashLineItem,
                                CmdOpSlashLineMatches(CommandWindowLine()));
}

// The one place where the code replaces the whole line. The text is cut to 255 characters, but the
// selection is handed on as it comes, which is why PasteCommandWindowText caps its own offsets
// first.
void SetLine(const std::string& line, SInt32 selStart, SInt32 selEnd) {
    if (!gCommandWindowState.opened.dialog) return;
    const std::string kept = line.substr(0, kLongestLine);
    SetMyControlEditText(kReference, gCommandWindowState.opened.dialog, kCommandLineField, kept.data(),
                         SInt32(kept.size()), kMyEditText);
    SetMyControlEditFocus(kReference, gCommandWindowState.opened.dialog, kCommandLineField, true);
    SetMyControlEditSetPosition(kReference, gCommandWindowState.opened.dialog, kCommandLineField, selStart,
                                selEnd);
    UpdateCmdOpSlashBox();
}

void SetTitle(SInt16 item, SInt16 textIndex) {
    if (!gCommandWindowState.opened.dialog) return;
    Str255 text;
    GetOrvalisString(kProgramTexts, textIndex, text);
    SetMyControlTitle(kReference, gCommandWindowState.opened.dialog, item, text);
}

// Translucent, checked, turns the window half transparent and for a moment offers to hide it: its title
// asks for a second click and the box shows unchecked, so that the second click checks it and hides the
// window. Unchecked, the window is opaque again.
void ClickTranslucent(bool checked) {
    // Recorded before anything else, because the box is later set back from this value, both by
    // the second click and when the offer runs out.
    gCommandWindowState.translucency.on = checked ? 1 : 0;
    // A running countdown means this is the second click. The first one set on to 1, showed the
    // box unchecked and started wait at 30; the click that follows therefore checks the box again
    // and lands here.
    if (gCommandWindowState.translucency.wait >= 1) {
        gCommandWindowState.translucency.wait = 0;
        SetTitle(kCommandTranslucentItem, kTranslucentTitle);
        ExternalSetMyControlChecked(kReference, gCommandWindowState.opened.dialog, kCommandTranslucentItem,
                                    gCommandWindowState.translucency.on != 0);
        gCommandWindowState.translucency.hidden = true;
        HideWindow(gCommandWindowState.opened.window);
        return;
    }
    SetWindowAlpha(gCommandWindowState.opened.window, checked ? 0.5f : 1.0f);
    if (!checked) return;
    SetTitle(kCommandTranslucentItem, kClickToHideTitle);
    // The box shows unchecked although on is 1. The mouse handler flips whatever the box shows, so
    // the next click arrives as checked and can be taken for the answer to the offer.
    ExternalSetMyControlChecked(kReference, gCommandWindowState.opened.dialog, kCommandTranslucentItem,
                                false);
    gCommandWindowState.translucency.wait = kHideOfferTicks;
}

// The start of the selection stands for the caret. A failed read gives 0, which falls on the
// command word, so the list then offers commands.
SInt32 Caret() {
    SInt32 start = 0, end = 0;
    if (GetMyControlEditPosition(kReference, gCommandWindowState.opened.dialog, kCommandLineField, &start,
                                 &end) != noErr)
        return 0;
    return start;
}

// The list at the item: the commands, or the values of the parameter under the caret, as the functions
// window's pop-ups offer them; the choice goes into the line.
void ChooseFromList() {
    // Line and caret are taken before the menu opens, and the choice is later put into this copy
    // at this caret.
    const std::string line = CommandWindowLine();
    const SInt32 caret = Caret();
    MenuRef menu = GetMenu(kCommandListMenuID);
    if (!menu) return;
    // Whatever items the menu resource brings are removed, so the count below tells whether there
    // is anything to offer.
    DeleteMenuItems(menu, 1, CountMenuItems(menu));
    SInt16 command = -1;
    const SInt16 token = CommandLineCaretToken(line, caret, &command, nullptr, nullptr);
    // Token 0 is the command word and -1 an empty line or an unknown command; both get the list of
    // commands. Tokens 1 to 4 are the command's parameters 0 to 3. From token 5 on the menu stays
    // empty and the click ends in a beep.
    if (token <= 0)
        PutFunctionsInPopup(menu, "", gTypeCommandsSorted != 0, false);
    else if (token <= 4)
        PutFunctionParamsInPopup(menu, command, SInt16(token - 1), false);
    if (CountMenuItems(menu) == 0) {
        DisposeMenu(menu);
        return SysBeep(10);
    }
    Rect place{};
    GetMyControlRect(gCommandWindowState.opened.dialog, kCommandListItem, &place, true);
    Point at{place.bottom, place.left};
    LocalToGlobal(&at);
    // The low half of the result is the item number, 0 when nothing was chosen; the high half is
    // the menu's ID and is masked off.
    const SInt32 chosen = PopUpMenuSelect(menu, at.v, at.h, 1) & 0xFFFF;
    Str255 text{};
    // The text has to be fetched before the menu is disposed of.
    if (chosen >= 1 && chosen <= CountMenuItems(menu)) GetMenuItemText(menu, MenuItemIndex(chosen), text);
    DisposeMenu(menu);
    if (gCommandWindowState.opened.window) SetPort(GetWindowPort(gCommandWindowState.opened.window));
    // The choice is dropped if the dialog went away while the menu was open.
    if (chosen < 1 || text[0] == 0 || !gCommandWindowState.opened.dialog) return;
    std::string choice(PStringView(text));
    // A text in quotes keeps its blanks; a keyword of several words is written as one.
    if (choice.empty() || choice[0] != '"')
        choice.erase(std::remove(choice.begin(), choice.end(), ' '), choice.end());
    SInt32 after = 0;
    const std::string changed = PutChoiceInLine(line, caret, choice, &after);
    SetLine(changed, after, after);
}

// While the functions window is open, a line of one word narrows its list to the commands named like it.
void RefilterFunctionsWindow() {
    if (!gFunctionsWindowState.opened.window) return;
    const std::string line = CommandWindowLine();
    LineTokens tokens;
    SInt16 count = -1;
    SInt16 starts[kLineTokens] = {}, ends[kLineTokens] = {};
    ParseCommandString(line.data(), SInt32(line.size()), tokens, &count, starts, ends);
    // count is the index of the last token, so 0 means exactly one word; an empty line and a line
    // with parameters leave the list as it is. The command number is ignored, since a half-typed
    // word need not name a command yet.
    if (count != 0) return;
    const std::string word = line.substr(size_t(starts[0]), size_t(std::max(0, ends[0] - starts[0])));
    gFunctionsWindowState.listSelect = kFunctionsSearchGroup;
    gFunctionsWindowState.showInfo = 0;
    gFunctionsWindowState.showHelpInstead = 0;
    SetFunctionsSearchText(word, false);
    DrawFunctionsButtons();
    // Narrowing the list must not take the keyboard from the line being typed, so the search gives
    // up its focus and the line field gets it back.
    gFunctionsWindowState.searchHasFocus = false;
    if (gCommandWindowState.opened.dialog)
        SetMyControlEditFocus(kReference, gCommandWindowState.opened.dialog, kCommandLineField, true);
}

// The Functions button: closed, the functions window opens searching for the line's first word; open,
// it closes.
void ToggleFunctionsFromCommandWindow() {
    if (gFunctionsWindowState.opened.window) return CloseFunctionsWindow(0);
    const std::string line = CommandWindowLine().substr(0, 254);
    LineTokens tokens;
    SInt16 count = -1;
    SInt16 starts[kLineTokens] = {}, ends[kLineTokens] = {};
    ParseCommandString(line.data(), SInt32(line.size()), tokens, &count, starts, ends);
    // An empty line has no token and so no valid offsets; the functions window then opens without
    // a search.
    const std::string word =
        count >= 0 ? line.substr(size_t(starts[0]), size_t(std::max(0, ends[0] - starts[0]))) : std::string();
    // Cleared before opening, so that an earlier search does not carry over when the line is
    // empty.
    ClearFunctionsSearchText();
    OpenFunctionsWindow(false);
    if (!word.empty()) {
        gFunctionsWindowState.listSelect = kFunctionsSearchGroup;
        SetFunctionsSearchText(word, false);
        DrawFunctionsButtons();
    }
    gFunctionsWindowState.searchHasFocus = false;
    if (gCommandWindowState.opened.window) SelectWindow(gCommandWindowState.opened.window);
}

// The line becomes the parameter of a command-line link in the hypertext window.
void CopyLineToHypertext() {
    const std::string line = CommandWindowLine().substr(0, 254);
    AddCommandLineLink(line.data(), SInt32(line.size()));
}

// The window's own menu at a control-click: the item under the mouse framed in red while it shows; its
// one choice sorts the command list by name or puts it back in its own order.
void DoTypeCommandPopup(MyDialogRec* dialog, Point where, SInt16 item) {
    MenuRef menu = GetMenu(kCommandWindowMenuID);
    if (!menu) return;
    Rect frame{};
    // Item 0 is a click beside the items: the frame stays empty and frameItem then draws nothing.
    if (item != 0) GetMyControlRect(dialog, item, &frame, true);
    const bool framed = !EmptyRect(&frame);
    const auto frameItem = [&](const RGBColor& ink) {
        if (!framed) return;
        RGBColor saved;
        GetForeColor(&saved);
        RGBForeColor(&ink);
        FrameRect(&frame);
        RGBForeColor(&saved);
        // Pushes the frame to the screen now, so that it shows while the menu is being tracked.
        QDFlushPortBuffer(GetWindowPort(gCommandWindowState.opened.window), nullptr);
    };
    frameItem(RGBColor{0xFFFF, 0, 0});
    CheckMenuItem(menu, kSortCommandsItem, gTypeCommandsSorted != 0);
    // A small rectangle with its top left corner at the click, for the menu to open from.
    Rect at{where.v, where.h, SInt16(where.v + 24), SInt16(where.h + 150)};
    SInt16 choice = 0;
    TrackWindowPopup(gCommandWindowState.opened.window, &at, 0, &choice, menu);
    DisposeMenu(menu);
    if (gCommandWindowState.opened.window) SetPort(GetWindowPort(gCommandWindowState.opened.window));
    // The red frame is drawn over in black, not erased.
    frameItem(RGBColor{0, 0, 0});
    if (choice != kSortCommandsItem) return;
    // The lists read this setting each time they are built, so the new order shows the next time
    // one is asked for and nothing needs redrawing here.
    gTypeCommandsSorted = gTypeCommandsSorted ? 0 : 1;
    ChangePref(kPrefTypeCommandsSorted, SInt16(gTypeCommandsSorted));
}

void CopyLineToEditor() {
    // Cut to 254, so that the line and the return added to it make at most 255 characters.
    const std::string line = CommandWindowLine().substr(0, 254);
    if (line.empty()) return;
    // Noted before the editor opens, because afterwards there is a window in either case. Only a
    // newly opened editor gets its default text, and it gets it ahead of the line.
    const bool fresh = !gMacroEditorState.opened.window;
    if (!OpenMacroEditWindow()) return SysBeep(10);
    if (fresh) AddMacroEditDefault(false);
    if (!AddMacroEditorText(line + "\r", 0)) SysBeep(10);
}

// Checking the box with an empty field is refused: the box is unchecked again and the stored line
// is left alone. Unchecking it clears the stored line, and saving then deletes its file.
void StoreTheLine(bool checked) {
    const std::string line = CommandWindowLine();
    if (checked) {
        if (line.empty()) {
            ExternalSetMyControlChecked(kReference, gCommandWindowState.opened.dialog,
                                        kCommandOpSlashLineItem, false);
            return;
        }
        gCmdOpSlashText = line;
    } else {
        gCmdOpSlashText.clear();
    }
    SaveCmdOpSlash();
}

// The command-option keys: the line key's field shows its character, the two boxes how letters run macros.
void ShowMacroKeys() {
    if (!gCommandWindowState.opened.dialog) return;
    // A character of 0 stands for no key; the field is then given a text of length 0 and shows
    // empty.
    const UInt8 key = CommandLineKeyCharacter(GetPref(gThePreferences, kPrefCommandLineKey));
    const char shown[1] = {char(key)};
    SetMyControlEditText(kReference, gCommandWindowState.opened.dialog, kCommandLineKeyField, shown,
                         key ? 1 : 0, kMyEditText);
    // Both boxes show one setting, so checking one unchecks the other, and neither is checked when
    // letters run macros plainly.
    const SInt16 letters = GetPref(gThePreferences, kPrefLetterMacroKeys);
    ExternalSetMyControlChecked(kReference, gCommandWindowState.opened.dialog, kCommandMacrosNeedShiftItem,
                                letters == kLetterMacrosWithShift);
    ExternalSetMyControlChecked(kReference, gCommandWindowState.opened.dialog, kCommandNoMacrosItem,
                                letters == kLetterMacrosOff);
}

// A character typed into the line key's field becomes the key, one with a meaning of its own (a digit or a
// bracket) is refused with a beep, and a field emptied by deleting turns the key off.
void TakeLineKeyField(UInt8 typed) {
    // The setting is 0 for '/', the character for another key and -1 for no key. It starts from
    // the present value, so a refused character changes nothing.
    SInt16 setting = GetPref(gThePreferences, kPrefCommandLineKey);
    if (typed > ' ' && typed != 0x7F) {
        if (UsableCommandLineKey(typed))
            setting = typed == '/' ? SInt16(0) : SInt16(CommandLineKeyCharacter(typed));
        else
            SysBeep(10);
    } else {
        char buffer[8] = {};
        SInt32 length = sizeof buffer, total = 0;
        // Keys such as the arrows come here too, so the key is turned off only when the field was
        // read without error and really is empty.
        if (GetMyControlEditText(kReference, gCommandWindowState.opened.dialog, kCommandLineKeyField, 0,
                                 sizeof buffer, buffer, &length, &total) == noErr &&
            total == 0)
            setting = -1;
    }
    ChangePref(kPrefCommandLineKey, setting);
    // Done after a refusal as well: the field has already taken the character typed, and this puts
    // the valid key back in its place.
    ShowMacroKeys();
    // The key stays selected, so the next one typed replaces it.
    SetMyControlEditSetPosition(kReference, gCommandWindowState.opened.dialog, kCommandLineKeyField, 0, 1);
}

void SetLetterMacroKeys(SInt16 setting) {
    ChangePref(kPrefLetterMacroKeys, setting);
    ShowMacroKeys();
}

// Changes the live setting and the preference together; TakeCommandWindowSettings reads the same
// fields back.
void TogglePreference(SInt32& setting, PrefShort field, bool value) {
    setting = value ? 1 : 0;
    ChangePref(field, SInt16(setting));
}

// The lowest-numbered item under the point wins; hidden, disabled and inactive ones are passed
// over, and 0 means none. An item numbered above the loop's limit would never be found by a click.
SInt16 ItemAt(MyDialogRec* dialog, Point point) {
    for (SInt16 n = 1; n <= kCommandOpSlashLineItem; ++n) {
        const MyControlItem* r = ControlFromItemNum(dialog, n);
        if (!r || (r->kind & (kMyKindHidden | kMyKindDisabled)) || (r->flags & kMyFlagInactive)) continue;
        Rect hit = MyControlHitRect(dialog, r);
        if (PtInRect(point, &hit)) return n;
    }
    return 0;
}

} // namespace

// Returns the first token that does not end before the caret. If "ab" is a command, "ab cd" has
// tokens at 0-2 and 3-5: caret 2 gives token 0 and caret 3 token 1. With a blank typed after it,
// caret 6 gives token 2, one past the last, with start and end both at the caret. An empty line or
// an unknown command gives -1; the command is still reported then, but start and end are not set.
SInt16 CommandLineCaretToken(const std::string& line, SInt32 caret, SInt16* command, SInt32* tokenStart,
                             SInt32* tokenEnd) {
    LineTokens tokens;
    SInt16 count = -1;
    SInt16 starts[kLineTokens] = {}, ends[kLineTokens] = {};
    const std::string kept = line.substr(0, kLongestLine);
    const SInt32 found = ParseCommandString(kept.data(), SInt32(kept.size()), tokens, &count, starts, ends);
    if (command) *command = SInt16(found);
    if (found < 0 || count < 0) return -1;
    SInt16 token = 0;
    while (token <= count && ends[token] < caret)
        ++token;
    if (tokenStart) *tokenStart = token <= count ? starts[token] : caret;
    if (tokenEnd) *tokenEnd = token <= count ? ends[token] : caret;
    return token;
}

std::vector<std::string> CommandLineChoices(const std::string& line, SInt32 caret) {
    std::vector<std::string> out;
    if (!gFunctionsList) GetFunctions();
    if (!gParamTypesList) GetParameters();
    // Only the command table is required; without the parameter types their names just come out
    // empty.
    if (!gFunctionsList) return out;
    SInt16 command = -1;
    const SInt16 token = CommandLineCaretToken(line, caret, &command, nullptr, nullptr);
    if (token <= 0) {
        for (SInt32 c = 0; c < gNumFunctions; ++c)
            if (std::string name = CommandName(c); !name.empty()) out.push_back(name);
        // Sorts by character code, so capitals come before small letters.
        if (gTypeCommandsSorted) std::sort(out.begin(), out.end());
        return out;
    }
    // The grid is read for four parameters, so a later token has no choices.
    if (token > 4) return out;
    for (SInt32 alternative = 0; alternative < 4; ++alternative) {
        // The token number is one more than the parameter's, because token 0 is the command. The
        // top bit is not part of the type: a byte of 0x83 gives type 3. A type of 0 is an unused
        // alternative.
        const SInt32 type = FunctionGridByte(command, token - 1, alternative) & 0x7F;
        if (type == 0) continue;
        // A type with a list of values offers its keywords; another offers its own name as a
        // placeholder.
        const SInt16 list = GetParamTypeList(type);
        if (list >= kFirstValueListID)
            AddKeywords(list, out);
        else if (std::string name = ParamTypeName(type); !name.empty())
            out.push_back(name);
    }
    return out;
}

// Replaces the token the caret touches, or inserts between tokens. In "go lft now" with the caret
// at 5, "lft" lies at 3-6, so the choice "left" gives "go left now" and a new caret of 7, just
// after the choice. In "go  now" with the caret at 3 no token is touched, and "left" goes in
// between the two blanks.
std::string PutChoiceInLine(const std::string& line, SInt32 caret, const std::string& choice,
                            SInt32* caretOut) {
    // Clamped first, because an untouched caret becomes both cut points below and must lie within
    // the line.
    caret = std::clamp<SInt32>(caret, 0, SInt32(std::min<size_t>(line.size(), kLongestLine)));
    LineTokens tokens;
    SInt16 starts[kLineTokens] = {}, ends[kLineTokens] = {};
    const std::string kept = line.substr(0, kLongestLine);
    const SInt16 count = ParseThisLine(kept.data(), SInt32(kept.size()), tokens, starts, ends);
    SInt32 start = caret, end = caret;
    for (SInt16 token = 0; token <= count; ++token)
        if (starts[token] <= caret && caret <= ends[token]) {
            // Both ends count as touching, so a caret right behind a word replaces that word;
            // where two tokens meet, the first one wins.
            start = starts[token];
            end = ends[token];
            break;
        }
    std::string before = line.substr(0, size_t(start)), after = line.substr(size_t(end));
    // Blanks are added only where they are missing, which keeps the choice a token of its own
    // without doubling blanks already there.
    if (!before.empty() && before.back() != ' ') before += ' ';
    if (!after.empty() && after.front() != ' ') after.insert(0, 1, ' ');
    if (caretOut) *caretOut = SInt32(before.size() + choice.size());
    return before + choice + after;
}

// Empty texts never match, so an empty field does not show as stored when there is no stored line.
bool CmdOpSlashLineMatches(const std::string& field) {
    return !gCmdOpSlashText.empty() && !field.empty() && field == gCmdOpSlashText;
}

// No window, a failed read and an empty field all give an empty string, so callers cannot tell
// them apart.
std::string CommandWindowLine() {
    if (!gCommandWindowState.opened.dialog || !gCommandWindowState.opened.window) return {};
    char buffer[kLongestLine + 1] = {};
    // length goes in as the room in the buffer and comes back as the length read; it is clamped
    // below because a negative value would turn into a huge size.
    SInt32 length = kLongestLine, total = 0;
    if (GetMyControlEditText(kReference, gCommandWindowState.opened.dialog, kCommandLineField, 0,
                             kLongestLine, buffer, &length, &total) != noErr)
        return {};
    return std::string(buffer, size_t(std::clamp<SInt32>(length, 0, kLongestLine)));
}

// False for an empty line, silently, and for an unknown command, with a beep. A known command
// counts as run even when one of its parameters was reported as unknown.
bool ExecuteCommandWindowLine() {
    const std::string line = CommandWindowLine();
    if (line.empty()) return false;
    if (ParseCommand(line.data(), SInt32(line.size())) < 0) {
        SysBeep(10);
        return false;
    }
    if (gCommandWindowState.autoDismiss) {
        CloseCommandWindow(0);
    } else if (gCommandWindowState.opened.dialog) {
        // The command may itself have closed the window, hence the test before this. The whole
        // line is selected, so the next one typed replaces it while Return runs the same one
        // again.
        SetMyControlEditFocus(kReference, gCommandWindowState.opened.dialog, kCommandLineField, true);
        SetMyControlEditSetPosition(kReference, gCommandWindowState.opened.dialog, kCommandLineField, 0,
                                    SInt32(line.size()));
    }
    return true;
}

void OpenCommandWindow() {
    OpenToolWindow(kReference);
}

Rect DefaultCommandPlace(WindowPtr) {
    const Point size = DialogSize();
    // The order is top, left, bottom, right: with the fallback size of 189 by 356 the window takes
    // 140, 330, 329, 686.
    return Rect{140, 330, SInt16(140 + size.v), SInt16(330 + size.h)};
}

bool SetUpCommandWindow(WindowPtr) {
    MyDialogRec* dialog = gCommandWindowState.opened.dialog;
    ExternalSetMyControlChecked(kReference, dialog, kCommandTranslucentItem,
                                gCommandWindowState.translucency.on != 0);
    ExternalSetMyControlChecked(kReference, dialog, kCommandAutoDismissItem,
                                gCommandWindowState.autoDismiss != 0);
    ExternalSetMyControlChecked(kReference, dialog, kCommandShowFunctionsItem,
                                gCommandWindowState.showFunctions != 0);
    SetTitle(kCommandFunctionsButton,
             gFunctionsWindowState.opened.window ? kHideFunctionsTitle : kFunctionsTitle);
    ShowMacroKeys();
    for (SInt16 item = 10; item <= 23; ++item)
        MyHideControl(kReference, dialog, item, true);
    // Beyond emptying the field this gives it the keyboard and brings the Ctrl+Alt+/ box up to
    // date.
    SetLine("", 0, 0);
    return true;
}

void CommandWindowShown(WindowPtr) {
    UpdateMyDialogWindow(kReference, gCommandWindowState.opened.dialog, 0);
    // The functions window opens second, so the command window has to be selected again to end up
    // in front.
    if (gCommandWindowState.showFunctions && !gFunctionsWindowState.opened.window) {
        ClearFunctionsSearchText();
        OpenFunctionsWindow(false);
        if (gCommandWindowState.opened.window) SelectWindow(gCommandWindowState.opened.window);
    }
    gFunctionsWindowState.searchHasFocus = false;
}

void CloseCommandWindow(SInt16 alreadyGone) {
    CloseToolWindow(kReference, alreadyGone != 0);
}

void TearDownCommandWindow() {
    // A countdown left running could make the next window take its first click on Translucent for
    // the second one and hide at once. The translucency itself is kept, and SetUpCommandWindow
    // shows it in the box.
    gCommandWindowState.translucency.wait = 0;
    gCommandWindowState.translucency.hidden = false;
}

void NewCommandWindowSize(SInt16, SInt16) {}

void UpdateCommandWindow() {
    if (gCommandWindowState.opened.dialog)
        UpdateMyDialogWindow(kReference, gCommandWindowState.opened.dialog, 0);
}

void CopyTextToCommandWindow(const std::string& text) {
    if (!gCommandWindowState.opened.window || !gCommandWindowState.opened.dialog) return;
    // Cut before the blanks are looked for, so the selection cannot reach past what the field
    // holds.
    const std::string line = text.substr(0, kLongestLine);
    // The first parameter is selected, ready to be typed over.
    const size_t blank = line.find(' ');
    // Without a blank the caret goes to the end. In "go left fast" the first blank is at 2 and the
    // next at 7, so 3 to 7, "left", is selected.
    SInt32 start = SInt32(line.size()), end = start;
    if (blank != std::string::npos) {
        start = SInt32(blank + 1);
        const size_t next = line.find(' ', blank + 1);
        end = next == std::string::npos ? SInt32(line.size()) : SInt32(next);
    }
    SetLine(line, start, end);
}

void KeyInCommandWindow(const EventRecord&, WindowReference reference, MyDialogRec* dialog,
                        const PlatformEvent& key) {
    switch (key.charCode) {
    case kReturnCharCode:
    case kEnterCharCode:
        // Return and Enter run the line only from the line field; with the focus elsewhere they
        // are handed on as ordinary keys.
        if (gHasfocus && gHasfocus->itemNumber == kCommandLineField)
            ExecuteCommandWindowLine();
        else
            KeyInMyEditField(reference, dialog, key.charCode, key.modifiers);
        return;
    default:
        // The key has to reach the field first, because the steps after it read the field's new
        // content.
        KeyInMyEditField(reference, dialog, key.charCode, key.modifiers);
        if (gHasfocus && gHasfocus->itemNumber == kCommandLineKeyField) {
            TakeLineKeyField(key.charCode);
        } else {
            UpdateCmdOpSlashBox();
            RefilterFunctionsWindow();
        }
        return;
    }
}

void ConsistifyCommandPopup(SInt16) {}

void UpdateCommandFunctionsButton() {
    if (!gCommandWindowState.opened.dialog || !gCommandWindowState.opened.window) return;
    // The caller may be drawing in another window, so its port is saved here and put back at the
    // end.
    GrafPtr saved;
    GetPort(&saved);
    SetPort(GetWindowPort(gCommandWindowState.opened.window));
    SetTitle(kCommandFunctionsButton,
             gFunctionsWindowState.opened.window ? kHideFunctionsTitle : kFunctionsTitle);
    if (MyControlItem* record =
            ControlFromItemNum(gCommandWindowState.opened.dialog, kCommandFunctionsButton))
        DrawAMyDialogButton(kReference, gCommandWindowState.opened.dialog, record, false, false);
    SetPort(saved);
}

void ExecuteCommandFreeWheeling() {
    // Keeps a finished countdown at 0, so an idle call does nothing.
    if (gCommandWindowState.translucency.wait <= 0) return;
    // Each call takes one step: from 30, the first 29 calls return here and the 30th ends the
    // offer.
    if (--gCommandWindowState.translucency.wait > 0) return;
    // The offer to hide ran out: the box shows the window's translucency again.
    SetTitle(kCommandTranslucentItem, kTranslucentTitle);
    if (gCommandWindowState.opened.dialog)
        ExternalSetMyControlChecked(kReference, gCommandWindowState.opened.dialog, kCommandTranslucentItem,
                                    gCommandWindowState.translucency.on != 0);
}

void CopyFunctionToCommandWindow(SInt16 command, SInt16 form) {
    if (!gCommandWindowState.opened.window || !gCommandWindowState.opened.dialog) return;
    if (!gFunctionsList) GetFunctions();
    if (!gFunctionsList || command < 0 || command >= gNumFunctions) return;
    // A negative form counts as the first one.
    const std::string line = GetFunctionsSampleText(command, std::max<SInt16>(form, 0), 0, true);
    if (line.empty()) return SysBeep(10);
    CopyTextToCommandWindow(line);
    // Copying a command here counts as a use, so it affects the recent and favourite sets; a
    // command without sample text has already returned and is not counted.
    FunctionsUsed(command);
    gFunctionsWindowState.searchHasFocus = false;
}

bool PasteCommandWindowText(const std::string& text) {
    if (!gCommandWindowState.opened.window || !gCommandWindowState.opened.dialog || text.empty())
        return false;
    SetMyControlEditFocus(kReference, gCommandWindowState.opened.dialog, kCommandLineField, true);
    SInt32 start = 0, end = 0;
    GetMyControlEditPosition(kReference, gCommandWindowState.opened.dialog, kCommandLineField, &start, &end);
    const std::string line = CommandWindowLine();
    // start is clamped first and end then against it, so the selection can neither run backwards
    // nor leave the line.
    start = std::clamp<SInt32>(start, 0, SInt32(line.size()));
    end = std::clamp<SInt32>(end, start, SInt32(line.size()));
    // The text replaces the selection as it is, with no blanks added. Pasting "left " into "go
    // now" at 3 gives "go left now"; the search for the next token starts at 3 + 5 = 8, and 8 to
    // 11, "now", is selected.
    const std::string changed = line.substr(0, size_t(start)) + text + line.substr(size_t(end));
    // The next token after the inserted text is selected, ready to be typed over.
    size_t next = changed.find_first_not_of(' ', size_t(start) + text.size());
    // With nothing after the inserted text both ends fall on the line's end and the selection is
    // just a caret.
    if (next == std::string::npos) next = changed.size();
    size_t nextEnd = changed.find(' ', next);
    if (nextEnd == std::string::npos) nextEnd = changed.size();
    // SetLine cuts the line at 255, so the selection is held to that as well.
    SetLine(changed, SInt32(std::min<size_t>(next, 255)), SInt32(std::min<size_t>(nextEnd, 255)));
    gFunctionsWindowState.searchHasFocus = false;
    return true;
}

bool MouseInCommandWindow(const EventRecord& event, MyDialogRec* dialog, Point point, SInt16 item) {
    if (!dialog || dialog != gCommandWindowState.opened.dialog) return false;
    // Item 0 is a mouse click whose item must still be found. Another number is a press without
    // the mouse, which skips the search, the menu and the tracking and goes straight to the
    // action.
    const bool realClick = item == 0;
    if (realClick && (event.modifiers & controlKey)) {
        DoTypeCommandPopup(dialog, point, ItemAt(dialog, point));
        return true;
    }
    if (realClick) {
        item = ItemAt(dialog, point);
        MyControlItem* record = ControlFromItemNum(dialog, item);
        if (!record) return false;
        if (TrackAMyDialogButton(kReference, dialog, gHasfocus, &event, record, point) == 0) return false;
        // The window may have closed or been opened anew during tracking; the dialog passed in
        // would then no longer be the current one and must not be touched.
        if (dialog != gCommandWindowState.opened.dialog) return false;
    }
    MyControlItem* record = ControlFromItemNum(dialog, item);
    // Tracking leaves a check box as it was: a click, or a press by number (from a macro or a timer),
    // changes it here.
    if (record && (record->kind & kMyKindMask) == kMyCheckBox)
        SetMyControlChecked(kReference, dialog, record, !GetMyControlChecked(record));
    // A check box already has its new state here, so the cases below read what the click asked
    // for. With no record for the item they take it as unchecked.
    switch (item) {
    case kCommandRunItem:
        ExecuteCommandWindowLine();
        return true;
    case kCommandCloseItem:
        CloseCommandWindow(0);
        return true;
    case kCommandTranslucentItem:
        ClickTranslucent(record && GetMyControlChecked(record));
        return true;
    case kCommandLineField:
        UpdateCmdOpSlashBox();
        return true;
    case kCommandListItem:
        ChooseFromList();
        return true;
    case kCommandAutoDismissItem:
        TogglePreference(gCommandWindowState.autoDismiss, kPrefCommandWindowAutoDismiss,
                         record && GetMyControlChecked(record));
        return true;
    case kCommandToEditorItem:
        CopyLineToEditor();
        return true;
    case kCommandToHypertextItem:
        CopyLineToHypertext();
        return true;
    case kCommandRecallItem:
        // The recalled line is selected whole, ready to run or to be typed over; without a stored
        // line the field keeps what it has.
        if (!gCmdOpSlashText.empty()) SetLine(gCmdOpSlashText, 0, SInt32(gCmdOpSlashText.size()));
        return true;
    case kCommandOpSlashLineItem:
        StoreTheLine(record && GetMyControlChecked(record));
        return true;
    case kCommandMacrosNeedShiftItem:
        // Unchecking either of the two key boxes goes back to plain letters, not to what the other
        // box last said.
        SetLetterMacroKeys(record && GetMyControlChecked(record) ? kLetterMacrosWithShift
                                                                 : kLetterMacrosPlain);
        return true;
    case kCommandNoMacrosItem:
        SetLetterMacroKeys(record && GetMyControlChecked(record) ? kLetterMacrosOff : kLetterMacrosPlain);
        return true;
    case kCommandLineKeyField:
        return true;
    case kCommandFunctionsButton:
        ToggleFunctionsFromCommandWindow();
        return true;
    case kCommandShowFunctionsItem:
        TogglePreference(gCommandWindowState.showFunctions, kPrefCommandWindowShowFunctions,
                         record && GetMyControlChecked(record));
        return true;
    default:
        return false;
    }
}

// The boxes are filled by SetUpCommandWindow, so settings taken while the window is open change
// its behaviour at once but show only when it is next set up.
void TakeCommandWindowSettings(const PrefsRecord& p) {
    gCommandWindowState.autoDismiss = GetPref(p, kPrefCommandWindowAutoDismiss);
    gCommandWindowState.showFunctions = GetPref(p, kPrefCommandWindowShowFunctions);
}

// Item 0 marks a real click, so the item is looked up from the point; the modifier keys are read
// from curEvent, not from the platform event.
void CommandWindowClick(const PlatformEvent&, Point point) {
    if (gCommandWindowState.opened.dialog)
        MouseInCommandWindow(curEvent, gCommandWindowState.opened.dialog, point, 0);
}
