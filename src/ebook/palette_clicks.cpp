// Clicks in the format palette: finding the item under the mouse (passing over collapsed panels), letting
// the control follow the click, then the item's action. Opening and closing panels refits the window; the
// translucent box makes the palette half transparent; the text format panels act on the prompter.
#include "controls/control_drawing.h"
#include "controls/control_layout.h"
#include "controls/control_values.h"
#include "controls/edit_fields.h"
#include "ebook/ebook_windows.h"
#include "ebook/format_palette.h"
#include "ebook/palette_book.h"
#include "ebook/palette_format_clicks.h"
#include "ebook/palette_items.h"
#include "ebook/palette_media.h"
#include "foundation/click_kinds.h"
#include "foundation/program_strings.h"
#include "platform/drawing.h"
#include "platform/menus.h"
#include "platform/pstring.h"
#include "platform/windows.h"
#include "resource_names.h"

#include <algorithm>
#include <string>

namespace {

constexpr WindowReference kPalette = kFormatPalWindowReference;
constexpr SInt32 kTranslucentWaitTicks = 30;

bool IsHeader(SInt16 item) {
    return std::find(std::begin(kFormatPalHeaders), std::end(kFormatPalHeaders), item) !=
           std::end(kFormatPalHeaders);
}

// The first item under the point whose control took the click, 0 for none.
SInt16 TakeClick(MyDialogHandle dialog, Point point) {
    const SInt16 count = CountMyControls(dialog);
    for (SInt16 item = 1; item <= count; ++item) {
        MyControlItem* record = ControlFromItemNum(dialog, item);
        Rect r{};
        const bool open = GetMyControlClickRect(dialog, item, &r) != 0;
        // A panel's whole header row opens and closes it, not only its small triangle.
        if (IsHeader(item) && !(record->kind & kMyKindHidden) && PtInRect(point, &r)) return item;
        if (PtInRect(point, &r) && TrackAMyDialogButton(kPalette, dialog, gHasfocus, nullptr, record, point))
            return item;
        // A closed panel's members are out of reach: go on after the last of them.
        if (!open && IsHeader(item)) item = std::max<SInt16>(item, record->container);
    }
    return 0;
}

// The item under the point for its help: collapsed panels and disabled items are passed over.
SInt16 ItemUnder(MyDialogHandle dialog, Point point) {
    const SInt16 count = CountMyControls(dialog);
    for (SInt16 item = 1; item <= count; ++item) {
        MyControlItem* record = ControlFromItemNum(dialog, item);
        Rect r{};
        const bool open = GetMyControlClickRect(dialog, item, &r) != 0;
        if (record && !(record->kind & (kMyKindDisabled | kMyKindHidden)) && PtInRect(point, &r)) return item;
        if (!open && IsHeader(item)) item = std::max<SInt16>(item, record->container);
    }
    return 0;
}

// A control-click or secondary click shows the item's help line and number in a small menu beside the
// item, framed in red meanwhile. The menu only informs: whatever is chosen, nothing is performed.
void ShowItemHelp(MyDialogHandle dialog, Point point) {
    const SInt16 item = ItemUnder(dialog, point);
    if (item == 0 || !gFormatPaletteState.opened.window) return;
    MenuRef menu = GetMenu(kFormatPalHelpMenu);
    if (!menu) return;
    DeleteMenuItems(menu, 1, CountMenuItems(menu));
    Str255 line;
    if (GetItemHelpLine(kFormatPalHelpLines, item, line)) AppendMenuItemText(menu, line);
    Str255 number;
    SetPString(number, "Item " + std::to_string(item));
    AppendMenuItemText(menu, number);
    GrafPtr saved = nullptr;
    GetPort(&saved);
    SetPort(GetWindowPort(gFormatPaletteState.opened.window));
    Rect frame{};
    GetMyControlClickRect(dialog, item, &frame);
    InsetRect(&frame, -1, -1);
    const RGBColor red{0xFFFF, 0, 0}, black{0, 0, 0};
    RGBForeColor(&red);
    FrameRect(&frame);
    QDFlushPortBuffer(GetWindowPort(gFormatPaletteState.opened.window), nullptr);
    Point at = point;
    LocalToGlobal(&at);
    PopUpMenuSelect(menu, at.v, at.h, 1);
    DisposeMenu(menu);
    RGBForeColor(&black);
    SetPort(saved);
    UpdateFormatPalWindow();
}

void SetTranslucentTitle(MyDialogHandle dialog, SInt16 index) {
    Str255 title;
    if (GetOrvalisString(kProgramTexts, index, title))
        SetMyControlTitle(kPalette, dialog, kPalTranslucentItem, title);
}

// A click that makes the palette translucent offers, for the idle step's countdown, to hide it: the box
// shows "Click Again to Hide", unchecked. A second click within the countdown hides the palette and keeps
// the translucency as it was; the Windows menu shows the palette again.
void TranslucentClicked(MyDialogHandle dialog) {
    MyControlItem* box = ControlFromItemNum(dialog, kPalTranslucentItem);
    if (gFormatPaletteState.translucency.wait > 0) {
        gFormatPaletteState.translucency.wait = 0;
        SetTranslucentTitle(dialog, kTranslucentTitle);
        SetMyControlChecked(kPalette, dialog, box, gFormatPaletteState.translucency.on != 0);
        if (gFormatPaletteState.opened.window) HideWindow(gFormatPaletteState.opened.window);
        gFormatPaletteState.translucency.hidden = 1;
        return;
    }
    gFormatPaletteState.translucency.on = DoMyCheck(kPalette, dialog, box);
    if (gFormatPaletteState.opened.window)
        SetWindowAlpha(gFormatPaletteState.opened.window, gFormatPaletteState.translucency.on ? 0.5f : 1.0f);
    if (!gFormatPaletteState.translucency.on) return;
    SetTranslucentTitle(dialog, kClickToHideTitle);
    SetMyControlChecked(kPalette, dialog, box, false);
    gFormatPaletteState.translucency.wait = kTranslucentWaitTicks;
}

} // namespace

void MouseInFormatPalWindow(WindowPtr, MyDialogHandle dialog, Point point, SInt16 forcedItem,
                            bool contextual) {
    if (!dialog || dialog->items.empty()) return;
    MyDialogLock lock(dialog);
    if (contextual && forcedItem == 0) {
        ShowItemHelp(dialog, point);
        return;
    }
    const SInt16 item = forcedItem ? (ControlFromItemNum(dialog, forcedItem) ? forcedItem : SInt16(0))
                                   : TakeClick(dialog, point);
    if (item == 0) return;
    if (gHasfocus && gHasfocusDialog == dialog && gHasfocus->itemNumber != item)
        SetMyControlEditFocus(kPalette, dialog, gHasfocus->itemNumber, false);
    if (IsHeader(item)) {
        if (DoMyExpand(kPalette, dialog, item))
            FormatWindowBigger(dialog);
        else
            FormatWindowSmaller(dialog);
    } else if (item == kPalTranslucentItem) {
        TranslucentClicked(dialog);
    } else if (!FormatPanelClick(dialog, item)) {
        BookPanelClick(dialog, item);
    }
    // What the item's action changed on the palette shows at once, not with the next click.
    if (gFormatPaletteState.opened.window)
        QDFlushPortBuffer(GetWindowPort(gFormatPaletteState.opened.window), nullptr);
}

void FormatPalWindowClick(const PlatformEvent& event, Point point) {
    MouseInFormatPalWindow(event.window, gFormatPaletteState.opened.dialog, point, 0, SecondaryClick(event));
}
