// The format palette's item table: it holds together (every item in one panel under an earlier item of it,
// arrows beside their fields, the 112 fields the commit handles), it agrees with the item lists in the
// resource file, and laid on the built items it makes panels that hide, show and move their members.
#include "controls/control_layout.h"
#include "controls/control_values.h"
#include "controls/list_controls.h"
#include "ebook/book_text_fields.h"
#include "ebook/palette_items.h"
#include "foundation/app_resources.h"
#include "platform/menus.h"
#include "platform/pstring.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace {

using PaletteItems = AppResources;

// The palette's items as its item lists build them, without a window.
class BuiltItems {
  public:
    BuiltItems() : dialog_(CreateMyDialogControls(kFormatPalWindowReference, nullptr, 162, 179)) {}
    ~BuiltItems() { DisposeMyDialogControls(dialog_); }
    BuiltItems(const BuiltItems&) = delete;
    BuiltItems& operator=(const BuiltItems&) = delete;
    MyDialogHandle dialog() const { return dialog_; }
    MyControlItem* operator[](SInt16 item) const { return ControlFromItemNum(dialog_, item); }
    UInt16 Kind(SInt16 item) const { return UInt16((*this)[item]->kind & kMyKindMask); }

  private:
    MyDialogHandle dialog_;
};

TEST(PaletteItemTable, HoldsTogether) {
    const std::vector<std::string> problems = CheckFormatPalItemTable(FormatPalItemTable());
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems, the first: " << problems.front();
    EXPECT_EQ(FormatPalLineFields().size() + FormatPalTextFields().size(), 112u);
    EXPECT_EQ(FormatPalPopups().size(), 125u);
    for (const auto& [item, header] : std::vector<std::pair<SInt16, SInt16>>{
             {3, 0}, {4, 4}, {40, 4}, {41, 41}, {237, 170}, {323, 295}, {743, 689}, {996, 744}, {997, 0}})
        EXPECT_EQ(FormatPalPanelOfItem(item), header) << "item " << item;
}

// Each fault, made in a copy of the table, is found and named by its item.
TEST(PaletteItemTable, TheCheckFindsEachKindOfFault) {
    const struct {
        const char* fault;
        void (*make)(FormatPalTable&);
        const char* found;
    } cases[] = {
        {"an item left out of its row", [](FormatPalTable& t) { t.rows[0].last = 5; }, "item 6: in 0 rows"},
        {"an item in two rows",
         [](FormatPalTable& t) {
             t.rows.push_back({4, 7, 7});
         },
         "item 7: in 2 rows"},
        {"a row under a later item", [](FormatPalTable& t) { t.rows[1].above = 8; },
         "item 7: hangs under a later item"},
        {"a row under another panel", [](FormatPalTable& t) { t.rows.back().above = 40; },
         "of another panel"},
        {"a field too few", [](FormatPalTable& t) { t.lineFields.pop_back(); },
         "the commit handles 112 fields"},
        {"an arrow away from its field", [](FormatPalTable& t) { t.upArrows[0] = 76; },
         "item 76: an up arrow"},
        {"a stepper's button misplaced", [](FormatPalTable& t) { t.steppers[0][3] = 331; },
         "item 328: a stepper"},
        {"a field given a kind",
         [](FormatPalTable& t) {
             t.setups.push_back({12, kMySlider, 0, false, 0, 0, 0});
         },
         "item 12: an edit field given another kind"},
        {"a pop-up named twice",
         [](FormatPalTable& t) {
             t.popups.push_back({6, 400});
         },
         "item 6: two pop-up menus"},
        {"a radio in two groups", [](FormatPalTable& t) { t.radioGroups[1].items.push_back(82); },
         "item 82: in two radio groups"},
    };
    for (const auto& c : cases) {
        FormatPalTable table = FormatPalItemTable();
        c.make(table);
        const std::vector<std::string> problems = CheckFormatPalItemTable(table);
        bool named = false;
        for (const std::string& problem : problems)
            named = named || problem.find(c.found) != std::string::npos;
        EXPECT_TRUE(named) << c.fault << ": " << (problems.empty() ? "nothing found" : problems.front());
    }
}

TEST_F(PaletteItems, TheItemListsHoldWhatTheTableNames) {
    BuiltItems built;
    ASSERT_EQ(CountMyControls(built.dialog()), kFormatPalItemCount);
    for (SInt16 item : FormatPalLineFields())
        EXPECT_EQ(built.Kind(item), kMyEditText) << "item " << item;
    // No other item of the lists is an edit field the commit would miss.
    for (SInt16 item = 1; item <= kFormatPalItemCount; ++item)
        if (built.Kind(item) == kMyEditText && !IsFormatPalEditField(item)) ADD_FAILURE() << "field " << item;
    for (const FormatPalPopup& popup : FormatPalPopups()) {
        MenuRef menu = GetMenu(popup.menuID);
        EXPECT_NE(menu, nullptr) << "menu " << popup.menuID << " of pop-up " << popup.item;
        if (menu) DisposeMenu(menu);
    }
}

// Each book text field is labelled by the section whose text it holds, as the section pop-up names it: a
// label one place off sends what the operator types into another section.
TEST_F(PaletteItems, BookTextFieldsAreLabelledByTheirSections) {
    BuiltItems built;
    MenuRef sections = GetMenu(kPalSectionKindsMenu);
    ASSERT_NE(sections, nullptr);
    auto label = [&](SInt16 field) {
        Str255 title;
        GetMyControlTitle(built[SInt16(field - 1)], title);
        std::string text(PStringView(title));
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        return text;
    };
    auto section = [&](SInt32 entry) {
        Str255 name;
        GetMenuItemText(sections, MenuItemIndex(entry), name);
        std::string text = std::string(PStringView(name)) + ":";
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        return text;
    };
    int checked = 0;
    for (const BookTextField& field : kBookInfoTextFields)
        if (field.entry <= CountMenuItems(sections)) {
            EXPECT_EQ(label(field.item), section(field.entry)) << "item " << field.item;
            ++checked;
        }
    for (size_t k = 0; k < std::size(kOtherTextEntries); ++k) {
        EXPECT_EQ(label(OtherTextItem(k)), section(kOtherTextEntries[k])) << "item " << OtherTextItem(k);
        ++checked;
    }
    EXPECT_EQ(checked, 19);
    EXPECT_EQ(label(kPalDescriptionTextItem), "description:");
    DisposeMenu(sections);
}

// A pop-up that shows a preference stores its choice less one as the preference, as the preferences
// dialog's pop-up for it does: both must list the same choices in the same order.
TEST_F(PaletteItems, PopUpsOfPreferencesListWhatThePreferencesDialogLists) {
    auto entries = [](SInt16 id) {
        std::vector<std::string> all;
        if (MenuRef menu = GetMenu(id)) {
            for (MenuItemIndex i = 1; i <= CountMenuItems(menu); ++i) {
                Str255 text;
                GetMenuItemText(menu, i, text);
                all.emplace_back(PStringView(text));
            }
            DisposeMenu(menu);
        }
        return all;
    };
    const struct {
        SInt16 popup, menu, prefsMenu;
    } cases[] = {
        {kPalTextBoxKindItem, 408, kTextBoxBackMenuID},   {kPalTextStyleItem, 409, kTextColorStyleMenuID},
        {kPalCuePlaceItem, 413, kCuePositionMenuID},      {kPalHighlightItem, 416, kHighlightMenuID},
        {kPalBackgroundKindItem, 420, kBackgroundMenuID}, {kPalSpacingItem, 411, kPrefsSpacingMenuID},
        {kPalAlignmentItem, 410, kPrefsAlignmentMenuID},
    };
    for (const auto& c : cases) {
        const auto popup = std::find_if(FormatPalPopups().begin(), FormatPalPopups().end(),
                                        [&](const FormatPalPopup& p) { return p.item == c.popup; });
        ASSERT_NE(popup, FormatPalPopups().end());
        EXPECT_EQ(popup->menuID, c.menu) << "item " << c.popup;
        EXPECT_FALSE(entries(c.menu).empty()) << "menu " << c.menu;
        EXPECT_EQ(entries(c.menu), entries(c.prefsMenu)) << "item " << c.popup;
    }
}

TEST_F(PaletteItems, PanelsHoldTheirMembersAndMoveWhatFollows) {
    BuiltItems built;
    InitializeFormatPalButtons(built.dialog());
    MyDialogHandle dialog = built.dialog();
    for (SInt16 item : {1, 2, 3})
        EXPECT_TRUE(GetMyControlDontScroll(built[item])) << "item " << item;
    EXPECT_EQ(built.Kind(2), kMyKnifeSwitch);
    EXPECT_EQ(built.Kind(3), kMyVerticalScrollBar);
    for (const FormatPalRow& row : FormatPalRows())
        for (SInt16 item = row.first; item <= row.last; ++item) {
            EXPECT_EQ(built[item]->container, FormatPalPanelOfItem(item)) << "item " << item;
            EXPECT_EQ(built[item]->itemAbove, row.above) << "item " << item;
            EXPECT_TRUE(built[item]->kind & kMyKindHidden) << "item " << item << " of a closed panel";
        }
    for (int p = 0; p < kFormatPalPanelCount; ++p) {
        EXPECT_EQ(built.Kind(kFormatPalHeaders[p]), kMyContainer);
        EXPECT_EQ(built[kFormatPalHeaders[p]]->itemAbove, p ? kFormatPalHeaders[p - 1] : 1);
    }
    for (SInt16 item : {6, 23, 131, 977})
        EXPECT_NE(GetMyControlPopupMenu(kFormatPalWindowReference, built[item]), nullptr) << "item " << item;
    EXPECT_EQ(GetMyControlRadioid(kFormatPalWindowReference, built[867]), 9);

    // Opening the character panel shows its members and moves the page panel and all below it down by
    // the panel's height; closing it moves them back. Items 1 to 3 stay.
    const Rect page = MyControlPlace(built[41]), last = MyControlPlace(built[996]), bar = built[3]->rect;
    const SInt16 grown = SInt16(RectHeight(built[4]->rect) - RectHeight(built[4]->collapseRect));
    DoMyExpand(kFormatPalWindowReference, dialog, 4);
    EXPECT_FALSE(built[12]->kind & kMyKindHidden);
    EXPECT_EQ(MyControlPlace(built[41]).top, page.top + grown);
    EXPECT_EQ(built[996]->rect.top, last.top + grown);
    DoMyExpand(kFormatPalWindowReference, dialog, 4);
    EXPECT_TRUE(built[12]->kind & kMyKindHidden);
    EXPECT_EQ(MyControlPlace(built[41]).top, page.top);
    EXPECT_EQ(built[3]->rect.top, bar.top);
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

TEST(PaletteItemTable, ANullOrEmptyDialogIsLeftAlone) {
    InitializeFormatPalButtons(nullptr);
    MyDialogRec empty;
    InitializeFormatPalButtons(&empty);
    EXPECT_TRUE(empty.items.empty());
}

} // namespace
