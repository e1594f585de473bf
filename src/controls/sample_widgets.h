// The sample controls of the widget item list, in which item n stands for widget type n: the help
// window's gallery shows them one at a time and the format palette previews a text widget with one.
#pragma once

#include "controls/control_records.h"

constexpr SInt16 kSampleWidgetList = 190;
constexpr SInt16 kSampleWidgetCount = 21;
// The samples by their items (and widget types).
enum : SInt16 {
    kSampleButtonItem = 1,
    kSampleStaticTextItem,
    kSampleCheckBoxItem,
    kSampleRadioItem,
    kSampleUserItem,
    kSampleEditItem,
    kSamplePictureButtonItem,
    kSampleLightItem,
    kSampleListItem,
    kSamplePopupItem,
    kSampleSliderItem,
    kSampleTextBlockItem,
    kSampleColorBoxItem,
    kSampleSecondColorBoxItem,
    kSampleLineAcrossItem,
    kSampleLineDownItem,
    kSampleSwatchItem,
    kSamplePictureRadioItem,
    kSamplePictureCheckItem,
    kSampleSwitchItem,
    kSampleFontButtonItem,
};
static_assert(kSampleFontButtonItem == kSampleWidgetCount);

// Gives the record the kind, three values and contents of widget types 6 to 21 (an edit field, picture
// buttons, a light, a list of twelve rows, a pop-up of the menu given, a slider, a text block, colour boxes
// and lines, picture radio buttons of the group given, a picture check box, a switch and a font button);
// other types leave it as it was made from its item. With a dialog the record is one of its items; without
// one it stands alone and nothing is drawn.
void MakeSampleWidget(WindowReference reference, MyDialogHandle dialog, MyControlItem* record, SInt32 type,
                      SInt16 popupMenuID, SInt16 radioGroup);
