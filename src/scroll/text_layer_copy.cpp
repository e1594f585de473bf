// The text-layer copy: the upright text world onto the composite world, with the back and colour styles
// and the output's mirror, flip and rotation applied in the one pass.
#include "scroll/text_layer_copy.h"

#include "effects/effects.h"
#include "foundation/offscreen_copy.h"
#include "platform/memory.h"
#include "prefs/prefs_fields.h"
#include "scroll/prompter_window.h"
#include "session/effect_state.h"
#include "session/scroll_shape.h"
#include "session/session_globals.h"
#include "textengine/text_engine.h"

namespace {

using C = TextLayerColor;

struct BackRow {
    SInt16 kind;
    C color1, color2;
};
constexpr BackRow kBackStyles[] = {
    {1, C::kNone, C::kNone},
    {2, C::kPrompterBack, C::kTextRectBack},
    {3, C::kPrompterBack, C::kNone},
    {4, C::kPrompterBack, C::kNone},
    {5, C::kPrompterBack, C::kNone},
    {6, C::kPrompterBack, C::kNone},
    {5, C::kPrompterBack, C::kBackgroundFade},
};
constexpr BackRow kColorStyles[] = {
    {2, C::kPrompterBack, C::kPrompterBack}, {1, C::kNone, C::kNone},
    {3, C::kPrompterBack, C::kNone},         {4, C::kPrompterBack, C::kNone},
    {5, C::kPrompterBack, C::kNone},         {6, C::kPrompterBack, C::kNone},
    {5, C::kPrompterBack, C::kTextFade},     {2, C::kPrompterBack, C::kTextRectBack},
};

// The colours the compositor reads through its key pointers, decoded from the live record on each copy.
struct ColorValues {
    RGBColor prompterBack;
    RGBColor textRectBack;
    SInt16 backgroundFade;
    SInt16 textFade;
};

const void* Resolve(C which, const ColorValues& values) {
    switch (which) {
    case C::kPrompterBack:
        return &values.prompterBack;
    case C::kTextRectBack:
        return &values.textRectBack;
    case C::kBackgroundFade:
        return &values.backgroundFade;
    case C::kTextFade:
        return &values.textFade;
    case C::kNone:
        break;
    }
    return nullptr;
}

} // namespace

bool ChooseTextLayerStyle(const PrefsRecord& prefs, TextLayerStyle* style) {
    const SInt16 back = GetPref(prefs, kPrefTextRectBackStyle);
    const SInt16 color = GetPref(prefs, kPrefTextColorStyle);
    if (!style || back < 0 || back >= SInt16(std::size(kBackStyles)) || color < 0 ||
        color >= SInt16(std::size(kColorStyles)))
        return false;
    BackRow b = kBackStyles[back];
    const BackRow& c = kColorStyles[color];
    // No box behind the text: over a background, or over overlays laid under the text, the prompter's back
    // colour is left out so that what stands behind shows between the letters.
    const bool somethingBehind =
        GetPref(prefs, kPrefBackgroundKind) != 0 || GetPref(prefs, kPrefOverlaysOn) != 0;
    if (back == 0 && somethingBehind) b = kBackStyles[2];
    *style = TextLayerStyle{b.kind, b.color1, b.color2, c.kind, c.color1, c.color2};
    return true;
}

namespace {

// The text layer's copy, laid over `layer` in the same pass when one is given.
void CopyTextLayer(const UnderLayer* layer, const Rect* sourceRect, const Rect* destinationRect,
                   CGrafPtr frame) {
    const PrefsRecord& p = gThePreferences;
    if (!sourceRect || !destinationRect || !gOffscreenScrollWindow || !frame) return;
    TextLayerStyle style;
    if (!ChooseTextLayerStyle(p, &style)) return;
    const ColorValues values{GetPref(p, kPrefPrompterFormat).backColor, GetPref(p, kPrefTextRectBackColor),
                             GetPref(p, kPrefBackgroundFade), GetPref(p, kPrefTextFade)};
    const bool mirror = GetPref(p, kPrefMirror) != 0, flip = GetPref(p, kPrefFlip) != 0;
    const SInt16 rotation = GetPref(p, kPrefRotation);
    if (layer) {
        CopyOverLayer(*layer, gOffscreenScrollWindow, frame, sourceRect, destinationRect, mirror, flip,
                      rotation, style.backKind, Resolve(style.back1, values), Resolve(style.back2, values),
                      style.colorMode, Resolve(style.text1, values), Resolve(style.text2, values));
    } else {
        Handle shape = specialshapeinfo;
        if (shape) {
            CheckShapeInfoSize(sourceRect);
            shape = specialshapeinfo;
        }
        if (shape) HLock(shape);
        CopyOffscreentoOffscreen(gOffscreenScrollWindow, frame, sourceRect, destinationRect, mirror, flip,
                                 rotation, UInt16(GetPref(p, kPrefTextFlowsInShape)),
                                 shape ? *shape : nullptr, style.backKind, Resolve(style.back1, values),
                                 Resolve(style.back2, values), style.colorMode, Resolve(style.text1, values),
                                 Resolve(style.text2, values), false, 0);
        if (shape) HUnlock(shape);
    }
    // The second overlay layer lies over the text.
    if (GetPref(p, kPrefOverlaysOn)) CopyOverlaysToPort(2);
}

} // namespace

void DoScrollToExtraCopy(const Rect* sourceRect, const Rect* destinationRect, CGrafPtr frame) {
    CopyTextLayer(nullptr, sourceRect, destinationRect, frame);
}

bool TextLayerCopiesOverInOnePass() {
    const PrefsRecord& p = gThePreferences;
    // Overlays of the first layer lie between the background and the text, and text flowing in a shape
    // takes the shaped copy: both are made in stages.
    return !GetPref(p, kPrefOverlaysOn) && !GetPref(p, kPrefTextFlowsInShape) && !specialshapeinfo;
}

bool DoScrollToExtraCopyOver(const UnderLayer& layer, const Rect* sourceRect, const Rect* destinationRect,
                             CGrafPtr frame) {
    if (!TextLayerCopiesOverInOnePass()) return false;
    CopyTextLayer(&layer, sourceRect, destinationRect, frame);
    return true;
}

void OutlineTextOverBackground() {
    const PrefsRecord& p = gThePreferences;
    TextLayerStyle style;
    const bool over = gShow.mode && gOffscreenScrollWindow && ScrollWEHandle &&
                      (GetPref(p, kPrefBackgroundKind) != 0 || GetPref(p, kPrefOverlaysOn) != 0) &&
                      ChooseTextLayerStyle(p, &style) && style.backKind != kSourceCopy;
    // The text's colours were chosen for the background, which the edit page does not draw: there the letters
    // stand on the page's back colour, and are outlined in the colour that stands out from them so that
    // white letters chosen for a night sky still read on a white page.
    const bool editingOverPage =
        gShow.mode == kScrollOff && ScrollWEHandle && GetPref(p, kPrefBackgroundKind) != 0;
    const RGBColor key = GetPref(p, kPrefPrompterFormat).backColor;
    WESetOutlinedText(ScrollWEHandle, over || editingOverPage ? &key : nullptr);
}
