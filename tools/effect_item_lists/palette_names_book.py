"""Names of the format palette's items handled by the book, element and action clicks."""
NAMES = {
    # The chapters panel's New Chapter button.
    335: "kPalNewChapterItem",
    # The customize panel: the medium's variant pop-ups, every second item of the run, and the fill colour.
    493: "kPalFirstVariantItem", 509: "kPalLastVariantItem", 513: "kPalCustomColorItem",
    # The text widgets panel: recent fonts and sizes, colours, face boxes, the text box's sides, the order
    # and recent spacings.
    571: "kPalFirstRecentWidgetFontItem", 574: "kPalLastRecentWidgetFontItem",
    578: "kPalFirstRecentWidgetSizeItem", 585: "kPalLastRecentWidgetSizeItem", 587: "kPalWidgetColorItem",
    596: "kPalWidgetPlainFaceItem", 597: "kPalWidgetBoldFaceItem", 603: "kPalWidgetExtendedFaceItem",
    605: "kPalWidgetShadowColorItem", 615: "kPalWidgetOutlineColorItem", 625: "kPalWidgetGlowColorItem",
    644: "kPalWidgetLeftItem", 645: "kPalWidgetRightItem", 646: "kPalWidgetTopItem",
    647: "kPalWidgetBottomItem", 655: "kPalFirstRecentWidgetSpacingItem",
    660: "kPalLastRecentWidgetSpacingItem", 668: "kPalWidgetForwardItem", 669: "kPalWidgetBackwardItem",
    674: "kPalWidgetFrameColorItem",
    # The effects panel: the tint and the radio pairs of repeat, spin and pulse.
    691: "kPalTintItem", 721: "kPalRepeatLoopItem", 722: "kPalRepeatOnceItem", 728: "kPalSpinClockwiseItem",
    729: "kPalSpinCounterClockwiseItem", 736: "kPalPulseGrowItem", 737: "kPalPulseShrinkItem",
    # The events and actions panel: the action's settings, its recent element numbers, fonts and sizes,
    # its colours, and the event's jumps.
    786: "kPalActionKindItem", 788: "kPalActionTargetItem", 790: "kPalActionModeItem",
    807: "kPalFirstRecentElementItem", 810: "kPalLastRecentElementItem", 825: "kPalActionTransitionItem",
    836: "kPalWaitForClickItem", 840: "kPalKeepRunningItem", 846: "kPalActionVolumeKindItem",
    847: "kPalActionRepeatItem", 859: "kPalFadeInItem", 863: "kPalFadeOutItem",
    869: "kPalActionTimesKindItem", 877: "kPalFirstRecentActionFontItem",
    880: "kPalLastRecentActionFontItem", 884: "kPalFirstRecentActionSizeItem",
    891: "kPalLastRecentActionSizeItem", 893: "kPalActionColorItem", 903: "kPalActionBackColorItem",
    913: "kPalActionOpacityItem", 920: "kPalActionBorderItem", 928: "kPalActionShadowItem",
    930: "kPalActionGlowItem", 932: "kPalEaseItem", 936: "kPalActionSoundItem", 938: "kPalActionMovieItem",
    940: "kPalActionStopItem", 944: "kPalNextItem", 949: "kPalThenItem", 951: "kPalChainItem",
    953: "kPalSpeechItem", 957: "kPalMusicItem", 961: "kPalSignalItem", 969: "kPalJumpNextItem",
    977: "kPalJumpRepeatItem", 978: "kPalJumpBackItem", 984: "kPalRepeatCountItem", 990: "kPalStopAfterItem",
}
MENU_NAMES = {
}
