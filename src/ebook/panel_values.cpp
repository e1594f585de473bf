// The frame and item setters the format palette's panel refreshers share.
#include "ebook/panel_values.h"

#include "controls/control_values.h"
#include "controls/edit_fields.h"
#include "controls/list_controls.h"
#include "ebook/ebook_windows.h"
#include "foundation/program_colors.h"
#include "platform/drawing.h"
#include "platform/pstring.h"
#include "platform/windows.h"

namespace panels {

namespace {
// Turns a refresher's plain values into changes to palette items, each named by its dialog and
// item number. A refresher is expected to test Open, hold a PanelFrame while it sets the items of
// one panel, and let the frame's end restore the drawing state. Check and Choose skip an item that
// the dialog lacks, while the other setters hand the item number straight to the control calls.
constexpr WindowReference kPalette = kFormatPalWindowReference;
}

// The port is switched before GetClip, so the saved clip is the palette's and not the caller's.
// Needs an open palette window. A header missing from the dialog counts as expanded.
PanelFrame::PanelFrame(MyDialogHandle dialog, SInt16 header) {
    GetPort(&savedPort_);
    SetPort(GetWindowPort(gFormatPaletteState.opened.window));
    savedClip_ = NewRgn();
    GetClip(savedClip_);
    const MyControlItem* record = ControlFromItemNum(dialog, header);
    if (record && !GetMyControlExpanded(record)) {
        const Rect nothing{0, 0, 0, 0};
        ClipRect(&nothing);
    }
}

PanelFrame::~PanelFrame() {
    // The clip goes back first, because SetClip acts on the current port, which must still be the
    // palette's.
    SetClip(savedClip_);
    DisposeRgn(savedClip_);
    SetPort(savedPort_);
}

bool Open(MyDialogHandle dialog) {
    return gFormatPaletteState.opened.window && dialog && !dialog->items.empty();
}

void Check(MyDialogHandle dialog, SInt16 item, bool on) {
    if (MyControlItem* record = ControlFromItemNum(dialog, item))
        SetMyControlChecked(kPalette, dialog, record, on);
}

void Choose(MyDialogHandle dialog, SInt16 item, SInt16 choice) {
    if (MyControlItem* record = ControlFromItemNum(dialog, item))
        SetMyControlPopupChoice(kPalette, dialog, record, choice);
}

MenuRef MenuOf(MyDialogHandle dialog, SInt16 item) {
    return GetMyControlPopupMenu(kPalette, ControlFromItemNum(dialog, item));
}

void Number(MyDialogHandle dialog, SInt16 item, SInt32 value) {
    SetMyControlEditNum(kPalette, dialog, item, value, kMyEditText);
}

void FixedNumber(MyDialogHandle dialog, SInt16 item, SInt32 value) {
    SetMyControlEditFixed(kPalette, dialog, item, value, kMyEditText);
}

void SliderValue(MyDialogHandle dialog, SInt16 item, SInt32 value) {
    ExternalSetMyControlValues(kPalette, dialog, item, &value, nullptr, nullptr);
}

void Text(MyDialogHandle dialog, SInt16 item, const std::string& text) {
    SetMyControlEditText(kPalette, dialog, item, text.data(), SInt32(text.size()), kMyScrollingEditText);
}

void Title(MyDialogHandle dialog, SInt16 item, const std::string& text) {
    Str255 title;
    SetPString(title, text);
    SetMyControlTitle(kPalette, dialog, item, title);
}

void ShowColor(MyDialogHandle dialog, SInt16 item, const RGBColor& color) {
    MenuRef menu = MenuOf(dialog, item);
    // The colour's number is used directly as the menu item number. With 20 items in the menu, 7
    // chooses item 7 and 21 chooses 0; without a menu the count is 0, so the choice is 0 too.
    const SInt16 number = FindColorInClut(&color, 0);
    const SInt16 count = menu ? SInt16(CountMenuItems(menu)) : 0;
    Choose(dialog, item, number > 0 && number <= count ? number : SInt16(0));
}

} // namespace panels
