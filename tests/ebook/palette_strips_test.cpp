// Clicks on the format palette's strips over an open prompter: a background file or a shape chosen from its
// strip or from the recent items, the add-media strip's selection, and the translucent box's offer to hide
// the palette, which the idle step withdraws.
#include "controls/control_records.h"
#include "controls/control_values.h"
#include "controls/custom_controls.h"
#include "controls/edit_fields.h"
#include "controls/sliding_pictures.h"
#include "ebook/book_records.h"
#include "ebook/ebook.h"
#include "ebook/ebook_globals.h"
#include "ebook/ebook_windows.h"
#include "ebook/format_palette.h"
#include "ebook/palette_media.h"
#include "ebook/recent_items.h"
#include "effects/shapes.h"
#include "foundation/app_paths.h"
#include "foundation/window_references.h"
#include "platform/menus.h"
#include "platform/preview_pictures.h"
#include "platform/pstring.h"
#include "platform/windows.h"
#include "resource_names.h"

#include "prefs/live_preferences.h"
#include "scroll/prompter_fixture.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr WindowReference kPalette = kFormatPalWindowReference;

// Opens the palette over a running prompter, with a background strip of three pictures from a
// temporary folder, and lets tests act on it by item number.
class PaletteStrips : public PrompterFixture {
  protected:
    void SetUp() override {
        PrompterFixture::SetUp();
        UsePlainOutput();
        UseFakePreviewDecoder();
        // The files and their folder must be in place before the palette opens, since opening it
        // builds the strip from them.
        for (const char* name : {"dawn.jpg", "noon.png", "dusk.jpg"})
            AddFakePreviewFile(pictures.Write(name, "x"), true);
        // The slot is a global, so its earlier path is kept and put back in TearDown.
        savedPictures = gOVPaths[kChosenPicturesSlot];
        gOVPaths[kChosenPicturesSlot] = pictures.path() + "/";
        gFormatPaletteState.picturesFolder = kChosenPicturesSlot;
        OpenAt(Rect{100, 100, 500, 700});
        SetScript("A line of the script\r");
        OpenFormatPalWindow(1);
        // The helpers below reach their items through this dialog, so a test cannot go on without
        // it.
        ASSERT_NE(gFormatPaletteState.opened.dialog, nullptr);
        ASSERT_EQ(gFormatPaletteState.backgroundKind, kBackgroundPictureList);
    }
    void TearDown() override {
        // The palette goes first, while the prompter it works on is still open.
        CloseFormatPalWindow(0);
        gOVPaths[kChosenPicturesSlot] = savedPictures;
        PrompterFixture::TearDown();
    }
    static MyControlItem* Item(SInt16 item) {
        return ControlFromItemNum(gFormatPaletteState.opened.dialog, item);
    }
    // The item is named outright, so the event and the point can stay empty.
    static void Click(SInt16 item) {
        MouseInFormatPalWindow(nullptr, gFormatPaletteState.opened.dialog, Point{}, item);
    }
    // This sets the entry the strip stands on. The tests follow it with Click, which makes the
    // palette act on that entry.
    static void Select(SInt16 strip, SInt32 entry) {
        SelectThisSlidingPictureControl(kPalette, gFormatPaletteState.opened.dialog, strip, entry);
    }
    static std::string Pref(PrefString field) {
        Str255 text;
        GetPrefString(gThePreferences, field, text);
        return std::string(PStringView(text));
    }
    // The name of the background strip's entry, in the folder's own order.
    static std::string Listed(SInt16 entry) {
        Str255 name;
        GetMenuItemText(gFormatPaletteState.pictureNamesMenu, UInt16(entry + 1), name);
        return std::string(PStringView(name));
    }
    static std::string Title(SInt16 item) {
        Str255 title;
        GetMyControlTitle(Item(item), title);
        return std::string(PStringView(title));
    }
    TempDir pictures;
    std::string savedPictures;
};

TEST_F(PaletteStrips, APictureOfTheStripBecomesTheBackgroundAndIsRememberedWithItsPreview) {
    ASSERT_EQ(gFormatPaletteState.pictureCount, 3);
    const std::string second = Listed(1), third = Listed(2);
    Select(186, 1);
    Click(kPalBackgroundStripItem);
    EXPECT_EQ(Pref(kPrefPictureFileName), second);
    EXPECT_EQ(Pref(kPrefPictureFolder), pictures.path() + "/");
    // The newest choice is at index 0 of the recent items.
    EXPECT_EQ(std::string(PStringView(gFMRecentItems.pictures[0].name)), second);
    EXPECT_NE(gFMRecentItems.pictures[0].preview, nullptr) << "the strip's preview comes along";
    EXPECT_NE(gFMRecentItems.pictures[0].preview, GetFormatPalBackgroundPreview(1)) << "as a copy";
    // The recent item gives the same file again, from wherever the strip stands.
    Select(186, 2);
    Click(kPalBackgroundStripItem);
    EXPECT_EQ(Pref(kPrefPictureFileName), third);
    // The third picture is now the newest and the second one comes after it, so the item after the
    // first recent one gives the second picture. Choosing it brings it back to the front.
    Click(kPalFirstRecentFileItem + 1);
    EXPECT_EQ(Pref(kPrefPictureFileName), second);
    EXPECT_EQ(std::string(PStringView(gFMRecentItems.pictures[0].name)), second);
}

TEST_F(PaletteStrips, AStripEntryPastTheListOrAFileThatWentChangesNothing) {
    // Both names are read first, while the strip and the folder still agree.
    const std::string first = Listed(0), gone = Listed(2);
    // A valid choice comes first, so that the clicks below have a known value to leave unchanged.
    Select(186, 0);
    Click(kPalBackgroundStripItem);
    ASSERT_EQ(Pref(kPrefPictureFileName), first);
    // Three pictures have the entries 0 to 2, so 7 names nothing.
    Select(186, 7);
    Click(kPalBackgroundStripItem);
    EXPECT_EQ(Pref(kPrefPictureFileName), first);
    // The strip still lists the name after its file is gone, so the click itself has to find that
    // out. The file must not enter the recent items either.
    std::remove(pictures.File(gone).c_str());
    Select(186, 2);
    Click(kPalBackgroundStripItem);
    EXPECT_EQ(Pref(kPrefPictureFileName), first);
    EXPECT_NE(std::string(PStringView(gFMRecentItems.pictures[0].name)), gone);
}

TEST_F(PaletteStrips, AShapeOfTheStripOrTheRecentShapesBecomesTheTextsShape) {
    ASSERT_GT(gFormatPaletteState.shapeCount, 3);
    Select(174, 2);
    Click(kPalShapeStripItem);
    // The recent item keeps the strip's entry, counted from 0, while the name of the same shape is
    // menu item 3.
    EXPECT_EQ(gFMRecentItems.textShapes[0].value, 2);
    Str255 third;
    GetMenuItemText(gFormatPaletteState.shapeNamesMenu, 3, third);
    EXPECT_EQ(Pref(kPrefShapeName), std::string(PStringView(third)));
    EXPECT_EQ(std::string(PStringView(gShapeName)), std::string(PStringView(third)));
    Handle spec = nullptr;
    std::memcpy(&spec, *gFormatPaletteState.shapeDefinitions + 2 * sizeof spec, sizeof spec);
    ASSERT_NE(spec, nullptr);
    // The recent shape holds the definition's bytes, so it is compared over the length of the
    // strip's handle.
    EXPECT_EQ(std::memcmp(gRecentShape, *spec, size_t(GetHandleSize(spec))), 0);
    // With the text flowing in a shape, the made shape follows the choice.
    SetPref(gLivePreferences, kPrefTextFlowsInShape, 1);
    // Choosing shape 0 puts it in front of shape 2 in the recent items, which the next click
    // relies on.
    Select(174, 0);
    Click(kPalShapeStripItem);
    EXPECT_NE(specialshapeinfo, nullptr);
    Click(kPalFirstRecentTextShapeItem + 1); // the second newest: shape 2 again
    EXPECT_EQ(gFMRecentItems.textShapes[0].value, 2);
    EXPECT_EQ(Pref(kPrefShapeName), std::string(PStringView(third)));
    // A remembered number the list no longer reaches is passed over.
    gFMRecentItems.textShapes[5].value = gFormatPaletteState.shapeCount + 4;
    Click(kPalLastRecentTextShapeItem);
    EXPECT_EQ(gFMRecentItems.textShapes[0].value, 2);
}

TEST_F(PaletteStrips, TheAddMediaStripsSelectionIsTheMediumToAdd) {
    gAddMediaSelector.folder[0] = kChosenPicturesSlot;
    // The selection is kept per kind and is set before the list is built. The rebuild must move
    // the strip to entry 2 and fill in file name and folder without any click.
    gAddMediaSelector.selected[0] = 2;
    gAddMediaSelector.kind = 0;
    ChangeFormatPalAddMediaList(gFormatPaletteState.opened.dialog);
    EXPECT_EQ(GetMyControlScrollingPicsCurrentValue(kPalette, gFormatPaletteState.opened.dialog,
                                                    kPalAddMediaStripItem),
              2);
    EXPECT_EQ(std::string(PStringView(gAddMediaSelector.fileName)), Listed(2))
        << "the rebuilt strip's selection is taken as clicked";
    EXPECT_EQ(std::string(PStringView(gAddMediaSelector.folderPath)), pictures.path() + "/");
    // A kind with fewer entries starts at its first.
    gAddMediaSelector.kind = 15;
    // Kind 15 has two entries, so a remembered selection of 5 cannot stand and falls back to 0.
    gAddMediaSelector.selected[15] = 5;
    ChangeFormatPalAddMediaList(gFormatPaletteState.opened.dialog);
    EXPECT_EQ(gAddMediaSelector.selected[15], 0);
}

TEST_F(PaletteStrips, ASecondClickOnTheTranslucentBoxHidesThePaletteUntilTheOfferRunsOut) {
    // The first click turns the translucency on and makes the offer. While the offer stands the
    // box is shown unchecked, although the state is already on.
    Click(kPalTranslucentItem);
    EXPECT_EQ(gFormatPaletteState.translucency.on, 1);
    EXPECT_EQ(Title(kPalTranslucentItem), "Click Again to Hide");
    EXPECT_FALSE(GetMyControlChecked(Item(kPalTranslucentItem)));
    // Thirty idle steps outlast the offer. The title and the check mark come back, and the window
    // has stayed visible.
    for (int tick = 0; tick < 30; ++tick)
        ExecuteShapesFreeWheeling(gFormatPaletteState.opened.dialog);
    EXPECT_EQ(Title(kPalTranslucentItem), "Translucent");
    EXPECT_TRUE(GetMyControlChecked(Item(kPalTranslucentItem))) << "the box shows the translucency again";
    EXPECT_TRUE(IsWindowVisible(gFormatPaletteState.opened.window));
    // With the offer gone, a click is an ordinary one again and turns the translucency off instead
    // of hiding the palette.
    Click(kPalTranslucentItem); // off
    EXPECT_EQ(gFormatPaletteState.translucency.on, 0);
    Click(kPalTranslucentItem); // on, and the offer
    Click(kPalTranslucentItem); // taken: hidden, still translucent
    // Taking the offer hides the window but leaves the translucency on, and it ends the offer at
    // once, so title and check mark are back without waiting for idle steps.
    EXPECT_FALSE(IsWindowVisible(gFormatPaletteState.opened.window));
    EXPECT_TRUE(gFormatPaletteState.translucency.hidden);
    EXPECT_EQ(gFormatPaletteState.translucency.on, 1);
    EXPECT_EQ(Title(kPalTranslucentItem), "Translucent");
    EXPECT_TRUE(GetMyControlChecked(Item(kPalTranslucentItem)));
}

} // namespace
