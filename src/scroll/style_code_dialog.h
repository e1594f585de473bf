// The special attribute dialog, which builds one style code or special-text code for a merge text from
// two pop-up menus, and the name dialog that can put such a code into the name it asks for.
#pragma once

#include "platform/dialogs.h"
#include "platform/menus.h"
#include "resource_names.h"

// The attribute kind chosen last (1-24) and the value choice of the value pop-up.
extern SInt16 gSpecialItemsChoice;
extern SInt16 gSpecialValuesChoice;

// Back to the first kind and each kind's first value, as at start-up.
void ForgetSpecialAnswers();
// Runs the dialog; the code built (also put on the clipboard) in code, and its kind, 0 when cancelled or
// when the dialog cannot be made.
SInt16 GetSpecialAttribute(StringPtr code);
// The attribute bit of the style-code reader that a kind sets: 0 for the special-text kinds 14-24 and for
// 0; kinds outside 0..24 come back unchanged.
SInt16 SpecialToAttributeFlag(SInt16 kind);
// Fills the value menu for the kind; its item count (0 for the special-text kinds).
SInt16 FillSpecialValuesMenu(MenuRef menu, SInt16 kind);
// The value text of a choice: the menu item's text for fonts, sizes and colours, "0" or "1" for faces,
// nothing for special texts.
void GetSpecialItemText(SInt16 kind, SInt16 choice, StringPtr text);
void DrawSpecialItemsPopup(DialogPtr dialog, SInt16 item);
void DrawSpecialValuesPopup(DialogPtr dialog, SInt16 item);
// The name dialog is asked for through session/prompter_calls.h (GetFontSetName).
// The name dialogs (for a settings set, a shape, a bookmark, a merge text, a recording) share one layout:
// the name field, and only in the merge text's the style code button.
enum : SInt16 { kNameDialogNameItem = 5, kNameDialogStyleCodeItem = 6 };

// The value chosen last for each kind while the program runs, once set; the dialog's two pop-up menus.
extern SInt16 gSpecialDefaultAnswers[kKindNothingItem + 1];
extern bool gSpecialAnswersSet;
extern MenuRef gSpecialKindsMenu;
extern MenuRef gSpecialValuesMenu;
