// The format palette's media: choices and kinds, the menus of built-in media, media files, shapes and page
// elements, and the background strip whose previews are made three at once and then one per tick.
#include "book_fixture.h"
#include "session/session_globals.h"

#include "ebook/ebook_globals.h"
#include "ebook/palette_media.h"
#include "ebook/palette_previews.h"
#include "effects/shapes.h"
#include "foundation/app_paths.h"
#include "foundation/app_resources.h"
#include "foundation/error_dialog.h"
#include "platform/file_io.h"
#include "platform/menus.h"
#include "platform/preview_pictures.h"
#include "platform/pstring.h"
#include "support/temp_dir.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

// Menu items count from 1, so the walk runs from 1 up to and including the count. A null menu ends
// it before anything is read and gives an empty list.
std::vector<std::string> Items(MenuRef menu) {
    std::vector<std::string> items;
    for (UInt16 i = 1; menu && i <= CountMenuItems(menu); ++i) {
        Str255 text;
        GetMenuItemText(menu, i, text);
        items.emplace_back(PStringView(text));
    }
    return items;
}

// The codes lie in the handle as 4-byte entries, so its size alone tells how many there are: 12
// bytes are three codes. A null handle gives an empty list.
std::vector<SInt32> Codes(Handle codes) {
    std::vector<SInt32> out;
    for (SInt32 i = 0; codes && i < SInt32(GetHandleSize(codes) / 4); ++i)
        out.push_back(GetMediaCode(codes, i));
    return out;
}

// Gives each test an empty menu, a temporary folder and the fake preview decoder, so which
// previews succeed depends on the files the test registers and not on real pictures.
class PaletteMedia : public AppResources {
  protected:
    void SetUp() override {
        AppResources::SetUp();
        UseFakePreviewDecoder();
        menu = nullptr;
        CreateNewMenu(434, 0, &menu);
    }
    void TearDown() override {
        if (menu) DisposeMenu(menu);
        // The path slots are globals that outlive the test, so a folder left in one would be
        // listed by the test that runs next.
        for (AppPathSlot slot :
             {AppPathSlot(19), AppPathSlot(20), AppPathSlot(21), AppPathSlot(kInstructionsSlot)})
            gOVPaths[slot].clear();
        AppResources::TearDown();
    }
    // Files of the given names in a folder that the slot names, each known to the fake decoder.
    void FolderOf(AppPathSlot slot, const std::vector<std::string>& names,
                  const std::string& undecodable = {}) {
        // Each file is registered under the very path it was written to. The one name given as
        // undecodable is registered too, but as a file whose preview fails.
        for (const std::string& name : names)
            AddFakePreviewFile(folder.Write(name, "x"), name != undecodable);
        // The palette joins file names straight onto a slot's path, so the path must end in a
        // slash.
        gOVPaths[slot] = folder.path() + "/";
    }
    // Tells for each entry whether its preview exists yet. The handle holds picture handles one
    // after another, null where none has been made, and each is copied out because the block is
    // plain bytes. The handle must not be null and must hold at least count entries, as neither is
    // checked here.
    static std::vector<bool> Made(Handle previews, SInt16 count) {
        std::vector<bool> made;
        for (SInt32 i = 0; i < count; ++i) {
            PicHandle picture = nullptr;
            std::memcpy(&picture, *previews + size_t(i) * sizeof picture, sizeof picture);
            made.push_back(picture != nullptr);
        }
        return made;
    }
    // Counts the entries that are not null, wherever they stand in the list. Tests that care which
    // entry was filled look at Made as well.
    static SInt32 CountMade(Handle previews, SInt16 count) {
        SInt32 n = 0;
        for (bool m : Made(previews, count))
            n += m;
        return n;
    }
    MenuRef menu = nullptr;
    TempDir folder;
};

// Checks two lookups that take the same group and choice but answer differently, so each row
// carries both expected results.
TEST(MediaTypes, ChoicesAndKindsMapBothWays) {
    struct Case {
        SInt16 group;
        SInt32 value, real, original;
    };
    // In group 1 the two answers part: choice 3 gives the real type 4 and the original type 0,
    // while choice 4 gives -1 and 3. Group 2 passes its value through, so 7 stays 7 and 15 stays
    // 15 in both. The row of group 0 gives 0 for both although its value is 4.
    const Case cases[] = {
        {1, 0, -1, 1},  {1, 1, 0, 0}, {1, 2, -1, 0},   {1, 3, 4, 0}, {1, 4, -1, 3}, {1, 10, -1, 1},
        {1, 15, -1, 5}, {2, 7, 7, 7}, {2, 15, 15, 15}, {3, 1, 0, 0}, {0, 4, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetRealMediaType(c.group, c.value), c.real) << c.group << "/" << c.value;
        EXPECT_EQ(GetOriginalMediaType(c.group, c.value), c.original) << c.group << "/" << c.value;
    }
}

TEST_F(PaletteMedia, BuiltInMediaStopAtTheFirstEmptyItemAndAreCodedFromOne) {
    // Starts at -1, which no list can have as its length, so a call that leaves the count unset is
    // noticed.
    SInt16 count = -1;
    Handle codes = AddBuiltInTypesToMenu(menu, 13, 0, nullptr, true, 0, &count);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(Items(menu), (std::vector<std::string>{"Click", "Chime", "Page Turn"}));
    // The codes are the entries' places counted from 1, in menu order. The handle belongs to the
    // caller, who disposes it.
    EXPECT_EQ(Codes(codes), (std::vector<SInt32>{1, 2, 3}));
    DisposeHandle(codes);
    // Without keepCodes nothing is kept; a kind with files has no built-in entries.
    EXPECT_EQ(AddBuiltInTypesToMenu(menu, 15, 0, nullptr, false, 0, &count), nullptr);
    EXPECT_EQ(count, 2);
    // The call before left 2 in count, so the 0 below shows that the count is set afresh even when
    // nothing is listed. The menu may be null here.
    EXPECT_EQ(AddBuiltInTypesToMenu(nullptr, 0, 0, nullptr, false, 0, &count), nullptr);
    EXPECT_EQ(count, 0);
}

TEST_F(PaletteMedia, MediaFilesAreListedByKindInFolderOrderWithTheirNamesAsTheyAre) {
    // The movie and the text file stand between the two pictures so that a listing which ignores
    // the kind, or stops at the first file of another kind, fails.
    FolderOf(21, {"b & c.jpg", "clip.mov", "notes.txt", "sky.jpg"});
    SInt16 count = -1;
    Handle codes = AddMediaFilesToMenu(menu, 0, 0, nullptr, true, 0, &count, 21, true);
    // The ampersand must reach the menu unchanged, and each name stands between quotation marks.
    EXPECT_EQ(Items(menu), (std::vector<std::string>{"\"b & c.jpg\"", "\"sky.jpg\""}));
    // The codes number the files that were listed, not all files of the folder: sky.jpg is the
    // fourth file but the second picture, so its code is 2.
    EXPECT_EQ(Codes(codes), (std::vector<SInt32>{1, 2}));
    DisposeHandle(codes);
    // Kinds that are not files list nothing, whatever the folder holds.
    DeleteMenuItems(menu, 1, CountMenuItems(menu));
    for (SInt32 kind : {5, 12, 14, 15, 18}) {
        AddMediaFilesToMenu(menu, kind, 0, nullptr, false, 0, &count, 21, false);
        EXPECT_EQ(count, 0) << kind;
    }
    EXPECT_TRUE(Items(menu).empty());
}

TEST_F(PaletteMedia, UnnamedElementsTakeTheTemplateNameOrTheirNumber) {
    // A record is made of 4-byte words, and a cleared one starts with all of them zero, so the
    // test sets just the two fields the name is taken from.
    eBookElement element = NewHandleClear(kElementWords * 4);
    struct Case {
        SInt32 id;
        const char* own;
        const char* expected;
    };
    // Id 7 has a template name, Sound, but the element's own name Logo wins over it. Id 40 has no
    // template name, so its number is written out instead.
    const Case cases[] = {{7, "", "Sound"}, {0, "", "Page"}, {40, "", "40"}, {7, "Logo", "Logo"}};
    for (const Case& c : cases) {
        SetRecordWord(element, 0, c.id);
        SetRecordString(element, kElementName, 32, c.own);
        Str255 name;
        GetElementName(element, name);
        EXPECT_EQ(std::string(PStringView(name)), c.expected) << c.id;
    }
    DisposeHandle(element);
}

// Adds a page with a known chain of layers, so that a test can compare the elements menu with it
// or break one link on purpose.
class ElementPopup : public PaletteMedia {
  protected:
    // A page whose elements, at indexes 0 to 2, stand on layers 0 to 2 and are named after their index.
    eBookPage PageOfThree() {
        // This may run several times in one test, so the text block of the run before is released
        // here. The book is not: a test that calls this again disposes the earlier one itself.
        if (myTextResource) DisposeHandle(myTextResource);
        myTextResource = NewHandleClear(100);
        myeBookGlobal = CreateNeweBook(0);
        eBookPage page = GeteBookPage(myeBookGlobal, nullptr, 12);
        // The new book's page already has its element at index 0, so two more make three.
        for (int i = 1; i < 3; ++i) {
            eBookElement element = nullptr;
            Boolean created = 0;
            SInt32 index = -1;
            // CreateNewElement returns the element list, which goes back into the page. The count
            // is raised by hand, and the layers are validated only after that, when the new
            // element is both in the list and counted.
            SetRecordHandle(page, kPageElements,
                            CreateNewElement(GetRecordHandle(page, kPageElements), 1, kAutomaticBookID, 0, 0,
                                             page, 0, &element, 1, &created, &index));
            SetRecordWord(page, kPageElementCount, GetRecordWord(page, kPageElementCount) + 1);
            ValidateElementLayers(nullptr, page, index, -1);
        }
        // With the index in each name, the order of the menu items shows directly in which order
        // the layers were walked.
        for (SInt32 i = 0; i < 3; ++i)
            SetRecordString(GeteBookElement(nullptr, nullptr, page, i), kElementName, 32,
                            "e" + std::to_string(i));
        return page;
    }
};

TEST_F(ElementPopup, ListsTheTopLayerFirstAndRetitlesInThatOrder) {
    eBookPage page = PageOfThree();
    FillElementsMenu(menu, page);
    EXPECT_EQ(Items(menu), (std::vector<std::string>{"e2", "e1", "e0"}));
    // Index 0 is the bottom layer and therefore the third menu item. Retitling by index instead of
    // by layer would rename e2, the first item.
    eBookElement bottom = GeteBookElement(nullptr, nullptr, page, 0);
    SetRecordString(bottom, kElementName, 32, "base");
    ChangeElementsPopupItemName(bottom, menu);
    EXPECT_EQ(Items(menu), (std::vector<std::string>{"e2", "e1", "base"}));
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

// Breaks one link of the chain per case. The walk must end by itself, list what it reached and
// give exactly one message.
TEST_F(ElementPopup, ABrokenChainEndsTheWalkAndIsReportedOnce) {
    struct Case {
        const char* name;
        SInt32 element, down;
        std::vector<std::string> listed;
        const char* message;
    };
    // An unbroken chain runs from 2 to 1 to 0. Element 1 pointing at itself stops the walk after
    // e2 and e1. Element 0 pointing back to 2 lets all three be listed before the count shows that
    // there are too many. Index 9 lies past the last index, 2. A link of -1 ends the chain early,
    // at element 2 with one item or at element 1 with two.
    const Case cases[] = {
        {"an element its own next", 1, 1, {"e2", "e1"}, "next layer is incorrect"},
        {"a loop back to the top", 0, 2, {"e2", "e1", "e0"}, "too many menu items in elements popup"},
        {"a link past the list", 1, 9, {"e2", "e1"}, "next layer is incorrect"},
        {"the top the only one reached", 2, -1, {"e2"}, "not enough menu items in elements popup"},
        {"the bottom left out",
         1,
         -1,
         {"e2", "e1"},
         "The layers of the elements on this page do not form one chain"},
    };
    for (const Case& c : cases) {
        // Messages add up over the whole test, so they are cleared for each case to be counted
        // alone.
        ClearRecordedErrorMessages();
        eBookPage page = PageOfThree();
        SetRecordWord(GeteBookElement(nullptr, nullptr, page, c.element), kElementLinkDown, c.down);
        // The menu is filled twice on purpose: the second pass meets the same broken chain but
        // must not report it again, and it must replace the items rather than add to them.
        FillElementsMenu(menu, page);
        FillElementsMenu(menu, page);
        EXPECT_EQ(Items(menu), c.listed) << c.name;
        ASSERT_EQ(RecordedErrorMessages().size(), 1u) << c.name;
        EXPECT_EQ(RecordedErrorMessages()[0], c.message) << c.name;
        // The next case builds its own book. The record of reports already made is kept outside
        // the book, so it is cleared as well, or a fault like an earlier one could go unreported.
        DisposeeBook(myeBookGlobal);
        myeBookGlobal = nullptr;
        ForgetLayerReports();
    }
}

TEST_F(PaletteMedia, ShapeCodesNameTheirGroupAndReadBackTheirShape) {
    // The default shape is turned into the bytes of a shape file and written out, and the same
    // bytes are compared at the end with what was read back, so the test needs no ready-made file.
    UInt8 spec[kShapeRecordMaxSize];
    SetDefaultShape(spec);
    const std::vector<UInt8> bytes = ShapeFileBytes(spec);
    folder.Write("notes.txt", "not a shape");
    folder.Write("wedge.ovshap", std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    gOVPaths[19] = folder.path() + "/";
    SInt16 count = 0;
    MenuRef names = nullptr;
    Handle codes = GetFormatPalShapesList(&count, &names);
    ASSERT_GT(count, 1);
    EXPECT_EQ(CountMenuItems(names), UInt16(count));
    const std::vector<SInt32> all = Codes(codes);
    // A code holds its group in the upper 16 bits and an id in the lower 16. Ids start at a
    // hundred times the group, so group 3 may use 300 to 399, and an id alone already tells its
    // group.
    for (SInt32 code : all) {
        const SInt16 group = SInt16(code >> 16);
        const SInt32 id = code & 0xFFFF;
        ASSERT_TRUE((group >= 1 && group <= 9) || group == kShapeFilesGroup) << std::hex << code;
        EXPECT_GE(id, group * 100) << std::hex << code;
        EXPECT_LE(id, group * 100 + 99) << std::hex << code;
    }
    // The shape file comes last, coded by its place in the folder (second, after the text file).
    EXPECT_EQ(all.back(), MakeShapeCode(kShapeFilesGroup, kShapeFilesGroup * 100 + 1));
    EXPECT_EQ(Items(names).back(), "wedge.ovshap");
    // The definitions run parallel to the codes, one handle for each, so the shape file, last
    // among the codes, is at count - 1 here too.
    Handle shapes = GetFormatPalShapePtrs(codes, count);
    Handle fromFile = nullptr;
    std::memcpy(&fromFile, *shapes + size_t(count - 1) * sizeof fromFile, sizeof fromFile);
    ASSERT_NE(fromFile, nullptr);
    EXPECT_EQ(ShapeFileBytes(reinterpret_cast<const UInt8*>(*fromFile)), bytes);
    Handle first = nullptr;
    std::memcpy(&first, *shapes, sizeof first);
    EXPECT_NE(first, nullptr);
    // The folder holds two files, so a code for place 5 names no file and must give null rather
    // than some other shape.
    EXPECT_EQ(GetSingleShape(MakeShapeCode(kShapeFilesGroup, kShapeFilesGroup * 100 + 5)), nullptr);
    // This releases the definitions through the address of their handle. The codes and the names
    // menu came from the list call and are released separately.
    DisposeFormatPalShapePtrs(&shapes);
    DisposeHandle(codes);
    DisposeMenu(names);
}

TEST_F(PaletteMedia, TheShapeStripHoldsEveryShapeOfTheList) {
    // No dialog is needed: the strip's lists live in the palette's global state and are built
    // there.
    SetUpFormatPalShapeStrip(nullptr);
    ASSERT_GT(gFormatPaletteState.shapeCount, 0);
    EXPECT_EQ(CountMenuItems(gFormatPaletteState.shapeNamesMenu), UInt16(gFormatPaletteState.shapeCount));
    // The definitions, the names and the count describe the same list, so their lengths must
    // agree: one menu item and one handle for each shape.
    EXPECT_EQ(GetHandleSize(gFormatPaletteState.shapeDefinitions),
              Size(gFormatPaletteState.shapeCount) * Size(sizeof(Handle)));
    // Built again, it holds the same shapes, not twice as many.
    const SInt16 first = gFormatPaletteState.shapeCount;
    SetUpFormatPalShapeStrip(nullptr);
    EXPECT_EQ(gFormatPaletteState.shapeCount, first);
    EXPECT_EQ(CountMenuItems(gFormatPaletteState.shapeNamesMenu), UInt16(first));
}

// Makes names that differ only in a running number from 0: with the stem m, the ending .mov and n
// of 3 it gives m0.mov, m1.mov and m2.mov.
std::vector<std::string> Numbered(const std::string& stem, const std::string& ending, int n) {
    std::vector<std::string> names;
    for (int i = 0; i < n; ++i)
        names.push_back(stem + std::to_string(i) + ending);
    return names;
}

TEST_F(PaletteMedia, TenMoviesGetThreePreviewsAtOnceThenOnePerTick) {
    FolderOf(20, Numbered("m", ".mov", 10));
    gFormatPaletteState.backgroundKind = kBackgroundMovieList;
    ChangeFormatPalMediaList(nullptr);
    ASSERT_EQ(gFormatPaletteState.movieCount, 10);
    // Building the list makes the first previews itself, before any tick has run. The others stay
    // null until their turn.
    EXPECT_EQ(CountMade(gFormatPaletteState.moviePreviews, 10), 3);
    EXPECT_EQ(Made(gFormatPaletteState.moviePreviews, 10)[2], true);
    // The first three fill entries 0 to 2, so tick 1 must fill entry 3 and tick 7 the last, entry
    // 9. Checking the place as well as the number shows that they are made in list order.
    for (SInt32 tick = 1; tick <= 7; ++tick) {
        ExecuteShapesFreeWheeling(nullptr);
        EXPECT_EQ(CountMade(gFormatPaletteState.moviePreviews, 10), 3 + tick) << "tick " << tick;
        EXPECT_TRUE(Made(gFormatPaletteState.moviePreviews, 10)[size_t(2 + tick)]) << "tick " << tick;
    }
    EXPECT_FALSE(gFormatPaletteState.mediaFill.needMore);
    // One tick more than needed: the number of decodes must stay at ten, one for each file, which
    // shows that a full list is left alone.
    ExecuteShapesFreeWheeling(nullptr);
    EXPECT_EQ(CountFakePreviewDecodes(), 10);
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

TEST_F(PaletteMedia, ATickNeverWaitsForAPreviewStillBeingMade) {
    FolderOf(21, Numbered("p", ".jpg", 5));
    gFormatPaletteState.backgroundKind = kBackgroundPictureList;
    ChangeFormatPalMediaList(nullptr);
    // Previews are held back only now, after the list has made its first three, so just the ones
    // made by ticks are affected.
    HoldFakePreviews(true);
    for (int tick = 0; tick < 3; ++tick)
        ExecuteShapesFreeWheeling(nullptr);
    EXPECT_EQ(CountMade(gFormatPaletteState.picturePreviews, 5), 3);
    HoldFakePreviews(false);
    // The fourth preview arrives with the first tick after the release. The three ticks spent
    // waiting are not made up for, so the number goes from 3 to 4 and no further.
    ExecuteShapesFreeWheeling(nullptr);
    EXPECT_EQ(CountMade(gFormatPaletteState.picturePreviews, 5), 4);
}

TEST_F(PaletteMedia, UndecodableFilesShowThePlaceholderAndAreReportedOnce) {
    TempDir program;
    // The placeholder is a picture too, found through the slot of the program's own folder, so it
    // has to be registered as decodable.
    AddFakePreviewFile(program.Write("Plain Background.jpg", "x"), true);
    gOVPaths[kInstructionsSlot] = program.path() + "/";
    FolderOf(21, {"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg", "f.jpg"});
    // FolderOf takes a single undecodable name and this test needs two, so these are registered a
    // second time, now as failing. One falls among the first three previews and the other among
    // those made by ticks.
    AddFakePreviewFile(folder.File("b.jpg"), false);
    AddFakePreviewFile(folder.File("e.jpg"), false);
    gFormatPaletteState.backgroundKind = kBackgroundPictureList;
    ChangeFormatPalMediaList(nullptr);
    // Three of the six are made at once and three ticks make the others; the fourth tick finds
    // nothing left.
    for (int tick = 0; tick < 4; ++tick)
        ExecuteShapesFreeWheeling(nullptr);
    EXPECT_EQ(Made(gFormatPaletteState.picturePreviews, 6), std::vector<bool>(6, true));
    // Both files fail, but only the first to fail is named.
    ASSERT_EQ(RecordedErrorMessages().size(), 1u);
    EXPECT_NE(RecordedErrorMessages()[0].find("b.jpg"), std::string::npos);
}

TEST_F(PaletteMedia, ChangingTheBackgroundKindStartsTheNewListAfresh) {
    FolderOf(20, Numbered("m", ".mov", 6));
    TempDir pictures;
    for (const std::string& name : Numbered("p", ".png", 5))
        AddFakePreviewFile(pictures.Write(name, "x"), true);
    gOVPaths[21] = pictures.path() + "/";
    gFormatPaletteState.backgroundKind = kBackgroundMovieList;
    ChangeFormatPalMediaList(nullptr);
    // Three movies at once and one by this tick make four, so the kind changes while two movies
    // are still waiting.
    ExecuteShapesFreeWheeling(nullptr);
    gFormatPaletteState.backgroundKind = kBackgroundPictureList;
    ChangeFormatPalMediaList(nullptr);
    // The new list has made its own first three and goes on at entry 3. Carrying on from the
    // movies' place would have skipped pictures.
    EXPECT_EQ(gFormatPaletteState.mediaFill.next, 3);
    for (int tick = 0; tick < 5; ++tick)
        ExecuteShapesFreeWheeling(nullptr);
    EXPECT_EQ(CountMade(gFormatPaletteState.picturePreviews, 5), 5);
    // The movies stay at four: after the change the ticks work only for the list now shown.
    EXPECT_EQ(CountMade(gFormatPaletteState.moviePreviews, 6), 4);
}

TEST_F(PaletteMedia, TheAddMediaListTakesBuiltInNamesOrTheFilesOfTheKindsFolder) {
    // The sound file must be left out, as kind 0 lists pictures only.
    FolderOf(21, {"a.jpg", "song.mp3", "z.png"});
    gAddMediaSelector.kind = 0;
    // The folder is kept per kind, so index 0 here goes with the kind set above.
    gAddMediaSelector.folder[0] = 21;
    ChangeFormatPalAddMediaList(nullptr);
    EXPECT_EQ(Items(gAddMediaNamesMenu), (std::vector<std::string>{"a.jpg", "z.png"}));
    EXPECT_EQ(CountMade(gAddMediaPtrs, gAddMediaSelector.count), 2);
    // Kind 15 comes from the built-in lists, so no folder is set for it. Its names and codes must
    // replace the two pictures, not follow them.
    gAddMediaSelector.kind = 15;
    ChangeFormatPalAddMediaList(nullptr);
    EXPECT_EQ(Items(gAddMediaNamesMenu), (std::vector<std::string>{"First Camera", "Second Camera"}));
    EXPECT_EQ(Codes(gAddMediaList), (std::vector<SInt32>{1, 2}));
}

// The built-in media the palette pictures from the program's own folder: the list names a picture for each
// live video source, text widget and device, and each animated background's small picture is its name
// followed by "tiny.jpg"; past the widgets' items, and below device 0, there is none.
TEST_F(PaletteMedia, BuiltInMediaArePicturedByTheProgramsOwnFiles) {
    const std::string previews = std::string(ORVALIS_RESOURCE_SOURCES) + "/effects/palette_previews/";
    // The slot points at the real picture files of the source tree, so a missing or renamed one
    // fails the test.
    gOVPaths[kInstructionsSlot] = previews;
    Str255 named;
    SetPString(named, "First Camera");
    const Rect frame{0, 0, 48, 48};
    // Entries count from 0. The widgets end at 20, so 21 and -1 have no picture. Kind 15 gets its
    // picture only when a name is given. In kind 18 each entry from 2 on shares one picture, as 2
    // and 7 show.
    const struct {
        SInt32 kind;
        SInt32 index;
        bool withName;
        const char* file; // null: no preview
    } cases[] = {
        {12, 0, false, "Push Button Widget.jpg"},
        {12, 5, false, "Edit Field Widget.jpg"},
        {12, 20, false, "Font Button Widget.jpg"},
        {12, 21, false, nullptr},
        {12, -1, false, nullptr},
        {15, 0, true, "Live Video Preview.jpg"},
        {15, 0, false, nullptr},
        {18, -1, false, nullptr},
        {18, 0, false, "Foot Pedal Preview.jpg"},
        {18, 1, false, "Hand Control Preview.jpg"},
        {18, 2, false, "Other Device Preview.jpg"},
        {18, 7, false, "Other Device Preview.jpg"},
    };
    for (const auto& c : cases) {
        FormatPalPreviewPlan plan;
        const bool planned =
            PlanFormatPalPreview(c.kind, c.withName ? named : nullptr, {}, c.index, &frame, &plan);
        EXPECT_EQ(planned, c.file != nullptr) << "kind " << c.kind << " entry " << c.index;
        // The path is compared only when a preview was both expected and planned, as otherwise the
        // plan may not have been filled.
        if (!c.file || !planned) continue;
        EXPECT_EQ(plan.path, previews + c.file) << "kind " << c.kind << " entry " << c.index;
        EXPECT_TRUE(FileExists(plan.path)) << plan.path;
    }
    // Every widget of the list and every animated background has its picture.
    SInt16 widgets = 0;
    // The loop below takes its length from the list itself, so a widget added to the list without
    // a picture is noticed.
    AddBuiltInTypesToMenu(menu, 12, 0, nullptr, false, 0, &widgets);
    EXPECT_EQ(widgets, 21);
    for (SInt32 widget = 0; widget < widgets; ++widget) {
        FormatPalPreviewPlan plan;
        EXPECT_TRUE(PlanFormatPalPreview(12, nullptr, {}, widget, &frame, &plan) && FileExists(plan.path))
            << "widget " << widget;
    }
    // A second menu is needed because the first now holds the widgets, which would be mixed with
    // the backgrounds.
    MenuRef backdrops = nullptr;
    CreateNewMenu(435, 0, &backdrops);
    SInt16 count = 0;
    AddBuiltInTypesToMenu(backdrops, 5, 0, nullptr, false, 0, &count);
    EXPECT_EQ(Items(backdrops), (std::vector<std::string>{"Stars", "Falling Characters", "Mandala"}));
    for (const std::string& name : Items(backdrops)) {
        Str255 text;
        SetPString(text, name);
        FormatPalPreviewPlan plan;
        EXPECT_TRUE(PlanFormatPalPreview(5, text, {}, 0, &frame, &plan));
        // The ending follows the name without a space, so Stars gives Starstiny.jpg.
        EXPECT_EQ(plan.path, previews + name + "tiny.jpg");
        EXPECT_TRUE(FileExists(plan.path)) << plan.path;
    }
    DisposeMenu(backdrops);
}

TEST_F(PaletteMedia, TheAddMediaShapesArePreviewedByTheirDefinitions) {
    gAddMediaSelector.kind = 14;
    ChangeFormatPalAddMediaList(nullptr);
    ASSERT_GT(gAddMediaSelector.count, 0);
    ASSERT_NE(gAddMediaPtrs, nullptr);
    EXPECT_EQ(GetHandleSize(gAddMediaPtrs), Size(gAddMediaSelector.count) * Size(sizeof(Handle)));
    // Here the entries are handles to shape records, not pictures, so each is read as a record and
    // must have at least two entries of its own.
    for (SInt32 i = 0; i < gAddMediaSelector.count; ++i) {
        Handle shape = nullptr;
        std::memcpy(&shape, *gAddMediaPtrs + size_t(i) * sizeof shape, sizeof shape);
        ASSERT_NE(shape, nullptr) << "shape " << i;
        EXPECT_GE(ShapeEntryCount(reinterpret_cast<const UInt8*>(*shape)), 2) << "shape " << i;
    }
    // Shapes are drawn from their definitions, so no work is left over for the ticks.
    EXPECT_FALSE(gAddMediaFill.needMore) << "no pictures are left to make";
    // The selector is a global that outlives the test, so the kind is set back to 0.
    gAddMediaSelector.kind = 0;
}

} // namespace
