// The preferences dialog's drawn items: the pane tabs, the pop-up boxes, the live text sample, the
// miniature of the prompter screen, the sliders, the shadow dial and the small style buttons.
#include "controls/custom_controls.h"
#include "foundation/dialog_items.h"
#include "foundation/error_dialog.h"
#include "foundation/popup_items.h"
#include "foundation/program_strings.h"
#include "foundation/small_math.h"
#include "foundation/string_drawing.h"
#include "platform/events.h"
#include "platform/pstring.h"
#include "platform/text_drawing.h"
#include "platform/windows.h"
#include "prefs/background_kinds.h"
#include "prefs/prefs_fields.h"
#include "scroll/prompter_window.h"
#include "session/live_capture_state.h"
#include "shell/preferences_dialog.h"
#include "shell/prefs_dialog_items.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Indexed by a tab's item number less kFirstTabItem, so this order has to match both the tab items
// and the pane numbers kept in sWhichSet, which count from 0.
constexpr const char* kPaneNames[kPrefsPaneCount] = {"Display", "Format", "Layout", "Extras", "Special"};
constexpr RGBColor kBlack{0, 0, 0}, kWhite{0xFFFF, 0xFFFF, 0xFFFF}, kTabGrey{0xDDDD, 0xDDDD, 0xDDDD};

// The port's colours and text settings, put back after a drawing that changes them.
struct PortState {
    // Used only to read the text settings. The destructor does not make this port current again;
    // it restores into whichever port is current at that moment, so drawing done under a PortState
    // must leave the current port as it found it.
    GrafPtr port = nullptr;
    RGBColor fore{}, back{};
    SInt16 font = 0, face = 0, size = 0;
    PortState() {
        GetPort(&port);
        GetForeColor(&fore);
        GetBackColor(&back);
        font = GetPortTextFont(port);
        face = GetPortTextFace(port);
        size = GetPortTextSize(port);
    }
    ~PortState() {
        RGBForeColor(&fore);
        RGBBackColor(&back);
        TextFont(font);
        TextFace(face);
        TextSize(size);
    }
};

// The tab whose number equals sWhichSet is drawn white and bold, the others grey and plain. Only
// looks are settled here; which items are visible is the work of ShowHidePrefControls.
void DrawTab(DialogPtr dialog, SInt16 item) {
    PortState state;
    const Rect r = GetDialogItemRect(dialog, item);
    const SInt16 pane = SInt16(item - kFirstTabItem);
    const bool current = pane == sWhichSet;
    RGBBackColor(current ? &kWhite : &kTabGrey);
    EraseRect(&r);
    RGBForeColor(&kBlack);
    // The outline runs up the left side, across the top and down the right with 3-pixel cut
    // corners, and leaves the bottom open. The right side is drawn at right - 1 because a Rect's
    // right edge lies just outside its pixels.
    MoveTo(r.left, r.bottom);
    LineTo(r.left, SInt16(r.top + 3));
    LineTo(SInt16(r.left + 3), r.top);
    LineTo(SInt16(r.right - 4), r.top);
    LineTo(SInt16(r.right - 1), SInt16(r.top + 3));
    LineTo(SInt16(r.right - 1), r.bottom);
    TextFace(current ? kFaceBold : 0);
    Str255 name;
    SetPString(name, kPaneNames[pane]);
    // 2 is the centring code, the same one WEtoMyUtilsJustification gives for kJustifyCentre.
    DrawStringInBox(&r, name, 2, 100, true);
}

void DrawFrame(DialogPtr dialog, SInt16) {
    PortState state;
    const Rect r = PrefsPaneFrame(dialog);
    RGBForeColor(&kBlack);
    FrameRect(&r);
}

// Finds the item's row in kPrefsPopups and draws the box with the choice PrefsPopupChoice reads
// from the working settings. An item with no row draws nothing, which lets DrawUserItem send
// everything it does not recognise here.
void DrawPrefsPopup(DialogPtr dialog, SInt16 item) {
    for (size_t i = 0; i < kPrefsPopupCount; ++i)
        if (kPrefsPopups[i].item == item) {
            MenuRef menu = PrefsPopupMenu(item);
            const SInt16 choice = PrefsPopupChoice(item);
            // A size none of the items names (typed, or set by a command) shows as its number.
            if (item == kSizePopupItem && choice == 0) {
                const SInt16 size = GetPref(gPrefsWorking, PrefsDialogFormatField(gScrollEditRadio)).size;
                DrawPopupShowing(dialog, item, std::to_string(size));
                continue;
            }
            // The ID is taken from the menu itself because PrefsPopupMenu can answer
            // gReadingWidthMenu for the highlight colour box, which is not the menu in its row.
            // The row's ID serves only when no menu is loaded.
            DrawPopup(dialog, item, menu ? SInt16(GetMenuID(menu)) : kPrefsPopups[i].menuID, choice, menu);
        }
}

// Shows the format of the window chosen by gScrollEditRadio, read from the working settings at
// each drawing, so a changed setting appears as soon as the item is redrawn.
void DrawSample(DialogPtr dialog, SInt16 item) {
    PortState state;
    const Rect r = GetDialogItemRect(dialog, item);
    const TextFormatBlock f = GetPref(gPrefsWorking, PrefsDialogFormatField(gScrollEditRadio));
    // EraseRect fills with the port's background colour, so the colour has to be set before the
    // erase.
    RGBBackColor(&f.backColor);
    EraseRect(&r);
    RGBForeColor(&f.textColor);
    TextFont(f.font);
    TextSize(f.size);
    TextFace(f.face);
    Str255 text;
    if (gSampleString[0] > 0)
        std::memcpy(text, gSampleString, size_t(gSampleString[0]) + 1);
    else
        GetOrvalisString(kSampleTextsList, kDefaultSampleText, text);
    Rect inner = r;
    InsetRect(&inner, 4, 4);
    // The stored justification must be translated first, since DrawStringInBox numbers its
    // alignments differently. The line spacing is passed on as the stored percentage, such as 150.
    DrawStringInBox(&inner, text, WEtoMyUtilsJustification(f.justification), f.lineSpacing, false);
    RGBForeColor(&kBlack);
    FrameRect(&r);
}

// The prompter screen reduced into the item: the screen, the background picture (its preview when one
// is loaded) and the text box, each scaled by the same factor.
void DrawScreenSample(DialogPtr dialog, SInt16) {
    // The layers go from back to front: screen, picture, text box, grip. The text box comes after
    // the picture so that its outline stays visible where the two overlap.
    PortState state;
    const ScreenSampleGeometry g = GetScreenSampleGeometry(dialog);
    const TextFormatBlock f = GetPref(gPrefsWorking, kPrefPrompterFormat);
    RGBBackColor(&kWhite);
    EraseRect(&g.item);
    RGBForeColor(&f.backColor);
    PaintRect(&g.whole);
    RGBForeColor(&kBlack);
    FrameRect(&g.whole);
    const bool liveVideo = GetPref(gPrefsWorking, kPrefBackgroundKind) == kPictureKindLiveVideo;
    if (!EmptyRect(&g.picture)) {
        if (liveVideo && gLiveCaptureRunning && gLiveVideoPort && !EmptyRect(&gLiveVideoBounds)) {
            // CopyBits tints what it copies with the port's foreground and background colours. The
            // black and white set above keep the video's own colours, so a colour change must not
            // be put between them and this call.
            CopyBits(gLiveVideoPort, GetDialogPort(dialog), &gLiveVideoBounds, &g.picture, srcCopy, nullptr);
        } else if (PicHandle preview = PrefsPreviewPicture()) {
            DrawPicture(preview, &g.picture);
        } else {
            // Grey stands in for a picture that has a place but nothing to show, for instance live
            // video that is not running while there is no preview.
            RGBForeColor(&kTabGrey);
            PaintRect(&g.picture);
        }
    }
    RGBForeColor(&f.textColor);
    FrameRect(&g.textBox);
    // The corner that resizes the text box.
    const Rect grip{SInt16(g.textBox.bottom - 4), SInt16(g.textBox.right - 4), g.textBox.bottom,
                    g.textBox.right};
    // The grip is 4 pixels square, but TrackScreenSample takes a press up to 4 pixels to either
    // side of the corner, so the sensitive area also reaches outside the box.
    PaintRect(&grip);
}

// A slider: a track line, and the knob 7 pixels in from the left plus the value (0-100).
SInt16 SliderValue(SInt16 item) {
    // The values come from the ssave globals, not from gPrefsWorking. TrackPrefsSlider writes
    // both, and any other code that changes one of these settings while the dialog is open has to
    // keep the pair equal, or the knob shows the old value.
    switch (item) {
    case kOpacitySliderItem:
        return ssaveScrollWinOpacity;
    case kFadeSliderItem:
        // One slider serves two settings: gFadedSelectRadio decides whether it shows the text's
        // fade or the background's.
        return gFadedSelectRadio ? ssaveFadeTextAmount : ssaveFadeBackAmount;
    default:
        return ssaveMomentumAmount;
    }
}

// The titles are picked by the distance from kUnderlineLessItem, so the nine button items must be
// numbered consecutively in this order. Only a blur button can appear pressed: a blur of 2 lights
// the item kShadowBlur0Item + 2, while the underline and strike buttons are never lit.
void Draw3DButton(DialogPtr dialog, SInt16 item) {
    static constexpr const char* kTitles[] = {"U-", "U+", "S-", "S+", "0", "1", "2", "3", "4"};
    const Rect r = GetDialogItemRect(dialog, item);
    Str255 title;
    SetPString(title, kTitles[item - kUnderlineLessItem]);
    const bool on =
        item >= kShadowBlur0Item && GetPref(gPrefsWorking, kPrefDropShadowBlur) == item - kShadowBlur0Item;
    Main3DButton(GetDialogPort(dialog), &r, title, on, k3DTitleLabel);
}

void DrawShadowDial(DialogPtr dialog, SInt16 item) {
    const Rect r = GetDialogItemRect(dialog, item);
    DrawMainRadialControl(GetDialogWindow(dialog), &r, GetPref(gPrefsWorking, kPrefDropShadowH),
                          GetPref(gPrefsWorking, kPrefDropShadowV));
}

// The one drawing procedure for all the user items, installed by InstallPrefsUserItems. A new kind
// of drawn item needs its test before the last line, which treats whatever is left as a pop-up.
void DrawUserItem(DialogPtr dialog, SInt16 item) {
    if (item >= kFirstTabItem && item <= kLastTabItem) return DrawTab(dialog, item);
    if (item == kPaneFrameItem) return DrawFrame(dialog, item);
    if (item == kTextSampleItem) return DrawSample(dialog, item);
    if (item == kScreenSampleItem) return DrawScreenSample(dialog, item);
    if (item == kCueSampleItem) return DrawCueMarkSample(dialog, item);
    if (item == kOpacitySliderItem || item == kFadeSliderItem || item == kMomentumSliderItem)
        return DrawASliderControl(dialog, item);
    if (item >= kUnderlineLessItem && item <= kShadowBlur4Item) return Draw3DButton(dialog, item);
    if (item == kShadowDialItem) return DrawShadowDial(dialog, item);
    DrawPrefsPopup(dialog, item);
}

} // namespace

// Item 10 supplies the top, left and right edges; the bottom is stretched to 10 pixels above the
// OK button. With OK's top at 400 the frame ends at 390, so it follows if the button is moved.
Rect PrefsPaneFrame(DialogPtr dialog) {
    Rect r = GetDialogItemRect(dialog, kPaneFrameItem);
    const Rect ok = GetDialogItemRect(dialog, kPrefsOKItem);
    r.bottom = SInt16(ok.top - 10);
    return r;
}

// Turns a stored justification into the alignment code DrawStringInBox takes. Left and any unknown
// value both give 0; note that right is 1 and centre is 2.
SInt16 WEtoMyUtilsJustification(SInt16 justification) {
    switch (justification) {
    case kJustifyCentre:
        return 2;
    case kJustifyFull:
        return 3;
    case kJustifyRight:
        return 1;
    default:
        return 0;
    }
}

void InstallPrefsUserItems(DialogPtr dialog) {
    // Dialog items are numbered from 1. The itemDisable bit is masked off so that user items are
    // found whether or not they are enabled for clicks.
    for (SInt16 item = 1; item <= CountDITL(dialog); ++item)
        if ((GetDialogItemKind(dialog, item) & ~itemDisable) == userItem)
            SetDialogItemUserProc(dialog, item, DrawUserItem);
}

// Only marks the item's area as needing an update; the drawing follows when the window is next
// updated. Hidden items are passed over, so callers may name items of any pane without checking
// which one is showing.
void RedrawPrefsItem(DialogPtr dialog, SInt16 item) {
    if (!dialog || !IsDialogItemVisible(dialog, item)) return;
    const Rect r = GetDialogItemRect(dialog, item);
    InvalWindowRect(GetDialogWindow(dialog), &r);
}

// A slider: its track picture, and its knob picture centred 7 pixels in from the left plus the value
// (0-100).
void DrawASliderControl(DialogPtr dialog, SInt16 item) {
    if (!dialog) return;
    PicHandle track = GetPicture(kSliderTrackPicture);
    if (!track) return DoErrorMessageText("Can't load Slider Background in DrawASliderControl");
    PicHandle knob = GetPicture(kSliderKnobPicture);
    if (!knob) return DoErrorMessageText("Can't load Slider Knob in DrawASliderControl");
    // Saved only after both pictures are found, so the error returns above leave with nothing
    // changed in the port.
    PortState state;
    const Rect r = GetDialogItemRect(dialog, item);
    // The knob moves between drawings, so the old one has to be wiped before the track and knob
    // are drawn again.
    EraseRect(&r);
    Rect frame{};
    QDGetPictureBounds(track, &frame);
    const SInt16 middle = SInt16((r.top + r.bottom) / 2);
    const SInt16 top = SInt16(middle - RectHeight(frame) / 2);
    const Rect trackAt{top, r.left, SInt16(top + RectHeight(frame)), SInt16(r.left + RectWidth(frame))};
    DrawPicture(track, &trackAt);
    QDGetPictureBounds(knob, &frame);
    // With the item's left at 20, a value of 50 and a knob 10 wide, x is 20 + 7 + 50 - 5 = 72,
    // which puts the knob's centre at 77. TrackPrefsSlider does the reverse sum, so the 7 must
    // stay the same in both.
    const SInt16 x =
        SInt16(r.left + 7 + std::clamp<SInt16>(SliderValue(item), 0, 100) - RectWidth(frame) / 2);
    const SInt16 knobTop = SInt16(middle - RectHeight(frame) / 2);
    const Rect knobAt{knobTop, x, SInt16(knobTop + RectHeight(frame)), SInt16(x + RectWidth(frame))};
    DrawPicture(knob, &knobAt);
}

// Computed afresh from the working settings at each call, and used by both the drawing and the
// mouse tracking, so what is pressed matches what is seen.
ScreenSampleGeometry GetScreenSampleGeometry(DialogPtr dialog) {
    ScreenSampleGeometry g;
    g.item = GetDialogItemRect(dialog, kScreenSampleItem);
    Rect screen{};
    GetWindowBoundsIfScrolling(&screen);
    // Rect lists top, left, bottom, right, so this fallback is 1024 wide and 768 high. It also
    // keeps the divisions below from dividing by zero.
    if (RectWidth(screen) <= 0 || RectHeight(screen) <= 0) screen = Rect{0, 0, 768, 1024};
    // The smaller ratio makes both directions fit without distortion. A 200 by 150 item for a 1000
    // by 500 screen gives min(0.2, 0.3) = 0.2, and so a miniature of 200 by 100.
    g.scale = std::min(double(RectWidth(g.item)) / RectWidth(screen),
                       double(RectHeight(g.item)) / RectHeight(screen));
    auto reduced = [&](const Rect& x) {
        return Rect{SInt16(g.item.top + x.top * g.scale), SInt16(g.item.left + x.left * g.scale),
                    SInt16(g.item.top + x.bottom * g.scale), SInt16(g.item.left + x.right * g.scale)};
    };
    // Only the screen's size is used, not its position, because the picture and text box
    // rectangles count from the screen's own top left corner.
    g.whole = reduced(Rect{0, 0, SInt16(RectHeight(screen)), SInt16(RectWidth(screen))});
    Rect picture = GetPref(gPrefsWorking, kPrefPictureRect);
    // A picture without a rectangle of its own stands at the top left in its own size.
    if (EmptyRect(&picture) && PrefsPreviewPicture()) QDGetPictureBounds(PrefsPreviewPicture(), &picture);
    // So does the live video, in the size of its frames.
    if (EmptyRect(&picture) && gLiveCaptureRunning &&
        GetPref(gPrefsWorking, kPrefBackgroundKind) == kPictureKindLiveVideo)
        picture = Rect{0, 0, SInt16(RectHeight(gLiveVideoBounds)), SInt16(RectWidth(gLiveVideoBounds))};
    // A picture still without a size stays empty, which makes DrawScreenSample leave it out and
    // TrackScreenSample ignore presses for it.
    g.picture = EmptyRect(&picture) ? Rect{} : reduced(picture);
    const Rect box = GetPref(gPrefsWorking, kPrefTextBoxRect);
    // An empty text box setting stands for the whole screen.
    g.textBox = EmptyRect(&box) ? g.whole : reduced(box);
    return g;
}

Rect DraggedSampleRect(const Rect& from, const Rect& screen, SInt16 dh, SInt16 dv, bool resize) {
    Rect r = from;
    if (resize) {
        // The upper limit is raised to at least the lower one because std::clamp requires them in
        // order, even for a rectangle starting near or beyond the screen's right edge. With left
        // 100, right 200 and dh -150, the wanted edge of 50 becomes 108.
        r.right = std::clamp<SInt16>(SInt16(from.right + dh), SInt16(from.left + 8),
                                     std::max<SInt16>(screen.right, SInt16(from.left + 8)));
        r.bottom = std::clamp<SInt16>(SInt16(from.bottom + dv), SInt16(from.top + 8),
                                      std::max<SInt16>(screen.bottom, SInt16(from.top + 8)));
        return r;
    }
    // A rectangle larger than the screen may still move, but never further out.
    const SInt16 h = std::clamp<SInt16>(dh, SInt16(std::min(0, screen.left - from.left)),
                                        SInt16(std::max(0, screen.right - from.right)));
    // Each limit includes 0, so staying put is always allowed. For a rectangle from top -20 to
    // bottom 100 on a screen 480 high, v may run from 0 to 380: it can come back down but go no
    // further up.
    const SInt16 v = std::clamp<SInt16>(dv, SInt16(std::min(0, screen.top - from.top)),
                                        SInt16(std::max(0, screen.bottom - from.bottom)));
    OffsetRect(&r, h, v);
    return r;
}

// A press on the text box or the picture in the screen sample drags it; a press on its lower right corner
// resizes it. The rectangle stays on the screen and at least 8 pixels each way, and its fields follow.
void TrackScreenSample(DialogPtr dialog, Point start) {
    const ScreenSampleGeometry g = GetScreenSampleGeometry(dialog);
    // The scale divides the mouse distances and sizes below, so an item without any area ends the
    // tracking here.
    if (g.scale <= 0) return;
    auto nearCorner = [&](const Rect& r) {
        return !EmptyRect(&r) && std::abs(start.h - r.right) <= 4 && std::abs(start.v - r.bottom) <= 4;
    };
    bool picture = false, resize = false;
    // The order decides who gets a press: corners come before interiors, since a corner lies
    // partly inside its rectangle, and the text box comes before the picture where they overlap.
    // Both flags left false mean that the text box is being moved.
    if (nearCorner(g.textBox)) {
        resize = true;
    } else if (nearCorner(g.picture)) {
        picture = resize = true;
    } else if (PtInRect(start, &g.textBox)) {
    } else if (PtInRect(start, &g.picture)) {
        picture = true;
    } else {
        return;
    }
    const PrefRect field = picture ? kPrefPictureRect : kPrefTextBoxRect;
    // Undoes the reduction to get the screen's size back in its own pixels, to within rounding: a
    // miniature 100 high at a scale of 0.2 gives 500.
    const Rect screen{0, 0, SInt16(RectHeight(g.whole) / g.scale), SInt16(RectWidth(g.whole) / g.scale)};
    // Stays fixed during the drag. Each pass applies the whole distance from the press to this
    // rectangle, so rounding does not build up and a mouse that returns to its start restores the
    // rectangle.
    Rect from = GetPref(gPrefsWorking, field);
    if (EmptyRect(&from))
        from = picture ? Rect{0, 0, SInt16(RectHeight(g.picture) / g.scale),
                              SInt16(RectWidth(g.picture) / g.scale)}
                       : screen;
    // The four edge fields must be consecutive items in the order top, left, bottom, right, as the
    // writes in the loop count on from this one.
    const SInt16 firstItem = picture ? kPictureTopItem : kTextBoxTopItem;
    // The place of the release counts too.
    for (bool down = true, last = false; !last; down = StillDown()) {
        // When StillDown answers false the body runs once more with last set, and then the loop
        // ends. Even a short click therefore makes at least two passes.
        last = !down;
        Point mouse{};
        GetMouse(&mouse);
        // Mouse distances are in miniature pixels: 10 of them at a scale of 0.2 move the rectangle
        // 50 screen pixels.
        const SInt16 dh = SInt16((mouse.h - start.h) / g.scale), dv = SInt16((mouse.v - start.v) / g.scale);
        const Rect r = DraggedSampleRect(from, screen, dh, dv, resize);
        SetPref(gPrefsWorking, field, r);
        IntSetDlgEditValue(dialog, firstItem, r.top);
        IntSetDlgEditValue(dialog, SInt16(firstItem + 1), r.left);
        IntSetDlgEditValue(dialog, SInt16(firstItem + 2), r.bottom);
        IntSetDlgEditValue(dialog, SInt16(firstItem + 3), r.right);
        // Drawn directly, because no update events are handled while this loop holds the mouse.
        // The setting has to be stored first, as the drawing reads it back from gPrefsWorking; the
        // flush then brings the result to the screen during the drag.
        DrawScreenSample(dialog, kScreenSampleItem);
        QDFlushPortBuffer(GetDialogPort(dialog), nullptr);
    }
    // A picture placed by hand stands where its rectangle says.
    if (picture) {
        SetPref(gPrefsWorking, kPrefPicturePosition, -1);
        // The position was changed behind the controls' back, so they are filled again from the
        // working settings.
        SetPrefsControls(dialog);
    }
    RedrawPrefsItem(dialog, kScreenSampleItem);
}

void TrackPrefsSlider(DialogPtr dialog, SInt16 item) {
    const Rect r = GetDialogItemRect(dialog, item);
    const SInt16 textItem = item == kOpacitySliderItem ? kOpacityTextItem
                            : item == kFadeSliderItem  ? kFadeTextItem
                                                       : kMomentumTextItem;
    // The body runs before the button is tested, so a single click already moves the knob to the
    // mouse.
    do {
        Point mouse{};
        GetMouse(&mouse);
        // The reverse of the knob placing in DrawASliderControl: a mouse at 77 in an item whose
        // left is 20 gives 50. Dragging past either end holds at 0 or 100.
        const SInt16 value = std::clamp<SInt16>(SInt16(mouse.h - r.left - 7), 0, 100);
        Str255 text;
        NumToString(value, text);
        SetDialogItemText(dialog, textItem, text);
        // The global has to be set before the redraw below, since SliderValue reads the knob's
        // place from it; the working settings receive the same value.
        if (item == kOpacitySliderItem) {
            ssaveScrollWinOpacity = value;
            SetPref(gPrefsWorking, kPrefScrollingOpacity, value);
        } else if (item == kFadeSliderItem) {
            (gFadedSelectRadio ? ssaveFadeTextAmount : ssaveFadeBackAmount) = value;
            SetPref(gPrefsWorking, gFadedSelectRadio ? kPrefTextFade : kPrefBackgroundFade, value);
        } else {
            ssaveMomentumAmount = value;
            SetPref(gPrefsWorking, kPrefMomentumAmount, SInt32(value));
        }
        DrawASliderControl(dialog, item);
        QDFlushPortBuffer(GetDialogPort(dialog), nullptr);
    } while (StillDown());
}

void TrackPrefsShadowDial(DialogPtr dialog) {
    const Rect r = GetDialogItemRect(dialog, kShadowDialItem);
    // The dial tracks on copies, so the working settings stay as they were when TrackMainRadial
    // answers false.
    SInt32 h = GetPref(gPrefsWorking, kPrefDropShadowH), v = GetPref(gPrefsWorking, kPrefDropShadowV);
    if (TrackMainRadial(GetDialogWindow(dialog), &r, &h, &v)) {
        SetPref(gPrefsWorking, kPrefDropShadowH, h);
        SetPref(gPrefsWorking, kPrefDropShadowV, v);
        RedrawPrefsItem(dialog, kShadowDialItem);
        RedrawPrefsItem(dialog, kTextSampleItem);
    }
}

void TrackPrefs3DButton(DialogPtr dialog, SInt16 item) {
    const Rect r = GetDialogItemRect(dialog, item);
    Str255 title = {0};
    // A false answer from the tracking leaves the settings untouched and redraws nothing.
    if (!Track3DButton(GetDialogPort(dialog), &r, title, k3DTitleLabel)) return;
    PrefsRecord& p = gPrefsWorking;
    // Both counts are held between 0 and 4, so pressing the plus button at 4 or the minus button
    // at 0 changes nothing.
    auto step = [&](PrefShort field, SInt16 by) {
        SetPref(p, field, std::clamp<SInt16>(SInt16(GetPref(p, field) + by), 0, 4));
    };
    if (item == kUnderlineLessItem || item == kUnderlineMoreItem)
        step(kPrefUnderlinesLessOne, item == kUnderlineLessItem ? -1 : 1);
    if (item == kStrikeLessItem || item == kStrikeMoreItem)
        step(kPrefStrikeLinesLessOne, item == kStrikeLessItem ? -1 : 1);
    if (item >= kShadowBlur0Item) SetPref(p, kPrefDropShadowBlur, SInt16(item - kShadowBlur0Item));
    // All nine are redrawn because choosing one blur must also put out the button that was lit
    // before.
    for (SInt16 each = kUnderlineLessItem; each <= kShadowBlur4Item; ++each)
        RedrawPrefsItem(dialog, each);
    RedrawPrefsItem(dialog, kTextSampleItem);
}

// A random sample text that is not empty.
void GetSampleString() {
    Str255 text;
    // The number of tries is limited so that a list without usable texts cannot hang the dialog.
    // If every try fails, gSampleString keeps what it had, and DrawSample falls back on the
    // default text when that is empty.
    for (int tries = 0; tries < 200; ++tries)
        if (GetOrvalisString(kSampleTextsList, SInt16(rnd(5) + 1), text)) {
            // A Pascal string keeps its length in the first byte, hence one byte more than the
            // length is copied.
            std::memcpy(gSampleString, text, size_t(text[0]) + 1);
            return;
        }
}
