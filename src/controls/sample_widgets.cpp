// The kinds, values and contents of the sample controls, the same for the help window's gallery and the
// format palette's preview.
#include "controls/sample_widgets.h"

#include "controls/control_values.h"
#include "controls/edit_fields.h"
#include "controls/list_controls.h"
#include "foundation/program_strings.h"
#include "platform/pstring.h"
#include "resource_names.h"

#include <string>
#include <string_view>

namespace {

constexpr SInt16 kListRows = 12;
constexpr SInt16 kListRowText = 116; // of the program texts: the start of each sample row

// With a dialog the change goes through SetMyControlKind; a record that stands alone is changed
// here directly.
void SetKind(WindowReference reference, MyDialogHandle dialog, MyControlItem* record, UInt16 kind) {
    if (dialog) {
        SetMyControlKind(reference, dialog, record->itemNumber, kind, 0);
        return;
    }
    // The hidden and disabled bits survive the change and the rest of the old kind is replaced.
    // This must come before the list is made, because SetMyControlList looks at the kind.
    record->kind = UInt16((record->kind & (kMyKindHidden | kMyKindDisabled)) | kind);
    if (kind == kMyList) SetMyControlList(reference, nullptr, record);
    if (kind == kMySlider) {
        record->value = record->minimum = 0;
        // The range follows the width of the item: a slider 120 wide runs from 0 to 100.
        record->maximum = record->rect.right - record->rect.left - 20;
    }
}

// The order is value, maximum, minimum. Several kinds use the three fields as separate settings
// rather than a range, so the minimum may be the larger.
void SetValues(MyControlItem* record, SInt32 value, SInt32 maximum, SInt32 minimum) {
    record->value = value;
    record->maximum = maximum;
    record->minimum = minimum;
}

// Passes on the record's own kind without its other bits, so SetKind must have run first.
void SetText(MyDialogHandle dialog, MyControlItem* record, std::string_view text) {
    CompleteSetMyControlEditText(dialog, record, text.data(), SInt32(text.size()),
                                 UInt16(record->kind & kMyKindMask));
}

} // namespace

// Each case sets the kind before the contents, because the list and text helpers go by it and
// SetKind may itself reset the values.
void MakeSampleWidget(WindowReference reference, MyDialogHandle dialog, MyControlItem* record, SInt32 type,
                      SInt16 popupMenuID, SInt16 radioGroup) {
    if (!record) return;
    switch (type) {
    case kSampleEditItem:
        SetKind(reference, dialog, record, kMyEditText);
        SetText(dialog, record, "Edit text");
        break;
    case kSamplePictureButtonItem:
        SetKind(reference, dialog, record, kMyPictureButton);
        SetValues(record, 461, 462, 463);
        break;
    case kSampleLightItem:
        SetKind(reference, dialog, record, kMyIndicatorLight);
        SetValues(record, 40000, 10000, 40000);
        break;
    case kSampleListItem: {
        SetKind(reference, dialog, record, kMyList);
        Str255 start;
        GetOrvalisString(kProgramTexts, kListRowText, start);
        // Adds twelve rows, numbered 0 to 11 after the common start. Each call moves the record's
        // insertion point on, which keeps them in order; if no list could be made, the calls do
        // nothing.
        for (SInt16 row = 0; row < kListRows; ++row) {
            Str255 text;
            SetPString(text, std::string(PStringView(start)) + std::to_string(row));
            FinishAddItemToMyControlList(record, text);
        }
        break;
    }
    case kSamplePopupItem:
        SetKind(reference, dialog, record, kMyPopup);
        SetMyControlPopupMenu(reference, record, popupMenuID);
        break;
    case kSampleSliderItem:
        SetKind(reference, dialog, record, kMySlider);
        break;
    case kSampleTextBlockItem:
        SetKind(reference, dialog, record, kMyScrollingEditText);
        SetText(dialog, record, "Text block Text block Text Block");
        break;
    case kSampleColorBoxItem:
    case kSampleSecondColorBoxItem:
    case kSampleLineAcrossItem:
    case kSampleLineDownItem:
    case kSampleSwatchItem:
        // The kind is found by distance: the second color box is one past the first, so it gets
        // kMyColorBox + 1. These five sample types and their kinds must therefore stay consecutive
        // and in the same order.
        SetKind(reference, dialog, record, UInt16(kMyColorBox + (type - kSampleColorBoxItem)));
        SetValues(record, 0, 0, 40000);
        break;
    case kSamplePictureRadioItem:
        SetKind(reference, dialog, record, kMyPictureRadio);
        SetValues(record, 467, 468, 469);
        SetMyControlRadioid(reference, record, radioGroup);
        break;
    case kSamplePictureCheckItem:
        SetKind(reference, dialog, record, kMyPictureCheckBox);
        SetValues(record, 464, 465, 466);
        break;
    case kSampleSwitchItem:
        SetKind(reference, dialog, record, kMyKnifeSwitch);
        SetValues(record, -15, 3, 460);
        break;
    case kSampleFontButtonItem:
        SetKind(reference, dialog, record, kMyFontButton);
        SetValues(record, 3, 4, 5);
        SetPString(record->title, "Helvetica");
        break;
    // An unknown type leaves the record untouched.
    default:
        break;
    }
}
