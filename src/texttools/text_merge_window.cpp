// The text merge window: the merge entries as a three-column list (keyword, replace-with text, prompt)
// with a strip of buttons under it. Its clicks are handled with the program's other mouse-downs.
#include "texttools/text_merge_window.h"
#include "controls/custom_controls.h"
#include "foundation/list_items.h"
#include "foundation/program_strings.h"
#include "foundation/screen_rects.h"
#include "foundation/window_placement.h"
#include "foundation/window_references.h"
#include "foundation/window_registry.h"
#include "platform/drawing.h"
#include "platform/menus.h"
#include "platform/pstring.h"
#include "platform/windows.h"
#include "prefs/companion_records.h"
#include "prefs/prefs_changed.h"
#include "prefs/prefs_fields.h"
#include "resource_names.h"
#include "session/prompter_calls.h"
#include "session/prompter_state.h"
#include "session/script_document.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"
#include "session/tool_window_opening.h"
#include "texttools/text_merge.h"
#include "texttools/text_tool_windows.h"

#include <algorithm>
#include <string>

namespace {

constexpr SInt16 kStripHeight = 16;
constexpr SInt16 kSpecialMenu = kMergeSpecialMenu;
constexpr SInt16 kMergeTextDialog = kMergeTextDialogID;
// Titles of the strip's buttons in the strip-button list.
// Shown in a cell whose text is empty, and in the cells of a row without an entry.
const char* const kEmptyCell[3] = {"(keyword)", "(replace with)", "(prompt)"};
const char* const kMissingCell[3] = {"+++", "---", ",,,"};

// Left and right edges relative to the strip's right end R, in drawing order. Add sits right of Remove
// so that neither covers the other's title.
struct StripButton {
    Rect* rect;
    SInt16 left, right, title;
};
// Wide enough for the strip's buttons (the list's scroll bar and the opacity button beside them), each as
// wide as its title needs.
constexpr SInt16 kMergeWindowWidth = 460;

const StripButton kStripButtons[] = {
    {&gTextMergeWindowState.addRect, 34, 2, kStripAddTitle},
    {&gTextMergeWindowState.removeRect, 88, 36, kStripRemoveTitle},
    {&gTextMergeWindowState.copyRect, 128, 90, kStripCopyTitle},
    {&gTextMergeWindowState.specialRect, 188, 130, kStripSpecialTitle},
    {&gTextMergeWindowState.upRect, 218, 190, kStripUpTitle},
    {&gTextMergeWindowState.downRect, 260, 220, kStripDownTitle},
    {&gTextMergeWindowState.enableRect, 322, 262, 0},
    {&gTextMergeWindowState.importRect, 374, 324, kStripImportTitle},
    {&gTextMergeWindowState.clearRect, 420, 376, kStripClearTitle},
};

TextStyle ListStyle() {
    const TextFormatBlock format = GetPref(gThePreferences, kPrefOtherWindowsFormat);
    return TextStyle{format.font, SInt16(format.face), format.size, format.textColor};
}

// Draws with the window's port current, shows what was drawn and puts the caller's port back.
class InMergeWindow {
  public:
    InMergeWindow() : saved_(GetPortReference()) { SetPortByReference(kTextMergeWindowReference); }
    ~InMergeWindow() {
        if (gTextMergeWindowState.opened.window)
            QDFlushPortBuffer(GetWindowPort(gTextMergeWindowState.opened.window), nullptr);
        SetPortByReference(saved_);
    }
    InMergeWindow(const InMergeWindow&) = delete;
    InMergeWindow& operator=(const InMergeWindow&) = delete;

  private:
    WindowReference saved_;
};

// 380 by 153 at the main screen's left, under the menu bar.
Rect DefaultMergePlace(WindowPtr window) {
    const Rect screen = GetDeviceBounds(GetMainDevice());
    const SInt16 left = SInt16(screen.left + 15), top = SInt16(DefaultToolWindowTop(window) + 37);
    return Rect{top, left, SInt16(top + 153), SInt16(left + kMergeWindowWidth)};
}

// Shown after the text of the cell being typed into, where the next key lands.
constexpr char kTypingCaret = '|';

bool IsTypingInto(Cell cell) {
    return gTextMergeWindowState.typing && gTextMergeWindowState.typingCell.v == cell.v &&
           gTextMergeWindowState.typingCell.h == cell.h;
}

std::string CellText(Cell cell) {
    Str255 fields[3];
    if (cell.h < 0 || cell.h > 2 || !GetTextMergeText(cell.v, fields[0], fields[1], fields[2])) return {};
    return std::string(PStringView(fields[cell.h]));
}

// Stores the cell's text in its entry and shows the row again.
void StoreCellText(Cell cell, const std::string& text) {
    Str255 stored;
    SetPString(stored, text.substr(0, 255));
    if (!SetTextMergeText(cell.v, cell.h, stored) || !gTextMergeWindowState.list) return;
    InMergeWindow port;
    const TextStyle style = ListStyle();
    SetListFont(LGetPort(gTextMergeWindowState.list), &style);
    SetTextMergeListText(cell.v);
    LUpdate(gTextMergeWindowState.list);
    RestoreFont();
}

void StartTyping(Cell cell, const std::string& text) {
    gTextMergeWindowState.typedOver = CellText(cell);
    gTextMergeWindowState.typing = true;
    gTextMergeWindowState.typingCell = cell;
    StoreCellText(cell, text);
}

void MeasureList() {
    gTextMergeWindowState.rowHeight =
        gTextMergeWindowState.list ? LGetCellSize(gTextMergeWindowState.list).v : SInt16(0);
    GetCurrentTextMergePos();
}

} // namespace

void GetTextMergeRects() {
    const SInt16 top = gTextMergeWindowState.listRect.bottom, left = gTextMergeWindowState.listRect.left;
    const SInt16 right = SInt16(gTextMergeWindowState.listRect.right - 15);
    gTextMergeWindowState.extraRect = Rect{top, left, SInt16(top + 17), right};
    for (const StripButton& button : kStripButtons)
        *button.rect = Rect{SInt16(top + 2), SInt16(right - button.left), SInt16(top + 15),
                            SInt16(right - button.right)};
    gTextMergeWindowState.opacityRect =
        Rect{SInt16(top + 2), SInt16(left + 1), SInt16(top + 15), SInt16(left + 14)};
}

SInt16 TextMergeButtonAt(Point point) {
    // The opacity button is drawn last, over any button a narrow window pushes under it.
    if (PtInRect(point, &gTextMergeWindowState.opacityRect)) return kMergeOpacityButton;
    for (SInt16 n = SInt16(std::size(kStripButtons)) - 1; n >= 0; --n)
        if (PtInRect(point, kStripButtons[n].rect)) return SInt16(kMergeAddButton + n);
    return kMergeNoButton;
}

void CreateTextMergeList() {
    if (!gTextMergeWindowState.opened.window) return;
    if (gTextMergeWindowState.list) LDispose(gTextMergeWindowState.list);
    gTextMergeWindowState.list = nullptr;
    GetPortBounds(GetWindowPort(gTextMergeWindowState.opened.window), &gTextMergeWindowState.listRect);
    gTextMergeWindowState.listRect.bottom = SInt16(gTextMergeWindowState.listRect.bottom - kStripHeight);
    const TextStyle style = ListStyle();
    gTextMergeWindowState.list = NewV3List(0, &gTextMergeWindowState.listRect,
                                           GetWindowPort(gTextMergeWindowState.opened.window), &style);
    if (gTextMergeWindowState.list) LSetSelFlags(lNoNilHilite, gTextMergeWindowState.list);
    GetTextMergeRects();
}

void SetTextMergeListText(SInt16 n) {
    if (!gTextMergeWindowState.list || n < 0 || n >= LCountRows(gTextMergeWindowState.list)) return;
    Str255 fields[3];
    const bool entry = GetTextMergeText(n, fields[0], fields[1], fields[2]);
    for (SInt16 column = 0; column < 3; ++column) {
        Str255 shown;
        // An empty field shows what belongs there, lighter than the texts themselves.
        const bool placeholder = entry && fields[column][0] == 0;
        if (!entry)
            SetPString(shown, kMissingCell[column]);
        else if (placeholder)
            SetPString(shown, kEmptyCell[column]);
        else
            CopyPString(fields[column], shown, sizeof shown);
        SetListRow(shown, n, column, gTextMergeWindowState.list);
        LSetCellDimmed(placeholder, Cell{n, column}, gTextMergeWindowState.list);
    }
    if (IsTypingInto(Cell{n, gTextMergeWindowState.typingCell.h})) {
        Str255 typed;
        SetPString(typed, (CellText(gTextMergeWindowState.typingCell) + kTypingCaret).substr(0, 255));
        SetListRow(typed, n, gTextMergeWindowState.typingCell.h, gTextMergeWindowState.list);
        LSetCellDimmed(false, gTextMergeWindowState.typingCell, gTextMergeWindowState.list);
    }
}

void PutTextMergeInList() {
    if (!gTextMergeWindowState.list || !gTextMergeWindowState.opened.window) return;
    InMergeWindow port;
    const TextStyle style = ListStyle();
    SetListFont(LGetPort(gTextMergeWindowState.list), &style);
    LSetDrawingMode(false, gTextMergeWindowState.list);
    LDelRow(0, 0, gTextMergeWindowState.list);
    const SInt16 rows = SInt16(std::clamp<SInt32>(gDocument.mergeEntries.entryCount, 0, 0x7FFF));
    if (rows > 0) LAddRow(rows, 0, gTextMergeWindowState.list);
    for (SInt16 n = 0; n < rows; ++n)
        SetTextMergeListText(n);
    LSetDrawingMode(true, gTextMergeWindowState.list);
    LUpdate(gTextMergeWindowState.list);
    RestoreFont();
    MeasureList();
}

void GetCurrentTextMergePos() {
    gTextMergeWindowState.scrollPlace =
        gTextMergeWindowState.list
            ? -SInt32(LTopRow(gTextMergeWindowState.list)) * LGetCellSize(gTextMergeWindowState.list).v
            : 0;
}

void TextMergeScrollThisMuch(SInt32 rows) {
    if (!gTextMergeWindowState.list) return;
    InMergeWindow port;
    const TextStyle style = ListStyle();
    SetListFont(LGetPort(gTextMergeWindowState.list), &style);
    LScroll(SInt16(std::clamp<SInt32>(rows, -32767, 32767)), gTextMergeWindowState.list);
    LUpdate(gTextMergeWindowState.list);
    RestoreFont();
    GetCurrentTextMergePos();
}

void DrawTextMergeButtons() {
    if (!gTextMergeWindowState.opened.window) return;
    InMergeWindow port;
    const RGBColor back = GetPref(gThePreferences, kPrefOtherWindowsFormat).backColor;
    RGBBackColor(&back);
    EraseRect(&gTextMergeWindowState.extraRect);
    FrameRect(&gTextMergeWindowState.extraRect);
    const bool merging = GetPref(gThePreferences, kPrefAllowTextMerge) != 0;
    for (const StripButton& button : kStripButtons) {
        if (button.rect == &gTextMergeWindowState.enableRect)
            MainUpDownButton(button.rect, kMergingUpPicture, kMergingDownPicture, SInt16(merging ? 1 : 0),
                             kButtonPictures);
        else
            MainUpDownButton(button.rect, kBookmarkButtonTitles, button.title, 0, kButtonPush);
    }
    UpdateTextMergeOpacityButton();
}

void UpdateTextMergeOpacityButton() {
    if (!gTextMergeWindowState.opened.window) return;
    InMergeWindow port;
    EraseRect(&gTextMergeWindowState.opacityRect);
    MainUpDownButton(&gTextMergeWindowState.opacityRect, kOpacityUpPicture, kOpacityDownPicture,
                     SInt16(gTextMergeWindowState.opacity <= 99 ? 1 : 0), kButtonPictures);
}

void UpdateTextMergeWindow() {
    if (!gTextMergeWindowState.opened.window) return;
    if (gTextMergeWindowState.list) {
        InMergeWindow port;
        const TextStyle style = ListStyle();
        SetListFont(LGetPort(gTextMergeWindowState.list), &style);
        LUpdate(gTextMergeWindowState.list);
        RestoreFont();
    }
    DrawTextMergeButtons();
}

void SetTextMergeWindowColor() {
    if (!gTextMergeWindowState.opened.window) return;
    {
        InMergeWindow port;
        const RGBColor back = GetPref(gThePreferences, kPrefOtherWindowsFormat).backColor;
        RGBBackColor(&back);
        Rect content;
        GetPortBounds(GetWindowPort(gTextMergeWindowState.opened.window), &content);
        EraseRect(&content);
        InvalWindowRect(gTextMergeWindowState.opened.window, &content);
    }
    CreateTextMergeList();
    PutTextMergeInList();
}

void OpenTextMergeWindow() {
    OpenToolWindow(kTextMergeWindowReference);
}

Rect TextMergeWindowPlace(WindowPtr window) {
    Rect place = GetWindowPlace(gPositionPreferences, kPlaceTextMerge);
    const bool fallback = EmptyRect(&place) || !IsRectWithinADeviceRect(&place);
    if (fallback) place = DefaultMergePlace(window);
    // A place kept from a narrower window is widened so that every button shows its whole title.
    if (place.right - place.left < kMergeWindowWidth) place.right = SInt16(place.left + kMergeWindowWidth);
    place = PlaceWindowInsideScreens(window, place);
    if (fallback) {
        SetWindowPlace(gPositionPreferences, kPlaceTextMerge, place);
        MarkPlacesChanged();
    }
    return place;
}

bool SetUpTextMergeWindow(WindowPtr window) {
    {
        InMergeWindow port;
        const RGBColor back = GetPref(gThePreferences, kPrefOtherWindowsFormat).backColor;
        RGBBackColor(&back);
        Rect content;
        GetPortBounds(GetWindowPort(window), &content);
        InvalWindowRect(window, &content);
    }
    CreateTextMergeList();
    PutTextMergeInList();
    return true;
}

void CloseTextMergeWindow(SInt16 alreadyGone) {
    CloseToolWindow(kTextMergeWindowReference, alreadyGone != 0);
}

void TearDownTextMergeWindow() {
    gTextMergeWindowState.hasKeys = false;
    gTextMergeWindowState.typing = false;
    if (gTextMergeWindowState.list) LDispose(gTextMergeWindowState.list);
    gTextMergeWindowState.list = nullptr;
}

void NewTextMergeWindowSize(SInt16, SInt16) {
    if (!gTextMergeWindowState.opened.window) return;
    // The list is made again at the new size, keeping its top row and selection.
    const SInt16 top = gTextMergeWindowState.list ? LTopRow(gTextMergeWindowState.list) : SInt16(0);
    Cell selected{-1, -1};
    Cell cell{0, 0};
    if (gTextMergeWindowState.list && LGetSelect(true, &cell, gTextMergeWindowState.list)) selected = cell;
    CreateTextMergeList();
    PutTextMergeInList();
    if (top > 0) TextMergeScrollThisMuch(top);
    if (selected.v >= 0 && gTextMergeWindowState.list) LSetSelect(true, selected, gTextMergeWindowState.list);
    Rect content;
    GetPortBounds(GetWindowPort(gTextMergeWindowState.opened.window), &content);
    InvalWindowRect(gTextMergeWindowState.opened.window, &content);
    gWaitingForUpdate = true;
}

SInt16 ChooseTextMergeSpecial(Point where) {
    if (!gTextMergeWindowState.opened.window) return 0;
    MenuRef menu = GetMenu(kSpecialMenu);
    if (!menu) return 0;
    InMergeWindow port;
    Point at{gTextMergeWindowState.specialRect.bottom, gTextMergeWindowState.specialRect.left};
    if (!PtInRect(where, &gTextMergeWindowState.specialRect)) at = where;
    LocalToGlobal(&at);
    const SInt32 choice = PopUpMenuSelect(menu, at.v, at.h, 1);
    DisposeMenu(menu);
    return SInt16(choice & 0xFFFF);
}

bool EditTextMergeCell(SInt32 row, SInt16 column, const std::string* typed) {
    if (row < 0 || row >= gDocument.mergeEntries.entryCount || row > 0x7FFF || column < 0 || column > 2)
        return false;
    Str255 fields[3];
    if (!GetTextMergeText(SInt16(row), fields[0], fields[1], fields[2])) return false;
    if (typed) SetPString(fields[column], typed->substr(0, 255));
    if (!GetFontSetName(fields[column], kMergeTextDialog, typed != nullptr)) return false;
    if (!SetTextMergeText(row, column, fields[column])) return false;
    if (gTextMergeWindowState.list) {
        InMergeWindow port;
        const TextStyle style = ListStyle();
        SetListFont(LGetPort(gTextMergeWindowState.list), &style);
        SetTextMergeListText(SInt16(row));
        LUpdate(gTextMergeWindowState.list);
        RestoreFont();
    }
    return true;
}

void GiveTextMergeTheKeys(bool holds) {
    gTextMergeWindowState.hasKeys = holds;
}

void EndTextMergeTyping() {
    if (!gTextMergeWindowState.typing) return;
    gTextMergeWindowState.typing = false;
    if (!gTextMergeWindowState.list || gTextMergeWindowState.typingCell.v < 0 ||
        gTextMergeWindowState.typingCell.v >= LCountRows(gTextMergeWindowState.list))
        return;
    InMergeWindow port;
    const TextStyle style = ListStyle();
    SetListFont(LGetPort(gTextMergeWindowState.list), &style);
    SetTextMergeListText(gTextMergeWindowState.typingCell.v);
    LUpdate(gTextMergeWindowState.list);
    RestoreFont();
}

void SelectTextMergeCell(Cell cell) {
    if (!gTextMergeWindowState.list) return;
    EndTextMergeTyping();
    InMergeWindow port;
    const TextStyle style = ListStyle();
    SetListFont(LGetPort(gTextMergeWindowState.list), &style);
    Cell other{0, 0};
    while (LGetSelect(true, &other, gTextMergeWindowState.list))
        LSetSelect(false, other, gTextMergeWindowState.list);
    LSetSelect(true, cell, gTextMergeWindowState.list);
    const SInt16 height = std::max<SInt16>(LGetCellSize(gTextMergeWindowState.list).v, 1);
    const SInt16 shown = std::max<SInt16>(
        SInt16((gTextMergeWindowState.listRect.bottom - gTextMergeWindowState.listRect.top) / height), 1);
    const SInt16 top = LTopRow(gTextMergeWindowState.list);
    if (cell.v < top)
        LScroll(SInt16(cell.v - top), gTextMergeWindowState.list);
    else if (cell.v >= top + shown)
        LScroll(SInt16(cell.v - top - shown + 1), gTextMergeWindowState.list);
    LUpdate(gTextMergeWindowState.list);
    RestoreFont();
    GetCurrentTextMergePos();
}

bool TextMergeWindowWantsKey(const PlatformEvent& key) {
    if (!gTextMergeWindowState.hasKeys || !gTextMergeWindowState.opened.window || !gTextMergeWindowState.list)
        return false;
    // While the prompter scrolls its keys steer it.
    if (gShow.mode == kScrollOn || (key.modifiers & (cmdKey | controlKey))) return false;
    Cell cell{0, 0};
    if (!LGetSelect(true, &cell, gTextMergeWindowState.list)) return false;
    switch (key.charCode) {
    case kReturnCharCode:
    case kEnterCharCode:
    case kUpArrowCharCode:
    case kDownArrowCharCode:
    case kLeftArrowCharCode:
    case kRightArrowCharCode:
    case kTabCharCode:
    case kBackspaceCharCode:
    case kDeleteCharCode:
        return true;
    case kEscapeCharCode:
        return IsTypingInto(cell);
    default:
        return key.charCode >= 0x20;
    }
}

bool KeyInTextMergeWindow(const PlatformEvent& key) {
    if (!TextMergeWindowWantsKey(key)) return false;
    Cell cell{0, 0};
    LGetSelect(true, &cell, gTextMergeWindowState.list);
    // Typing left in another cell (the selection moved under it) ends there.
    if (gTextMergeWindowState.typing && !IsTypingInto(cell)) EndTextMergeTyping();
    const bool typing = IsTypingInto(cell);
    const SInt16 rows = LCountRows(gTextMergeWindowState.list);
    const UInt8 character = key.charCode;
    switch (character) {
    case kReturnCharCode:
    case kEnterCharCode:
        if (typing)
            EndTextMergeTyping();
        else
            StartTyping(cell, CellText(cell));
        return true;
    case kEscapeCharCode:
        StoreCellText(cell, gTextMergeWindowState.typedOver);
        EndTextMergeTyping();
        return true;
    case kUpArrowCharCode:
        if (cell.v > 0) SelectTextMergeCell(Cell{SInt16(cell.v - 1), cell.h});
        EndTextMergeTyping();
        return true;
    case kDownArrowCharCode:
        if (cell.v + 1 < rows) SelectTextMergeCell(Cell{SInt16(cell.v + 1), cell.h});
        EndTextMergeTyping();
        return true;
    case kLeftArrowCharCode:
        if (cell.h > 0) SelectTextMergeCell(Cell{cell.v, SInt16(cell.h - 1)});
        EndTextMergeTyping();
        return true;
    case kRightArrowCharCode:
        if (cell.h < 2) SelectTextMergeCell(Cell{cell.v, SInt16(cell.h + 1)});
        EndTextMergeTyping();
        return true;
    case kTabCharCode: {
        // Along the row and on to the next one (back with shift).
        const SInt32 at = SInt32(cell.v) * 3 + cell.h + ((key.modifiers & shiftKey) ? -1 : 1);
        if (at >= 0 && at < SInt32(rows) * 3) SelectTextMergeCell(Cell{SInt16(at / 3), SInt16(at % 3)});
        EndTextMergeTyping();
        return true;
    }
    case kBackspaceCharCode:
    case kDeleteCharCode: {
        if (!typing) {
            StartTyping(cell, {});
        } else if (character == kBackspaceCharCode) {
            // The caret stands at the end of the text: Delete has nothing after it to take.
            std::string text = CellText(cell);
            if (!text.empty()) text.pop_back();
            StoreCellText(cell, text);
        }
        return true;
    }
    default:
        break;
    }
    if (character < 0x20) return false;
    if (!typing) {
        StartTyping(cell, std::string(1, char(character)));
        return true;
    }
    const std::string text = CellText(cell);
    // A cell holds at most 255 characters.
    if (text.size() >= 255) {
        SysBeep(10);
        return true;
    }
    StoreCellText(cell, text + char(character));
    return true;
}
