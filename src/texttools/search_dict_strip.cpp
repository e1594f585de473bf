// The search dictionary window's strip of found words and its slider: the words drawn in their cells, the
// strip filled after a search, and the strip and slider kept in step.
#include "texttools/search_dict_window.h"

#include "controls/control_drawing.h"
#include "controls/control_values.h"
#include "controls/sliding_pictures.h"
#include "platform/drawing.h"
#include "platform/pstring.h"
#include "platform/text_drawing.h"
#include "resource_names.h"
#include "textengine/text_engine.h"
#include "texttools/search_dict_parts.h"
#include "texttools/search_dictionary.h"
#include "texttools/text_tool_windows.h"

#include <algorithm>
#include <string>

using namespace search_dict;

namespace search_dict {

// Words wider than a cell are not shrunk; DrawStripEntry starts them near the left edge.
constexpr SInt16 kCellWidth = 96;

// The strip is looked up on each call and can be missing, so callers test for null.
MySlidingStrip* Strip() {
    return GetMyScrollingPicturesItem(kReference, gSearchDictWindowState.opened.dialog, kSearchDictStripItem);
}

// The range of found word index in the searched view; false when there is none.
bool FoundRange(SInt32 index, SInt32* start, SInt32* end) {
    WEReference we = SearchedView();
    // Found words are the selected ranges of the view. The engine counts none for a plain
    // selection, so the count is raised to 1 and index 0 is still tried.
    if (!we || index < 0 || index >= std::max<SInt32>(WEGetNumberSelections(we), 1)) return false;
    WEGetSelection(start, end, index, we);
    // An empty range, or one that runs past the end of the text, counts as no word.
    return *end > *start && *end <= WEGetTextLength(we);
}

// The strip calls this for each cell it draws. The font and size of the port are put back at the
// end, so other drawing is not affected.
void DrawStripEntry(SInt16 entry, const Rect* cell, bool) {
    if (!cell || entry >= gSearchDictWindowState.foundRanges) return;
    Str255 word;
    SetPString(word, SearchDictFoundWord(entry).substr(0, 255));
    GrafPtr port = nullptr;
    GetPort(&port);
    const SInt16 font = GetPortTextFont(port), size = GetPortTextSize(port);
    TextFont(systemFont);
    TextSize(14);
    const SInt16 width = StringWidth(word);
    // In a cell 96 wide, a word 40 wide starts 28 from the left. A word 100 wide would start at
    // -2, so the least inset of 2 is used.
    MoveTo(SInt16(cell->left + std::max(2, (RectWidth(*cell) - width) / 2)),
           SInt16((cell->top + cell->bottom) / 2 + 5));
    DrawString(word);
    TextFont(font);
    TextSize(size);
}

// A missing slider gives a track of 0.
SInt32 SliderTrack() {
    const MyControlItem* slider = Item(kSearchDictSliderItem);
    return slider ? slider->maximum - slider->minimum : 0;
}

void SetSliderValue(SInt32 value) {
    if (MyControlItem* slider = Item(kSearchDictSliderItem)) {
        // An unchanged value is not set again, which spares needless work while the strip runs.
        if (slider->value == value) return;
        SetMyControlValues(kReference, gSearchDictWindowState.opened.dialog, slider, &value, nullptr,
                           nullptr);
    }
}

// The old cells are taken out before the new ones go in, and the strip is drawn once at the end.
// The caller must have set foundRanges first.
void FillStrip() {
    RemoveMyScrollingPicturesItem(kReference, gSearchDictWindowState.opened.dialog, kSearchDictStripItem, -1,
                                  -1, false);
    const MyControlItem* record = Item(kSearchDictStripItem);
    if (!record) return;
    // The rectangle is given as top, left, bottom and right, so the cell is as tall as the strip
    // and kCellWidth wide.
    const Rect cell{0, 0, SInt16(RectHeight(record->rect)), kCellWidth};
    for (SInt32 left = gSearchDictWindowState.foundRanges; left > 0;) {
        // Cells are added by a 16-bit count, so a large number goes in parts: 70000 is added as
        // 32767, 32767 and 4466.
        const SInt16 chunk = SInt16(std::min<SInt32>(left, 0x7FFF));
        AddMyScrollingPicturesItem(kReference, gSearchDictWindowState.opened.dialog, kSearchDictStripItem,
                                   &cell, chunk, false);
        left -= chunk;
    }
    if (MyControlItem* strip = Item(kSearchDictStripItem))
        DrawAMyDialogButton(kReference, gSearchDictWindowState.opened.dialog, strip, false, false);
}

// ---- The pop-ups ----
} // namespace search_dict

std::string SearchDictFoundWord(SInt32 index) {
    // The word is copied out of the view by its range, so a new search or selection there changes
    // what an index gives. An index without a range gives an empty string.
    SInt32 start = 0, end = 0;
    if (!FoundRange(index, &start, &end)) return {};
    const Handle text = WEGetText(SearchedView());
    return text ? std::string(*text + start, size_t(end - start)) : std::string();
}

SInt32 GetSearchDictWordList() {
    WEReference we = SearchedView();
    if (!we) return 0;
    // The engine counts the ranges of a multiple selection; a plain selection is not counted.
    const SInt32 ranges = WEGetNumberSelections(we);
    if (ranges > 1) return ranges;
    SInt32 start = 0, end = 0;
    WEGetSelection(&start, &end, 0, we);
    // A plain selection counts as one found word if it holds text, and a bare caret as none.
    return end > start ? 1 : 0;
}

// This carries the slider's position over to the strip; ExecuteSearchDictFreeWheeling does the
// reverse. A null value means the slider already holds the position wanted.
void SearchDictProgressBarAction(const SInt32* value) {
    if (!gSearchDictWindowState.opened.dialog) return;
    if (value) SetSliderValue(*value);
    MySlidingStrip* strip = Strip();
    const MyControlItem* slider = Item(kSearchDictSliderItem);
    if (!strip || !slider || gSearchDictWindowState.foundRanges <= 0) return;
    // The slider's minimum is taken off first, so the position is counted from 0 along the track.
    const SInt32 index = StripIndexForSlider(slider->value - slider->minimum, SliderTrack(),
                                             gSearchDictWindowState.foundRanges);
    // The strip moves left as the index grows, so offsets are negative: with cells 96 wide, word 5
    // lies at -480.
    strip->offset = -index * strip->cellWidth;
    strip->current = index;
    // A strip still running by itself would leave the chosen word at once, so it is halted.
    strip->speed = 0;
    if (MyControlItem* record = Item(kSearchDictStripItem))
        DrawAMyDialogButton(kReference, gSearchDictWindowState.opened.dialog, record, false, false);
}

void ExecuteSearchDictFreeWheeling(MyDialogRec* dialog) {
    if (!dialog || dialog != gSearchDictWindowState.opened.dialog) return;
    // The step of 0 adds no movement of its own, so only the strip's running moves it. If nothing
    // moved, the slider is left alone.
    const SInt32 moved = ScrollThisSlidingPictureControl(kReference, dialog, kSearchDictStripItem, 0);
    if (moved == 0) return;
    const MySlidingStrip* strip = Strip();
    SetSliderValue(strip && gSearchDictWindowState.foundRanges > 0
                       ? SliderValueForStrip(strip->offset, -strip->extent, SliderTrack())
                       : 0);
}
