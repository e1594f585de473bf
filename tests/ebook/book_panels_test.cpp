// The format palette's book panels over an open prompter: what they show of a book (placeholders, the
// second rectangle, the layer pop-up, the element check boxes, a shrinking media list, the element, event
// and action panels), and clicks that change the book's pages, elements, media and events.
#include "controls/control_previews.h"
#include "controls/control_records.h"
#include "controls/control_values.h"
#include "controls/edit_fields.h"
#include "controls/list_controls.h"
#include "controls/sample_widgets.h"
#include "ebook/book_navigation.h"
#include "ebook/ebook.h"
#include "ebook/ebook_globals.h"
#include "ebook/ebook_windows.h"
#include "ebook/format_palette.h"
#include "ebook/page_elements.h"
#include "ebook/palette_book.h"
#include "ebook/palette_items.h"
#include "ebook/palette_media.h"
#include "ebook/palette_movie.h"
#include "ebook/palette_refreshers.h"
#include "foundation/error_dialog.h"
#include "foundation/media_movies.h"
#include "platform/media_players.h"
#include "platform/memory.h"
#include "platform/menus.h"
#include "platform/pstring.h"
#include "platform/speech.h"
#include "resource_names.h"
#include "session/session_globals.h"
#include "texttools/help_window.h"
#include "texttools/help_window_state.h"
#include "texttools/text_tool_windows.h"

#include "prefs/live_preferences.h"
#include "scroll/prompter_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The control getters and setters take this window reference beside the dialog handle, so the
// fixture's helpers pass it with the palette's own dialog.
constexpr WindowReference kPalette = kFormatPalWindowReference;

// Each test gets a fresh palette, opened over a prompter whose script is forty lines long, with a
// new book behind it. The helpers go through item numbers: they set or read a control and hand
// clicks to the palette's mouse handler. What a click did is then read back from the book's record
// words or from the controls. Record words are addressed by number, lists and their counts being
// separate words that have to be kept in step.
class BookPanels : public PrompterFixture {
  protected:
    // The order matters: the prompter and its script come first because the palette opens over
    // them, and the palette's opening is expected to leave a dialog and a book. A failed ASSERT
    // here keeps the test's body from running, so the tests can use both without checking again.
    void SetUp() override {
        PrompterFixture::SetUp();
        UsePlainOutput();
        SetPref(gLivePreferences, kPrefStyledText, 0);
        OpenAt(Rect{100, 100, 500, 700});
        // Forty lines, each ended by a carriage return, the line end this script text uses.
        std::string script;
        for (int i = 0; i < 40; ++i)
            script += "Line " + std::to_string(i) + " of the script\r";
        SetScript(script);
        OpenFormatPalWindow(1);
        ASSERT_NE(gFormatPaletteState.opened.dialog, nullptr);
        ASSERT_NE(myeBookGlobal, nullptr);
        // Recording starts after the palette is open and the list is emptied, so a test that
        // expects no messages judges just what it did itself.
        SetErrorMessageRecording(true);
        ClearRecordedErrorMessages();
    }
    // Undone in reverse order: the palette goes before the prompter beneath it. The close is also
    // reached after a test that has already closed the palette itself, as the movie preview test
    // does.
    void TearDown() override {
        SetErrorMessageRecording(false);
        CloseFormatPalWindow(0);
        PrompterFixture::TearDown();
    }
    static MyDialogHandle D() { return gFormatPaletteState.opened.dialog; }
    static MyControlItem* Item(SInt16 item) {
        return ControlFromItemNum(gFormatPaletteState.opened.dialog, item);
    }
    // Reads the state from the control, so it shows what the last refresh or click left there and
    // not what the book says.
    static bool Checked(SInt16 item) { return GetMyControlChecked(Item(item)); }
    // A pop-up keeps its chosen entry in the control's maximum word, counted from 1. The preview
    // item uses the same word for the kind of object it shows, so this helper is meant for
    // pop-ups.
    static SInt16 Choice(SInt16 item) { return SInt16(Item(item)->maximum); }
    // The length goes in as the buffer's size, and the string is built from the length found after
    // the call, so the text needs no terminating zero.
    static std::string Text(SInt16 item) {
        char buffer[256];
        SInt32 length = sizeof buffer, total = 0;
        GetMyControlEditText(kPalette, gFormatPaletteState.opened.dialog, item, 0, 256, buffer, &length,
                             &total);
        return std::string(buffer, size_t(length));
    }
    // The item number is passed directly, with no window and an empty point, so the layout and the
    // scroll position play no part and the tests need not open the item's panel first. ClickPopup
    // covers the other way, where the handler has to find the item from the point.
    static void Click(SInt16 item) {
        MouseInFormatPalWindow(nullptr, gFormatPaletteState.opened.dialog, Point{}, item);
    }
    // The box of the sections and pages panel that puts the template element with the ID on the page.
    static SInt16 TemplateBox(SInt16 id) { return SInt16(kPalFirstTemplateElementItem - 1 + id); }
    // The choice is put into the control before the click, so the handler finds it already made
    // and no menu has to be answered.
    static void Choose(SInt16 popup, SInt16 choice) {
        SetMyControlPopupChoice(kPalette, gFormatPaletteState.opened.dialog, Item(popup), choice);
        Click(popup);
    }
    // A click on the middle of the item as the mouse gives it, the pop-up answered with the entry.
    static void ClickPopup(SInt16 popup, MenuItemIndex entry) {
        // The click rectangle needs an item that can be reached on screen, so callers open its
        // panel first.
        Rect r{};
        ASSERT_TRUE(GetMyControlClickRect(gFormatPaletteState.opened.dialog, popup, &r)) << popup;
        // The answer has to be waiting before the click, because the menu is opened and answered
        // inside the mouse call. Entry 0 stands for a menu closed without a choice.
        AnswerNextPopUpMenu(entry);
        // Item 0 leaves the handler to work out the item from the point, which is given vertical
        // first.
        MouseInFormatPalWindow(gFormatPaletteState.opened.window, gFormatPaletteState.opened.dialog,
                               Point{SInt16((r.top + r.bottom) / 2), SInt16((r.left + r.right) / 2)}, 0);
    }
    // Opens the panel under the header when it is closed.
    static void OpenPanel(SInt16 header) {
        // A click on a header toggles its panel, so an open one must be left alone or it would
        // shut.
        if (!(Item(header)->flags & kMyFlagExpanded)) Click(header);
        ASSERT_TRUE(Item(header)->flags & kMyFlagExpanded) << header;
    }
    // Movies are media kind 4. AddMedia appends, so the new record is at the count less one.
    // Folder and file name are stored apart and the folder ends in a slash: "/movies/" and
    // "clip.mov" together name the fake file "/movies/clip.mov".
    static void AddMovie(const std::string& name, const std::string& file) {
        AddMedia(4, name);
        eBookMedia media =
            GeteBookMedia(myeBookGlobal, 4, GetRecordWord(myeBookGlobal, kBookMediaCounts + 4) - 1);
        SetRecordString(media, kMediaFileName, 256, file);
        SetRecordString(media, kMediaLocation, 256, "/movies/");
    }
    static std::string Field(SInt16 item) { return Text(item); }
    // Plays the button being pressed and held: phase 0 for the first step, phase 1 for the
    // repeats. Five steps are one press and four repeats. Phase 2, letting go, is left out on
    // purpose so that tests can look at the field before its value is committed and then send the
    // phase themselves.
    static void Step(SInt16 button, int times = 1) {
        for (int i = 0; i < times; ++i)
            StepFormatPalField(button, i == 0 ? 0 : 1);
    }
    // Asked for anew on each call, so Page() follows the book when a click moves it to another
    // page. A test that keeps a page pointer keeps the page it started with.
    static eBookSection Section() { return FormatPalSection(nullptr); }
    static eBookPage Page() { return FormatPalPage(Section(), nullptr); }
    static SInt32 Count(eBookPage page) { return GetRecordWord(page, kPageElementCount); }
    // The handle is exactly as long as the text, with no terminating zero. The caller puts it into
    // a book record and does not dispose of it.
    static Handle TextHandle(const std::string& text) {
        Handle h = NewHandle(SInt32(text.size()));
        std::memcpy(*h, text.data(), text.size());
        return h;
    }
    // Appends an element of an automatic ID on top of the page's layers; its index.
    static SInt32 AddElement(eBookPage page) {
        // CreateNewElement takes the old list and returns the one to keep, so its result replaces
        // the page's handle. The count is a separate word and must be raised by hand before the
        // layers are validated, or the new element would lie outside the counted ones.
        eBookElement element = nullptr;
        Boolean created = 0;
        SInt32 index = -1;
        SetRecordHandle(page, kPageElements,
                        CreateNewElement(GetRecordHandle(page, kPageElements), 1, kAutomaticBookID, 0, 0,
                                         page, 0, &element, 1, &created, &index));
        SetRecordWord(page, kPageElementCount, Count(page) + 1);
        ValidateElementLayers(myeBookGlobal, page, index, -1);
        return index;
    }
    // The kind is an offset into two parallel runs of book words, one with the lists and one with
    // the counts. The old count is read first, since it is passed on to the creation and then
    // raised by one.
    static void AddMedia(SInt32 kind, const std::string& name) {
        eBookMedia media = nullptr;
        Boolean created = 0;
        const SInt32 count = GetRecordWord(myeBookGlobal, kBookMediaCounts + kind);
        SetRecordHandle(myeBookGlobal, kBookMediaLists + kind,
                        CreateNewMedia(GetRecordHandle(myeBookGlobal, kBookMediaLists + kind), 1, count, 0, 0,
                                       kind, &media, 1, &created));
        // A failure leaves the helper before the count is raised, so the count never covers a
        // medium that was not made.
        ASSERT_TRUE(created);
        SetRecordString(media, kMediaFirstString, 256, name);
        SetRecordWord(myeBookGlobal, kBookMediaCounts + kind, count + 1);
    }
};

// Shows both sides of one rule: an empty text displays a placeholder, while a stored text displays
// itself.
TEST_F(BookPanels, EmptyTextsShowTheirPlaceholdersAndTypedOnesThemselves) {
    // The text entries are three words apart, so entry 3 starts 9 words in, and its text handle is
    // the word after that, 10 words in.
    const SInt32 titleWord = kBookTextEntries + 3 * 3 + 1;
    // The second argument is a mask of the parts to refresh. 0x7ffff has its nineteen lowest bits
    // set; the 8192 used further down is bit 13 alone.
    ConsistifyeBookInfo(D(), 0x7ffff);
    EXPECT_EQ(Text(kPalTitlePageTextItem), "This is the book title");
    EXPECT_EQ(Text(kPalDedicationTextItem), "This is the book's dedication line");
    ConsistifyeBookOtherText(D(), 16383);
    EXPECT_EQ(Text(kPalCoverTextItem), "bbb");
    ConsistifyeBookChapters(D(), 31);
    EXPECT_EQ(Text(kPalChapterOpeningItem), "This is the name of the chapter");

    // Nothing on screen changes by storing the handle; the refresh that follows brings the title
    // into the field.
    SetRecordHandle(myeBookGlobal, titleWord, TextHandle("A Winter Tale"));
    ConsistifyeBookInfo(D(), 8192);
    EXPECT_EQ(Text(kPalTitlePageTextItem), "A Winter Tale");

    // Set by hand because the action panel is refreshed here without a refresh of the events panel
    // before it.
    gFormatPaletteState.eventShown = 2;
    ConsistifyeBookActions(D(), 131072);
    EXPECT_EQ(Text(kPalActionTextItem), "Type your text here");
}

// A new book's choices all name an entry of their menus: a choice past the end shows an empty pop-up.
TEST_F(BookPanels, EveryPopUpOfANewBookShowsAnEntryOfItsMenu) {
    // Fills the controls from the book first, so the choices compared are those of the new book.
    FormatPalSetValues(D());
    for (const FormatPalPopup& popup : FormatPalPopups()) {
        const MenuRef menu = GetMyControlPopupMenu(kPalette, Item(popup.item));
        ASSERT_NE(menu, nullptr) << "item " << popup.item;
        const SInt16 count = SInt16(CountMenuItems(menu));
        if (count == 0) continue; // filled from the book or the disk, empty in a new book
        // Just the upper end is checked. With a menu of 5 entries a choice of 5 passes and 6
        // fails, while a choice of 0 would pass.
        EXPECT_LE(Choice(popup.item), count) << "item " << popup.item << ", menu " << popup.menuID;
    }
}

TEST_F(BookPanels, TheSecondRectangleShowsItsOwnHeightAndWidth) {
    // Rectangles are top, left, bottom, right. This one starts at 0, where bottom equals height
    // and right equals width, so it could not tell a size from an edge.
    SetRecordRect(myeBookGlobal, kBookPageRect, Rect{0, 0, 480, 640});
    // Starting away from 0 separates sizes from edges: the height is 105 - 5 = 100 and the width
    // 207 - 7 = 200, so fields showing 105 and 207 would fail.
    SetRecordRect(myeBookGlobal, kBookSecondRect, Rect{5, 7, 105, 207});
    ConsistifyeBookInfo(D(), 512);
    EXPECT_EQ(Text(kPalPageHeightItem), "480");
    EXPECT_EQ(Text(kPalPageWidthItem), "640");
    EXPECT_EQ((std::vector<std::string>{Text(kPalSecondTopItem), Text(kPalSecondLeftItem),
                                        Text(kPalSecondHeightItem), Text(kPalSecondWidthItem)}),
              (std::vector<std::string>{"5", "7", "100", "200"}));
}

// A new page holds one element, so four more make five, on layers 0 to 4. The menu runs from the
// top down, which makes the entry the count less the layer: layer 4 is entry 1, layer 2 entry 3
// and layer 0 entry 5.
TEST_F(BookPanels, TheLayerPopupListsTheTopLayerFirst) {
    eBookPage page = Page();
    ASSERT_NE(page, nullptr);
    for (int i = 0; i < 4; ++i)
        AddElement(page);
    FillElementsPopup(D(), page, kPalElementItem);
    ASSERT_EQ(CountMenuItems(GetMyControlPopupMenu(kPalette, Item(kPalElementItem))), 5);
    for (SInt32 layer : {0, 2, 4}) {
        // The page stores the selection as an index in the element list, not as a layer, so the
        // layer has to be looked up first.
        SetRecordWord(page, kPageSelectedElement, FindElementByLayer(page, layer));
        ConsistifyeBookSectionsPages(D(), 1024);
        EXPECT_EQ(Choice(kPalElementItem), 5 - layer) << "layer " << layer;
    }
}

TEST_F(BookPanels, ElementBoxesAreCheckedForTheTemplateElementsOnThePage) {
    eBookPage page = Page();
    Click(TemplateBox(4));
    Click(TemplateBox(9));
    // The boxes are read into a list here, before element 9 is switched off below, so the last
    // comparison still judges the state with both elements on.
    ConsistifyeBookSectionsPages(D(), 256);
    std::vector<SInt16> checked;
    for (SInt16 item = kPalFirstTemplateElementItem; item <= kPalLastTemplateElementItem; ++item)
        if (Checked(item)) checked.push_back(item);
    // A template element whose switch (word 1) is off does not count.
    SInt32 index = -1;
    eBookElement nine = GeteBookElementByID(myeBookGlobal, page, 9, &index);
    ASSERT_NE(nine, nullptr);
    // The element stays on the page with its switch off, so the box must follow the switch and not
    // mere presence.
    SetRecordWord(nine, 1, 0);
    ConsistifyeBookSectionsPages(D(), 256);
    EXPECT_FALSE(Checked(TemplateBox(9)));
    EXPECT_EQ(checked, (std::vector<SInt16>{TemplateBox(4), TemplateBox(9)}));
}

// Pop-up entries count from 1 and the stored selection from 0, so choosing entry 7 stores 6.
TEST_F(BookPanels, TheViewMediaListShrinksWithTheMediaAndTheSelectionFollows) {
    for (int i = 0; i < 7; ++i)
        AddMedia(0, "Picture " + std::to_string(i));
    gViewMediaSelector.kind = 0;
    ChangeFormatPalViewMediaList(D());
    EXPECT_EQ(CountMenuItems(GetMyControlPopupMenu(kPalette, Item(kPalViewMediumItem))), 7);
    Choose(kPalViewMediumItem, 7);
    EXPECT_EQ(gViewMediaSelector.selected[0], 6);
    Click(kPalShowMediumItem);
    EXPECT_EQ(gViewMediaSelector.show, 1);
    // Four taken away leaves three: the selection moves onto the last and the preview goes.
    for (int i = 0; i < 4; ++i) {
        // Taking the first entry four times removes Pictures 0 to 3. Pictures 4, 5 and 6 remain,
        // so the first name left must be "Picture 4"; removal from the end would leave "Picture 0"
        // there.
        Choose(kPalViewMediumItem, 1);
        Click(kPalRemoveMediumItem);
    }
    EXPECT_EQ(GetRecordWord(myeBookGlobal, kBookMediaCounts), 3);
    MenuRef menu = GetMyControlPopupMenu(kPalette, Item(kPalViewMediumItem));
    ASSERT_EQ(CountMenuItems(menu), 3);
    Str255 name;
    GetMenuItemText(menu, 1, name);
    EXPECT_EQ(std::string(PStringView(name)), "Picture 4");
    // A selection past the end is planted by hand: index 6 in a list of three. The refresh has to
    // bring it to 2, the last index, report the change by returning 1 and turn the preview off.
    gViewMediaSelector.selected[0] = 6;
    Click(kPalShowMediumItem);
    EXPECT_EQ(ChangeFormatPalViewMediaList(D()), 1);
    EXPECT_EQ(gViewMediaSelector.selected[0], 2);
    EXPECT_EQ(gViewMediaSelector.show, 0);
    EXPECT_EQ(Item(kPalViewMediaPreviewItem)->object, nullptr) << "the preview is erased";
}

// A text widget's preview is the sample of its widget type, centred in the preview's frame and made as the
// help window's gallery makes it; a type without a sample shows nothing and says nothing.
TEST_F(BookPanels, ATextWidgetPreviewIsTheSampleOfItsType) {
    AddMedia(12, "List");
    AddMedia(12, "Elsewhere");
    // Word 2 of a text widget's medium is its widget type. Type 9 has a sample; type 99 is the
    // case without one.
    SetRecordWord(GeteBookMedia(myeBookGlobal, 12, 0), 2, 9);
    SetRecordWord(GeteBookMedia(myeBookGlobal, 12, 1), 2, 99);
    // Entries count from 1 and kinds from 0, so entry 13 is kind 12, the text widgets.
    Choose(kPalViewMediaKindItem, 13);
    Choose(kPalViewMediumItem, 1);
    Click(kPalShowMediumItem);
    ASSERT_EQ(gViewMediaSelector.show, 1);
    MyControlItem* preview = Item(kPalViewMediaPreviewItem);
    // The preview's maximum word tells what its object is, so it is checked before the object is
    // cast to a control.
    ASSERT_EQ(preview->maximum, kPreviewNestedItem);
    auto* sample = static_cast<MyControlItem*>(preview->object);
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(sample->kind & kMyKindMask, kMyList);
    ListHandle rows = GetMyControlListHandle(kPalette, sample);
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(LCountRows(rows), 12);
    Rect frame{};
    GetMyControlRect(D(), kPalViewMediaPreviewItem, &frame, true);
    // The margins left and right, then above and below, may differ by one pixel, since an odd
    // remainder cannot be halved evenly.
    EXPECT_NEAR(sample->rect.left - frame.left, frame.right - sample->rect.right, 1);
    EXPECT_NEAR(sample->rect.top - frame.top, frame.bottom - sample->rect.bottom, 1);
    // Refreshes the panel once more with the sample already in place; a message raised by that
    // would show in the check at the end.
    ConsistifyeBookViewMedia(D(), 7);

    Choose(kPalViewMediumItem, 2);
    EXPECT_EQ(Item(kPalViewMediaPreviewItem)->object, nullptr);
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

// The add-media preview of a built-in text widget opens the help window on the gallery's sample of it.
TEST_F(BookPanels, PreviewingABuiltInWidgetShowsItsSampleInTheHelpWindow) {
    Choose(kPalAddMediaKindItem, 13);
    ASSERT_EQ(gAddMediaSelector.kind, 12);
    // The selection counts from 0 and the widget types from 1: index 8 is type 9, which is the
    // state word the help window must carry.
    gAddMediaSelector.selected[12] = 8;
    SetPString(gAddMediaSelector.name, "List");
    Click(kPalPreviewMediaItem);
    ASSERT_NE(gHelpWindowState.opened.dialog, nullptr);
    EXPECT_EQ(gHelpWindowState.opened.dialog->stateWord, 9);
    // One sample visible and another hidden shows that the window was set for this type and not
    // opened on the whole gallery.
    EXPECT_FALSE(ControlFromItemNum(gHelpWindowState.opened.dialog, kSampleListItem)->kind & kMyKindHidden);
    EXPECT_TRUE(ControlFromItemNum(gHelpWindowState.opened.dialog, kSampleLightItem)->kind & kMyKindHidden);
    // The help window is separate from the palette, and the fixture's TearDown does not close it.
    CloseHelpWindow(0);
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

// Speech must be tied to the user's choice and not to drawing: the panel is refreshed often, and a
// text spoken on each refresh would repeat itself.
TEST_F(BookPanels, ASpokenTextIsSaidOncePerChoice) {
    UseFakeSpeech({"Voice"});
    // The global channel is replaced for the test and put back at the end, so the fake voice's
    // channel does not outlive it.
    SpeechChannel before = gChan;
    gChan = NewSpeechChannel();
    ASSERT_NE(gChan, nullptr);
    const std::string folder = ::testing::TempDir();
    const std::string path = folder + "/spoken.txt";
    FILE* file = std::fopen(path.c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fputs("Hello there", file);
    std::fclose(file);
    AddMedia(8, "Spoken");
    eBookMedia media = GeteBookMedia(myeBookGlobal, 8, 0);
    SetRecordString(media, kMediaFileName, 256, "spoken.txt");
    SetRecordString(media, kMediaLocation, 256, folder + "/");
    Choose(kPalViewMediaKindItem, 9);
    Click(kPalShowMediumItem);
    // The count is noted after the first showing and later checks compare with it, so they do not
    // depend on how many utterances came before.
    const int said = FakeSpeechSaid().spoken;
    EXPECT_EQ(FakeSpeechSaid().text, "Hello there");
    // Two masks, all three low parts and then bit 2 alone, since either kind of refresh could be
    // the one that speaks.
    ConsistifyeBookViewMedia(D(), 7);
    ConsistifyeBookViewMedia(D(), 4);
    EXPECT_EQ(FakeSpeechSaid().spoken, said) << "a refresh does not say it again";
    Choose(kPalViewMediumItem, 1);
    Click(kPalShowMediumItem);
    EXPECT_EQ(FakeSpeechSaid().spoken, said + 1) << "choosing it again does";
    DisposeSpeechChannel(gChan);
    gChan = before;
}

// The box works as a toggle: the same click puts element 4 on and takes it off, and the layer
// chain must be whole after both.
TEST_F(BookPanels, CheckingATemplateBoxPutsThatElementOnThePageAndUncheckingTakesItOff) {
    eBookPage page = Page();
    const SInt32 before = Count(page);
    Click(TemplateBox(4));
    SInt32 index = -1;
    ASSERT_NE(GeteBookElementByID(myeBookGlobal, page, 4, &index), nullptr);
    EXPECT_EQ(Count(page), before + 1);
    EXPECT_TRUE(CheckElementLayers(page));
    Click(TemplateBox(4));
    EXPECT_EQ(GeteBookElementByID(myeBookGlobal, page, 4, &index), nullptr);
    EXPECT_EQ(Count(page), before);
    EXPECT_TRUE(CheckElementLayers(page)) << "the chain was mended before the element left";
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

// In add mode the panels edit a separate template, and Add puts a copy of it on the page, on top,
// selected and under an ID of its own.
TEST_F(BookPanels, AddingAnElementWorksOnlyInAddModeAndGivesANewID) {
    eBookPage page = Page();
    Click(TemplateBox(4));
    // Elements 4 and 19 leave a gap in the IDs. With the base element the page holds three
    // elements but has an ID of 19, so an ID made from the count would not exceed the highest.
    Click(TemplateBox(19));
    const SInt32 before = Count(page);
    gAddModifySwitch = 0;
    Click(kPalAddElementItem);
    EXPECT_EQ(Count(page), before) << "modify mode adds nothing";

    Click(kPalAddItem);
    ASSERT_EQ(gAddModifySwitch, 1);
    ASSERT_NE(gElementToAdd, nullptr);
    // A recognisable value in the template's word 8; finding it in the new element proves that the
    // template was copied.
    SetRecordWord(gElementToAdd, 8, 31);
    Click(kPalAddElementItem);
    ASSERT_EQ(Count(page), before + 1);
    EXPECT_EQ(gAddModifySwitch, 0) << "back to editing the book";
    const SInt32 selected = GetRecordWord(page, kPageSelectedElement);
    eBookElement added = GeteBookElement(myeBookGlobal, nullptr, page, selected);
    ASSERT_NE(added, nullptr);
    // The highest ID is taken over the other elements, leaving out the new one, which must lie
    // above them all.
    SInt32 highest = 0;
    for (SInt32 i = 0; i < Count(page); ++i)
        if (i != selected) highest = std::max(highest, GetElementID(page, i));
    EXPECT_GT(GetRecordWord(added, 0), highest);
    // Page word 10 keeps the selected element's ID beside the word with its index, and the two
    // have to agree.
    EXPECT_EQ(GetRecordWord(page, 10), GetRecordWord(added, 0));
    EXPECT_EQ(GetRecordWord(added, 8), 31) << "a copy of the template";
    EXPECT_EQ(GetElementLayer(page, selected), Count(page) - 1) << "on top";
    // The new element has the top layer, and the pop-up lists the top layer first, so it is entry
    // 1.
    EXPECT_EQ(Choice(kPalElementItem), 1);
    EXPECT_TRUE(CheckElementLayers(page));
}

// With the base element and two more, the last index is 2. Deleting it leaves indices 0 and 1, so
// a selection left at 2 would point past the end; it has to become 1, and the stored ID with it.
TEST_F(BookPanels, DeletingTheSelectedLastElementSelectsTheNewLast) {
    eBookPage page = Page();
    AddElement(page);
    const SInt32 last = AddElement(page);
    SetRecordWord(page, kPageSelectedElement, last);
    Click(kPalDeleteElementItem);
    ASSERT_EQ(Count(page), 2);
    EXPECT_EQ(GetRecordWord(page, kPageSelectedElement), 1);
    EXPECT_EQ(GetRecordWord(page, 10), GetElementID(page, 1));
    EXPECT_TRUE(CheckElementLayers(page));
    // The base element (ID 0) is never deleted.
    SetRecordWord(page, kPageSelectedElement, 0);
    Click(kPalDeleteElementItem);
    EXPECT_EQ(Count(page), 2);
}

// Adding, inserting and deleting must keep four things in step: the book's page count, the
// section's page count, the page numbers and the current page.
TEST_F(BookPanels, PagesAddedAndDeletedKeepThePagesConsistent) {
    eBookSection section = Section();
    eBookPage page = Page();
    ASSERT_NE(page, nullptr);
    const SInt32 pages = GetRecordWord(myeBookGlobal, kBookPageCount);
    // The end of page 1 is fixed at 99 so that the page added after it has a known start, 100.
    SetRecordWord(page, kPageLastOffset, 99);
    Click(kPalDeletePageItem);
    EXPECT_EQ(GetRecordWord(myeBookGlobal, kBookPageCount), pages) << "a section's only page stays";
    Click(kPalAddPageItem);
    eBookPage second = GeteBookPageByID(myeBookGlobal, nullptr, section, 2, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(GetRecordWord(second, kPageFirstOffset), 100) << "one character after the page before";
    EXPECT_EQ(GetRecordWord(section, kSectionCurrentPage), 2);
    EXPECT_EQ(Text(kPalPageNumberItem), "2") << "the panel shows the page the book moved to";
    EXPECT_EQ(Text(kPalPageFromItem), "100");
    Click(kPalInsertPageItem);
    EXPECT_EQ(GetRecordWord(myeBookGlobal, kBookPageCount), pages + 2);
    EXPECT_EQ(GetRecordWord(section, kSectionPageCount), 3);
    EXPECT_EQ(GetRecordWord(section, kSectionCurrentPage), 3);
    // Numbers 1 to 3 must each find a page, so an insertion has to leave the section's numbering
    // without a gap.
    for (SInt32 n = 1; n <= 3; ++n)
        EXPECT_NE(GeteBookPageByID(myeBookGlobal, nullptr, section, n, nullptr), nullptr) << n;
    // The two deletions undo the add and the insert, bringing the counts back to where they
    // started and the current page to 1.
    Click(kPalDeletePageItem);
    Click(kPalDeletePageItem);
    EXPECT_EQ(GetRecordWord(myeBookGlobal, kBookPageCount), pages);
    EXPECT_EQ(GetRecordWord(section, kSectionPageCount), 1);
    EXPECT_EQ(GetRecordWord(section, kSectionCurrentPage), 1);
    EXPECT_NE(Page(), nullptr);
    // Run just before the last check, so any message the validation records makes the test fail.
    ValidatePages(myeBookGlobal);
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

TEST_F(BookPanels, TheElementPanelsShowTheTemplateInAddModeAndTheSelectionOtherwise) {
    eBookPage page = Page();
    eBookElement selected =
        GeteBookElement(myeBookGlobal, nullptr, page, GetRecordWord(page, kPageSelectedElement));
    ASSERT_NE(selected, nullptr);
    // The visible word is 1 in the selected element and is set to 0 in the template below, so the
    // one check box tells which of them the panel is reading.
    SetRecordWord(selected, 5, 1);
    SetRecordRect(selected, kElementRect, Rect{10, 20, 110, 220});
    Click(kPalAddItem);
    SetRecordWord(gElementToAdd, 5, 0);
    ConsistifyeBookCustomize(D(), 0x7fffffff);
    EXPECT_FALSE(Checked(kPalElementVisibleItem));
    // No refresh is called after this click: changing the mode has to refresh the element panels
    // itself.
    Click(kPalModifyItem);
    EXPECT_TRUE(Checked(kPalElementVisibleItem));
    EXPECT_EQ((std::vector<std::string>{Text(kPalElementTopItem), Text(kPalElementLeftItem),
                                        Text(kPalElementHeightItem), Text(kPalElementWidthItem)}),
              (std::vector<std::string>{"10", "20", "100", "200"}));
}

// Both element rectangles show what their fields take back, so a value entered again as it stands
// changes nothing.
TEST_F(BookPanels, TheElementsRectanglesShowWhatTheirFieldsTakeBack) {
    eBookElement e = GetFormatPalSelectedElement();
    ASSERT_NE(e, nullptr);
    // The two rectangles differ in all four edges, so a field that read or wrote the wrong one
    // would show. The first is 50 by 100, the second 100 by 200.
    const Rect first{10, 20, 60, 120}, second{30, 40, 130, 240};
    SetRecordRect(e, kElementRect, first);
    SetRecordRect(e, kElementSecondRect, second);
    ConsistifyeBookCustomize(D(), 4 | 32);
    EXPECT_EQ((std::vector<std::string>{Text(kPalElementRectTopItem), Text(kPalElementRectLeftItem),
                                        Text(kPalElementRectHeightItem), Text(kPalElementRectWidthItem)}),
              (std::vector<std::string>{"30", "40", "100", "200"}));
    // Top and left go in before the sizes. If the height field of the second rectangle showed its
    // bottom edge, 130, entering that again as a height would move the bottom to 30 + 130 = 160.
    for (SInt16 item : {kPalElementTopItem, kPalElementLeftItem, kPalElementHeightItem, kPalElementWidthItem,
                        kPalElementRectTopItem, kPalElementRectLeftItem, kPalElementRectHeightItem,
                        kPalElementRectWidthItem}) {
        const std::string shown = Text(item);
        SetMyControlEditText(kPalette, D(), item, shown.data(), SInt32(shown.size()), kMyEditText);
        ASSERT_TRUE(ExecuteFormatPalEditControl(item)) << item;
    }
    // Read after all eight fields were entered, so one field upsetting what another had set is
    // caught too.
    const Rect firstAfter = GetRecordRect(e, kElementRect),
               secondAfter = GetRecordRect(e, kElementSecondRect);
    EXPECT_TRUE(firstAfter == first);
    EXPECT_TRUE(secondAfter == second) << secondAfter.bottom << " " << secondAfter.right;
}

TEST_F(BookPanels, TheVariantPopupFollowsTheElementsMedium) {
    eBookElement e = GetFormatPalSelectedElement();
    ASSERT_NE(e, nullptr);
    // Word 87 holds the element's variant. It stays 2 throughout, while the medium decides which
    // pop-up has to show it.
    SetRecordWord(e, 87, 2);
    const struct {
        SInt32 medium;
        SInt16 popup;
    } cases[] = {{1, 493}, {2, 493}, {9, 495}, {33, 509}};
    for (const auto& c : cases) {
        SetRecordWord(e, kElementMediaIndex, c.medium);
        // The pop-up is first set to 1, so the 2 found afterwards can come only from the refresh
        // and not from the case before.
        SetMyControlPopupChoice(kPalette, D(), Item(c.popup), 1);
        ConsistifyeBookCustomize(D(), 128);
        EXPECT_EQ(Choice(c.popup), 2) << c.medium;
    }
    SetMyControlPopupChoice(kPalette, D(), Item(kPalFirstVariantItem), 1);
    SetRecordWord(e, kElementMediaIndex, 4);
    ConsistifyeBookCustomize(D(), 128);
    EXPECT_EQ(Choice(kPalFirstVariantItem), 1) << "a medium without a variant leaves the pop-ups alone";
}

// Entry 8 sets a fixed size, 50. Entries 12 and 13 step the present size up and down by one: 20
// becomes 21 and then 20 again.
TEST_F(BookPanels, TheTextWidgetSizePopupGivesItsSizesAndStopsAtTheLargest) {
    eBookElement e = GetFormatPalSelectedElement();
    ASSERT_NE(e, nullptr);
    Choose(kPalWidgetSizeItem, 8);
    EXPECT_EQ(GetRecordWord(e, 8), 50);
    // 32767 is the largest signed 16-bit value; one more step would not fit, so the size has to
    // stay where it is.
    SetRecordWord(e, 8, 32767);
    Choose(kPalWidgetSizeItem, 12);
    EXPECT_EQ(GetRecordWord(e, 8), 32767);
    SetRecordWord(e, 8, 20);
    Choose(kPalWidgetSizeItem, 12);
    EXPECT_EQ(GetRecordWord(e, 8), 21);
    Choose(kPalWidgetSizeItem, 13);
    EXPECT_EQ(GetRecordWord(e, 8), 20);
}

// The default events live in a book record of their own. In default mode the panel follows that
// record's event number, and the edited book's number must stay as it was.
TEST_F(BookPanels, EventsInDefaultModeReadAddingAndLeaveTheBooksEventNumber) {
    SetRecordWord(myeBookGlobal, kBookCurrentEvent, 1);
    // An out-of-date value is planted, so the 1 found after the refresh was taken from the book's
    // current event.
    gFormatPaletteState.eventShown = 0;
    ConsistifyeBookEvents(D(), 65535);
    EXPECT_EQ(gFormatPaletteState.eventShown, 1);
    EXPECT_EQ(Text(kPalEventNumberItem), "0");
    Click(kPalDefaultEventsItem);
    EXPECT_EQ(gAddModifyEventSwitch, 1);
    EXPECT_EQ(Text(kPalEventNumberItem), "Adding");
    // Another event number in default mode: the book's own number stays.
    SetRecordWord(defaulteBook, kBookCurrentEvent, 3);
    ConsistifyeBookEvents(D(), 65535);
    EXPECT_EQ(gFormatPaletteState.eventShown, 3);
    EXPECT_EQ(GetRecordWord(myeBookGlobal, kBookCurrentEvent), 1);
}

TEST_F(BookPanels, ADefaultEventIsCopiedIntoTheBookAndTheOnlyEventIsKept) {
    const SInt32 n = 2;
    // The current event number is the pop-up's entry as it stands, counted from 1, and it is the
    // offset of that event's count and current index in the book's words.
    Choose(kPalEventItem, SInt16(n));
    ASSERT_EQ(GetRecordWord(myeBookGlobal, kBookCurrentEvent), n);
    ConsistifyeBookEvents(D(), 65535);
    const SInt32 count = GetRecordWord(myeBookGlobal, kBookEventCounts + n);
    Click(kPalDeleteEventItem);
    EXPECT_EQ(GetRecordWord(myeBookGlobal, kBookEventCounts + n), count) << "the only event stays";
    // Outside default mode the copy button must do nothing; the same click after the mode is
    // switched on adds one event and returns to the book's events.
    Click(kPalCopyDefaultItem);
    EXPECT_EQ(GetRecordWord(myeBookGlobal, kBookEventCounts + n), count) << "only in default mode";
    Click(kPalDefaultEventsItem);
    Click(kPalCopyDefaultItem);
    EXPECT_EQ(GetRecordWord(myeBookGlobal, kBookEventCounts + n), count + 1);
    EXPECT_EQ(gAddModifyEventSwitch, 0);
    Click(kPalDeleteEventItem);
    EXPECT_EQ(GetRecordWord(myeBookGlobal, kBookEventCounts + n), count);
    // The index of the shown event must stay below the new count, or it would name the event just
    // deleted.
    EXPECT_LT(GetRecordWord(myeBookGlobal, kBookCurrentEvent + n), count);
}

TEST_F(BookPanels, ANewChapterStartsAfterTheCurrentPageAndMakesItsPageCurrent) {
    eBookSection section = Section();
    // Page 1 ends at 99, so page 2, and with it the new chapter, starts at 100.
    SetRecordWord(Page(), kPageLastOffset, 99);
    Click(kPalAddPageItem);
    // Adding a page left the book on page 2. It goes back to page 1 so that the chapter has to
    // start on the page after the current one.
    ChangeToCharacter(kBodySectionID, -1, 1, -1);
    ASSERT_EQ(GetRecordWord(section, kSectionCurrentPage), 1);
    const SInt32 chapters = GetRecordWord(myeBookGlobal, kBookChapterCount);
    Click(kPalNewChapterItem);
    ASSERT_EQ(GetRecordWord(myeBookGlobal, kBookChapterCount), chapters + 1);
    // Chapters count from 0 in the book, so 1 is the second chapter, the one just made.
    EXPECT_EQ(GetRecordWord(myeBookGlobal, kBookCurrentChapter), 1);
    eBookChapter chapter = GeteBookChapter(myeBookGlobal, nullptr, 1);
    ASSERT_NE(chapter, nullptr);
    EXPECT_EQ(GetRecordWord(chapter, kChapterFirstOffset), 100);
    SInt32 index = -1;
    ASSERT_NE(GeteBookPageByID(myeBookGlobal, nullptr, section, 2, &index), nullptr);
    // Two numberings meet here: the section counts its pages from 1, while the book's current page
    // is an index into the list of pages. The index returned by the search is therefore compared,
    // not the number 2.
    EXPECT_EQ(GetRecordWord(myeBookGlobal, kBookCurrentPage), index)
        << "the book's current page is the index of the chapter's page in the page list";
    EXPECT_EQ(Text(kPalPageNumberItem), "2") << "the sections panel shows the chapter's page";
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

// The variant is kept for each kind in the same form as the pop-up shows it, counted from 1, with
// no shift between the two.
TEST_F(BookPanels, TheChosenMediumIsAddedUnderItsVariantAndListedWhenItsKindIsShown) {
    gAddMediaSelector.kind = 0;
    ConsistifyeBookAddMedia(D(), 15);
    EXPECT_EQ(Choice(kPalAddMediaChoiceItem), gAddMediaSelector.choice[0])
        << "the variant is shown as it is kept";
    Choose(kPalAddMediaChoiceItem, 2);
    EXPECT_EQ(gAddMediaSelector.choice[0], 2);
    EXPECT_EQ(Choice(kPalAddMediaChoiceItem), 2);

    // The view panel is set to the same kind as the add panel, since its list shows one kind at a
    // time and would not list a medium of another.
    gViewMediaSelector.kind = 0;
    const SInt32 before = GetRecordWord(myeBookGlobal, kBookMediaCounts);
    Click(kPalAddToBookItem);
    EXPECT_EQ(GetRecordWord(myeBookGlobal, kBookMediaCounts), before) << "nothing chosen, nothing added";
    SetPString(gAddMediaSelector.name, "Harbour");
    SetPString(gAddMediaSelector.fileName, "harbour.jpg");
    SetPString(gAddMediaSelector.folderPath, "/pictures/");
    Click(kPalAddToBookItem);
    ASSERT_EQ(GetRecordWord(myeBookGlobal, kBookMediaCounts), before + 1);
    // The count before the addition is the index of the medium just appended.
    eBookMedia media = GeteBookMedia(myeBookGlobal, 0, before);
    ASSERT_NE(media, nullptr);
    EXPECT_EQ(GetRecordString(media, kMediaFirstString), "Harbour");
    EXPECT_EQ(GetRecordString(media, kMediaFileName), "harbour.jpg");
    EXPECT_EQ(GetRecordString(media, kMediaLocation), "/pictures/");
    EXPECT_EQ(GetRecordWord(media, 1), 2) << "the variant is the medium's key";
    MenuRef menu = GetMyControlPopupMenu(kPalette, Item(kPalViewMediumItem));
    ASSERT_EQ(CountMenuItems(menu), before + 1) << "the view-media list shows the same kind";
    Str255 name;
    GetMenuItemText(menu, MenuItemIndex(before + 1), name);
    EXPECT_EQ(std::string(PStringView(name)), "Harbour");
}

// Chapters belong to the section with the script. From section 3 the click must leave the count
// alone and record one message, which is compared in full.
TEST_F(BookPanels, ANewChapterOutsideTheScriptsSectionIsReported) {
    ChangeToCharacter(3, -1, -1, -1);
    const SInt32 chapters = GetRecordWord(myeBookGlobal, kBookChapterCount);
    Click(kPalNewChapterItem);
    EXPECT_EQ(GetRecordWord(myeBookGlobal, kBookChapterCount), chapters);
    EXPECT_EQ(RecordedErrorMessages(), (std::vector<std::string>{"not bodyid"}));
}

TEST_F(BookPanels, AMoviePreviewPlaysTheMovieUntilThePreviewChangesOrThePaletteCloses) {
    UseFakeMediaPlayers();
    // Four by three, so the picture's proportions can be checked with whole numbers later on.
    MediaFileInfo clip;
    clip.hasVideo = clip.hasAudio = true;
    clip.width = 320;
    clip.height = 240;
    clip.durationMs = 4000;
    AddFakeMediaFile("/movies/clip.mov", clip);
    AddMovie("Clip", "clip.mov");
    // This file is never given to the fake players, which makes it the movie that cannot be
    // opened.
    AddMovie("Gone", "gone.mov");
    // Entry 5 is kind 4, the movies, as entries count from 1.
    Choose(kPalViewMediaKindItem, 5);
    Choose(kPalViewMediumItem, 1);
    Click(kPalShowMediumItem);
    ASSERT_NE(gFormatPaletteState.previewMovie, nullptr);
    EXPECT_TRUE(gFormatPaletteState.previewMoviePlaying);
    EXPECT_TRUE(IsMovieRunning(gFormatPaletteState.previewMovie))
        << "the preview plays the movie, not its poster";
    EXPECT_EQ(Item(kPalViewMediaPreviewItem)->object, gFormatPaletteState.previewMovie);
    EXPECT_EQ(Item(kPalViewMediaPreviewItem)->maximum, 4);
    EXPECT_EQ(CountFakeMediaPlayers(), 1);

    // Its pictures go where the whole preview shows, kept in proportion; nowhere while its panel is shut.
    OpenPanel(kPalViewMediaPanel);
    Rect place{};
    GetMyControlPosition(D(), kPalViewMediaPreviewItem, &place, true);
    // Scrolls the preview's top to 40 so that the whole preview can show. Its position is read
    // again afterwards, because the scrolling has moved it.
    SInt16 delta = SInt16(place.top - 40);
    ScrollFormatPalWindow(&delta);
    GetMyControlPosition(D(), kPalViewMediaPreviewItem, &place, true);
    const Rect box = FormatPalMovieBox(D());
    ASSERT_FALSE(EmptyRect(&box));
    EXPECT_TRUE(box.left >= place.left && box.right <= place.right && box.top >= place.top &&
                box.bottom <= place.bottom);
    // For a movie of 320 by 240, width times 3 equals height times 4, which avoids comparing
    // divided values.
    EXPECT_EQ(RectWidth(box) * 3, RectHeight(box) * 4);
    ContinueFormatPalMovie();
    EXPECT_EQ(gFormatPaletteState.previewMovie->box, box) << "each tick draws where the preview is now";
    // The panel is open, so this click on its header shuts it, and the movie's box must become
    // empty.
    Click(kPalViewMediaPanel);
    Rect shut = FormatPalMovieBox(D());
    EXPECT_TRUE(EmptyRect(&shut));
    OpenPanel(kPalViewMediaPanel);

    // Another medium closes the movie; one that cannot be opened leaves the preview empty.
    Choose(kPalViewMediumItem, 2);
    // A new choice closes the running movie at once, before View is clicked, and the player count
    // shows that the player was let go and not merely forgotten.
    EXPECT_EQ(gFormatPaletteState.previewMovie, nullptr);
    EXPECT_EQ(CountFakeMediaPlayers(), 0);
    Click(kPalShowMediumItem);
    EXPECT_EQ(gFormatPaletteState.previewMovie, nullptr);
    EXPECT_EQ(Item(kPalViewMediaPreviewItem)->object, nullptr);
    // The kind is still recorded though there is no object, so what the preview is for and whether
    // it holds something must be tested apart.
    EXPECT_EQ(Item(kPalViewMediaPreviewItem)->maximum, 4);

    // Played to its end it stays open on its last picture; the palette closing closes it.
    Choose(kPalViewMediumItem, 1);
    Click(kPalShowMediumItem);
    ASSERT_NE(gFormatPaletteState.previewMovie, nullptr);
    // Jumping to the end replaces waiting out the 4000 milliseconds; the next tick has to notice
    // it and clear the playing flag without closing the movie.
    GoToEndOfMovie(gFormatPaletteState.previewMovie);
    ContinueFormatPalMovie();
    EXPECT_FALSE(gFormatPaletteState.previewMoviePlaying);
    EXPECT_EQ(CountFakeMediaPlayers(), 1);
    CloseFormatPalWindow(0);
    EXPECT_EQ(gFormatPaletteState.previewMovie, nullptr);
    EXPECT_EQ(CountFakeMediaPlayers(), 0);
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

// Uses ClickPopup and not Choose, because the matter is how the mouse path treats a menu answer
// equal to the choice already there.
TEST_F(BookPanels, ChoosingTheMediumAlreadyChosenActsAgain) {
    UseFakeMediaPlayers();
    MediaFileInfo clip;
    clip.hasVideo = true;
    clip.width = clip.height = 100;
    clip.durationMs = 4000;
    AddFakeMediaFile("/movies/clip.mov", clip);
    AddMovie("Clip", "clip.mov");
    Choose(kPalViewMediaKindItem, 5);
    Choose(kPalViewMediumItem, 1);
    Click(kPalShowMediumItem);
    ASSERT_NE(gFormatPaletteState.previewMovie, nullptr);
    // The click goes by position, so the panel has to be open for the pop-up to be hit.
    OpenPanel(kPalViewMediaPanel);
    // The list's choice is already the movie: choosing it again stops the preview, as a new choice would.
    ClickPopup(kPalViewMediumItem, 1);
    EXPECT_EQ(gViewMediaSelector.show, 0);
    EXPECT_EQ(gFormatPaletteState.previewMovie, nullptr);
    Click(kPalShowMediumItem);
    EXPECT_NE(gFormatPaletteState.previewMovie, nullptr) << "and View plays it again";
    ClickPopup(kPalViewMediumItem, 0);
    EXPECT_NE(gFormatPaletteState.previewMovie, nullptr) << "a menu closed without a choice does nothing";
}

TEST_F(BookPanels, UpDownButtonsStepTheirFieldsWithinTheBookAndCommitWhenLetGo) {
    // The chapter stepper: first, one down (not below 1), one up (not above the count), last.
    const SInt32 chapters = GetRecordWord(myeBookGlobal, kBookChapterCount);
    ASSERT_GE(chapters, 1);
    ConsistifyeBookChapters(D(), 31);
    // Three steps more than there are chapters, so the upper end is met whatever the count is.
    Step(329, chapters + 3);
    EXPECT_EQ(Field(kPalChapterItem), std::to_string(chapters));
    Step(326);
    EXPECT_EQ(Field(kPalChapterItem), "1");
    // Starts at 1 and steps down three times; the field has to stay at 1.
    Step(327, 3);
    EXPECT_EQ(Field(kPalChapterItem), "1");
    Step(330);
    EXPECT_EQ(Field(kPalChapterItem), std::to_string(chapters));

    // The event stepper reaches only the first event while the default events are edited.
    gFormatPaletteState.eventShown = 1;
    SetMyControlEditNum(kPalette, D(), kPalEventNumberItem, 0, kMyEditText);
    // With the default events being edited the field may not go past 0, so two steps up leave it
    // there.
    gAddModifyEventSwitch = 1;
    Step(754, 2);
    EXPECT_EQ(Field(kPalEventNumberItem), "0");
    gAddModifyEventSwitch = 0;

    // The action's rectangle: signed steps within the coordinates; its sizes not below 0.
    SetMyControlEditNum(kPalette, D(), kPalActionTopItem, -32766, kMyEditText);
    // The first step reaches -32767, and the two that follow must not go beyond it.
    Step(814, 3);
    EXPECT_EQ(Field(812), "-32767");
    SetMyControlEditNum(kPalette, D(), kPalWaitForClickNumberItem, 1, kMyEditText);
    // From 1, the first step gives 0 and the other two must not make it negative.
    Step(839, 3);
    EXPECT_EQ(Field(837), "0");

    // The drop shadow steps by a tenth and goes no higher than 400.
    SetMyControlEditFixed(kPalette, D(), kPalShadowHeightItem, 400 << 16, kMyEditText);
    const std::string top = Field(kPalShadowHeightItem);
    Step(77);
    EXPECT_EQ(Field(kPalShadowHeightItem), top);
    Step(78);
    Fixed lowered = 0;
    GetMyControlEditFixed(kPalette, D(), kPalShadowHeightItem, 0, 32768, &lowered);
    // A tenth is about 6553 of 65536 units. The value passes through the field's text, so 70
    // units, about 0.001, are allowed for rounding.
    EXPECT_NEAR(lowered, (400 << 16) - 6553, 70);

    // Let go, the element's rectangle field goes into the element, as if typed.
    eBookElement element = GetFormatPalSelectedElement();
    ASSERT_NE(element, nullptr);
    // A top of 10 and five steps give 15 in the field, while the element keeps 10 until phase 2
    // commits it.
    SetRecordRect(element, kElementRect, Rect{10, 20, 110, 220});
    ConsistifyeBookCustomize(D(), 0x7fffffff);
    Step(458, 5);
    EXPECT_EQ(Field(457), "15");
    EXPECT_EQ(GetRecordRect(element, kElementRect).top, 10) << "not before the button is let go";
    StepFormatPalField(458, 2);
    EXPECT_EQ(GetRecordRect(element, kElementRect).top, 15);
    // A down button of the second rectangle steps down too.
    SetMyControlEditNum(kPalette, D(), kPalElementRectTopItem, 2, kMyEditText);
    // Five steps down from 2 must end at 0 and not at -3.
    Step(482, 5);
    EXPECT_EQ(Field(480), "0");
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

// The field and the book part ways while the button is held: the number in the field moves, but
// the book turns the page when phase 2 arrives.
TEST_F(BookPanels, ThePageButtonsGoToThePageTheyStepToAndThePanelFollows) {
    eBookSection section = Section();
    // Page 1 covers 0 to 99 and page 2 starts at 100, so the "from" field tells which page the
    // panel is showing.
    SetRecordWord(Page(), kPageLastOffset, 99);
    Click(kPalAddPageItem);
    ASSERT_EQ(GetRecordWord(section, kSectionCurrentPage), 2);
    ASSERT_EQ(Text(kPalPageFromItem), "100");
    Step(372);
    EXPECT_EQ(GetRecordWord(section, kSectionCurrentPage), 2) << "held, the button only steps the field";
    StepFormatPalField(372, 2);
    EXPECT_EQ(GetRecordWord(section, kSectionCurrentPage), 1);
    EXPECT_EQ(Text(kPalPageNumberItem), "1");
    EXPECT_EQ(Text(kPalPageFromItem), "0") << "the panel shows the page the book went to";
    Step(375);
    StepFormatPalField(375, 2);
    EXPECT_EQ(GetRecordWord(section, kSectionCurrentPage), 2);
    EXPECT_EQ(Text(kPalPageFromItem), "100");
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

} // namespace
