// Picture files read into offscreen worlds with their orientation applied, and windows saved as JPEG.
#include "foundation/jpeg_pictures.h"

#include "foundation/app_paths.h"
#include "foundation/checked_wrappers.h"
#include "foundation/exif_orientation.h"
#include "foundation/file_types.h"
#include "foundation/rect_fitting.h"
#include "foundation/window_references.h"
#include "platform/events.h"
#include "platform/file_io.h"
#include "platform/images.h"
#include "platform/pstring.h"
#include "platform/text_encoding.h"

#include <string>
#include <utility>
#include <vector>

namespace {

// The quality the sequence export has always written: small files over fine detail.
constexpr int kSequenceJPEGQuality = 25;
constexpr GWorldFlags kUseTempMemory = 4;

// Judges the last part of the path alone, so a folder named like a picture does not count. The
// path must not be null; ReadJPEG tests that first.
bool IsJPEGName(const char* path) {
    std::string name(path);
    if (const size_t slash = name.rfind('/'); slash != std::string::npos) name.erase(0, slash + 1);
    Str255 macName;
    SetPString(macName, Utf8ToMacRoman(name));
    return IsjpegPictureFile(macName);
}

// The picture's own frame at 0,0, with width and height exchanged for a quarter turn.
Rect NaturalFrame(SInt16 width, SInt16 height, bool turned) {
    // Rect takes top, left, bottom, right: a picture 300 wide and 200 high gives {0, 0, 200, 300},
    // and {0, 0, 300, 200} when turned.
    return turned ? Rect{0, 0, width, height} : Rect{0, 0, height, width};
}
} // namespace

// Leaves the caller's port current on success and on failure, and stores null in *world when no
// world could be made. On success the caller owns the world and has to dispose of it.
QDErr NewJPEGWorld(GWorldPtr* world, SInt16 depth, const Rect* rect) {
    if (!world || !rect) return paramErr;
    const WindowReference saved = GetPortReference();
    // Grey depths carry their colour table only as the depth our worlds report.
    if (depth > 32) depth = SInt16(depth - 32);
    QDErr err = MyNewGWorld(world, depth, rect, nullptr, nullptr, 0, 0);
    // A second try with temporary memory; its error is the one returned if it fails as well.
    if (err != noErr) err = MyNewGWorld(world, depth, rect, nullptr, nullptr, kUseTempMemory, 0);
    if (err != noErr) {
        *world = nullptr;
        SetPortByReference(saved);
        return err;
    }
    LockPixels(*world);
    SetGWorld(*world, nullptr);
    // The colours are set before erasing because EraseRect paints with the port's current
    // background.
    NormalColors();
    EraseRect(rect);
    UnlockPixels(*world);
    SetPortByReference(saved);
    return noErr;
}

// Null is accepted and takes the limit away, since drawFile tests the pointer before calling it.
void SetPictureLimitSource(void (*source)(Rect* limit)) {
    gPictureLimit = source;
}

// Works in three steps: find the target rectangle from the picture's size and the caller's wishes,
// make a world if none was given, then draw with the port switched to that world. Errors before
// the drawing step return without having changed the port.
OSErr drawFile(const char* path, GWorldPtr* inOut, const Rect* rect, bool thumbnail, bool fit,
               SInt16 rotation, SInt16 mirrorH, SInt16 mirrorV) {
    if (!inOut) return paramErr;
    SInt16 width = 0, height = 0;
    if (const OSErr err = GetImageFileSize(path, thumbnail, &width, &height); err != noErr) return err;
    // Any other rotation value counts as no turn and is passed on as 0, so the frame and the
    // drawing agree.
    const bool turned = rotation == kPictureTurnLeft || rotation == kPictureTurnRight;
    Rect target = NaturalFrame(width, height, turned);
    if (!rect) {
        Rect limit;
        if (gPictureLimit)
            gPictureLimit(&limit);
        else
            limit = target;
        // Only the limit's size matters, not its position. The target starts at 0,0, so its right
        // and bottom are its width and height: a picture 1000 wide is scaled down for a limit
        // running from 100 to 900, which is 800 wide.
        if (target.right > limit.right - limit.left || target.bottom > limit.bottom - limit.top)
            FitRectToRect(&target, &limit, 0, kFitTopLeft);
    } else if (fit) {
        FitRectToRect(&target, rect, 0, kFitTopLeft);
        OffsetRect(&target, rect->left, rect->top);
    } else {
        target = *rect;
    }
    // An empty target is refused before a world is made for it.
    if (EmptyRect(&target)) return paramErr;
    bool madeWorld = false;
    if (!*inOut) {
        if (const QDErr err = NewJPEGWorld(inOut, gMyBitWidth, &target); err != noErr) return err;
        madeWorld = true;
    }
    const WindowReference saved = GetPortReference();
    SetGWorld(*inOut, nullptr);
    const OSErr err =
        DrawImageFile(path, thumbnail, &target, mirrorH != 0, mirrorV != 0, turned ? rotation : 0);
    SetPortByReference(saved);
    // Disposes of the world only if it was made here; one the caller passed in stays the caller's,
    // even after a failed drawing.
    if (err != noErr && madeWorld) MyDisposeGWorld(inOut);
    return err;
}

// Settles the orientation and leaves the drawing to drawFile. *out is written only on success, so
// a world it already pointed to is not disposed of here, and the caller must keep track of it.
// Once the watch cursor is set there is no early return, so the arrow comes back after a failure
// too.
OSErr ReadJPEG(const char* path, GWorldPtr* out, const Rect* rect, bool thumbnail, bool fit, SInt16 rotation,
               SInt16 mirrorH, SInt16 mirrorV) {
    if (!out) return paramErr;
    const WindowReference saved = GetPortReference();
    if (!thumbnail) SetThemeCursor(kThemeWatchCursor);
    PictureOrientation asked{SInt16(mirrorH ? 1 : 0), SInt16(mirrorV ? 1 : 0), rotation};
    // The file's own mark is read for JPEG names only, and -1 leaves the caller's wishes as they
    // are. Otherwise the mark is the first operand and the caller's turn and mirrors the second.
    if (path && IsJPEGName(path)) {
        if (const SInt16 orientation = getExifOrientation(path); orientation != -1)
            asked = CombineOrientations(OrientationFromExif(orientation), asked);
    }
    GWorldPtr world = nullptr;
    const OSErr err =
        drawFile(path, &world, rect, thumbnail, fit, asked.rotation, asked.mirrorH, asked.mirrorV);
    if (err == noErr && world) *out = world;
    SetPortByReference(saved);
    if (!thumbnail) SetThemeCursor(kThemeArrowCursor);
    return err;
}

void CopyWindowToOffscreen(WindowPtr window, GWorldPtr world, const Rect* rect) {
    if (!window || !world) return;
    const WindowReference saved = GetPortReference();
    SetGWorld(world, nullptr);
    Rect from, to;
    if (rect) {
        // The same rectangle on both sides copies without scaling; in the other branch CopyBits
        // scales if the world and the window differ in size.
        from = to = *rect;
    } else {
        GetPortBounds(world, &to);
        GetPortBounds(GetWindowPort(window), &from);
    }
    NormalColors();
    CopyBits(GetWindowPort(window), world, &from, &to, srcCopy, nullptr);
    SetPortByReference(saved);
}

OSErr SaveJPEG(WindowPtr window, SInt16 rightMargin, const char* name, bool nameIsFullPath) {
    if (!window) return memFullErr;
    if (!name || !*name) return paramErr;
    std::string path = name;
    if (!nameIsFullPath) {
        const std::string folder = GetAppPathFolder(kPictureSequenceSlot);
        if (folder.empty()) return dirNFErr;
        // Joined as they stand, so the folder has to end with its separator.
        path = folder + name;
    }
    Rect bounds;
    GetWindowBounds(window, kWindowContentRgn, &bounds);
    GWorldPtr world = nullptr;
    if (const QDErr err = NewJPEGWorld(&world, gMyBitWidth, &bounds); err != noErr) return err;
    CopyWindowToOffscreen(window, world, nullptr);
    Rect area;
    GetPortBounds(world, &area);
    // The world holds the full content and the margin is cut off only for encoding: 1000 columns
    // with a margin of 16 give a picture 984 wide.
    area.right = SInt16(area.right - rightMargin);
    std::vector<UInt8> bytes;
    OSErr err = EncodePortAsJPEG(world, &area, kSequenceJPEGQuality, bytes);
    // The new file replaces an old one of the name only once it is complete, and what an earlier save of the
    // name cut short left beside it goes.
    if (err == noErr) err = WriteFileClearingLeftovers(path, bytes);
    // Reached whether encoding and writing worked or not, so the world is released either way.
    MyDisposeGWorld(&world);
    return err;
}
