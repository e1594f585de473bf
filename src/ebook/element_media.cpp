// The medium a page element shows: loading it into its media item, and its natural bounds.
#include "ebook/page_elements.h"

#include "ebook/palette_previews.h"
#include "foundation/rect_fitting.h"
#include "platform/pstring.h"
#include "session/live_capture_state.h"

namespace {

constexpr eBookMediaKind kPictureMedia = 0;
constexpr eBookMediaKind kMovieMedia = 4;
constexpr eBookMediaKind kColoringPictureMedia = 10;
constexpr eBookMediaKind kLiveVideoMedia = 15;

} // namespace

// Only a media item of kind 0 is loaded: a null item or another kind gives null before any name is
// read.
PicHandle LoadMedia(eBookMedia media) {
    if (!media || GetRecordWord(media, kMediaKind) != kPictureMedia) return nullptr;
    Str255 name = {0}, folder = {0};
    SetPString(name, GetRecordString(media, kMediaFileName));
    SetPString(folder, GetRecordString(media, kMediaLocation));
    return GetTheFormatPalPicture(name, folder, 0, nullptr, 0);
}

// The data is loaded at the first request and its handle kept in the media item, so later calls
// get the same handle and a caller must not dispose it. page and index matter only when element is
// null.
Handle GetElementData(eBookRecord book, eBookPage page, SInt32 index, eBookElement element) {
    if (!element) element = GeteBookElement(book, nullptr, page, index);
    if (!element) return nullptr;
    eBookMedia media = GeteBookMedia(book, GetRecordWord(element, kElementMediaKind),
                                     GetRecordWord(element, kElementMediaIndex));
    if (!media) return nullptr;
    Handle data = GetRecordHandle(media, kMediaData);
    if (!data) {
        data = LoadMedia(media);
        // After a failed load the word still holds no handle, so the next request tries again.
        SetRecordHandle(media, kMediaData, data);
    }
    return data;
}

// One side too large is enough to have the source fitted: 640 by 480 against 320 by 240 is, while
// 160 by 120 comes back unchanged, at its own corner and not at the default's.
Rect FitVideoBounds(const Rect& source, const Rect& defaultBounds) {
    Rect bounds = source;
    const SInt32 width = source.right - source.left, height = source.bottom - source.top;
    if (width > defaultBounds.right - defaultBounds.left || height > defaultBounds.bottom - defaultBounds.top)
        FitRectToRect(&bounds, &defaultBounds, 0, -1);
    return bounds;
}

void GetElementDataBounds(Rect* boundsOut, eBookRecord book, eBookElement element,
                          const Rect* defaultBounds) {
    if (!boundsOut || !defaultBounds) return;
    *boundsOut = *defaultBounds;
    // The default is already in place here, so every path that finds no medium leaves a usable
    // rectangle.
    if (!book || !element) return;
    switch (GetRecordWord(element, kElementMediaKind)) {
    case kMovieMedia:
        // Movies are not loaded into their media items (only pictures are), so a movie element keeps the
        // default rectangle until one is.
        break;
    case kPictureMedia:
    case kColoringPictureMedia:
        if (PicHandle picture = GetElementData(book, nullptr, -1, element))
            QDGetPictureBounds(picture, boundsOut);
        break;
    case kLiveVideoMedia:
        if (gVideoChannel) *boundsOut = FitVideoBounds(GetVideoSourceBounds(gVideoChannel), *defaultBounds);
        break;
    default:
        break;
    }
}
