// The text engine's own state between calls: regions made once and reused by every drawing, buffers
// rewritten before each use, the tables of hooks, the stack of clip regions, the advance tables the
// standard measuring hook fills as fonts are met, and a drag's auto-scroll.
#pragma once

#include "textengine/engine_internal.h"

#include "platform/unicode_layout.h"

#include <vector>

// The area that _WERedraw draws again.
extern RgnHandle gRedrawnArea;
// The regions an inactive text's outlined hilites are drawn with.
extern RgnHandle gOutlineArea;
extern RgnHandle gOutlineScratch;
// The strip a scroll uncovers, so that the prompter's tick allocates nothing.
extern RgnHandle gExposedStrip;

// The provisional lines after the ones being broken, set aside while a share of layout runs; kept between
// calls, so that laying out a long text piece by piece makes the array once.
extern std::vector<WELineRec> gLinesSetAside;

// Every drawing hook ever replaced, by number (from 1). Hooks are program functions, so the list stays as
// small as the number of distinct ones, and a number given out stays good.
extern std::vector<WEDrawTextProc> gKeptDrawHooks;
// The standard procedures, the same for every record; fixed on the first call.
extern WEHookProc gStandardHooks[kWEHookCount];

// The clip regions of drawing into a view, reused from a stack that nested drawing climbs one level at a
// time, and the level reached.
constexpr int kClipDepth = 6;
extern RgnHandle gClipRegions[kClipDepth][2];
extern int gClipDepth;

// Advances of the 256 Mac Roman characters in one font, face and size.
struct AdvanceTable {
    SInt16 font = -1, face = -1, size = -1;
    SInt16 advance[256] = {};
};
// A few tables, since lines alternate between the handful of styles a script uses, and the one to fill
// next.
constexpr int kAdvanceTables = 8;
extern AdvanceTable gAdvanceTables[kAdvanceTables];
extern int gNextAdvanceTable;

// The reusable layout of the text the standard hooks are given (made on first use), its text as UTF-16 and
// its tab stops.
extern UnicodeParagraph* gPortTextParagraph;
extern std::vector<UInt16> gPortTextUnits;
extern UnicodeTab gPortTextTabs[50];

// The auto-scroll's start while the text's own drag is outside its view; 0 while it is inside.
extern UInt32 gDragOutsideSince;
