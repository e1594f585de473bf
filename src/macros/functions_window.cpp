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
#include "macros/functions_list.h"
#include "macros/functions_window_state.h"
#include "macros/macro_editor.h"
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

constexpr SInt16 kStrip = 16;
constexpr SInt16 kScrollBar = 15;
constexpr SInt16 kSearchBoxWidth = 135;
// Monaco 9, the program's fixed-width text style: six pixels a character.
constexpr TextStyle kListStyle{4, 0, 9, {}};
constexpr SInt16 kCharacterWidth = 6;
constexpr RGBColor kBlack{0, 0, 0}, kWhite{0xFFFF, 0xFFFF, 0xFFFF}, kStripGrey{0xD000, 0xD000, 0xD000};

Rect PortBounds() {
    Rect bounds{};
    if (myFunctionsWindow) GetPortBounds(GetWindowPort(myFunctionsWindow), &bounds);
    return bounds;
}

std::string ProgramString(SInt16 list, SInt16 item) {
    Str255 text;
    return GetOrvalisString(list, item, text) ? std::string(PStringView(text)) : std::string();
}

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

void LoadCommandInfo() {
    if (gCommandInfoRead) return;
    gCommandInfoRead = true;
    gCommandInfoText = InfoFileText(kCommandInfoFileItem);
    if (!gCommandInfoText.empty())
        gCommandInfoOffsets = InfoEntryOffsets(
            gCommandInfoText, ProgramString(kProgramTexts, kCommandInfoSeparator), gNumFunctions);
}

} // namespace

std::string CommandInformation(SInt32 command) {
    LoadCommandInfo();
    if (command < 0 || size_t(command) >= gCommandInfoOffsets.size()) return {};
    // Entry 0 may stand at offset 0; any later one at 0 was not found.
    if (command > 0 && gCommandInfoOffsets[size_t(command)] <= 0) return {};
    return InfoEntryAt(gCommandInfoText, gCommandInfoOffsets[size_t(command)]);
}

namespace {

void LoadParamInfo() {
    if (gParamInfoRead) return;
    gParamInfoRead = true;
    gParamInfoText = InfoFileText(kParamInfoFileItem);
    if (!gParamInfoText.empty())
        gParamInfoOffsets = InfoEntryOffsets(
            gParamInfoText, ProgramString(kProgramTexts, kParamInfoSeparator), gNumParamTypes);
}

void LoadHelp() {
    if (gFunctionsHelpRead) return;
    gFunctionsHelpRead = true;
    gFunctionsHelpText = InfoFileText(kMacroHelpFileItem);
}

void FreeInfoTexts() {
    gCommandInfoText.clear();
    gParamInfoText.clear();
    gFunctionsHelpText.clear();
    gCommandInfoOffsets.clear();
    gParamInfoOffsets.clear();
    gCommandInfoRead = gParamInfoRead = gFunctionsHelpRead = false;
}

SInt32 TextColumns() {
    return std::max(8, RectWidth(gFunctionsListRect) / kCharacterWidth);
}

void LayOut() {
    const Rect port = PortBounds();
    gFunctionsListRect = Rect{SInt16(port.top + kStrip), port.left, SInt16(port.bottom - kStrip), port.right};
    gFunctionsTopRect = Rect{port.top, port.left, gFunctionsListRect.top, port.right};
    gFunctionsSearchBoxRect =
        Rect{SInt16(gFunctionsTopRect.top + 1), SInt16(port.right - kSearchBoxWidth - 2),
             SInt16(gFunctionsTopRect.top + 15), SInt16(port.right - 2)};
    LayOutFunctionsButtons(Rect{gFunctionsListRect.bottom, gFunctionsListRect.left,
                                SInt16(gFunctionsListRect.bottom + 17),
                                SInt16(gFunctionsListRect.right - kScrollBar)});
}

void Measure() {
    if (!FunctionsListHandle) return;
    gFunctionsSingleSpace = std::max<SInt16>(1, LGetCellSize(FunctionsListHandle).v);
    const SInt32 view = RectHeight(LGetView(FunctionsListHandle));
    const SInt32 visible = view / gFunctionsSingleSpace;
    gFunctionsPageScrollSize = LCountRows(FunctionsListHandle) > visible ? SInt16(visible - 1) : SInt16(0);
    GetCurrentFunctionsPos();
}

void CreateList() {
    if (FunctionsListHandle) LDispose(FunctionsListHandle);
    FunctionsListHandle = nullptr;
    LayOut();
    FunctionsListHandle = NewV1List(0, &gFunctionsListRect, GetWindowPort(myFunctionsWindow), &kListStyle);
    if (FunctionsListHandle) LSetSelFlags(lNoNilHilite, FunctionsListHandle);
}

// Replaces the rows by the texts, drawing once at the end.
void FillList(const std::vector<std::string>& texts) {
    if (!FunctionsListHandle) return;
    const PortKeeper in(&myFunctionsWindow, true);
    SetListFont(LGetPort(FunctionsListHandle), &kListStyle);
    LSetDrawingMode(false, FunctionsListHandle);
    LDelRow(0, 0, FunctionsListHandle);
    const SInt16 count = SInt16(std::min<size_t>(texts.size(), 0x7FFF));
    if (count > 0) LAddRow(count, 0, FunctionsListHandle);
    for (SInt16 row = 0; row < count; ++row) {
        const std::string& text = texts[size_t(row)];
        LSetCell(text.data(), SInt16(std::min<size_t>(text.size(), 255)), Cell{row, 0}, FunctionsListHandle);
    }
    LSetDrawingMode(true, FunctionsListHandle);
    Measure();
    EraseRect(&gFunctionsListRect);
    LUpdate(FunctionsListHandle);
    RestoreFont();
}

void DrawPrompt(SInt16 textItem) {
    Str255 prompt;
    GetOrvalisString(kProgramTexts, textItem, prompt);
    TextFont(4);
    TextSize(9);
    TextFace(0);
    RGBForeColor(&kBlack);
    MoveTo(SInt16(gFunctionsTopRect.left + 2), SInt16(gFunctionsTopRect.bottom - 6));
    DrawString(prompt);
}

void DrawTopStrip() {
    RGBForeColor(&kStripGrey);
    PaintRect(&gFunctionsTopRect);
    RGBForeColor(&kBlack);
    if (gFunctionsShowInfo && gFunctionsShowHelpInstead) {
        DrawPrompt(kFunctionsHelpHeading);
        return;
    }
    if (!FunctionsSearchWEHandle) return;
    DrawPrompt(kFunctionsSearchPrompt);
    RGBForeColor(&kWhite);
    PaintRect(&gFunctionsSearchBoxRect);
    RGBForeColor(&kBlack);
    Rect frame = gFunctionsSearchBoxRect;
    InsetRect(&frame, -1, -1);
    FrameRect(&frame);
    WEUpdate(nullptr, FunctionsSearchWEHandle);
}

void SetSearchBoxText(const std::string& text) {
    if (!FunctionsSearchWEHandle) return;
    WESetSelection(0, WEGetTextLength(FunctionsSearchWEHandle), 0, FunctionsSearchWEHandle);
    WEDelete(FunctionsSearchWEHandle);
    WEInsert(text.data(), SInt32(text.size()), nullptr, nullptr, FunctionsSearchWEHandle, 0);
    WETextStyle style;
    style.font = 4;
    style.size = 9;
    style.face = 0;
    style.color = kBlack;
    WESetSelection(0, WEGetTextLength(FunctionsSearchWEHandle), 0, FunctionsSearchWEHandle);
    WESetStyle(weDoFont | weDoFace | weDoSize | weDoColor | weDoReplaceFace, &style, FunctionsSearchWEHandle);
    const SInt32 end = WEGetTextLength(FunctionsSearchWEHandle);
    WESetSelection(end, end, 0, FunctionsSearchWEHandle);
}

std::string SearchBoxText() {
    if (!FunctionsSearchWEHandle) return gFunctionsSearchText;
    std::string text;
    const SInt32 length = std::min<SInt32>(WEGetTextLength(FunctionsSearchWEHandle), 255);
    for (SInt32 i = 0; i < length; ++i)
        text += char(WEGetChar(i, FunctionsSearchWEHandle));
    return text;
}

SInt16 ModeTitle(SInt16 mode) {
    return mode >= 0 && mode <= kFunctionsSearchGroup ? SInt16(kFunctionsModeTitles + mode)
                                                      : kFunctionsOtherModeTitle;
}

void SelectOnlyRow(SInt16 row) {
    if (!FunctionsListHandle) return;
    Cell cell{0, 0};
    while (LGetSelect(true, &cell, FunctionsListHandle)) {
        LSetSelect(false, cell, FunctionsListHandle);
        cell = Cell{SInt16(cell.v + 1), 0};
    }
    if (row < 0) return;
    LSetSelect(true, Cell{row, 0}, FunctionsListHandle);
    const SInt16 top = LTopRow(FunctionsListHandle);
    const SInt16 visible =
        SInt16(std::max(1, RectHeight(LGetView(FunctionsListHandle)) / gFunctionsSingleSpace));
    if (row < top || row >= top + visible) LScroll(SInt16(row - top - visible / 2), FunctionsListHandle);
}

} // namespace

void LayOutFunctionsButtons(const Rect& bar) {
    gFunctionsExtraRect = bar;
    const SInt16 top = SInt16(bar.top + 2), bottom = SInt16(bar.top + 15), right = bar.right;
    const auto button = [&](SInt16 fromLeft, SInt16 fromRight) {
        return Rect{top, SInt16(right - fromLeft), bottom, SInt16(right - fromRight)};
    };
    gFunctionsCopyRect = button(69, 9);
    gFunctionsInfoRect = button(139, 79);
    gFunctionsMoreRect = button(209, 149);
    gFunctionsHelpRect = button(279, 219);
    gFunctionsOpacityRect = Rect{top, SInt16(bar.left + 1), bottom, SInt16(bar.left + 14)};
    // In a narrow window the opacity button gives way to the left of Help rather than lie over it (moved
    // by its own left edge less Help's right edge it could still overlap Help).
    if (gFunctionsOpacityRect.right >= gFunctionsHelpRect.left)
        OffsetRect(&gFunctionsOpacityRect, SInt16(gFunctionsHelpRect.left - 1 - gFunctionsOpacityRect.right),
                   0);
}

void DrawFunctionsButtons() {
    if (!myFunctionsWindow) return;
    const PortKeeper in(&myFunctionsWindow, true);
    EraseRect(&gFunctionsExtraRect);
    RGBForeColor(&kBlack);
    FrameRect(&gFunctionsExtraRect);
    CGrafPtr port = GetWindowPort(myFunctionsWindow);
    const struct {
        const Rect* rect;
        SInt16 title;
    } buttons[] = {
        {&gFunctionsCopyRect, kFunctionsCopyTitle},
        {&gFunctionsInfoRect, gFunctionsShowInfo ? kFunctionsListTitle : kFunctionsInfoTitle},
        {&gFunctionsMoreRect, ModeTitle(gFunctionsListSelect)},
        {&gFunctionsHelpRect, kFunctionsHelpTitle},
    };
    for (const auto& button : buttons) {
        Str255 title;
        GetOrvalisString(kBookmarkButtonTitles, button.title, title);
        Main3DButton(port, button.rect, title, false, 1);
    }
    RGBForeColor(&kBlack);
    MainUpDownButton(&gFunctionsOpacityRect, kOpacityUpPicture, kOpacityDownPicture,
                     SInt16(gFunctionsOpacity <= 99 ? 1 : 0), kButtonPictures);
}

void PutFunctionsInList() {
    if (!myFunctionsWindow || !FunctionsListHandle) return;
    BuildFunctionRows(gFunctionsListSelect, gSortFunctions != 0, gFunctionRows);
    std::vector<std::string> texts;
    texts.reserve(gFunctionRows.size());
    for (const FunctionRow& row : gFunctionRows)
        texts.push_back(FunctionRowText(row));
    gNumFunctionLines = gNumFunctionPlaces = SInt16(std::min<size_t>(gFunctionRows.size(), 0x7FFF));
    FillList(texts);
    if (gFunctionsListSelect == kFunctionsSearchGroup && !FunctionsSearchWEHandle) {
        CreateFunctionsSearchField();
    } else {
        const PortKeeper in(&myFunctionsWindow, true);
        DrawTopStrip();
    }
    gFunctionsSelectedChanged = false;
}

void PutFunctionInfoInList(SInt16 function, SInt16 form) {
    if (!myFunctionsWindow || !FunctionsListHandle) return;
    RemoveFunctionsSearchField();
    gFunctionRows.clear();
    std::vector<std::string> texts;
    if (!gFunctionsList) GetFunctions();
    if (!gParamTypesList) GetParameters();
    if (gFunctionsList && function >= 0 && function < gNumFunctions) {
        LoadCommandInfo();
        const SInt32 columns = TextColumns();
        const bool haveEntry = size_t(function) < gCommandInfoOffsets.size() &&
                               (function == 0 || gCommandInfoOffsets[size_t(function)] > 0);
        if (haveEntry) {
            texts = WrapInfoText(InfoEntryAt(gCommandInfoText, gCommandInfoOffsets[size_t(function)]),
                                 columns, true);
        } else {
            texts.push_back(GetFunctionsSampleText(function, std::max<SInt16>(form, 0), 0, true));
        }
        LoadParamInfo();
        std::vector<SInt32> shown;
        for (SInt32 byte = 0; byte < 16; ++byte) {
            const SInt32 type = FunctionGridByte(function, byte % 4, byte / 4) & 0x7F;
            if (type == 0 || std::find(shown.begin(), shown.end(), type) != shown.end()) continue;
            shown.push_back(type);
            if (size_t(type) >= gParamInfoOffsets.size() || gParamInfoOffsets[size_t(type)] <= 0) continue;
            texts.emplace_back();
            for (std::string& row :
                 WrapInfoText(InfoEntryAt(gParamInfoText, gParamInfoOffsets[size_t(type)]), columns, true))
                texts.push_back(std::move(row));
        }
    }
    gNumFunctionLines = SInt16(std::min<size_t>(texts.size(), 0x7FFF));
    gNumFunctionPlaces = 0;
    FillList(texts);
    const PortKeeper in(&myFunctionsWindow, true);
    DrawTopStrip();
}

void PutFunctionHelpInList() {
    if (!myFunctionsWindow || !FunctionsListHandle) return;
    RemoveFunctionsSearchField();
    gFunctionRows.clear();
    LoadHelp();
    const std::vector<std::string> texts = WrapInfoText(gFunctionsHelpText, TextColumns(), false);
    gNumFunctionLines = SInt16(std::min<size_t>(texts.size(), 0x7FFF));
    gNumFunctionPlaces = 0;
    FillList(gFunctionsHelpText.empty() ? std::vector<std::string>{} : texts);
    const PortKeeper in(&myFunctionsWindow, true);
    DrawTopStrip();
    DrawFunctionsButtons();
}

bool GetSelectedFunction(SInt16* function, SInt16* form) {
    if (function) *function = -1;
    if (form) *form = -1;
    if (!FunctionsListHandle || gFunctionsShowInfo) return false;
    Cell cell{0, 0};
    if (!LGetSelect(true, &cell, FunctionsListHandle) || cell.v < 0 || size_t(cell.v) >= gFunctionRows.size())
        return false;
    if (function) *function = SInt16(gFunctionRows[size_t(cell.v)].command);
    if (form) *form = SInt16(gFunctionRows[size_t(cell.v)].form);
    return true;
}

void GetLastSelectedNumbers(SInt16 row, SInt16* function, SInt16* form) {
    const bool have = FunctionsListHandle && row >= 0 && size_t(row) < gFunctionRows.size();
    if (function) *function = have ? SInt16(gFunctionRows[size_t(row)].command) : SInt16(-1);
    if (form) *form = have ? SInt16(gFunctionRows[size_t(row)].form) : SInt16(-1);
}

void SelectFunctionInList(SInt16 function, SInt16 form) {
    if (!FunctionsListHandle) return;
    for (size_t row = 0; row < gFunctionRows.size(); ++row)
        if (gFunctionRows[row].command == UInt16(function) && gFunctionRows[row].form == UInt16(form)) {
            const PortKeeper in(&myFunctionsWindow, true);
            SetListFont(LGetPort(FunctionsListHandle), &kListStyle);
            SelectOnlyRow(SInt16(row));
            LUpdate(FunctionsListHandle);
            RestoreFont();
            GetCurrentFunctionsPos();
            return;
        }
    gLastFunctionSelected = -1;
    gLastFormSelected = -1;
}

SInt16 ChooseFunctionsGroup(Point where) {
    MenuRef menu = GetMenu(kFunctionsModeMenu);
    if (!menu) return 0;
    for (UInt16 item = 1; item <= CountMenuItems(menu); ++item)
        CheckMenuItem(menu, item,
                      item == kSortFunctionsItem ? gSortFunctions != 0 : item == gFunctionsListSelect + 1);
    Point at = where;
    {
        const PortKeeper in(&myFunctionsWindow, true);
        LocalToGlobal(&at);
    }
    const SInt32 chosen = PopUpMenuSelect(menu, at.v, at.h, MenuItemIndex(gFunctionsListSelect + 1)) & 0xFFFF;
    DisposeMenu(menu);
    return SInt16(chosen);
}

namespace {

// The clipboard's text alone, as fields paste it.
constexpr SInt16 kPastePlainText = 2;

// A key in the search box: select all, copy, cut and paste with command, as in any field, else typing and
// the caret's moves.
void SearchFieldKey(const PlatformEvent& event) {
    const WEReference text = FunctionsSearchWEHandle;
    const UInt8 character = event.charCode;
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

void CreateFunctionsSearchField() {
    if (!myFunctionsWindow) return;
    const PortKeeper in(&myFunctionsWindow, true);
    if (FunctionsSearchWEHandle) WEDispose(FunctionsSearchWEHandle);
    FunctionsSearchWEHandle = nullptr;
    LongRect box;
    WERectToLongRect(&gFunctionsSearchBoxRect, &box);
    WEReference we = nullptr;
    if (WENew(&box, &box, 0, &we) != noErr || !we) return;
    FunctionsSearchWEHandle = we;
    SetSearchBoxText(gFunctionsSearchText);
    WEActivate(we);
    gFunctionsSearchHasFocus = true;
    // The box starts with every command matching, or with the matches of the text it is given back.
    SearchFunctions(gFunctionsSearchText, false);
    DrawTopStrip();
}

void RemoveFunctionsSearchField() {
    gFunctionsSearchHasFocus = false;
    if (!FunctionsSearchWEHandle) return;
    WEDispose(FunctionsSearchWEHandle);
    FunctionsSearchWEHandle = nullptr;
    if (!myFunctionsWindow) return;
    const PortKeeper in(&myFunctionsWindow, true);
    DrawTopStrip();
}

void ClickInFunctionsSearchField(Point where, UInt16 modifiers, UInt32 when) {
    if (!FunctionsSearchWEHandle) return;
    const PortKeeper in(&myFunctionsWindow, true);
    WEActivate(FunctionsSearchWEHandle);
    WEClick(where, modifiers, when, FunctionsSearchWEHandle);
    gFunctionsSearchHasFocus = true;
}

bool KeyInFunctionsSearchField(const PlatformEvent& event) {
    if (!FunctionsSearchWEHandle) {
        gFunctionsSearchHasFocus = false;
        return false;
    }
    const bool wholeLines = event.charCode == kReturnCharCode || event.charCode == kEnterCharCode;
    {
        const PortKeeper in(&myFunctionsWindow, true);
        if (!wholeLines) SearchFieldKey(event);
        gFunctionsSearchText = SearchBoxText();
        DrawTopStrip();
    }
    SetFunctionsSearchText(gFunctionsSearchText, wholeLines);
    return true;
}

void SetFunctionsSearchText(const std::string& text, bool wholeLines) {
    gFunctionsSearchText = text.substr(0, 255);
    SearchFunctions(gFunctionsSearchText, wholeLines);
    if (myFunctionsWindow && gFunctionsShowInfo == 0) PutFunctionsInList();
}

const std::string& FunctionsSearchText() {
    return gFunctionsSearchText;
}

void ClearFunctionsSearchText() {
    gFunctionsSearchText.clear();
}

void CopyFunctionToMacroEditor(SInt16 function, SInt16 form) {
    if (!gFunctionsList) GetFunctions();
    if (!gFunctionsList || function < 0 || function >= gNumFunctions) return;
    const std::string line = GetFunctionsSampleText(function, std::max<SInt16>(form, 0), 0, true);
    if (line.empty()) return SysBeep(10);
    const bool fresh = !myMacroEditorWindow;
    if (fresh) {
        if (!OpenMacroEditWindow()) return SysBeep(10);
        AddMacroEditDefault(false);
    }
    if (!AddMacroEditorText(line + "\r", 0)) return SysBeep(10);
    FunctionsUsed(function);
}

void CopySelectedFunctionsToMacroEditor() {
    if (!FunctionsListHandle || gFunctionsShowInfo) return;
    std::vector<FunctionRow> chosen;
    Cell cell{0, 0};
    while (LGetSelect(true, &cell, FunctionsListHandle)) {
        if (cell.v >= 0 && size_t(cell.v) < gFunctionRows.size())
            chosen.push_back(gFunctionRows[size_t(cell.v)]);
        cell = Cell{SInt16(cell.v + 1), 0};
    }
    if (chosen.empty()) return;
    gLastFunctionSelected = SInt16(chosen.front().command);
    gLastFormSelected = SInt16(chosen.front().form);
    for (const FunctionRow& row : chosen) {
        if (myCommandWindow)
            CopyFunctionToCommandWindow(SInt16(row.command), SInt16(row.form));
        else
            CopyFunctionToMacroEditor(SInt16(row.command), SInt16(row.form));
    }
}

std::string WordAtColumn(const std::string& text, SInt32 column) {
    const auto isWord = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
    if (column < 0 || size_t(column) >= text.size() || !isWord(text[size_t(column)])) return {};
    size_t start = size_t(column), end = size_t(column);
    while (start > 0 && isWord(text[start - 1]))
        --start;
    while (end < text.size() && isWord(text[end]))
        ++end;
    return text.substr(start, end - start);
}

void CopyMacroInfoToMacroEditor(SInt16 row, SInt16 column) {
    if (!FunctionsListHandle) return;
    Str255 text;
    GetListRow(text, row, FunctionsListHandle);
    const std::string word = WordAtColumn(std::string(PStringView(text)), column);
    if (word.empty()) return;
    if (myCommandWindow)
        PasteCommandWindowText(word);
    else if (!AddMacroEditorText(word, 0))
        SysBeep(10);
}

void CopyMacroHelpToClipboard() {
    LoadHelp();
    SetClipboardText(gFunctionsHelpText);
    if (myFunctionsWindow) UpdateFunctionsWindow();
}

void GetCurrentFunctionsPos() {
    gFunctionsCurrentPos =
        FunctionsListHandle ? -SInt32(LTopRow(FunctionsListHandle)) * LGetCellSize(FunctionsListHandle).v : 0;
}

void FunctionsScrollThisMuch(SInt32 rows) {
    if (!FunctionsListHandle || !myFunctionsWindow) return;
    const PortKeeper in(&myFunctionsWindow, true);
    SetListFont(LGetPort(FunctionsListHandle), &kListStyle);
    LScroll(SInt16(std::clamp<SInt32>(rows, -32767, 32767)), FunctionsListHandle);
    LUpdate(FunctionsListHandle);
    RestoreFont();
    GetCurrentFunctionsPos();
}

void UpdateFunctionsWindow() {
    if (!myFunctionsWindow) return;
    const PortKeeper in(&myFunctionsWindow, true);
    DrawTopStrip();
    if (FunctionsListHandle) {
        SetListFont(LGetPort(FunctionsListHandle), &kListStyle);
        LUpdate(FunctionsListHandle);
        RestoreFont();
    }
    DrawFunctionsButtons();
}

Rect DefaultFunctionsPlace(WindowPtr window) {
    const Rect screen = GetDeviceBounds(GetMainDevice());
    const SInt16 top = SInt16(DefaultToolWindowTop(window) + 37);
    return Rect{top, SInt16(screen.left + 15), SInt16(top + 300), SInt16(screen.left + 367)};
}

void OpenFunctionsWindow(bool clearSearch) {
    // Only a window opening afresh starts from an empty search, its list of matches then every command
    // rather than those of the search before; an open one keeps what it shows.
    if (clearSearch && !myFunctionsWindow) SetFunctionsSearchText(std::string(), false);
    OpenToolWindow(kFunctionsWindowReference);
}

bool SetUpFunctionsWindow(WindowPtr) {
    GetFunctions();
    GetParameters();
    gFunctionsShowInfo = 0;
    gFunctionsShowHelpInstead = 0;
    gLastFunctionSelected = -1;
    gLastFormSelected = -1;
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
    if (!myFunctionsWindow) return;
    CloseToolWindow(kFunctionsWindowReference, alreadyGone != 0);
    // The command window's button says whether the functions window is open: it is asked once it is gone.
    UpdateCommandFunctionsButton();
}

void TearDownFunctionsWindow() {
    RemoveFunctionsSearchField();
    if (FunctionsListHandle) LDispose(FunctionsListHandle);
    FunctionsListHandle = nullptr;
    gFunctionRows.clear();
    gNumFunctionLines = gNumFunctionPlaces = 0;
    FreeInfoTexts();
}

void NewFunctionsWindowSize(SInt16, SInt16) {
    if (!myFunctionsWindow) return;
    const SInt16 top = FunctionsListHandle ? LTopRow(FunctionsListHandle) : SInt16(0);
    CreateList();
    if (gFunctionsShowInfo == 0) {
        RemoveFunctionsSearchField();
        CreateFunctionsSearchField();
        PutFunctionsInList();
        if (gLastFunctionSelected >= 0) SelectFunctionInList(gLastFunctionSelected, gLastFormSelected);
    } else if (gFunctionsShowHelpInstead) {
        PutFunctionHelpInList();
    } else {
        PutFunctionInfoInList(gLastFunctionSelected, gLastFormSelected);
    }
    if (top > 0) FunctionsScrollThisMuch(top);
    Rect content = PortBounds();
    InvalWindowRect(myFunctionsWindow, &content);
    gWaitingForUpdate = true;
}
