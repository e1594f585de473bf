// The palette's text format panels over an open prompter: what the panels show of the preferences, and
// typed fields committed into the preferences, the prompter and the book with their limits.
#include "controls/control_records.h"
#include "controls/control_values.h"
#include "controls/edit_fields.h"
#include "controls/list_controls.h"
#include "ebook/book_navigation.h"
#include "ebook/ebook.h"
#include "ebook/ebook_globals.h"
#include "ebook/ebook_windows.h"
#include "ebook/format_palette.h"
#include "ebook/palette_refreshers.h"
#include "ebook/recent_items.h"
#include "foundation/error_dialog.h"
#include "foundation/program_colors.h"
#include "foundation/window_references.h"
#include "platform/drawing.h"
#include "platform/menus.h"
#include "platform/pstring.h"
#include "platform/text_drawing.h"
#include "platform/windows.h"
#include "prefs/live_preferences.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "resource_names.h"
#include "session/live_document.h"
#include "session/macro_state.h"
#include "session/menu_slots.h"
#include "shell/menus.h"
#include "shell/script_documents.h"

#include "scroll/prompter_fixture.h"
#include "support/port_pixels.h"
#include "support/question_answerer.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr WindowReference kPalette = kFormatPalWindowReference;

// Tests drive the palette in two directions. Some write preferences and call a Consistify
// function, then read the controls. Others commit text or click an item, then read the
// preferences, the book or the prompter's text. The palette, preferences and recent items are
// globals, so SetUp has to put them in a known state first.
class FormatPanels : public PrompterFixture {
  protected:
    void SetUp() override {
        PrompterFixture::SetUp();
        UsePlainOutput();
        // Plain text is the starting state: the panel then shows the preferences' format and not
        // the run at the selection. Tests of styled text turn it on themselves.
        SetPref(gLivePreferences, kPrefStyledText, 0);
        OpenAt(Rect{100, 100, 500, 700});
        std::string script;
        // The first line is 21 characters with its return, so offsets 20 to 30, which later tests
        // style, run from that return into the second line. The whole script is 870 characters.
        for (int i = 0; i < 40; ++i)
            script += "Line " + std::to_string(i) + " of the script\r";
        SetScript(script);
        // The helpers below read the dialog from gFormatPaletteState, so nothing can use them
        // before this call has succeeded.
        OpenFormatPalWindow(1);
        ASSERT_NE(gFormatPaletteState.opened.dialog, nullptr);
        ASSERT_NE(myeBookGlobal, nullptr) << "opening the palette makes the book it edits";
    }
    void TearDown() override {
        // The palette sits over the prompter, so it closes before the base class takes the
        // prompter down.
        CloseFormatPalWindow(0);
        PrompterFixture::TearDown();
    }
    static MyControlItem* Item(SInt16 item) {
        return ControlFromItemNum(gFormatPaletteState.opened.dialog, item);
    }
    static bool Checked(SInt16 item) { return GetMyControlChecked(Item(item)); }
    // A pop-up's chosen item number is read from the record's maximum field. Item is dereferenced
    // unchecked, so the item has to exist in the dialog.
    static SInt16 Choice(SInt16 item) { return SInt16(Item(item)->maximum); }
    static std::string Text(SInt16 item) {
        char buffer[64];
        // The length goes in as the buffer's capacity and comes back as the count of characters,
        // which is what bounds the string; no terminator is relied on.
        SInt32 length = sizeof buffer, total = 0;
        GetMyControlEditText(kPalette, gFormatPaletteState.opened.dialog, item, 0, 64, buffer, &length,
                             &total);
        return std::string(buffer, size_t(length));
    }
    // Stands in for typing: the text is placed in the field, then the handler runs. The result
    // says that the item is an edit field that was handled, not that its value was accepted: "abc"
    // in a number field also returns true.
    static bool Commit(SInt16 item, const std::string& text) {
        SetMyControlEditText(kPalette, gFormatPaletteState.opened.dialog, item, text.data(),
                             SInt32(text.size()), kMyEditText);
        return ExecuteFormatPalEditControl(item);
    }
    static SInt32 ScriptSize() { return SInt32(GetHandleSize(myTextResource)); }
    // The item number is passed directly, so the null window and the zero point do not matter
    // here. The contextual click test does the reverse and lets the point find the item.
    static void Click(SInt16 item) {
        MouseInFormatPalWindow(nullptr, gFormatPaletteState.opened.dialog, Point{}, item);
    }
    // The choice has to be in the control before the click is sent, because the click carries only
    // the pop-up's item number.
    static void Choose(SInt16 popup, SInt16 choice) {
        SetMyControlPopupChoice(kPalette, gFormatPaletteState.opened.dialog, Item(popup), choice);
        Click(popup);
    }
    // Reads the style from the prompter's text itself, so a test can tell a change of the text
    // from a change of the preferences alone.
    static WETextStyle RunAt(SInt32 offset) {
        WERunInfo run;
        WEGetRunInfo(offset, &run, ScrollWEHandle);
        return run.style.style;
    }
};

TEST_F(FormatPanels, TheCharacterPanelShowsTheFacesOfThePrompterFormat) {
    // Plain is checked only when no face is set. Combined faces check one box each, so bold with
    // italic gives 33 and 34 and leaves plain, 32, off.
    const struct {
        UInt8 face;
        std::vector<SInt16> checked;
    } cases[] = {
        {0, {32}},
        {kFaceBold | kFaceItalic, {33, 34}},
        {kFaceUnderline | kFaceExtended, {35, 39}},
        {kFaceStrikeOut | kFaceShadow | kFaceCondensed, {36, 37, 38}},
    };
    for (const auto& c : cases) {
        // The whole block is read, changed in one field and written back, which leaves the font,
        // size and colour as they were.
        TextFormatBlock format = GetPref(gThePreferences, kPrefPrompterFormat);
        format.face = c.face;
        SetPref(gLivePreferences, kPrefPrompterFormat, format);
        ConsistifyFormatChar(gFormatPaletteState.opened.dialog, 8);
        std::vector<SInt16> shown;
        // Walks the item numbers from plain to extended, so the face boxes have to stay numbered
        // without a gap and in this order.
        for (SInt16 item = kPalPlainFaceItem; item <= kPalExtendedFaceItem; ++item)
            if (Checked(item)) shown.push_back(item);
        EXPECT_EQ(shown, c.checked) << "face " << int(c.face);
    }
}

TEST_F(FormatPanels, StyledTextShowsTheRunAtTheSelection) {
    TextFormatBlock format = GetPref(gThePreferences, kPrefPrompterFormat);
    format.size = 18;
    SetPref(gLivePreferences, kPrefPrompterFormat, format);
    SetPref(gLivePreferences, kPrefStyledText, 1);
    WETextStyle style;
    style.size = 40;
    WESetSelection(20, 30, 0, ScrollWEHandle);
    // Only the size of the style is set above; weDoSize keeps the other fields from being applied.
    WESetStyle(weDoSize, &style, ScrollWEHandle);
    // The selection goes back to the start, outside the enlarged run, so the first refresh has to
    // show the first run's size.
    WESetSelection(0, 0, 0, ScrollWEHandle);
    WERunInfo first;
    WEGetRunInfo(0, &first, ScrollWEHandle);
    // If the first run were also 40, the later change to 40 would prove nothing.
    ASSERT_NE(first.style.style.size, 40);
    ConsistifyFormatChar(gFormatPaletteState.opened.dialog, 2 | 16);
    EXPECT_EQ(Text(kPalTextSizeItem), std::to_string(first.style.style.size))
        << "the first run keeps its size";
    EXPECT_TRUE(Checked(kPalStyledTextItem));
    // An empty selection inside the run from 20 to 30 is enough to make the panel show that run.
    WESetSelection(25, 25, 0, ScrollWEHandle);
    ConsistifyFormatChar(gFormatPaletteState.opened.dialog, 2);
    EXPECT_EQ(Text(kPalTextSizeItem), "40");
    // The selection stays in the run of 40, so an 18 in the field can only come from the
    // preferences.
    SetPref(gLivePreferences, kPrefStyledText, 0);
    ConsistifyFormatChar(gFormatPaletteState.opened.dialog, 2 | 16);
    EXPECT_EQ(Text(kPalTextSizeItem), "18") << "plain text shows the preferences";
    EXPECT_FALSE(Checked(kPalStyledTextItem));
}

TEST_F(FormatPanels, TheSpecialAndLayoutPanelsShowRotationRectanglesAndTheCue) {
    // The pop-up's order is not the order of the values: 0 is item 1, -1 is item 2 and 1 is item
    // 3. A value with no item of its own, such as 5, shows item 1.
    for (const auto& [rotation, choice] : {std::pair{0, 1}, {1, 3}, {-1, 2}, {5, 1}}) {
        SetPref(gLivePreferences, kPrefRotation, SInt16(rotation));
        ConsistifyFormatSpecial(gFormatPaletteState.opened.dialog, 8192);
        EXPECT_EQ(Choice(kPalRotationItem), choice) << "rotation " << rotation;
    }
    // The panel shows top, left, height and width, not the four edges. Here the height is 110 - 10
    // = 100 and the width 220 - 20 = 200. The picture's negative top adds to its height: 45 - (-5)
    // = 50.
    SetPref(gLivePreferences, kPrefTextBoxRect, Rect{10, 20, 110, 220});
    SetPref(gLivePreferences, kPrefPictureRect, Rect{-5, 0, 45, 30});
    ConsistifyFormatSpecial(gFormatPaletteState.opened.dialog, 512 | 1024);
    EXPECT_EQ((std::vector<std::string>{Text(kPalTextBoxTopItem), Text(kPalTextBoxLeftItem),
                                        Text(kPalTextBoxHeightItem), Text(kPalTextBoxWidthItem)}),
              (std::vector<std::string>{"10", "20", "100", "200"}));
    EXPECT_EQ((std::vector<std::string>{Text(kPalPictureBoxTopItem), Text(kPalPictureBoxLeftItem),
                                        Text(kPalPictureBoxHeightItem), Text(kPalPictureBoxWidthItem)}),
              (std::vector<std::string>{"-5", "0", "50", "30"}));

    SetPref(gLivePreferences, kPrefCueRect, Rect{77, 0, 97, 20});
    // The pop-up item is the stored kind plus one, so kind 7 shows item 8 and kind 2 shows item 3.
    SetPref(gLivePreferences, kPrefCuePositionKind, 7);
    ConsistifyFormatLayout(gFormatPaletteState.opened.dialog, 16);
    EXPECT_EQ(Choice(kPalCuePlaceItem), 8);
    EXPECT_EQ(Text(kPalCueTopItem), "77") << "a cue placed by hand shows its spot";
    // The cue rectangle still has its top at 77, so the emptied field follows from the kind alone.
    SetPref(gLivePreferences, kPrefCuePositionKind, 2);
    ConsistifyFormatLayout(gFormatPaletteState.opened.dialog, 16);
    EXPECT_EQ(Choice(kPalCuePlaceItem), 3);
    EXPECT_EQ(Text(kPalCueTopItem), "") << "every other kind empties the field";
}

// The cue picture pop-up names the icon the cue marker draws: by the stored name, else by its number.
TEST_F(FormatPanels, TheCuePicturePopUpNamesTheIconTheMarkerDraws) {
    // Compares the menu's text and not the item number, so the test does not depend on where an
    // icon stands in the menu.
    auto shown = [] {
        Str255 text;
        GetMenuItemText(GetMyControlPopupMenu(kPalette, Item(kPalCuePictureItem)),
                        MenuItemIndex(Choice(kPalCuePictureItem)), text);
        return std::string(PStringView(text));
    };
    for (const auto& [name, id, expected] :
         {std::tuple{"Default", 129, "Dot"}, {"", 128, "Arrow"}, {"Dot", 128, "Dot"}}) {
        Str255 stored;
        SetPString(stored, name);
        SetPrefString(gLivePreferences, kPrefCueMarkerName, stored);
        SetPref(gLivePreferences, kPrefCueMarkerIconID, SInt16(id));
        ConsistifyFormatLayout(gFormatPaletteState.opened.dialog, 8);
        // Item 0 would mean that nothing is chosen, and there would be no text to compare.
        EXPECT_GT(Choice(kPalCuePictureItem), 0) << name;
        EXPECT_EQ(shown(), expected) << name << " " << id;
    }
}

TEST_F(FormatPanels, TypedPrompterFieldsAreLimitedAndNothingIsTakenFromAnUnreadableField) {
    SetPref(gLivePreferences, kPrefTextBoxRect, Rect{20, 30, 60, 90});
    const struct {
        SInt16 item;
        const char* text;
        Rect expected;
    } cases[] = {
        {kPalTextBoxHeightItem, "100", {20, 30, 120, 90}},       // the height: top and sides stay
        {kPalTextBoxTopItem, "50", {50, 30, 150, 90}},           // the top moves the bottom with it
        {kPalTextBoxWidthItem, "-40", {50, 30, 150, 30}},        // a width is never negative
        {kPalTextBoxLeftItem, "40000", {50, 32767, 150, 32767}}, // coordinates stay within 16 bits
        {kPalTextBoxLeftItem, "", {50, 32767, 150, 32767}},      // empty: nothing changes
        {kPalTextBoxTopItem, "abc", {50, 32767, 150, 32767}},    // no number: nothing changes
    };
    for (const auto& c : cases) {
        // Even the unreadable texts count as handled; that they change nothing shows only in the
        // rectangle.
        EXPECT_TRUE(Commit(c.item, c.text));
        const Rect r = GetPref(gThePreferences, kPrefTextBoxRect);
        EXPECT_TRUE(r.top == c.expected.top && r.left == c.expected.left && r.bottom == c.expected.bottom &&
                    r.right == c.expected.right)
            << c.item << " \"" << c.text << "\": " << r.top << "," << r.left << "," << r.bottom << ","
            << r.right;
    }
    // Entry 0 still has 30 as its right edge although the left commit afterwards moved that edge
    // to 32767, so the left commit did not put its rectangle in front.
    EXPECT_EQ(gFMRecentItems.textRects[0].rect.right, 30) << "the width's commit records the rectangle";
}

TEST_F(FormatPanels, TheSizeFieldGoesThroughTheSizeCommand) {
    TextFormatBlock format = GetPref(gThePreferences, kPrefPrompterFormat);
    format.size = 18;
    SetPref(gLivePreferences, kPrefPrompterFormat, format);
    // One commit has to reach four places: the preferences, the prompter's text, the recent sizes
    // and the field itself, which is rewritten as "12".
    ASSERT_TRUE(Commit(kPalTextSizeItem, "12.5"));
    EXPECT_EQ(GetPref(gThePreferences, kPrefPrompterFormat).size, 12) << "the text is cut at the period";
    WERunInfo run;
    WEGetRunInfo(0, &run, ScrollWEHandle);
    EXPECT_EQ(run.style.style.size, 12) << "the prompter's text takes the size";
    EXPECT_EQ(gFMRecentItems.charSizes[0].value, 12);
    EXPECT_EQ(Text(kPalTextSizeItem), "12");
    ASSERT_TRUE(Commit(kPalTextSizeItem, "0"));
    EXPECT_EQ(GetPref(gThePreferences, kPrefPrompterFormat).size, 12) << "0 changes nothing";
    // Both texts end at the same limit, 31999, so the number is cut before the size command sees
    // it.
    for (const char* large : {"32001", "99999"}) {
        ASSERT_TRUE(Commit(kPalTextSizeItem, large));
        EXPECT_EQ(GetPref(gThePreferences, kPrefPrompterFormat).size, 31999)
            << large << " is a size, never the command's step code";
    }
}

TEST_F(FormatPanels, BookFieldsKeepTheirLimits) {
    // Set before the action is asked for, since the rows below write into the record that
    // GetFormatPalSelectedAction returns.
    gFormatPaletteState.eventShown = 1;
    eBookAction action = GetFormatPalSelectedAction();
    ASSERT_NE(action, nullptr);
    const struct {
        SInt16 item;
        const char* text;
        SInt32 word;
        // A negative half means the value fills the whole word; 0 picks one 16-bit half of it.
        SInt8 half;
        SInt32 expected;
        const char* shown;
    } cases[] = {
        {kPalActionTopItem, "40000", kActionRect, 0, 32767, "32767"},
        {kPalActionTopItem, "-40000", kActionRect, 0, -32767, "-32767"},
        {kPalSpeakItem, "500", 27, -1, 360, "360"},
        {kPalSpeakItem, "-500", 27, -1, -360, "-360"},
        {kPalFadeMusicItem, "45", 29, -1, 45, "45"},
        {kPalWaitForClickNumberItem, "-3", 14, 0, 0, "0"},
        {kPalAfterItem, "0", 33, -1, 1, "1"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(Commit(c.item, c.text));
        // The word has to be read with the width it was stored in, or its other half would be
        // mixed into the result.
        const SInt32 stored =
            c.half < 0 ? GetRecordWord(action, c.word) : GetRecordHalf(action, c.word, c.half);
        EXPECT_EQ(stored, c.expected) << c.item << " \"" << c.text << "\"";
        EXPECT_EQ(Text(c.item), c.shown) << "the limited value is shown where it was typed";
    }

    eBookChapter chapter =
        GeteBookChapter(myeBookGlobal, nullptr, GetRecordWord(myeBookGlobal, kBookCurrentChapter));
    ASSERT_NE(chapter, nullptr);
    // An offset outside the script is not taken: the error reporter names the script's range, and the field
    // shows again what the chapter holds. One inside it is taken as typed.
    const SInt32 heldLast = GetRecordWord(chapter, kChapterLastOffset);
    const SInt32 heldFirst = GetRecordWord(chapter, kChapterFirstOffset);
    // Characters are numbered from 0, so the last valid offset is one less than the size: a script
    // of 870 characters ends at 869.
    const std::string last = std::to_string(ScriptSize() - 1);
    // Messages gather across calls, so the list is emptied to make the count of two below cover
    // just the two refused commits.
    ClearRecordedErrorMessages();
    EXPECT_TRUE(Commit(kPalChapterToItem, "999999"));
    EXPECT_EQ(GetRecordWord(chapter, kChapterLastOffset), heldLast) << "an offset past the script";
    EXPECT_EQ(Text(kPalChapterToItem), std::to_string(heldLast));
    EXPECT_TRUE(Commit(kPalChapterFromItem, "-7"));
    EXPECT_EQ(GetRecordWord(chapter, kChapterFirstOffset), heldFirst);
    EXPECT_EQ(Text(kPalChapterFromItem), std::to_string(heldFirst));
    ASSERT_EQ(RecordedErrorMessages().size(), 2u);
    EXPECT_EQ(RecordedErrorMessages()[0],
              "999999 is outside the script, whose characters are numbered 0 to " + last + ".");
    EXPECT_EQ(RecordedErrorMessages()[1],
              "-7 is outside the script, whose characters are numbered 0 to " + last + ".");
    ClearRecordedErrorMessages();
    // The boundary itself is accepted, which shows that the check refuses offsets past the last
    // character and not the last one too.
    EXPECT_TRUE(Commit(kPalChapterToItem, last));
    EXPECT_EQ(GetRecordWord(chapter, kChapterLastOffset), ScriptSize() - 1);
}

TEST_F(FormatPanels, ThePageSizeResizesThePrompterNoLargerThanItsScreen) {
    Rect place{};
    GetWindowBounds(ScrollWindow(), kWindowContentRgn, &place);
    // The screen is the one that holds most of the prompter, found from its bounds before any
    // resizing.
    const Rect screen = GetAvailableBounds(GetMaxDevice(&place));
    // One commit changes both the book's page rectangle and the prompter window; a page width that
    // reached only one of them would fail here.
    EXPECT_TRUE(Commit(kPalPageWidthItem, "500"));
    EXPECT_EQ(RectWidth(GetRecordRect(myeBookGlobal, kBookPageRect)), 500);
    // The rectangle is a copy, so it has to be fetched again after each resize.
    GetWindowBounds(ScrollWindow(), kWindowContentRgn, &place);
    EXPECT_EQ(RectWidth(place), 500);
    EXPECT_TRUE(Commit(kPalPageWidthItem, "30000"));
    GetWindowBounds(ScrollWindow(), kWindowContentRgn, &place);
    EXPECT_LE(RectWidth(place), RectWidth(screen)) << "the prompter never outgrows its screen";
    // Together with the check above, this shows that 30000 was cut down to the screen, not
    // ignored: the window did grow past 500.
    EXPECT_GT(RectWidth(place), 500);
}

TEST_F(FormatPanels, AClosedPanelTakesItsValuesWithoutDrawing) {
    CGrafPtr port = GetWindowPort(gFormatPaletteState.opened.window);
    Rect bounds{};
    GetPortBounds(port, &bounds);
    // Captures the window's whole port, so drawing anywhere in the palette would be noticed, not
    // just in the panel's own area.
    auto pixels = [&] { return RectPixels(port, bounds, 2); };
    const std::vector<UInt32> before = pixels();
    SetPref(gLivePreferences, kPrefTextBoxRect, Rect{11, 22, 133, 244});
    SetPref(gLivePreferences, kPrefRotation, -1);
    // 16383 has the low 14 bits set, so it includes 512, 1024, 2048 and 8192, which the other
    // tests pass to this function one or two at a time.
    ConsistifyFormatSpecial(gFormatPaletteState.opened.dialog, 16383);
    // The controls do take the new values, height 133 - 11 = 122 and rotation -1 as item 2, so the
    // unchanged pixels do not come from a skipped refresh.
    EXPECT_EQ(Text(kPalTextBoxHeightItem), "122");
    EXPECT_EQ(Choice(kPalRotationItem), 2);
    EXPECT_TRUE(pixels() == before) << "nothing of the closed panel is drawn";
}

TEST_F(FormatPanels, TheChimeAndCuePictureAreChosenByName) {
    MenuRef chimes = GetMyControlPopupMenu(kPalette, Item(kPalChimeItem));
    ASSERT_NE(chimes, nullptr);
    Str255 bell;
    SetPString(bell, "Bell");
    // The item is looked up by name because the menu's order is not fixed here; 0 means that the
    // name was not found.
    const SInt16 bellItem = FindNameInMenu(chimes, bell);
    ASSERT_GT(bellItem, 0) << "the chimes menu lists the program's sounds";
    // A stored number that disagrees with the name is put right by the name, and counts as a change.
    SetPrefString(gLivePreferences, kPrefChimeName, bell);
    // 128 is the number of "Chime", as the choice further down shows, while the stored name is
    // "Bell", whose number is 129.
    SetPref(gLivePreferences, kPrefChimeSound, 128);
    // Cleared after the setup's own writes, so a true value below can only come from the refresh.
    gPrefsChanged = false;
    ConsistifyFormatExtras(gFormatPaletteState.opened.dialog, 4);
    EXPECT_EQ(Choice(kPalChimeItem), bellItem);
    EXPECT_EQ(GetPref(gThePreferences, kPrefChimeSound), 129);
    EXPECT_TRUE(gPrefsChanged);

    Str255 chime;
    SetPString(chime, "Chime");
    // A choice made by hand stores both the number and the name. If only one were stored, the next
    // refresh would find them in disagreement again.
    Choose(kPalChimeItem, FindNameInMenu(chimes, chime));
    EXPECT_EQ(GetPref(gThePreferences, kPrefChimeSound), 128);
    Str255 stored;
    GetPrefString(gThePreferences, kPrefChimeName, stored);
    EXPECT_EQ(std::string(PStringView(stored)), "Chime");

    Str255 dot;
    SetPString(dot, "Dot");
    const SInt16 dotItem = FindNameInMenu(GetMyControlPopupMenu(kPalette, Item(kPalCuePictureItem)), dot);
    ASSERT_GT(dotItem, 0);
    Choose(kPalCuePictureItem, dotItem);
    // The cue marker follows the same rule as the chime: the pop-up's choice is stored as an icon
    // number and as a name.
    EXPECT_EQ(GetPref(gThePreferences, kPrefCueMarkerIconID), 129);
    GetPrefString(gThePreferences, kPrefCueMarkerName, stored);
    EXPECT_EQ(std::string(PStringView(stored)), "Dot");
    EXPECT_EQ(Choice(kPalCuePictureItem), dotItem);
}

TEST_F(FormatPanels, ABackgroundKindGetsAPictureRectangleAndItsFileList) {
    SetPref(gLivePreferences, kPrefBackgroundKind, 0);
    // The empty rectangle is the precondition for the repair checked below, where the chosen kind
    // has to fill it.
    SetPref(gLivePreferences, kPrefPictureRect, Rect{});
    Str255 movie;
    SetPString(movie, "evening.mov");
    SetPrefString(gLivePreferences, kPrefMovieFileName, movie);
    // Kinds are stored from 0 and pop-up items counted from 1, so item 4 stores kind 3 and item 1
    // below stores kind 0.
    Choose(kPalBackgroundKindItem, 4);
    EXPECT_EQ(GetPref(gThePreferences, kPrefBackgroundKind), 3);
    EXPECT_EQ(gFormatPaletteState.backgroundKind, 3) << "the movies are listed";
    const Rect picture = GetPref(gThePreferences, kPrefPictureRect);
    EXPECT_FALSE(EmptyRect(&picture)) << "an empty picture rectangle is given the prompter's";
    Str255 title;
    // The button that opens the shown file carries the name of the file stored for the listed
    // kind, here the movie's.
    GetMyControlTitle(Item(kPalOpenShownFileItem), title);
    EXPECT_EQ(std::string(PStringView(title)), "evening.mov");
    Choose(kPalBackgroundKindItem, 1);
    EXPECT_EQ(GetPref(gThePreferences, kPrefBackgroundKind), 0);
    EXPECT_EQ(gFormatPaletteState.backgroundKind, 3) << "a plain background keeps the list it had";
}

TEST_F(FormatPanels, AnythingButAnEditFieldIsReportedOnce) {
    ClearRecordedErrorMessages();
    // The font item is a real control of the palette but not an edit field. It is refused just
    // like number 997, with one message for each call.
    EXPECT_FALSE(ExecuteFormatPalEditControl(kPalFontItem));
    EXPECT_FALSE(ExecuteFormatPalEditControl(997));
    ASSERT_EQ(RecordedErrorMessages().size(), 2u);
    EXPECT_EQ(RecordedErrorMessages()[0], "this edit control needs attention");
    // Handling a genuine field adds no message, so the count below stays at two.
    EXPECT_TRUE(ExecuteFormatPalEditControl(kPalTextSizeItem)) << "a field is handled whatever it holds";
    EXPECT_EQ(RecordedErrorMessages().size(), 2u);
}

TEST_F(FormatPanels, FontSizeColourAndFaceGoThroughTheFormatCommands) {
    // Undo has to be on before the size changes, or WEUndo would have nothing to take back.
    WEFeatureFlag(weFUndo, 1, ScrollWEHandle);
    const SInt16 sizeBefore = RunAt(0).size;
    // The starting size has to differ from 24, or neither the change nor its undo could be seen.
    ASSERT_NE(sizeBefore, 24);
    Choose(kPalTextSizePopupItem, 5);
    EXPECT_EQ(RunAt(0).size, 24) << "size item 5 is 24 points, as in the Size menu";
    EXPECT_EQ(GetPref(gThePreferences, kPrefPrompterFormat).size, 24);
    EXPECT_EQ(gFMRecentItems.charSizes[0].value, 24);
    EXPECT_EQ(Text(kPalTextSizeItem), "24");
    // A single undo has to restore the old size. If the command changed the text in several steps,
    // the size might still be 24 here.
    ASSERT_EQ(WEUndo(ScrollWEHandle), noErr);
    EXPECT_EQ(RunAt(0).size, sizeBefore) << "the change is one step of the text's undo";

    RGBColor red{};
    // The colour is fetched by the same number the pop-up uses for its item, so both have to count
    // the colours alike.
    ASSERT_TRUE(GetOVColor(3, &red, 0));
    Choose(kPalTextColorItem, 3);
    EXPECT_TRUE(RunAt(0).color == red);
    EXPECT_TRUE(GetPref(gThePreferences, kPrefPrompterFormat).textColor == red);
    EXPECT_TRUE(gFMRecentItems.textColors[0].color == red);
    EXPECT_EQ(Choice(kPalTextColorItem), 3);

    // The starting face is remembered instead of assumed, so the two clicks test turning it over
    // and back whichever way it begins.
    const bool bold = RunAt(0).face & kFaceBold;
    ASSERT_EQ(Checked(kPalBoldFaceItem), bold);
    Click(kPalBoldFaceItem);
    EXPECT_EQ(bool(RunAt(0).face & kFaceBold), !bold);
    EXPECT_EQ(Checked(kPalBoldFaceItem), !bold);
    Click(kPalBoldFaceItem);
    EXPECT_EQ(bool(RunAt(0).face & kFaceBold), bold);

    // The font goes through the menu bar's Font menu.
    SetUpMenus();
    ASSERT_NE(MenuResToMenuRef(kFontMenuID), nullptr);
    MenuRef fonts = GetMyControlPopupMenu(kPalette, Item(kPalFontItem));
    ASSERT_NE(fonts, nullptr);
    SInt16 other = 0;
    Str255 name;
    // Stops at the first font whose family differs from the text's. The condition is tested before
    // the next name is read, so name still holds the chosen font after the loop.
    for (SInt16 i = 1; i <= SInt16(CountMenuItems(fonts)) && !other; ++i) {
        GetMenuItemText(fonts, MenuItemIndex(i), name);
        SInt16 family = 0;
        GetFNum(name, &family);
        if (family != RunAt(0).font) other = i;
    }
    ASSERT_GT(other, 0) << "no second font";
    Choose(kPalFontItem, other);
    // The loop's own family variable is gone, so the number is looked up again from the name that
    // was kept.
    SInt16 family = 0;
    GetFNum(name, &family);
    EXPECT_EQ(RunAt(0).font, family);
    EXPECT_EQ(GetPref(gThePreferences, kPrefPrompterFormat).font, family);
    EXPECT_EQ(std::string(PStringView(gFMRecentItems.charFonts[0].name)), std::string(PStringView(name)));
}

TEST_F(FormatPanels, TheSizeAskedForIsRememberedEvenWhenNoTextTakesIt) {
    SetPref(gLivePreferences, kPrefStyledText, 1);
    // With styled text on, a size applies to the selection, and here that is empty. The request
    // still has to reach the recent sizes: item 4 gives 18 there while the run at 0 keeps its
    // size.
    WESetSelection(0, 0, 0, ScrollWEHandle);
    const SInt16 before = RunAt(0).size;
    ASSERT_NE(before, 18);
    Choose(kPalTextSizePopupItem, 4);
    EXPECT_EQ(RunAt(0).size, before) << "styled text with nothing selected: the text keeps its size";
    EXPECT_EQ(gFMRecentItems.charSizes[0].value, 18);
}

TEST_F(FormatPanels, MirrorsHighlightAndRotationActOnlyOnAChange) {
    SetPref(gLivePreferences, kPrefMirror, 0);
    // Brings the box into step with the setting, so the first click turns both on and the second
    // turns both off.
    ConsistifyFormatSpecial(gFormatPaletteState.opened.dialog, 2048);
    Click(kPalMirrorItem);
    EXPECT_EQ(GetPref(gThePreferences, kPrefMirror), 1);
    Click(kPalMirrorItem);
    EXPECT_EQ(GetPref(gThePreferences, kPrefMirror), 0);
    // The box shows off while the setting is already on: checking it sends nothing.
    SetPref(gLivePreferences, kPrefMirror, 1);
    Click(kPalMirrorItem);
    EXPECT_TRUE(Checked(kPalMirrorItem));
    EXPECT_EQ(GetPref(gThePreferences, kPrefMirror), 1) << "the menu's switch would have turned it off";

    SetPref(gLivePreferences, kPrefRotation, 0);
    // The reverse of what the panel shows: items 2, 3 and 1 store -1, 1 and 0.
    Choose(kPalRotationItem, 2);
    EXPECT_EQ(GetPref(gThePreferences, kPrefRotation), -1);
    Choose(kPalRotationItem, 3);
    EXPECT_EQ(GetPref(gThePreferences, kPrefRotation), 1);
    Choose(kPalRotationItem, 1);
    EXPECT_EQ(GetPref(gThePreferences, kPrefRotation), 0);
    // Cleared after the real changes, so choosing item 1 again while the rotation is already 0 has
    // to leave it false.
    gPrefsChanged = false;
    Choose(kPalRotationItem, 1);
    EXPECT_FALSE(gPrefsChanged) << "the same rotation rebuilds nothing";

    SetPref(gLivePreferences, kPrefHighlightKind, 0);
    // Item 3 stores kind 2, one less than its place in the pop-up. The second choice of the same
    // item has to be recognised as no change.
    Choose(kPalHighlightItem, 3);
    EXPECT_EQ(GetPref(gThePreferences, kPrefHighlightKind), 2);
    gPrefsChanged = false;
    Choose(kPalHighlightItem, 3);
    EXPECT_FALSE(gPrefsChanged) << "the same kind neither ends nor restarts the highlight";

    // The setting holds the number of lines less one, so 0 belongs to the single radio and 1 to
    // the double.
    SetPref(gLivePreferences, kPrefStrikeLinesLessOne, 0);
    gPrefsChanged = false;
    Click(kPalStrikeSingleItem);
    EXPECT_FALSE(gPrefsChanged) << "the radio already on changes nothing";
    Click(kPalStrikeDoubleItem);
    EXPECT_EQ(GetPref(gThePreferences, kPrefStrikeLinesLessOne), 1);
    EXPECT_TRUE(Checked(kPalStrikeDoubleItem));
    // The radios exclude each other: turning the double one on has to clear the single one as
    // well.
    EXPECT_FALSE(Checked(kPalStrikeSingleItem));
}

TEST_F(FormatPanels, AContextualClickOnlyInformsAboutTheItemUnderTheMouse) {
    Click(kPalSpecialPanel); // the special panel opens
    SetPref(gLivePreferences, kPrefMirror, 0);
    ConsistifyFormatSpecial(gFormatPaletteState.opened.dialog, 2048);
    Rect r{};
    // The click goes through a real position this time, so the panel must be open for the item to
    // have a rectangle to hit.
    ASSERT_TRUE(GetMyControlClickRect(gFormatPaletteState.opened.dialog, kPalMirrorItem, &r));
    // A Point takes the vertical coordinate first, so the middle between top and bottom comes
    // before the middle between left and right.
    const Point inside{SInt16((r.top + r.bottom) / 2), SInt16((r.left + r.right) / 2)};
    for (MenuItemIndex choice : {1, 2}) {
        // The answer has to be queued before the click, because the menu is put up and answered
        // inside the call.
        AnswerNextPopUpMenu(choice);
        // Item 0 leaves the item to be found from the point, and the last argument makes the click
        // a contextual one.
        MouseInFormatPalWindow(gFormatPaletteState.opened.window, gFormatPaletteState.opened.dialog, inside,
                               0, true);
        EXPECT_EQ(GetPref(gThePreferences, kPrefMirror), 0) << "choice " << choice;
        EXPECT_FALSE(Checked(kPalMirrorItem));
        EXPECT_EQ(gFormatPaletteState.translucency.on, 0)
            << "nor is item 1 or 2 acted on by the entry's place";
        EXPECT_EQ(gShow.mode, 0);
    }
    // The contextual click also raises no error, whichever entry is chosen.
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

TEST_F(FormatPanels, ARememberedPictureIsTakenOnlyWhenItsFileIsThere) {
    TempDir folder;
    // The text inside is no picture; only the presence of the file counts for this test.
    folder.Write("sunrise.jpg", "not checked here");
    Str255 there, gone, path;
    SetPString(there, "sunrise.jpg");
    SetPString(gone, "moved-away.jpg");
    SetPString(path, folder.path() + "/");
    // The recent file items follow the kind that is listed, so the picture list has to be showing
    // before they are clicked.
    gFormatPaletteState.backgroundKind = 1;
    AddToRecentFPFiles(gFMRecentItems.pictures, 6, 1, nullptr, there, path);
    // Added last, so it takes the first place and pushes sunrise.jpg to the second.
    AddToRecentFPFiles(gFMRecentItems.pictures, 6, 1, nullptr, gone, path);
    Str255 name;
    Click(kPalFirstRecentFileItem); // the newest: the file that has gone
    GetPrefString(gThePreferences, kPrefPictureFileName, name);
    EXPECT_NE(std::string(PStringView(name)), "moved-away.jpg") << "a missing file is not stored";
    // The refused click has left the order alone, so the existing file is still in second place.
    Click(kPalFirstRecentFileItem + 1);
    GetPrefString(gThePreferences, kPrefPictureFileName, name);
    EXPECT_EQ(std::string(PStringView(name)), "sunrise.jpg");
    GetPrefString(gThePreferences, kPrefPictureFolder, name);
    EXPECT_EQ(std::string(PStringView(name)), folder.path() + "/");
    // Taking a remembered file moves it to the front of the list, ahead of the one that was added
    // later.
    EXPECT_EQ(std::string(PStringView(gFMRecentItems.pictures[0].name)), "sunrise.jpg")
        << "used again: newest";
}

TEST_F(FormatPanels, TurningStyledTextOffAsksBeforeItsRunsAreLost) {
    SetPref(gLivePreferences, kPrefStyledText, 1);
    ConsistifyFormatChar(gFormatPaletteState.opened.dialog, 16);
    WETextStyle style;
    style.size = 40;
    WESetSelection(20, 30, 0, ScrollWEHandle);
    WESetStyle(weDoSize, &style, ScrollWEHandle);
    // More than one run has to exist, since a question about losing styles needs styles to lose.
    ASSERT_GT(WECountRuns(ScrollWEHandle), 1);
    gLiveDocument.changed = true;
    constexpr SInt16 kCancel = 2, kDontSave = 3;
    {
        // Each answerer lives in its own block, so its scripted answer cannot carry over to the
        // next click.
        Answerer answerer({kCancel});
        Click(kPalStyledTextItem);
        EXPECT_EQ(answerer.asked.size(), 1u) << "asked";
    }
    EXPECT_EQ(GetPref(gThePreferences, kPrefStyledText), 1) << "cancelled: the styles stay";
    // The click had already turned the box over, so cancelling has to put the box back along with
    // keeping the setting.
    EXPECT_TRUE(Checked(kPalStyledTextItem));
    {
        Answerer answerer({kDontSave});
        Click(kPalStyledTextItem);
    }
    EXPECT_EQ(GetPref(gThePreferences, kPrefStyledText), 0);
    EXPECT_FALSE(Checked(kPalStyledTextItem));
    // The live document is a global that outlasts this test, so its mark is taken off again.
    gLiveDocument.changed = false;
}

} // namespace
