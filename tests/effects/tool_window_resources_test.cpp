// The format palette, the mandala editor and the overlay editor find in the program's resource file the
// item lists, menus, pictures and string lists they address by number: every item at its number with the
// kind their handlers expect, panels that hold their members, and a help line per item.
#include "controls/control_records.h"
#include "foundation/app_resources.h"
#include "foundation/program_strings.h"
#include "foundation/window_references.h"
#include "platform/memory.h"
#include "platform/menus.h"
#include "platform/pstring.h"
#include "platform/resources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ToolWindowResources = AppResources;

// What identifies one window's resources. The item lists firstList to lastList are joined into one
// run of numbers from 1 to items, firstList is also the number of the window's 'WIND' and 'DLOG',
// and helpList is a 'STR#' with one string per item.
struct ToolWindow {
    const char* name;
    WindowReference reference;
    SInt16 firstList, lastList;
    SInt16 items;
    ResID helpList;
};

const ToolWindow kPalette{"format palette", kFormatPalWindowReference, 162, 179, 996, 142};
const ToolWindow kMandalaEditor{"mandala editor", kSpirographWindowReference, 207, 214, 341, 155};
const ToolWindow kOverlayEditor{"overlay editor", kOverlayWindowReference, 220, 220, 110, 158};

// Reads the count from the first two bytes of a string list. A list that is missing or too short
// gives -1, which cannot equal an expected count.
SInt16 StringCount(ResID id) {
    Handle h = GetResource(FourCC("STR#"), id);
    if (!h || GetHandleSize(h) < 2) return -1;
    // The count is stored high byte first. The casts to UInt8 stop a byte of 0x80 or more from
    // being sign-extended and spoiling the result: 0x03, 0xE4 must give 768 + 228 = 996.
    const SInt16 count = SInt16((UInt8((*h)[0]) << 8) | UInt8((*h)[1]));
    ReleaseResource(h);
    return count;
}

// The comparisons are strict, so rectangles that share an edge do not overlap: one ending at 100
// and one starting at 100 stand side by side.
bool Overlap(const Rect& a, const Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Owns a window's controls for the length of a scope, so they are disposed of even when a failed
// ASSERT leaves the test early. Copying is barred because two owners would dispose of the same
// handle.
class Built {
  public:
    explicit Built(const ToolWindow& w)
        : dialog_(CreateMyDialogControls(w.reference, nullptr, w.firstList, w.lastList)) {}
    ~Built() { DisposeMyDialogControls(dialog_); }
    Built(const Built&) = delete;
    Built& operator=(const Built&) = delete;
    MyDialogHandle dialog() const { return dialog_; }
    // Keeps the low seven bits, since an item list uses the 0x80 bit to mark a disabled item and
    // that does not change its kind. A missing item gives 0xFFFF, which no masked kind can equal,
    // so the comparison fails instead of reading through null.
    UInt16 Kind(SInt16 item) const {
        const MyControlItem* record = ControlFromItemNum(dialog_, item);
        return record ? UInt16(record->kind & 0x7F) : 0xFFFF;
    }
    // The item must exist, as the record is read without a check; callers stay within 1 and the
    // window's item count.
    Rect At(SInt16 item) const { return ControlFromItemNum(dialog_, item)->rect; }

  private:
    MyDialogHandle dialog_;
};

TEST_F(ToolWindowResources, EachToolWindowHasItsWindowAndAllItsItemsWithAHelpLineEach) {
    for (const ToolWindow& w : {kPalette, kMandalaEditor, kOverlayEditor}) {
        SCOPED_TRACE(w.name);
        for (const ResType type : {FourCC("WIND"), FourCC("DLOG")}) {
            Handle h = GetResource(type, w.firstList);
            EXPECT_NE(h, nullptr);
            // EXPECT lets the loop go on after a missing resource, so the handle is tested again
            // before it is released.
            if (h) ReleaseResource(h);
        }
        Built built(w);
        // The count of controls built and the count of help strings are both held to the same
        // figure, so adding an item to a list also calls for a help line and a new total in the
        // table.
        EXPECT_EQ(CountMyControls(built.dialog()), w.items);
        EXPECT_EQ(StringCount(w.helpList), w.items);
    }
    // Checked after all three windows are built, so an error message recorded while making any of
    // them fails the test.
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

// The handlers read these items as edit fields, radio buttons, check boxes and buttons by number; an item
// list that slipped by one would give them a label instead.
TEST_F(ToolWindowResources, ItemsHaveTheKindsTheirHandlersRead) {
    const struct {
        const ToolWindow* window;
        UInt16 kind;
        std::vector<SInt16> items;
    } cases[] = {
        {&kPalette, kMyEditText, {12,  76,  79,  117, 133, 205, 208, 211, 214, 220, 223, 226, 229, 246, 248,
                                  257, 260, 267, 270, 273, 276, 328, 332, 334, 369, 373, 377, 379, 443, 457,
                                  460, 463, 466, 480, 483, 486, 489, 527, 529, 541, 563, 576, 638, 641, 653,
                                  664, 671, 686, 688, 753, 759, 761, 763, 767, 774, 794, 800, 804, 812, 815,
                                  818, 821, 827, 830, 833, 837, 841, 845, 848, 853, 856, 860, 864, 871, 882,
                                  923, 926, 942, 946, 955, 959, 963, 966, 972, 976, 981, 987, 993}},
        {&kPalette,
         kMyRadioButton,
         {440, 441, 668, 669, 721, 722, 728, 729, 736, 737, 747, 748, 851, 867, 873, 916, 921}},
        {&kPalette, kMyCheckBox, {1,   40,  125, 165, 199, 234, 241, 365, 393, 402, 429, 430, 453, 512,
                                  532, 544, 566, 661, 684, 708, 742, 836, 847, 859, 863, 969, 990}},
        {&kPalette, kMyButton, {195, 196, 352, 353, 359, 361, 380, 381, 382, 435,
                                436, 437, 438, 451, 471, 472, 474, 772, 783, 784}},
        {&kMandalaEditor, kMyEditText, {26, 65, 72, 146, 155, 228, 235, 309, 318, 334}},
        {&kMandalaEditor, kMyRadioButton, {23, 24, 25, 114, 115, 116, 197, 198, 199, 277, 278, 279}},
        {&kMandalaEditor, kMyCheckBox, {1, 4, 20, 30, 31, 35, 42, 48, 55}},
        {&kMandalaEditor,
         kMyButton,
         {3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 19, 33, 37, 50, 117, 200, 280}},
        {&kOverlayEditor,
         kMyEditText,
         {22, 25, 45, 46, 54, 73, 74, 75, 83, 84, 85, 93, 94, 95, 103, 104, 105}},
        {&kOverlayEditor, kMyRadioButton, {29, 30, 31, 44, 53, 55, 56, 57, 58}},
        {&kOverlayEditor, kMyCheckBox, {1, 3, 59, 60, 110}},
        {&kOverlayEditor, kMyButton, {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 19, 26, 61}},
    };
    // The window is built afresh for each row of the table, and each wrong item is reported by
    // window and number, so one run shows how far a list has slipped.
    for (const auto& c : cases) {
        Built built(*c.window);
        for (SInt16 item : c.items)
            EXPECT_EQ(built.Kind(item), c.kind) << c.window->name << " item " << item;
    }
}

// The palette moves each panel's members down by their header's top when it builds the panels, so the
// members are placed from the header's top and must fit inside it without covering one another.
TEST_F(ToolWindowResources, PalettePanelsHoldTheirMembersSideBySide) {
    // The item numbers of the 16 panel headers. The final 997 is no item: it is one past the last,
    // 996, and closes the last panel's run of members, 745 to 996. A change in the item count has
    // to move it too.
    const std::vector<SInt16> headers{4,   41,  126, 160, 170, 238, 295, 324, 341,
                                      354, 362, 439, 452, 568, 689, 744, 997};
    Built built(kPalette);
    for (size_t p = 0; p + 1 < headers.size(); ++p) {
        const Rect header = built.At(headers[p]);
        // Members are measured from their header's top, so the lower limit is the header's height
        // and not its bottom. Left and right are not shifted and compare directly with the
        // header's own.
        const SInt16 height = SInt16(header.bottom - header.top);
        for (SInt16 n = SInt16(headers[p] + 1); n < headers[p + 1]; ++n) {
            const Rect r = built.At(n);
            // The top 16 of a panel belong to its title.
            EXPECT_GE(r.top, 16) << "item " << n << " under the title of panel " << headers[p];
            EXPECT_LE(r.bottom, height) << "item " << n << " below panel " << headers[p];
            EXPECT_LE(r.right, header.right) << "item " << n;
            // Compares with earlier members only, so each pair is tested once. Members of
            // different panels are not compared, since their positions count from different
            // headers.
            for (SInt16 m = SInt16(headers[p] + 1); m < n; ++m)
                EXPECT_FALSE(Overlap(r, built.At(m))) << "items " << m << " and " << n;
        }
        // Panels stack without gap or overlap, each starting where the one before ends. The first
        // has none before it to compare with.
        if (p > 0) {
            EXPECT_EQ(header.top, built.At(headers[p - 1]).bottom) << "panel " << headers[p];
        }
    }
}

TEST_F(ToolWindowResources, EditorSectionsHoldTheirMembersAndNothingOverlaps) {
    const struct {
        const ToolWindow* window;
        std::vector<std::vector<SInt16>> sections; // header, first member, last member
    } cases[] = {
        {&kMandalaEditor,
         {{21, 26, 26},
          {34, 38, 59},
          {70, 75, 139},
          {153, 158, 222},
          {233, 238, 302},
          {316, 320, 327},
          {332, 337, 340}}},
        {&kOverlayEditor, {}},
    };
    for (const auto& c : cases) {
        Built built(*c.window);
        // The overlay editor has no sections, so this loop does nothing for it and the checks
        // further down do the work.
        for (const auto& s : c.sections) {
            const Rect header = built.At(s[0]);
            for (SInt16 n = s[1]; n <= s[2]; ++n) {
                const Rect r = built.At(n);
                // Here members and header share the window's coordinates, unlike the palette's
                // panels, so the header's top is added to the 16 kept for the title.
                EXPECT_TRUE(r.top >= header.top + 16 && r.bottom <= header.bottom)
                    << c.window->name << " item " << n << " outside section " << s[0];
            }
        }
        // Headers enclose their members and would overlap them by design, so the pairwise check
        // leaves them out.
        auto isSection = [&](SInt16 n) {
            for (const auto& s : c.sections)
                if (s[0] == n) return true;
            return false;
        };
        for (SInt16 n = 1; n <= c.window->items; ++n) {
            if (isSection(n)) continue;
            // Both items are in window coordinates, so pairs are compared across the whole window.
            // This also covers items that no section lists, such as 35 to 37 after header 34.
            for (SInt16 m = 1; m < n; ++m) {
                if (isSection(m)) continue;
                EXPECT_FALSE(Overlap(built.At(n), built.At(m))) << c.window->name << " " << m << ", " << n;
            }
        }
        // The last item closes the column: nothing stands below it.
        const Rect last = built.At(c.window->items);
        // Headers are included this time, so a section may not reach below the last item either.
        for (SInt16 n = 1; n < c.window->items; ++n)
            EXPECT_LE(built.At(n).bottom, last.bottom) << c.window->name << " item " << n;
    }
}

TEST_F(ToolWindowResources, EveryMenuThePalettesAndEditorsLoadIsThere) {
    std::vector<SInt16> menus{
        400, 401, 402, 403, 404, 405, 406, 407, 408, 409, 410, 411, 412, 413, 414, 416, 417, 418, 419, 420,
        421, 423, 424, 425, 426, 427, 428, 429, 430, 431, 432, 433, 434, 435, 436, 437, 438, 440, 441, 442,
        443, 444, 445, 446, 447, 448, 449, 450, 451, 452, 453, 454, 455, 456, 457, 458, 459, 460, 461, 462,
        464, 465, 466, 467, 468, 470, 471, 472, 473, 478, 479, 480, 481, 482, 483, 484, 485, 486, 487, 488,
        489, 490, 491, 492, 493, 494, 495, 496, 497, 498, 499, 501, 502, 503, 504, 505, 506, 507, 508, 509,
        510, 511, 512, 513, 514, 515, 516, 517, 518, 519, 520, 521, 522, 523, 525, 526, 527, 528, 529, 530,
        531, 532, 533, 534, 535, 536, 537, 538, 539, 540, 541, 583, 584, 585, 586, 587};
    // Adds the unbroken run of 25 menus from 552 to 576 to the numbers listed above.
    for (SInt16 id = 552; id <= 576; ++id)
        menus.push_back(id);
    for (SInt16 id : menus) {
        MenuRef menu = GetMenu(id);
        EXPECT_NE(menu, nullptr) << "'MENU' " << id;
        // A missing menu is reported and passed over, so one run names all the absent numbers.
        if (menu) DisposeMenu(menu);
    }
    // The colour pop-ups are fitted like the Colour menu: six colours, a line, the picker, the list switch.
    for (SInt16 id :
         {402, 403, 404, 405, 406, 407, 414, 417, 438, 446, 447, 448, 449, 454, 459, 478, 488, 489, 535}) {
        MenuRef menu = GetMenu(id);
        // Must stop the test, as the menu is counted and disposed of just below.
        ASSERT_NE(menu, nullptr) << id;
        // Six colours, one line, the picker and the list switch make 6 + 1 + 1 + 1 = 9; the
        // separating line counts as an item.
        EXPECT_EQ(CountMenuItems(menu), 9) << "'MENU' " << id;
        DisposeMenu(menu);
    }
    // The cue picture and chime pop-ups list the program's own colour icons and sounds.
    UseResFile(appFile);
    EXPECT_GT(Count1Resources(FourCC("cicn")), 0);
    // A resource type is four characters long, so the space at the end of "snd " is part of it.
    EXPECT_GT(Count1Resources(FourCC("snd ")), 0);
}

TEST_F(ToolWindowResources, EveryPictureOfTheButtonsIsThere) {
    std::vector<SInt16> pictures;
    // Both ends of each range are included, which makes 98 pictures in all; the numbers between
    // the ranges are not asked for.
    for (const auto& [first, last] : std::vector<std::pair<SInt16, SInt16>>{
             {329, 340}, {391, 429}, {445, 459}, {461, 469}, {518, 521}, {523, 530}, {533, 543}})
        for (SInt16 id = first; id <= last; ++id)
            pictures.push_back(id);
    for (SInt16 id : pictures) {
        Handle h = GetResource(FourCC("PICT"), id);
        EXPECT_NE(h, nullptr) << "'PICT' " << id;
        if (h) ReleaseResource(h);
    }
}

// Built-in lists end at their first empty item; the widget names match the sample widgets one for one.
TEST_F(ToolWindowResources, NameListsHoldWhatTheBookLooksUp) {
    const struct {
        ResID list;
        SInt16 named; // items with text
        bool endsEmpty;
    } cases[] = {
        {133, 56, false}, {136, 3, true},   {137, 3, true},   {138, 21, true},  {50, 2, true},
        {51, 3, true},    {139, 33, false}, {140, 19, false}, {141, 13, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        // The closing empty item is stored and counted too: list 138 has 21 names and one empty
        // item, 22 strings, while list 133 has exactly 56.
        EXPECT_EQ(StringCount(c.list), c.named + (c.endsEmpty ? 1 : 0));
        // String items are numbered from 1. The closing empty item is not looked up.
        for (SInt16 item = 1; item <= c.named; ++item) {
            Str255 text;
            EXPECT_NE(GetOrvalisString(c.list, item, text), nullptr) << item;
        }
    }
    Handle widgets = GetResource(FourCC("DITL"), 190);
    ASSERT_NE(widgets, nullptr);
    // An item list begins with its number of items less one, high byte first, hence the 1 added: a
    // stored 20 means 21 items, as many as list 138 has names.
    EXPECT_EQ(SInt16((UInt8((*widgets)[0]) << 8) | UInt8((*widgets)[1])) + 1, 21);
    ReleaseResource(widgets);
}

} // namespace
