// The pop-ups of a control-click or secondary click in a text or a tab bar, and the window shortcuts.
#pragma once

#include "platform/events.h"
#include "platform/menus.h"
#include "platform/windows.h"
#include "session/shell_calls.h"

// The actions of the text pop-up's items. The first items are the text's own, and an item's place in the
// menu is its action; the window's own items follow with actions of their own.
enum TextPopupAction : SInt16 {
    kNoPopupAction = 0,
    kPopupCut = 1,
    kPopupCopy = 2,
    kPopupPaste = 3,
    kPopupExtendSelection = 4,
    kPopupClear = 5,
    kPopupFindSelection = 6,
    kPopupPickUpColor = 7,
    kPopupTextOwnItems = 7, // the number of the text's own items
    kPopupTurnPictureLeft = 8,
    kPopupTurnPictureRight = 9,
    kPopupFlipPictureAcross = 10,
    kPopupFlipPictureUpright = 11,
    kPopupChoosePicture = 12,
    kPopupRemoveFromDictionary = 13,
    kPopupEditWordsToDictionary = 14,
    kPopupScriptWordsToDictionary = 15,
    kPopupFindStyle = 16,
    kPopupTransferIntoScript = 17,
    kPopupTransferToMacroEditor = 18,
    kPopupStopScrolling = 19,
    kPopupHoldOpensMenu = 20,
};

// The pop-up being shown, and the action of each item of the text pop-up by item number.
constexpr SInt16 kTextPopupCodes = 32;
extern MenuRef gTextPopupMenuHdl;
extern SInt16 gInTextPopup[kTextPopupCodes];
// The prompter's pop-up shows the background picture's items.
extern bool gMainPopupShowingPicItems;

// The prompter's items after the text's own: while scrolling only "stop"; in edit mode the picture's
// items over the picture, then the transfer, dictionary, find-style and press-and-hold items.
void ScrollWindowAppendMenuItems(MenuRef menu, Point point);
// The help window's items after the text's own, by what the window lists.
void HelpWindowAppendMenuItems(MenuRef menu);
// The macro editor's items after the text's own: its text into the script; the search dictionary's item
// while that window is open.
void MacroEditorWindowAppendMenuItems(MenuRef menu);
// Loads the text pop-up for a click at a point of the window, with that window's items; null without it.
MenuRef BuildTextPopup(Point point, WindowPtr window);
// Carries out an action code of the text pop-up for the window clicked.
void DoTextPopupAction(SInt16 code, WindowPtr window, UInt16 modifiers, UInt32 when);
// The tab bar's pop-up at a point of the prompter's or the edit window's bar, and one of its items.
void DoTabPopup(Point where, WindowPtr window);
void DoTabPopupItem(MenuItemIndex item, Point point, WindowPtr window);
