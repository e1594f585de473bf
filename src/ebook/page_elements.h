// The elements of a book page, the chain that orders them in layers, and the media they show.
#pragma once

#include "ebook/ebook.h"
#include "platform/drawing.h"

#include <unordered_set>

// Layer moves.
constexpr SInt32 kLayerUp = -1;
constexpr SInt32 kLayerDown = -2;

// The constructor of elements; id kAutomaticBookID gives one above the last entry's ID, at least 33.
// insertIndexOut gets the list index of a new element (only when createdOut is given).
eBookItemList CreateNewElement(eBookItemList list, Boolean matchID, SInt32 id, Boolean matchKey, SInt32 key,
                               eBookPage owningPage, SInt32 ignored, eBookElement* elementOut, Boolean force,
                               Boolean* createdOut, SInt32* insertIndexOut);

eBookElement GeteBookElement(eBookRecord book, eBookRecord fallback, eBookPage page, SInt32 index);
eBookElement GeteBookElementByID(eBookRecord book, eBookPage page, SInt32 id, SInt32* indexOut);
SInt32 GetElementID(eBookPage page, SInt32 index);
SInt32 GetElementLayer(eBookPage page, SInt32 index);
SInt32 FindElementByLayer(eBookPage page, SInt32 layer);

// Moves an element one layer up or down; 1 and its new layer, or 0 when nothing moved.
SInt16 ChangeElementLayers(eBookRecord book, eBookPage page, SInt32 index, SInt32 direction,
                           SInt32* newLayerOut);
// Puts a just-inserted element on top, or takes one out of the chain just before it leaves the list.
void ValidateElementLayers(eBookRecord book, eBookPage page, SInt32 addedIndex, SInt32 removedIndex);
// Whether the chain from the top reaches every element once with layers counting down to 0 at the bottom.
// A broken chain is reported once (until it is sound again or rebuilt).
bool CheckElementLayers(eBookPage page);
// Reports a fault of the page's chain, unless one was reported for the page since it was last found sound.
void ReportBrokenElementChain(eBookPage page, const char* message);
// Rebuilds the chain from the elements' layer numbers (ties in list order); layers become 0 to count - 1.
void RebuildElementLayers(eBookPage page);
// Removes the elements first to last and disposes them with what they own; 1, or 0 when nothing to remove.
SInt16 DeleteandRemoveElements(eBookItemList list, SInt32 first, SInt32 last);

eBookMedia GeteBookMedia(eBookRecord book, eBookMediaKind kind, SInt32 index);
// 1 and "file name-kind name" when the medium has a file name, else 0.
SInt16 GetMediaName(eBookMedia media, eBookMediaKind kind, std::string* nameOut);
// Pages whose broken chain was reported, by handle number (numbers are never reused).
extern std::unordered_set<UInt32> gReportedBrokenPages;
// Forgets which pages' broken chains were reported (the books are gone).
void ForgetLayerReports();

// The picture of a picture medium, read from its file name and location; null for other kinds.
PicHandle LoadMedia(eBookMedia media);
// The loaded data of the medium the element (given, or at index of the page) shows, loaded and kept in the
// media item on first use; null when the medium does not exist.
Handle GetElementData(eBookRecord book, eBookPage page, SInt32 index, eBookElement element);
// The natural bounds of the element's medium, else the default rectangle.
void GetElementDataBounds(Rect* boundsOut, eBookRecord book, eBookElement element, const Rect* defaultBounds);
// A live video source's bounds, scaled proportionally into the default rectangle when larger.
Rect FitVideoBounds(const Rect& source, const Rect& defaultBounds);
