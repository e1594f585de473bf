// The special attribute dialog and the name dialog. Codes of an attribute go where the style-code reader
// takes them: a face code before the others, since after a font-mode code its letter would read as blue,
// colour or size; a font-mode code after the codes already there.
#include "scroll/style_code_dialog.h"

#include "foundation/color_dialog.h"
#include "foundation/dialog_filters.h"
#include "foundation/dialog_items.h"
#include "foundation/popup_items.h"
#include "foundation/program_strings.h"
#include "foundation/window_references.h"
#include "platform/events.h"
#include "platform/pstring.h"
#include "platform/text_drawing.h"
#include "prefs/prefs_fields.h"
#include "resource_names.h"
#include "scroll/prompter_side.h"
#include "scroll/scroll_engine.h"
#include "scroll/text_format_dialogs.h"
#include "session/commands.h"
#include "session/prompter_calls.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"
#include "textengine/merge_style_codes.h"
#include "textengine/text_engine.h"
#include "texttools/find_style.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

enum : SInt16 { kOkItem = 1, kCancelItem = 2 };
// Positions in the value menus, which must agree with the string ranges in FillSpecialValuesMenu:
// the first two belong to the size menu, the other two to the colour menu, where strings 31 to 39
// make items 1 to 9.
enum : SInt16 { kLargerChoice = 1, kSmallerChoice = 2, kOtherColorChoice = 8, kColorListChoice = 9 };
// One letter for each face kind, in the order of the kinds from kKindBoldItem to
// kKindExtendedItem; BuildCode indexes it by that distance.
constexpr const char* kFaceLetters = "biusdce";

// The value chosen last for each kind while the program runs (faces start on "On").
constexpr SInt16 kFirstAnswers[kKindNothingItem + 1] = {1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 1, 1, 1,
                                                        1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
// A string that cannot be fetched is left out and the following ones move up, so menu positions
// match the list only when it is complete.
void AppendFromList(MenuRef menu, SInt16 first, SInt16 last) {
    Str255 text;
    for (SInt16 index = first; index <= last; ++index)
        if (GetOrvalisString(kSpecialValues, index, text)) AppendMenuItemText(menu, text);
}

std::string PText(ConstStringPtr p) {
    return std::string(PStringView(p));
}

// The length has to fit in one byte, so a longer string is cut: of 300 characters the first 255
// remain.
void PutP(StringPtr out, const std::string& s) {
    out[0] = UInt8(std::min<size_t>(s.size(), 255));
    std::memcpy(out + 1, s.data(), out[0]);
}

std::string ItemText(DialogPtr dialog, SInt16 item) {
    Str255 text;
    GetDText(dialog, item, text);
    return PText(text);
}

void ShowItemText(DialogPtr dialog, SInt16 item, const std::string& s, bool select) {
    Str255 text;
    PutP(text, s);
    SetDText(dialog, item, text, select);
}

void ShowValueItems(DialogPtr dialog, bool shown) {
    for (SInt16 item = kSpecialValueLabelItem; item <= kSpecialValuePopupItem; ++item)
        shown ? ShowDialogItem(dialog, item) : HideDialogItem(dialog, item);
}

// The remembered choice of the kind, or the first item when the menu is shorter; 0 for an empty menu.
SInt16 RememberedChoice(SInt16 kind, SInt16 count) {
    // The kind is checked before it is used as an index. A remembered choice of 5 in a menu of two
    // items falls back to 1, which can happen when fewer fonts are present than before.
    const SInt16 remembered = kind >= 1 && kind <= kKindNothingItem ? gSpecialDefaultAnswers[kind] : 1;
    if (count <= 0) return 0;
    return remembered >= 1 && remembered <= count ? remembered : 1;
}

// Item 6 and the value items for the kind and value choice now current.
void ShowCurrentValue(DialogPtr dialog) {
    // An empty menu and the kinds from kKindDateItem on offer no value: the text is cleared and
    // the value items are hidden.
    if (gSpecialValuesChoice == 0 || gSpecialItemsChoice >= kKindDateItem) {
        ShowItemText(dialog, kSpecialValueItem, "", false);
        ShowValueItems(dialog, gSpecialItemsChoice < kKindDateItem && gSpecialValuesChoice != 0);
        return;
    }
    Str255 text;
    GetSpecialItemText(gSpecialItemsChoice, gSpecialValuesChoice, text);
    ShowItemText(dialog, kSpecialValueItem, PText(text), true);
    ShowValueItems(dialog, true);
}

void RedrawItem(DialogPtr dialog, SInt16 item) {
    const Rect r = GetDialogItemRect(dialog, item);
    InvalWindowRect(GetDialogWindow(dialog), &r);
}

// The pop-up shown over the item; the item chosen, 0 when it was dismissed.
SInt16 TrackSpecialPopup(DialogPtr dialog, SInt16 item, MenuRef menu, SInt16 current) {
    if (!menu) return 0;
    const Rect r = GetDialogItemRect(dialog, item);
    Point corner{r.top, r.left};
    const WindowReference saved = GetPortReference();
    // LocalToGlobal converts from the current port, so the dialog's must be current for that one
    // call.
    GetDialogRefandSetPort(dialog);
    LocalToGlobal(&corner);
    SetPortByReference(saved);
    // The mark is there only while the menu is open and comes off again below, so a later choice
    // does not leave two items marked.
    if (current > 0) CheckMenuItem(menu, MenuItemIndex(current), true);
    gDontInterruptPopup = true;
    const SInt32 result =
        PopUpMenuSelect(menu, corner.v, SInt16(corner.h + 1), MenuItemIndex(std::max<SInt16>(current, 0)));
    gDontInterruptPopup = false;
    if (current > 0) CheckMenuItem(menu, MenuItemIndex(current), false);
    // The low word of the result is the item and the high word the menu's ID; a dismissed menu
    // gives 0 in the low word.
    return SInt16(result & 0xFFFF);
}

// The menu is filled first because the two later steps depend on it: its length limits the
// remembered choice, and ShowCurrentValue reads the chosen item's text out of it.
void ChooseKind(DialogPtr dialog, SInt16 kind) {
    gSpecialItemsChoice = kind;
    const SInt16 count = FillSpecialValuesMenu(gSpecialValuesMenu, kind);
    gSpecialValuesChoice = RememberedChoice(kind, count);
    RedrawItem(dialog, kSpecialKindItem);
    RedrawItem(dialog, kSpecialValuePopupItem);
    ShowCurrentValue(dialog);
}

// Two hexadecimal digits of a colour component: its high byte, which the reader widens back.
std::string HexByte(UInt16 component) {
    // A component of 0xABCD gives "AB"; the low byte is dropped.
    static const char kDigits[] = "0123456789ABCDEF";
    return {kDigits[(component >> 12) & 0xF], kDigits[(component >> 8) & 0xF]};
}

void StepColorList(DialogPtr dialog) {
    // The preference goes round through 0, 1, 2 and back to 0. The marks are then renewed in all
    // three places that show the setting, so that none keeps the old one.
    const SInt32 list = GetPref(gThePreferences, kPrefColorListLength);
    ChangePref(kPrefColorListLength, list >= 2 ? 0 : list + 1);
    CheckColorsInMenu(gSpecialValuesMenu);
    CheckColorsInMenu(MenuResToMenuRef(kColorMenuID));
    CheckColorsInFindStyle();
    RedrawItem(dialog, kSpecialValuePopupItem);
}

// Choices that are commands rather than values return early, so they never become the current or
// the remembered choice. Only a real value reaches the end, where it is stored for its kind and
// shown.
void ChooseValue(DialogPtr dialog, SInt16 choice) {
    const SInt16 kind = gSpecialItemsChoice;
    if (kind == kKindColorItem && choice == kOtherColorChoice) {
        // The colour dialog works on a copy, so cancelling leaves the last colour as it was.
        RGBColor color = gGlobalColors;
        if (GetColorDialog(1, &color)) {
            gGlobalColors = color;
            // Red 0xFFFF, green 0x8000 and blue 0 become $FF8000. BuildCode later puts this in
            // quotation marks, since it does not start with a digit.
            ShowItemText(dialog, kSpecialValueItem,
                         "$" + HexByte(color.red) + HexByte(color.green) + HexByte(color.blue), true);
        }
        return;
    }
    if (kind == kKindColorItem && choice == kColorListChoice) {
        StepColorList(dialog);
        return;
    }
    if (kind == kKindColorItem && choice == kOtherColorChoice - 1) return; // the separator
    if (kind == kKindSizeItem && (choice == kLargerChoice || choice == kSmallerChoice)) {
        SInt32 size = 0;
        // Stepping starts from what stands in the field, which may have been typed, not from the
        // menu's last choice: 24 becomes 25 or 23. The steps stay between 1 and 32766, so the
        // result still fits a signed 16-bit number.
        IntGetDlgEditValue(dialog, kSpecialValueItem, &size);
        if (choice == kLargerChoice && size < 32766) ++size;
        if (choice == kSmallerChoice && size > 1) --size;
        ShowItemText(dialog, kSpecialValueItem, std::to_string(size), true);
        return;
    }
    gSpecialValuesChoice = choice;
    if (kind >= 1 && kind <= kKindNothingItem) gSpecialDefaultAnswers[kind] = choice;
    RedrawItem(dialog, kSpecialValuePopupItem);
    ShowCurrentValue(dialog);
}

// The code of a kind with its value: a blank ends it, or a closing quotation mark when the value is quoted.
std::string BuildCode(SInt16 kind, const std::string& value) {
    // These kinds take no value; their whole code comes from the string list, with kKindDateItem
    // at index 1.
    if (kind >= kKindDateItem) {
        Str255 code;
        return GetOrvalisString(kSpecialCodes, SInt16(kind - kKindDateItem + 1), code) ? PText(code) : "";
    }
    // Font and size must be handled before the faces, because the face test below has only an
    // upper bound and a smaller kind would index before the first letter.
    if (kind == kKindFontItem) return "\\fn\"" + value + "\"";
    if (kind == kKindSizeItem) return "\\fs" + value + " ";
    if (kind <= kKindExtendedItem)
        return std::string("\\") + kFaceLetters[kind - kKindBoldItem] + value + " ";
    if (kind == kKindColorItem) {
        // A colour that starts with a digit is written bare and ended by a blank, as 3 becomes
        // \fc3 and a blank; a name or a $ value is put in quotation marks.
        const bool number = !value.empty() && value[0] >= '0' && value[0] <= '9';
        return number ? "\\fc" + value + " " : "\\fc\"" + value + "\"";
    }
    // Only the three colour components are left here: green with the value 128 gives \fg128 and a
    // blank.
    return std::string("\\f") + "rgb"[kind - kKindRedItem] + value + " ";
}

// The name with the code put in: in place of a code of the same attribute, else where the reader takes
// it, and special texts at the caret.
std::string NameWithCode(const std::string& name, SInt16 kind, const std::string& code, SInt16 selStart,
                         SInt16 selEnd, size_t* caret) {
    Str255 text;
    PutP(text, name);
    std::string result = name;
    size_t at = 0;
    if (kind >= kKindDateItem) {
        // The code replaces the selected characters, or goes in at the caret when nothing is
        // selected. Both ends are held inside the name and the end is never before the start, so
        // the length to erase cannot be negative.
        at = size_t(std::clamp<SInt16>(selStart, 0, SInt16(name.size())));
        const size_t end = size_t(std::clamp<SInt16>(selEnd, SInt16(at), SInt16(name.size())));
        result.erase(at, end - at);
    } else {
        SInt16 start = 0, end = 0;
        // Looks for an existing code of this one attribute. Its position counts from 1 with both
        // ends included: start 5 and end 8 erase four characters from offset 4, and the new code
        // goes in at the same place.
        GetTextMergeAttributes(text, nullptr, nullptr, UInt16(SpecialToAttributeFlag(kind)), &start, &end);
        if (start > 0) {
            at = size_t(start - 1);
            result.erase(at, size_t(end - start + 1));
        } else if (kind < kKindBoldItem || kind > kKindExtendedItem) {
            // Asked about all attributes at once, the reader gives the end of the codes already in
            // the name, and the new code goes right after them. A face code skips this and keeps
            // offset 0, ahead of everything.
            GetTextMergeAttributes(text, nullptr, nullptr, 0xFFFF, &start, &end);
            at = size_t(std::max<SInt16>(end, 0));
        }
    }
    result.insert(at, code);
    // A name has to fit a Pascal string, so the tail is lost when the code makes it too long; the
    // caret is held to the shortened length.
    if (result.size() > 255) result.resize(255);
    *caret = std::min<size_t>(at + code.size(), result.size());
    return result;
}

} // namespace

// Setting the flag keeps GetSpecialAttribute from resetting again at its next opening, so the
// answers last until this is called anew.
void ForgetSpecialAnswers() {
    std::copy(std::begin(kFirstAnswers), std::end(kFirstAnswers), std::begin(gSpecialDefaultAnswers));
    gSpecialAnswersSet = true;
    gSpecialItemsChoice = 1;
    gSpecialValuesChoice = 1;
}

// Turns a kind into the bit by which the style-code reader knows its attribute. The shifts need
// the face bits and the component bits each to be consecutive and in the order of the kinds: the
// third face kind is kMergeBold shifted by 2. Kinds without an attribute give 0, and numbers
// outside the list come back unchanged.
SInt16 SpecialToAttributeFlag(SInt16 kind) {
    if (kind < 0 || kind > kKindNothingItem) return kind;
    if (kind == 0 || kind >= kKindDateItem) return 0;
    if (kind == kKindFontItem) return kMergeFont;
    if (kind == kKindSizeItem) return kMergeSize;
    if (kind <= kKindExtendedItem) return SInt16(kMergeBold << (kind - kKindBoldItem));
    if (kind == kKindColorItem) return SInt16(kMergeColor);
    return SInt16(kMergeRed << (kind - kKindRedItem));
}

// Returns the number of items, which is 0 for a kind without values, since the old items are
// removed first and nothing is added. Callers use this count to limit their choice.
SInt16 FillSpecialValuesMenu(MenuRef menu, SInt16 kind) {
    if (!menu) return 0;
    DeleteMenuItems(menu, 1, CountMenuItems(menu));
    if (kind == kKindFontItem) {
        for (SInt16 family : ListFontFamilies()) {
            Str255 name;
            GetFontName(family, name);
            // A family without a name could not be written into a font code, so it gets no item.
            if (name[0] > 0) AppendMenuItemText(menu, name);
        }
    } else if (kind == kKindSizeItem) {
        AppendFromList(menu, 1, 11);
    } else if (kind >= kKindBoldItem && kind <= kKindExtendedItem) {
        AppendFromList(menu, 12, 13);
    } else if (kind == kKindColorItem) {
        AppendFromList(menu, 31, 39);
        CheckColorsInMenu(menu);
    } else if (kind >= kKindRedItem && kind <= kKindBlueItem) {
        AppendFromList(menu, 14, 30);
    }
    return SInt16(CountMenuItems(menu));
}

void GetSpecialItemText(SInt16 kind, SInt16 choice, StringPtr text) {
    text[0] = 0;
    // A face's value is a digit, not the wording of its menu item: choice 1 gives "0" and choice 2
    // gives "1". No menu is needed for it.
    if (kind >= kKindBoldItem && kind <= kKindExtendedItem) {
        PutP(text, std::to_string(choice - 1));
        return;
    }
    if (kind < 1 || kind >= kKindDateItem || choice < 1) return;
    MenuRef menu = gSpecialValuesMenu;
    MenuRef made = nullptr;
    // When the dialog is not open there is no values menu to read, so one is made and filled for
    // this call and disposed of at the end. A choice beyond the menu's length leaves the text
    // empty.
    if (!menu && CreateNewMenu(kValuesMenu, 0, &made) == noErr) {
        FillSpecialValuesMenu(made, kind);
        menu = made;
    }
    if (menu && choice <= SInt16(CountMenuItems(menu))) GetMenuItemText(menu, MenuItemIndex(choice), text);
    if (made) DisposeMenu(made);
}

void DrawSpecialItemsPopup(DialogPtr dialog, SInt16 item) {
    DrawPopup(dialog, item, kKindsMenu, gSpecialItemsChoice, gSpecialKindsMenu);
}

void DrawSpecialValuesPopup(DialogPtr dialog, SInt16 item) {
    DrawPopup(dialog, item, kValuesMenu, gSpecialValuesChoice, gSpecialValuesMenu);
}

// Returns the chosen kind with its finished code, or 0 with an empty code when the dialog was
// cancelled or could not be opened. The kind and value choices are globals, so the next opening
// starts where this one ended.
SInt16 GetSpecialAttribute(StringPtr code) {
    if (code) code[0] = 0;
    const WindowReference saved = GetPortReference();
    InitCursor();
    DialogPtr dialog = GetNewDialog(kSpecialDialog, nullptr, kFirstWindowOfClass);
    gSpecialKindsMenu = GetMenu(kKindsMenu);
    gSpecialValuesMenu = GetMenu(kValuesMenu);
    // An empty menu is enough here, because ChooseKind fills it before it is used. The kinds menu
    // has no such replacement, and its absence ends the call.
    if (!gSpecialValuesMenu) CreateNewMenu(kValuesMenu, 0, &gSpecialValuesMenu);
    // Shared by the failed opening and the normal end, so each part is checked before it is
    // released. The menu globals are cleared because GetSpecialItemText takes a non-null values
    // menu as usable.
    const auto dispose = [&] {
        if (gSpecialKindsMenu) DisposeMenu(gSpecialKindsMenu);
        if (gSpecialValuesMenu) DisposeMenu(gSpecialValuesMenu);
        gSpecialKindsMenu = gSpecialValuesMenu = nullptr;
        if (dialog) DisposeDialog(dialog);
        SetPortByReference(saved);
    };
    if (!dialog || !gSpecialKindsMenu || !gSpecialValuesMenu) {
        dispose();
        SysBeep(10);
        return 0;
    }
    SetWRefCon(GetDialogWindow(dialog), kSpecialDialog);
    GetDialogRefandSetPort(dialog);
    SetDialogDefaultItem(dialog, kSpecialOKItem);
    SetDialogCancelItem(dialog, kSpecialCancelItem);
    SetDialogItemUserProc(dialog, kSpecialKindItem, DrawSpecialItemsPopup);
    SetDialogItemUserProc(dialog, kSpecialValuePopupItem, DrawSpecialValuesPopup);
    // The first opening sets the starting answers; this must come before ChooseKind, which reads
    // the remembered choice.
    if (!gSpecialAnswersSet) ForgetSpecialAnswers();
    if (gSpecialItemsChoice < 1 || gSpecialItemsChoice > kKindNothingItem) gSpecialItemsChoice = 1;
    ChooseKind(dialog, gSpecialItemsChoice);
    ShowWindow(GetDialogWindow(dialog));
    SelectWindow(GetDialogWindow(dialog));
    ++gInModal;

    SInt16 result = 0;
    for (;;) {
        SInt16 item = 0;
        ModalDialog(GenericFilter, &item);
        if (item == kSpecialCancelItem) break;
        if (item == kSpecialKindItem) {
            const SInt16 kind =
                TrackSpecialPopup(dialog, kSpecialKindItem, gSpecialKindsMenu, gSpecialItemsChoice);
            if (kind > 0) ChooseKind(dialog, kind);
        } else if (item == kSpecialValuePopupItem) {
            const SInt16 choice =
                TrackSpecialPopup(dialog, kSpecialValuePopupItem, gSpecialValuesMenu, gSpecialValuesChoice);
            if (choice > 0) ChooseValue(dialog, choice);
        } else if (item == kSpecialOKItem) {
            const std::string value = ItemText(dialog, kSpecialValueItem);
            // A kind that takes a value cannot make a code without one, so the dialog beeps and
            // stays open. The kinds from kKindDateItem on have an empty field by nature and pass.
            if (gSpecialItemsChoice < kKindDateItem && value.empty()) {
                SysBeep(10);
                continue;
            }
            // The code goes to the caller, which puts it in the name: the operator's clipboard stays.
            ShowItemText(dialog, kSpecialValueItem, BuildCode(gSpecialItemsChoice, value), true);
            // The code is read back from the field where it was just shown, in place of the value.
            if (code) GetDText(dialog, kSpecialValueItem, code);
            result = gSpecialItemsChoice;
            break;
        }
    }
    --gInModal;
    dispose();
    return result;
}

// The name is changed only on OK; on Cancel, or when the dialog cannot be opened, the caller's
// string stays as it was and the result is false.
bool PrompterSide::GetFontSetName(StringPtr name, SInt16 dialogID, bool caretAtEnd) {
    const WindowReference saved = GetPortReference();
    InitCursor();
    DialogPtr dialog = GetNewDialog(dialogID, nullptr, kFirstWindowOfClass);
    if (!dialog) {
        SetPortByReference(saved);
        return false;
    }
    SetWRefCon(GetDialogWindow(dialog), dialogID);
    GetDialogRefandSetPort(dialog);
    SetDialogDefaultItem(dialog, kOkItem);
    SetDialogCancelItem(dialog, kCancelItem);
    if (name && name[0] > 0) SetDText(dialog, kNameDialogNameItem, name, true);
    if (caretAtEnd && name)
        SelectDialogItemText(dialog, kNameDialogNameItem, name[0], name[0]);
    else
        SelectDialogItemText(dialog, kNameDialogNameItem, 0, 255);
    ShowWindow(GetDialogWindow(dialog));
    SelectWindow(GetDialogWindow(dialog));
    ++gInModal;
    // The same code runs dialogs with and without the style code button, told apart by their
    // number of items. Without the button, a click on that item number is ignored.
    const bool offersCodes = CountDITL(dialog) >= kNameDialogStyleCodeItem;
    SInt16 item = 0;
    while (item != kOkItem && item != kCancelItem) {
        MovableDialog(nullptr, &item);
        if (item != kNameDialogStyleCodeItem || !offersCodes) continue;
        SInt16 selStart = 0, selEnd = 0;
        // The selection is noted before this dialog is hidden and the other one takes over,
        // because a date or similar text has to go where the caret stood.
        GetDialogItemSelection(dialog, kNameDialogNameItem, &selStart, &selEnd);
        HideWindow(GetDialogWindow(dialog));
        Str255 code;
        const SInt16 kind = GetSpecialAttribute(code);
        // The other dialog has changed and restored the port meanwhile, so this dialog's is made
        // current again before its items are written.
        GetDialogRefandSetPort(dialog);
        if (kind > 0) {
            size_t caret = 0;
            const std::string named = NameWithCode(ItemText(dialog, kNameDialogNameItem), kind, PText(code),
                                                   selStart, selEnd, &caret);
            ShowItemText(dialog, kNameDialogNameItem, named, false);
            // The caret is placed just behind the new code, so that typing or a second special
            // text continues from there.
            SelectDialogItemText(dialog, kNameDialogNameItem, SInt16(caret), SInt16(caret));
        }
        ShowWindow(GetDialogWindow(dialog));
        SelectWindow(GetDialogWindow(dialog));
    }
    if (item == kOkItem && name) GetDText(dialog, kNameDialogNameItem, name);
    --gInModal;
    DisposeDialog(dialog);
    SetPortByReference(saved);
    return item == kOkItem;
}
