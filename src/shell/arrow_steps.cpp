// What each arrow button's step code does: the numeric fields of the pacing, size, spacing and preferences
// dialogs, one table row per field, the preferences dialog's sliders, and the shape dialog's samples and
// points.
#include "shell/arrow_steps.h"

#include "effects/shape_dialog.h"
#include "effects/shape_dialog_parts.h"
#include "foundation/arrow_codes.h"
#include "foundation/arrow_functions.h"
#include "foundation/dialog_items.h"
#include "foundation/number_text.h"
#include "platform/events.h"
#include "platform/pstring.h"
#include "resource_names.h"
#include "scroll/scroll_dialogs.h"
#include "shell/preferences_dialog.h"

#include <algorithm>

namespace {

// The dialog is held as the address of its global, not as its value, so the row finds whichever
// dialog is open at the moment of the press.
struct NumericField {
    UInt16 up, down;
    DialogPtr* dialog;
    SInt16 item;
    SInt32 lower, upper;
};

// Rows are searched from the top and the first one holding the code wins, so a code belongs in one
// row only. The two limits go to StepWithin as they stand; the seconds, for example, run from 0 to
// 59.
const NumericField kNumericFields[] = {
    {kArrowPaceSpeedUp, kArrowPaceSpeedDown, &gScrollDialog, kPaceSpeedItem, 1, 32767},
    {kArrowPaceMinutesUp, kArrowPaceMinutesDown, &gScrollDialog, kPaceMinutesItem, 0, 32767},
    {kArrowPaceSecondsUp, kArrowPaceSecondsDown, &gScrollDialog, kPaceSecondsItem, 0, 59},
    {kArrowPaceCharactersUp, kArrowPaceCharactersDown, &gScrollDialog, kPaceCharactersItem, 1, 32767},
    {kArrowPaceLinesUp, kArrowPaceLinesDown, &gScrollDialog, kPaceLinesItem, 1, 32767},
    {kArrowPaceSyllablesUp, kArrowPaceSyllablesDown, &gScrollDialog, kPaceSyllablesItem, 1, 32767},
    {kArrowSizeUp, kArrowSizeDown, &gSizeDialog, kSizeValueItem, 1, 32767},
    {kArrowSpacingUp, kArrowSpacingDown, &gSpacingDialog, kSpacingValueItem, 1, 32767},
    {kArrowPrefsSizeUp, kArrowPrefsSizeDown, &gPrefsDialog, kSizeEditItem, 1, 32767},
    {kArrowPrefsSpacingUp, kArrowPrefsSpacingDown, &gPrefsDialog, kSpacingEditItem, 1, 32767},
    {kArrowTextBoxTopUp, kArrowTextBoxTopDown, &gPrefsDialog, kTextBoxTopItem, -32767, 32767},
    {kArrowTextBoxLeftUp, kArrowTextBoxLeftDown, &gPrefsDialog, kTextBoxLeftItem, -32767, 32767},
    {kArrowTextBoxBottomUp, kArrowTextBoxBottomDown, &gPrefsDialog, kTextBoxBottomItem, 0, 32767},
    {kArrowTextBoxRightUp, kArrowTextBoxRightDown, &gPrefsDialog, kTextBoxRightItem, 0, 32767},
    {kArrowPictureTopUp, kArrowPictureTopDown, &gPrefsDialog, kPictureTopItem, -32767, 32767},
    {kArrowPictureLeftUp, kArrowPictureLeftDown, &gPrefsDialog, kPictureLeftItem, -32767, 32767},
    {kArrowPictureBottomUp, kArrowPictureBottomDown, &gPrefsDialog, kPictureBottomItem, 0, 32767},
    {kArrowPictureRightUp, kArrowPictureRightDown, &gPrefsDialog, kPictureRightItem, 0, 32767},
    {kArrowTopMarginUp, kArrowTopMarginDown, &gPrefsDialog, kTopMarginItem, -8191, 32767},
    {kArrowLeftMarginUp, kArrowLeftMarginDown, &gPrefsDialog, kLeftMarginItem, -8191, 32767},
    {kArrowBottomMarginUp, kArrowBottomMarginDown, &gPrefsDialog, kBottomMarginItem, -8191, 32767},
    {kArrowRightMarginUp, kArrowRightMarginDown, &gPrefsDialog, kRightMarginItem, -8191, 32767},
};

// Slider text fields of the preferences dialog, 0 to 100, with the slider beside each and the working
// value it keeps.
struct SliderField {
    UInt16 up, down;
    SInt16 textItem, sliderItem;
    // Points at the variable that takes the new number along with the text field.
    SInt16* working;
};

// The two fade rows share one text field and one slider but keep separate working values, so the
// code pressed decides which of them is written.
const SliderField kSliderFields[] = {
    {kArrowOpacityUp, kArrowOpacityDown, kOpacityTextItem, kOpacitySliderItem, &ssaveScrollWinOpacity},
    {kArrowFadeBackUp, kArrowFadeBackDown, kFadeTextItem, kFadeSliderItem, &ssaveFadeBackAmount},
    {kArrowFadeTextUp, kArrowFadeTextDown, kFadeTextItem, kFadeSliderItem, &ssaveFadeTextAmount},
    {kArrowMomentumUp, kArrowMomentumDown, kMomentumTextItem, kMomentumSliderItem, &ssaveMomentumAmount},
};

// True means that the code belongs to a row, even if its dialog is closed or the value did not
// change; the caller then looks no further.
bool StepNumericField(UInt16 code) {
    for (const NumericField& f : kNumericFields) {
        if (code != f.up && code != f.down) continue;
        DialogPtr dialog = *f.dialog;
        if (!dialog) return true;
        SInt32 value = 0;
        IntGetDlgEditValue(dialog, f.item, &value);
        const SInt32 next = StepWithin(value, code == f.up ? 1 : -1, 1, f.lower, f.upper);
        // An unchanged value is not written back, so the field's text is left alone.
        if (next != value) IntSetDlgEditValue(dialog, f.item, next);
        return true;
    }
    return false;
}

// Starts from the number in the text field rather than from the working value, so what was typed
// there counts. A field showing 40 is stepped from 40 even if the working value still holds 25.
bool StepSliderField(UInt16 code) {
    for (const SliderField& f : kSliderFields) {
        if (code != f.up && code != f.down) continue;
        if (!gPrefsDialog) return true;
        Str255 text;
        GetDText(gPrefsDialog, f.textItem, text);
        const SInt32 value = StringToNum(PStringView(text));
        const SInt32 next = StepWithin(value, code == f.up ? 1 : -1, 1, 0, 100);
        // With no change the text, the working value and the slider are all left as they are.
        if (next == value) return true;
        NumToString(next, text);
        SetDText(gPrefsDialog, f.textItem, text, false);
        *f.working = SInt16(next);
        // Drawn last, once the text and the working value both hold the new number.
        DrawASliderControl(gPrefsDialog, f.sliderItem);
        return true;
    }
    return false;
}

// Does nothing without a shape. The count that MoveShapePoints returns decides whether a change is
// registered, so a press that moved no point leaves the changed flag alone.
void MovePoints(SInt16 dx, SInt16 dy, SInt16 mirrored) {
    if (!gsaveshapespec) return;
    const SInt32 moved = MoveShapePoints(gsaveshapespec, &gShapeRect, dx, dy, gNumPointsSelected, mirrored);
    if (moved > 0) RegisterShapeChanged(&gShapeChangedFlag, gnewname, moved, 1);
}

void StepShapeDialog(UInt16 code) {
    const UInt16 mods = GetCurrentKeyModifiers();
    // Shift stands in for Alt, which a window manager may take with a press for itself.
    const bool alt = (mods & (optionKey | shiftKey)) != 0;
    // Used for moving points only: 10 with Option or Shift held, else 1. The sample arrows below
    // choose their own step.
    const SInt16 s = alt ? 10 : 1;
    switch (code) {
    case kArrowShapeGroupBack:
    case kArrowShapeGroupForward: {
        // Groups run from 1 to 11, and a newly chosen group starts at its first variant, 0.
        const SInt32 group = StepWithin(gSampleID, code == kArrowShapeGroupForward ? 1 : -1, 1, 1, 11);
        if (group != gSampleID) ChangeSampleShapes(SInt16(group), 0);
        break;
    }
    // Control is asked first, so it gives a step of 100 even with Shift or Option held as well;
    // those alone give 8, a full set of the variants shown.
    case kArrowShapeSamplesBack:
    case kArrowShapeSamplesForward: {
        // Variants are shown eight at a time: the first shown never passes the last eight.
        const SInt32 step = (mods & controlKey) ? 100 : alt ? 8 : 1;
        // With 20 samples the last start is 12, which shows 12 to 19. With 5 the subtraction gives
        // -3, and the lower bound turns that into 0.
        const SInt32 last = std::max<SInt32>(0, gNumShapeSamples - 8);
        const SInt32 variant =
            StepWithin(gSampleVariant, code == kArrowShapeSamplesForward ? 1 : -1, step, 0, last);
        if (variant != gSampleVariant) ChangeSampleShapes(gSampleID, variant);
        break;
    }
    case kArrowShapeMoveUp:
        // Vertical positions grow downwards, so moving up takes a negative dy: -1, or -10 with the
        // larger step. The diagonal cases apply the same step to both axes.
        MovePoints(0, SInt16(-s), 0);
        break;
    case kArrowShapeMoveUpRight:
        MovePoints(s, SInt16(-s), 0);
        break;
    case kArrowShapeMoveRight:
        MovePoints(s, 0, 0);
        break;
    case kArrowShapeMoveDownRight:
        MovePoints(s, s, 0);
        break;
    case kArrowShapeMoveDown:
        MovePoints(0, s, 0);
        break;
    case kArrowShapeMoveDownLeft:
        MovePoints(SInt16(-s), s, 0);
        break;
    case kArrowShapeMoveLeft:
        MovePoints(SInt16(-s), 0, 0);
        break;
    case kArrowShapeMoveUpLeft:
        MovePoints(SInt16(-s), SInt16(-s), 0);
        break;
    case kArrowShapeMirroredMoveRight:
        // The one case that passes 1 for mirrored; the other moves pass 0.
        MovePoints(s, 0, 1);
        break;
    case kArrowShapePreviousPoint:
    case kArrowShapeNextPoint:
        // Both selecting calls are handed the shape, so without one the press ends here.
        if (!gsaveshapespec) break;
        code == kArrowShapePreviousPoint ? SelectPreviousShapePoints(gsaveshapespec)
                                         : SelectNextShapePoints(gsaveshapespec);
        // The selection has changed without a point moving, so the area is redrawn but no change
        // is registered.
        if (gShapeDialog) DrawShapeUserItem(gShapeDialog, kShapeAreaItem);
        break;
    default:
        break;
    }
}

} // namespace

// Each helper reports whether the code was its own, so one press acts in one place only. What
// neither table knows goes to the shape dialog's step, which ignores codes it does not list.
void StepArrowField(UInt16 code) {
    if (StepNumericField(code) || StepSliderField(code)) return;
    StepShapeDialog(code);
}
