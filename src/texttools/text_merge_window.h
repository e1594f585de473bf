// The text merge window's list and strip as the rest of the program drives them.
#pragma once

#include "platform/events.h"
#include "platform/geometry.h"
#include "platform/lists.h"
#include "platform/types.h"

#include "texttools/text_merge_window_state.h"

#include <string>

// The strip's buttons; the one under a point, the topmost where two meet.
enum : SInt16 {
    kMergeNoButton = 0,
    kMergeAddButton,
    kMergeRemoveButton,
    kMergeCopyButton,
    kMergeSpecialButton,
    kMergeUpButton,
    kMergeDownButton,
    kMergeEnableButton,
    kMergeImportButton,
    kMergeClearButton,
    kMergeOpacityButton,
};
SInt16 TextMergeButtonAt(Point point);

// Lays the strip's buttons out under gTextMergeWindowState.listRect.
void GetTextMergeRects();
// (Re)makes the list over the window's content less the strip, and lays the strip out.
void CreateTextMergeList();
// Fills row n's three cells from entry n.
void SetTextMergeListText(SInt16 n);
// Selects the cell alone and scrolls its row into view.
void SelectTextMergeCell(Cell cell);
// Scrolls the list by rows (positive towards the end).
void TextMergeScrollThisMuch(SInt32 rows);
// Re-applies the background colour of the preferences and rebuilds the list.
void SetTextMergeWindowColor();
void UpdateTextMergeOpacityButton();

// Whether the window, having the keys, takes the key now (KeyInTextMergeWindow would use it).
bool TextMergeWindowWantsKey(const PlatformEvent& key);

// A click in the text merge window, the point in its content.
void TextMergeWindowClick(const PlatformEvent& event, Point point);
