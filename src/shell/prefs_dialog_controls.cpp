// The preferences dialog's standard controls: which pane shows which items, the check boxes and typed
// fields of the preference rows (the PREFERENCE rows of prefs/prefs_fields.def), the radio groups and the
// typed fields that are not plain numbers of the record, and the arrows beside them.
#include "foundation/arrow_codes.h"
#include "foundation/arrow_functions.h"
#include "foundation/dialog_items.h"
#include "foundation/error_dialog.h"
#include "foundation/number_text.h"
#include "foundation/program_strings.h"
#include "platform/pstring.h"
#include "platform/windows.h"
#include "prefs/preference_rows.h"
#include "resource_names.h"
#include "scroll/prompter_window.h"
#include "shell/preferences_dialog.h"
#include "shell/prefs_dialog_items.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

// Both ends belong to the range, so a lone item is written with first equal to last. Membership is
// tested by number alone, so an item numbered between the two ends joins the pane too.
struct ItemRange {
    SInt16 first, last;
};
// The items of each pane besides the preference rows' items, which their rows place.
const std::initializer_list<ItemRange> kPaneItems[kPrefsPaneCount] = {
    {{kStartEditModeItem, kOneWindowHidesOtherItem},
     {kUseScrollMonitorItem, kUseScrollMonitorItem},
     {kSetScreenSizeItem, kScreenSizeItem},
     {kInfoFieldsItem, kInfoDiagonalItem}},
    {{kFontLabelItem, kTextSampleItem},
     {kFadeSliderItem, kFadeTextRadio},
     {kFontPopupItem, kShadowDialItem},
     {kFormatWindowLabelItem, kFormatWindowItem}},
    {{kFullScreenItem, kPane2EndItem}, {kTextMarginsLabelItem, kTabBarColorItem}},
    {{kDelayedStartItem, kDoNotRunLabelItem},
     {kMomentumSliderItem, kDefaultsItem},
     {kSkipStartupMacro34Item, kSkipStartupMacro39Item},
     {kPlainFontMenusItem, kAllowTextMergeItem},
     {kSecondsToPauseLabelItem, kSecondsToPauseItem}},
    {{kScrollingShapeLabelItem, kFallingCharsLabelItem},
     {kMovieLoopsItem, kMovieLoopsItem},
     {kTurnLeftItem, kPictureFlipVItem}},
};

// items[i] goes with values[i], and only the first count entries are meaningful. The rest are
// zero, which is also a real setting value, so loops must stop at count and not run to 7.
struct RadioGroup {
    PrefShort field;
    SInt16 count;
    SInt16 items[7];
    SInt16 values[7];
};
// The values are what the record stores, not positions: the third start-up choice stores 4 and the
// fourth stores 6. The start-up numbers 0, 1 and 5 have no button here and are mapped to one in
// SetRadioGroup.
const RadioGroup kRadioGroups[] = {
    {kPrefStartScrolling, 2, {kStartEditModeItem, kStartScrollingItem}, {0, 1}},
    {kPrefShowInformation,
     4,
     {kInfoNoneItem, kInfoFieldsItem, kInfoPositionBarItem, kInfoDiagonalItem},
     {0, 1, 2, 3}},
    {kPrefStartupAction,
     4,
     {kStartupInstructionsItem, kStartupReloadScrollItem, kStartupNothingItem, kStartupReloadItem},
     {2, 3, 4, 6}},
    {kPrefPicturePosition,
     7,
     {kPictureTopLeftItem, kPictureTopRightItem, kPictureBottomLeftItem, kPictureBottomRightItem,
      kPictureMiddleItem, kPictureCentreAcrossItem, kPictureCentredItem},
     {0, 1, 2, 3, 4, 5, 6}},
};
// The edit choice sets two flags: a separate edit window, a separate text, or neither.
constexpr SInt16 kEditChoiceItems[3] = {kSeparateEditItem, kSeparateTextItem, kEditInPrompterItem};

// Typed fields beyond the rows' (a side of a rectangle, the chosen window's format, the chosen fade, and
// the settings the dialog's sliders keep a copy of), each a whole number in its range.
enum FieldKind : UInt8 { kRectSide, kOpacity, kFade, kMomentum, kSize, kSpacing };
// offset and side matter only to kRectSide; the other kinds leave them zero and find their setting
// through kind. The limits are inclusive, and name is put into the refusal message after "The ".
struct NumberField {
    SInt16 item;
    FieldKind kind;
    UInt16 offset; // of the rectangle
    SInt16 side;   // of the rectangle: 0 top, 1 left, 2 bottom, 3 right
    SInt32 lowest, highest;
    const char* name;
};
// ReadPrefsFields goes through these in order and stops at the first bad one, so the order decides
// which field is reported. The fade field has one row although it serves two settings, and all
// upper limits fit an SInt16, which SetFieldSetting relies on when it narrows.
constexpr NumberField kNumberFields[] = {
    {kSizeEditItem, kSize, 0, 0, 1, 32767, "text size"},
    {kSpacingEditItem, kSpacing, 0, 0, 10, 1000, "line spacing"},
    {kOpacityTextItem, kOpacity, 0, 0, 0, 100, "opacity"},
    {kTopMarginItem, kRectSide, kPrefTextMargins.offset, 0, 0, 8191, "top margin"},
    {kLeftMarginItem, kRectSide, kPrefTextMargins.offset, 1, 0, 8191, "left margin"},
    {kBottomMarginItem, kRectSide, kPrefTextMargins.offset, 2, 0, 8191, "bottom margin"},
    {kRightMarginItem, kRectSide, kPrefTextMargins.offset, 3, 0, 8191, "right margin"},
    {kFadeTextItem, kFade, 0, 0, 0, 100, "fade amount"},
    {kMomentumTextItem, kMomentum, 0, 0, 0, 100, "momentum"},
    {kTextBoxTopItem, kRectSide, kPrefTextBoxRect.offset, 0, -32767, 32767, "text box top"},
    {kTextBoxLeftItem, kRectSide, kPrefTextBoxRect.offset, 1, -32767, 32767, "text box left"},
    {kTextBoxBottomItem, kRectSide, kPrefTextBoxRect.offset, 2, -32767, 32767, "text box bottom"},
    {kTextBoxRightItem, kRectSide, kPrefTextBoxRect.offset, 3, -32767, 32767, "text box right"},
    {kPictureTopItem, kRectSide, kPrefPictureRect.offset, 0, -32767, 32767, "picture top"},
    {kPictureLeftItem, kRectSide, kPrefPictureRect.offset, 1, -32767, 32767, "picture left"},
    {kPictureBottomItem, kRectSide, kPrefPictureRect.offset, 2, -32767, 32767, "picture bottom"},
    {kPictureRightItem, kRectSide, kPrefPictureRect.offset, 3, -32767, 32767, "picture right"},
};

// Arrow buttons and the step codes they run (the codes' table knows each field's range).
struct ArrowItem {
    SInt16 item;
    UInt16 code;
};
// The two fade arrows are missing because their code depends on which fade is chosen;
// HandlePrefsControlItem works it out. That method takes a code of 0 to mean "not an arrow", so no
// row may use 0.
constexpr ArrowItem kArrowItems[] = {
    {kSizeMoreItem, kArrowPrefsSizeUp},
    {kSizeLessItem, kArrowPrefsSizeDown},
    {kSpacingMoreItem, kArrowPrefsSpacingUp},
    {kSpacingLessItem, kArrowPrefsSpacingDown},
    {kOpacityLessItem, kArrowOpacityDown},
    {kOpacityMoreItem, kArrowOpacityUp},
    {kMomentumLessItem, kArrowMomentumDown},
    {kMomentumMoreItem, kArrowMomentumUp},
    {kTopMarginMoreItem, kArrowTopMarginUp},
    {kTopMarginLessItem, kArrowTopMarginDown},
    {kLeftMarginMoreItem, kArrowLeftMarginUp},
    {kLeftMarginLessItem, kArrowLeftMarginDown},
    {kBottomMarginMoreItem, kArrowBottomMarginUp},
    {kBottomMarginLessItem, kArrowBottomMarginDown},
    {kRightMarginMoreItem, kArrowRightMarginUp},
    {kRightMarginLessItem, kArrowRightMarginDown},
    {kTextBoxTopMoreItem, kArrowTextBoxTopUp},
    {kTextBoxTopLessItem, kArrowTextBoxTopDown},
    {kTextBoxLeftMoreItem, kArrowTextBoxLeftUp},
    {kTextBoxLeftLessItem, kArrowTextBoxLeftDown},
    {kTextBoxBottomMoreItem, kArrowTextBoxBottomUp},
    {kTextBoxBottomLessItem, kArrowTextBoxBottomDown},
    {kTextBoxRightMoreItem, kArrowTextBoxRightUp},
    {kTextBoxRightLessItem, kArrowTextBoxRightDown},
    {kPictureTopMoreItem, kArrowPictureTopUp},
    {kPictureTopLessItem, kArrowPictureTopDown},
    {kPictureLeftMoreItem, kArrowPictureLeftUp},
    {kPictureLeftLessItem, kArrowPictureLeftDown},
    {kPictureBottomMoreItem, kArrowPictureBottomUp},
    {kPictureBottomLessItem, kArrowPictureBottomDown},
    {kPictureRightMoreItem, kArrowPictureRightUp},
    {kPictureRightLessItem, kArrowPictureRightDown},
};

// Any side other than 0, 1 or 2 counts as the right one. SetSide must keep the same numbering, or
// a field would show one side and store another.
SInt16 SideOf(const Rect& r, SInt16 side) {
    return side == 0 ? r.top : side == 1 ? r.left : side == 2 ? r.bottom : r.right;
}
// The conditional picks the member itself and not its value, so the assignment lands in r. With
// side 2, for example, r.bottom becomes v and the other three sides stay.
void SetSide(Rect& r, SInt16 side, SInt16 v) {
    (side == 0 ? r.top : side == 1 ? r.left : side == 2 ? r.bottom : r.right) = v;
}

// Gives what a typed field should show, from the working settings. Size and spacing depend on
// gScrollEditRadio and the fade on gFadedSelectRadio, so those fields must be filled again
// whenever their radio changes.
SInt32 FieldSetting(const NumberField& f) {
    const PrefsRecord& p = gPrefsWorking;
    const TextFormatBlock format = GetPref(p, PrefsDialogFormatField(gScrollEditRadio));
    switch (f.kind) {
    case kRectSide:
        return SideOf(GetPref(p, PrefRect{f.offset}), f.side);
    case kOpacity:
        return GetPref(p, kPrefScrollingOpacity);
    case kFade:
        return GetPref(p, gFadedSelectRadio ? kPrefTextFade : kPrefBackgroundFade);
    case kMomentum:
        return GetPref(p, kPrefMomentumAmount);
    case kSize:
        return format.size;
    case kSpacing:
        return format.lineSpacing;
    }
    return 0;
}

// The counterpart of FieldSetting, choosing its target by the same two radios. It does not check
// v: callers pass numbers already held to the row's limits. Rectangles and formats are read whole,
// changed in one member and stored whole, so their other members survive.
void SetFieldSetting(const NumberField& f, SInt32 v) {
    PrefsRecord& p = gPrefsWorking;
    const PrefFormat formatField = PrefsDialogFormatField(gScrollEditRadio);
    TextFormatBlock format = GetPref(p, formatField);
    switch (f.kind) {
    case kRectSide: {
        Rect r = GetPref(p, PrefRect{f.offset});
        SetSide(r, f.side, SInt16(v));
        SetPref(p, PrefRect{f.offset}, r);
        break;
    }
    case kOpacity:
        SetPref(p, kPrefScrollingOpacity, SInt16(v));
        // The sliders' copy has to change together with the record, here and for the fades and
        // momentum below, or slider and field would disagree.
        ssaveScrollWinOpacity = SInt16(v);
        break;
    case kFade:
        SetPref(p, gFadedSelectRadio ? kPrefTextFade : kPrefBackgroundFade, SInt16(v));
        (gFadedSelectRadio ? ssaveFadeTextAmount : ssaveFadeBackAmount) = SInt16(v);
        break;
    case kMomentum:
        SetPref(p, kPrefMomentumAmount, v);
        ssaveMomentumAmount = SInt16(v);
        break;
    case kSize:
        format.size = SInt16(v);
        SetPref(p, formatField, format);
        break;
    case kSpacing:
        format.lineSpacing = SInt16(v);
        SetPref(p, formatField, format);
        break;
    }
}

// A whole number, optionally signed, of at most nine digits; blanks around it are allowed.
std::optional<SInt32> WholeNumber(DialogPtr dialog, SInt16 item) {
    Str255 text;
    GetDialogItemText(dialog, item, text);
    std::string s(PStringView(text));
    const size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos) return std::nullopt;
    // Only spaces are trimmed. For " -12 " first is 1 and the last non-space is at 3, so three
    // characters remain, "-12", which gives digits "12" and the result -12. The early return above
    // ensures that s[0] exists afterwards.
    s = s.substr(first, s.find_last_not_of(' ') - first + 1);
    const bool negative = s[0] == '-';
    const std::string digits = negative || s[0] == '+' ? s.substr(1) : s;
    // Nine digits make at most 999999999, which fits an SInt32, so std::stoi cannot overflow or
    // throw here. Leading zeros count towards the nine, and a lone sign is refused because no
    // digits are left.
    if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const SInt32 value = std::stoi(digits);
    return negative ? -value : value;
}

// Unreadable text and a number outside the limits both come back empty, so callers treat them
// alike. The limits themselves are accepted.
std::optional<SInt32> ValidNumber(DialogPtr dialog, SInt16 item, SInt32 lowest, SInt32 highest) {
    const std::optional<SInt32> v = WholeNumber(dialog, item);
    if (!v || *v < lowest || *v > highest) return std::nullopt;
    return v;
}
std::optional<SInt32> ValidField(DialogPtr dialog, const NumberField& f) {
    return ValidNumber(dialog, f.item, f.lowest, f.highest);
}

// Returns the first pane that has the item, which is pane 0 for the shared items. An item in no
// pane gives the current one, so RefuseField then stays where it is.
SInt16 PaneOf(SInt16 item) {
    for (SInt16 pane = 0; pane < kPrefsPaneCount; ++pane)
        if (ItemInPane(item, pane)) return pane;
    return sWhichSet;
}

// Refuses a field: the message, then the field shown and selected for correcting.
bool RefuseField(DialogPtr dialog, SInt16 item, const std::string& message) {
    DoErrorMessageUtf8(message);
    // The pane must be changed before the text is selected, since the field may be hidden in
    // another one. ShowHidePrefControls works from sWhichSet, so that is set first; the tabs and
    // the pane's frame are then redrawn to match.
    if (PaneOf(item) != sWhichSet) {
        sWhichSet = PaneOf(item);
        ShowHidePrefControls(dialog);
        for (SInt16 tab = kFirstTabItem; tab <= kLastTabItem; ++tab)
            RedrawPrefsItem(dialog, tab);
        const Rect frame = PrefsPaneFrame(dialog);
        InvalWindowRect(GetDialogWindow(dialog), &frame);
    }
    // From 0 to 32767 covers the whole text, so typing replaces it.
    SelectDialogItemText(dialog, item, 0, 32767);
    return false;
}

// Refuses a typed field that is not a whole number in its range.
bool RefuseNumber(DialogPtr dialog, SInt16 item, const char* name, SInt32 lowest, SInt32 highest) {
    return RefuseField(dialog, item,
                       std::string("The ") + name + " must be a whole number from " + std::to_string(lowest) +
                           " to " + std::to_string(highest) + ".");
}

// Checks the stored rectangle and not the text, so the four fields must have been read into the
// working settings first. Equal sides pass: top 100 with bottom 100 is accepted, while bottom 90
// is refused. It is the bottom or right field that gets selected, even if the top or left was the
// one mistyped.
bool RectFieldsAreOrdered(DialogPtr dialog, PrefRect field, SInt16 bottomItem, SInt16 rightItem,
                          const char* what) {
    const Rect r = GetPref(gPrefsWorking, field);
    if (r.bottom < r.top)
        return RefuseField(dialog, bottomItem,
                           std::string("The ") + what + "’s bottom must not be above its top.");
    if (r.right < r.left)
        return RefuseField(dialog, rightItem,
                           std::string("The ") + what + "’s right edge must not be left of its left edge.");
    return true;
}

// The text margins must leave the prompter room for one line of its text, top to bottom and side to side;
// margins that leave none would blank the prompter.
bool MarginsLeaveRoom(DialogPtr dialog) {
    const Rect margins = GetPref(gPrefsWorking, kPrefTextMargins);
    const MarginRoom room = PrompterRoomForMargins(gPrefsWorking);
    // This is the prompter's own format, whichever window gScrollEditRadio has chosen for the size
    // and spacing fields.
    const TextFormatBlock format = GetPref(gPrefsWorking, kPrefPrompterFormat);
    // Line spacing is a percentage of the size, and less than 100 counts as 100. Size 48 at 150
    // gives 72 pixels, and at 80 it gives 48. The largest settings, 32767 at 1000, give 327670, so
    // the value is capped at 32767 before it is narrowed to SInt16 below.
    const int line = std::max(1, int(format.size) * std::max(100, int(format.lineSpacing)) / 100);
    if (MarginsLeaveALine(margins, room, SInt16(std::min(line, 32767)))) return true;
    // A line taller or wider than the whole prompter is the size's doing, not the margins'.
    if (!MarginsLeaveALine(Rect{}, room, SInt16(std::min(line, 32767)))) return true;
    // True means the top and bottom pair is at fault, and it is reported first when both pairs
    // are. With a height of 600, margins of 300 and 250 and a line of 72, only 50 pixels are left,
    // so the message allows 600 - 72 = 528 together.
    const bool across = int(room.height) - margins.top - margins.bottom < line;
    const int space = across ? room.height : room.width;
    const int most = std::max(0, space - line);
    const std::string sides = across ? "top and bottom" : "left and right";
    const std::string taken = std::to_string(across ? margins.top : margins.left) + " and " +
                              std::to_string(across ? margins.bottom : margins.right);
    return RefuseField(dialog, across ? kBottomMarginItem : kRightMarginItem,
                       "The " + sides + " margins of " + taken +
                           " pixels leave no room for a line of text. " + "The prompter has " +
                           std::to_string(space) + " pixels " +
                           (across ? "from top to bottom" : "from side to side") + " and a line needs " +
                           std::to_string(line) + ", so the " + sides + " margins may take " +
                           std::to_string(most) + " pixels together at most.");
}

void SetNumberField(DialogPtr dialog, const NumberField& f) {
    IntSetDlgEditValue(dialog, f.item, FieldSetting(f));
}

// Null means the item has no row in kNumberFields. The callers below dereference the result at
// once, so the items they name must keep their rows.
const NumberField* FindField(SInt16 item) {
    for (const NumberField& f : kNumberFields)
        if (f.item == item) return &f;
    return nullptr;
}

// Switches on the button whose value matches and all others of the group off; a value that matches
// none leaves the whole group off.
void SetRadioGroup(DialogPtr dialog, const RadioGroup& g) {
    SInt16 value = GetPref(gPrefsWorking, g.field);
    if (g.field.offset == kPrefStartupAction.offset) {
        // Older-looking numbers 0 and 1 are shown as 4 and 5, and 5 then as 2: a stored 0 lights
        // "nothing" and a stored 1 lights the instructions. Only the local value changes; the
        // record keeps its number until a button is clicked.
        if (value == 0 || value == 1) value = SInt16(value + 4);
        // Both ways of opening the instructions open the same document: one choice shows them.
        if (value == 5) value = 2;
    }
    for (SInt16 i = 0; i < g.count; ++i)
        SetDialogItemValue(dialog, g.items[i], g.values[i] == value ? 1 : 0);
}

// Reloading the last file "and scroll" starts scrolling: choosing it chooses "Start scrolling", and
// choosing to start in edit mode then reloads the last file without scrolling.
void KeepStartupChoicesTogether(DialogPtr dialog, SInt16 item) {
    // Remembers which setting was written, so that the loop at the end refreshes just that group.
    // Choosing edit mode while the start-up action is 3, for example, stores 6 and moves the mark
    // to the plain reload button.
    PrefShort changed{};
    if (item == kStartupReloadScrollItem) {
        SetPref(gPrefsWorking, changed = kPrefStartScrolling, 1);
    } else if (item == kStartEditModeItem && GetPref(gPrefsWorking, kPrefStartupAction) == 3) {
        SetPref(gPrefsWorking, changed = kPrefStartupAction, 6);
    } else {
        return;
    }
    for (const RadioGroup& g : kRadioGroups)
        if (g.field.offset == changed.offset) SetRadioGroup(dialog, g);
}

// The result is an index into kEditChoiceItems. If both flags are set, the separate edit window
// wins.
SInt16 EditChoice() {
    if (GetPref(gPrefsWorking, kPrefSeparateEditWindow)) return 0;
    return GetPref(gPrefsWorking, kPrefEditGroupMiddleChoice) ? 1 : 2;
}

void ShowItem(DialogPtr dialog, SInt16 item, bool shown) {
    if (shown)
        ShowDialogItem(dialog, item);
    else
        HideDialogItem(dialog, item);
}

} // namespace

bool ItemInPane(SInt16 item, SInt16 pane) {
    // Shared items are accepted before the pane number is checked, so they belong even to a pane
    // number out of range.
    if (item >= 1 && item <= kLastSharedItem) return true;
    if (pane < 0 || pane >= kPrefsPaneCount) return false;
    // A row for another pane does not settle the matter: the ranges are still searched, so an item
    // may belong to more than one pane.
    if (const PreferenceRow* row = PreferenceRowOfItem(item); row && row->pane == pane) return true;
    for (const ItemRange& r : kPaneItems[pane])
        if (item >= r.first && item <= r.last) return true;
    return false;
}

// Call this after sWhichSet changes and after any setting changes that decides whether an item is
// seen. Items of other panes are hidden in a first pass, so they are gone before those of the
// current pane appear.
void ShowHidePrefControls(DialogPtr dialog) {
    const PrefsRecord& p = gPrefsWorking;
    for (SInt16 item = kLastSharedItem + 1; item <= kLastPrefsItem; ++item)
        if (!ItemInPane(item, sWhichSet)) HideDialogItem(dialog, item);
    for (SInt16 item = kLastSharedItem + 1; item <= kLastPrefsItem; ++item) {
        if (!ItemInPane(item, sWhichSet)) continue;
        // Everything in the pane is shown unless a test below says otherwise. The tests read the
        // working settings, so an item follows a click before the dialog is accepted.
        bool shown = true;
        if (item == kShowTimesItem) shown = GetPref(p, kPrefShowInformation) == 1;
        if (item >= kEditFollowsPrompterItem && item <= kOneWindowHidesOtherItem) shown = EditChoice() == 0;
        if (item == kHideBackColorItem) shown = GetPref(p, kPrefHideBackground) != 0;
        if (item == kCueIconItem) shown = GetPref(p, kPrefCueMarkerShown) != 0;
        if (item == kChimeItem) shown = GetPref(p, kPrefChime) != 0;
        // The sizes to choose from come with the setting that uses them.
        if (item == kScreenSizeItem) shown = GetPref(p, kPrefSetScreenSize) != 0;
        if (item == kScreenSaverDelayItem || item == kScreenSaverSecondsItem || item == kScreenSaverItem)
            shown = GetPref(p, kPrefOwnScreenSaver) != 0;
        if (item == kMomentumSliderItem || item == kMomentumTextItem || item == kMomentumLessItem ||
            item == kMomentumMoreItem)
            shown = GetPref(p, kPrefMomentum) != 0;
        // The background's own items come with its kind.
        const SInt16 kind = GetPref(p, kPrefBackgroundKind);
        // Kind 3 shows the check box, the choose button and the movie loop item; kind 2 shows just
        // the falling items; kind 4 has only the check box and kind 5 only the choose button.
        if (item == kKindCheckItem) shown = kind == 1 || kind == 3 || kind == 4;
        if (item == kChooseBackgroundItem) shown = kind == 1 || kind == 3 || kind == 5;
        if (item == kMovieLoopsItem) shown = kind == 3;
        if (item == kFallingOption1Item || item == kFallingOption2Item || item == kFallingCharsLabelItem)
            shown = kind == 2;
        ShowItem(dialog, item, shown);
    }
    Str255 label;
    // One label item serves two meanings: kinds above kHighlightLine get the reading width text,
    // the others the highlight colour text. If the string cannot be fetched, the label keeps what
    // it had.
    if (GetOrvalisString(kProgramTexts,
                         GetPref(p, kPrefHighlightKind) > kHighlightLine ? kReadingWidthLabel
                                                                         : kHighlightColorLabel,
                         label))
        SetDialogItemText(dialog, kHighlightColorLabelItem, label);
}

// Refills the two fields whose settings depend on gScrollEditRadio, without touching the rest of
// the dialog.
void SetFormatFields(DialogPtr dialog) {
    SetNumberField(dialog, *FindField(kSizeEditItem));
    SetNumberField(dialog, *FindField(kSpacingEditItem));
}

// Fills the controls from the working settings. Check boxes show any value other than zero as on,
// since a setting such as the own screen saver holds a choice and not just 0 or 1.
void SetPrefsControls(DialogPtr dialog) {
    const PrefsRecord& p = gPrefsWorking;
    for (const PreferenceRow& row : kPreferenceRows)
        if (row.control == PrefControl::kCheck)
            SetDialogItemValue(dialog, row.item, GetPref(p, row) ? 1 : 0);
        else if (row.control == PrefControl::kField)
            IntSetDlgEditValue(dialog, row.item, GetPref(p, row));
    for (const RadioGroup& g : kRadioGroups)
        SetRadioGroup(dialog, g);
    for (SInt16 i = 0; i < 3; ++i)
        SetDialogItemValue(dialog, kEditChoiceItems[i], EditChoice() == i ? 1 : 0);
    // A rotation of 0 leaves both turn buttons off; 1 lights the left one and 2 the right one.
    SetDialogItemValue(dialog, kTurnLeftItem, GetPref(p, kPrefPictureRotation) == 1 ? 1 : 0);
    SetDialogItemValue(dialog, kTurnRightItem, GetPref(p, kPrefPictureRotation) == 2 ? 1 : 0);
    SetDialogItemValue(dialog, kFadeBackRadio, gFadedSelectRadio == 0 ? 1 : 0);
    SetDialogItemValue(dialog, kFadeTextRadio, gFadedSelectRadio == 1 ? 1 : 0);
    // The sliders' copies are taken afresh here because the record may have changed as a whole,
    // not through SetFieldSetting.
    ssaveScrollWinOpacity = GetPref(p, kPrefScrollingOpacity);
    ssaveFadeBackAmount = GetPref(p, kPrefBackgroundFade);
    ssaveFadeTextAmount = GetPref(p, kPrefTextFade);
    ssaveMomentumAmount = SInt16(GetPref(p, kPrefMomentumAmount));
    for (const NumberField& f : kNumberFields)
        SetNumberField(dialog, f);
    SetPrefsChoiceControls(dialog);
}

// Tries each sort of item in turn, and the first that recognises it handles it and returns true.
// False means that the item belongs to none of them and the caller still has to deal with it.
bool HandlePrefsControlItem(DialogPtr dialog, SInt16 item) {
    if (HandlePrefsChoiceItem(dialog, item)) return true;
    PrefsRecord& p = gPrefsWorking;
    if (const PreferenceRow* row = PreferenceRowOfItem(item); row && row->control == PrefControl::kCheck) {
        SetPref(p, *row, GetPref(p, *row) ? 0 : 1);
        // The own screen saver's setting is also its choice: switched on again, it takes the choice the
        // settings hold rather than the first.
        if (item == kOwnScreenSaverItem && GetPref(p, *row)) {
            // The toggle above has just stored 1. If gThePreferences holds 3, that 1 becomes 3; if
            // it holds 0, or anything outside 1 to 4, the 1 stays.
            const SInt16 held = GetPref(gThePreferences, kPrefOwnScreenSaver);
            if (held >= 1 && held <= 4) SetPref(p, *row, held);
        }
        SetDialogItemValue(dialog, item, GetPref(p, *row) ? 1 : 0);
        // Scroll-wheel control and turbo exclude each other.
        if (item == kAllowTurboItem && GetPref(p, *row)) {
            SetPref(p, kPrefWheelControl, 0);
            SetDialogItemValue(dialog, kWheelControlItem, 0);
        }
        if (item == kWheelControlItem && GetPref(p, *row)) {
            SetPref(p, kPrefAllowTurbo, 0);
            SetDialogItemValue(dialog, kAllowTurboItem, 0);
        }
        ShowHidePrefControls(dialog);
        RedrawPrefsItem(dialog, kTextSampleItem);
        RedrawPrefsItem(dialog, kScreenSampleItem);
        return true;
    }
    for (const RadioGroup& g : kRadioGroups)
        for (SInt16 i = 0; i < g.count; ++i)
            if (g.items[i] == item) {
                // The value is stored first, because KeepStartupChoicesTogether may then change
                // the other start-up group and the redraws below read the record.
                SetPref(p, g.field, g.values[i]);
                KeepStartupChoicesTogether(dialog, item);
                SetRadioGroup(dialog, g);
                ShowHidePrefControls(dialog);
                RedrawPrefsItem(dialog, kScreenSampleItem);
                return true;
            }
    for (SInt16 i = 0; i < 3; ++i)
        if (kEditChoiceItems[i] == item) {
            // Both flags are written each time, so at most one ends up set. The third choice, i of
            // 2, clears both.
            SetPref(p, kPrefSeparateEditWindow, i == 0 ? 1 : 0);
            SetPref(p, kPrefEditGroupMiddleChoice, i == 1 ? 1 : 0);
            for (SInt16 j = 0; j < 3; ++j)
                SetDialogItemValue(dialog, kEditChoiceItems[j], i == j ? 1 : 0);
            ShowHidePrefControls(dialog);
            return true;
        }
    // Background picture turns: the button that is on turns it back.
    if (item == kTurnLeftItem || item == kTurnRightItem) {
        const SInt16 turn = item == kTurnLeftItem ? 1 : 2;
        // With the left turn on (1), pressing left gives 0, while pressing right goes straight to
        // 2.
        SetPref(p, kPrefPictureRotation, GetPref(p, kPrefPictureRotation) == turn ? 0 : turn);
        SetPrefsControls(dialog);
        RedrawPrefsItem(dialog, kScreenSampleItem);
        return true;
    }
    if (item == kFadeBackRadio || item == kFadeTextRadio) {
        // The field shown holds the other fade from now on: what was typed for this one counts first.
        if (auto v = ValidField(dialog, *FindField(kFadeTextItem)))
            SetFieldSetting(*FindField(kFadeTextItem), *v);
        gFadedSelectRadio = item == kFadeTextRadio ? 1 : 0;
        SetDialogItemValue(dialog, kFadeBackRadio, gFadedSelectRadio == 0 ? 1 : 0);
        SetDialogItemValue(dialog, kFadeTextRadio, gFadedSelectRadio == 1 ? 1 : 0);
        SetNumberField(dialog, *FindField(kFadeTextItem));
        RedrawPrefsItem(dialog, kFadeSliderItem);
        return true;
    }
    const bool fadeText = gFadedSelectRadio != 0;
    // The same two arrows step either fade, so the code is chosen by the current radio. It stays 0
    // for an item that is no arrow, and the method then returns false without reading any field.
    UInt16 code = item == kFadeLessItem   ? (fadeText ? kArrowFadeTextDown : kArrowFadeBackDown)
                  : item == kFadeMoreItem ? (fadeText ? kArrowFadeTextUp : kArrowFadeBackUp)
                                          : 0;
    for (const ArrowItem& a : kArrowItems)
        if (a.item == item) code = a.code;
    if (code == 0) return false;
    // Afterwards every number field is read back, not just the one stepped, so valid numbers typed
    // elsewhere are taken too. A field that does not hold a valid number is passed over without a
    // message and its setting stays.
    PerformFunction(code);
    // The step leaves its result in the field; the working settings and the samples follow it.
    for (const NumberField& f : kNumberFields)
        if (auto v = ValidField(dialog, f)) SetFieldSetting(f, *v);
    RedrawPrefsItem(dialog, kTextSampleItem);
    RedrawPrefsItem(dialog, kScreenSampleItem);
    return true;
}

// Takes up size and spacing without complaint: text that is not yet a valid number leaves the
// setting alone. The result is true only if a number differs from the stored one, so a caller can
// tell whether anything needs to follow.
bool ReadFormatFieldsQuietly(DialogPtr dialog) {
    bool changed = false;
    for (SInt16 item : {kSizeEditItem, kSpacingEditItem}) {
        const NumberField& f = *FindField(item);
        if (auto v = ValidField(dialog, f); v && *v != FieldSetting(f)) {
            SetFieldSetting(f, *v);
            changed = true;
        }
    }
    return changed;
}

// Reads all typed fields and stops with a message at the first one refused. Fields before it have
// already been stored in the working settings by then, so false does not mean that nothing
// changed.
bool ReadPrefsFields(DialogPtr dialog) {
    for (const NumberField& f : kNumberFields) {
        const std::optional<SInt32> v = ValidField(dialog, f);
        if (!v) return RefuseNumber(dialog, f.item, f.name, f.lowest, f.highest);
        SetFieldSetting(f, *v);
    }
    for (const PreferenceRow& row : kPreferenceRows) {
        if (row.control != PrefControl::kField) continue;
        const std::optional<SInt32> v = ValidNumber(dialog, row.item, row.lowest, row.highest);
        if (!v) return RefuseNumber(dialog, row.item, row.name, row.lowest, row.highest);
        SetPref(gPrefsWorking, row, *v);
    }
    // These checks compare stored settings with each other, so they can run only after every field
    // is in. They stop at the first failure, so the user gets one message at a time; the margin
    // check also needs the new text size and spacing.
    return RectFieldsAreOrdered(dialog, kPrefTextBoxRect, kTextBoxBottomItem, kTextBoxRightItem,
                                "text box") &&
           RectFieldsAreOrdered(dialog, kPrefPictureRect, kPictureBottomItem, kPictureRightItem,
                                "picture rectangle") &&
           MarginsLeaveRoom(dialog);
}
