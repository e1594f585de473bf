// Picture buttons in bevelled frames, their tracking with auto-repeat, and engraved lines. The 'Pic#'
// table is read from its stored bytes at each drawing and never changed in place.
#include "foundation/three_d_items.h"

#include "foundation/arrow_functions.h"
#include "foundation/checked_wrappers.h"
#include "foundation/event_state.h"
#include "foundation/window_references.h"
#include "platform/bytes.h"
#include "platform/clock.h"
#include "platform/events.h"

// Draws picture buttons from a dialog's table and follows the mouse while one is held. Both
// tracking functions run through FollowPress, which redraws the item as the mouse crosses its edge
// and calls a step on every pass; the repeating version uses that step to perform its code again
// when due. DrawUserSpecial looks up the entry, draws the picture for the state and puts the bevel
// around it. The last pressed item and its tick outlive the call, so the next press can be
// recognised as a quick second one.
const RGBColor gStandardFrame{30000, 30000, 30000};
const RGBColor gDarkFrame{4000, 4000, 4000};
const RGBColor gLightFrame{50000, 50000, 50000};

namespace {

constexpr RGBColor kBlack{0, 0, 0};
constexpr RGBColor kEngraved{55000, 55000, 55000};
constexpr UInt32 kQuickSecondPressTicks = 19;

// The mouse, local to the dialog, and whether it is over the item.
bool MouseInItem(DialogPtr dialog, SInt16 item) {
    // GetMouse answers in the current port's coordinates, so the dialog's port must be set before
    // the mouse is compared with the item's rectangle.
    WindowReference saved = GetPortReference();
    GetDialogRefandSetPort(dialog);
    Point mouse;
    GetMouse(&mouse);
    SetPortByReference(saved);
    const Rect r = GetDialogItemRect(dialog, item);
    return PtInRect(mouse, &r);
}

// Records the press as the event that started it, as a modal loop would.
void NotePress() {
    // Only the kind and the place are filled in, the place in global coordinates; the remaining
    // fields keep what they held when the copy is made.
    curEvent.what = mouseDown;
    GetGlobalMouse(&curEvent.where);
    stopEvent = curEvent;
}

// Runs the press: draws the item pressed while the mouse is over it and calls step (when given) each
// time it is due while pressed. True when released over the item.
template <typename Step> bool FollowPress(DialogPtr dialog, SInt16 item, Step step) {
    NotePress();
    DrawUserSpecial(dialog, item, kSpecialPressed);
    // The press is taken to have begun over the item, which is why it is drawn pressed before the
    // mouse is first checked.
    bool pressed = true;
    while (StillDown()) {
        const bool inside = MouseInItem(dialog, item);
        if (inside != pressed) {
            pressed = inside;
            DrawUserSpecial(dialog, item, pressed ? kSpecialPressed : kSpecialNormal);
        }
        // A step that did nothing waits one tick so the loop does not spin; after a step that
        // acted, the mouse is checked again at once.
        if (!step(pressed)) Delay(1, nullptr);
    }
    // If the mouse was last seen outside, the loop has already drawn the item normal.
    if (pressed) DrawUserSpecial(dialog, item, kSpecialNormal);
    return pressed;
}

void EngravedLine(DialogPtr dialog, SInt16 item, bool vertical) {
    WindowReference saved = GetPortReference();
    GetDialogRefandSetPort(dialog);
    RGBColor back;
    GetBackColor(&back);
    const Rect r = GetDialogItemRect(dialog, item);
    RGBForeColor(&kBlack);
    if (vertical) {
        MoveTo(r.left, r.top);
        LineTo(r.left, r.bottom);
        RGBForeColor(&kEngraved);
        MoveTo(SInt16(r.left + 1), r.top);
        LineTo(SInt16(r.left + 1), r.bottom);
    } else {
        MoveTo(r.left, r.top);
        LineTo(r.right, r.top);
        RGBForeColor(&kEngraved);
        // The light line is one pixel below the black one and drawn one pixel short at each end.
        MoveTo(SInt16(r.left + 1), SInt16(r.top + 1));
        LineTo(SInt16(r.right - 1), SInt16(r.top + 1));
    }
    RGBForeColor(&kBlack);
    RGBBackColor(&back);
    SetPortByReference(saved);
}

} // namespace

bool ReadPictureButtonEntry(std::span<const UInt8> bytes, SInt16 item, PictureButtonEntry* out) {
    // Items count from 1, and the whole entry must fit. Item 3 needs at least 24 bytes and is read
    // from byte 16, its depth first and its pictures at 18, 20 and 22.
    if (item < 1 || size_t(item) * 8 > bytes.size()) return false;
    const UInt8* p = bytes.data() + size_t(item - 1) * 8;
    out->depth = SInt16(ReadBE16(p));
    for (int i = 0; i < 3; ++i)
        out->pictures[i] = SInt16(ReadBE16(p + 2 + 2 * i));
    return true;
}

void DrawUserSpecial(DialogPtr dialog, SInt16 item, SInt16 state) {
    // The state indexes the entry's three pictures below, so one out of range must stop here.
    if (!dialog || state < kSpecialNormal || state > kSpecialInactive) return;
    WindowReference saved = GetPortReference();
    RGBColor back;
    GetBackColor(&back);
    GetDialogRefandSetPort(dialog);
    const Rect r = GetDialogItemRect(dialog, item);
    Handle table = MyGetResource(FourCC("Pic#"), SInt16(GetWRefCon(GetDialogWindow(dialog))), 0);
    PictureButtonEntry entry;
    if (table && ResError() == noErr &&
        ReadPictureButtonEntry({reinterpret_cast<const UInt8*>(*table), size_t(GetHandleSize(table))}, item,
                               &entry)) {
        // With no picture for this state the inside is left as it stands; a picture that cannot be
        // loaded blanks it instead.
        if (const SInt16 pictID = entry.pictures[state]) {
            Rect target = r;
            InsetRect(&target, entry.depth, entry.depth);
            if (PicHandle picture = GetPicture(pictID))
                DrawPicture(picture, &target);
            else
                EraseRect(&target);
        }
        // The depth in the entry insets the picture and turns the frame on, but the bevel is 2
        // pixels whatever its value. Pressed and inactive both look sunken.
        if (entry.depth != 0) DrawShadowRect(&r, state != kSpecialNormal, 2);
    }
    RGBForeColor(&kBlack);
    RGBBackColor(&back);
    SetPortByReference(saved);
}

void DrawUserSpecialUpdate(DialogPtr dialog, SInt16 item) {
    DrawUserSpecial(dialog, item,
                    (GetDialogItemKind(dialog, item) & itemDisable) ? kSpecialInactive : kSpecialNormal);
}

bool TrackUserSpecial(DialogPtr dialog, SInt16 item) {
    return FollowPress(dialog, item, [](bool) { return false; });
}

bool TrackUserSpecialWithFunction(DialogPtr dialog, SInt16 item, UInt16 code) {
    const UInt32 now = TickCount();
    // Unsigned subtraction keeps the interval right when the tick counter wraps. After a press at
    // tick 100, one on the same item at 119 is quick and one at 120 is not. A quick press performs
    // the code twice, first with the repeat bit and then plain.
    if (now - savelasttick <= kQuickSecondPressTicks && item == savelastitem)
        PerformFunction(UInt16(code | kRepeatedPressBit));
    savelastitem = item;
    savelasttick = now;
    PerformFunction(code);
    UInt32 firstDelay, interval;
    GetAutoRepeatTicks(&firstDelay, &interval);
    // The first wait is counted from the press itself, before the code was performed.
    UInt32 due = now + firstDelay;
    return FollowPress(dialog, item, [&](bool pressed) {
        if (!pressed) {
            // Moving out stops the repeat; coming back in waits one interval before the next step.
            due = TickCount() + interval;
            return false;
        }
        if (TickCount() < due) return false;
        PerformFunction(code);
        // The next step is timed from the end of this one, so slow code does not build up a
        // backlog of repeats. With an interval of 6, a step that finishes at tick 1030 is next due
        // at 1036.
        due = TickCount() + interval;
        return true;
    });
}

// Each pass draws one ring further in. A rectangle's right and bottom lie just outside it, hence
// the extra 1: with a right of 20, the first pass draws at 19 and the second at 18. The second
// colour is drawn later and wins where the lines meet at the top right and bottom left. The
// foreground colour is not restored, so callers must set it again.
void DrawShadowRect(const Rect* r, bool sunken, SInt16 depth) {
    const RGBColor& first = sunken ? gDarkFrame : gLightFrame;
    const RGBColor& second = sunken ? gLightFrame : gDarkFrame;
    for (SInt16 i = 0; i < depth; ++i) {
        RGBForeColor(&first);
        MoveTo(r->left, SInt16(r->top + i));
        LineTo(SInt16(r->right - 1 - i), SInt16(r->top + i));
        MoveTo(SInt16(r->left + i), r->top);
        LineTo(SInt16(r->left + i), SInt16(r->bottom - 1 - i));
        RGBForeColor(&second);
        MoveTo(SInt16(r->right - 1 - i), r->top);
        LineTo(SInt16(r->right - 1 - i), SInt16(r->bottom - 1 - i));
        MoveTo(r->left, SInt16(r->bottom - 1 - i));
        LineTo(SInt16(r->right - 1 - i), SInt16(r->bottom - 1 - i));
    }
}

void Draw3DVerticalLine(DialogPtr dialog, SInt16 item) {
    EngravedLine(dialog, item, true);
}
void Draw3DHorizontalLine(DialogPtr dialog, SInt16 item) {
    EngravedLine(dialog, item, false);
}
