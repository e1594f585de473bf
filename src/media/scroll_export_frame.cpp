// One exported frame composed as the prompter window shows it: the plain back colour, the background, the
// composed text, the cue marker and the information strip. Everything is drawn into the
// export's own world, made once per export, so a scroll step allocates nothing; the strip is drawn again
// only when what it shows changes.
#include "media/scroll_export.h"
#include "media/scroll_export_state.h"
#include "session/prompter_state.h"

#include "foundation/offscreen_copy.h"
#include "foundation/rect_fitting.h"
#include "foundation/world_making.h"
#include "prefs/prefs_fields.h"
#include "scroll/info_strip.h"
#include "session/prompter_calls.h"
#include "session/scroll_to_file.h"
#include "session/session_globals.h"

#include <cstring>

static_assert(kStripFieldCount == kInfoEnd + 1, "the strip keeps each field of the information strip");

namespace {

void LookNow(StripLook* look, SInt16 kind, SInt16 showTimes) {
    const PrefsRecord& p = gThePreferences;
    std::memset(static_cast<void*>(look), 0, sizeof *look);
    look->rect = gInfoRect;
    look->kind = kind;
    look->showTimes = showTimes;
    look->scrollOn = gShow.mode;
    look->rotation = GetPref(p, kPrefRotation);
    look->mirror = GetPref(p, kPrefMirror);
    look->flip = GetPref(p, kPrefFlip);
    look->direction = GetPref(p, kPrefScrollDirection) < 0 ? -1 : 1;
    look->text = GetPref(p, kPrefPrompterFormat).textColor;
    look->back = GetPref(p, kPrefPrompterFormat).backColor;
    if (kind == 2) {
        const SInt32 bar = gInfoRect.right - gInfoRect.left - 2;
        if (!GetInfoThumb(bar, &look->thumbOffset, &look->thumbLength)) look->thumbLength = -1;
    } else if (kind == 1) {
        for (SInt16 field = kInfoSize; field <= kInfoEnd; ++field)
            GetInfoFieldText(field, look->fields[field]);
    }
}

// The strip as the prompter draws it, onto the current port; false when no world could be made for it.
bool DrawStripInto(CGrafPtr port, SInt16 kind, SInt16 showTimes) {
    StripLook now;
    LookNow(&now, kind, showTimes);
    if (gStripWorld && !(WorldBounds(gStripWorld) == gInfoRect)) ForgetExportFrameStrip();
    if (!gStripWorld) {
        gStripWorld = NewWorld(gInfoRect);
        if (!gStripWorld) return false;
    }
    if (!gStripValid || std::memcmp(&now, &gStripDrawn, sizeof now) != 0) {
        SetGWorld(gStripWorld, nullptr);
        const RGBColor back = now.back;
        RGBBackColor(&back);
        UpdateInfoRect(kind, 1, showTimes);
        std::memcpy(static_cast<void*>(&gStripDrawn), &now, sizeof now);
        gStripValid = true;
        SetGWorld(port, nullptr);
    }
    CopyBitsUnchanged(gStripWorld, port, &gInfoRect, &gInfoRect);
    return true;
}

} // namespace

void ForgetExportFrameStrip() {
    DisposeWorld(&gStripWorld);
    gStripValid = false;
}

void DrawScrollWindowtoWindow(CGrafPtr port) {
    if (!port) return;
    const PrefsRecord& p = gThePreferences;
    CGrafPtr savedWorld;
    GDHandle savedDevice;
    GetGWorld(&savedWorld, &savedDevice);
    SetGWorld(port, nullptr);
    const RGBColor back = GetPref(p, kPrefPrompterFormat).backColor;
    RGBBackColor(&back);
    Rect bounds{};
    GetPortBounds(port, &bounds);
    // The composed picture is copied whole over everything drawn before it: where it covers the frame, the
    // erase would only write pixels over again.
    Rect covered{};
    const Rect composed = gOffscreenExtraWindow ? WorldBounds(gOffscreenExtraWindow) : Rect{};
    if (!gOffscreenExtraWindow || !SectRect(&bounds, &composed, &covered) || !(covered == bounds))
        EraseRect(&bounds);
    if (GetPref(p, kPrefBackgroundKind) != 0) {
        if (gOffscreenBlankWindow) {
            const Rect from = AtOrigin(gPictureRect);
            CopyBitsUnchanged(gOffscreenBlankWindow, port, &from, &gPictureRect);
            RGBBackColor(&back);
        } else {
            DrawScrollPicture(0, 0);
        }
    }
    if (gOffscreenExtraWindow) {
        const Rect composed = WorldBounds(gOffscreenExtraWindow);
        CopyBitsUnchanged(gOffscreenExtraWindow, port, &composed, &composed);
        RGBBackColor(&back);
    }
    if (GetPref(p, kPrefCueMarkerShown)) UpdateCueMark();
    const SInt16 strip = GetPref(p, kPrefShowInformation);
    // The movie shows the strip as it reads without an export: the export's progress is the operator's.
    gComposingExportFrame = true;
    if (strip && !EmptyRect(&gInfoRect) && !DrawStripInto(port, strip, GetPref(p, kPrefInfoShowsTimes)))
        UpdateInfoRect(strip, 1, GetPref(p, kPrefInfoShowsTimes));
    gComposingExportFrame = false;
    // The plain areas around the text already show the back colour: the frame was erased whole first, and
    // working out their region again would cost allocations on every step.
    RGBBackColor(&back);
    SetGWorld(savedWorld, savedDevice);
}
