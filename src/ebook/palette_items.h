// The format palette's item table: which panel holds each of its 996 items and under which item it hangs,
// the kinds, pictures, pop-up menus and radio groups laid on the items of its item lists, and the edit
// fields its commit handles. Kept as data, with a check that the table holds together.
#pragma once

#include "controls/control_records.h"

#include <array>
#include <span>
#include <string>
#include <vector>

constexpr SInt16 kFormatPalItemCount = 996;
constexpr int kFormatPalPanelCount = 16;
// The panel headers, top to bottom; the last panel (events and actions) runs to the last item.
extern const SInt16 kFormatPalHeaders[kFormatPalPanelCount];

// Members first to last hang under the item above.
struct FormatPalRow {
    SInt16 above;
    SInt16 first;
    SInt16 last;
};
const std::vector<FormatPalRow>& FormatPalRows();

// What set-up lays on one item: a kind (kKeepKind: the item list's own) and, when hasValues, its three
// numbers (pictures for the picture kinds), given before the kind when valuesFirst.
constexpr UInt16 kKeepKind = 0xFFFF;
struct FormatPalItemSetup {
    SInt16 item;
    UInt16 kind;
    SInt32 extra;
    bool hasValues;
    SInt32 value, maximum, minimum;
};
const std::vector<FormatPalItemSetup>& FormatPalItemSetups();

struct FormatPalPopup {
    SInt16 item;
    SInt16 menuID;
};
std::span<const FormatPalPopup> FormatPalPopups();
struct FormatPalRadioGroup {
    SInt16 group;
    std::vector<SInt16> items;
};
const std::vector<FormatPalRadioGroup>& FormatPalRadioGroups();

// The fields the commit handles: one-line fields, then the multi-line texts of the book.
std::span<const SInt16> FormatPalLineFields();
std::span<const SInt16> FormatPalTextFields();
bool IsFormatPalEditField(SInt16 item);
// The colour pop-ups, in the order their menus are fitted to the colour list.
std::span<const SInt16> FormatPalColorPopups();

// The header of the panel holding the item; 0 for items 1 to 3 and numbers outside the palette.
SInt16 FormatPalPanelOfItem(SInt16 item);
// The whole table, and everything that does not hold together in a table, one line each (empty when all
// is well): items outside a panel, in two rows or under a later item, fields given another kind, arrows
// away from their fields, anything but the 112 fields the commit handles, pop-ups and radios named twice.
struct FormatPalTable {
    std::vector<FormatPalRow> rows;
    std::vector<FormatPalItemSetup> setups;
    std::vector<SInt16> lineFields, textFields;
    std::vector<SInt16> upArrows, downArrows;
    std::vector<std::array<SInt16, 4>> steppers; // the buttons two before and two after their field
    std::vector<FormatPalPopup> popups;
    std::vector<SInt16> colorPopups;
    std::vector<FormatPalRadioGroup> radioGroups;
};
const FormatPalTable& FormatPalItemTable();
std::vector<std::string> CheckFormatPalItemTable(const FormatPalTable& table);

// Lays the table on the palette's items as built from its item lists, fills the menus it can and shows the
// values. Nothing for a null dialog or one without items.
void InitializeFormatPalButtons(MyDialogHandle dialog);
