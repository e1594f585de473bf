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
#include "prefs/prefs_fields.h"
#include "resource_names.h"
#include "session/prompter_calls.h"
#include "session/prompter_state.h"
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
    {&gTextMergeAddRect, 34, 2, kStripAddTitle},
    {&gTextMergeRemoveRect, 88, 36, kStripRemoveTitle},
    {&gTextMergeCopyRect, 128, 90, kStripCopyTitle},
    {&gTextMergeSpecialRect, 188, 130, kStripSpecialTitle},
    {&gTextMergeUpRect, 218, 190, kStripUpTitle},
    {&gTextMergeDownRect, 260, 220, kStripDownTitle},
    {&gTextMergeEnableRect, 322, 262, 0},
    {&gTextMergeImportRect, 374, 324, kStripImportTitle},
    {&gTextMergeClearRect, 420, 376, kStripClearTitle},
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
        if (myTextMergeWindow) QDFlushPortBuffer(GetWindowPort(myTextMergeWindow), nullptr);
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
    return gTextMergeTyping && gTextMergeTypingCell.v == cell.v && gTextMergeTypingCell.h == cell.h;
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
    if (!SetTextMergeText(cell.v, cell.h, stored) || !TextMergeListHandle) return;
    InMergeWindow port;
    const TextStyle style = ListStyle();
    SetListFont(LGetPort(TextMergeListHandle), &style);
    SetTextMergeListText(cell.v);
    LUpdate(TextMergeListHandle);
    RestoreFont();
}

void StartTyping(Cell cell, const std::string& text) {
    gTextMergeTypedOver = CellText(cell);
    gTextMergeTyping = true;
    gTextMergeTypingCell = cell;
    StoreCellText(cell, text);
}

void MeasureList() {
    gTextMergeSingleSpace = TextMergeListHandle ? LGetCellSize(TextMergeListHandle).v : SInt16(0);
    GetCurrentTextMergePos();
}

} // namespace

void GetTextMergeRects() {
    const SInt16 top = gTextMergeListRect.bottom, left = gTextMergeListRect.left;
    const SInt16 right = SInt16(gTextMergeListRect.right - 15);
    gTextMergeExtraRect = Rect{top, left, SInt16(top + 17), right};
    for (const StripButton& button : kStripButtons)
        *button.rect = Rect{SInt16(top + 2), SInt16(right - button.left), SInt16(top + 15),
                            SInt16(right - button.right)};
    gTextMergeOpacityRect = Rect{SInt16(top + 2), SInt16(left + 1), SInt16(top + 15), SInt16(left + 14)};
}

SInt16 TextMergeButtonAt(Point point) {
    // The opacity button is drawn last, over any button a narrow window pushes under it.
    if (PtInRect(point, &gTextMergeOpacityRect)) return kMergeOpacityButton;
    for (SInt16 n = SInt16(std::size(kStripButtons)) - 1; n >= 0; --n)
        if (PtInRect(point, kStripButtons[n].rect)) return SInt16(kMergeAddButton + n);
    return kMergeNoButton;
}

void CreateTextMergeList() {
    if (!myTextMergeWindow) return;
    if (TextMergeListHandle) LDispose(TextMergeListHandle);
    TextMergeListHandle = nullptr;
    GetPortBounds(GetWindowPort(myTextMergeWindow), &gTextMergeListRect);
    gTextMergeListRect.bottom = SInt16(gTextMergeListRect.bottom - kStripHeight);
    const TextStyle style = ListStyle();
    TextMergeListHandle = NewV3List(0, &gTextMergeListRect, GetWindowPort(myTextMergeWindow), &style);
    if (TextMergeListHandle) LSetSelFlags(lNoNilHilite, TextMergeListHandle);
    GetTextMergeRects();
}

void SetTextMergeListText(SInt16 n) {
    if (!TextMergeListHandle || n < 0 || n >= LCountRows(TextMergeListHandle)) return;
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
        SetListRow(shown, n, column, TextMergeListHandle);
        LSetCellDimmed(placeholder, Cell{n, column}, TextMergeListHandle);
    }
    if (IsTypingInto(Cell{n, gTextMergeTypingCell.h})) {
        Str255 typed;
        SetPString(typed, (CellText(gTextMergeTypingCell) + kTypingCaret).substr(0, 255));
        SetListRow(typed, n, gTextMergeTypingCell.h, TextMergeListHandle);
        LSetCellDimmed(false, gTextMergeTypingCell, TextMergeListHandle);
    }
}

void PutTextMergeInList() {
    if (!TextMergeListHandle || !myTextMergeWindow) return;
    InMergeWindow port;
    const TextStyle style = ListStyle();
    SetListFont(LGetPort(TextMergeListHandle), &style);
    LSetDrawingMode(false, TextMergeListHandle);
    LDelRow(0, 0, TextMergeListHandle);
    const SInt16 rows = SInt16(std::clamp<SInt32>(gNumTextMerge, 0, 0x7FFF));
    if (rows > 0) LAddRow(rows, 0, TextMergeListHandle);
    for (SInt16 n = 0; n < rows; ++n)
        SetTextMergeListText(n);
    LSetDrawingMode(true, TextMergeListHandle);
    LUpdate(TextMergeListHandle);
    RestoreFont();
    MeasureList();
}

void GetCurrentTextMergePos() {
    gTextMergeCurrentPos =
        TextMergeListHandle ? -SInt32(LTopRow(TextMergeListHandle)) * LGetCellSize(TextMergeListHandle).v : 0;
}

void TextMergeScrollThisMuch(SInt32 rows) {
    if (!TextMergeListHandle) return;
    InMergeWindow port;
    const TextStyle style = ListStyle();
    SetListFont(LGetPort(TextMergeListHandle), &style);
    LScroll(SInt16(std::clamp<SInt32>(rows, -32767, 32767)), TextMergeListHandle);
    LUpdate(TextMergeListHandle);
    RestoreFont();
    GetCurrentTextMergePos();
}

void DrawTextMergeButtons() {
    if (!myTextMergeWindow) return;
    InMergeWindow port;
    const RGBColor back = GetPref(gThePreferences, kPrefOtherWindowsFormat).backColor;
    RGBBackColor(&back);
    EraseRect(&gTextMergeExtraRect);
    FrameRect(&gTextMergeExtraRect);
    const bool merging = GetPref(gThePreferences, kPrefAllowTextMerge) != 0;
    for (const StripButton& button : kStripButtons) {
        if (button.rect == &gTextMergeEnableRect)
            MainUpDownButton(button.rect, kMergingUpPicture, kMergingDownPicture, SInt16(merging ? 1 : 0),
                             kButtonPictures);
        else
            MainUpDownButton(button.rect, kBookmarkButtonTitles, button.title, 0, kButtonPush);
    }
    UpdateTextMergeOpacityButton();
}

void UpdateTextMergeOpacityButton() {
    if (!myTextMergeWindow) return;
    InMergeWindow port;
    EraseRect(&gTextMergeOpacityRect);
    MainUpDownButton(&gTextMergeOpacityRect, kOpacityUpPicture, kOpacityDownPicture,
                     SInt16(gTextMergeWinOpacity <= 99 ? 1 : 0), kButtonPictures);
}

void UpdateTextMergeWindow() {
    if (!myTextMergeWindow) return;
    if (TextMergeListHandle) {
        InMergeWindow port;
        const TextStyle style = ListStyle();
        SetListFont(LGetPort(TextMergeListHandle), &style);
        LUpdate(TextMergeListHandle);
        RestoreFont();
    }
    DrawTextMergeButtons();
}

void SetTextMergeWindowColor() {
    if (!myTextMergeWindow) return;
    {
        InMergeWindow port;
        const RGBColor back = GetPref(gThePreferences, kPrefOtherWindowsFormat).backColor;
        RGBBackColor(&back);
        Rect content;
        GetPortBounds(GetWindowPort(myTextMergeWindow), &content);
        EraseRect(&content);
        InvalWindowRect(myTextMergeWindow, &content);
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
        gPositionPrefsChanged = true;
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
    gTextMergeHasKeys = false;
    gTextMergeTyping = false;
    if (TextMergeListHandle) LDispose(TextMergeListHandle);
    TextMergeListHandle = nullptr;
}

void NewTextMergeWindowSize(SInt16, SInt16) {
    if (!myTextMergeWindow) return;
    // The list is made again at the new size, keeping its top row and selection.
    const SInt16 top = TextMergeListHandle ? LTopRow(TextMergeListHandle) : SInt16(0);
    Cell selected{-1, -1};
    Cell cell{0, 0};
    if (TextMergeListHandle && LGetSelect(true, &cell, TextMergeListHandle)) selected = cell;
    CreateTextMergeList();
    PutTextMergeInList();
    if (top > 0) TextMergeScrollThisMuch(top);
    if (selected.v >= 0 && TextMergeListHandle) LSetSelect(true, selected, TextMergeListHandle);
    Rect content;
    GetPortBounds(GetWindowPort(myTextMergeWindow), &content);
    InvalWindowRect(myTextMergeWindow, &content);
    gWaitingForUpdate = true;
}

SInt16 ChooseTextMergeSpecial(Point where) {
    if (!myTextMergeWindow) return 0;
    MenuRef menu = GetMenu(kSpecialMenu);
    if (!menu) return 0;
    InMergeWindow port;
    Point at{gTextMergeSpecialRect.bottom, gTextMergeSpecialRect.left};
    if (!PtInRect(where, &gTextMergeSpecialRect)) at = where;
    LocalToGlobal(&at);
    const SInt32 choice = PopUpMenuSelect(menu, at.v, at.h, 1);
    DisposeMenu(menu);
    return SInt16(choice & 0xFFFF);
}

bool EditTextMergeCell(SInt32 row, SInt16 column, const std::string* typed) {
    if (row < 0 || row >= gNumTextMerge || row > 0x7FFF || column < 0 || column > 2) return false;
    Str255 fields[3];
    if (!GetTextMergeText(SInt16(row), fields[0], fields[1], fields[2])) return false;
    if (typed) SetPString(fields[column], typed->substr(0, 255));
    if (!GetFontSetName(fields[column], kMergeTextDialog, typed != nullptr)) return false;
    if (!SetTextMergeText(row, column, fields[column])) return false;
    if (TextMergeListHandle) {
        InMergeWindow port;
        const TextStyle style = ListStyle();
        SetListFont(LGetPort(TextMergeListHandle), &style);
        SetTextMergeListText(SInt16(row));
        LUpdate(TextMergeListHandle);
        RestoreFont();
    }
    return true;
}

void EndTextMergeTyping() {
    if (!gTextMergeTyping) return;
    gTextMergeTyping = false;
    if (!TextMergeListHandle || gTextMergeTypingCell.v < 0 ||
        gTextMergeTypingCell.v >= LCountRows(TextMergeListHandle))
        return;
    InMergeWindow port;
    const TextStyle style = ListStyle();
    SetListFont(LGetPort(TextMergeListHandle), &style);
    SetTextMergeListText(gTextMergeTypingCell.v);
    LUpdate(TextMergeListHandle);
    RestoreFont();
}

void SelectTextMergeCell(Cell cell) {
    if (!TextMergeListHandle) return;
    EndTextMergeTyping();
    InMergeWindow port;
    const TextStyle style = ListStyle();
    SetListFont(LGetPort(TextMergeListHandle), &style);
    Cell other{0, 0};
    while (LGetSelect(true, &other, TextMergeListHandle))
        LSetSelect(false, other, TextMergeListHandle);
    LSetSelect(true, cell, TextMergeListHandle);
    const SInt16 height = std::max<SInt16>(LGetCellSize(TextMergeListHandle).v, 1);
    const SInt16 shown =
        std::max<SInt16>(SInt16((gTextMergeListRect.bottom - gTextMergeListRect.top) / height), 1);
    const SInt16 top = LTopRow(TextMergeListHandle);
    if (cell.v < top)
        LScroll(SInt16(cell.v - top), TextMergeListHandle);
    else if (cell.v >= top + shown)
        LScroll(SInt16(cell.v - top - shown + 1), TextMergeListHandle);
    LUpdate(TextMergeListHandle);
    RestoreFont();
    GetCurrentTextMergePos();
}

bool TextMergeWindowWantsKey(const PlatformEvent& key) {
    if (!gTextMergeHasKeys || !myTextMergeWindow || !TextMergeListHandle) return false;
    // While the prompter scrolls its keys steer it.
    if (gScrollOn == kScrollOn || (key.modifiers & (cmdKey | controlKey))) return false;
    Cell cell{0, 0};
    if (!LGetSelect(true, &cell, TextMergeListHandle)) return false;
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
    LGetSelect(true, &cell, TextMergeListHandle);
    // Typing left in another cell (the selection moved under it) ends there.
    if (gTextMergeTyping && !IsTypingInto(cell)) EndTextMergeTyping();
    const bool typing = IsTypingInto(cell);
    const SInt16 rows = LCountRows(TextMergeListHandle);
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
        StoreCellText(cell, gTextMergeTypedOver);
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
