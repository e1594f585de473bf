"""Names of the format palette's edit fields, recent-value runs and the items the formatting clicks handle."""
NAMES = {
    # The characters panel.
    7: "kPalFirstRecentFontItem", 10: "kPalLastRecentFontItem", 13: "kPalTextSizePopupItem",
    14: "kPalFirstRecentSizeItem", 21: "kPalLastRecentSizeItem", 23: "kPalTextColorItem",
    24: "kPalFirstRecentTextColorItem", 31: "kPalLastRecentTextColorItem", 32: "kPalPlainFaceItem",
    33: "kPalBoldFaceItem", 39: "kPalExtendedFaceItem", 40: "kPalStyledTextItem",
    # The page panel's colour pop-ups, each followed by its eight recent colours.
    43: "kPalShadowColorItem", 44: "kPalFirstRecentShadowColorItem", 53: "kPalUnderlineColorItem",
    54: "kPalFirstRecentUnderlineColorItem", 63: "kPalStrikeColorItem", 64: "kPalFirstRecentStrikeColorItem",
    87: "kPalBackColorItem", 88: "kPalFirstRecentBackColorItem", 97: "kPalTextBoxColorItem",
    98: "kPalFirstRecentTextBoxColorItem", 119: "kPalFirstRecentSpacingItem", 124: "kPalLastRecentSpacingItem",
    # The layout panel's colours.
    137: "kPalHideBackgroundColorItem", 138: "kPalFirstRecentHideColorItem", 151: "kPalHighlightColorItem",
    152: "kPalFirstRecentHighlightColorItem",
    # The extras panel.
    161: "kPalDelayedStartItem", 162: "kPalChimeOnItem", 165: "kPalMomentumItem", 166: "kPalMomentumAmountItem",
    167: "kPalPauseAtBookmarksItem", 168: "kPalAllowHandToolItem", 169: "kPalAllowTurboItem",
    # The special panel: recent shapes and files, the shown file, the text and picture boxes.
    176: "kPalFirstRecentTextShapeItem", 181: "kPalLastRecentTextShapeItem", 182: "kPalShapeNameItem",
    188: "kPalFirstRecentFileItem", 193: "kPalLastRecentFileItem", 195: "kPalOpenShownFileItem",
    198: "kPalBackgroundFolderItem", 205: "kPalTextBoxTopItem", 208: "kPalTextBoxLeftItem",
    211: "kPalTextBoxHeightItem", 214: "kPalTextBoxWidthItem", 217: "kPalRecentTextRect1Item",
    218: "kPalRecentTextRect2Item", 220: "kPalPictureBoxTopItem", 223: "kPalPictureBoxLeftItem",
    226: "kPalPictureBoxHeightItem", 229: "kPalPictureBoxWidthItem", 232: "kPalRecentPictureRect1Item",
    233: "kPalRecentPictureRect2Item",
    # The other texts' last, the page colours' first.
    323: "kPalNotesTextItem", 385: "kPalFirstPageColorItem",
    # The customize panel: the element's two rectangles, the medium's options and the shape's numbers.
    457: "kPalElementTopItem", 460: "kPalElementLeftItem", 463: "kPalElementHeightItem",
    466: "kPalElementWidthItem", 480: "kPalElementRectTopItem", 483: "kPalElementRectLeftItem",
    486: "kPalElementRectHeightItem", 489: "kPalElementRectWidthItem",
    # The medium's variant pop-ups stand every second item from the first.
    493: "kPalFirstVariantItem", 509: "kPalLastVariantItem", 513: "kPalCustomColorItem",
    514: "kPalFirstRecentCustomColorItem", 527: "kPalLineWidthItem", 529: "kPalCornerRadiusItem",
    541: "kPalSidesItem", 563: "kPalGridSizeItem",
    # The text widgets panel.
    571: "kPalFirstRecentWidgetFontItem", 574: "kPalLastRecentWidgetFontItem", 576: "kPalWidgetSizeEditItem",
    578: "kPalFirstRecentWidgetSizeItem", 585: "kPalLastRecentWidgetSizeItem", 587: "kPalWidgetColorItem",
    588: "kPalFirstRecentWidgetColorItem", 596: "kPalWidgetPlainFaceItem", 597: "kPalWidgetBoldFaceItem",
    605: "kPalWidgetShadowColorItem", 606: "kPalFirstRecentWidgetShadowColorItem",
    615: "kPalWidgetOutlineColorItem", 616: "kPalFirstRecentWidgetOutlineColorItem",
    625: "kPalWidgetGlowColorItem", 626: "kPalFirstRecentWidgetGlowColorItem", 638: "kPalWidgetWidthItem",
    641: "kPalWidgetHeightItem", 644: "kPalWidgetLeftItem", 645: "kPalWidgetRightItem", 646: "kPalWidgetTopItem",
    647: "kPalWidgetBottomItem", 649: "kPalWidgetTextItem", 653: "kPalWidgetSpacingEditItem",
    655: "kPalFirstRecentWidgetSpacingItem", 660: "kPalLastRecentWidgetSpacingItem", 664: "kPalWidgetLimitItem",
    668: "kPalWidgetForwardItem", 669: "kPalWidgetBackwardItem", 671: "kPalWidgetMarginItem",
    674: "kPalWidgetFrameColorItem", 675: "kPalFirstRecentFrameColorItem", 686: "kPalWidgetLinesItem",
    688: "kPalWidgetColumnsItem",
    # The effects panel.
    691: "kPalTintItem", 692: "kPalFirstRecentTintItem", 721: "kPalRepeatLoopItem", 722: "kPalRepeatOnceItem",
    728: "kPalSpinClockwiseItem", 729: "kPalSpinCounterClockwiseItem", 736: "kPalPulseGrowItem",
    737: "kPalPulseShrinkItem",
    # The events and actions panel.
    749: "kPalEventKindNameItem", 759: "kPalEventOnPageItem", 761: "kPalEventLineItem", 763: "kPalEventStartItem",
    771: "kPalEventPageTitleItem", 774: "kPalEventDelayItem", 786: "kPalActionKindItem",
    788: "kPalActionTargetItem", 790: "kPalActionModeItem", 804: "kPalActionTimeItem",
    807: "kPalFirstRecentElementItem", 812: "kPalActionTopItem", 815: "kPalActionLeftItem",
    818: "kPalActionHeightItem", 821: "kPalActionWidthItem", 825: "kPalActionTransitionItem",
    827: "kPalActionDurationItem", 830: "kPalActionStepsItem", 833: "kPalActionSecondStepsItem",
    836: "kPalWaitForClickItem", 837: "kPalWaitForClickNumberItem", 840: "kPalKeepRunningItem",
    841: "kPalKeepRunningNumberItem", 845: "kPalActionVolumeItem", 846: "kPalActionVolumeKindItem",
    847: "kPalActionRepeatItem", 848: "kPalActionRepeatNumberItem", 853: "kPalShowAtItem",
    856: "kPalShowAtSecondItem", 859: "kPalFadeInItem", 860: "kPalFadeInNumberItem", 863: "kPalFadeOutItem",
    864: "kPalFadeOutNumberItem", 869: "kPalActionTimesKindItem", 871: "kPalActionTimesItem",
    877: "kPalFirstRecentActionFontItem", 882: "kPalActionSizeEditItem", 884: "kPalFirstRecentActionSizeItem",
    893: "kPalActionColorItem", 894: "kPalFirstRecentActionColorItem", 903: "kPalActionBackColorItem",
    904: "kPalFirstRecentActionBackColorItem", 913: "kPalActionOpacityItem", 920: "kPalActionBorderItem",
    923: "kPalBorderWidthItem", 926: "kPalCornerItem", 928: "kPalActionShadowItem", 930: "kPalActionGlowItem",
    932: "kPalEaseItem", 934: "kPalActionTextItem", 936: "kPalActionSoundItem", 938: "kPalActionMovieItem",
    940: "kPalActionStopItem", 942: "kPalWaitItem", 944: "kPalNextItem", 946: "kPalAfterItem",
    949: "kPalThenItem", 951: "kPalChainItem", 953: "kPalSpeechItem", 955: "kPalSpeakItem",
    957: "kPalMusicItem", 959: "kPalFadeMusicItem", 961: "kPalSignalItem", 963: "kPalSignalNumberItem",
    966: "kPalSignalValueItem", 969: "kPalJumpNextItem", 976: "kPalJumpWaitItem", 977: "kPalJumpRepeatItem",
    978: "kPalJumpBackItem", 984: "kPalRepeatCountItem", 990: "kPalStopAfterItem",
}
MENU_NAMES = {
}
# The size pop-up's steps and its size dialog, which the size menus' code picks out.
MENU_ITEM_NAMES = {
    401: {12: "kPalSizeLargerItem", 13: "kPalSizeSmallerItem", 15: "kPalOtherSizeItem"},
}
