// Written by tools/effect_item_lists/main.py; change the tables there and run it again.
// The format palette's items by what they are, as its item lists lay them out: the rows each panel's items
// hang in, the items that take the palette's own kinds, the pop-ups and their menus, the radio groups and
// the edit fields. Only palette_items.cpp includes it; the item names come from resource_names.h.
#pragma once

#include "ebook/palette_items.h"
#include "resource_names.h"

// clang-format off
namespace format_palette_table {

// Constant tables describe the palette's items by number, so code can look up where an item hangs
// and what kind it is instead of testing item numbers itself. The rows form chains: a row hangs
// under a panel or under an item of an earlier row, often the last one, so each chain leads back
// to its panel. The other tables sort the same numbers by kind: arrows, steppers, edit fields,
// pop-ups with their menus, recent-choice buttons, sliders, strips and radios. One item can stand
// in several tables, as a colour pop-up does in the rows, the pop-up list and the colour list. A
// change in item numbering therefore touches many tables at once, and they have to move together.
struct ItemRun {
    // Both ends belong to the run, so it holds last - first + 1 items and a loop over it has to
    // run up to and including last. The pair kPalRecentTextRect1Item to kPalRecentTextRect2Item
    // shows this: the row before it ends at 216 and the row after it starts at 219, which leaves
    // 217 and 218, two items. A loop that stopped before last would drop the second button. A run
    // can't express a gap, so items that aren't consecutive need an entry of their own.
    SInt16 first, last;
};
// A numeric field's four stepping buttons, two on each side of it.
struct StepperItems {
    // The members stand in the order of their item numbers, and the tables fill them by position.
    // All four have the same type, so swapping two members here would compile without complaint
    // and give each button the other's role. The field they step is not stored: its number is the
    // one skipped between back and forward, so it can be had as back + 1 or forward - 1.
    SInt16 first, back, forward, last;
};

// Members first to last hang under the item above, panel by panel.
inline constexpr FormatPalRow kRows[] = {
    {kPalCharactersPanel, 5, kPalFontItem}, {kPalFontItem, kPalFirstRecentFontItem, kPalLastRecentFontItem},
    {kPalLastRecentFontItem, 11, kPalTextSizePopupItem},
    {kPalTextSizePopupItem, kPalFirstRecentSizeItem, kPalLastRecentSizeItem},
    {kPalLastRecentSizeItem, 22, kPalTextColorItem},
    {kPalTextColorItem, kPalFirstRecentTextColorItem, kPalLastRecentTextColorItem},
    {kPalLastRecentTextColorItem, kPalPlainFaceItem, kPalExtendedFaceItem},
    {kPalExtendedFaceItem, kPalStyledTextItem, kPalStyledTextItem}, {kPalPagePanel, 42, kPalShadowColorItem},
    {kPalShadowColorItem, kPalFirstRecentShadowColorItem, 51}, {51, 52, kPalUnderlineColorItem},
    {kPalUnderlineColorItem, kPalFirstRecentUnderlineColorItem, 61}, {61, 62, kPalStrikeColorItem},
    {kPalStrikeColorItem, kPalFirstRecentStrikeColorItem, 71}, {71, 72, kPalShadowBlurItem},
    {kPalShadowBlurItem, 74, 74}, {74, 75, 81},
    {kPalShadowWidthItem, kPalStrikeSingleItem, kPalUnderlineDoubleItem},
    {kPalUnderlineDoubleItem, 86, kPalBackColorItem}, {kPalBackColorItem, kPalFirstRecentBackColorItem, 95},
    {95, 96, kPalTextBoxColorItem}, {kPalTextBoxColorItem, kPalFirstRecentTextBoxColorItem, 105},
    {105, 106, kPalTextBoxKindItem}, {kPalTextBoxKindItem, 108, kPalBoxOpacityItem},
    {kPalBoxOpacityItem, 110, kPalTextStyleItem}, {kPalTextStyleItem, 112, kPalTextFadeItem},
    {kPalTextFadeItem, 114, kPalAlignmentItem}, {kPalAlignmentItem, 116, kPalSpacingItem},
    {kPalSpacingItem, kPalFirstRecentSpacingItem, kPalLastRecentSpacingItem},
    {kPalLastRecentSpacingItem, kPalCapitalsItem, kPalCapitalsItem},
    {kPalLayoutPanel, kPalFullScreenItem, kPalLoopingTextItem},
    {kPalLoopingTextItem, kPalPositionsFromCueItem, kPalPositionsFromCueItem},
    {kPalPositionsFromCueItem, kPalCueShownItem, kPalCuePictureItem},
    {kPalCuePictureItem, 132, kPalCuePlaceItem},
    {kPalCuePlaceItem, kPalHideBackgroundItem, kPalHideBackgroundItem},
    {kPalHideBackgroundItem, 136, kPalHideBackgroundColorItem},
    {kPalHideBackgroundColorItem, kPalFirstRecentHideColorItem, 145}, {145, 146, kPalScrollOpacityItem},
    {kPalScrollOpacityItem, 148, kPalHighlightItem}, {kPalHighlightItem, 150, kPalHighlightColorItem},
    {kPalHighlightColorItem, kPalFirstRecentHighlightColorItem, 159},
    {kPalExtrasPanel, kPalDelayedStartItem, kPalDelayedStartItem},
    {kPalDelayedStartItem, kPalChimeOnItem, kPalChimeOnItem}, {kPalChimeOnItem, 163, kPalChimeItem},
    {kPalChimeItem, kPalMomentumItem, kPalMomentumAmountItem},
    {kPalMomentumAmountItem, kPalPauseAtBookmarksItem, kPalPauseAtBookmarksItem},
    {kPalPauseAtBookmarksItem, kPalAllowHandToolItem, kPalAllowHandToolItem},
    {kPalAllowHandToolItem, kPalAllowTurboItem, kPalAllowTurboItem},
    {kPalSpecialPanel, 171, kPalTextShapeItem}, {kPalTextShapeItem, 173, 175},
    {175, kPalFirstRecentTextShapeItem, kPalLastRecentTextShapeItem},
    {kPalLastRecentTextShapeItem, kPalShapeNameItem, kPalShapeNameItem},
    {kPalShapeNameItem, 183, kPalBackgroundKindItem}, {kPalBackgroundKindItem, 185, 187},
    {187, kPalFirstRecentFileItem, kPalLastRecentFileItem},
    {kPalLastRecentFileItem, 194, kPalOpenShownFileItem},
    {kPalOpenShownFileItem, kPalClearBackgroundFileItem, kPalClearBackgroundFileItem},
    {kPalClearBackgroundFileItem, 197, kPalBackgroundFolderItem},
    {kPalBackgroundFolderItem, kPalPictureFillsItem, kPalPictureFillsItem},
    {kPalPictureFillsItem, kPalKeepProportionsItem, kPalKeepProportionsItem},
    {kPalKeepProportionsItem, kPalMovieLoopsItem, kPalMovieSoundItem}, {kPalMovieSoundItem, 203, 203},
    {203, 204, 216}, {kPalTextBoxWidthItem, kPalRecentTextRect1Item, kPalRecentTextRect2Item},
    {kPalRecentTextRect2Item, 219, 231},
    {kPalPictureBoxWidthItem, kPalRecentPictureRect1Item, kPalRecentPictureRect2Item},
    {kPalRecentPictureRect2Item, kPalMirrorItem, kPalMirrorItem},
    {kPalMirrorItem, kPalFlipItem, kPalFlipItem}, {kPalFlipItem, 236, kPalRotationItem},
    {kPalBookInfoPanel, 239, kPalBookStyleItem},
    {kPalBookStyleItem, kPalShowTitlePageItem, kPalShowTitlePageItem},
    {kPalShowTitlePageItem, kPalShowPageNumbersItem, kPalShowPageNumbersItem},
    {kPalShowPageNumbersItem, kPalShowContentsItem, kPalShowContentsItem},
    {kPalShowContentsItem, kPalShowChapterTitlesItem, kPalShowChapterTitlesItem},
    {kPalShowChapterTitlesItem, 245, kPalBookSecondNumberItem},
    {kPalBookSecondNumberItem, kPalAllowBookmarksItem, kPalAllowBookmarksItem},
    {kPalAllowBookmarksItem, kPalAllowNotesItem, kPalAllowNotesItem},
    {kPalAllowNotesItem, 251, kPalPageSizeItem}, {kPalPageSizeItem, 253, kPalPaperItem},
    {kPalPaperItem, 255, 255}, {255, kPalHeaderItem, 262}, {kPalPageWidthItem, kPalFooterItem, 264},
    {kPalFooterItem, 265, 265}, {265, kPalMarginsItem, 278}, {kPalSecondWidthItem, 279, kPalNumberStyleItem},
    {kPalNumberStyleItem, 281, kPalNumberPlaceItem}, {kPalNumberPlaceItem, 283, 283},
    {283, kPalTitlePageTextItem, kPalTitlePageTextItem}, {kPalTitlePageTextItem, 285, 285},
    {285, kPalDescriptionTextItem, kPalDescriptionTextItem}, {kPalDescriptionTextItem, 287, 287},
    {287, kPalCopyrightTextItem, kPalCopyrightTextItem}, {kPalCopyrightTextItem, 289, 289},
    {289, kPalDedicationTextItem, kPalDedicationTextItem}, {kPalDedicationTextItem, 291, 291},
    {291, kPalContentsTextItem, kPalContentsTextItem}, {kPalContentsTextItem, 293, 293},
    {293, kPalIndexTextItem, kPalIndexTextItem}, {kPalOtherTextPanel, 296, 296},
    {296, kPalCoverTextItem, kPalCoverTextItem}, {kPalCoverTextItem, 298, 298}, {298, 299, 299},
    {299, 300, 300}, {300, 301, 301}, {301, 302, 302}, {302, 303, 303}, {303, 304, 304}, {304, 305, 305},
    {305, 306, 306}, {306, 307, 307}, {307, 308, 308}, {308, 309, 309}, {309, 310, 310}, {310, 311, 311},
    {311, 312, 312}, {312, 313, 313}, {313, 314, 314}, {314, 315, 315}, {315, 316, 316}, {316, 317, 317},
    {317, 318, 318}, {318, 319, 319}, {319, 320, 320}, {320, 321, 321}, {kPalOtherTextPanel, 322, 322},
    {322, kPalNotesTextItem, kPalNotesTextItem}, {kPalChaptersPanel, 325, 330},
    {kPalChapterItem, 331, kPalChapterToItem}, {kPalChapterToItem, kPalNewChapterItem, kPalNewChapterItem},
    {kPalNewChapterItem, 336, 336}, {336, 337, 337}, {337, kPalChapterOpeningItem, kPalChapterOpeningItem},
    {kPalChapterOpeningItem, 339, 339}, {339, kPalChapterClosingItem, kPalChapterClosingItem},
    {kPalAddMediaPanel, 342, kPalAddMediaKindItem}, {kPalAddMediaKindItem, 344, kPalAddMediaChoiceItem},
    {kPalAddMediaChoiceItem, 346, kPalAddMediaFolderItem}, {kPalAddMediaFolderItem, 348, 350},
    {350, 351, kPalPreviewMediaItem}, {kPalPreviewMediaItem, kPalAddToBookItem, kPalAddToBookItem},
    {kPalViewMediaPanel, 355, kPalViewMediaKindItem}, {kPalViewMediaKindItem, 357, kPalViewMediumItem},
    {kPalViewMediumItem, kPalShowMediumItem, kPalShowMediumItem},
    {kPalShowMediumItem, kPalViewMediaPreviewItem, kPalViewMediaPreviewItem},
    {kPalViewMediaPreviewItem, kPalRemoveMediumItem, kPalRemoveMediumItem},
    {kPalSectionsPagesPanel, 363, kPalSectionItem},
    {kPalSectionItem, kPalSectionChapterItem, kPalSectionChapterItem},
    {kPalSectionChapterItem, 366, kPalSectionKindItem},
    {kPalSectionKindItem, 368, kPalSectionFirstNumberItem}, {kPalSectionFirstNumberItem, 370, 375},
    {375, 376, kPalPageToItem}, {kPalPageToItem, kPalAddPageItem, kPalInsertPageItem},
    {kPalInsertPageItem, kPalDeletePageItem, kPalDeletePageItem},
    {kPalDeletePageItem, 383, kPalPageColorItem},
    {kPalPageColorItem, kPalFirstPageColorItem, kPalLastPageColorItem},
    {kPalLastPageColorItem, kPalShapedPageItem, kPalPageShapeItem},
    {kPalPageShapeItem, kPalFirstRecentShapeItem, kPalLastRecentShapeItem},
    {kPalLastRecentShapeItem, 401, 401}, {401, kPalFirstTemplateElementItem, 403}, {403, 404, 405},
    {405, 406, 407}, {407, 408, 409}, {409, 410, 411}, {411, 412, 413}, {413, 414, 415}, {415, 416, 417},
    {417, 418, 419}, {419, 420, 421}, {421, 422, 423}, {423, 424, 425}, {425, 426, 427},
    {427, 428, kPalLastTemplateElementItem},
    {kPalLastTemplateElementItem, kPalPageLockedItem, kPalPageLockedItem},
    {kPalPageLockedItem, 431, kPalPageStyleItem}, {kPalPageStyleItem, 433, kPalElementItem},
    {kPalElementItem, kPalLayerUpItem, kPalLayerDownItem},
    {kPalLayerDownItem, kPalDeleteElementItem, kPalDeleteElementItem},
    {kPalAddModifyPanel, kPalModifyItem, kPalAddItem}, {kPalAddItem, 442, kPalElementNameItem},
    {kPalElementNameItem, 444, kPalElementKindItem}, {kPalElementKindItem, 446, kPalElementMediaKindItem},
    {kPalElementMediaKindItem, 448, kPalElementMediumItem}, {kPalElementMediumItem, 450, kPalAddElementItem},
    {kPalCustomizePanel, kPalElementVisibleItem, kPalElementLockedItem}, {kPalElementLockedItem, 455, 455},
    {455, 456, 468}, {kPalElementWidthItem, kPalRecentRect1Item, kPalRecentRect2Item},
    {kPalRecentRect2Item, kPalFitItem, kPalNaturalSizeItem}, {kPalNaturalSizeItem, 473, 475},
    {kPalClearPictureDataItem, 476, kPalElementFitItem}, {kPalElementFitItem, 478, 478}, {478, 479, 491},
    {kPalElementRectWidthItem, 492, kPalFirstVariantItem}, {kPalFirstVariantItem, 494, 495}, {495, 496, 497},
    {497, 498, 499}, {499, 500, 501}, {501, 502, 503}, {503, 504, 505}, {505, 506, 507},
    {507, 508, kPalLastVariantItem}, {kPalLastVariantItem, 510, kPalCustomOption1Item},
    {kPalCustomOption1Item, kPalCustomOutlineItem, kPalCustomColorItem},
    {kPalCustomColorItem, kPalFirstRecentCustomColorItem, 521}, {521, 522, kPalCustomFill1Item},
    {kPalCustomFill1Item, 524, kPalCustomFill2Item}, {kPalCustomFill2Item, 526, kPalLineWidthItem},
    {kPalLineWidthItem, 528, kPalCornerRadiusItem}, {kPalCornerRadiusItem, 530, kPalCustomPolygonItem},
    {kPalCustomPolygonItem, kPalPolygonItem, kPalWidgetOptionItem},
    {kPalWidgetOptionItem, 534, kPalCustomOption2Item}, {kPalCustomOption2Item, 536, kPalCustomOption3Item},
    {kPalCustomOption3Item, 538, kPalCustomOption4Item}, {kPalCustomOption4Item, 540, kPalSidesItem},
    {kPalSidesItem, 542, kPalCustomOption5Item}, {kPalCustomOption5Item, kPalBorderItem, kPalBorderItem},
    {kPalBorderItem, 545, kPalBorderStyleItem}, {kPalBorderStyleItem, kPalShadowItem, kPalShadowStyleItem},
    {kPalShadowStyleItem, 550, kPalShadowDepthItem}, {kPalShadowDepthItem, kPalFadeItem, kPalFadeItem},
    {kPalFadeItem, kPalFadeAmountItem, kPalFadeAmountItem}, {kPalFadeAmountItem, 554, kPalFadeKindItem},
    {kPalFadeKindItem, 556, kPalFadeSpeedItem}, {kPalFadeSpeedItem, 558, kPalFadeStepsItem},
    {kPalFadeStepsItem, kPalClipToPageItem, kPalClipToPageItem},
    {kPalClipToPageItem, kPalWrapTextItem, kPalWrapTextItem},
    {kPalWrapTextItem, kPalSnapToGridItem, kPalGridSizeItem},
    {kPalGridSizeItem, kPalElementHiddenItem, kPalElementPrintItem},
    {kPalElementHiddenItem, kPalElementLinkItem, kPalElementLinkKindItem},
    {kPalTextWidgetsPanel, 569, kPalWidgetFontItem},
    {kPalWidgetFontItem, kPalFirstRecentWidgetFontItem, kPalLastRecentWidgetFontItem},
    {kPalLastRecentWidgetFontItem, 575, kPalWidgetSizeItem},
    {kPalWidgetSizeItem, kPalFirstRecentWidgetSizeItem, kPalLastRecentWidgetSizeItem},
    {kPalLastRecentWidgetSizeItem, 586, kPalWidgetColorItem},
    {kPalWidgetColorItem, kPalFirstRecentWidgetColorItem, 595},
    {595, kPalWidgetPlainFaceItem, kPalWidgetExtendedFaceItem},
    {kPalWidgetExtendedFaceItem, 604, kPalWidgetShadowColorItem},
    {kPalWidgetShadowColorItem, kPalFirstRecentWidgetShadowColorItem, 613},
    {613, 614, kPalWidgetOutlineColorItem},
    {kPalWidgetOutlineColorItem, kPalFirstRecentWidgetOutlineColorItem, 623},
    {623, 624, kPalWidgetGlowColorItem}, {kPalWidgetGlowColorItem, kPalFirstRecentWidgetGlowColorItem, 633},
    {633, 634, kPalWidgetTextKindItem}, {kPalWidgetTextKindItem, 636, 636}, {636, 637, 643},
    {kPalWidgetHeightItem, kPalWidgetLeftItem, kPalWidgetBottomItem}, {kPalWidgetBottomItem, 648, 648},
    {648, kPalWidgetTextItem, kPalWidgetTextItem}, {kPalWidgetTextItem, 650, kPalWidgetAlignmentItem},
    {kPalWidgetAlignmentItem, 652, kPalWidgetSpacingItem},
    {kPalWidgetSpacingItem, kPalFirstRecentWidgetSpacingItem, kPalLastRecentWidgetSpacingItem},
    {kPalLastRecentWidgetSpacingItem, kPalWidgetEditableItem, kPalWidgetAutoSizeItem},
    {kPalWidgetAutoSizeItem, 663, kPalWidgetLimitItem}, {kPalWidgetLimitItem, 665, kPalWidgetDirectionItem},
    {kPalWidgetDirectionItem, 667, kPalWidgetBackwardItem},
    {kPalWidgetBackwardItem, 670, kPalWidgetMarginItem},
    {kPalWidgetMarginItem, kPalWidgetFrameItem, kPalWidgetFrameItem},
    {kPalWidgetFrameItem, 673, kPalWidgetFrameColorItem},
    {kPalWidgetFrameColorItem, kPalFirstRecentFrameColorItem, 682},
    {682, kPalWidgetScrollBarItem, kPalWidgetScrollBarItem},
    {kPalWidgetScrollBarItem, kPalWidgetWordWrapItem, kPalWidgetWordWrapItem},
    {kPalWidgetWordWrapItem, 685, kPalWidgetColumnsItem}, {kPalEffectsPanel, 690, kPalTintItem},
    {kPalTintItem, kPalFirstRecentTintItem, 699}, {699, 700, kPalEnterItem},
    {kPalEnterItem, 702, kPalEnterSpeedItem}, {kPalEnterSpeedItem, 704, kPalLeaveItem},
    {kPalLeaveItem, 706, kPalLeaveSpeedItem}, {kPalLeaveSpeedItem, kPalEnterEffectItem, kPalEnterEffectItem},
    {kPalEnterEffectItem, 709, kPalEnterWithItem},
    {kPalEnterWithItem, kPalLeaveEffectItem, kPalLeaveEffectItem},
    {kPalLeaveEffectItem, 712, kPalLeaveWithItem},
    {kPalLeaveWithItem, kPalHoverEffectItem, kPalHoverEffectItem},
    {kPalHoverEffectItem, 715, kPalHoverWithItem}, {kPalHoverWithItem, 717, kPalCursorItem},
    {kPalCursorItem, kPalRepeatItem, kPalRepeatOnceItem}, {kPalRepeatOnceItem, 723, kPalRepeatKindItem},
    {kPalRepeatKindItem, kPalReverseItem, kPalReverseItem},
    {kPalReverseItem, kPalSpinItem, kPalSpinCounterClockwiseItem},
    {kPalSpinCounterClockwiseItem, 730, kPalSpinKindItem}, {kPalSpinKindItem, 732, kPalSpinSpeedItem},
    {kPalSpinSpeedItem, kPalPulseItem, kPalPulseShrinkItem}, {kPalPulseShrinkItem, 738, kPalPulseKindItem},
    {kPalPulseKindItem, 740, kPalPulseSpeedItem}, {kPalPulseSpeedItem, kPalSoundItem, kPalSoundKindItem},
    {kPalEventsPanel, 745, kPalEventItem}, {kPalEventItem, kPalBookEventsItem, kPalDefaultEventsItem},
    {kPalDefaultEventsItem, kPalEventKindNameItem, kPalEventKindNameItem}, {kPalEventKindNameItem, 750, 755},
    {755, 756, kPalEventKindItem}, {kPalEventKindItem, 758, kPalEventLineItem},
    {kPalEventLineItem, 762, kPalEventStartItem}, {kPalEventStartItem, 764, 769},
    {769, 770, kPalEventPageTitleItem}, {kPalEventPageTitleItem, kPalGoToPageItem, kPalGoToPageItem},
    {kPalGoToPageItem, 773, kPalEventDelayItem}, {kPalEventDelayItem, 775, kPalEventTriggerItem},
    {kPalEventTriggerItem, 777, kPalEventColorItem}, {kPalEventColorItem, 779, kPalEventCursorItem},
    {kPalEventCursorItem, 781, kPalEventSoundItem},
    {kPalEventSoundItem, kPalCopyDefaultItem, kPalCopyDefaultItem},
    {kPalCopyDefaultItem, kPalDeleteEventItem, kPalDeleteEventItem},
    {kPalDeleteEventItem, 785, kPalActionKindItem}, {kPalActionKindItem, 787, kPalActionTargetItem},
    {kPalActionTargetItem, 789, kPalActionModeItem}, {kPalActionModeItem, 791, 796}, {796, 797, 802},
    {802, 803, kPalActionTimeItem}, {kPalActionTimeItem, 805, kPalActionElementItem},
    {kPalActionElementItem, kPalFirstRecentElementItem, kPalLastRecentElementItem},
    {kPalLastRecentElementItem, 811, 823}, {811, 824, kPalActionTransitionItem},
    {kPalActionTransitionItem, 826, 828}, {828, 829, 835}, {835, kPalWaitForClickItem, 839},
    {kPalWaitForClickNumberItem, kPalKeepRunningItem, 843},
    {kPalKeepRunningNumberItem, 844, kPalActionVolumeKindItem},
    {kPalActionVolumeKindItem, kPalActionRepeatItem, 850},
    {kPalActionRepeatNumberItem, kPalActionShowItem, 858}, {kPalShowAtSecondItem, kPalFadeInItem, 862},
    {kPalFadeInNumberItem, kPalFadeOutItem, 866},
    {kPalFadeOutNumberItem, kPalActionHideItem, kPalActionTimesKindItem}, {kPalActionTimesKindItem, 870, 872},
    {872, kPalActionToggleItem, 874}, {874, 875, kPalActionFontItem},
    {kPalActionFontItem, kPalFirstRecentActionFontItem, kPalLastRecentActionFontItem},
    {kPalLastRecentActionFontItem, 881, kPalActionSizeItem},
    {kPalActionSizeItem, kPalFirstRecentActionSizeItem, kPalLastRecentActionSizeItem},
    {kPalLastRecentActionSizeItem, 892, kPalActionColorItem},
    {kPalActionColorItem, kPalFirstRecentActionColorItem, 901}, {901, 902, kPalActionBackColorItem},
    {kPalActionBackColorItem, kPalFirstRecentActionBackColorItem, 911}, {911, 912, kPalActionOpacityItem},
    {912, 914, kPalActionAlignmentItem}, {kPalActionAlignmentItem, kPalBorderInsideItem, 917},
    {917, 918, kPalActionBorderItem}, {kPalActionBorderItem, kPalBorderOutsideItem, kPalBorderWidthItem},
    {kPalBorderWidthItem, 924, kPalCornerItem}, {kPalCornerItem, 927, kPalActionShadowItem},
    {kPalActionShadowItem, 929, kPalActionGlowItem}, {kPalActionGlowItem, 931, kPalEaseItem},
    {kPalEaseItem, 933, 933}, {933, kPalActionTextItem, kPalActionTextItem},
    {kPalActionTextItem, 935, kPalActionSoundItem}, {kPalActionSoundItem, 937, kPalActionMovieItem},
    {kPalActionMovieItem, 939, kPalActionStopItem}, {kPalActionStopItem, 941, kPalWaitItem},
    {941, 943, kPalNextItem}, {kPalNextItem, 945, 947}, {947, 948, kPalThenItem},
    {kPalThenItem, 950, kPalChainItem}, {kPalChainItem, 952, kPalSpeechItem},
    {kPalSpeechItem, 954, kPalSpeakItem}, {kPalSpeakItem, 956, kPalMusicItem},
    {kPalMusicItem, 958, kPalFadeMusicItem}, {kPalFadeMusicItem, 960, kPalSignalItem},
    {kPalSignalItem, 962, 964}, {964, 965, 967}, {967, 968, 968}, {968, kPalJumpNextItem, 974},
    {974, 975, kPalJumpRepeatItem}, {kPalJumpRepeatItem, kPalJumpBackItem, 983},
    {983, kPalRepeatCountItem, 989}, {989, kPalStopAfterItem, 995}, {995, 996, 996},
};

// The repeat arrows, each pair right after its field.
inline constexpr SInt16 kUpArrows[] = {
    77, 80, 206, 209, 212, 215, 221, 224, 227, 230, 258, 261, 268, 271, 274, 277, 458, 461, 464, 467, 481,
    484, 487, 490, 639, 642, 813, 816, 819, 822, 831, 834, 838, 842, 849, 854, 857, 861, 865,
};

// Runs parallel to kUpArrows: both arrays have 39 entries, and the entry at an index here is the
// up arrow at the same index plus one. With the field right before its pair, 76 is a field, 77 its
// up arrow and 78 its down arrow, then 79 is the next field with 80 and 81. So a down arrow's
// field is its own number minus two, an up arrow's its number minus one. Adding or removing a pair
// means changing both arrays at the same index, or every later pair falls out of step.
inline constexpr SInt16 kDownArrows[] = {
    78, 81, 207, 210, 213, 216, 222, 225, 228, 231, 259, 262, 269, 272, 275, 278, 459, 462, 465, 468, 482,
    485, 488, 491, 640, 643, 814, 817, 820, 823, 832, 835, 839, 843, 850, 855, 858, 862, 866,
};

// Each entry spans five consecutive items with the field in the middle left out. In the first one,
// 326 and 327 stand before the field, 328 is the field, and 329 and 330 follow it; in the last one
// the field is 993. None of these numbers occurs in kUpArrows or kDownArrows, so a button is
// either a repeat arrow or a stepper, and the rule that a field stands right before its arrows
// doesn't hold here: the item before 329 is the field, but the item before 327 is another button.
inline constexpr StepperItems kSteppers[] = {
    {326, 327, 329, 330}, {371, 372, 374, 375}, {751, 752, 754, 755}, {765, 766, 768, 769},
    {792, 793, 795, 796}, {798, 799, 801, 802}, {970, 971, 973, 974}, {979, 980, 982, 983},
    {985, 986, 988, 989}, {991, 992, 994, 995},
};

// The one-line fields, then the multi-line texts of the book.
inline constexpr SInt16 kLineFields[] = {
    kPalTextSizeItem, kPalShadowHeightItem, kPalShadowWidthItem, kPalSpacingEditItem, kPalCueTopItem,
    kPalTextBoxTopItem, kPalTextBoxLeftItem, kPalTextBoxHeightItem, kPalTextBoxWidthItem,
    kPalPictureBoxTopItem, kPalPictureBoxLeftItem, kPalPictureBoxHeightItem, kPalPictureBoxWidthItem,
    kPalBookFirstNumberItem, kPalBookSecondNumberItem, kPalPageHeightItem, kPalPageWidthItem,
    kPalSecondTopItem, kPalSecondLeftItem, kPalSecondHeightItem, kPalSecondWidthItem, kPalChapterItem,
    kPalChapterFromItem, kPalChapterToItem, kPalSectionFirstNumberItem, kPalPageNumberItem, kPalPageFromItem,
    kPalPageToItem, kPalElementNameItem, kPalElementTopItem, kPalElementLeftItem, kPalElementHeightItem,
    kPalElementWidthItem, kPalElementRectTopItem, kPalElementRectLeftItem, kPalElementRectHeightItem,
    kPalElementRectWidthItem, kPalLineWidthItem, kPalCornerRadiusItem, kPalSidesItem, kPalGridSizeItem,
    kPalWidgetSizeEditItem, kPalWidgetWidthItem, kPalWidgetHeightItem, kPalWidgetSpacingEditItem,
    kPalWidgetLimitItem, kPalWidgetMarginItem, kPalWidgetLinesItem, kPalWidgetColumnsItem,
    kPalEventNumberItem, kPalEventOnPageItem, kPalEventLineItem, kPalEventStartItem, kPalEventPageItem,
    kPalEventDelayItem, kPalActionChapterItem, kPalActionPageItem, kPalActionTimeItem, kPalActionTopItem,
    kPalActionLeftItem, kPalActionHeightItem, kPalActionWidthItem, kPalActionDurationItem,
    kPalActionStepsItem, kPalActionSecondStepsItem, kPalWaitForClickNumberItem, kPalKeepRunningNumberItem,
    kPalActionVolumeItem, kPalActionRepeatNumberItem, kPalShowAtItem, kPalShowAtSecondItem,
    kPalFadeInNumberItem, kPalFadeOutNumberItem, kPalActionTimesItem, kPalActionSizeEditItem,
    kPalBorderWidthItem, kPalCornerItem, kPalWaitItem, kPalAfterItem, kPalSpeakItem, kPalFadeMusicItem,
    kPalSignalNumberItem, kPalSignalValueItem, kPalJumpNextNumberItem, kPalJumpWaitItem,
    kPalJumpBackNumberItem, kPalRepeatCountNumberItem, kPalStopAfterNumberItem,
};

// The literal numbers from 299 to 321 go up in twos, because in the rows each of these texts
// alternates with an even-numbered item: 300 hangs under 299, 301 under 300, and so on. The even
// items are left out on purpose, so this stretch can't be shortened to a run from first to last.
// The last two entries are not texts of the book itself but the text of a widget and the text of
// an action. No name stands both here and in kLineFields, so a field is either one-line or
// multi-line.
inline constexpr SInt16 kTextFields[] = {
    kPalTitlePageTextItem, kPalDescriptionTextItem, kPalCopyrightTextItem, kPalDedicationTextItem,
    kPalContentsTextItem, kPalIndexTextItem, kPalCoverTextItem, 299, 301, 303, 305, 307, 309, 311, 313, 315,
    317, 319, 321, kPalNotesTextItem, kPalChapterOpeningItem, kPalChapterClosingItem, kPalWidgetTextItem,
    kPalActionTextItem,
};

// The pop-ups and their menus; the colour pop-ups in the order their menus are fitted.
inline constexpr FormatPalPopup kPopups[] = {
    {kPalFontItem, 400}, {kPalTextSizePopupItem, 401}, {kPalTextColorItem, 402}, {kPalShadowColorItem, 403},
    {kPalUnderlineColorItem, 404}, {kPalStrikeColorItem, 405}, {kPalShadowBlurItem, 427},
    {kPalBackColorItem, 406}, {kPalTextBoxColorItem, 407}, {kPalTextBoxKindItem, 408},
    {kPalTextStyleItem, 409}, {kPalAlignmentItem, 410}, {kPalSpacingItem, 411}, {kPalCuePictureItem, 412},
    {kPalCuePlaceItem, 413}, {kPalHideBackgroundColorItem, 414}, {kPalHighlightItem, 416},
    {kPalHighlightColorItem, 417}, {kPalChimeItem, 418}, {kPalTextShapeItem, 419},
    {kPalBackgroundKindItem, 420}, {kPalBackgroundFolderItem, 426}, {kPalRotationItem, 421},
    {kPalBookStyleItem, 428}, {kPalPageSizeItem, 429}, {kPalPaperItem, 430}, {kPalNumberStyleItem, 510},
    {kPalNumberPlaceItem, 511}, {kPalAddMediaKindItem, 431}, {kPalAddMediaChoiceItem, 432},
    {kPalAddMediaFolderItem, 433}, {kPalViewMediaKindItem, 435}, {kPalViewMediumItem, 436},
    {kPalSectionItem, kPalSectionKindsMenu}, {kPalSectionKindItem, 470}, {kPalPageColorItem, 438},
    {kPalPageShapeItem, 471}, {kPalPageStyleItem, 506}, {kPalElementItem, 440}, {kPalElementKindItem, 441},
    {kPalElementMediaKindItem, 442}, {kPalElementMediumItem, 443}, {kPalElementFitItem, 472},
    {kPalFirstVariantItem, 507}, {495, 526}, {497, 527}, {499, 528}, {501, 529}, {503, 530}, {505, 532},
    {507, 525}, {kPalLastVariantItem, 533}, {kPalCustomOption1Item, 534}, {kPalCustomColorItem, 535},
    {kPalCustomFill1Item, 536}, {kPalCustomFill2Item, 508}, {kPalCustomPolygonItem, 509},
    {kPalWidgetOptionItem, 537}, {kPalCustomOption2Item, 538}, {kPalCustomOption3Item, 531},
    {kPalCustomOption4Item, 539}, {kPalCustomOption5Item, 540}, {kPalBorderStyleItem, 505},
    {kPalShadowStyleItem, 455}, {kPalShadowDepthItem, 456}, {kPalFadeKindItem, 457}, {kPalFadeSpeedItem, 458},
    {kPalFadeStepsItem, 512}, {kPalElementLinkKindItem, 513}, {kPalWidgetFontItem, 444},
    {kPalWidgetSizeItem, 445}, {kPalWidgetColorItem, 446}, {kPalWidgetShadowColorItem, 447},
    {kPalWidgetOutlineColorItem, 448}, {kPalWidgetGlowColorItem, 449}, {kPalWidgetTextKindItem, 450},
    {kPalWidgetAlignmentItem, 451}, {kPalWidgetSpacingItem, 452}, {kPalWidgetDirectionItem, 453},
    {kPalWidgetFrameColorItem, 454}, {kPalTintItem, 459}, {kPalEnterItem, 460}, {kPalLeaveItem, 461},
    {kPalEnterWithItem, 514}, {kPalLeaveWithItem, 515}, {kPalHoverWithItem, 516}, {kPalCursorItem, 517},
    {kPalRepeatKindItem, 518}, {kPalSpinKindItem, 519}, {kPalSpinSpeedItem, 520}, {kPalPulseKindItem, 521},
    {kPalPulseSpeedItem, 522}, {kPalSoundKindItem, 523}, {kPalEventItem, 491}, {kPalEventKindItem, 473},
    {kPalEventTriggerItem, 492}, {kPalEventColorItem, 478}, {kPalEventCursorItem, 479},
    {kPalEventSoundItem, 480}, {kPalActionKindItem, 462}, {kPalActionTargetItem, 464},
    {kPalActionModeItem, 493}, {kPalActionElementItem, 483}, {kPalActionTransitionItem, 494},
    {kPalActionVolumeKindItem, 468}, {kPalActionTimesKindItem, 467}, {kPalActionFontItem, 486},
    {kPalActionSizeItem, 487}, {kPalActionColorItem, 488}, {kPalActionBackColorItem, 489},
    {kPalActionAlignmentItem, 490}, {kPalActionBorderItem, 497}, {kPalActionShadowItem, 481},
    {kPalActionGlowItem, 482}, {kPalEaseItem, 498}, {kPalActionSoundItem, 501}, {kPalActionMovieItem, 502},
    {kPalActionStopItem, 503}, {kPalNextItem, 495}, {kPalThenItem, 465}, {kPalChainItem, 484},
    {kPalSpeechItem, 485}, {kPalMusicItem, 466}, {kPalSignalItem, 496}, {kPalJumpRepeatItem, 499},
};

// Every item here also has an entry in kPopups, and that is where its menu number comes from:
// kPalPageColorItem, for one, leads to menu 438. A new colour pop-up therefore needs both entries,
// since this list alone gives no menu. The order follows the items and not the menu numbers;
// kPalCustomColorItem, with menu 535, stands between the page colour at 438 and the widget colour
// at 446. Anything that walks this list should not expect ascending menus.
inline constexpr SInt16 kColorPopups[] = {
    kPalTextColorItem, kPalShadowColorItem, kPalUnderlineColorItem, kPalStrikeColorItem, kPalBackColorItem,
    kPalTextBoxColorItem, kPalHideBackgroundColorItem, kPalHighlightColorItem, kPalPageColorItem,
    kPalCustomColorItem, kPalWidgetColorItem, kPalWidgetShadowColorItem, kPalWidgetOutlineColorItem,
    kPalWidgetGlowColorItem, kPalWidgetFrameColorItem, kPalTintItem, kPalEventColorItem, kPalActionColorItem,
    kPalActionBackColorItem,
};

// Each run repeats the members of the row in kRows that hangs directly under a colour pop-up, so
// both have to change when the number of colours beside a pop-up changes. The runs keep the order
// of kColorPopups, but there are 18 of them for 19 pop-ups: kPalEventColorItem has none, as its
// row goes straight on to the cursor item. Up to the tint run an index fits both arrays; after it
// they differ by one, so the action colour is entry 16 here and entry 17 there. Pairing the two by
// index would go wrong at that point.
inline constexpr ItemRun kIndicatorLights[] = {
    {kPalFirstRecentTextColorItem, kPalLastRecentTextColorItem}, {kPalFirstRecentShadowColorItem, 51},
    {kPalFirstRecentUnderlineColorItem, 61}, {kPalFirstRecentStrikeColorItem, 71},
    {kPalFirstRecentBackColorItem, 95}, {kPalFirstRecentTextBoxColorItem, 105},
    {kPalFirstRecentHideColorItem, 145}, {kPalFirstRecentHighlightColorItem, 159},
    {kPalFirstPageColorItem, kPalLastPageColorItem}, {kPalFirstRecentCustomColorItem, 521},
    {kPalFirstRecentWidgetColorItem, 595}, {kPalFirstRecentWidgetShadowColorItem, 613},
    {kPalFirstRecentWidgetOutlineColorItem, 623}, {kPalFirstRecentWidgetGlowColorItem, 633},
    {kPalFirstRecentFrameColorItem, 682}, {kPalFirstRecentTintItem, 699},
    {kPalFirstRecentActionColorItem, 901}, {kPalFirstRecentActionBackColorItem, 911},
};

// Sizes, spacings, rectangles and elements share this kind, while recent colours, pictures and
// fonts are kept in tables of their own. Each run matches one row of kRows exactly, so the two
// must be changed together. The runs differ in length: the three rectangle runs are pairs, so code
// should take the length from first and last rather than assume one count for them all.
inline constexpr ItemRun kRecentValueButtons[] = {
    {kPalFirstRecentSizeItem, kPalLastRecentSizeItem},
    {kPalFirstRecentSpacingItem, kPalLastRecentSpacingItem},
    {kPalRecentTextRect1Item, kPalRecentTextRect2Item},
    {kPalRecentPictureRect1Item, kPalRecentPictureRect2Item}, {kPalRecentRect1Item, kPalRecentRect2Item},
    {kPalFirstRecentWidgetSizeItem, kPalLastRecentWidgetSizeItem},
    {kPalFirstRecentWidgetSpacingItem, kPalLastRecentWidgetSpacingItem},
    {kPalFirstRecentElementItem, kPalLastRecentElementItem},
    {kPalFirstRecentActionSizeItem, kPalLastRecentActionSizeItem},
};

// The file run follows 187 and the next row resumes at 194, so it covers items 188 to 193, six
// pictures. The first two runs hang not under a pop-up but under the right-hand arrow of a picture
// strip: 173 and 175 enclose the shape strip, and 185 and 187 the background strip. The third
// hangs directly under kPalPageShapeItem, which has no strip. The strip for adding media has no
// run here, because the row after its second arrow, 350, goes on with other items.
inline constexpr ItemRun kRecentPictureItems[] = {
    {kPalFirstRecentTextShapeItem, kPalLastRecentTextShapeItem},
    {kPalFirstRecentFileItem, kPalLastRecentFileItem}, {kPalFirstRecentShapeItem, kPalLastRecentShapeItem},
};

// One run for each font pop-up, in the order of their items: the text font, the widget font and
// the action font, whose menus in kPopups are 400, 444 and 486. Each run ends right before the
// next row's first item, so the last buttons are 10, 574 and 880. A fourth font pop-up would need
// a run here, an entry in kPopups and a larger kFormatPaletteFontMenuCount.
inline constexpr ItemRun kFontButtons[] = {
    {kPalFirstRecentFontItem, kPalLastRecentFontItem},
    {kPalFirstRecentWidgetFontItem, kPalLastRecentWidgetFontItem},
    {kPalFirstRecentActionFontItem, kPalLastRecentActionFontItem},
};

// Names don't tell a slider from a pop-up: kPalEnterSpeedItem and kPalLeaveSpeedItem are sliders,
// whereas kPalFadeSpeedItem, kPalSpinSpeedItem and kPalPulseSpeedItem stand in kPopups and have
// menus. An item belongs in one of the two lists, not in both. Seven of these sliders also carry
// the row below them. The exception is kPalActionOpacityItem: the row starting at 914 hangs under
// 912, the first member of the slider's own row, so moving that slider does not by itself move
// what follows.
inline constexpr SInt16 kSliders[] = {
    kPalBoxOpacityItem, kPalTextFadeItem, kPalScrollOpacityItem, kPalMomentumAmountItem, kPalFadeAmountItem,
    kPalEnterSpeedItem, kPalLeaveSpeedItem, kPalActionOpacityItem,
};

// Strips of sliding pictures, each between its two arrows.
inline constexpr SInt16 kStrips[] = {
    kPalShapeStripItem, kPalBackgroundStripItem, kPalAddMediaStripItem,
};

// The first items of the rows of eight face boxes and of four line-style radios.
inline constexpr SInt16 kFaceBoxes[] = {
    kPalPlainFaceItem, kPalWidgetPlainFaceItem,
};

// Only the first number is stored, so the four radios of a row must stay consecutive: the first
// row is 82 to 85, with the next row starting at 86, and the second is 644 to 647, followed by
// 648. Four radios side by side are not one choice of four. Each row holds two groups of two in
// kRadioGroups, groups 1 and 2 for strike and underline, and groups 5 and 6 for left or right and
// top or bottom, so one radio of each pair can be set at the same time.
inline constexpr SInt16 kLineRadios[] = {
    kPalStrikeSingleItem, kPalWidgetLeftItem,
};

// The line thickness arrows and the colour swatch of the events panel.
inline constexpr SInt16 kLineUpItem = 918, kLineDownItem = 924, kColorSwatchItem = 968;
// Takes its number from the named item, so it follows when that item is renumbered. The three
// constants above it are plain numbers and have to be changed by hand together with the rows that
// mention 918, 924 and 968.
inline constexpr SInt16 kPreviewItem = kPalViewMediaPreviewItem;

// The radio groups, by the number the palette gives each.
struct RadioGroup {
    // This is an identifier and not an index into kRadioGroups. The numbers go from 1 to 13 but 3
    // is not used, so from the third entry on they run two ahead of the index: entry 2 is group 4
    // and entry 11 is group 13. A group has to be found by comparing this member.
    SInt16 group;
    // Unused places at the end are zero, because an initialiser with fewer values than the array
    // has leaves the rest zero. A group of two such as {1, {kPalStrikeSingleItem,
    // kPalStrikeDoubleItem}} therefore holds a 0 in its third place, and a loop over the array has
    // to stop there or skip it rather than treat 0 as an item. Only group 9 fills all three
    // places. A group of four would not compile until the array is made larger.
    SInt16 items[3];
};
// The items are listed one by one because a group need not be a run of neighbours. In group 9 the
// show, hide and toggle radios lie in three different rows, with number fields and their arrows
// between them, and the two border radios of group 10 are split over two rows as well. Giving
// first and last for such a group would sweep in the items between. Each radio stands in one group
// only, so looking an item up gives at most one group, and its other non-zero items are the ones
// it is an alternative to.
inline constexpr RadioGroup kRadioGroups[] = {
    {1, {kPalStrikeSingleItem, kPalStrikeDoubleItem}},
    {2, {kPalUnderlineSingleItem, kPalUnderlineDoubleItem}}, {4, {kPalModifyItem, kPalAddItem}},
    {5, {kPalWidgetLeftItem, kPalWidgetRightItem}}, {6, {kPalWidgetTopItem, kPalWidgetBottomItem}},
    {7, {kPalWidgetForwardItem, kPalWidgetBackwardItem}}, {8, {kPalBookEventsItem, kPalDefaultEventsItem}},
    {9, {kPalActionShowItem, kPalActionHideItem, kPalActionToggleItem}},
    {10, {kPalBorderInsideItem, kPalBorderOutsideItem}}, {11, {kPalRepeatLoopItem, kPalRepeatOnceItem}},
    {12, {kPalSpinClockwiseItem, kPalSpinCounterClockwiseItem}},
    {13, {kPalPulseGrowItem, kPalPulseShrinkItem}},
};

} // namespace format_palette_table
// clang-format on
