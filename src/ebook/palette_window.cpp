// The format palette's window: opening it at its saved place (or at the right edge of the main screen),
// closing it, fitting it to its column of panels as they open and close, scrolling the column, its keys
// and the refresh of every panel.
#include "controls/control_drawing.h"
#include "controls/control_focus.h"
#include "controls/control_layout.h"
#include "controls/control_values.h"
#include "controls/edit_fields.h"
#include "controls/list_controls.h"
#include "controls/scroll_controls.h"
#include "controls/window_callbacks.h"
#include "ebook/book_navigation.h"
#include "ebook/ebook.h"
#include "ebook/ebook_windows.h"
#include "ebook/format_palette.h"
#include "ebook/palette_items.h"
#include "ebook/palette_media.h"
#include "ebook/palette_movie.h"
#include "ebook/palette_refreshers.h"
#include "ebook/recent_items.h"
#include "foundation/screen_rects.h"
#include "foundation/window_placement.h"
#include "platform/bytes.h"
#include "platform/memory.h"
#include "platform/resources.h"
#include "prefs/companion_records.h"
#include "prefs/prefs_changed.h"
#include "resource_names.h"
#include "session/commands.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"
#include "session/tool_window_opening.h"

#include <algorithm>

namespace {

constexpr WindowReference kPalette = kFormatPalWindowReference;
// The palette's place when its dialog resource is missing, and its width then.
constexpr Rect kMissingBounds{45, 440, 850, 640};
constexpr SInt16 kMissingWidth = 217;
constexpr MenuCommand kStopScrolling = MakeMenuCommand(kScrollMenuID, kEditModeItem);

bool PaletteDialogBounds(Rect* bounds) {
    Handle h = GetResource(FourCC("DLOG"), kFormatPalWindowID);
    if (!h || GetHandleSize(h) < 8) return false;
    const auto* bytes = reinterpret_cast<const UInt8*>(*h);
    *bounds = Rect{SInt16(ReadBE16(bytes)), SInt16(ReadBE16(bytes + 2)), SInt16(ReadBE16(bytes + 4)),
                   SInt16(ReadBE16(bytes + 6))};
    ReleaseResource(h);
    return true;
}

SInt16 PortHeight() {
    Rect bounds{};
    if (gFormatPaletteState.opened.window)
        GetPortBounds(GetWindowPort(gFormatPaletteState.opened.window), &bounds);
    return RectHeight(bounds);
}

// The bottom of the last panel, in the column's own coordinates.
SInt16 ColumnBottom(MyDialogHandle dialog) {
    const MyControlItem* last = ControlFromItemNum(dialog, kFormatPalHeaders[kFormatPalPanelCount - 1]);
    return last ? MyControlPlace(last).bottom : 0;
}

MyScrollControl* ColumnBar(MyDialogHandle dialog) {
    return GetMyControlScrollBar(kPalette, ControlFromItemNum(dialog, kPalScrollBarItem));
}

void DrawPalette(MyDialogHandle dialog) {
    if (!gFormatPaletteState.opened.window || !dialog) return;
    GrafPtr saved = nullptr;
    GetPort(&saved);
    SetPort(GetWindowPort(gFormatPaletteState.opened.window));
    const RGBColor white{0xFFFF, 0xFFFF, 0xFFFF};
    RGBBackColor(&white);
    EraseRect(&dialog->bounds);
    UpdateMyDialogWindow(kPalette, dialog, 0);
    QDFlushPortBuffer(GetWindowPort(gFormatPaletteState.opened.window), nullptr);
    SetPort(saved);
}

// Moves the column to scroll value (pixels from its top), the focused field keeping its focus.
void SetColumnScroll(MyDialogHandle dialog, SInt16 value) {
    const SInt16 focus = gHasfocusDialog == dialog && gHasfocus ? gHasfocus->itemNumber : 0;
    if (focus) SetMyControlKeyFocus(kPalette, dialog, 0);
    dialog->contentOffsetV = SInt16(-value);
    ResetMyEditControlRects(kPalette, dialog);
    if (MyScrollControl* bar = ColumnBar(dialog)) SetMyScrollControlValue(bar, nullptr, value, false);
    if (focus) SetMyControlKeyFocus(kPalette, dialog, focus);
}

void Refit(MyDialogHandle dialog, bool smaller) {
    if (!dialog || !gFormatPaletteState.opened.window) return;
    MyDialogLock lock(dialog);
    Rect place{};
    GetWindowBounds(gFormatPaletteState.opened.window, kWindowContentRgn, &place);
    // The window grows no further than its frame's bottom edge can go while the whole frame stays on the
    // screen: a frame pushed past the screen's bottom would be moved up over the menu bar.
    const Rect screen = GetAvailableBounds(GetMaxDevice(&place));
    const SInt16 usableBottom =
        SInt16(screen.bottom - GetWindowFrameMargins(gFormatPaletteState.opened.window).bottom);
    const FormatPalFit fit = FitFormatPalColumn(place.top, usableBottom, ColumnBottom(dialog));
    place.bottom = fit.bottom;
    SetWindowPlace(gPositionPreferences, kPlaceFormatPalette, place);
    MarkPlacesChanged();
    const SInt16 height = RectHeight(place);
    SizeWindow(gFormatPaletteState.opened.window, RectWidth(place), height, false);

    dialog->bounds.bottom = height;
    RectRgn(dialog->boundsRgn, &dialog->bounds);
    Rect inner = dialog->bounds;
    inner.top = SInt16(inner.top + 16);
    inner.right = SInt16(inner.right - 9);
    RectRgn(dialog->innerRgn, &inner);
    if (MyControlItem* bar = ControlFromItemNum(dialog, kPalScrollBarItem)) {
        bar->rect.bottom = bar->collapseRect.bottom = height;
        ResizeMyControlScrollBar(kPalette, dialog, kPalScrollBarItem);
    }
    if (MyScrollControl* bar = ColumnBar(dialog))
        SetMyScrollControlMaximum(bar, nullptr, fit.scrollMaximum, false);

    SInt16 value = SInt16(-dialog->contentOffsetV);
    if (smaller) {
        const SInt16 bottom = SInt16(ColumnBottom(dialog) + dialog->contentOffsetV);
        if (bottom < height) value = SInt16(std::max(0, value - (height - bottom)));
    }
    // A column shorter than before never stays scrolled beyond its new range.
    value = std::clamp<SInt16>(value, 0, fit.scrollMaximum);
    SetColumnScroll(dialog, value);
    if (MyScrollControl* bar = ColumnBar(dialog)) RecalMyScrollControl(bar, false, kScrollBarNormal, nullptr);
    InvalWindowRect(gFormatPaletteState.opened.window, &dialog->bounds);
    DrawPalette(dialog);
}

bool ScrollColumnTo(MyDialogHandle dialog, SInt16, SInt32 value) {
    if (dialog != gFormatPaletteState.opened.dialog) return false;
    SInt16 delta = SInt16(std::clamp<SInt32>(value + dialog->contentOffsetV, -32767, 32767));
    ScrollFormatPalWindow(&delta);
    return true;
}

void CommitField(MyDialogHandle, SInt16 item) {
    ExecuteFormatPalEditControl(item);
}

void KeyFromControls(const EventRecord* event, WindowReference reference, MyDialogHandle dialog, SInt32) {
    if (!event) return;
    PlatformEvent key;
    key.charCode = UInt8(event->message & 0xFF);
    key.modifiers = event->modifiers;
    KeyInFormatPalWindow(*event, reference, dialog, key);
}

} // namespace

FormatPalFit FitFormatPalColumn(SInt16 top, SInt16 screenBottom, SInt16 columnBottom) {
    const SInt16 bottom = SInt16(std::min<int>(top + columnBottom, screenBottom));
    const int height = bottom - top;
    return FormatPalFit{bottom, SInt16(std::max(0, columnBottom - height))};
}

SInt16 ClampFormatPalScroll(SInt16 delta, SInt16 room, SInt16 offset) {
    if (delta > 0) return std::min<SInt16>(delta, std::max<SInt16>(room, 0));
    if (delta < 0) return std::max<SInt16>(delta, std::min<SInt16>(offset, 0));
    return 0;
}

Rect FormatPalStartPlace(const Rect& saved, bool savedOnScreen, const Rect* windowBounds,
                         const Rect& mainScreen, bool* moved) {
    if (moved) *moved = !savedOnScreen;
    if (savedOnScreen) {
        const SInt16 width = windowBounds ? RectWidth(*windowBounds) : kMissingWidth;
        const SInt16 height = windowBounds ? RectHeight(*windowBounds) : RectHeight(saved);
        return Rect{saved.top, saved.left, SInt16(saved.top + height), SInt16(saved.left + width)};
    }
    Rect place = windowBounds ? *windowBounds : kMissingBounds;
    place.bottom = SInt16(mainScreen.bottom - 4);
    // Its right edge on the screen's right edge, whatever width the window has.
    OffsetRect(&place, SInt16(mainScreen.right - place.right), 0);
    return place;
}

void OpenFormatPalWindow(SInt16) {
    // Open already, it is shown again, whatever hid it, and comes forward.
    if (gFormatPaletteState.opened.window) {
        gFormatPaletteState.translucency.hidden = 0;
        OpenToolWindow(kPalette);
        return;
    }
    GrafPtr savedPort = nullptr;
    GetPort(&savedPort);
    OpenToolWindow(kPalette);
    SetPort(savedPort);
}

Rect FormatPalWindowPlace(WindowPtr window) {
    Rect bounds{};
    const bool haveBounds = PaletteDialogBounds(&bounds);
    Rect saved = GetWindowPlace(gPositionPreferences, kPlaceFormatPalette);
    const bool onScreen = !EmptyRect(&saved) && IsRectWithinADeviceRect(&saved);
    bool moved = false;
    const Rect place = FormatPalStartPlace(saved, onScreen, haveBounds ? &bounds : nullptr,
                                           GetAvailableBounds(GetMainDevice()), &moved);
    if (moved) {
        SetWindowPlace(gPositionPreferences, kPlaceFormatPalette, place);
        MarkPlacesChanged();
    }
    // Placed as every tool window is: whole inside the usable area, frame included, below the menu bar. A
    // column taller than the screen keeps its top and scrolls within the window instead of moving up.
    Rect fitting = place;
    const SInt16 usableBottom =
        SInt16(GetAvailableBounds(GetMaxDevice(&place)).bottom - GetWindowFrameMargins(window).bottom);
    if (fitting.bottom > usableBottom && usableBottom - fitting.top > 100) fitting.bottom = usableBottom;
    return PlaceWindowInsideScreens(window, fitting);
}

bool SetUpFormatPalWindow(WindowPtr) {
    SetMyWindowCallbacks(kPalette, MyWindowCallbacks{KeyFromControls, CommitField,
                                                     DrawFormatPalUserItemCallback, ScrollColumnTo});
    InitializeFormatPalButtons(gFormatPaletteState.opened.dialog);
    // The column's bar runs the window's whole height, whatever height the window opened at.
    if (MyControlItem* bar = ControlFromItemNum(gFormatPaletteState.opened.dialog, kPalScrollBarItem)) {
        bar->rect.bottom = bar->collapseRect.bottom = PortHeight();
        ResizeMyControlScrollBar(kPalette, gFormatPaletteState.opened.dialog, kPalScrollBarItem);
    }
    return true;
}

void FormatPalWindowShown(WindowPtr) {
    DrawPalette(gFormatPaletteState.opened.dialog);
    gFormatPaletteState.showingEZ = 1;
}

void CloseFormatPalWindow(SInt16 alreadyGone) {
    CloseToolWindow(kPalette, alreadyGone != 0);
}

void TearDownFormatPalWindow() {
    gFormatPaletteState.showingEZ = 0;
    CloseFormatPalMovie();
    DisposeFormatPalMediaLists();
}

// The window frame keeps the palette's own size: nothing to lay out.
void NewFormatPalWindowSize(SInt16, SInt16) {}

void UpdateFormatPalWindow() {
    DrawPalette(gFormatPaletteState.opened.dialog);
}

SInt16 GetFormatPalControlsHeight() {
    int height = 0;
    for (SInt16 header : kFormatPalHeaders)
        if (const MyControlItem* record = ControlFromItemNum(gFormatPaletteState.opened.dialog, header))
            height += RectHeight(MyControlPlace(record));
    return SInt16(std::min(height, 32767));
}

void FormatWindowBigger(MyDialogHandle dialog) {
    Refit(dialog, false);
}

void FormatWindowSmaller(MyDialogHandle dialog) {
    Refit(dialog, true);
}

SInt16 ScrollFormatPalWindow(SInt16* delta) {
    MyDialogHandle dialog = gFormatPaletteState.opened.dialog;
    if (!delta) return 0;
    if (*delta == 0 || !dialog || !gFormatPaletteState.opened.window) return *delta = 0;
    MyDialogLock lock(dialog);
    const SInt16 room = SInt16(ColumnBottom(dialog) + dialog->contentOffsetV - PortHeight());
    *delta = ClampFormatPalScroll(*delta, room, dialog->contentOffsetV);
    if (*delta == 0) return 0;
    SetColumnScroll(dialog, SInt16(-dialog->contentOffsetV + *delta));
    DrawPalette(dialog);
    return *delta;
}

void KeyInFormatPalWindow(const EventRecord&, WindowReference reference, MyDialogRec* dialog,
                          const PlatformEvent& key) {
    if (!dialog) return;
    MyDialogLock lock(dialog);
    const bool focusHere = gHasfocusDialog == dialog && gHasfocus;
    switch (key.charCode) {
    case kEnterCharCode:
    case kReturnCharCode:
        // The field commits itself (once) and keeps the focus; a key for another window's field is used up.
        if (focusHere) KeyInMyEditField(reference, dialog, key.charCode, key.modifiers);
        return;
    case kTabCharCode:
        if (focusHere) {
            SetMyControlEditNextFocus(reference, dialog, (key.modifiers & shiftKey) ? -1 : 1);
        } else {
            for (SInt16 item : FormatPalLineFields())
                if (MyControlTakesFocus(ControlFromItemNum(dialog, item))) {
                    SetMyControlKeyFocus(reference, dialog, item);
                    break;
                }
        }
        return;
    default:
        KeyInMyEditField(reference, dialog, key.charCode, key.modifiers);
        return;
    }
}

void FormatPalSetValues(MyDialogHandle dialog) {
    if (!dialog) return;
    MyDialogLock lock(dialog);
    if (!myeBookGlobal) {
        myeBookGlobal = CreateNeweBook(0);
        // The element pop-up was set up before there was a book: it now lists the elements of the new
        // book's current page (the last page when the index lies past it).
        const SInt32 pages = GetRecordWord(myeBookGlobal, kBookPageCount);
        const SInt32 index = std::clamp(GetRecordWord(myeBookGlobal, kBookCurrentPage), SInt32(0),
                                        std::max(pages - 1, SInt32(0)));
        FillElementsPopup(dialog, GeteBookPage(myeBookGlobal, nullptr, index), kPalElementItem);
    }
    ExternalSetMyControlChecked(kPalette, dialog, kPalTranslucentItem,
                                gFormatPaletteState.translucency.on != 0);
    ExternalSetMyControlChecked(kPalette, dialog, kPalScrollSwitchItem, gShow.mode == kScrollOn);
    ConsistifyFormatChar(dialog, 31);
    ConsistifyFormatPage(dialog, 65535);
    ConsistifyFormatLayout(dialog, 1023);
    ConsistifyFormatExtras(dialog, 127);
    ConsistifyFormatSpecial(dialog, 16383);
    ConsistifyeBookInfo(dialog, 0x7ffff);
    ConsistifyeBookOtherText(dialog, 16383);
    ConsistifyeBookChapters(dialog, 31);
    ConsistifyeBookAddMedia(dialog, 15);
    ConsistifyeBookViewMedia(dialog, 7);
    ConsistifyeBookSectionsPages(dialog, 2047);
    ConsistifyeBookAddModify(dialog, 31);
    ConsistifyeBookCustomize(dialog, 0x7fffffff);
    ConsistifyeBookTextWidgets(dialog, 0xffffff);
    ConsistifyeBookEffects(dialog, 8191);
    ConsistifyeBookEvents(dialog, 65535);
    ConsistifyeBookActions(dialog, 0x7ffffff);
    ConsistifyRecentItems(dialog, 0x7fffffff);
}

void CheckColorsInFormatPal() {
    if (!gFormatPaletteState.opened.window || !gFormatPaletteState.opened.dialog) return;
    for (SInt16 item : FormatPalColorPopups())
        if (MenuRef menu =
                GetMyControlPopupMenu(kPalette, ControlFromItemNum(gFormatPaletteState.opened.dialog, item)))
            CheckColorsInMenu(menu);
}
