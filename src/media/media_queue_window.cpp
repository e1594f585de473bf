// The media queue window: the media list as a one-column list above a strip of buttons and the playing
// entry's progress bar. It keeps no media of its own; its clicks are handled with the program's other
// mouse-downs and every change goes through the media list, which asks it to rebuild its rows.
#include "foundation/window_placement.h"
#include "foundation/window_registry.h"
#include "media/media_list.h"
#include "media/media_windows.h"

#include "controls/custom_controls.h"
#include "controls/interface_text.h"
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
        if (myMediaQueueWindow) QDFlushPortBuffer(GetWindowPort(myMediaQueueWindow), nullptr);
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
    if (!MediaQueueListHandle) return false;
    SInt16 row = -1;
    if (GetListChoice(&row, MediaQueueListHandle)) return GetMediaLooped(row);
    return playingMovie && GetMediaLooped(currentMoviePlaying);
}

void DrawLoopCheck() {
    MainUpDownButton(&gMediaQueueLoopRect, kMediaQueueLoopUpPicture, kMediaQueueLoopDownPicture,
                     SInt16(SelectedEntryLoops() ? 1 : 0), kButtonPictures);
}

void DrawRepeatCheck() {
    MainUpDownButton(&gMediaQueueRepeatRect, kMediaQueueRepeatUpPicture, kMediaQueueRepeatDownPicture,
                     SInt16(gLoopPlayingMovies ? 1 : 0), kButtonPictures);
}

void DrawPauseCheck() {
    MainUpDownButton(&gMediaQueuePauseRect, kMediaQueuePauseUpPicture, kMediaQueuePauseDownPicture,
                     SInt16(gPausePlayingMovies ? 1 : 0), kButtonPictures);
}

void DrawOpacityButton() {
    MainUpDownButton(&gMediaQueueOpacityRect, kOpacityUpPicture, kOpacityDownPicture,
                     SInt16(gMediaQueueWinOpacity <= 99 ? 1 : 0), kButtonPictures);
}

void DrawStrip() {
    EraseRect(&gMediaQueueExtraRect);
    RGBForeColor(&kBlack);
    FrameRect(&gMediaQueueExtraRect);
    const struct {
        const Rect* rect;
        SInt16 title;
    } pushes[] = {{&gMediaQueueAddRect, kStripAddTitle},
                  {&gMediaQueueRemoveRect, kStripRemoveTitle},
                  {&gMediaQueueUpRect, kStripUpTitle},
                  {&gMediaQueueDownRect, kStripDownTitle}};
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
    return gMediaQueueRowEntries;
}

// What a push button's title needs in the buttons' font, measured in the window; 0 without the window,
// when the narrowest widths stand.
SInt16 TitleWidth(SInt16 title) {
    if (!myMediaQueueWindow) return 0;
    Str255 text;
    GetOrvalisString(kBookmarkButtonTitles, title, text);
    InMediaQueueWindow port;
    return InterfaceTextWidth(text);
}

void DrawRows() {
    if (!MediaQueueListHandle) return;
    const TextStyle style = ListStyle();
    SetListFont(LGetPort(MediaQueueListHandle), &style);
    LUpdate(MediaQueueListHandle);
    RestoreFont();
}

} // namespace

void GetMediaQueueRects() {
    const SInt16 s = gMediaQueueListRect.bottom, l = gMediaQueueListRect.left;
    const SInt16 rs = SInt16(gMediaQueueListRect.right - 15);
    gMediaQueueExtraRect = Rect{s, l, SInt16(s + 17), rs};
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
    } parts[] = {{&gMediaQueueRemoveRect, kStripRemoveTitle, 42},
                 {&gMediaQueueUpRect, kStripUpTitle, 23},
                 {&gMediaQueueDownRect, kStripDownTitle, 36},
                 {&gMediaQueueLoopRect, 0, 33},
                 {&gMediaQueueRepeatRect, 0, 45},
                 {&gMediaQueuePauseRect, 0, 39}};
    const SInt32 addWidth = std::max<SInt32>(29, TitleWidth(kStripAddTitle) + kTitleRoom);
    gMediaQueueAddRect = part(rs - 17 - addWidth, rs - 17);
    SInt32 right = gMediaQueueAddRect.left - 2;
    for (const auto& p : parts) {
        const SInt32 width = p.title ? std::max<SInt32>(p.width, TitleWidth(p.title) + kTitleRoom) : p.width;
        *p.rect = part(right - width, right);
        right -= width + 2;
    }
    gMediaQueueProgressRect = part(l + 16, right, 3);
    gMediaQueueOpacityRect = part(l + 1, l + 14);
    // In a narrow window the opacity button gives way, moving left of the pause button.
    if (gMediaQueueOpacityRect.right >= gMediaQueuePauseRect.left)
        OffsetRect(&gMediaQueueOpacityRect, SInt16(gMediaQueueOpacityRect.left - gMediaQueuePauseRect.right),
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
    FrameRect(&gMediaQueueProgressRect);
    Rect inner = gMediaQueueProgressRect;
    InsetRect(&inner, 1, 1);
    if (inner.right > inner.left && inner.bottom > inner.top) {
        const SInt16 done = MediaQueueProgressWidth(gMediaQueueProgressRect, GetPlayingMovieTimePercentage());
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
    if (!myMediaQueueWindow) return;
    InMediaQueueWindow port;
    DrawMediaQueueProgressRect();
}

void DrawMediaQueueButtons() {
    if (!myMediaQueueWindow) return;
    InMediaQueueWindow port;
    DrawLoopCheck();
    DrawRepeatCheck();
    DrawPauseCheck();
    EraseRect(&gMediaQueueOpacityRect);
    DrawOpacityButton();
}

void CreateMediaQueueList() {
    if (!myMediaQueueWindow) return;
    if (MediaQueueListHandle) LDispose(MediaQueueListHandle);
    MediaQueueListHandle = nullptr;
    GetPortBounds(GetWindowPort(myMediaQueueWindow), &gMediaQueueListRect);
    gMediaQueueListRect.bottom = SInt16(gMediaQueueListRect.bottom - 16);
    const TextStyle style = ListStyle();
    MediaQueueListHandle = NewV1List(0, &gMediaQueueListRect, GetWindowPort(myMediaQueueWindow), &style);
    if (MediaQueueListHandle) LSetSelFlags(lOnlyOne | lNoNilHilite, MediaQueueListHandle);
    GetMediaQueueRects();
}

void MediaQueueRecalText() {
    gMediaQueueSingleSpace = MediaQueueListHandle ? LGetCellSize(MediaQueueListHandle).v : SInt16(0);
    gMediaQueueExtraHeight = SInt32(gMediaQueueSingleSpace) * gNumMediaQueue -
                             (gMediaQueueListRect.bottom - gMediaQueueListRect.top);
}

void GetCurrentMediaQueuePos() {
    gMediaQueueCurrentPos =
        MediaQueueListHandle ? -SInt32(LTopRow(MediaQueueListHandle)) * LGetCellSize(MediaQueueListHandle).v
                             : 0;
}

void MediaQueueScrollThisMuch(SInt16 rows) {
    if (!MediaQueueListHandle || !myMediaQueueWindow) return;
    InMediaQueueWindow port;
    const TextStyle style = ListStyle();
    SetListFont(LGetPort(MediaQueueListHandle), &style);
    LScroll(rows, MediaQueueListHandle);
    LUpdate(MediaQueueListHandle);
    RestoreFont();
    GetCurrentMediaQueuePos();
}

void PutMediaQueueInList() {
    if (!MediaQueueListHandle || !myMediaQueueWindow) return;
    if (gMediaQueueHiddenByOpen) SelectWindow(myMediaQueueWindow);
    InMediaQueueWindow port;
    const TextStyle style = ListStyle();
    SetListFont(LGetPort(MediaQueueListHandle), &style);
    SInt16 selected = -1;
    if (!GetListChoice(&selected, MediaQueueListHandle)) selected = -1;
    std::vector<UInt32>& rows = RowEntries();
    const bool chosen = selected >= 0 && size_t(selected) < rows.size();
    const UInt32 chosenEntry = chosen ? rows[size_t(selected)] : 0;
    gMediaQueueCurrentPos = 0;
    LSetDrawingMode(false, MediaQueueListHandle);
    LDelRow(0, 0, MediaQueueListHandle);
    gNumMediaQueue = 0;
    rows.clear();
    std::string name;
    for (SInt32 entry = 0; gNumMediaQueue < 0x7FFF && GetMediaQueueName(entry, &name); ++entry) {
        Str255 text;
        SetPString(text, name.substr(0, 255));
        AddToList(text, MediaQueueListHandle);
        rows.push_back(gMediaList[size_t(entry)].serial);
        ++gNumMediaQueue;
    }
    // The chosen row stays with its entry wherever that now stands (entries that played leave the list,
    // others are moved), so that the buttons act on the entry the operator chose; when it is gone, no row is
    // chosen.
    for (SInt16 row = 0; chosen && row < gNumMediaQueue; ++row)
        if (rows[size_t(row)] == chosenEntry) SetListChoice(row, MediaQueueListHandle);
    MediaQueueRecalText();
    GetCurrentMediaQueuePos();
    LSetDrawingMode(true, MediaQueueListHandle);
    LUpdate(MediaQueueListHandle);
    RestoreFont();
    DrawLoopCheck();
    gMediaQueueHiddenByOpen = false;
}

void PutMediaInQueueList() {
    PutMediaQueueInList();
}

void UpdateMediaQueueWindow() {
    if (!myMediaQueueWindow) return;
    InMediaQueueWindow port;
    DrawRows();
    DrawStrip();
}

void SetMediaQueueWindowColor() {
    if (!MediaQueueListHandle || !myMediaQueueWindow) return;
    {
        InMediaQueueWindow port;
        const RGBColor back = GetPref(gThePreferences, kPrefOtherWindowsFormat).backColor;
        RGBBackColor(&back);
        Rect content;
        GetPortBounds(GetWindowPort(myMediaQueueWindow), &content);
        EraseRect(&content);
        InvalWindowRect(myMediaQueueWindow, &content);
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
    if (MediaQueueListHandle) LDispose(MediaQueueListHandle);
    MediaQueueListHandle = nullptr;
    gNumMediaQueue = 0;
    RowEntries().clear();
}

void NewMediaQueueWindowSize(SInt16, SInt16) {
    if (!myMediaQueueWindow) return;
    const SInt16 top = MediaQueueListHandle ? LTopRow(MediaQueueListHandle) : SInt16(0);
    SInt16 selected = -1;
    if (MediaQueueListHandle && !GetListChoice(&selected, MediaQueueListHandle)) selected = -1;
    CreateMediaQueueList();
    PutMediaQueueInList();
    if (selected >= 0 && selected < gNumMediaQueue) SetListChoice(selected, MediaQueueListHandle);
    if (top > 0) MediaQueueScrollThisMuch(top);
    Rect content;
    GetPortBounds(GetWindowPort(myMediaQueueWindow), &content);
    InvalWindowRect(myMediaQueueWindow, &content);
    gWaitingForUpdate = true;
}
