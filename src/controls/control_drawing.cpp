// Drawing one item by its kind in its window's port, in normal, pressed, disabled and focused looks, and
// following a click on it until the button is released.
#include "controls/control_drawing.h"

#include "controls/control_layout.h"
#include "controls/control_previews.h"
#include "controls/custom_controls.h"
#include "controls/edit_fields.h"
#include "controls/list_controls.h"
#include "controls/scroll_controls.h"
#include "controls/sliding_pictures.h"
#include "controls/window_callbacks.h"
#include "foundation/popup_items.h"
#include "foundation/string_drawing.h"
#include "foundation/window_references.h"
#include "platform/color_icons.h"
#include "platform/interface_font.h"
#include "platform/text_drawing.h"

#include <algorithm>

namespace {

constexpr RGBColor kBlack{0, 0, 0};
constexpr RGBColor kWhite{0xFFFF, 0xFFFF, 0xFFFF};
constexpr RGBColor kPressedGrey{0x7FFF, 0x7FFF, 0x7FFF};
constexpr RGBColor kCollapsedHeader{50000, 50000, 50000};
// Disabled items keep their layout but show their lines and text in a light grey.
constexpr RGBColor kDisabledGrey{0xA000, 0xA000, 0xA000};
constexpr RGBColor kFocusBlue{0x1800, 0x5C00, 0xD800};
constexpr SInt16 kControlFont = kInterfaceFont;
constexpr SInt16 kControlTextSize = kInterfaceTextSize;

// Item fields are 32 bits wide and a colour channel 16. Clamping stops a wrap: 70000 becomes
// 65535, where a plain cast would give 4464.
UInt16 Component(SInt32 v) {
    return UInt16(std::clamp<SInt32>(v, 0, 0xFFFF));
}

// Red, green and blue are kept in value, maximum and minimum, in that order. Other kinds use the
// same three fields differently, as palette indices in a push button or as position and range in a
// slider, so call this just for kinds that store a colour.
RGBColor ItemColor(const MyControlItem* record) {
    return RGBColor{Component(record->value), Component(record->maximum), Component(record->minimum)};
}

// An index outside the palette gives the fallback entry. The result refers into the dialog, which
// must not be null; DrawAMyDialogButton has turned a null dialog away before any drawing gets
// here.
const RGBColor& DialogColor(MyDialogHandle dialog, SInt32 index, int fallback) {
    if (index < 0 || index >= kMyDialogColors) index = fallback;
    return dialog->colors[index];
}

bool IsHidden(const MyControlItem* record) {
    return record->kind & kMyKindHidden;
}
bool IsDisabled(const MyControlItem* record) {
    return record->kind & kMyKindDisabled;
}
bool IsInactive(const MyControlItem* record) {
    return record->flags & kMyFlagInactive;
}

// Makes the item's port current; false when its window is gone. The caller restores `saved`.
bool SetItemPort(WindowReference reference, MyDialogHandle dialog, const MyControlItem* record,
                 WindowReference* saved) {
    // The port behind the reference comes first, and the window's own port serves when the
    // reference leads to none.
    CGrafPtr port = GetPortByReference(reference);
    WindowRef window = dialog ? dialog->window : record->window;
    if (!port && window) port = GetWindowPort(window);
    // `saved` has not been written at this point, so a caller that gets false must return without
    // restoring anything.
    if (!port) return false;
    *saved = GetPortReference();
    if (GetPortByReference(reference) == port)
        SetPortByReference(reference);
    else
        SetGWorld(port, nullptr);
    return true;
}

WindowRef ItemWindow(MyDialogHandle dialog, const MyControlItem* record) {
    return dialog && dialog->window ? dialog->window : record->window;
}

// The port's text and colours, kept while an item draws and put back after.
struct PortLook {
    RGBColor fore, back;
    SInt16 font, size, face;
    // Reads whichever port is current, so the item's port has to be set before one of these is
    // made.
    PortLook() {
        GetForeColor(&fore);
        GetBackColor(&back);
        CGrafPtr port;
        GDHandle device;
        GetGWorld(&port, &device);
        font = GetPortTextFont(port);
        size = GetPortTextSize(port);
        face = GetPortTextFace(port);
    }
    // Writes to the current port as well, so it must run before the caller switches back to the
    // saved one. The pen is not recorded, just reset to its normal state.
    ~PortLook() {
        RGBForeColor(&fore);
        RGBBackColor(&back);
        TextFont(font);
        TextSize(size);
        TextFace(face);
        PenNormal();
    }
};

void DrawTitle(const MyControlItem* record, const Rect& box, SInt16 justification, bool centre,
               SInt16 family = kControlFont) {
    TextFont(family);
    TextSize(kControlTextSize);
    TextFace(0);
    DrawStringInBox(&box, record->title, justification, 100, centre);
}

// Value, maximum and minimum are palette indices here: the fill, the frame with the text, and the
// pressed fill, falling back to entries 0, 1 and 2. A pressed button shows neither frame nor focus
// ring.
void DrawPushButton(MyDialogHandle dialog, const MyControlItem* record, const Rect& r, bool pressed,
                    SInt16 corner, bool disabled, bool focused, SInt16 family = kControlFont) {
    const RGBColor& fill = DialogColor(dialog, record->value, 0);
    const RGBColor& frame = DialogColor(dialog, record->maximum, 1);
    const RGBColor& pressedFill = DialogColor(dialog, record->minimum, 2);
    RGBBackColor(&fill);
    if (pressed) {
        RGBForeColor(&pressedFill);
        PaintRoundRect(&r, corner, corner);
    } else {
        RGBForeColor(&fill);
        PaintRoundRect(&r, corner, corner);
        RGBForeColor(disabled ? &kDisabledGrey : &frame);
        FrameRoundRect(&r, corner, corner);
    }
    if (focused && !pressed) {
        // The ring lies two pixels inside the button, so the erase that precedes the next drawing
        // removes it. Its corner shrinks along, 16 to 14 and 4 to 2, and is held at 2 or more.
        Rect ring = r;
        InsetRect(&ring, 2, 2);
        RGBForeColor(&kFocusBlue);
        FrameRoundRect(&ring, SInt16(std::max(corner - 2, 2)), SInt16(std::max(corner - 2, 2)));
    }
    RGBForeColor(disabled ? &kDisabledGrey : &frame);
    if (pressed) RGBBackColor(&pressedFill);
    Rect box = r;
    InsetRect(&box, 0, 2);
    // srcOr puts down the ink of the letters and leaves the pixels around them, so the fill just
    // painted stays visible.
    TextMode(srcOr);
    DrawTitle(record, box, kAlignCentre, true, family);
}

void DrawCheckBox(const MyControlItem* record, const Rect& r, bool pressed, bool disabled, bool focused) {
    Rect box;
    box.left = r.left;
    // Centres the ten-pixel box on the item's height: in an item 16 high with its top at 100, the
    // box starts at 100 + (16 - 10) / 2 = 103.
    box.top = SInt16(r.top + (RectHeight(r) - 10) / 2);
    box.right = SInt16(box.left + 10);
    box.bottom = SInt16(box.top + 10);
    const RGBColor& ink = disabled ? kDisabledGrey : kBlack;
    if (pressed) {
        RGBForeColor(&kPressedGrey);
        PaintRect(&box);
    }
    RGBForeColor(focused ? &kFocusBlue : &ink);
    if (focused) PenSize(2, 2);
    FrameRect(&box);
    // Back to a one-pixel pen, or the cross of a focused box would be drawn with the thick pen of
    // its frame.
    PenNormal();
    RGBForeColor(&ink);
    if (record->flags & kMyFlagChecked) {
        MoveTo(box.left, box.top);
        // The pen draws below and to the right of its position, so ending one pixel short keeps
        // the cross within the box.
        LineTo(SInt16(box.right - 1), SInt16(box.bottom - 1));
        MoveTo(box.left, SInt16(box.bottom - 1));
        LineTo(SInt16(box.right - 1), box.top);
    }
    Rect text = r;
    text.left = SInt16(r.left + 12);
    OffsetRect(&text, 0, 1);
    DrawTitle(record, text, kAlignLeft, false);
}

void DrawRadioButton(const MyControlItem* record, const Rect& r, bool pressed, bool disabled, bool focused) {
    Rect circle;
    circle.left = r.left;
    // Unlike the check box, the circle hangs one pixel below the item's top whatever the item's
    // height.
    circle.top = SInt16(r.top + 1);
    circle.right = SInt16(circle.left + 10);
    circle.bottom = SInt16(circle.top + 10);
    const RGBColor& ink = disabled ? kDisabledGrey : kBlack;
    if (pressed) {
        RGBForeColor(&kPressedGrey);
        PaintOval(&circle);
    }
    RGBForeColor(focused ? &kFocusBlue : &ink);
    if (focused) PenSize(2, 2);
    FrameOval(&circle);
    PenNormal();
    RGBForeColor(&ink);
    if (record->flags & kMyFlagChecked) {
        Rect dot = circle;
        // Three pixels off every side of the ten-pixel circle leave a dot four pixels across.
        InsetRect(&dot, 3, 3);
        PaintOval(&dot);
    }
    Rect text = r;
    text.left = SInt16(r.left + 12);
    OffsetRect(&text, 0, 1);
    DrawTitle(record, text, kAlignLeft, false);
}

void DrawContainer(const MyControlItem* record, Point offset, bool disabled, bool focused) {
    // Works from record->rect and the offset, not from the collapse rectangle that DrawByKind
    // hands to other kinds, because an expanded container frames its whole area and not just the
    // 16-pixel header.
    Rect whole = record->rect;
    OffsetRect(&whole, offset.h, offset.v);
    Rect header = whole;
    header.bottom = SInt16(header.top + 16);
    const RGBColor& ink = disabled ? kDisabledGrey : kBlack;
    PolyHandle triangle = OpenPoly();
    const SInt16 l = header.left, t = header.top;
    if (record->flags & kMyFlagExpanded) {
        const RGBColor fill = ItemColor(record);
        RGBForeColor(&fill);
        PaintRect(&header);
        RGBForeColor(&ink);
        // A header less than 17 pixels wide gets a frame around itself; from 17 on, the frame goes
        // around the whole container.
        if (RectWidth(header) < 17)
            FrameRect(&header);
        else
            FrameRect(&whole);
        // Expanded, the triangle points down: with the header at (0, 0) its corners are (4, 4),
        // (7, 10) and (10, 4). The collapsed branch points it right, with (4, 4), (4, 10) and (10,
        // 7). The last line returns to the first corner and closes the shape.
        MoveTo(SInt16(l + 4), SInt16(t + 4));
        LineTo(SInt16(l + 7), SInt16(t + 10));
        LineTo(SInt16(l + 10), SInt16(t + 4));
        LineTo(SInt16(l + 4), SInt16(t + 4));
    } else {
        RGBForeColor(&kCollapsedHeader);
        PaintRect(&header);
        RGBForeColor(&ink);
        FrameRect(&header);
        MoveTo(SInt16(l + 4), SInt16(t + 4));
        LineTo(SInt16(l + 4), SInt16(t + 10));
        LineTo(SInt16(l + 10), SInt16(t + 7));
        LineTo(SInt16(l + 4), SInt16(t + 4));
    }
    ClosePoly();
    PaintPoly(triangle);
    KillPoly(triangle);
    if (focused) {
        // Rect takes top, left, bottom, right. This makes a 12-pixel square around the triangle,
        // so focus marks the part that takes the click.
        Rect box{SInt16(t + 1), SInt16(l + 1), SInt16(t + 13), SInt16(l + 13)};
        RGBForeColor(&kFocusBlue);
        FrameRect(&box);
        RGBForeColor(&ink);
    }
    Rect text = header;
    text.left = SInt16(l + 15);
    OffsetRect(&text, 0, 1);
    TextMode(srcOr);
    DrawTitle(record, text, kAlignLeft, false);
}

void DrawIndicatorLight(const MyControlItem* record, const Rect& r, bool pressed) {
    // The low two flag bits choose the outline: 0 is a framed rectangle, 1 a framed oval, and 2 or
    // 3 an oval without a frame.
    const UInt32 shape = record->flags & 3;
    // Exactly 1, 2, 3 in the colour fields is a marker and not a colour: the item shows the
    // letters SP on an erased ground. Changing the order in which ItemColor reads the fields does
    // not affect this test, but storing that near-black as a real colour would trigger it.
    if (record->value == 1 && record->maximum == 2 && record->minimum == 3) {
        EraseRect(&r);
        RGBForeColor(&kBlack);
        static const UInt8 kSpeechMark[] = {2, 'S', 'P'};
        TextFont(kControlFont);
        TextSize(kControlTextSize);
        DrawStringInBox(&r, kSpeechMark, kAlignCentre, 100, true);
    } else {
        const RGBColor colour = ItemColor(record);
        RGBForeColor(&colour);
        if (shape)
            PaintOval(&r);
        else
            PaintRect(&r);
    }
    RGBForeColor(&kBlack);
    if (shape == 0) FrameRect(&r);
    if (shape == 1) FrameOval(&r);
    if (pressed) {
        // Chooses an inner outline that stands out from the fill. Red 20000, green 20000, blue
        // 30000 counts as dark and gets white; raising red to 30000 turns it black. Blue has the
        // higher limit.
        const bool dark = record->value < 24575 && record->maximum < 24575 && record->minimum < 32767;
        RGBForeColor(dark ? &kWhite : &kBlack);
        Rect inner = r;
        InsetRect(&inner, 1, 1);
        if (shape == 1)
            FrameOval(&inner);
        else
            FrameRect(&inner);
    }
}

// The switch part of a knife switch: beside the split point of its title.
Rect KnifeSwitchRect(const MyControlItem* record, const Rect& r) {
    // Reckons six pixels a character to find where the title splits. With r from 0 to 200, a title
    // of 10 characters and maximum 4, x is 100 - (5 - 4) * 6 = 94, and the switch spans 76 to 113.
    // Drawing and tracking both call this, so a change here moves the picture and its click area
    // together.
    const int x = (r.left + r.right) / 2 - ((record->title[0] / 2) - record->maximum) * 6;
    return Rect{SInt16(r.top + 1), SInt16(x - 18), SInt16(r.top + 15), SInt16(x + 19)};
}

void DrawKnifeSwitch(const MyControlItem* record, const Rect& r) {
    const int length = record->title[0];
    // Maximum is the number of title characters that go left of the switch: "OnOff" with 2 puts
    // "On" at the left edge and "Off" at the right. The clamp keeps both copies inside the title.
    const int split = std::clamp<SInt32>(record->maximum, 0, length);
    Rect text = r;
    OffsetRect(&text, 0, 1);
    UInt8 part[kMyTitleLength + 1];
    part[0] = UInt8(split);
    std::copy(record->title + 1, record->title + 1 + split, part + 1);
    TextFont(kControlFont);
    TextSize(kControlTextSize);
    DrawStringInBox(&text, part, kAlignLeft, 100, false);
    // The buffer is used again for the second half, so the first must be drawn by now. Byte 0
    // holds the length, as in any Pascal string.
    part[0] = UInt8(length - split);
    std::copy(record->title + 1 + split, record->title + 1 + length, part + 1);
    DrawStringInBox(&text, part, kAlignRight, 100, false);
    const Rect switchRect = KnifeSwitchRect(record, r);
    DrawMainKnifeSwitch(record->window, &switchRect, record->value, kKnifeSwitchPicture);
}

// Turns the value into pixels along a track 20 narrower than the item. For an item 120 wide with
// range 0 to 200, a step is 200 / 100 = 2, so value 50 sits at 25. A track without width or an
// empty range gives 0 and avoids dividing by zero. TrackAMyDialogButton does the reverse after a
// drag.
SInt32 SliderPosition(const MyControlItem* record) {
    const int width = RectWidth(record->rect) - 20;
    const double step = width > 0 ? double(record->maximum - record->minimum) / width : 0.0;
    return step != 0.0 ? SInt32((record->value - record->minimum) / step) : 0;
}

void DrawByKind(WindowReference reference, MyDialogHandle dialog, MyControlItem* record, const Rect& r,
                Point offset, bool pressed) {
    const bool disabled = IsDisabled(record);
    // Focus is recognised by the record's address, not by its number, so gHasfocus has to point at
    // this very record.
    const bool focused = record == gHasfocus;
    // The mask takes off the hidden and disabled bits, which share the field with the kind;
    // without it a disabled button would match no case.
    switch (record->kind & kMyKindMask) {
    case kMyUserItem:
        DrawMyUserItemCallback(reference, dialog, record, pressed, &r);
        // The callback may leave another colour behind, so black is set again before the frame.
        RGBForeColor(&kBlack);
        FrameRect(&r);
        break;
    case kMyButton:
        // Value serves twice in a button: it is the index of the fill colour, and 3 also selects
        // the tighter corner of 4 in place of 16.
        DrawPushButton(dialog, record, r, pressed, record->value == 3 ? 4 : 16, disabled, focused);
        break;
    case kMyFontButton: {
        SInt16 family = kControlFont;
        // The title is both the text shown and the name of the font it is shown in. In this kind
        // value 0 selects the round corner and any other value the tight one.
        GetFNum(record->title, &family);
        DrawPushButton(dialog, record, r, pressed, record->value == 0 ? 16 : 4, disabled, focused, family);
        break;
    }
    case kMyCheckBox:
        DrawCheckBox(record, r, pressed, disabled, focused);
        break;
    case kMyRadioButton:
        DrawRadioButton(record, r, pressed, disabled, focused);
        break;
    case kMyStaticText:
        // A label's item is marked disabled in its list only because it takes no clicks: it reads as text.
        RGBForeColor(&kBlack);
        DrawTitle(record, r, SInt16(record->value & 0xFFFF), false);
        break;
    case kMyEditText:
    case kMyScrollingEditText: {
        Rect frame = r;
        // A plain edit field has its frame one pixel outside the item; the scrolling kind has it
        // on the item's own edge.
        if ((record->kind & kMyKindMask) == kMyEditText) InsetRect(&frame, -1, -1);
        DrawMyEditText(record, r);
        RGBForeColor(focused ? &kFocusBlue : disabled ? &kDisabledGrey : &kBlack);
        FrameRect(&frame);
        if (record->scrollBar) DrawMyScrollControl(record->scrollBar, kScrollBarNormal);
        break;
    }
    case kMyIcon:
        if (record->object) PlotCIcon(&r, static_cast<CIconHandle>(record->object));
        break;
    case kMyPreview:
        DrawMyPreviewContent(reference, dialog, record, r);
        RGBForeColor(&kBlack);
        break;
    case kMyPictureButton:
        MainUpDownButton(&r, record->value, record->maximum, pressed, 1);
        break;
    case kMyIndicatorLight:
        DrawIndicatorLight(record, r, pressed);
        break;
    case kMyList:
        RGBForeColor(focused ? &kFocusBlue : &kBlack);
        FrameRect(&r);
        RGBForeColor(&kBlack);
        DrawMyControlList(record);
        break;
    case kMyVerticalScrollBar:
    case kMyHorizontalScrollBar:
        RGBForeColor(&kBlack);
        FrameRect(&r);
        if (record->scrollBar) DrawMyScrollControl(record->scrollBar, kScrollBarNormal);
        break;
    case kMySlidingPictures:
        // Maximum tells the parts of a sliding strip apart: 1 is the strip itself, two further
        // values are its arrows, and anything else gets the bare frame. The object is read as a
        // strip in the first case alone.
        if (record->maximum == 1)
            DrawMyScrollingPicturesItem(&r, static_cast<MySlidingStrip*>(record->object), pressed);
        else if (record->maximum == kStripLeftArrow || record->maximum == kStripRightArrow)
            DrawMySlidingArrow(&r, record->maximum == kStripLeftArrow, pressed);
        RGBForeColor(&kBlack);
        FrameRect(&r);
        break;
    case kMyPopup:
        // Minimum and maximum go to the menu drawing as they are. Maximum holds the present
        // choice, which TrackAMyDialogButton writes back after the menu closes.
        DrawMainPopup(record->window, &r, SInt16(record->minimum), SInt16(record->maximum),
                      static_cast<MenuRef>(record->object));
        break;
    case kMySlider:
        // Bits 0x01 and 0x10 choose the look: neither set draws the main slider, 0x01 alone the
        // movie slider. With 0x10 set nothing is drawn, and tracking leaves the value as it is.
        if ((record->flags & 0x11) == 0) DrawMainSlider(record->window, &r, SliderPosition(record));
        if ((record->flags & 0x11) == 1) DrawMovieSlider(record->window, &r, SliderPosition(record));
        break;
    case kMyContainer:
        DrawContainer(record, offset, disabled, focused);
        break;
    case kMyColorBox:
    case kMyColorBoxToo:
    case kMyColorSwatch: {
        const RGBColor colour = ItemColor(record);
        RGBForeColor(&colour);
        PaintRect(&r);
        break;
    }
    case kMyLineDown:
    case kMyLineUp: {
        const RGBColor colour = ItemColor(record);
        RGBForeColor(&colour);
        const bool down = (record->kind & kMyKindMask) == kMyLineDown;
        // One kind runs from top left to bottom right, the other from bottom left to top right.
        // The -1 keeps the one-pixel pen inside r, where the next erase reaches it.
        MoveTo(r.left, down ? r.top : SInt16(r.bottom - 1));
        LineTo(SInt16(r.right - 1), down ? SInt16(r.bottom - 1) : r.top);
        break;
    }
    case kMyPictureRadio:
    case kMyPictureCheckBox:
        // The checked flag goes where a picture button passes its pressed state, so a checked item
        // looks held down.
        MainUpDownButton(&r, record->value, record->maximum, SInt16(record->flags & kMyFlagChecked), 1);
        break;
    case kMyRadialDial:
        DrawMainRadialControl(record->window, &r, record->value, record->maximum);
        break;
    case kMyKnifeSwitch:
        DrawKnifeSwitch(record, r);
        break;
    case kMyMultiStatePicture:
        MainUpDownButton(&r, record->value + record->minimum, record->value, 0, 1);
        break;
    default:
        break; // stored, erased, and shown as nothing
    }
}

} // namespace

Point MyControlOffset(MyDialogHandle dialog, const MyControlItem* record) {
    if (!dialog || !record || (record->flags & kMyFlagFixed)) return Point{};
    // Point takes the vertical part first. Items marked fixed, and calls without a dialog or
    // record, get a zero offset, so they stay put while the rest of the content scrolls.
    return Point{dialog->contentOffsetV, dialog->contentOffsetH};
}

// An expanded item is hit anywhere in its full rectangle, any other in its collapse rectangle. Of
// a container just ten pixels around the triangle count: with its top at 50 and left at 20, rows
// 52 to 61 and columns 22 to 31. A click elsewhere in it is thus no hit on the container itself.
// The record must not be null.
Rect MyControlHitRect(MyDialogHandle dialog, const MyControlItem* record) {
    const Point offset = MyControlOffset(dialog, record);
    Rect hit = (record->flags & kMyFlagExpanded) ? record->rect : record->collapseRect;
    OffsetRect(&hit, offset.h, offset.v);
    if ((record->kind & kMyKindMask) == kMyContainer)
        hit = Rect{SInt16(hit.top + 2), SInt16(hit.left + 2), SInt16(hit.top + 12), SInt16(hit.left + 12)};
    return hit;
}

void DrawAMyDialogButton(WindowReference reference, MyDialogHandle dialog, MyControlItem* record,
                         bool pressed, bool drawHidden) {
    // Inactive items are refused whatever drawHidden says. Hidden ones pass when it is true, and
    // then get erased rather than drawn.
    if (!dialog || !record || IsInactive(record) || (IsHidden(record) && !drawHidden)) return;
    WindowReference saved;
    if (!SetItemPort(reference, dialog, record, &saved)) return;
    {
        // The block around this object ends before the port is switched back below, so its
        // destructor restores colours and font in the item's port and not in the caller's.
        PortLook look;
        RGBForeColor(&kBlack);
        RGBBackColor(&kWhite);
        RgnHandle savedClip = nullptr;
        if (reference == kFormatPalWindowReference && dialog) {
            savedClip = NewRgn();
            GetClip(savedClip);
            // In this palette the content scrolls, so moving items are clipped to the inner
            // region, while fixed ones may use the whole bounds. The old clip is put back before
            // the port is left.
            SetClip((record->flags & kMyFlagFixed) ? dialog->boundsRgn : dialog->innerRgn);
        }
        const Point offset = MyControlOffset(dialog, record);
        Rect r = record->collapseRect;
        OffsetRect(&r, offset.h, offset.v);
        // Erasing first removes the previous look, such as a pressed fill or a focus ring, which
        // the new look might not cover.
        EraseRect(&r);
        if (IsHidden(record)) {
            // The erased area is marked for update, so whatever else belongs there can be drawn
            // again.
            if (WindowRef window = ItemWindow(dialog, record)) InvalWindowRect(window, &r);
        } else {
            DrawByKind(reference, dialog, record, r, offset, pressed);
        }
        if (savedClip) {
            SetClip(savedClip);
            DisposeRgn(savedClip);
        }
    }
    SetPortByReference(saved);
}

void DrawMyDialogButtons(WindowReference reference, MyDialogHandle dialog, SInt16 firstIndex) {
    if (!dialog) return;
    MyDialogLock lock(dialog);
    // A negative first index starts at 0 and one past the end draws nothing. Items are drawn in
    // list order, so where two overlap the later one ends up on top.
    for (size_t i = size_t(std::max<SInt16>(firstIndex, 0)); i < dialog->items.size(); ++i)
        DrawAMyDialogButton(reference, dialog, &dialog->items[i], false, false);
}

// Redraws from firstIndex on without clearing the window: each item erases its own rectangle, and
// the space between them stays as it was. RedrawMyDialogWindow clears the bounds first.
void UpdateMyDialogWindow(WindowReference reference, MyDialogHandle dialog, SInt16 firstIndex) {
    if (!dialog || !GetPortByReference(reference)) return;
    const WindowReference saved = GetPortReference();
    SetPortByReference(reference);
    DrawMyDialogButtons(reference, dialog, firstIndex);
    SetPortByReference(saved);
}

void RedrawMyDialogWindow(WindowReference reference, MyDialogHandle dialog) {
    if (!dialog || !GetPortByReference(reference)) return;
    const WindowReference saved = GetPortReference();
    SetPortByReference(reference);
    const RGBColor white{0xFFFF, 0xFFFF, 0xFFFF};
    RGBBackColor(&white);
    // Clears the space between items too, which drawing them one by one would leave with old
    // contents, for example after items have moved.
    EraseRect(&dialog->bounds);
    DrawMyDialogButtons(reference, dialog, 0);
    SetPortByReference(saved);
}

void EraseAMyDialogButton(WindowReference reference, MyControlItem* record) {
    if (!record || IsHidden(record)) return;
    WindowReference saved;
    // No dialog is passed, so the port comes from the reference or, failing that, from the
    // record's own window.
    if (!SetItemPort(reference, nullptr, record, &saved)) return;
    // The dialog is looked up for the format palette alone. For other windows it stays null, which
    // means a zero offset and no clipping below.
    MyDialogHandle dialog =
        reference == kFormatPalWindowReference ? GetDialogControlsPerWindow(record->window) : nullptr;
    const Point offset = MyControlOffset(dialog, record);
    Rect r = record->collapseRect;
    OffsetRect(&r, offset.h, offset.v);
    RGBColor back;
    GetBackColor(&back);
    RGBBackColor(&kWhite);
    RgnHandle savedClip = nullptr;
    if (dialog) {
        savedClip = NewRgn();
        GetClip(savedClip);
        SetClip((record->flags & kMyFlagFixed) ? dialog->boundsRgn : dialog->innerRgn);
    }
    EraseRect(&r);
    if (savedClip) {
        SetClip(savedClip);
        DisposeRgn(savedClip);
    }
    RGBBackColor(&back);
    // The port shows white at once, and the update that follows fills in what belongs there.
    // Without a window there is nothing to invalidate.
    if (record->window) InvalWindowRect(record->window, &r);
    SetPortByReference(saved);
}

SInt16 TrackAMyDialogButton(WindowReference reference, MyDialogHandle dialog, MyControlItem* focus,
                            const EventRecord* event, MyControlItem* record, Point point) {
    // 0 means that the click did nothing. Disabled, hidden and inactive items give it before the
    // port is touched, so nothing has to be restored.
    if (!dialog || !record || IsDisabled(record) || IsHidden(record) || IsInactive(record)) return 0;
    WindowReference saved;
    if (!SetItemPort(reference, dialog, record, &saved)) return 0;
    const Point offset = MyControlOffset(dialog, record);
    const Rect hit = MyControlHitRect(dialog, record);
    // `tracking` is the full rectangle at its scrolled place, which the picture and slider
    // trackers take. `hit` may be smaller, as for a container, and serves the sliding pictures and
    // the default case.
    Rect tracking = record->rect;
    OffsetRect(&tracking, offset.h, offset.v);
    SInt16 result = 0;
    const UInt16 kind = record->kind & kMyKindMask;
    switch (kind) {
    case kMyList:
        ClickInMyControlList(reference, dialog, record, point, GetCurrentKeyModifiers());
        result = 1;
        break;
    case kMyEditText:
    case kMyScrollingEditText:
        // The bar belongs to the field, so it is tried first; otherwise a click on it would be
        // taken as a click in the text.
        if (record->scrollBar && PtInRect(point, &record->scrollBar->bar))
            TrackMyScrollbar(record->scrollBar, dialog, record, point);
        else
            ClickInMyEditField(reference, dialog, record, point, GetCurrentKeyModifiers());
        result = 1;
        break;
    case kMyVerticalScrollBar:
    case kMyHorizontalScrollBar:
        // On the bar the tracker's answer counts. A click in the item but off the bar, or on an
        // item that has no bar, gives 1.
        result = record->scrollBar && PtInRect(point, &record->scrollBar->bar)
                     ? SInt16(TrackMyScrollbar(record->scrollBar, dialog, record, point) ? 1 : 0)
                     : 1;
        break;
    case kMySlidingPictures:
        result = TrackMySlidingPicts(reference, dialog, record->itemNumber, &hit, point);
        break;
    case kMyPictureRadio:
        result = TrackMainUpDownRadio(&tracking, record->value, record->maximum, 1,
                                      SInt16(record->flags & kMyFlagChecked));
        break;
    case kMyPictureCheckBox:
        result = TrackMainUpDownCheck(&tracking, record->value, record->maximum, 1,
                                      SInt16(record->flags & kMyFlagChecked));
        break;
    case kMyMultiStatePicture:
        result =
            TrackMainMultiState(&tracking, record->value, record->maximum, 1, SInt16(record->flags & 0xFFFF));
        break;
    case kMyPictureButton:
        // The last argument packs two numbers into one: the window reference in the upper 16 bits
        // and the item number in the lower. Reference 3 and item 7 give 0x00030007. The cast to
        // UInt16 stops a negative item number from spilling into the reference.
        result = TrackMainUpDownButton(&tracking, record->value, record->maximum, 1, 30, 6,
                                       SInt32(UInt32(reference) << 16 | UInt16(record->itemNumber)));
        break;
    case kMyPopup: {
        // Raised for as long as the menu is tracked. A return added between here and the reset
        // would leave it set.
        gDontInterruptPopup = true;
        SInt32 choice = record->maximum;
        result = TrackMainPopup(record->window, &tracking, SInt16(record->minimum), &choice,
                                static_cast<MenuRef>(record->object));
        // Written back whatever the result. The copy started as the old choice, so a tracker that
        // leaves it alone changes nothing.
        record->maximum = choice;
        gDontInterruptPopup = false;
        break;
    }
    case kMyRadialDial:
        // The dial gets the addresses of the record's own fields, so value and maximum may change
        // while the mouse is still down.
        result = TrackMainRadial(record->window, &tracking, &record->value, &record->maximum);
        break;
    case kMySlider: {
        SInt32 position = SliderPosition(record);
        const UInt32 variant = record->flags & 0x11;
        // The masked flags can be 0, 1, 16 or 17. The last two have no tracker: the click counts
        // as handled and the value stays.
        if (variant > 1) {
            result = 1;
            break;
        }
        result = variant == 0 ? TrackMainSlider(record->window, record->itemNumber, &tracking, &position)
                              : TrackMovieSlider(record->window, record->itemNumber, &tracking, &position);
        const int width = RectWidth(record->rect) - 20;
        // Reverse of SliderPosition: with range 0 to 200 over 100 pixels, position 25 gives 200 /
        // 100 * 25 + 0 = 50. A zero result keeps the old value, and a track without width is
        // skipped because it would divide by zero.
        if (result && width > 0)
            record->value =
                SInt32(double(record->maximum - record->minimum) / width * position + record->minimum);
        break;
    }
    case kMyKnifeSwitch: {
        const Rect switchRect = KnifeSwitchRect(record, tracking);
        result = TrackMainKnifeSwitch(record->window, record->itemNumber, &switchRect, &record->value,
                                      kKnifeSwitchPicture);
        break;
    }
    default: {
        // Pressed exactly while the mouse is over the item; the release decides.
        CGrafPtr port;
        GDHandle device;
        GetGWorld(&port, &device);
        bool inside = PtInRect(point, &hit);
        DrawAMyDialogButton(reference, dialog, record, inside, false);
        // This loop does not return to the event loop, so the buffer is flushed by hand to bring
        // the pressed look to the screen at once.
        QDFlushPortBuffer(port, nullptr);
        while (StillDown()) {
            Point mouse;
            GetMouse(&mouse);
            const bool now = PtInRect(mouse, &hit);
            // Redrawing just when the mouse crosses the edge avoids flicker, since drawing an item
            // erases it first.
            if (now != inside) {
                inside = now;
                DrawAMyDialogButton(reference, dialog, record, inside, false);
                QDFlushPortBuffer(port, nullptr);
            }
        }
        Point last;
        // Read again after the loop, because the mouse can move between the last pass and the
        // release.
        GetMouse(&last);
        result = PtInRect(last, &hit) ? 1 : 0;
        break;
    }
    }
    (void)focus;
    (void)event;
    // Brings the item back to its unpressed look and shows the value that tracking stored. The
    // multi-state picture is excepted and keeps what its tracker left on screen.
    if (kind != kMyMultiStatePicture) DrawAMyDialogButton(reference, dialog, record, false, false);
    CGrafPtr port;
    GDHandle device;
    GetGWorld(&port, &device);
    QDFlushPortBuffer(port, nullptr);
    SetPortByReference(saved);
    return result;
}

void MyHideControl(WindowReference reference, MyDialogHandle dialog, SInt16 item, bool hide) {
    MyDialogLock lock(dialog);
    MyControlItem* record = ControlFromItemNum(dialog, item);
    if (!record) return;
    if (hide) {
        // A hidden item must not keep the focus. Both globals are cleared together, since one
        // names the item and the other its dialog; showing the item again does not give the focus
        // back.
        if (gHasfocus == record) {
            gHasfocus = nullptr;
            gHasfocusDialog = nullptr;
        }
        record->kind |= kMyKindHidden;
    } else {
        record->kind &= UInt16(~kMyKindHidden);
    }
    // drawHidden is true so that an item just hidden passes the check and is erased. One just
    // shown is drawn as usual.
    DrawAMyDialogButton(reference, dialog, record, false, true);
}

// The item loses the focus before it is redrawn, so it appears without the blue ring. A hidden
// item changes its state but is not drawn, because drawHidden is false here.
void MyDisableControl(WindowReference reference, MyDialogHandle dialog, MyControlItem* record, bool disable) {
    if (!record) return;
    if (disable) {
        record->kind |= kMyKindDisabled;
        if (gHasfocus == record) {
            gHasfocus = nullptr;
            gHasfocusDialog = nullptr;
        }
    } else {
        record->kind &= UInt16(~kMyKindDisabled);
    }
    DrawAMyDialogButton(reference, dialog, record, false, false);
}

void SetMyControlInactive(WindowReference reference, MyDialogHandle dialog, SInt16 item, bool inactive) {
    MyDialogLock lock(dialog);
    MyControlItem* record = ControlFromItemNum(dialog, item);
    // An item already in the wanted state is left alone, so a repeated call neither redraws nor
    // shifts it.
    if (!record || IsInactive(record) == inactive) return;
    // Stays empty when no item is found above, so the gap is then measured from 0. An itemAbove of
    // -1 takes the item out of this stacking, and it is not moved at all.
    Rect above{};
    if (record->itemAbove > 0)
        if (MyControlItem* over = ControlFromItemNum(dialog, record->itemAbove)) above = MyControlPlace(over);
    Rect place = record->rect;
    if (inactive) {
        // Comes before the move, because it erases the rectangle the item has now; afterwards the
        // old picture could no longer be found from the record.
        EraseAMyDialogButton(reference, record);
        record->flags |= kMyFlagInactive;
        if (gHasfocus == record) {
            gHasfocus = nullptr;
            gHasfocusDialog = nullptr;
        }
        // Puts the bottom, not the top, one gap below the item above, so the inactive item takes
        // up no height there. With above.bottom 100, gap 5 and the item from 110 to 130, it moves
        // by 100 + 5 - 130 = -25, to 85 to 105.
        if (record->itemAbove != -1) OffsetRect(&place, 0, SInt16(above.bottom + record->gap - place.bottom));
    } else {
        record->flags &= ~UInt32(kMyFlagInactive);
        // Puts the top one gap below the item above: from 85 to 105 the example moves by 100 + 5 -
        // 85 = 20, to 105 to 125. The flag is cleared first so that the item can be drawn again.
        if (record->itemAbove != -1) OffsetRect(&place, 0, SInt16(above.bottom + record->gap - place.top));
    }
    if (record->itemAbove != -1) MoveMyControl(reference, dialog, item, place, false, false);
}

void SetMyCollapseRect(WindowReference reference, MyDialogHandle dialog, MyControlItem* record,
                       const Rect* rect) {
    if (!record || !rect) return;
    const UInt16 kind = record->kind;
    // Hidden for one call, so that DrawAMyDialogButton erases the old rectangle and marks it for
    // update. This must happen before collapseRect changes, since the erase reads it.
    record->kind |= kMyKindHidden;
    DrawAMyDialogButton(reference, dialog, record, false, true);
    // The saved kind is put back whole instead of clearing the hidden bit, so an item that was
    // hidden before stays hidden and the last call draws nothing for it.
    record->kind = kind;
    record->collapseRect = *rect;
    DrawAMyDialogButton(reference, dialog, record, false, false);
}

void ActivateMyDialogItems() {}
