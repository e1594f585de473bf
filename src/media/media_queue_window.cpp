// The media queue window: the media list as a one-column list above a strip of buttons and the playing
// entry's progress bar. It keeps no media of its own; its clicks are handled with the program's other
// mouse-downs and every change goes through the media list, which asks it to rebuild its rows.
#include "foundation/window_placement.h"
#include "foundation/window_registry.h"
#include "media/media_list.h"
#include "media/media_queue_window_state.h"
#include "media/media_windows.h"

#include "controls/custom_controls.h"
#include "controls/interface_text.h"
#include "foundation/file_dialogs.h"
#include "foundation/list_items.h"
#include "foundation/program_strings.h"
#include "foundation/screen_rects.h"
#include "foundation/wheel_handler.h"
#include "foundation/window_references.h"
#include "platform/drawing.h"
#include "platform/interface_font.h"
#include "platform/pstring.h"
#include "platform/windows.h"
#include "prefs/companion_records.h"
#include "prefs/prefs_fields.h"
#include "resource_names.h"
#include "session/playing_media_state.h"
#include "session/prompter_calls.h"
#include "session/prompter_state.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"
#include "session/tool_window_opening.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr RGBColor kBlack{0, 0, 0}, kRed{0xFFFF, 0, 0}, kWhite{0xFFFF, 0xFFFF, 0xFFFF};

// Titles of the push buttons in 'STR#' 145.

TextStyle ListStyle() {
    const TextFormatBlock format = GetPref(gThePreferences, kPrefOtherWindowsFormat);
    return TextStyle{format.font, SInt16(format.face), format.size, format.textColor};
}

// Draws with the window's port current, shows what was drawn and puts the caller's port back.
class InMediaQueueWindow {
  public:
    InMediaQueueWindow() : saved_(GetPortReference()) { SetPortByReference(kMediaQueueWindowReference); }
    ~InMediaQueueWindow() {
        if (gMediaQueueWindowState.opened.window)
            QDFlushPortBuffer(GetWindowPort(gMediaQueueWindowState.opened.window), nullptr);
        SetPortByReference(saved_);
    }
    InMediaQueueWindow(const InMediaQueueWindow&) = delete;
    InMediaQueueWindow& operator=(const InMediaQueueWindow&) = delete;

  private:
    WindowReference saved_;
};

// 360 by 153 at the left of the main screen, 37 pixels below the menu bar.

// The selected row's entry loops; with no row selected, the entry that plays, which the loop button then
// acts on.
bool SelectedEntryLoops() {
    if (!gMediaQueueWindowState.list) return false;
    SInt16 row = -1;
    if (GetListChoice(&row, gMediaQueueWindowState.list)) return GetMediaLooped(row);
    return playingMovie && GetMediaLooped(currentMoviePlaying);
}

void DrawLoopCheck() {
    MainUpDownButton(&gMediaQueueWindowState.loopRect, kMediaQueueLoopUpPicture, kMediaQueueLoopDownPicture,
                     SInt16(SelectedEntryLoops() ? 1 : 0), kButtonPictures);
}

void DrawRepeatCheck() {
    MainUpDownButton(&gMediaQueueWindowState.repeatRect, kMediaQueueRepeatUpPicture,
                     kMediaQueueRepeatDownPicture, SInt16(gLoopPlayingMovies ? 1 : 0), kButtonPictures);
}

void DrawPauseCheck() {
    MainUpDownButton(&gMediaQueueWindowState.pauseRect, kMediaQueuePauseUpPicture,
                     kMediaQueuePauseDownPicture, SInt16(gPausePlayingMovies ? 1 : 0), kButtonPictures);
}

void DrawOpacityButton() {
    MainUpDownButton(&gMediaQueueWindowState.opacityRect, kOpacityUpPicture, kOpacityDownPicture,
                     SInt16(gMediaQueueWindowState.opacity <= 99 ? 1 : 0), kButtonPictures);
}

void DrawStrip() {
    EraseRect(&gMediaQueueWindowState.extraRect);
    RGBForeColor(&kBlack);
    FrameRect(&gMediaQueueWindowState.extraRect);
    const struct {
        const Rect* rect;
        SInt16 title;
    } pushes[] = {{&gMediaQueueWindowState.addRect, kStripAddTitle},
                  {&gMediaQueueWindowState.removeRect, kStripRemoveTitle},
                  {&gMediaQueueWindowState.upRect, kStripUpTitle},
                  {&gMediaQueueWindowState.downRect, kStripDownTitle}};
    for (const auto& push : pushes)
        MainUpDownButton(push.rect, kBookmarkButtonTitles, push.title, 0, kButtonPush);
    DrawLoopCheck();
    DrawRepeatCheck();
    DrawPauseCheck();
    DrawMediaQueueProgressRect();
    DrawOpacityButton();
}

// The entries the rows show, by serial, so that a rebuild keeps the chosen row on its entry.
std::vector<UInt32>& RowEntries() {
    return gMediaQueueWindowState.rowEntries;
}

// What a push button's title needs in the buttons' font, measured in the window; 0 without the window,
// when the narrowest widths stand.
SInt16 TitleWidth(SInt16 title) {
    if (!gMediaQueueWindowState.opened.window) return 0;
    Str255 text;
    GetOrvalisString(kBookmarkButtonTitles, title, text);
    InMediaQueueWindow port;
    return InterfaceTextWidth(text);
}

void DrawRows() {
    if (!gMediaQueueWindowState.list) return;
    const TextStyle style = ListStyle();
    SetListFont(LGetPort(gMediaQueueWindowState.list), &style);
    LUpdate(gMediaQueueWindowState.list);
    RestoreFont();
}

} // namespace

void GetMediaQueueRects() {
    const SInt16 s = gMediaQueueWindowState.listRect.bottom, l = gMediaQueueWindowState.listRect.left;
    const SInt16 rs = SInt16(gMediaQueueWindowState.listRect.right - 15);
    gMediaQueueWindowState.extraRect = Rect{s, l, SInt16(s + 17), rs};
    const auto part = [s](SInt32 left, SInt32 right, SInt16 inset = 2) {
        return Rect{SInt16(s + inset), SInt16(left), SInt16(s + 17 - inset), SInt16(right)};
    };
    // From Add at the right end leftwards, 2 pixels apart: the push buttons, each at least as wide as its
    // title with room beside it in its frame, then the loop, repeat and pause pictures; the progress bar
    // takes what is left. Clicks go by these same rectangles, so a title never spills past its button.
    constexpr SInt16 kTitleRoom = 10;
    const struct {
        Rect* rect;
        SInt16 title; // 0 for a picture
        SInt16 width; // the narrowest
    } parts[] = {{&gMediaQueueWindowState.removeRect, kStripRemoveTitle, 42},
                 {&gMediaQueueWindowState.upRect, kStripUpTitle, 23},
                 {&gMediaQueueWindowState.downRect, kStripDownTitle, 36},
                 {&gMediaQueueWindowState.loopRect, 0, 33},
                 {&gMediaQueueWindowState.repeatRect, 0, 45},
                 {&gMediaQueueWindowState.pauseRect, 0, 39}};
    const SInt32 addWidth = std::max<SInt32>(29, TitleWidth(kStripAddTitle) + kTitleRoom);
    gMediaQueueWindowState.addRect = part(rs - 17 - addWidth, rs - 17);
    SInt32 right = gMediaQueueWindowState.addRect.left - 2;
    for (const auto& p : parts) {
        const SInt32 width = p.title ? std::max<SInt32>(p.width, TitleWidth(p.title) + kTitleRoom) : p.width;
        *p.rect = part(right - width, right);
        right -= width + 2;
    }
    gMediaQueueWindowState.progressRect = part(l + 16, right, 3);
    gMediaQueueWindowState.opacityRect = part(l + 1, l + 14);
    // In a narrow window the opacity button gives way, moving left of the pause button.
    if (gMediaQueueWindowState.opacityRect.right >= gMediaQueueWindowState.pauseRect.left)
        OffsetRect(&gMediaQueueWindowState.opacityRect,
                   SInt16(gMediaQueueWindowState.opacityRect.left - gMediaQueueWindowState.pauseRect.right),
                   0);
}

SInt16 MediaQueueProgressWidth(const Rect& bar, double fraction) {
    const SInt32 inner = std::max(0, bar.right - bar.left - 2);
    if (!(fraction > 0)) return 0;
    return SInt16(std::min<SInt32>(inner, SInt32(std::floor(std::min(fraction, 1.0) * inner))));
}

void DrawMediaQueueProgressRect() {
    RGBColor saved;
    GetForeColor(&saved);
    RGBForeColor(&kBlack);
    FrameRect(&gMediaQueueWindowState.progressRect);
    Rect inner = gMediaQueueWindowState.progressRect;
    InsetRect(&inner, 1, 1);
    if (inner.right > inner.left && inner.bottom > inner.top) {
        const SInt16 done =
            MediaQueueProgressWidth(gMediaQueueWindowState.progressRect, GetPlayingMovieTimePercentage());
        Rect red = inner, white = inner;
        red.right = SInt16(inner.left + done);
        white.left = red.right;
        RGBForeColor(&kRed);
        PaintRect(&red);
        RGBForeColor(&kWhite);
        PaintRect(&white);
    }
    RGBForeColor(&saved);
}

void UpdateMediaQueueProgressRect() {
    if (!gMediaQueueWindowState.opened.window) return;
    InMediaQueueWindow port;
    DrawMediaQueueProgressRect();
}

void DrawMediaQueueButtons() {
    if (!gMediaQueueWindowState.opened.window) return;
    InMediaQueueWindow port;
    DrawLoopCheck();
    DrawRepeatCheck();
    DrawPauseCheck();
    EraseRect(&gMediaQueueWindowState.opacityRect);
    DrawOpacityButton();
}

void CreateMediaQueueList() {
    if (!gMediaQueueWindowState.opened.window) return;
    if (gMediaQueueWindowState.list) LDispose(gMediaQueueWindowState.list);
    gMediaQueueWindowState.list = nullptr;
    GetPortBounds(GetWindowPort(gMediaQueueWindowState.opened.window), &gMediaQueueWindowState.listRect);
    gMediaQueueWindowState.listRect.bottom = SInt16(gMediaQueueWindowState.listRect.bottom - 16);
    const TextStyle style = ListStyle();
    gMediaQueueWindowState.list = NewV1List(0, &gMediaQueueWindowState.listRect,
                                            GetWindowPort(gMediaQueueWindowState.opened.window), &style);
    if (gMediaQueueWindowState.list) LSetSelFlags(lOnlyOne | lNoNilHilite, gMediaQueueWindowState.list);
    GetMediaQueueRects();
}

void MediaQueueRecalText() {
    gMediaQueueWindowState.singleSpace =
        gMediaQueueWindowState.list ? LGetCellSize(gMediaQueueWindowState.list).v : SInt16(0);
    gMediaQueueWindowState.extraHeight =
        SInt32(gMediaQueueWindowState.singleSpace) * gMediaQueueWindowState.rowCount -
        (gMediaQueueWindowState.listRect.bottom - gMediaQueueWindowState.listRect.top);
}

void GetCurrentMediaQueuePos() {
    gMediaQueueWindowState.currentPos =
        gMediaQueueWindowState.list
            ? -SInt32(LTopRow(gMediaQueueWindowState.list)) * LGetCellSize(gMediaQueueWindowState.list).v
            : 0;
}

void MediaQueueScrollThisMuch(SInt16 rows) {
    if (!gMediaQueueWindowState.list || !gMediaQueueWindowState.opened.window) return;
    InMediaQueueWindow port;
    const TextStyle style = ListStyle();
    SetListFont(LGetPort(gMediaQueueWindowState.list), &style);
    LScroll(rows, gMediaQueueWindowState.list);
    LUpdate(gMediaQueueWindowState.list);
    RestoreFont();
    GetCurrentMediaQueuePos();
}

void BringBackMediaQueueAfterOpen() {
    if (gMediaQueueWindowState.hiddenByOpen && RegisteredWindowPtr(kMediaQueueWindowReference))
        SelectWindow(RegisteredWindowPtr(kMediaQueueWindowReference));
    gMediaQueueWindowState.hiddenByOpen = false;
}

void PutMediaQueueInList() {
    if (!gMediaQueueWindowState.list || !gMediaQueueWindowState.opened.window) return;
    // Back in front after its Add dialog, but never while that dialog is still up: the list is also put
    // again when a sound starts playing, and the dialog keeps the keys until it closes.
    const bool dialogUp = gOpenFileDialog != nullptr;
    if (gMediaQueueWindowState.hiddenByOpen && !dialogUp) SelectWindow(gMediaQueueWindowState.opened.window);
    InMediaQueueWindow port;
    const TextStyle style = ListStyle();
    SetListFont(LGetPort(gMediaQueueWindowState.list), &style);
    SInt16 selected = -1;
    if (!GetListChoice(&selected, gMediaQueueWindowState.list)) selected = -1;
    std::vector<UInt32>& rows = RowEntries();
    const bool chosen = selected >= 0 && size_t(selected) < rows.size();
    const UInt32 chosenEntry = chosen ? rows[size_t(selected)] : 0;
    gMediaQueueWindowState.currentPos = 0;
    LSetDrawingMode(false, gMediaQueueWindowState.list);
    LDelRow(0, 0, gMediaQueueWindowState.list);
    gMediaQueueWindowState.rowCount = 0;
    rows.clear();
    std::string name;
    for (SInt32 entry = 0; gMediaQueueWindowState.rowCount < 0x7FFF && GetMediaQueueName(entry, &name);
         ++entry) {
        Str255 text;
        SetPString(text, name.substr(0, 255));
        AddToList(text, gMediaQueueWindowState.list);
        rows.push_back(gMediaList[size_t(entry)].serial);
        ++gMediaQueueWindowState.rowCount;
    }
    // The chosen row stays with its entry wherever that now stands (entries that played leave the list,
    // others are moved), so that the buttons act on the entry the operator chose; when it is gone, no row is
    // chosen.
    for (SInt16 row = 0; chosen && row < gMediaQueueWindowState.rowCount; ++row)
        if (rows[size_t(row)] == chosenEntry) SetListChoice(row, gMediaQueueWindowState.list);
    MediaQueueRecalText();
    GetCurrentMediaQueuePos();
    LSetDrawingMode(true, gMediaQueueWindowState.list);
    LUpdate(gMediaQueueWindowState.list);
    RestoreFont();
    DrawLoopCheck();
    if (!dialogUp) gMediaQueueWindowState.hiddenByOpen = false;
}

void PutMediaInQueueList() {
    PutMediaQueueInList();
}

void UpdateMediaQueueWindow() {
    if (!gMediaQueueWindowState.opened.window) return;
    InMediaQueueWindow port;
    DrawRows();
    DrawStrip();
}

void SetMediaQueueWindowColor() {
    if (!gMediaQueueWindowState.list || !gMediaQueueWindowState.opened.window) return;
    {
        InMediaQueueWindow port;
        const RGBColor back = GetPref(gThePreferences, kPrefOtherWindowsFormat).backColor;
        RGBBackColor(&back);
        Rect content;
        GetPortBounds(GetWindowPort(gMediaQueueWindowState.opened.window), &content);
        EraseRect(&content);
        InvalWindowRect(gMediaQueueWindowState.opened.window, &content);
    }
    CreateMediaQueueList();
    PutMediaQueueInList();
}

void OpenMediaQueueWindow() {
    OpenToolWindow(kMediaQueueWindowReference);
}

Rect DefaultMediaQueuePlace(WindowPtr window) {
    const Rect screen = GetDeviceBounds(GetMainDevice());
    const SInt16 top = SInt16(DefaultToolWindowTop(window) + 37);
    return Rect{top, SInt16(screen.left + 15), SInt16(top + 153), SInt16(screen.left + 375)};
}

bool SetUpMediaQueueWindow(WindowPtr window) {
    {
        InMediaQueueWindow port;
        const RGBColor back = GetPref(gThePreferences, kPrefOtherWindowsFormat).backColor;
        RGBBackColor(&back);
        Rect content;
        GetPortBounds(GetWindowPort(window), &content);
        InvalWindowRect(window, &content);
    }
    CreateMediaQueueList();
    PutMediaQueueInList();
    return true;
}

void CloseMediaQueueWindow(SInt16 alreadyGone) {
    CloseToolWindow(kMediaQueueWindowReference, alreadyGone != 0);
}

void TearDownMediaQueueWindow() {
    if (gMediaQueueWindowState.list) LDispose(gMediaQueueWindowState.list);
    gMediaQueueWindowState.list = nullptr;
    gMediaQueueWindowState.rowCount = 0;
    RowEntries().clear();
}

void NewMediaQueueWindowSize(SInt16, SInt16) {
    if (!gMediaQueueWindowState.opened.window) return;
    const SInt16 top = gMediaQueueWindowState.list ? LTopRow(gMediaQueueWindowState.list) : SInt16(0);
    SInt16 selected = -1;
    if (gMediaQueueWindowState.list && !GetListChoice(&selected, gMediaQueueWindowState.list)) selected = -1;
    CreateMediaQueueList();
    PutMediaQueueInList();
    if (selected >= 0 && selected < gMediaQueueWindowState.rowCount)
        SetListChoice(selected, gMediaQueueWindowState.list);
    if (top > 0) MediaQueueScrollThisMuch(top);
    Rect content;
    GetPortBounds(GetWindowPort(gMediaQueueWindowState.opened.window), &content);
    InvalWindowRect(gMediaQueueWindowState.opened.window, &content);
    gWaitingForUpdate = true;
}
