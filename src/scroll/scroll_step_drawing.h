// Drawing the prompter after its text moved: the background and the text layer composed in the composite
// world, then copied onto the window.
#pragma once

#include "platform/drawing.h"
#include "platform/geometry.h"

// Draws the frame after the text moved by pixels (negative towards its end).
void DrawScrollStep(SInt32 pixels);

// The rows of the text rectangle that a move of pixels uncovers in the composite world, and the rows of the
// upright text layer that fill them; flip puts the text upside down, so the rows come from the other end.
// False when the whole rectangle has to be copied.
bool FindExposedStrip(const Rect& textRect, SInt32 pixels, bool flip, Rect* destination, Rect* source);

// After a full redraw composed the frame: the next tick may move it with the text.
void NoteWholeFrameComposed();
// The composite world is no longer known to hold a frame of the text layer (start values of the globals).
void ForgetComposedFrame();

// What the port that composed the last frame (the composite world or the prompter window) holds after a
// frame was composed from the text layer alone: the text layer as the text world stood then, in that
// output. Only from there can a tick move the frame with the text and copy the strip it uncovers;
// anything else (a world made anew, another output, text moved or edited without a frame) needs the
// whole layer.
struct ComposedFrame {
    bool valid = false;
    GWorldPtr world = nullptr;
    Rect text{};
    SInt16 mirror = 0, flip = 0, rotation = 0;
    SInt32 textTop = 0;
    UInt32 edits = 0;
};
extern ComposedFrame gComposedFrame;
// While set, the prompter window is not drawn: a change made in several steps (the text put back in at the
// top and moved to its place) is drawn once, whole, when it is done.
extern bool gPrompterDrawingHeld;
