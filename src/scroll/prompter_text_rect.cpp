// Lays out the prompter window from the settings: the text rectangle, the cue column, the information
// strip and its fields, then moves the text into its new rectangle.
#include "scroll/prompter_window.h"

#include "foundation/error_dialog.h"
#include "foundation/rect_rotation.h"
#include "prefs/prefs_fields.h"
#include "scroll/offscreen_worlds.h"
#include "scroll/prompter_drawing.h"
#include "scroll/prompter_layout.h"
#include "scroll/scroll_position.h"
#include "scroll/scroll_windows.h"
#include "session/prompter_calls.h"
#include "session/session_globals.h"
#include "session/show_state.h"
#include "textengine/text_engine.h"

namespace {

// The preferences come from p, but the window content, cue width, tab ruler, show state and media
// size come from the live session, so settings not yet applied can be tried against the window as
// it stands. The box is kept as a pointer and must outlive the returned settings.
PrompterLayoutSettings LayoutSettingsFor(const PrefsRecord& p, const Rect* box) {
    PrompterLayoutSettings s;
    s.content = GetScrollWindowContent();
    s.offscreen = gOffscreenExtraWindow != nullptr;
    s.scrolling = gShow.mode != kScrollOff;
    s.rotation = GetPref(p, kPrefRotation);
    s.mirror = GetPref(p, kPrefMirror) != 0;
    s.flip = GetPref(p, kPrefFlip) != 0;
    s.infoStrip = GetPref(p, kPrefShowInformation) != 0;
    s.cueShown = GetPref(p, kPrefCueMarkerShown) != 0;
    s.cueWidth = gCueWidth;
    s.margins = GetPref(p, kPrefTextMargins);
    s.tabRulerShowing = gTabBarShowing;
    s.box = box;
    s.fullScreen = gShow.fullScreen;
    s.mediaPicture = gMediaPictureSize;
    return s;
}

PrompterLayoutSettings CurrentLayoutSettings(const Rect* box) {
    return LayoutSettingsFor(gThePreferences, box);
}

// A count of zero shows nothing, so the layout's counters can be passed straight in.
void Report(const char* message, int times) {
    for (int i = 0; i < times; ++i)
        DoErrorMessageText(message);
}

} // namespace

MarginRoom PrompterRoomForMargins(const PrefsRecord& p) {
    if (!ScrollWindow()) return MarginRoom{32767, 32767};
    // The text box of its own counts only with a background, as the layout takes it.
    Rect box = GetPref(p, kPrefTextBoxRect);
    // Same rule as TextBoxForLayout: with background kind 0, or with an empty rectangle, null goes
    // to the layout instead of the box.
    const bool boxUsed = GetPref(p, kPrefBackgroundKind) != 0 && !EmptyRect(&box);
    return RoomForMargins(LayoutSettingsFor(p, boxUsed ? &box : nullptr));
}

// Calculates the layout, stores it in the window's globals, then moves the text engine's
// rectangles to match. A null box means the text has no rectangle of its own.
void SetScrollWindowTextRect(const Rect* box) {
    if (!ScrollWindow()) return;
    GetCue();
    gCueSpotChanged = true;
    PrompterLayoutSettings settings = CurrentLayoutSettings(box);
    PrompterLayout layout = CalculatePrompterLayout(settings);
    Report("Bad rect in SetScrollWindowtextRect", layout.badBoxReports);
    Report("winrect messed up", layout.messedUpReports);
    // Stored before the worlds are checked, because CheckOffscreenSizes is handed gScrollTextRect.
    gAvailableRect = layout.available;
    gScrollTextRect = layout.text;
    gMediaPictureRect = layout.media;
    CheckOffscreenSizes(&gScrollTextRect, &gPictureRect);
    // The worlds may have come or gone: the sides the strips take depend on them.
    if ((gOffscreenExtraWindow != nullptr) != settings.offscreen) {
        settings.offscreen = gOffscreenExtraWindow != nullptr;
        // Calculated once more at most, and only the strip, its fields and the cue are taken from
        // this second result; the text, available and media rectangles stay as first stored.
        layout = CalculatePrompterLayout(settings);
    }
    if (settings.infoStrip) FlipScreenRects(0);
    gInfoRect = layout.info;
    // Entry i receives layout.fields[i], so the order here must match the layout's, and a larger
    // count needs another pointer or the loop writes through null.
    Rect* fields[kInfoFieldCount] = {&gInfoSizeRect, &gInfoStartRect, &gInfoFinishRect, &gInfoTimerRect,
                                     &gInfoModeRect, &gInfoPauseRect, &gInfoEndRect};
    Rect* clicks[kInfoClickCount] = {&gClickInfoSizeRect,  &gClickInfoStartRect, &gClickInfoFinishRect,
                                     &gClickInfoTimerRect, &gClickInfoModeRect,  &gClickInfoPauseRect};
    for (int i = 0; i < kInfoFieldCount; ++i)
        *fields[i] = layout.fields[i];
    for (int i = 0; i < kInfoClickCount; ++i)
        *clicks[i] = layout.clicks[i];
    gCueRect = layout.cue;
    Rect frame = settings.content;
    frame.right -= kScrollBarStrip;
    // Turned back by the output's rotation: a setting of 90 is passed as -90.
    gScrollDestinationRect = RotateRect(&frame, gScrollTextRect, SInt16(-settings.rotation), gShow.mode);
    // CreateScrollTextBox gets here with the old instance already disposed of, and makes the new
    // one from this rectangle afterwards.
    if (!ScrollWEHandle) {
        UpdateScrollWindow();
        return;
    }
    if (gScrollTextRect.left > gScrollTextRect.right)
        Report("gScrollTextRect.left > gScrollTextRect.right", 1);
    LongRect view;
    WERectToLongRect(&gScrollDestinationRect, &view);
    WEMoveViewDestRects(&view, ScrollWEHandle);
    ScrollRecalText();
    SetScrollWindowScrolls();
    GetCurrentScrollPos();
    // The content still includes the scroll bar's column, since only the copy in frame was
    // narrowed.
    InvalWindowRect(ScrollWindow(), &settings.content);
}
