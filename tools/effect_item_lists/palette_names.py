"""The names the code knows the format palette's items and menus by (`as kName` in the resource source, which
the resource compiler writes into resource_names.h). The base names stand here; each area of the palette's
code may keep its own in a module of its own (palette_names_*.py), merged below: an item or menu gets one
name, and a name names one item."""
import glob
import importlib
import os

# The names the code gives the items it handles one by one (resource_names.h).
# The names the code knows the pop-up menus by: the media, media names and shapes menus are filled in by
# the program.
MENU_NAMES = {423: "kPalShapesMenu", 424: "kPalPictureNamesMenu", 425: "kPalMovieNamesMenu",
              434: "kPalMediaMenu", 437: "kPalSectionKindsMenu", 504: "kFormatPalHelpMenu"}

# The names the code knows entries of a pop-up menu by: {menuID: {entry: "kName"}}.
MENU_ITEM_NAMES = {}

NAMES = {
    12: "kPalTextSizeItem", 73: "kPalShadowBlurItem", 76: "kPalShadowHeightItem", 79: "kPalShadowWidthItem",
    82: "kPalStrikeSingleItem", 83: "kPalStrikeDoubleItem", 84: "kPalUnderlineSingleItem",
    85: "kPalUnderlineDoubleItem", 107: "kPalTextBoxKindItem", 109: "kPalBoxOpacityItem",
    111: "kPalTextStyleItem", 113: "kPalTextFadeItem", 115: "kPalAlignmentItem", 117: "kPalSpacingEditItem",
    118: "kPalSpacingItem", 125: "kPalCapitalsItem", 127: "kPalFullScreenItem", 128: "kPalLoopingTextItem",
    129: "kPalPositionsFromCueItem", 130: "kPalCueShownItem", 131: "kPalCuePictureItem",
    133: "kPalCueTopItem", 134: "kPalCuePlaceItem", 135: "kPalHideBackgroundItem", 164: "kPalChimeItem",
    6: "kPalFontItem", 174: "kPalShapeStripItem", 186: "kPalBackgroundStripItem",
    147: "kPalScrollOpacityItem", 149: "kPalHighlightItem", 172: "kPalTextShapeItem",
    184: "kPalBackgroundKindItem", 196: "kPalClearBackgroundFileItem", 199: "kPalPictureFillsItem",
    200: "kPalKeepProportionsItem", 201: "kPalMovieLoopsItem", 202: "kPalMovieSoundItem",
    234: "kPalMirrorItem", 235: "kPalFlipItem", 237: "kPalRotationItem",
    246: "kPalBookFirstNumberItem", 248: "kPalBookSecondNumberItem", 257: "kPalPageHeightItem",
    260: "kPalPageWidthItem", 267: "kPalSecondTopItem", 270: "kPalSecondLeftItem",
    273: "kPalSecondHeightItem", 276: "kPalSecondWidthItem", 328: "kPalChapterItem",
    343: "kPalAddMediaKindItem", 345: "kPalAddMediaChoiceItem", 347: "kPalAddMediaFolderItem",
    349: "kPalAddMediaStripItem", 352: "kPalPreviewMediaItem", 353: "kPalAddToBookItem",
    356: "kPalViewMediaKindItem", 358: "kPalViewMediumItem", 359: "kPalShowMediumItem",
    361: "kPalRemoveMediumItem", 364: "kPalSectionItem", 365: "kPalSectionChapterItem",
    367: "kPalSectionKindItem", 373: "kPalPageNumberItem", 380: "kPalAddPageItem", 381: "kPalInsertPageItem",
    382: "kPalDeletePageItem", 393: "kPalShapedPageItem", 394: "kPalPageShapeItem",
    430: "kPalPageLockedItem", 432: "kPalPageStyleItem", 434: "kPalElementItem", 435: "kPalLayerUpItem",
    436: "kPalFindElementItem", 437: "kPalLayerDownItem", 438: "kPalDeleteElementItem",
    440: "kPalModifyItem", 441: "kPalAddItem", 445: "kPalElementKindItem", 447: "kPalElementMediaKindItem",
    449: "kPalElementMediumItem", 451: "kPalAddElementItem", 469: "kPalRecentRect1Item",
    470: "kPalRecentRect2Item", 471: "kPalFitItem", 472: "kPalNaturalSizeItem",
    474: "kPalClearPictureDataItem", 532: "kPalPolygonItem", 533: "kPalWidgetOptionItem",
    570: "kPalWidgetFontItem", 577: "kPalWidgetSizeItem", 651: "kPalWidgetAlignmentItem",
    654: "kPalWidgetSpacingItem", 746: "kPalEventItem", 747: "kPalBookEventsItem",
    748: "kPalDefaultEventsItem", 753: "kPalEventNumberItem", 757: "kPalEventKindItem",
    767: "kPalEventPageItem", 772: "kPalGoToPageItem", 776: "kPalEventTriggerItem",
    778: "kPalEventColorItem", 780: "kPalEventCursorItem", 782: "kPalEventSoundItem",
    783: "kPalCopyDefaultItem", 784: "kPalDeleteEventItem", 794: "kPalActionChapterItem",
    800: "kPalActionPageItem", 806: "kPalActionElementItem", 851: "kPalActionShowItem",
    867: "kPalActionHideItem", 873: "kPalActionToggleItem", 876: "kPalActionFontItem",
    883: "kPalActionSizeItem", 915: "kPalActionAlignmentItem", 916: "kPalBorderInsideItem",
    921: "kPalBorderOutsideItem", 972: "kPalJumpNextNumberItem", 981: "kPalJumpBackNumberItem",
    987: "kPalRepeatCountNumberItem", 993: "kPalStopAfterNumberItem",
    # The three items that stay in place: the see-through box, the scroll switch and the column's scroll bar.
    1: "kPalTranslucentItem", 2: "kPalScrollSwitchItem", 3: "kPalScrollBarItem",
    # The panel headers.
    4: "kPalCharactersPanel", 41: "kPalPagePanel", 126: "kPalLayoutPanel", 160: "kPalExtrasPanel",
    170: "kPalSpecialPanel", 238: "kPalBookInfoPanel", 295: "kPalOtherTextPanel", 324: "kPalChaptersPanel",
    341: "kPalAddMediaPanel", 354: "kPalViewMediaPanel", 362: "kPalSectionsPagesPanel",
    439: "kPalAddModifyPanel", 452: "kPalCustomizePanel", 568: "kPalTextWidgetsPanel", 689: "kPalEffectsPanel",
    744: "kPalEventsPanel",
    # The book information panel.
    240: "kPalBookStyleItem", 241: "kPalShowTitlePageItem", 242: "kPalShowPageNumbersItem",
    243: "kPalShowContentsItem", 244: "kPalShowChapterTitlesItem", 249: "kPalAllowBookmarksItem",
    250: "kPalAllowNotesItem", 252: "kPalPageSizeItem", 254: "kPalPaperItem", 256: "kPalHeaderItem",
    263: "kPalFooterItem", 266: "kPalMarginsItem", 280: "kPalNumberStyleItem", 282: "kPalNumberPlaceItem",
    284: "kPalTitlePageTextItem", 286: "kPalDescriptionTextItem", 288: "kPalCopyrightTextItem",
    290: "kPalDedicationTextItem", 292: "kPalContentsTextItem", 294: "kPalIndexTextItem",
    # The other texts, one every two items from the cover on.
    297: "kPalCoverTextItem",
    # The chapters, media, sections and pages, and add or modify panels.
    332: "kPalChapterFromItem", 334: "kPalChapterToItem", 338: "kPalChapterOpeningItem",
    340: "kPalChapterClosingItem", 360: "kPalViewMediaPreviewItem", 369: "kPalSectionFirstNumberItem",
    377: "kPalPageFromItem", 379: "kPalPageToItem", 384: "kPalPageColorItem", 392: "kPalLastPageColorItem",
    395: "kPalFirstRecentShapeItem", 400: "kPalLastRecentShapeItem", 402: "kPalFirstTemplateElementItem",
    429: "kPalLastTemplateElementItem", 443: "kPalElementNameItem",
    # The element's settings in the customize, text widget and effects panels.
    453: "kPalElementVisibleItem", 454: "kPalElementLockedItem", 477: "kPalElementFitItem",
    511: "kPalCustomOption1Item", 512: "kPalCustomOutlineItem", 523: "kPalCustomFill1Item",
    525: "kPalCustomFill2Item", 531: "kPalCustomPolygonItem", 535: "kPalCustomOption2Item",
    537: "kPalCustomOption3Item", 539: "kPalCustomOption4Item", 543: "kPalCustomOption5Item",
    544: "kPalBorderItem", 546: "kPalBorderStyleItem", 547: "kPalShadowItem", 549: "kPalShadowStyleItem",
    551: "kPalShadowDepthItem", 552: "kPalFadeItem", 553: "kPalFadeAmountItem", 555: "kPalFadeKindItem",
    557: "kPalFadeSpeedItem", 559: "kPalFadeStepsItem", 560: "kPalClipToPageItem", 561: "kPalWrapTextItem",
    562: "kPalSnapToGridItem", 564: "kPalElementHiddenItem", 565: "kPalElementPrintItem",
    566: "kPalElementLinkItem", 567: "kPalElementLinkKindItem", 635: "kPalWidgetTextKindItem",
    661: "kPalWidgetEditableItem", 662: "kPalWidgetAutoSizeItem", 666: "kPalWidgetDirectionItem",
    672: "kPalWidgetFrameItem", 683: "kPalWidgetScrollBarItem", 684: "kPalWidgetWordWrapItem",
    701: "kPalEnterItem", 703: "kPalEnterSpeedItem", 705: "kPalLeaveItem", 707: "kPalLeaveSpeedItem",
    708: "kPalEnterEffectItem", 710: "kPalEnterWithItem", 711: "kPalLeaveEffectItem", 713: "kPalLeaveWithItem",
    714: "kPalHoverEffectItem", 716: "kPalHoverWithItem", 718: "kPalCursorItem", 719: "kPalRepeatItem",
    724: "kPalRepeatKindItem", 725: "kPalReverseItem", 726: "kPalSpinItem", 731: "kPalSpinKindItem",
    733: "kPalSpinSpeedItem", 734: "kPalPulseItem", 739: "kPalPulseKindItem", 741: "kPalPulseSpeedItem",
    742: "kPalSoundItem", 743: "kPalSoundKindItem",
}


def _merge():
    here = os.path.dirname(os.path.abspath(__file__))
    taken = {name: n for table in (NAMES, MENU_NAMES) for n, name in table.items()}
    for path in sorted(glob.glob(os.path.join(here, "palette_names_*.py"))):
        module = importlib.import_module(os.path.splitext(os.path.basename(path))[0])
        for table, extra in ((NAMES, getattr(module, "NAMES", {})), (MENU_NAMES, getattr(module, "MENU_NAMES", {}))):
            for n, name in extra.items():
                # Two areas may name an item they share, by the same name.
                if table.get(n) == name:
                    continue
                assert n not in table, "%s: %d is already %s" % (path, n, table[n])
                assert name not in taken, "%s: %s already names %d" % (path, name, taken[name])
                table[n] = name
                taken[name] = n
        for menu_id, entries in getattr(module, "MENU_ITEM_NAMES", {}).items():
            for n, name in entries.items():
                if MENU_ITEM_NAMES.get(menu_id, {}).get(n) == name:
                    continue
                assert n not in MENU_ITEM_NAMES.get(menu_id, {}), "%s: menu %d entry %d is named twice" % (
                    path, menu_id, n)
                assert name not in taken, "%s: %s is already taken" % (path, name)
                MENU_ITEM_NAMES.setdefault(menu_id, {})[n] = name
                taken[name] = (menu_id, n)


_merge()
