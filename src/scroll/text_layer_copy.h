// Copying the prompter's text layer onto its composed background: the back style of the text rectangle
// and the colour style of the text, mirrored, flipped and turned as the output is.
#pragma once

#include "foundation/offscreen_copy.h"
#include "platform/drawing.h"
#include "platform/geometry.h"
#include "prefs/prefs_record.h"

// Where each colour argument of the compositor comes from.
enum class TextLayerColor : UInt8 {
    kNone,
    kPrompterBack,   // the prompter's back colour
    kTextRectBack,   // the text rectangle's own back colour
    kBackgroundFade, // per cent
    kTextFade,       // per cent
};
// The compositor's arguments for the text rectangle's back style and the text's colour style.
struct TextLayerStyle {
    SInt16 backKind = 0;
    TextLayerColor back1 = TextLayerColor::kNone;
    TextLayerColor back2 = TextLayerColor::kNone;
    SInt16 colorMode = 0;
    TextLayerColor text1 = TextLayerColor::kNone;
    TextLayerColor text2 = TextLayerColor::kNone;
};
// False for a back style or colour style outside the known ones: nothing is then copied. The back style
// None leaves out the prompter's back colour where a background or overlays stand behind the text.
bool ChooseTextLayerStyle(const PrefsRecord& prefs, TextLayerStyle* style);

// Copies the text layer from the text world onto the port that composes the frame (the composite world
// or the prompter window), from sourceRect (in the text world's turned frame) to destinationRect.
void DoScrollToExtraCopy(const Rect* sourceRect, const Rect* destinationRect, CGrafPtr frame);
// The text layer can be laid over the background in one pass (below): no overlays, no shape.
bool TextLayerCopiesOverInOnePass();
// The same copy laid over the background in one pass over the frame: the layer's pixels and then the
// text's, band by band of rows, exactly as laying the layer first and copying after would leave them.
// False, with nothing drawn, when the frame must be made in stages.
bool DoScrollToExtraCopyOver(const UnderLayer& layer, const Rect* sourceRect, const Rect* destinationRect,
                             CGrafPtr frame);

// While the text layer is laid over a background or overlays, the prompter's letters are outlined in the
// colour that stands out from them, so that they read over any picture, and neither they nor their outline
// take the prompter's back colour, which the copy keys on as the back: white letters on a white back stay
// letters. Otherwise they are drawn as they are. Called whenever the scroll, the worlds, the text box or
// the settings that decide it may have changed; it lays the text out again only when the answer changes.
void OutlineTextOverBackground();
