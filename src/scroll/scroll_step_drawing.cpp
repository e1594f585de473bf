// The frame drawn after each move of the prompter text. Everything here runs on every scroll tick, so
// it allocates nothing and copies only what the move uncovered where the output allows.
#include "scroll/scroll_step_drawing.h"

#include "effects/effects.h"
#include "foundation/offscreen_copy.h"
#include "foundation/rect_fitting.h"
#include "foundation/rect_rotation.h"
#include "media/playing_media.h"
#include "platform/memory.h"
#include "prefs/prefs_fields.h"
#include "scroll/background_picture.h"
#include "scroll/ball_frame.h"
#include "scroll/bouncing_ball.h"
#include "scroll/cue_marker.h"
#include "scroll/highlight.h"
#include "scroll/offscreen_worlds.h"
#include "scroll/paused_hint.h"
#include "scroll/prompter_compose.h"
#include "scroll/prompter_drawing.h"
#include "scroll/prompter_window.h"
#include "scroll/scroll_position.h"
#include "scroll/text_layer_copy.h"
#include "session/effect_state.h"
#include "session/playing_media_state.h"
#include "session/prompter_background.h"
#include "session/prompter_calls.h"
#include "session/scroll_shape.h"
#include "session/scroll_to_file.h"
#include "session/session_globals.h"
#include "textengine/text_engine.h"

#include <algorithm>
#include <optional>

namespace {

// Composing the frame straight onto the prompter window saves copying the whole frame there each tick.
// The composite world is kept for what needs the frame on its own: the ball (painted into the frame and
// lifted off it again), an export (which writes the frame out), the overlays (whose first layer lies on
// the window under the frame), text flowing in a shape, and a text rectangle that the window's frame
// clip cuts or the cue column overlaps.
CGrafPtr FramePort(const Rect& text) {
    const PrefsRecord& p = gThePreferences;
    if (!ScrollWindow() || gBallsReady || gScrollToFile || GetPref(p, kPrefOverlaysOn) ||
        GetPref(p, kPrefTextFlowsInShape))
        return gOffscreenExtraWindow;
    const Rect clip = ScrollWindowFrameClip();
    Rect inside{};
    if (!SectRect(&text, &clip, &inside) || inside != text) return gOffscreenExtraWindow;
    if (GetPref(p, kPrefCueMarkerShown) && SectRect(&text, &gCueRect, &inside)) return gOffscreenExtraWindow;
    return GetWindowPort(ScrollWindow());
}

// Over a background, a frame made in stages is put together in the composite world, so that the window
// never shows the background without its text; one made in one pass writes each pixel once as it is
// shown, and may be made on the window.
CGrafPtr FrameOverBackgroundPort(bool overBackground, const Rect& text) {
    return overBackground && !TextLayerCopiesOverInOnePass() ? gOffscreenExtraWindow : FramePort(text);
}

bool ComposesOnWindow(CGrafPtr frame) {
    return frame != gOffscreenExtraWindow;
}

// Makes the frame port current; on the window, drawing keeps to the frame clip while this lives.
class FrameDrawing {
  public:
    explicit FrameDrawing(CGrafPtr frame) {
        SetGWorld(frame, nullptr);
        if (ComposesOnWindow(frame)) clipping_.emplace();
    }

  private:
    std::optional<ScrollWindowFrameClipping> clipping_;
};

ComposedFrame FrameNow(const Rect& text, CGrafPtr frame) {
    const PrefsRecord& p = gThePreferences;
    ComposedFrame now;
    now.valid = gOffscreenExtraWindow && frame && ScrollWEHandle;
    now.world = frame;
    now.text = text;
    now.mirror = GetPref(p, kPrefMirror);
    now.flip = GetPref(p, kPrefFlip);
    now.rotation = gShow.mode ? GetPref(p, kPrefRotation) : 0;
    if (ScrollWEHandle) {
        LongRect destination{};
        WEGetDestRect(&destination, ScrollWEHandle);
        now.textTop = destination.top;
        now.edits = WEGetModCount(ScrollWEHandle);
    }
    return now;
}

// True when the frame port holds the frame of pixels ago: the text layer moved by pixels since. A frame
// composed in the composite world was copied whole onto the window, so the window holds it too.
// Colouring the highlight counts as an edit of the text; its band is drawn on its own, so a frame that
// draws a highlight band does not compare the edit counts.
bool FrameMovesWithText(const Rect& text, SInt32 pixels, bool highlightBand, CGrafPtr frame) {
    const ComposedFrame& was = gComposedFrame;
    const ComposedFrame now = FrameNow(text, frame);
    const bool sameWorld =
        was.world == now.world || (ComposesOnWindow(frame) && was.world == gOffscreenExtraWindow);
    return was.valid && now.valid && sameWorld && was.text == now.text && was.mirror == now.mirror &&
           was.flip == now.flip && was.rotation == now.rotation &&
           (was.edits == now.edits || highlightBand) && SInt64(was.textTop) + pixels == SInt64(now.textTop);
}

// The output's quarter turn while the text scrolls: 1 or -1, else 0 (the compositor turns nothing then).
SInt16 OutputTurn() {
    const SInt16 rotation = GetPref(gThePreferences, kPrefRotation);
    return gShow.mode && (rotation == 1 || rotation == -1) ? rotation : 0;
}

// Rows from..to of the text world (counted from its top) as they land in the composite world. Upright
// they stay rows (flip takes them from the bottom); turned they become columns of the text rectangle,
// counted from its right when the turn and the flip put the text world's first row there.
Rect ShownRowsOfTextWorld(const Rect& text, SInt16 turn, bool flip, SInt16 from, SInt16 to) {
    if (turn == 0)
        return flip ? Rect{SInt16(text.bottom - to), text.left, SInt16(text.bottom - from), text.right}
                    : Rect{SInt16(text.top + from), text.left, SInt16(text.top + to), text.right};
    if ((turn == 1) != flip)
        return Rect{text.top, SInt16(text.right - to), text.bottom, SInt16(text.right - from)};
    return Rect{text.top, SInt16(text.left + from), text.bottom, SInt16(text.left + to)};
}

// Copies the rows of the text world that the highlight changed onto the frame port as the output shows
// them, and gives the part of the window they cover. False when the output shapes the text or lays
// overlays over it: the whole layer must then be copied.
bool ComposeHighlightBand(const Rect& band, Rect* shown, CGrafPtr frame) {
    const PrefsRecord& p = gThePreferences;
    const SInt16 turn = OutputTurn();
    if (GetPref(p, kPrefTextFlowsInShape) || GetPref(p, kPrefOverlaysOn) ||
        (GetPref(p, kPrefRotation) && gShow.mode && turn == 0))
        return false;
    const Rect text = gScrollTextRect;
    const Rect world = TurnedToTextWorld(text);
    const SInt16 from = SInt16(std::max(band.top, world.top) - world.top);
    const SInt16 to = SInt16(std::min(band.bottom, world.bottom) - world.top);
    *shown = Rect{};
    if (from >= to) return true;
    const bool flip = GetPref(p, kPrefFlip) != 0;
    const Rect source{SInt16(world.top + from), world.left, SInt16(world.top + to), world.right};
    const Rect destination = ShownRowsOfTextWorld(text, turn, flip, from, to);
    const FrameDrawing drawing(frame);
    CopyOffscreentoOffscreen(gOffscreenScrollWindow, frame, &source, &destination,
                             GetPref(p, kPrefMirror) != 0, flip, turn, 0, nullptr, kSourceCopy, nullptr,
                             nullptr, kDestinationCopy, nullptr, nullptr, false, 0);
    *shown = destination;
    return true;
}

// Over the plain background with the plain text styles the text layer covers every pixel of the text
// rectangle, so the frame is the text layer alone and can move with the text like the upright one.
bool TextLayerCoversBackground() {
    const PrefsRecord& p = gThePreferences;
    TextLayerStyle style;
    return GetPref(p, kPrefBackgroundKind) == 0 && !GetPref(p, kPrefOverlaysOn) &&
           !GetPref(p, kPrefTextFlowsInShape) && ChooseTextLayerStyle(p, &style) &&
           style.backKind == kSourceCopy && style.colorMode == kDestinationCopy;
}

// The animated backgrounds are drawn upright in gMatrixPort and turned into the background world here.
void ComposeBackgroundWorld() {
    const PrefsRecord& p = gThePreferences;
    if (ThisScrollAgainstNeedsMatrixPort(GetPref(p, kPrefBackgroundKind)) && gMatrixPort) {
        SetGWorld(gAnotherOffscreen, nullptr);
        const Rect picture = AtOrigin(gPictureRect);
        CopyTurnedAsOutput(gMatrixPort, gAnotherOffscreen,
                           RotateRect(nullptr, picture, GetPref(p, kPrefRotation), 1), picture, true);
    }
}

void ComposeOverBackground(const Rect& text, CGrafPtr frame) {
    // The whole text layer is copied, the highlight's changes with it.
    TakeHighlightBand(nullptr);
    gComposedFrame.valid = false;
    GWorldPtr background = BackgroundShownAsDrawn();
    if (!background) {
        ComposeBackgroundWorld();
        background = gAnotherOffscreen;
    }
    const FrameDrawing drawing(frame);
    Rect covered{};
    const bool any = SectRect(&gPictureRect, &text, &covered);
    const Rect source = TurnedToTextWorld(text);
    // The background and the text over it in one pass over the frame, where nothing lies between them.
    Rect from = covered;
    OffsetRect(&from, SInt16(-gPictureRect.left), SInt16(-gPictureRect.top));
    const UnderLayer layer{any ? background : nullptr, from, covered,
                           GetPref(gThePreferences, kPrefPrompterFormat).backColor};
    if (DoScrollToExtraCopyOver(layer, &source, &text, frame)) return;
    // Where the background covers the whole text rectangle, erasing first would only be written over.
    if (!any || !(covered == text)) {
        const RGBColor back = GetPref(gThePreferences, kPrefPrompterFormat).backColor;
        RGBBackColor(&back);
        EraseRect(&text);
    }
    if (any) CopyBitsUnchanged(background, frame, &from, &covered);
    // The first overlay layer lies on the background, under the text; the text copy lays the second over it.
    if (GetPref(gThePreferences, kPrefOverlaysOn)) CopyOverlaysToPort(1);
    DoScrollToExtraCopy(&source, &text, frame);
}

} // namespace

void ComposeTextOnly(const Rect& text, SInt32 pixels) {
    ComposeTextOnlyInto(text, pixels, gOffscreenExtraWindow);
}

void ComposeTextOnlyInto(const Rect& text, SInt32 pixels, CGrafPtr frame) {
    const PrefsRecord& p = gThePreferences;
    const bool flip = GetPref(p, kPrefFlip) != 0;
    const bool lineHighlight = GetPref(p, kPrefHighlightKind) == kHighlightLine;
    const bool overlays = GetPref(p, kPrefOverlaysOn) != 0;
    const SInt16 turn = OutputTurn();
    Rect band{};
    const bool highlightChanged = TakeHighlightBand(&band);
    Rect destination = text, source = TurnedToTextWorld(text);
    // What is already composed moves with the text and only the strip it uncovers is copied. A turned
    // output moves the text along the composite world's rows, so its composite shifts sideways.
    const bool strips = !GetPref(p, kPrefTextFlowsInShape) &&
                        !(GetPref(p, kPrefRotation) && gShow.mode && turn == 0) && !lineHighlight &&
                        (flip || !overlays) && !(turn && overlays) && !(highlightChanged && overlays) &&
                        FrameMovesWithText(text, pixels, highlightChanged, frame);
    const FrameDrawing drawing(frame);
    if (strips && turn == 0 && FindExposedStrip(text, pixels, flip, &destination, &source))
        ScrollRect(&text, 0, SInt16(flip ? -pixels : pixels), gUpdateRgn);
    const Rect world = source;
    Rect rows{};
    if (strips && turn != 0 && FindExposedStrip(world, pixels, false, &rows, &source)) {
        destination = ShownRowsOfTextWorld(text, turn, flip, SInt16(rows.top - world.top),
                                           SInt16(rows.bottom - world.top));
        const bool fromRight = (turn == 1) != flip;
        ScrollRect(&text, SInt16(fromRight ? -pixels : pixels), 0, gUpdateRgn);
    }
    Handle shape = specialshapeinfo;
    if (shape) {
        CheckShapeInfoSize(&destination);
        shape = specialshapeinfo;
    }
    if (shape) HLock(shape);
    CopyOffscreentoOffscreen(gOffscreenScrollWindow, frame, &source, &destination,
                             GetPref(p, kPrefMirror) != 0, flip, GetPref(p, kPrefRotation),
                             UInt16(GetPref(p, kPrefTextFlowsInShape)), shape ? *shape : nullptr, kSourceCopy,
                             nullptr, nullptr, kDestinationCopy, nullptr, nullptr, false, 0);
    if (shape) HUnlock(shape);
    // The second overlay layer lies over the text.
    if (overlays) CopyOverlaysToPort(2);
    // Rows the highlight coloured outside the uncovered strip.
    Rect shown{};
    if (highlightChanged && destination != text) ComposeHighlightBand(band, &shown, frame);
    gComposedFrame = FrameNow(text, frame);
}

void NoteWholeFrameComposed() {
    // Over the plain background in the plain styles the whole frame is the text layer alone.
    gComposedFrame = FrameNow(gScrollTextRect, gOffscreenExtraWindow);
    gComposedFrame.valid = gComposedFrame.valid && TextLayerCoversBackground();
}

void ForgetComposedFrame() {
    gComposedFrame = ComposedFrame{};
}

bool FindExposedStrip(const Rect& textRect, SInt32 pixels, bool flip, Rect* destination, Rect* source) {
    const SInt32 top = textRect.top, bottom = textRect.bottom;
    const SInt32 move = flip ? -SInt64(pixels) : pixels;
    Rect shown = textRect;
    if (move < 0)
        shown.top = SInt16(std::max<SInt64>(bottom + SInt64(move), top));
    else
        shown.bottom = SInt16(std::min<SInt64>(top + SInt64(move), bottom));
    if (shown == textRect || move == 0) return false;
    Rect from = shown;
    if (flip) {
        from = textRect;
        if (move < 0)
            from.bottom = SInt16(std::min<SInt64>(top - SInt64(move), bottom));
        else
            from.top = SInt16(std::max<SInt64>(bottom - SInt64(move), top));
    }
    *destination = shown;
    *source = from;
    return true;
}

void DrawScrollStep(SInt32 pixels) {
    if (!ScrollWindow() || gPrompterDrawingHeld) return;
    CGrafPtr windowPort = GetWindowPort(ScrollWindow());
    // The paused note lies on the window over the text: a frame that moved the window's pixels with the text
    // would carry the note along with it, so the text is composed whole and the note drawn again over it.
    const Rect note = PausedHintRect();
    const bool noteShown = !EmptyRect(&note);
    if (noteShown) ForgetComposedFrame();
    if (!gOffscreenExtraWindow || !gOffscreenScrollWindow) {
        // The text engine drew the move straight into the window, the note moved with the rest; the window
        // is drawn afresh then, note and all. The bar still has to follow the move.
        TakeHighlightBand(nullptr);
        if (noteShown)
            UpdateScrollWindow();
        else
            DrawPausedHint();
        if (gBallsReady) DrawBall();
        if (playingMovie) ShowPrompterMovieOverText();
        DrawPrompterScrollBar(false);
        QDFlushPortBuffer(windowPort, nullptr);
        return;
    }
    CGrafPtr savedPort;
    GDHandle savedDevice;
    GetGWorld(&savedPort, &savedDevice);
    const Rect text = gScrollTextRect;
    const bool overBackground = gAnotherOffscreen && !TextLayerCoversBackground();
    CGrafPtr frame = FrameOverBackgroundPort(overBackground, text);
    if (overBackground)
        ComposeOverBackground(text, frame);
    else
        ComposeTextOnlyInto(text, pixels, frame);
    // The ball goes into the frame itself, so that the window and an exported frame both show it.
    if (gBallsReady) PaintBallInFrame();
    if (!ComposesOnWindow(frame)) CopyOffscreenToScrollWindow();
    // A movie opened into the prompter stays over the text.
    if (playingMovie) ShowPrompterMovieOverText();
    // A note with no room before may find some now the text has moved.
    DrawPausedHint();
    DrawPrompterScrollBar(false);
    QDFlushPortBuffer(windowPort, nullptr);
    SetGWorld(savedPort, savedDevice);
}

void DrawHighlightChange() {
    Rect band{};
    if (!ScrollWindow() || !TakeHighlightBand(&band)) return;
    CGrafPtr windowPort = GetWindowPort(ScrollWindow());
    // Without offscreen worlds the text engine drew the change straight into the window.
    if (gOffscreenExtraWindow && gOffscreenScrollWindow) {
        CGrafPtr savedPort;
        GDHandle savedDevice;
        GetGWorld(&savedPort, &savedDevice);
        Rect shown{};
        const bool overBackground = gAnotherOffscreen && !TextLayerCoversBackground();
        CGrafPtr frame = FrameOverBackgroundPort(overBackground, gScrollTextRect);
        const bool onWindow = ComposesOnWindow(frame);
        if (!overBackground && FrameMovesWithText(gScrollTextRect, 0, true, frame) &&
            ComposeHighlightBand(band, &shown, frame)) {
            if (!EmptyRect(&shown) && !onWindow) CopyOffscreenRectToScrollWindow(shown);
        } else {
            if (overBackground)
                ComposeOverBackground(gScrollTextRect, frame);
            else
                ComposeTextOnlyInto(gScrollTextRect, 0, frame);
            if (!onWindow) CopyOffscreenToScrollWindow();
        }
        SetGWorld(savedPort, savedDevice);
    }
    QDFlushPortBuffer(windowPort, nullptr);
}
