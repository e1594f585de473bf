// What the search dictionary window's files share: its items' small setters, the fields and pop-ups read,
// the text searched and the view that shows it, and the strip of found words with its slider.
#pragma once

#include "controls/control_records.h"
#include "controls/sliding_pictures.h"
#include "foundation/window_references.h"
#include "platform/types.h"
#include "textengine/text_engine.h"

#include <string>

namespace search_dict {

constexpr WindowReference kReference = kSearchDictWindowReference;

// Texts of string list 129.
enum : SInt16 {
    kShowListText = 178,
    kHideListText = 179,
    kShowFoundText = 180,
    kHideFoundText = 181,
    kStopText = 200,
    kSearchText = 201,
};

constexpr const char* kNoListMessage = "No word list loaded";

MyControlItem* Item(SInt16 item);
std::string ProgramText(SInt16 index);
void SetTitle(SInt16 item, const std::string& title);
std::string FieldText(SInt16 item);
void SetField(SInt16 item, const std::string& text);
// Where the setting a field edits is kept; null for an item that is not one of the fields.
std::string* FieldSetting(SInt16 field);
SInt16 PopupChoice(SInt16 item);
// The number an item of a length pop-up stands for; 0 when it is none.
SInt32 LengthOfItem(SInt16 popup, SInt16 choice);
// The text the search reads and the view that shows it.
SInt16 SearchedSource();
WEReference SearchedView();
// The count of found words shown at once.
void ShowCount(SInt32 count);

MySlidingStrip* Strip();
// The range of found word index in the searched view; false when there is none.
bool FoundRange(SInt32 index, SInt32* start, SInt32* end);
void DrawStripEntry(SInt16 entry, const Rect* cell, bool);
SInt32 SliderTrack();
void SetSliderValue(SInt32 value);
// The strip holds a cell for each found word, and is drawn.
void FillStrip();

} // namespace search_dict
