// The book's texts that the format palette edits: each text field shows and takes one text entry of the
// book, the text of the section whose kind has that entry's number (the description has no section).
#pragma once

#include "platform/types.h"
#include "resource_names.h"

struct BookTextField {
    SInt16 item;
    SInt32 entry;
};

// The book information panel's six texts.
inline constexpr BookTextField kBookInfoTextFields[] = {
    {kPalTitlePageTextItem, 3},  {kPalDescriptionTextItem, 30}, {kPalCopyrightTextItem, 4},
    {kPalDedicationTextItem, 8}, {kPalContentsTextItem, 5},     {kPalIndexTextItem, 16}};
// The other-text panel's fourteen: entry k in the field two items after the one before, from the cover on.
inline constexpr SInt32 kOtherTextEntries[] = {1, 2, 6, 7, 9, 10, 11, 12, 14, 15, 17, 18, 19, 20};
inline constexpr SInt16 OtherTextItem(size_t k) {
    return SInt16(kPalCoverTextItem + 2 * SInt16(k));
}
