// The functions window: the macro commands as a one-column list of their forms under a grey strip with the
// search box, a page of information about one command and its parameter types, the help page, the button
// bar, and copying lines and words out into the macro editor or the command window.
#include "macros/functions_window.h"

#include "controls/custom_controls.h"
#include "foundation/app_paths.h"
#include "foundation/list_items.h"
#include "foundation/port_keeper.h"
#include "foundation/program_strings.h"
#include "foundation/window_references.h"
#include "macros/command_usage.h"
#include "macros/command_window.h"
#include "macros/command_window_state.h"
#include "macros/functions_list.h"
#include "macros/functions_window_state.h"
#include "macros/macro_editor.h"
#include "macros/macro_editor_state.h"
#include "macros/macro_services.h"
#include "macros/macro_tables.h"
#include "macros/macro_windows.h"
#include "platform/clipboard.h"
#include "platform/memory.h"
#include "platform/menus.h"
#include "platform/pstring.h"
#include "platform/text_drawing.h"
#include "platform/windows.h"
#include "resource_names.h"
#include "session/prompter_calls.h"
#include "session/prompter_state.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"
#include "session/text_import.h"
#include "session/tool_window_opening.h"
#include "textengine/text_engine.h"

#include <algorithm>
#include <cctype>

namespace {

// LayOut keeps this much free at both ends of the port, for the strip with the search box above
// the list and the button bar below it.
constexpr SInt16 kStrip = 16;
constexpr SInt16 kScrollBar = 15;
constexpr SInt16 kSearchBoxWidth = 135;
// Monaco 9, the program's fixed-width text style: six pixels a character.
constexpr TextStyle kListStyle{4, 0, 9, {}};
// TextColumns divides by this to learn how many characters fit a row, so it belongs to kListStyle:
// another font or size needs another width.
constexpr SInt16 kCharacterWidth = 6;
constexpr RGBColor kBlack{0, 0, 0}, kWhite{0xFFFF, 0xFFFF, 0xFFFF}, kStripGrey{0xD000, 0xD000, 0xD000};

// Without a window the rectangle is empty, so the arithmetic built on it still runs but gives no
// usable places.
Rect PortBounds() {
    Rect bounds{};
    if (gFunctionsWindowState.opened.window)
        GetPortBounds(GetWindowPort(gFunctionsWindowState.opened.window), &bounds);
    return bounds;
}

// A string that can't be found comes back empty, which InfoFileText and InfoEntryOffsets both test
// for.
std::string ProgramString(SInt16 list, SInt16 item) {
    Str255 text;
    return GetOrvalisString(list, item, text) ? std::string(PStringView(text)) : std::string();
}

// Reads a file from the instructions folder under a name kept in the program's strings. Folder and
// name are joined as they are, so the folder must bring its own separator at the end. The text is
// copied out and its handle disposed here; a missing folder, name or text gives an empty string.
std::string InfoFileText(SInt16 item) {
    const std::string folder = GetAppPathFolder(kInstructionsSlot);
    const std::string name = ProgramString(kHelpTexts, item);
    if (folder.empty() || name.empty()) return {};
    Handle text = GetAndProcessText(folder + name);
    if (!text) return {};
    std::string out(*text, size_t(GetHandleSize(text)));
    DisposeHandle(text);
    return out;
}

// The flag is set before the reading, so a text that can't be had is tried once and not on each
// call, until FreeInfoTexts clears the flag. The offsets get one place for each command, so
// gNumFunctions must be set by then. Without a text they stay empty, and the index tests of the
// callers fail.
void LoadCommandInfo() {
    if (gFunctionsWindowState.commandInfoRead) return;
    gFunctionsWindowState.commandInfoRead = true;
    gFunctionsWindowState.commandInfoText = InfoFileText(kCommandInfoFileItem);
    if (!gFunctionsWindowState.commandInfoText.empty())
        gFunctionsWindowState.commandInfoOffsets =
            InfoEntryOffsets(gFunctionsWindowState.commandInfoText,
                             ProgramString(kProgramTexts, kCommandInfoSeparator), gNumFunctions);
}

} // namespace

// Does not need the window: the first call reads the text into the shared state and later ones use
// it from there. An empty string means that the command is outside the table or has no entry.
std::string CommandInformation(SInt32 command) {
    LoadCommandInfo();
    if (command < 0 || size_t(command) >= gFunctionsWindowState.commandInfoOffsets.size()) return {};
    // Entry 0 may stand at offset 0; any later one at 0 was not found.
    if (command > 0 && gFunctionsWindowState.commandInfoOffsets[size_t(command)] <= 0) return {};
    return InfoEntryAt(gFunctionsWindowState.commandInfoText,
                       gFunctionsWindowState.commandInfoOffsets[size_t(command)]);
}

namespace {

// Reads once in the same way as LoadCommandInfo, with one offset for each parameter type, so
// gNumParamTypes has to be set first.
void LoadParamInfo() {
    if (gFunctionsWindowState.paramInfoRead) return;
    gFunctionsWindowState.paramInfoRead = true;
    gFunctionsWindowState.paramInfoText = InfoFileText(kParamInfoFileItem);
    if (!gFunctionsWindowState.paramInfoText.empty())
        gFunctionsWindowState.paramInfoOffsets =
            InfoEntryOffsets(gFunctionsWindowState.paramInfoText,
                             ProgramString(kProgramTexts, kParamInfoSeparator), gNumParamTypes);
}

void LoadHelp() {
    if (gFunctionsWindowState.helpRead) return;
    gFunctionsWindowState.helpRead = true;
    gFunctionsWindowState.helpText = InfoFileText(kMacroHelpFileItem);
}

// The flags must go back together with the texts. Left set, they would make the next opening work
// with empty texts instead of reading the files again.
void FreeInfoTexts() {
    gFunctionsWindowState.commandInfoText.clear();
    gFunctionsWindowState.paramInfoText.clear();
    gFunctionsWindowState.helpText.clear();
    gFunctionsWindowState.commandInfoOffsets.clear();
    gFunctionsWindowState.paramInfoOffsets.clear();
    gFunctionsWindowState.commandInfoRead = gFunctionsWindowState.paramInfoRead =
        gFunctionsWindowState.helpRead = false;
}

// Measures the list rectangle, so LayOut has to run first. A list 352 pixels wide gives 352 / 6 =
// 58 columns, and a very narrow one still gives 8, the least WrapInfoText works with.
SInt32 TextColumns() {
    return std::max(8, RectWidth(gFunctionsWindowState.listRect) / kCharacterWidth);
}

// Derives all places from the port, so it has to run again after a change of size. In a port from
// 0,0 of 352 by 300 the list runs from 16 to 284 down, the search box from 215 to 350 across, and
// the button bar starts at 284 and ends at 337 across, leaving the width of a scroll bar free.
void LayOut() {
    const Rect port = PortBounds();
    gFunctionsWindowState.listRect =
        Rect{SInt16(port.top + kStrip), port.left, SInt16(port.bottom - kStrip), port.right};
    gFunctionsWindowState.topRect = Rect{port.top, port.left, gFunctionsWindowState.listRect.top, port.right};
    gFunctionsWindowState.searchBoxRect =
        Rect{SInt16(gFunctionsWindowState.topRect.top + 1), SInt16(port.right - kSearchBoxWidth - 2),
             SInt16(gFunctionsWindowState.topRect.top + 15), SInt16(port.right - 2)};
    LayOutFunctionsButtons(Rect{gFunctionsWindowState.listRect.bottom, gFunctionsWindowState.listRect.left,
                                SInt16(gFunctionsWindowState.listRect.bottom + 17),
                                SInt16(gFunctionsWindowState.listRect.right - kScrollBar)});
}

// The row height is kept at 1 or more because it is divided by here and in SelectOnlyRow. A page
// scroll is one row less than fits, so that one row stays in sight: with 22 of 40 rows visible it
// is 21, and when all rows fit it is 0.
void Measure() {
    if (!gFunctionsWindowState.list) return;
    gFunctionsWindowState.singleSpace = std::max<SInt16>(1, LGetCellSize(gFunctionsWindowState.list).v);
    const SInt32 view = RectHeight(LGetView(gFunctionsWindowState.list));
    const SInt32 visible = view / gFunctionsWindowState.singleSpace;
    gFunctionsWindowState.pageScrollSize =
        LCountRows(gFunctionsWindowState.list) > visible ? SInt16(visible - 1) : SInt16(0);
    GetCurrentFunctionsPos();
}

// The pointer is cleared after the old list is disposed, so if no new one can be made the other
// functions find none and return. Rows, selection and scroll position go with the old list; the
// caller fills the new one.
void CreateList() {
    if (gFunctionsWindowState.list) LDispose(gFunctionsWindowState.list);
    gFunctionsWindowState.list = nullptr;
    LayOut();
    gFunctionsWindowState.list = NewV1List(0, &gFunctionsWindowState.listRect,
                                           GetWindowPort(gFunctionsWindowState.opened.window), &kListStyle);
    if (gFunctionsWindowState.list) LSetSelFlags(lNoNilHilite, gFunctionsWindowState.list);
}

// Replaces the rows by the texts, drawing once at the end.
void FillList(const std::vector<std::string>& texts) {
    if (!gFunctionsWindowState.list) return;
    const PortKeeper in(&gFunctionsWindowState.opened.window, true);
    SetListFont(LGetPort(gFunctionsWindowState.list), &kListStyle);
    // With drawing off, rows are added and cells set without touching the screen. It must be on
    // again before LUpdate, or the new rows would not show.
    LSetDrawingMode(false, gFunctionsWindowState.list);
    // A count of 0 makes the List Manager delete all rows.
    LDelRow(0, 0, gFunctionsWindowState.list);
    // Row numbers are signed 16-bit values, so texts past 32767 are left out.
    const SInt16 count = SInt16(std::min<size_t>(texts.size(), 0x7FFF));
    if (count > 0) LAddRow(count, 0, gFunctionsWindowState.list);
    for (SInt16 row = 0; row < count; ++row) {
        const std::string& text = texts[size_t(row)];
        // Cell text is cut at 255 characters, the most a Pascal string can hold when a row is read
        // back.
        LSetCell(text.data(), SInt16(std::min<size_t>(text.size(), 255)), Cell{row, 0},
                 gFunctionsWindowState.list);
    }
    LSetDrawingMode(true, gFunctionsWindowState.list);
    Measure();
    // A shorter list would leave the pixels of the old rows below its last one, so the whole area
    // is cleared before the update.
    EraseRect(&gFunctionsWindowState.listRect);
    LUpdate(gFunctionsWindowState.list);
    RestoreFont();
}

// Sets font, size, face and colour itself, so it does not depend on what was drawn before. The
// baseline lies 6 pixels above the lower edge of the strip.
void DrawPrompt(SInt16 textItem) {
    Str255 prompt;
    GetOrvalisString(kProgramTexts, textItem, prompt);
    TextFont(4);
    TextSize(9);
    TextFace(0);
    RGBForeColor(&kBlack);
    MoveTo(SInt16(gFunctionsWindowState.topRect.left + 2), SInt16(gFunctionsWindowState.topRect.bottom - 6));
    DrawString(prompt);
}

// The strip has three looks: the help heading, the prompt with the search box, or bare grey when
// there is no field. It draws into the current port, so the callers hold a PortKeeper around it.
void DrawTopStrip() {
    RGBForeColor(&kStripGrey);
    PaintRect(&gFunctionsWindowState.topRect);
    RGBForeColor(&kBlack);
    if (gFunctionsWindowState.showInfo && gFunctionsWindowState.showHelpInstead) {
        DrawPrompt(kFunctionsHelpHeading);
        return;
    }
    if (!gFunctionsWindowState.searchField) return;
    DrawPrompt(kFunctionsSearchPrompt);
    RGBForeColor(&kWhite);
    PaintRect(&gFunctionsWindowState.searchBoxRect);
    RGBForeColor(&kBlack);
    Rect frame = gFunctionsWindowState.searchBoxRect;
    // The frame lies one pixel outside the box, so it does not run over the text, which the field
    // draws inside the same rectangle.
    InsetRect(&frame, -1, -1);
    FrameRect(&frame);
    WEUpdate(nullptr, gFunctionsWindowState.searchField);
}

// Selects and deletes the old text before inserting the new one. The style is then laid over the
// whole text, and the caret ends behind the last character so that typing goes on from there.
void SetSearchBoxText(const std::string& text) {
    if (!gFunctionsWindowState.searchField) return;
    WESetSelection(0, WEGetTextLength(gFunctionsWindowState.searchField), 0,
                   gFunctionsWindowState.searchField);
    WEDelete(gFunctionsWindowState.searchField);
    WEInsert(text.data(), SInt32(text.size()), nullptr, nullptr, gFunctionsWindowState.searchField, 0);
    WETextStyle style;
    style.font = 4;
    style.size = 9;
    style.face = 0;
    style.color = kBlack;
    WESetSelection(0, WEGetTextLength(gFunctionsWindowState.searchField), 0,
                   gFunctionsWindowState.searchField);
    WESetStyle(weDoFont | weDoFace | weDoSize | weDoColor | weDoReplaceFace, &style,
               gFunctionsWindowState.searchField);
    const SInt32 end = WEGetTextLength(gFunctionsWindowState.searchField);
    WESetSelection(end, end, 0, gFunctionsWindowState.searchField);
}

// Without a field the remembered search text stands in for it. Reading stops at 255 characters,
// the same limit that SetFunctionsSearchText keeps.
std::string SearchBoxText() {
    if (!gFunctionsWindowState.searchField) return gFunctionsWindowState.searchText;
    std::string text;
    const SInt32 length = std::min<SInt32>(WEGetTextLength(gFunctionsWindowState.searchField), 255);
    for (SInt32 i = 0; i < length; ++i)
        text += char(WEGetChar(i, gFunctionsWindowState.searchField));
    return text;
}

// The titles of the modes follow one another in the string list, mode n at kFunctionsModeTitles +
// n. A mode outside that range gets the common title instead of some unrelated string.
SInt16 ModeTitle(SInt16 mode) {
    return mode >= 0 && mode <= kFunctionsSearchGroup ? SInt16(kFunctionsModeTitles + mode)
                                                      : kFunctionsOtherModeTitle;
}

// Each selected row is cleared and the search goes on from the row after it, so the loop comes to
// an end. A negative row only clears the selection. Measure must have run before, because
// singleSpace is divided by here.
void SelectOnlyRow(SInt16 row) {
    if (!gFunctionsWindowState.list) return;
    Cell cell{0, 0};
    while (LGetSelect(true, &cell, gFunctionsWindowState.list)) {
        LSetSelect(false, cell, gFunctionsWindowState.list);
        cell = Cell{SInt16(cell.v + 1), 0};
    }
    if (row < 0) return;
    LSetSelect(true, Cell{row, 0}, gFunctionsWindowState.list);
    const SInt16 top = LTopRow(gFunctionsWindowState.list);
    const SInt16 visible = SInt16(
        std::max(1, RectHeight(LGetView(gFunctionsWindowState.list)) / gFunctionsWindowState.singleSpace));
    // A row out of view is brought to the middle. LScroll takes a distance and not a row: with row
    // 50, top 0 and 20 rows visible it moves by 50 - 0 - 10 = 40, which puts the row 10 below the
    // new top.
    if (row < top || row >= top + visible)
        LScroll(SInt16(row - top - visible / 2), gFunctionsWindowState.list);
}

} // namespace

// The buttons are measured from the right end of the bar, each 60 pixels wide with 10 between
// them, so they stay at the right when the window grows. With the right end at 337, Copy lies from
// 268 to 328 and Help from 58 to 118.
void LayOutFunctionsButtons(const Rect& bar) {
    gFunctionsWindowState.extraRect = bar;
    const SInt16 top = SInt16(bar.top + 2), bottom = SInt16(bar.top + 15), right = bar.right;
    const auto button = [&](SInt16 fromLeft, SInt16 fromRight) {
        return Rect{top, SInt16(right - fromLeft), bottom, SInt16(right - fromRight)};
    };
    gFunctionsWindowState.copyRect = button(69, 9);
    gFunctionsWindowState.infoRect = button(139, 79);
    gFunctionsWindowState.moreRect = button(209, 149);
    gFunctionsWindowState.helpRect = button(279, 219);
    // This button alone hangs on the left end, so it meets Help once the bar is 293 pixels wide or
    // less.
    gFunctionsWindowState.opacityRect = Rect{top, SInt16(bar.left + 1), bottom, SInt16(bar.left + 14)};
    // In a narrow window the opacity button gives way to the left of Help rather than lie over it (moved
    // by its own left edge less Help's right edge it could still overlap Help).
    if (gFunctionsWindowState.opacityRect.right >= gFunctionsWindowState.helpRect.left)
        OffsetRect(&gFunctionsWindowState.opacityRect,
                   SInt16(gFunctionsWindowState.helpRect.left - 1 - gFunctionsWindowState.opacityRect.right),
                   0);
}

// Two titles follow the state: the info button carries the list title while an information page is
// up, and the next one names the current show mode. It has to be called again after showInfo,
// listSelect or opacity changes.
void DrawFunctionsButtons() {
    if (!gFunctionsWindowState.opened.window) return;
    const PortKeeper in(&gFunctionsWindowState.opened.window, true);
    EraseRect(&gFunctionsWindowState.extraRect);
    RGBForeColor(&kBlack);
    FrameRect(&gFunctionsWindowState.extraRect);
    CGrafPtr port = GetWindowPort(gFunctionsWindowState.opened.window);
    const struct {
        const Rect* rect;
        SInt16 title;
    } buttons[] = {
        {&gFunctionsWindowState.copyRect, kFunctionsCopyTitle},
        {&gFunctionsWindowState.infoRect,
         gFunctionsWindowState.showInfo ? kFunctionsListTitle : kFunctionsInfoTitle},
        {&gFunctionsWindowState.moreRect, ModeTitle(gFunctionsWindowState.listSelect)},
        {&gFunctionsWindowState.helpRect, kFunctionsHelpTitle},
    };
    for (const auto& button : buttons) {
        Str255 title;
        GetOrvalisString(kBookmarkButtonTitles, button.title, title);
        Main3DButton(port, button.rect, title, false, 1);
    }
    RGBForeColor(&kBlack);
    MainUpDownButton(&gFunctionsWindowState.opacityRect, kOpacityUpPicture, kOpacityDownPicture,
                     SInt16(gFunctionsWindowState.opacity <= 99 ? 1 : 0), kButtonPictures);
}

// Builds the rows for the current mode and order and fills the list with their lines in the same
// sequence. Cell numbers and indexes into rows must agree, since GetSelectedFunction and the
// copying functions go from one to the other. The counts are cut at 32767 like the rows FillList
// adds.
void PutFunctionsInList() {
    if (!gFunctionsWindowState.opened.window || !gFunctionsWindowState.list) return;
    BuildFunctionRows(gFunctionsWindowState.listSelect, gFunctionsWindowState.sorted != 0,
                      gFunctionsWindowState.rows);
    std::vector<std::string> texts;
    texts.reserve(gFunctionsWindowState.rows.size());
    for (const FunctionRow& row : gFunctionsWindowState.rows)
        texts.push_back(FunctionRowText(row));
    gFunctionsWindowState.lineCount = gFunctionsWindowState.placeCount =
        SInt16(std::min<size_t>(gFunctionsWindowState.rows.size(), 0x7FFF));
    FillList(texts);
    // Creating the field draws the strip too, so only the other branch has to do it.
    if (gFunctionsWindowState.listSelect == kFunctionsSearchGroup && !gFunctionsWindowState.searchField) {
        CreateFunctionsSearchField();
    } else {
        const PortKeeper in(&gFunctionsWindowState.opened.window, true);
        DrawTopStrip();
    }
    gFunctionsWindowState.usageChanged = false;
}

// Joins the entry of the command and those of its parameter types into one page of wrapped text.
// With rows emptied, no line of the page can be taken for a command. The caller sets showInfo and
// showHelpInstead beforehand, because the strip is drawn from them. A command outside the table
// gives an empty page.
void PutFunctionInfoInList(SInt16 function, SInt16 form) {
    if (!gFunctionsWindowState.opened.window || !gFunctionsWindowState.list) return;
    RemoveFunctionsSearchField();
    gFunctionsWindowState.rows.clear();
    std::vector<std::string> texts;
    if (!gFunctionsList) GetFunctions();
    if (!gParamTypesList) GetParameters();
    if (gFunctionsList && function >= 0 && function < gNumFunctions) {
        LoadCommandInfo();
        const SInt32 columns = TextColumns();
        const bool haveEntry =
            size_t(function) < gFunctionsWindowState.commandInfoOffsets.size() &&
            (function == 0 || gFunctionsWindowState.commandInfoOffsets[size_t(function)] > 0);
        if (haveEntry) {
            texts = WrapInfoText(InfoEntryAt(gFunctionsWindowState.commandInfoText,
                                             gFunctionsWindowState.commandInfoOffsets[size_t(function)]),
                                 columns, true);
        } else {
            // Without an entry the sample line stands in. A form of -1, which means none is
            // chosen, is taken as form 0.
            texts.push_back(GetFunctionsSampleText(function, std::max<SInt16>(form, 0), 0, true));
        }
        LoadParamInfo();
        std::vector<SInt32> shown;
        for (SInt32 byte = 0; byte < 16; ++byte) {
            // The optional bit is masked off, so a type that is optional in one form and required
            // in another is still described once.
            const SInt32 type = FunctionGridByte(function, byte % 4, byte / 4) & 0x7F;
            if (type == 0 || std::find(shown.begin(), shown.end(), type) != shown.end()) continue;
            // Noted before its entry is looked up, so a type without an entry is not looked up
            // again either.
            shown.push_back(type);
            if (size_t(type) >= gFunctionsWindowState.paramInfoOffsets.size() ||
                gFunctionsWindowState.paramInfoOffsets[size_t(type)] <= 0)
                continue;
            // An empty row parts this entry from the text above it.
            texts.emplace_back();
            for (std::string& row :
                 WrapInfoText(InfoEntryAt(gFunctionsWindowState.paramInfoText,
                                          gFunctionsWindowState.paramInfoOffsets[size_t(type)]),
                              columns, true))
                texts.push_back(std::move(row));
        }
    }
    gFunctionsWindowState.lineCount = SInt16(std::min<size_t>(texts.size(), 0x7FFF));
    // The rows on this page are text and stand for no commands, so lineCount counts them while
    // placeCount is 0.
    gFunctionsWindowState.placeCount = 0;
    FillList(texts);
    const PortKeeper in(&gFunctionsWindowState.opened.window, true);
    DrawTopStrip();
}

// Shows the help text without continuation indents, since its lines are not entries that start
// with a name. As on the information page, the search field goes and rows is emptied.
void PutFunctionHelpInList() {
    if (!gFunctionsWindowState.opened.window || !gFunctionsWindowState.list) return;
    RemoveFunctionsSearchField();
    gFunctionsWindowState.rows.clear();
    LoadHelp();
    const std::vector<std::string> texts = WrapInfoText(gFunctionsWindowState.helpText, TextColumns(), false);
    gFunctionsWindowState.lineCount = SInt16(std::min<size_t>(texts.size(), 0x7FFF));
    gFunctionsWindowState.placeCount = 0;
    // Wrapping an empty text still gives one empty row, so without help text the list is filled
    // with nothing instead.
    FillList(gFunctionsWindowState.helpText.empty() ? std::vector<std::string>{} : texts);
    const PortKeeper in(&gFunctionsWindowState.opened.window, true);
    DrawTopStrip();
    DrawFunctionsButtons();
}

// Answers with the first selected row. Either pointer may be null, and both values are set to -1
// before any test, so a failed call leaves no old number behind. On the information pages a
// selected row is text, so there is no answer.
bool GetSelectedFunction(SInt16* function, SInt16* form) {
    if (function) *function = -1;
    if (form) *form = -1;
    if (!gFunctionsWindowState.list || gFunctionsWindowState.showInfo) return false;
    Cell cell{0, 0};
    if (!LGetSelect(true, &cell, gFunctionsWindowState.list) || cell.v < 0 ||
        size_t(cell.v) >= gFunctionsWindowState.rows.size())
        return false;
    if (function) *function = SInt16(gFunctionsWindowState.rows[size_t(cell.v)].command);
    if (form) *form = SInt16(gFunctionsWindowState.rows[size_t(cell.v)].form);
    return true;
}

// Looks up a row number the caller already has, without asking for the selection. On the
// information pages rows is empty, so both numbers come back as -1.
void GetLastSelectedNumbers(SInt16 row, SInt16* function, SInt16* form) {
    const bool have =
        gFunctionsWindowState.list && row >= 0 && size_t(row) < gFunctionsWindowState.rows.size();
    if (function) *function = have ? SInt16(gFunctionsWindowState.rows[size_t(row)].command) : SInt16(-1);
    if (form) *form = have ? SInt16(gFunctionsWindowState.rows[size_t(row)].form) : SInt16(-1);
}

// Both numbers have to match. A form of -1 turns into 65535, which no row has, so it finds
// nothing. When there is no such row, perhaps because the current mode does not list the command,
// the remembered choice is dropped.
void SelectFunctionInList(SInt16 function, SInt16 form) {
    if (!gFunctionsWindowState.list) return;
    for (size_t row = 0; row < gFunctionsWindowState.rows.size(); ++row)
        if (gFunctionsWindowState.rows[row].command == UInt16(function) &&
            gFunctionsWindowState.rows[row].form == UInt16(form)) {
            const PortKeeper in(&gFunctionsWindowState.opened.window, true);
            SetListFont(LGetPort(gFunctionsWindowState.list), &kListStyle);
            SelectOnlyRow(SInt16(row));
            LUpdate(gFunctionsWindowState.list);
            RestoreFont();
            GetCurrentFunctionsPos();
            return;
        }
    gFunctionsWindowState.lastFunctionSelected = -1;
    gFunctionsWindowState.lastFormSelected = -1;
}

// Only reports the item chosen, 0 for none; changing the mode or the order is left to the caller.
// Show mode n is item n + 1, so in mode 3 item 4 has the check mark and opens under the pointer.
// The sort item is checked by its own flag.
SInt16 ChooseFunctionsGroup(Point where) {
    MenuRef menu = GetMenu(kFunctionsModeMenu);
    if (!menu) return 0;
    for (UInt16 item = 1; item <= CountMenuItems(menu); ++item)
        CheckMenuItem(menu, item,
                      item == kSortFunctionsItem ? gFunctionsWindowState.sorted != 0
                                                 : item == gFunctionsWindowState.listSelect + 1);
    Point at = where;
    {
        // LocalToGlobal works from the current port, so the window's port is set for the
        // conversion alone and put back before the menu opens.
        const PortKeeper in(&gFunctionsWindowState.opened.window, true);
        LocalToGlobal(&at);
    }
    // The high word of the result is the menu's ID and the low word the item, so the mask leaves
    // the item.
    const SInt32 chosen =
        PopUpMenuSelect(menu, at.v, at.h, MenuItemIndex(gFunctionsWindowState.listSelect + 1)) & 0xFFFF;
    DisposeMenu(menu);
    return SInt16(chosen);
}

namespace {

// The clipboard's text alone, as fields paste it.
constexpr SInt16 kPastePlainText = 2;

// A key in the search box: select all, copy, cut and paste with command, as in any field, else typing and
// the caret's moves.
void SearchFieldKey(const PlatformEvent& event) {
    const WEReference text = gFunctionsWindowState.searchField;
    const UInt8 character = event.charCode;
    // The arrow codes follow one another, so one range covers all four. These keys go to the field
    // even with the command key held, while the other command keys go to the switch below, which
    // ignores those it has no case for.
    const bool movement = (character >= kLeftArrowCharCode && character <= kDownArrowCharCode) ||
                          character == kHomeCharCode || character == kEndCharCode;
    if (!(event.modifiers & cmdKey) || movement) {
        WEKey(SInt16(character), event.modifiers, text);
        return;
    }
    switch (std::tolower(character)) {
    case 'a':
        WESetSelection(0, WEGetTextLength(text), 0, text);
        break;
    case 'c':
        WECopy(text, 0);
        break;
    case 'x':
        WECut(text);
        break;
    case 'v':
        WEPaste(text, nullptr, kPastePlainText);
        break;
    default:
        break;
    }
}

} // namespace

// Makes the field anew in searchBoxRect, which LayOut must have set, and takes the keyboard focus.
// If WENew fails, searchField stays null and the strip is left without a box.
void CreateFunctionsSearchField() {
    if (!gFunctionsWindowState.opened.window) return;
    const PortKeeper in(&gFunctionsWindowState.opened.window, true);
    if (gFunctionsWindowState.searchField) WEDispose(gFunctionsWindowState.searchField);
    gFunctionsWindowState.searchField = nullptr;
    LongRect box;
    WERectToLongRect(&gFunctionsWindowState.searchBoxRect, &box);
    WEReference we = nullptr;
    if (WENew(&box, &box, 0, &we) != noErr || !we) return;
    // The state must hold the field before SetSearchBoxText is called, because that works on the
    // state's field and does nothing while it is null.
    gFunctionsWindowState.searchField = we;
    SetSearchBoxText(gFunctionsWindowState.searchText);
    WEActivate(we);
    gFunctionsWindowState.searchHasFocus = true;
    // The box starts with every command matching, or with the matches of the text it is given back.
    SearchFunctions(gFunctionsWindowState.searchText, false);
    DrawTopStrip();
}

// The focus is dropped even when there is no field. The pointer is cleared before the strip is
// drawn, as DrawTopStrip would otherwise update a field that is already disposed.
void RemoveFunctionsSearchField() {
    gFunctionsWindowState.searchHasFocus = false;
    if (!gFunctionsWindowState.searchField) return;
    WEDispose(gFunctionsWindowState.searchField);
    gFunctionsWindowState.searchField = nullptr;
    if (!gFunctionsWindowState.opened.window) return;
    const PortKeeper in(&gFunctionsWindowState.opened.window, true);
    DrawTopStrip();
}

// The field is made active before it gets the click, which sets the caret or a selection, and keys
// go to it from then on.
void ClickInFunctionsSearchField(Point where, UInt16 modifiers, UInt32 when) {
    if (!gFunctionsWindowState.searchField) return;
    const PortKeeper in(&gFunctionsWindowState.opened.window, true);
    WEActivate(gFunctionsWindowState.searchField);
    WEClick(where, modifiers, when, gFunctionsWindowState.searchField);
    gFunctionsWindowState.searchHasFocus = true;
}

bool FunctionsSearchHasFocus() {
    return gFunctionsWindowState.searchHasFocus;
}

// Null unless the field both exists and has the focus, so a caller needs only this one test before
// it edits.
WEReference FocusedFunctionsSearchField() {
    return gFunctionsWindowState.searchHasFocus ? gFunctionsWindowState.searchField : nullptr;
}

// A click anywhere in the window gives the field the focus, not just one in the box. A click
// elsewhere only clears the flag and does not deactivate the field.
void FocusFunctionsSearchOnClick(bool inFunctionsWindow) {
    gFunctionsWindowState.searchHasFocus = inFunctionsWindow && gFunctionsWindowState.searchField;
    if (gFunctionsWindowState.searchHasFocus) WEActivate(gFunctionsWindowState.searchField);
}

void RefocusFunctionsSearch() {
    if (!gFunctionsWindowState.searchField) return;
    gFunctionsWindowState.searchHasFocus = true;
    WEActivate(gFunctionsWindowState.searchField);
}

void DropFunctionsSearchFocus() {
    gFunctionsWindowState.searchHasFocus = false;
}

// The focus holds only while the field exists and the search group is the one shown. This puts the
// flag right after either of them has changed.
void ForgetStaleFunctionsSearchFocus() {
    if (!gFunctionsWindowState.searchField || gFunctionsWindowState.listSelect != kFunctionsSearchGroup)
        gFunctionsWindowState.searchHasFocus = false;
}

// Return and Enter are not typed; they repeat the search with wholeLines set. Any other key goes
// to the field first, and the search then runs on the text that results. False means there is no
// field and the key was not used.
bool KeyInFunctionsSearchField(const PlatformEvent& event) {
    if (!gFunctionsWindowState.searchField) {
        gFunctionsWindowState.searchHasFocus = false;
        return false;
    }
    const bool wholeLines = event.charCode == kReturnCharCode || event.charCode == kEnterCharCode;
    {
        // This scope ends before SetFunctionsSearchText is called, which refills the list and sets
        // the port for itself.
        const PortKeeper in(&gFunctionsWindowState.opened.window, true);
        if (!wholeLines) SearchFieldKey(event);
        gFunctionsWindowState.searchText = SearchBoxText();
        DrawTopStrip();
    }
    SetFunctionsSearchText(gFunctionsWindowState.searchText, wholeLines);
    return true;
}

// substr makes a copy before the assignment, so the state's own string may be passed in, as
// KeyInFunctionsSearchField does. The search runs before the list is rebuilt, so that the rows can
// follow the new matches. On an information page the text is kept and the page stays.
void SetFunctionsSearchText(const std::string& text, bool wholeLines) {
    gFunctionsWindowState.searchText = text.substr(0, 255);
    SearchFunctions(gFunctionsWindowState.searchText, wholeLines);
    if (gFunctionsWindowState.opened.window && gFunctionsWindowState.showInfo == 0) PutFunctionsInList();
}

const std::string& FunctionsSearchText() {
    return gFunctionsWindowState.searchText;
}

void ClearFunctionsSearchText() {
    gFunctionsWindowState.searchText.clear();
}

// Adds the sample line and a return to the macro editor, opening the editor with its default text
// if it is closed. A failure beeps and leaves before FunctionsUsed, so only a line that arrived
// counts as a use. A command outside the table does nothing.
void CopyFunctionToMacroEditor(SInt16 function, SInt16 form) {
    if (!gFunctionsList) GetFunctions();
    if (!gFunctionsList || function < 0 || function >= gNumFunctions) return;
    const std::string line = GetFunctionsSampleText(function, std::max<SInt16>(form, 0), 0, true);
    if (line.empty()) return SysBeep(10);
    const bool fresh = !gMacroEditorState.opened.window;
    if (fresh) {
        if (!OpenMacroEditWindow()) return SysBeep(10);
        AddMacroEditDefault(false);
    }
    if (!AddMacroEditorText(line + "\r", 0)) return SysBeep(10);
    FunctionsUsed(function);
}

// The selected rows are copied into a vector before the first one is sent, so sending does not
// depend on the list or rows staying as they are. The first of them becomes the remembered choice,
// which NewFunctionsWindowSize selects again.
void CopySelectedFunctionsToMacroEditor() {
    if (!gFunctionsWindowState.list || gFunctionsWindowState.showInfo) return;
    std::vector<FunctionRow> chosen;
    Cell cell{0, 0};
    while (LGetSelect(true, &cell, gFunctionsWindowState.list)) {
        if (cell.v >= 0 && size_t(cell.v) < gFunctionsWindowState.rows.size())
            chosen.push_back(gFunctionsWindowState.rows[size_t(cell.v)]);
        cell = Cell{SInt16(cell.v + 1), 0};
    }
    if (chosen.empty()) return;
    gFunctionsWindowState.lastFunctionSelected = SInt16(chosen.front().command);
    gFunctionsWindowState.lastFormSelected = SInt16(chosen.front().form);
    for (const FunctionRow& row : chosen) {
        // An open command window goes before the macro editor.
        if (gCommandWindowState.opened.window)
            CopyFunctionToCommandWindow(SInt16(row.command), SInt16(row.form));
        else
            CopyFunctionToMacroEditor(SInt16(row.command), SInt16(row.form));
    }
}

// Widens from the column to both sides as long as letters or digits follow. In "Set Size [Number]"
// column 10 gives "Number", while column 9, the bracket, gives an empty string, as does a column
// outside the text.
std::string WordAtColumn(const std::string& text, SInt32 column) {
    // isalnum must not be given a negative value, which a Mac Roman byte of 128 or more would be
    // where char is signed, hence the cast.
    const auto isWord = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
    if (column < 0 || size_t(column) >= text.size() || !isWord(text[size_t(column)])) return {};
    size_t start = size_t(column), end = size_t(column);
    while (start > 0 && isWord(text[start - 1]))
        --start;
    while (end < text.size() && isWord(text[end]))
        ++end;
    return text.substr(start, end - start);
}

// The column counts characters of the row from 0. The word goes to the command window when that is
// open and otherwise to the macro editor, with a beep if the editor does not take it. A column
// that is not on a word does nothing.
void CopyMacroInfoToMacroEditor(SInt16 row, SInt16 column) {
    if (!gFunctionsWindowState.list) return;
    Str255 text;
    GetListRow(text, row, gFunctionsWindowState.list);
    const std::string word = WordAtColumn(std::string(PStringView(text)), column);
    if (word.empty()) return;
    if (gCommandWindowState.opened.window)
        PasteCommandWindowText(word);
    else if (!AddMacroEditorText(word, 0))
        SysBeep(10);
}

// Works with the window closed as well, since LoadHelp reads the text when it is not there yet.
void CopyMacroHelpToClipboard() {
    LoadHelp();
    SetClipboardText(gFunctionsWindowState.helpText);
    if (gFunctionsWindowState.opened.window) UpdateFunctionsWindow();
}

// The position is the top row in pixels, counted negative: top row 10 with rows 12 pixels high
// gives -120. It is a stored copy, so it has to be taken again after each scroll or refill.
void GetCurrentFunctionsPos() {
    gFunctionsWindowState.currentPos =
        gFunctionsWindowState.list
            ? -SInt32(LTopRow(gFunctionsWindowState.list)) * LGetCellSize(gFunctionsWindowState.list).v
            : 0;
}

// Moves by a distance from the current top row, positive toward the end of the list. LScroll takes
// a 16-bit count, so larger numbers are held at its limits instead of wrapping to the other
// direction.
void FunctionsScrollThisMuch(SInt32 rows) {
    if (!gFunctionsWindowState.list || !gFunctionsWindowState.opened.window) return;
    const PortKeeper in(&gFunctionsWindowState.opened.window, true);
    SetListFont(LGetPort(gFunctionsWindowState.list), &kListStyle);
    LScroll(SInt16(std::clamp<SInt32>(rows, -32767, 32767)), gFunctionsWindowState.list);
    LUpdate(gFunctionsWindowState.list);
    RestoreFont();
    GetCurrentFunctionsPos();
}

// Draws the strip, the list and the buttons from the state as it is, without building rows again.
void UpdateFunctionsWindow() {
    if (!gFunctionsWindowState.opened.window) return;
    const PortKeeper in(&gFunctionsWindowState.opened.window, true);
    DrawTopStrip();
    if (gFunctionsWindowState.list) {
        SetListFont(LGetPort(gFunctionsWindowState.list), &kListStyle);
        LUpdate(gFunctionsWindowState.list);
        RestoreFont();
    }
    DrawFunctionsButtons();
}

// The place is 352 pixels wide and 300 high, 15 from the left edge of the main screen and 37 below
// the top that DefaultToolWindowTop gives.
Rect DefaultFunctionsPlace(WindowPtr window) {
    const Rect screen = GetDeviceBounds(GetMainDevice());
    const SInt16 top = SInt16(DefaultToolWindowTop(window) + 37);
    return Rect{top, SInt16(screen.left + 15), SInt16(top + 300), SInt16(screen.left + 367)};
}

void OpenFunctionsWindow(bool clearSearch) {
    // Only a window opening afresh starts from an empty search, its list of matches then every command
    // rather than those of the search before; an open one keeps what it shows.
    if (clearSearch && !gFunctionsWindowState.opened.window) SetFunctionsSearchText(std::string(), false);
    OpenToolWindow(kFunctionsWindowReference);
}

// The order matters: the rows are built from the two tables, and PutFunctionsInList returns at
// once when CreateList has not made a list. The window starts on the list page with no remembered
// choice.
bool SetUpFunctionsWindow(WindowPtr) {
    GetFunctions();
    GetParameters();
    gFunctionsWindowState.showInfo = 0;
    gFunctionsWindowState.showHelpInstead = 0;
    gFunctionsWindowState.lastFunctionSelected = -1;
    gFunctionsWindowState.lastFormSelected = -1;
    CreateList();
    PutFunctionsInList();
    return true;
}

void FunctionsWindowShown(WindowPtr window) {
    Rect content = PortBounds();
    InvalWindowRect(window, &content);
    UpdateCommandFunctionsButton();
}

void CloseFunctionsWindow(SInt16 alreadyGone) {
    if (!gFunctionsWindowState.opened.window) return;
    CloseToolWindow(kFunctionsWindowReference, alreadyGone != 0);
    // The command window's button says whether the functions window is open: it is asked once it is gone.
    UpdateCommandFunctionsButton();
}

// The field goes first, while the window may still be there to have its strip redrawn. The list
// pointer is cleared because many functions test it before they work. searchText is kept, so a
// later field can start with it.
void TearDownFunctionsWindow() {
    RemoveFunctionsSearchField();
    if (gFunctionsWindowState.list) LDispose(gFunctionsWindowState.list);
    gFunctionsWindowState.list = nullptr;
    gFunctionsWindowState.rows.clear();
    gFunctionsWindowState.lineCount = gFunctionsWindowState.placeCount = 0;
    FreeInfoTexts();
}

// The two sizes are not used, as LayOut reads the port itself. The list is made anew, and the
// information and help pages are wrapped again because their number of columns follows the width.
void NewFunctionsWindowSize(SInt16, SInt16) {
    if (!gFunctionsWindowState.opened.window) return;
    // Has to be read before CreateList disposes the list that knows it.
    const SInt16 top = gFunctionsWindowState.list ? LTopRow(gFunctionsWindowState.list) : SInt16(0);
    CreateList();
    if (gFunctionsWindowState.showInfo == 0) {
        // The search box hangs on the right edge of the port, so its field is made again for the
        // new place.
        RemoveFunctionsSearchField();
        CreateFunctionsSearchField();
        PutFunctionsInList();
        if (gFunctionsWindowState.lastFunctionSelected >= 0)
            SelectFunctionInList(gFunctionsWindowState.lastFunctionSelected,
                                 gFunctionsWindowState.lastFormSelected);
    } else if (gFunctionsWindowState.showHelpInstead) {
        PutFunctionHelpInList();
    } else {
        PutFunctionInfoInList(gFunctionsWindowState.lastFunctionSelected,
                              gFunctionsWindowState.lastFormSelected);
    }
    if (top > 0) FunctionsScrollThisMuch(top);
    Rect content = PortBounds();
    InvalWindowRect(gFunctionsWindowState.opened.window, &content);
    gWaitingForUpdate = true;
}
