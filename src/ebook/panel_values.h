// What every refresher of the format palette's panels shares: the frame that draws nothing for a collapsed
// panel, and the small setters of one item's value (check box, pop-up choice, number, fixed, slider, text).
#pragma once

#include "controls/control_records.h"
#include "platform/drawing.h"
#include "platform/menus.h"
#include "platform/types.h"

#include <string>

namespace panels {

// The palette's port current, and an empty clip while the panel under header is collapsed so that its
// items take their values without drawing; all put back at the end.
class PanelFrame {
  public:
    PanelFrame(MyDialogHandle dialog, SInt16 header);
    ~PanelFrame();
    PanelFrame(const PanelFrame&) = delete;
    PanelFrame& operator=(const PanelFrame&) = delete;

  private:
    GrafPtr savedPort_ = nullptr;
    RgnHandle savedClip_ = nullptr;
};

// The palette is open with its items.
bool Open(MyDialogHandle dialog);
void Check(MyDialogHandle dialog, SInt16 item, bool on);
void Choose(MyDialogHandle dialog, SInt16 item, SInt16 choice);
MenuRef MenuOf(MyDialogHandle dialog, SInt16 item);
void Number(MyDialogHandle dialog, SInt16 item, SInt32 value);
void FixedNumber(MyDialogHandle dialog, SInt16 item, SInt32 value);
// A slider's value; its range stays.
void SliderValue(MyDialogHandle dialog, SInt16 item, SInt32 value);
// A multi-line text field's text.
void Text(MyDialogHandle dialog, SInt16 item, const std::string& text);
void Title(MyDialogHandle dialog, SInt16 item, const std::string& text);
// A colour pop-up's item is the program colour number of the colour, 0 when the colour is not one of the
// menu's.
void ShowColor(MyDialogHandle dialog, SInt16 item, const RGBColor& color);

} // namespace panels
