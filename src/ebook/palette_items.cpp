// The format palette's item table as data: panels and their rows, the kinds and pictures of the custom
// items, pop-up menus, radio groups and edit fields, and the check that these agree with one another.
#include "ebook/palette_items.h"

#include "ebook/format_palette_table.h"

#include <algorithm>
#include <map>
#include <set>

// Turns the constant arrays of format_palette_table into the records that palette set-up and the
// checker read. BuildSetups flattens the arrays by kind into one list sorted by item, while the
// accessors either give a span on an array or build a vector on the first call and keep it.
// FormatPalItemTable gathers the pieces into one FormatPalTable. CheckFormatPalItemTable takes
// such a table as a parameter, so an altered copy can be checked as well. The header array must
// stay in ascending order, because FormatPalPanelOfItem finds a panel by it.
const SInt16 kFormatPalHeaders[kFormatPalPanelCount] = {
    kPalCharactersPanel, kPalPagePanel,        kPalLayoutPanel,        kPalExtrasPanel,
    kPalSpecialPanel,    kPalBookInfoPanel,    kPalOtherTextPanel,     kPalChaptersPanel,
    kPalAddMediaPanel,   kPalViewMediaPanel,   kPalSectionsPagesPanel, kPalAddModifyPanel,
    kPalCustomizePanel,  kPalTextWidgetsPanel, kPalEffectsPanel,       kPalEventsPanel};

using namespace format_palette_table;

namespace {

// Walks the arrays one kind after another and drops nothing on the way: an item named by two
// arrays gets two records here, and it is the checker that counts them.
std::vector<FormatPalItemSetup> BuildSetups() {
    std::vector<FormatPalItemSetup> setups;
    // hasValues stays false, so the three zeros mean that no numbers are given, not that the
    // numbers are zero.
    auto add = [&](SInt16 item, UInt16 kind, SInt32 extra = 0) {
        setups.push_back({item, kind, extra, false, 0, 0, 0});
    };
    // The numbers come in the order value, maximum, minimum. For a picture kind these are the
    // normal, pressed and disabled pictures, so swapping the last two would swap two looks.
    auto addValues = [&](SInt16 item, UInt16 kind, SInt32 value, SInt32 maximum, SInt32 minimum) {
        setups.push_back({item, kind, 0, true, value, maximum, minimum});
    };
    for (SInt16 item : kUpArrows)
        addValues(item, kMyPictureButton, kPalUpArrowPicture, kPalUpArrowPressedPicture,
                  kPalUpArrowDisabledPicture);
    for (SInt16 item : kDownArrows)
        addValues(item, kMyPictureButton, kPalDownArrowPicture, kPalDownArrowPressedPicture,
                  kPalDownArrowDisabledPicture);
    // Each stepping button with its three looks (normal, pressed, disabled) in a row of pictures.
    auto addStep = [&](SInt16 item, SInt32 picture) {
        addValues(item, kMyPictureButton, picture, picture + 1, picture + 2);
    };
    for (const StepperItems& s : kSteppers) {
        addStep(s.first, kPalFirstStepPicture);
        addStep(s.back, kPalBackStepPicture);
        addStep(s.forward, kPalForwardStepPicture);
        addStep(s.last, kPalLastStepPicture);
    }
    // The eight face boxes of the two character rows, each with its own three pictures.
    constexpr SInt32 kFacePictures[8] = {
        kPalPlainFacePicture,     kPalBoldFacePicture,   kPalItalicFacePicture,    kPalUnderlineFacePicture,
        kPalStrikeOutFacePicture, kPalShadowFacePicture, kPalCondensedFacePicture, kPalExtendedFacePicture};
    // Each entry of kFaceBoxes is only the first of eight successive items, so kFacePictures has
    // to follow the order of the boxes on the palette: the item at first + 3 gets the underline
    // pictures.
    for (SInt16 first : kFaceBoxes)
        for (SInt16 i = 0; i < 8; ++i)
            addValues(SInt16(first + i), kMyPictureCheckBox, kFacePictures[i], kFacePictures[i] + 1,
                      kFacePictures[i] + 2);
    constexpr SInt32 kLinePictures[4] = {kPalSingleLinePicture, kPalDoubleLinePicture,
                                         kPalSingleUnderlinePicture, kPalDoubleUnderlinePicture};
    // These are also runs given by their first item, here four long: first + 2 is the single
    // underline.
    for (SInt16 first : kLineRadios)
        for (SInt16 i = 0; i < 4; ++i)
            addValues(SInt16(first + i), kMyPictureRadio, kLinePictures[i], kLinePictures[i] + 1,
                      kLinePictures[i] + 2);
    for (const ItemRun& run : kFontButtons)
        for (SInt16 item = run.first; item <= run.last; ++item)
            addValues(item, kMyFontButton, 3, 4, 5);
    for (const ItemRun& run : kIndicatorLights)
        for (SInt16 item = run.first; item <= run.last; ++item)
            add(item, kMyIndicatorLight);
    // kKeepKind leaves the kind from the item list alone and lays only the three numbers on the
    // item. The checker therefore does not count these records as a kind.
    for (const ItemRun& run : kRecentValueButtons)
        for (SInt16 item = run.first; item <= run.last; ++item)
            addValues(item, kKeepKind, 3, 4, 5);
    for (const ItemRun& run : kRecentPictureItems)
        for (SInt16 item = run.first; item <= run.last; ++item)
            add(item, kMyUserItem);
    for (SInt16 strip : kStrips) {
        // The items on either side of a strip carry the strip's number in the high 16 bits of
        // extra and 2 or 3 in the low bits. For a strip at item 10, item 9 gets 10 x 65536 + 2 =
        // 655362 and item 11 gets 655363. Both neighbours must therefore keep the numbers next to
        // the strip.
        add(SInt16(strip - 1), kMySlidingPictures, (SInt32(strip) << 16) + 2);
        add(strip, kMySlidingPictures, 1);
        add(SInt16(strip + 1), kMySlidingPictures, (SInt32(strip) << 16) + 3);
    }
    for (SInt16 item : kSliders)
        add(item, kMySlider);
    // Only the multi-line fields are given a kind. No loop here goes through kLineFields, and the
    // checker reports a one-line field that ends up with another kind.
    for (SInt16 item : kTextFields)
        add(item, kMyScrollingEditText);
    add(kPreviewItem, kMyPreview);
    addValues(kLineUpItem, kMyLineUp, 65535, 0, 0);
    addValues(kLineDownItem, kMyLineDown, 65535, 0, 0);
    addValues(kColorSwatchItem, kMyColorSwatch, 48000, 48000, 48000);
    for (const FormatPalPopup& popup : kPopups)
        add(popup.item, kMyPopup);
    // The arrays are grouped by kind, so item order appears only here. std::sort does not keep
    // equal items in the order they were added, so nothing may depend on which of two records for
    // one item comes first.
    std::sort(setups.begin(), setups.end(),
              [](const FormatPalItemSetup& a, const FormatPalItemSetup& b) { return a.item < b.item; });
    return setups;
}

} // namespace

const std::vector<FormatPalRow>& FormatPalRows() {
    // Copied from the array on the first call only; later calls return the same vector, so
    // references to it stay good.
    static const std::vector<FormatPalRow> rows(std::begin(kRows), std::end(kRows));
    return rows;
}

const std::vector<FormatPalItemSetup>& FormatPalItemSetups() {
    static const std::vector<FormatPalItemSetup> setups = BuildSetups();
    return setups;
}

std::span<const FormatPalPopup> FormatPalPopups() {
    return kPopups;
}

const std::vector<FormatPalRadioGroup>& FormatPalRadioGroups() {
    static const std::vector<FormatPalRadioGroup> groups = [] {
        std::vector<FormatPalRadioGroup> all;
        for (const RadioGroup& group : kRadioGroups) {
            FormatPalRadioGroup g{group.group, {}};
            // A zero entry marks an unused place in a group and is left out: 20, 21, 0 becomes a
            // group of two items.
            for (SInt16 item : group.items)
                if (item) g.items.push_back(item);
            all.push_back(g);
        }
        return all;
    }();
    return groups;
}

std::span<const SInt16> FormatPalLineFields() {
    return kLineFields;
}

std::span<const SInt16> FormatPalTextFields() {
    return kTextFields;
}

// True for one-line and multi-line fields alike, the same two lists that the checker joins into
// its set of fields.
bool IsFormatPalEditField(SInt16 item) {
    return std::find(std::begin(kLineFields), std::end(kLineFields), item) != std::end(kLineFields) ||
           std::find(std::begin(kTextFields), std::end(kTextFields), item) != std::end(kTextFields);
}

std::span<const SInt16> FormatPalColorPopups() {
    return kColorPopups;
}

// Takes the last header that is not above the item. With headers at 4, 50 and 90, item 60 gives
// 50, and a header gives itself.
SInt16 FormatPalPanelOfItem(SInt16 item) {
    // Without the upper limit, a number past the last item would be counted to the last panel.
    if (item < kFormatPalHeaders[0] || item > kFormatPalItemCount) return 0;
    SInt16 header = 0;
    for (SInt16 h : kFormatPalHeaders)
        if (item >= h) header = h;
    return header;
}

const FormatPalTable& FormatPalItemTable() {
    static const FormatPalTable table = [] {
        FormatPalTable t;
        t.rows = FormatPalRows();
        t.setups = FormatPalItemSetups();
        t.lineFields.assign(std::begin(kLineFields), std::end(kLineFields));
        t.textFields.assign(std::begin(kTextFields), std::end(kTextFields));
        t.upArrows.assign(std::begin(kUpArrows), std::end(kUpArrows));
        t.downArrows.assign(std::begin(kDownArrows), std::end(kDownArrows));
        // The order first, back, forward, last is fixed: the checker finds the field from the
        // second button and tests the others by their index.
        for (const StepperItems& s : kSteppers)
            t.steppers.push_back({s.first, s.back, s.forward, s.last});
        t.popups.assign(std::begin(kPopups), std::end(kPopups));
        t.colorPopups.assign(std::begin(kColorPopups), std::end(kColorPopups));
        t.radioGroups = FormatPalRadioGroups();
        return t;
    }();
    return table;
}

// Runs every check to the end and collects the findings, so one call shows all of them. The
// headers and the item count come from the program's constants, not from the table passed in.
std::vector<std::string> CheckFormatPalItemTable(const FormatPalTable& table) {
    std::vector<std::string> problems;
    auto say = [&](SInt16 item, const std::string& what) {
        problems.push_back("item " + std::to_string(item) + ": " + what);
    };
    auto isHeader = [](SInt16 item) {
        return std::find(std::begin(kFormatPalHeaders), std::end(kFormatPalHeaders), item) !=
               std::end(kFormatPalHeaders);
    };
    // Every item below a header sits in exactly one row, under an earlier item of its own panel.
    std::map<SInt16, int> rowsOf;
    // A row whose first is greater than its last covers no item; its members then show up below as
    // being in 0 rows.
    for (const FormatPalRow& row : table.rows) {
        for (SInt16 item = row.first; item <= row.last; ++item) {
            ++rowsOf[item];
            if (FormatPalPanelOfItem(item) != FormatPalPanelOfItem(row.above))
                say(item, "hangs under item " + std::to_string(row.above) + " of another panel");
            // Together with the panel test and the one-row rule, this keeps the rows free of
            // loops: going from an item to the one above it always lowers the number and ends at
            // the panel's header.
            if (row.above >= item) say(item, "hangs under a later item");
        }
    }
    for (SInt16 item = kFormatPalHeaders[0]; item <= kFormatPalItemCount; ++item) {
        const int count = rowsOf.count(item) ? rowsOf[item] : 0;
        if (isHeader(item) && count) say(item, "a header inside a row");
        if (!isHeader(item) && count != 1) say(item, "in " + std::to_string(count) + " rows");
    }
    // Needed because the loop before it visits only numbers of the palette, while a row may name
    // others.
    for (const auto& [item, count] : rowsOf)
        if (item < kFormatPalHeaders[0] || item > kFormatPalItemCount) say(item, "outside the panels");
    // The fields the commit handles: all different, exactly 112.
    std::set<SInt16> fields(table.lineFields.begin(), table.lineFields.end());
    fields.insert(table.textFields.begin(), table.textFields.end());
    // Both counts are needed. With 112 entries and one named twice the set holds 111; with 113
    // entries and one named twice the set holds 112, and only the sum of the sizes shows it.
    if (fields.size() != 112 || table.lineFields.size() + table.textFields.size() != 112)
        problems.push_back("the commit handles 112 fields, the table names " + std::to_string(fields.size()));
    // Each item gets one kind at most, and the fields and headers keep theirs.
    std::map<SInt16, int> kinds;
    for (const FormatPalItemSetup& setup : table.setups) {
        // Records that keep the kind, and the scrolling kind that belongs to the multi-line
        // fields, are passed over, so a field found in kinds has been given some other kind.
        if (setup.kind != kKeepKind && setup.kind != kMyScrollingEditText) ++kinds[setup.item];
        if (setup.item < 1 || setup.item > kFormatPalItemCount) say(setup.item, "a kind outside the palette");
    }
    for (const auto& [item, count] : kinds) {
        if (count > 1) say(item, "given " + std::to_string(count) + " kinds");
        if (fields.count(item)) say(item, "an edit field given another kind");
        if (isHeader(item)) say(item, "a header given another kind");
    }
    // An arrow pair stands right after its field; a stepper's four buttons stand two on each side of it.
    if (table.upArrows.size() != table.downArrows.size()) problems.push_back("up and down arrows unpaired");
    // Stops at the shorter list, so lists of unequal length are reported above but never read past
    // their end.
    for (size_t i = 0; i < table.upArrows.size() && i < table.downArrows.size(); ++i) {
        // For a field 20 the up arrow must be 21 and the down arrow 22.
        if (!fields.count(SInt16(table.upArrows[i] - 1)))
            say(table.upArrows[i], "an up arrow with no field before it");
        if (table.downArrows[i] != table.upArrows[i] + 1)
            say(table.upArrows[i], "an up arrow without its down arrow next");
    }
    for (const auto& buttons : table.steppers) {
        // The field is worked out from the back button, which is why that button is missing from
        // the test below. Buttons 30, 31, 33 and 34 belong to field 32.
        const SInt16 field = SInt16(buttons[1] + 1);
        if (!fields.count(field)) say(buttons[1], "a stepper with no field after it");
        if (buttons[0] != field - 2 || buttons[2] != field + 1 || buttons[3] != field + 2)
            say(field, "a stepper's buttons not two on each side of its field");
    }
    // Pop-ups and radio buttons are each named once.
    std::set<SInt16> popups;
    // insert gives false in second when the item is already there. Only item numbers are compared,
    // so two pop-ups may share a menu.
    for (const FormatPalPopup& popup : table.popups)
        if (!popups.insert(popup.item).second) say(popup.item, "two pop-up menus");
    for (SInt16 item : table.colorPopups)
        if (!popups.count(item)) say(item, "a colour pop-up that is no pop-up");
    std::set<SInt16> radios;
    for (const FormatPalRadioGroup& group : table.radioGroups)
        for (SInt16 item : group.items) {
            // Also catches an item named twice within one group, since the set runs across all
            // groups.
            if (!radios.insert(item).second) say(item, "in two radio groups");
            // The first member sets the panel for its group; front() is reached only from inside
            // the loop, so the group has at least one item.
            if (FormatPalPanelOfItem(item) != FormatPalPanelOfItem(group.items.front()))
                say(item, "a radio group across panels");
        }
    return problems;
}
