// The help window's widget gallery: the sample controls of the widget item list, one shown at a time.
#pragma once

#include "controls/control_records.h"

// Gives items 6 to 21 of the gallery their kinds and values, then shows only the sample whose number the
// dialog holds.
void InitializeHelpButtons(MyDialogHandle dialog);
// Shows only the item whose number the dialog holds (none when it names no item).
void HelpSetValues(MyDialogHandle dialog);
// The sample number the dialog holds.
SInt32 HelpSampleShown(MyDialogHandle dialog);
void SetHelpSampleShown(MyDialogHandle dialog, SInt32 sample);
// An edit item of the gallery is done with (Return, or the focus leaving it): true for the edit field and
// the text block; any other item is reported as needing attention and gives false.
bool ExecuteHelpEditControl(WindowReference reference, MyDialogHandle dialog, SInt16 item);
// Makes the gallery in the help window, or frees it; the help window calls these.
MyDialogHandle CreateHelpGallery(WindowRef window, SInt32 sample);
void DisposeHelpGallery();
