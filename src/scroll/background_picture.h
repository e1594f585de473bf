// The prompter's background: the picture (or an animated background's still) behind the text, where it
// lies in the window, and the copies between windows and offscreen worlds that draw it.
#pragma once

#include "foundation/media_movies.h"
#include "platform/drawing.h"
#include "platform/windows.h"
#include "prefs/background_kinds.h"
#include "prefs/prefs_record.h"
#include "resource_names.h"
#include "session/live_capture_state.h"
#include "session/prompter_state.h"

#include <set>
#include <string>

// The picture positions (preference 672).
enum : SInt16 {
    kPictureAtRect = -1,
    kPictureTopLeft = 0,
    kPictureTopRight = 1,
    kPictureBottomLeft = 2,
    kPictureBottomRight = 3,
    kPictureMiddleV = 4,
    kPictureMiddleH = 5,
    kPictureCentred = 6,
    kPictureRandom = 7,
    kPicturePlaced = 8,
};

// The animated background's own world when the output shows it just as it is drawn (upright, neither
// mirrored nor flipped, no overlays, at the picture's size): the background world would only be a copy of
// it, so it is shown from there. Null otherwise.
GWorldPtr BackgroundShownAsDrawn();

// gMatrixPort is gone: no kind owns a world any more.
void ForgetMatrixOwner();

// The picture for the background kind: the movie's poster, an animated background's still, or the
// picture file the preferences name. Null when there is none.
PicHandle GetBackgroundPictureForKind(SInt16 kind);
// A built-in picture named by an item of the list above, from the program's folder; null when missing.
PicHandle GetBuiltInPicture(SInt16 item);

// The medium's natural size: the movie's, the video's (fitted into the frame when larger), the picture's,
// else the frame; an animated background's is the frame.
void GetTheBounds(Rect* out, SInt16 kind, const Rect* frame, PicHandle picture, Movie movie,
                  VideoChannel channel);
bool GotMedia(SInt16 kind, PicHandle picture, Movie movie, VideoChannel channel);
// Places the medium in the frame by fill, proportions and position (at the drawn rectangle with none
// drawn: the whole frame); returns the position to store back (a random place, 7, becomes 8 once made).
SInt16 GetPictureRect(bool fill, bool keepProportions, SInt16 position, SInt16 kind, const Rect* saved,
                      const Rect* frame, Rect* out, PicHandle picture, Movie movie, VideoChannel channel);

// The picture rectangle last filled in as the prompter's whole area, when a kind was chosen with none drawn.
extern Rect gPictureRectFilledWhole;
// Whether a picture rectangle is the prompter's whole area as the program filled it in, rather than one the
// operator drew: the one last filled in, or one at the origin as large as a screen's full-screen area (with
// or without its strips). It stands for the whole area at whatever size the prompter has now, on another
// screen or in a window resized, so that the background still covers all of it.
bool IsFilledWholeArea(const Rect& saved);

// Plain copies between a world and a window: the window's port is left current.
void CopyOffscreenToWindow(GWorldPtr world, WindowPtr window, const Rect* from, const Rect* to);
// Copies a port's pixels into a world, restoring the current port.
void GrabScreen(CGrafPtr source, GWorldPtr destination, const Rect* from, const Rect* to);
// Draws a picture straight into the prompter window; nothing while it is closed.
void DrawPictureToScrollWindow(PicHandle picture, const Rect* r);

// Names of pictures already reported as unreadable: the background is drawn on every full redraw, and the
// user needs to hear about a damaged file only once.
using PictureNames = std::set<std::string>;
extern PictureNames gUnreadablePicturesReported;

// The picture decoded at one size. Decoding is the slow part of drawing a picture, and a redraw mostly
// asks for the same picture at the same size, so the pixels are kept. The picture is recognised by its
// handle and its bytes, since a picture may be disposed of and another made at the same address.
struct DecodedPicture {
    GWorldPtr world = nullptr;
    PicHandle source = nullptr;
    Size bytes = 0;
    UInt32 digest = 0;
};
extern DecodedPicture gDecodedPicture;

// The kind that made gMatrixPort. A world made for one animated background is ended with it when the
// kind changes, so that no background goes on drawing into, or holding, another kind's world.
struct MatrixOwner {
    GWorldPtr world = nullptr;
    SInt16 kind = -1;
};
extern MatrixOwner gMatrixOwner;
