// The format palette's recent lists: ageing as values are chosen (newest first, a known value moves to the
// front, a new one pushes the oldest out), the start contents, file entries and their previews, and the
// text form of a rectangle.
#include "book_fixture.h"
#include "ebook/recent_items.h"
#include "platform/pstring.h"

namespace {

using RecentItems = BookTest;

// Reads a list kept in sorted order, where an entry's index equals its age and 0 is the newest. It
// checks that rule on the way, so a comparison of values also proves the ages. It does not suit a
// list added to with the sort argument 0, whose entries keep their places.
std::vector<SInt32> Values(const RecentLongEntry* list, int count) {
    std::vector<SInt32> values;
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(list[i].age, i) << "entry " << i << " stands at its age";
        values.push_back(list[i].value);
    }
    return values;
}

std::string Name(ConstStr255Param name) {
    return std::string(PStringView(name));
}

TEST_F(RecentItems, SizesAgeAsTheyAreChosen) {
    // In the last case 14 moves to the front, 20 then enters and pushes out 64, and the second 14
    // changes places with 20: 14, 20, 10, 12, 18, 24, 36, 48.
    const struct {
        const char* name;
        std::vector<SInt32> chosen;
        std::vector<SInt32> after;
    } cases[] = {
        {"nothing chosen", {}, {10, 12, 14, 18, 24, 36, 48, 64}},
        {"the newest again changes nothing", {10}, {10, 12, 14, 18, 24, 36, 48, 64}},
        {"the third newest moves to the front", {14}, {14, 10, 12, 18, 24, 36, 48, 64}},
        {"a new size pushes the oldest out", {20}, {20, 10, 12, 14, 18, 24, 36, 48}},
        {"the oldest comes to the front, nothing is lost", {64}, {64, 10, 12, 14, 18, 24, 36, 48}},
        {"never twice in the list", {14, 20, 14}, {14, 20, 10, 12, 18, 24, 36, 48}},
    };
    for (const auto& c : cases) {
        // The lists are global, so without a reset each case would start from the result of the
        // one before.
        ResetRecentItems();
        for (SInt32 size : c.chosen)
            AddToRecentLongs(gFMRecentItems.charSizes, 8, 1, size);
        EXPECT_EQ(Values(gFMRecentItems.charSizes, 8), c.after) << c.name;
    }
}

TEST_F(RecentItems, AnUnsortedListKeepsItsPlacesAndOrdersByAge) {
    // Each entry is an age followed by a value. Choosing 3, which has age 2, sets its age to 0 and
    // raises the younger ages 0 and 1 to 1 and 2, while age 3 stays as it is because that entry
    // was already older.
    RecentLongEntry list[4] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}};
    AddToRecentLongs(list, 4, 0, 3);
    EXPECT_EQ(list[2].value, 3);
    EXPECT_EQ((std::vector<SInt32>{list[0].age, list[1].age, list[2].age, list[3].age}),
              (std::vector<SInt32>{1, 2, 0, 3}));
    AddToRecentLongs(list, 4, 0, 9); // the oldest (age 3) is entry 3
    EXPECT_EQ(list[3].value, 9);
    EXPECT_EQ(list[3].age, 0);
}

TEST_F(RecentItems, ColoursMatchOnAllThreeComponents) {
    ResetRecentItems();
    RecentColorEntry* colors = gFMRecentItems.textColors;
    EXPECT_EQ(colors[7].color.green, 65535);
    AddToRecentColors(colors, 8, 1, RGBColor{0, 65535, 65535});
    EXPECT_EQ(colors[0].color.blue, 65535) << "cyan moves to the front";
    EXPECT_EQ(colors[1].color.red, 0);
    EXPECT_EQ(colors[7].color.red, 39321) << "brown is now the oldest";
    // Cyan differs from this colour by one in blue, so it must not be taken as a match. The new
    // colour goes in front and cyan moves to entry 1.
    AddToRecentColors(colors, 8, 1, RGBColor{0, 65535, 65534});
    EXPECT_EQ(colors[0].color.blue, 65534) << "one component apart is a new colour";
    EXPECT_EQ(colors[1].color.blue, 65535);
}

TEST_F(RecentItems, FontsAndRectanglesStartAndMove) {
    ResetRecentItems();
    EXPECT_EQ(Name(gFMRecentItems.widgetFonts[0].name), "Times");
    EXPECT_EQ(Name(gFMRecentItems.actionFonts[3].name), "Courier");
    Str255 geneva;
    SetPString(geneva, "Geneva");
    AddToRecentFonts(gFMRecentItems.charFonts, 4, 1, geneva);
    std::vector<std::string> names;
    for (const RecentFontEntry& e : gFMRecentItems.charFonts)
        names.push_back(Name(e.name));
    EXPECT_EQ(names, (std::vector<std::string>{"Geneva", "Times", "Helvetica", "Courier"}));

    // Rect runs top, left, bottom, right, so 1024 is the bottom here and serves below to recognise
    // this rectangle. The list has two entries, so the next new one moves it to entry 1.
    AddToRecentRects(gFMRecentItems.textRects, 2, 1, Rect{0, 0, 1024, 768});
    EXPECT_EQ(gFMRecentItems.textRects[0].rect.bottom, 1024);
    AddToRecentRects(gFMRecentItems.textRects, 2, 1, Rect{10, 20, 110, 220});
    EXPECT_EQ(gFMRecentItems.textRects[0].rect.top, 10);
    EXPECT_EQ(gFMRecentItems.textRects[1].rect.bottom, 1024) << "the 640 by 480 one dropped out";
}

TEST_F(RecentItems, FilesAreKnownByNameAndFolderAndKeepACopyOfTheirPreview) {
    ResetRecentItems();
    RecentFileEntry* files = gFMRecentItems.pictures;
    // A length byte of 0 marks an empty name, so the picture list starts without files.
    EXPECT_EQ(files[0].name[0], 0);
    Str255 name, here, there;
    SetPString(name, "sky.jpg");
    SetPString(here, "/pictures/");
    SetPString(there, "/other/");
    Handle preview = NewHandle(3);
    std::memcpy(*preview, "abc", 3);
    AddToRecentFPFiles(files, 6, 1, preview, name, here);
    AddToRecentFPFiles(files, 6, 1, nullptr, name, there);
    EXPECT_EQ(Name(files[0].path), "/other/") << "the same name in another folder is another file";
    EXPECT_EQ(files[0].preview, nullptr);
    // Stops the test here if there is no preview, since the checks below dereference it.
    ASSERT_NE(files[1].preview, nullptr);
    EXPECT_NE(files[1].preview, preview) << "the entry keeps a copy of its own";
    EXPECT_EQ(std::string(*files[1].preview, 3), "abc");
    // The test owns the handle it passed in and can dispose of it while the list still holds the
    // file, because the entry has its own copy.
    DisposeHandle(preview);
    // The file is already at entry 1, so it moves to the front, and the null preview passed with
    // it does not replace the stored one.
    AddToRecentFPFiles(files, 6, 1, nullptr, name, here);
    EXPECT_EQ(Name(files[0].path), "/pictures/");
    EXPECT_NE(files[0].preview, nullptr) << "a file already listed keeps its preview";
    // Six more files push both out; their previews go with them (the leak check sees any left).
    for (char c = 'a'; c < 'g'; ++c) {
        Str255 other;
        SetPString(other, std::string(1, c));
        AddToRecentFPFiles(files, 6, 1, nullptr, other, here);
    }
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(files[i].preview, nullptr);
}

TEST_F(RecentItems, RectanglesReadAsTopLeftHeightWidth) {
    // The last two numbers are differences, not the bottom and right edges: for 10, 20, 110, 220
    // they are 110 - 10 = 100 and 220 - 20 = 200. Negative corners keep their sign, and -5 to 5
    // gives a height of 10.
    const struct {
        Rect rect;
        const char* text;
    } cases[] = {
        {{0, 0, 640, 480}, "0,0,640,480"},
        {{10, 20, 110, 220}, "10,20,100,200"},
        {{-5, -10, 5, 10}, "-5,-10,10,20"},
    };
    for (const auto& c : cases) {
        Str255 text;
        RectToCommaedText(c.rect, text);
        EXPECT_EQ(Name(text), c.text);
    }
}

} // namespace
