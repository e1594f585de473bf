// What a click on an item of the format palette's book panels does: book settings, a new chapter, media
// added to the book and previewed, sections and pages added and deleted, elements put on and taken off
// a page and moved between layers, the element's settings, and events with their actions. Each change
// ends with the refreshes that bring the panels into agreement with the book.
#include "controls/control_values.h"
#include "controls/list_controls.h"
#include "controls/sliding_pictures.h"
#include "ebook/book_navigation.h"
#include "ebook/ebook.h"
#include "ebook/ebook_globals.h"
#include "ebook/ebook_windows.h"
#include "ebook/format_palette.h"
#include "ebook/page_elements.h"
#include "ebook/palette_book.h"
#include "ebook/palette_format_clicks.h"
#include "ebook/palette_media.h"
#include "ebook/palette_refreshers.h"
#include "ebook/recent_items.h"
#include "foundation/app_paths.h"
#include "foundation/error_dialog.h"
#include "foundation/keyword_dictionary.h"
#include "foundation/program_strings.h"
#include "foundation/rect_fitting.h"
#include "media/media_folders_dialog.h"
#include "platform/events.h"
#include "platform/memory.h"
#include "platform/menus.h"
#include "platform/pstring.h"
#include "platform/text_encoding.h"
#include "prefs/prefs_fields.h"
#include "resource_names.h"
#include "scroll/prompter_window.h"
#include "scroll/text_format_dialogs.h"
#include "session/session_globals.h"
#include "texttools/help_window.h"

#include <algorithm>
#include <span>
#include <string>

namespace {

constexpr WindowReference kPalette = kFormatPalWindowReference;
constexpr SInt16 kElementsPopup = kPalElementItem;
constexpr SInt16 kBuiltInMediaFiles = kBuiltInPictureNames;
constexpr SInt16 kMediaFolderSlot = 23;
constexpr SInt16 kMenuSizes[] = {9, 10, 12, 18, 24, 36, 48, 50, 62, 74};
constexpr SInt32 kLargestSize = 32767;

MyControlItem* Item(MyDialogHandle dialog, SInt16 item) {
    return ControlFromItemNum(dialog, item);
}

SInt16 Popup(MyDialogHandle dialog, SInt16 item) {
    return DoMyPopup(kPalette, dialog, item);
}

SInt32 Checked(MyDialogHandle dialog, SInt16 item) {
    return DoMyCheck(kPalette, dialog, Item(dialog, item)) != 0 ? 1 : 0;
}

void Report(const char* text) {
    Str255 message;
    SetPString(message, text);
    DoErrorMessage(message);
}

void SetWord(Handle record, SInt32 word, SInt32 value) {
    SetRecordWord(record, word, value);
}

SInt32 Word(Handle record, SInt32 word) {
    return GetRecordWord(record, word);
}

// ---- Book information ----

bool BookInfoClick(MyDialogHandle dialog, SInt16 item) {
    struct Setting {
        SInt16 item;
        bool popup;
        SInt32 word;
        SInt32 less; // what a pop-up's choice loses before it is stored
        UInt32 mask;
    };
    constexpr Setting kSettings[] = {
        {kPalBookStyleItem, true, 0, 1, 1},
        {kPalShowTitlePageItem, false, 1, 0, 2},
        {kPalShowPageNumbersItem, false, 2, 0, 4},
        {kPalShowContentsItem, false, 3, 0, 8},
        {kPalShowChapterTitlesItem, false, 4, 0, 0x10},
        {kPalAllowBookmarksItem, false, 8, 0, 0x40},
        {kPalAllowNotesItem, false, 9, 0, 0x80},
        {kPalPageSizeItem, true, 12, 0, 0x100},
        {kPalPaperItem, true, 13, 0, 0x100},
        {kPalHeaderItem, false, 65, 0, 0x200},
        {kPalMarginsItem, false, 66, 0, 0x200},
        {kPalFooterItem, false, 67, 0, 0x400},
        {kPalNumberStyleItem, true, 68, 0, 0x800},
        {kPalNumberPlaceItem, true, 69, 0, 0x1000},
    };
    for (const Setting& s : kSettings) {
        if (s.item != item) continue;
        const SInt32 value = s.popup ? Popup(dialog, item) - s.less : Checked(dialog, item);
        if (myeBookGlobal && (!s.popup || value >= 0)) SetWord(myeBookGlobal, s.word, value);
        ConsistifyeBookInfo(dialog, s.mask);
        return true;
    }
    return false;
}

// ---- Chapters: a new chapter from the current page on ----

void NewChapter(MyDialogHandle dialog) {
    eBookRecord book = myeBookGlobal;
    if (!book) return;
    const auto lastIndex = [&](SInt32 word, SInt32 count) {
        return std::min(Word(book, word), Word(book, count) - 1);
    };
    eBookSection section = GeteBookSection(book, nullptr, lastIndex(kBookCurrentSection, kBookSectionCount));
    if (!section) {
        Report("bad section");
        return;
    }
    if (Word(section, 0) != kBodySectionID) {
        Report("not bodyid");
        return;
    }
    const SInt32 c = lastIndex(kBookCurrentChapter, kBookChapterCount);
    eBookChapter chapter = GeteBookChapter(book, nullptr, c);
    if (!chapter) {
        Report("bad chapter");
        return;
    }
    eBookPage page = GeteBookPage(book, nullptr, lastIndex(kBookCurrentPage, kBookPageCount));
    if (!page) {
        Report("bad page");
        return;
    }
    eBookChapter made = nullptr;
    Boolean created = false;
    const eBookItemList list =
        CreateNewChapter(GetRecordHandle(book, kBookChapters), 1, Word(chapter, 0) + 1, 0,
                         Word(page, kPageFirstOffset), Word(page, kPageLastOffset), &made, 1, &created);
    SetRecordHandle(book, kBookChapters, list);
    if (!made) return;
    if (created) SetWord(book, kBookChapterCount, Word(book, kBookChapterCount) + 1);
    if (eBookChapter next = GeteBookChapter(book, nullptr, c + 1))
        SetWord(next, kChapterFirstOffset, Word(page, kPageLastOffset) + 1);
    ValidateChapters(book);
    SetWord(book, kBookCurrentChapter, Word(book, kBookCurrentChapter) + 1);
    // The book's current page becomes the page where the new chapter starts, as an index of the page list.
    const SInt32 number = GetCharacterPageNumber(kBodySectionID, Word(made, kChapterFirstOffset));
    SInt32 index = -1;
    if (GeteBookPageByID(book, nullptr, section, number, &index) && index >= 0) {
        SetWord(book, kBookCurrentPage, index);
        SetWord(section, kSectionCurrentPage, number);
    }
    ConsistifyeBookChapters(dialog, 0x1f);
    ConsistifyeBookSectionsPages(dialog, 0x7ff);
    RefreshFormatPalElementPanels(dialog);
}

// ---- Adding media ----

void PString(StringPtr out, const std::string& text) {
    SetPString(out, text);
}

std::string PathText(StringPtr text) {
    return std::string(PStringView(text));
}

// The strip entry n of the add-media list becomes the selection: its name, file name and folder.
void AddMediaEntryChosen(SInt16 n) {
    AddMediaSelector& add = gAddMediaSelector;
    const SInt32 kind = std::clamp<SInt32>(add.kind, 0, kMediaKindCount - 1);
    if (n < 0 || n >= add.count) return;
    add.selected[kind] = n;
    Str255 name{};
    if (gAddMediaNamesMenu) GetMenuItemText(gAddMediaNamesMenu, MenuItemIndex(n + 1), name);
    const std::string media = Utf8ToMacRoman(GetAppPathFolder(kMediaFolderSlot));
    const auto builtIn = [&](SInt16 index, StringPtr out) {
        if (!GetOrvalisString(kBuiltInMediaFiles, index, out)) out[0] = 0;
    };
    switch (kind) {
    case 5: {
        constexpr SInt16 files[] = {5, 1, 51};
        PString(add.name, PathText(name));
        if (n < 3) builtIn(files[n], add.fileName);
        PString(add.folderPath, media);
        return;
    }
    case 12:
    case 13:
        PString(add.name, PathText(name));
        PString(add.folderPath, media);
        return;
    case 15:
        builtIn(9, add.name);
        PString(add.fileName, PathText(add.name));
        PString(add.folderPath, media);
        return;
    case 18: {
        constexpr SInt16 files[] = {36, 38, 40};
        PString(add.name, PathText(name));
        if (n < 3) builtIn(files[n], add.fileName);
        PString(add.folderPath, media);
        return;
    }
    default:
        PString(add.name, PathText(name));
        PString(add.fileName, PathText(name));
        PString(add.folderPath, Utf8ToMacRoman(GetAppPathFolder(add.folder[kind])));
        return;
    }
}

// The selection shown in the help window: a picture, a text or a movie from its file, or a shape.
void PreviewAddMedia() {
    const AddMediaSelector& add = gAddMediaSelector;
    const SInt32 kind = std::clamp<SInt32>(add.kind, 0, kMediaKindCount - 1);
    const std::string path = MacRomanToUtf8(PathText(const_cast<StringPtr>(add.folderPath)) +
                                            PathText(const_cast<StringPtr>(add.fileName)));
    switch (kind) {
    case 0:
    case 5:
    case 10:
    case 15:
    case 18:
        if (add.fileName[0]) OpenHelpWindowOnFile(path, 1);
        return;
    case 2:
    case 3:
    case 8:
        if (add.fileName[0]) OpenHelpWindowOnFile(path, 0);
        return;
    case 4:
    case 6:
    case 7:
        if (add.fileName[0]) OpenHelpWindowOnFile(path, 2);
        return;
    case 12:
        // Built-in text widget n is sample n of the help window's gallery.
        ShowHelpWidgetSample(add.selected[kind] + 1,
                             MacRomanToUtf8(PathText(const_cast<StringPtr>(add.name))));
        return;
    case 14:
        if (Handle shape = GetSingleShape(GetMediaCode(gAddMediaList, add.selected[kind]))) {
            ShowHelpShape(
                std::span<const UInt8>(reinterpret_cast<const UInt8*>(*shape), size_t(GetHandleSize(shape))),
                MacRomanToUtf8(PathText(const_cast<StringPtr>(add.name))));
            DisposeHandle(shape);
        }
        return;
    default:
        return;
    }
}

void AddSelectedMedia(MyDialogHandle dialog) {
    AddMediaSelector& add = gAddMediaSelector;
    eBookRecord book = myeBookGlobal;
    if (!book || add.fileName[0] == 0) return;
    const SInt32 kind = std::clamp<SInt32>(add.kind, 0, kMediaKindCount - 1);
    eBookMedia media = nullptr;
    Boolean created = false;
    const eBookItemList list =
        CreateNewMedia(GetRecordHandle(book, kBookMediaLists + kind), 1, Word(book, kBookMediaCounts + kind),
                       0, add.choice[kind], kind, &media, 1, &created);
    SetRecordHandle(book, kBookMediaLists + kind, list);
    if (!media || !created) return;
    SetRecordString(media, kMediaFirstString, 256, PathText(add.name));
    SetRecordString(media, kMediaFileName, 256, PathText(add.fileName));
    SetRecordString(media, kMediaLocation, 256, PathText(add.folderPath));
    SetWord(media, 2, GetMediaCode(gAddMediaList, add.selected[kind]));
    SetWord(book, kBookMediaCounts + kind, Word(book, kBookMediaCounts + kind) + 1);
    if (gViewMediaSelector.kind == kind) ChangeFormatPalViewMediaList(dialog);
}

void FolderChosen(MyDialogHandle dialog) {
    AddMediaSelector& add = gAddMediaSelector;
    const SInt32 kind = std::clamp<SInt32>(add.kind, 0, kMediaKindCount - 1);
    const SInt16 slot = SInt16(Popup(dialog, kPalAddMediaFolderItem) - 1);
    if (slot < 0 || slot >= kAppPathSlotCount) return;
    add.folder[kind] = slot;
    AskForMediaFoldersWhenMissing(slot);
}

bool MediaClick(MyDialogHandle dialog, SInt16 item) {
    AddMediaSelector& add = gAddMediaSelector;
    ViewMediaSelector& view = gViewMediaSelector;
    switch (item) {
    case kPalAddMediaKindItem: {
        const SInt16 kind = SInt16(Popup(dialog, kPalAddMediaKindItem) - 1);
        if (kind >= 0 && kind < kMediaKindCount) add.kind = kind;
        ChangeFormatPalAddMediaList(dialog);
        ConsistifyeBookAddMedia(dialog, 0xe);
        return true;
    }
    case kPalAddMediaChoiceItem: {
        // The variant is kept as its choice, which the refresher shows as it is.
        const SInt16 choice = Popup(dialog, kPalAddMediaChoiceItem);
        if (choice > 0) add.choice[std::clamp<SInt32>(add.kind, 0, kMediaKindCount - 1)] = choice;
        ChangeFormatPalAddMediaList(dialog);
        ConsistifyeBookAddMedia(dialog, 0xc);
        return true;
    }
    case kPalAddMediaFolderItem:
        FolderChosen(dialog);
        ChangeFormatPalAddMediaList(dialog);
        ConsistifyeBookAddMedia(dialog, 8);
        return true;
    case kPalAddMediaStripItem:
        AddMediaEntryChosen(
            SInt16(GetMyControlScrollingPicsCurrentValue(kPalette, dialog, kPalAddMediaStripItem)));
        ConsistifyeBookAddMedia(dialog, 8);
        return true;
    case kPalPreviewMediaItem:
        PreviewAddMedia();
        return true;
    case kPalAddToBookItem:
        AddSelectedMedia(dialog);
        return true;
    case kPalViewMediaKindItem: {
        const SInt16 kind = SInt16(Popup(dialog, kPalViewMediaKindItem) - 1);
        if (kind >= 0 && kind < kMediaKindCount) view.kind = kind;
        view.show = 0;
        view.spoken = 0;
        if (!ChangeFormatPalViewMediaList(dialog)) ConsistifyeBookViewMedia(dialog, 6);
        return true;
    }
    case kPalViewMediumItem: {
        const SInt16 index = SInt16(Popup(dialog, kPalViewMediumItem) - 1);
        if (index >= 0) view.selected[std::clamp<SInt32>(view.kind, 0, kMediaKindCount - 1)] = index;
        view.show = 0;
        view.spoken = 0;
        ConsistifyeBookViewMedia(dialog, 4);
        return true;
    }
    case kPalShowMediumItem:
        view.show = 1;
        ConsistifyeBookViewMedia(dialog, 4);
        return true;
    case kPalRemoveMediumItem: {
        const SInt32 kind = std::clamp<SInt32>(view.kind, 0, kMediaKindCount - 1);
        eBookItemList list = myeBookGlobal ? GetRecordHandle(myeBookGlobal, kBookMediaLists + kind) : nullptr;
        if (!list) return true;
        const SInt32 index = view.selected[kind];
        Handle gone = GeteBookItem(list, index);
        if (!RemoveeBookItem(list, index)) return true;
        // The list no longer holds it: what it owns goes with it.
        if (gone) {
            DisposeBookHandle(GetRecordHandle(gone, kMediaData));
            DisposeBookHandle(gone);
        }
        SetWord(myeBookGlobal, kBookMediaCounts + kind, Word(myeBookGlobal, kBookMediaCounts + kind) - 1);
        ChangeFormatPalViewMediaList(dialog);
        view.show = 0;
        view.spoken = 0;
        ConsistifyeBookViewMedia(dialog, 6);
        return true;
    }
    default:
        return false;
    }
}

// ---- Sections and pages ----

// After the book moved to another section or page: the panels show where it now stands.
void ShowCurrentPage(MyDialogHandle dialog) {
    ConsistifyeBookChapters(dialog, 0x1f);
    ConsistifyeBookSectionsPages(dialog, 0x7ff);
    RefreshFormatPalElementPanels(dialog);
}

void AddPage(MyDialogHandle dialog) {
    eBookRecord book = myeBookGlobal;
    eBookSection section = FormatPalSection(nullptr);
    eBookPage page = FormatPalPage(section, nullptr);
    if (!book || !page) return;
    eBookPage made = nullptr;
    Boolean created = false;
    const eBookItemList list =
        CreateNewPage(GetRecordHandle(book, kBookPages), 1, Word(page, 0), 1, Word(page, kPageNumber) + 1,
                      Word(page, kPageLastOffset) + 1, 0x7fffffff, 0, &made, 1, &created);
    SetRecordHandle(book, kBookPages, list);
    if (!made || !created) return;
    SetWord(book, kBookPageCount, Word(book, kBookPageCount) + 1);
    SetWord(book, kBookCurrentPage, Word(book, kBookCurrentPage) + 1);
    SetWord(section, kSectionPageCount, Word(section, kSectionPageCount) + 1);
    SetWord(section, kSectionCurrentPage, Word(section, kSectionCurrentPage) + 1);
    ValidatePages(book);
    FillElementsPopup(dialog, made, kElementsPopup);
    ChangeToCharacter(Word(section, 0), -1, Word(section, kSectionCurrentPage), -1);
    ShowCurrentPage(dialog);
}

void DeletePage(MyDialogHandle dialog) {
    eBookRecord book = myeBookGlobal;
    eBookSection section = FormatPalSection(nullptr);
    SInt32 index = -1;
    eBookPage page = FormatPalPage(section, nullptr, &index);
    if (!book || !page || index < 0) return;
    if (Word(section, kSectionPageCount) <= 1) {
        SysBeep(10);
        return;
    }
    DeleteandRemoveElements(GetRecordHandle(page, kPageElements), 0, 0x7fffffff);
    if (!RemoveeBookItem(GetRecordHandle(book, kBookPages), index)) return;
    DisposeeBookPage(page);
    SetWord(book, kBookPageCount, Word(book, kBookPageCount) - 1);
    if (Word(book, kBookCurrentPage) > 0) SetWord(book, kBookCurrentPage, Word(book, kBookCurrentPage) - 1);
    SetWord(section, kSectionPageCount, Word(section, kSectionPageCount) - 1);
    if (Word(section, kSectionCurrentPage) > 1)
        SetWord(section, kSectionCurrentPage, Word(section, kSectionCurrentPage) - 1);
    ValidatePages(book);
    if (eBookPage now = FormatPalPage(section, nullptr)) FillElementsPopup(dialog, now, kElementsPopup);
    ChangeToCharacter(Word(section, 0), -1, Word(section, kSectionCurrentPage), -1);
    ShowCurrentPage(dialog);
}

// A template element (ID 1 to 28) put on the current page or taken off it.
void TemplateElementClicked(MyDialogHandle dialog, SInt16 item) {
    const SInt32 id = item - kPalFirstTemplateElementItem + 1;
    const bool on = Checked(dialog, item) != 0;
    eBookPage page = FormatPalPage(FormatPalSection(nullptr), nullptr);
    if (!myeBookGlobal || !page) return;
    eBookItemList list = GetRecordHandle(page, kPageElements);
    if (on) {
        eBookElement element = nullptr;
        Boolean created = false;
        SInt32 index = -1;
        list = CreateNewElement(list, 1, id, 0, 1, page, 0, &element, 0, &created, &index);
        SetRecordHandle(page, kPageElements, list);
        if (!element || !created) return;
        SetWord(page, kPageElementCount, Word(page, kPageElementCount) + 1);
        ValidateElementLayers(myeBookGlobal, page, index, -1);
        FillElementsPopup(dialog, page, kElementsPopup);
        ConsistifyeBookSectionsPages(dialog, 0x500);
        return;
    }
    Handle element = nullptr;
    const SInt32 index = FindeBookItem(list, 1, id, 0, 1, &element, kElementWords * 4, nullptr, nullptr);
    if (index < 0 || !element) return;
    ValidateElementLayers(myeBookGlobal, page, -1, index);
    if (DeleteandRemoveElements(list, index, index)) ElementDeletedFromPage(dialog, page);
}

void MoveLayer(MyDialogHandle dialog, SInt32 direction) {
    eBookPage page = FormatPalPage(FormatPalSection(nullptr), nullptr);
    if (!page) return;
    SInt32 layer = 0;
    if (!ChangeElementLayers(myeBookGlobal, page, Word(page, kPageSelectedElement), direction, &layer))
        return;
    FillElementsPopup(dialog, page, kElementsPopup);
    ConsistifyeBookSectionsPages(dialog, 0x400);
    RefreshFormatPalElementPanels(dialog);
}

void DeleteSelectedElement(MyDialogHandle dialog) {
    eBookPage page = FormatPalPage(FormatPalSection(nullptr), nullptr);
    if (!page || Word(page, kPageElementCount) <= 1) return;
    const SInt32 index = Word(page, kPageSelectedElement);
    if (GetElementID(page, index) == 0) {
        SysBeep(10);
        return;
    }
    ValidateElementLayers(myeBookGlobal, page, -1, index);
    if (DeleteandRemoveElements(GetRecordHandle(page, kPageElements), index, index))
        ElementDeletedFromPage(dialog, page);
}

void PageShapeChosen(MyDialogHandle dialog, SInt32 number) {
    eBookPage page = FormatPalPage(FormatPalSection(defaulteBook), defaulteBook);
    if (!page || number < 0 || number >= gNumberFormatPalShapes) return;
    AddToRecentLongs(gFMRecentItems.pageShapes, 6, 1, number);
    ConsistifyRecentItems(dialog, 1 << 16);
    SetWord(page, 5, number);
    ConsistifyeBookSectionsPages(dialog, 0x80);
}

// A colour group: its pop-up gives a colour of the list or the colour dialog's, its recent buttons one
// used before. The colour chosen is recorded and refreshed in its group.
bool ColorFromGroup(MyDialogHandle dialog, SInt16 popup, SInt16 item, RecentColorEntry* recent,
                    const RGBColor& current, RGBColor* color) {
    *color = current;
    if (item == popup) return FormatPalColorOfChoice(dialog, popup, Popup(dialog, popup), color);
    if (!recent) return false;
    *color = recent[item - popup - 1].color;
    return true;
}

bool SectionsPagesClick(MyDialogHandle dialog, SInt16 item) {
    eBookSection section = FormatPalSection(defaulteBook);
    eBookPage page = FormatPalPage(section, defaulteBook);
    switch (item) {
    case kPalSectionItem:
        ChangeToCharacter(Popup(dialog, kPalSectionItem), -1, -1, -1);
        ShowCurrentPage(dialog);
        return true;
    case kPalSectionChapterItem: {
        // The section's switch is kept in the section itself; the book's words past the section count
        // hold book information.
        const SInt32 on = Checked(dialog, kPalSectionChapterItem);
        if (myeBookGlobal && section) SetWord(section, 1, on);
        return true;
    }
    case kPalSectionKindItem: {
        const SInt32 choice = Popup(dialog, kPalSectionKindItem) - 1;
        if (section && choice >= 0) SetWord(section, 2, choice);
        return true;
    }
    case kPalAddPageItem:
    case kPalInsertPageItem:
        AddPage(dialog);
        return true;
    case kPalDeletePageItem:
        DeletePage(dialog);
        return true;
    case kPalShapedPageItem: {
        const SInt32 on = Checked(dialog, kPalShapedPageItem);
        if (page) SetWord(page, 4, on);
        ConsistifyeBookSectionsPages(dialog, 0x80);
        return true;
    }
    case kPalPageShapeItem:
        PageShapeChosen(dialog, Popup(dialog, kPalPageShapeItem) - 1);
        return true;
    case kPalPageLockedItem: {
        const SInt32 on = Checked(dialog, kPalPageLockedItem);
        if (eBookPage own = FormatPalPage(FormatPalSection(nullptr), nullptr)) SetWord(own, 6, on);
        ConsistifyeBookSectionsPages(dialog, 0x100);
        return true;
    }
    case kPalPageStyleItem: {
        const SInt32 choice = Popup(dialog, kPalPageStyleItem) - 1;
        if (page && choice >= 0) SetWord(page, 7, choice);
        ConsistifyeBookSectionsPages(dialog, 0x200);
        return true;
    }
    case kPalElementItem: {
        // The pop-up lists the elements from the top layer down; the selection keeps the element's index
        // and its ID.
        const SInt32 choice = Popup(dialog, kPalElementItem);
        if (!page || choice <= 0) return true;
        const SInt32 index = FindElementByLayer(page, Word(page, kPageElementCount) - choice);
        if (index < 0) return true;
        SetWord(page, kPageSelectedElement, index);
        SetWord(page, 10, GetElementID(page, index));
        RefreshFormatPalElementPanels(dialog);
        return true;
    }
    case kPalLayerUpItem:
        MoveLayer(dialog, kLayerUp);
        return true;
    case kPalLayerDownItem:
        MoveLayer(dialog, kLayerDown);
        return true;
    case kPalFindElementItem:
        // The selected element is the one looked up.
        if (page) {
            eBookElement element =
                GeteBookElement(myeBookGlobal, nullptr, page, Word(page, kPageSelectedElement));
            SetWord(page, 10, element ? Word(element, 0) : 0);
            Report("Okay got the element, now show it");
        }
        return true;
    case kPalDeleteElementItem:
        DeleteSelectedElement(dialog);
        return true;
    default:
        break;
    }
    if (item >= kPalPageColorItem && item <= kPalLastPageColorItem) {
        if (!page) return true;
        RGBColor color{};
        if (!ColorFromGroup(dialog, kPalPageColorItem, item, gFMRecentItems.pageColors,
                            GetRecordColor(page, kPageColor), &color))
            return true;
        SetRecordColor(page, kPageColor, 0, color);
        AddToRecentColors(gFMRecentItems.pageColors, 8, 1, color);
        ConsistifyRecentItems(dialog, 1 << 15);
        ConsistifyeBookSectionsPages(dialog, 0x40);
        return true;
    }
    if (item >= kPalFirstRecentShapeItem && item <= kPalLastRecentShapeItem) {
        const SInt32 value = gFMRecentItems.pageShapes[item - kPalFirstRecentShapeItem].value;
        PageShapeChosen(dialog, value);
        return true;
    }
    if (item >= kPalFirstTemplateElementItem && item <= kPalLastTemplateElementItem) {
        TemplateElementClicked(dialog, item);
        return true;
    }
    return false;
}

// ---- Add or modify ----

bool AddModifyClick(MyDialogHandle dialog, SInt16 item) {
    switch (item) {
    case kPalModifyItem:
    case kPalAddItem:
        DoMyRadio(kPalette, dialog, item);
        gAddModifySwitch = SInt16(item - kPalModifyItem);
        RefreshFormatPalElementPanels(dialog);
        return true;
    case kPalElementKindItem:
    case kPalElementMediaKindItem:
    case kPalElementMediumItem: {
        const SInt32 value = Popup(dialog, item) - 1;
        eBookElement element = GetFormatPalSelectedElement();
        if (!element || value < 0) return true;
        SetWord(element,
                item == kPalElementKindItem        ? 2
                : item == kPalElementMediaKindItem ? kElementMediaKind
                                                   : kElementMediaIndex,
                value);
        if (item == kPalElementKindItem) ConsistifyeBookAddModify(dialog, 0x18);
        if (item == kPalElementMediaKindItem) ConsistifyeBookAddModify(dialog, 0x10);
        if (item != kPalElementKindItem) ConsistifyeBookCustomize(dialog, 0x7fffffff);
        return true;
    }
    case kPalAddElementItem: {
        if (!gAddModifySwitch || !gElementToAdd) return true;
        eBookPage page = FormatPalPage(FormatPalSection(nullptr), nullptr);
        if (!page) return true;
        eBookElement element = nullptr;
        Boolean created = false;
        SInt32 index = -1;
        const eBookItemList list = CreateNewElement(GetRecordHandle(page, kPageElements), 1, kAutomaticBookID,
                                                    0, 1, page, 0, &element, 0, &created, &index);
        SetRecordHandle(page, kPageElements, list);
        if (!element || !created) return true;
        gAddModifySwitch = 0;
        // The copy takes the template's settings; the element keeps its own ID, page and place in the layers.
        const SInt32 id = Word(element, 0);
        CopyElement(gElementToAdd, element);
        SetWord(element, 0, id);
        SetRecordHandle(element, kElementPage, page);
        ElementAddedToPage(dialog, page, element, index);
        return true;
    }
    default:
        return false;
    }
}

// ---- The element's settings ----

enum class Control : UInt8 { kCheck, kPopup, kPopupLessOne, kSlider };

struct ElementSetting {
    SInt16 item;
    Control control;
    SInt32 word;
    SInt8 half;      // -1: the whole word
    bool widgetOnly; // only for elements of media kind 13
    char refresher;  // 'c' customize, 'w' text widgets, 0 none
    UInt32 mask;
};

constexpr ElementSetting kElementSettings[] = {
    {kPalElementVisibleItem, Control::kCheck, 5, -1, false, 0, 0},
    {kPalElementLockedItem, Control::kCheck, 6, -1, false, 0, 0},
    // Shown as its word + 1, so kept as the choice less 1.
    {kPalElementFitItem, Control::kPopupLessOne, 108, -1, false, 0, 0},
    {kPalCustomOption1Item, Control::kPopup, 88, 0, true, 0, 0},
    {kPalCustomFill1Item, Control::kPopup, 90, 1, true, 0, 0},
    {kPalCustomFill2Item, Control::kPopup, 91, 0, true, 0, 0},
    {kPalCustomPolygonItem, Control::kPopup, 92, 1, true, 0, 0},
    {kPalCustomOption5Item, Control::kPopup, 94, 0, true, 0, 0},
    {kPalCustomOption2Item, Control::kPopup, 93, 0, true, 0, 0},
    {kPalCustomOption3Item, Control::kPopup, 93, 0, true, 0, 0},
    {kPalCustomOption4Item, Control::kPopup, 93, 0, true, 0, 0},
    {kPalCustomOutlineItem, Control::kCheck, 88, 1, false, 'c', 0x200},
    {kPalBorderItem, Control::kCheck, 12, -1, false, 0, 0},
    {kPalBorderStyleItem, Control::kPopup, 13, -1, false, 0, 0},
    {kPalShadowItem, Control::kCheck, 73, -1, false, 0, 0},
    {kPalShadowStyleItem, Control::kPopup, 74, -1, false, 0, 0},
    {kPalShadowDepthItem, Control::kPopup, 75, -1, false, 0, 0},
    {kPalFadeItem, Control::kCheck, 69, -1, false, 0, 0},
    {kPalFadeKindItem, Control::kPopup, 70, -1, false, 0, 0},
    {kPalFadeSpeedItem, Control::kPopup, 71, -1, false, 0, 0},
    {kPalFadeStepsItem, Control::kPopup, 72, -1, false, 0, 0},
    {kPalFadeAmountItem, Control::kSlider, 21, -1, false, 0, 0},
    {kPalClipToPageItem, Control::kCheck, 22, -1, false, 0, 0},
    {kPalWrapTextItem, Control::kCheck, 23, -1, false, 0, 0},
    {kPalSnapToGridItem, Control::kCheck, 24, -1, false, 0, 0},
    {kPalElementHiddenItem, Control::kCheck, 26, -1, false, 0, 0},
    {kPalElementPrintItem, Control::kCheck, 27, -1, false, 0, 0},
    {kPalElementLinkItem, Control::kCheck, 28, -1, false, 0, 0},
    {kPalElementLinkKindItem, Control::kPopup, 29, -1, false, 0, 0},
    {kPalWidgetTextKindItem, Control::kPopupLessOne, 77, -1, false, 'w', 0x80},
    {kPalWidgetEditableItem, Control::kCheck, 82, -1, false, 0, 0},
    {kPalWidgetAutoSizeItem, Control::kCheck, 14, -1, false, 0, 0},
    {kPalWidgetDirectionItem, Control::kPopup, 15, -1, false, 0, 0},
    {kPalWidgetFrameItem, Control::kCheck, 18, -1, false, 0, 0},
    {kPalWidgetScrollBarItem, Control::kCheck, 19, -1, false, 0, 0},
    {kPalWidgetWordWrapItem, Control::kCheck, 20, -1, false, 0, 0},
    {kPalEnterItem, Control::kPopupLessOne, 55, -1, false, 0, 0},
    {kPalLeaveItem, Control::kPopupLessOne, 53, -1, false, 0, 0},
    {kPalEnterSpeedItem, Control::kSlider, 56, -1, false, 0, 0},
    {kPalLeaveSpeedItem, Control::kSlider, 54, -1, false, 0, 0},
    {kPalEnterEffectItem, Control::kCheck, 30, -1, false, 0, 0},
    {kPalLeaveEffectItem, Control::kCheck, 32, -1, false, 0, 0},
    {kPalHoverEffectItem, Control::kCheck, 34, -1, false, 0, 0},
    {kPalRepeatItem, Control::kCheck, 37, -1, false, 0, 0},
    {kPalReverseItem, Control::kCheck, 40, -1, false, 0, 0},
    {kPalSpinItem, Control::kCheck, 41, -1, false, 0, 0},
    {kPalPulseItem, Control::kCheck, 45, -1, false, 0, 0},
    {kPalSoundItem, Control::kCheck, 49, -1, false, 0, 0},
    {kPalEnterWithItem, Control::kPopupLessOne, 31, -1, false, 0, 0},
    {kPalLeaveWithItem, Control::kPopupLessOne, 33, -1, false, 0, 0},
    {kPalHoverWithItem, Control::kPopupLessOne, 35, -1, false, 0, 0},
    {kPalCursorItem, Control::kPopupLessOne, 36, -1, false, 0, 0},
    {kPalRepeatKindItem, Control::kPopupLessOne, 39, -1, false, 0, 0},
    {kPalSpinKindItem, Control::kPopupLessOne, 43, -1, false, 0, 0},
    {kPalSpinSpeedItem, Control::kPopupLessOne, 44, -1, false, 0, 0},
    {kPalPulseKindItem, Control::kPopupLessOne, 47, -1, false, 0, 0},
    {kPalPulseSpeedItem, Control::kPopupLessOne, 48, -1, false, 0, 0},
    {kPalSoundKindItem, Control::kPopupLessOne, 50, -1, false, 0, 0},
};

// Radio pairs: the item and the value it stores.
struct ElementRadio {
    SInt16 item;
    SInt32 word;
    SInt32 value;
    UInt32 widgetMask;
};
constexpr ElementRadio kElementRadios[] = {
    {kPalWidgetLeftItem, 80, 0, 0x200}, {kPalWidgetRightItem, 80, 1, 0x200},
    {kPalWidgetTopItem, 81, 0, 0x400},  {kPalWidgetBottomItem, 81, 1, 0x400},
    {kPalWidgetForwardItem, 16, 1, 0},  {kPalWidgetBackwardItem, 16, -1, 0},
    {kPalRepeatLoopItem, 38, 1, 0},     {kPalRepeatOnceItem, 38, 0, 0},
    {kPalSpinClockwiseItem, 42, 1, 0},  {kPalSpinCounterClockwiseItem, 42, 0, 0},
    {kPalPulseGrowItem, 46, 1, 0},      {kPalPulseShrinkItem, 46, 0, 0},
};

bool IsWidgetElement(eBookElement element) {
    return Word(element, kElementMediaKind) == 13;
}

void StoreElementSetting(MyDialogHandle dialog, const ElementSetting& s) {
    SInt32 value = 0;
    switch (s.control) {
    case Control::kCheck:
        value = Checked(dialog, s.item);
        break;
    case Control::kPopup:
        value = Popup(dialog, s.item);
        break;
    case Control::kPopupLessOne:
        value = Popup(dialog, s.item) - 1;
        if (value < 0) return;
        break;
    case Control::kSlider:
        value = GetMySliderValue(kPalette, Item(dialog, s.item));
        break;
    }
    eBookElement element = GetFormatPalSelectedElement();
    if (!element || (s.widgetOnly && !IsWidgetElement(element))) return;
    if (s.half < 0)
        SetWord(element, s.word, value);
    else
        SetRecordHalf(element, s.word, s.half, SInt16(value));
    if (s.refresher == 'c') ConsistifyeBookCustomize(dialog, s.mask);
    if (s.refresher == 'w') ConsistifyeBookTextWidgets(dialog, s.mask);
}

// The element's rectangle from its medium's natural size: as it is (Natural Size), or fitted into the
// element's present rectangle (Fit).
void NaturalBounds(MyDialogHandle dialog, bool fit) {
    eBookElement element = GetFormatPalSelectedElement();
    if (!element) return;
    Rect bounds{};
    GetElementDataBounds(&bounds, myeBookGlobal, element, &gAvailableRect);
    if (fit) {
        const Rect present = GetRecordRect(element, kElementRect);
        FitRectToRect(&bounds, &present, 0, 0);
        OffsetRect(&bounds, present.left, present.top);
    }
    SetRecordRect(element, kElementRect, bounds);
    ConsistifyeBookCustomize(dialog, 0xc);
}

// The text widgets' size: the size pop-up's entry or a recent size; 0 changes nothing.
void WidgetSize(MyDialogHandle dialog, eBookElement element, SInt32 size) {
    if (!element || size <= 0) return;
    SetWord(element, 8, size);
    AddToRecentLongs(gFMRecentItems.widgetSizes, 8, 1, size);
    ConsistifyRecentItems(dialog, 1 << 19);
    ConsistifyeBookTextWidgets(dialog, 2);
}

SInt32 SizeOfEntry(SInt16 entry, SInt32 now) {
    if (entry == 0) return gGlobalSize;
    if (entry >= 1 && entry <= 10) return kMenuSizes[entry - 1];
    if (entry == 12) return now < kLargestSize ? now + 1 : 0;
    if (entry == 13) return now > 0 ? now - 1 : 0;
    if (entry == 15) return DoSizeDialogStartingAt(SInt16(std::clamp<SInt32>(now, 1, kLargestSize)));
    return 0;
}

void FontNamed(MyDialogHandle dialog, Handle record, SInt32 word, ConstStr255Param name,
               RecentFontEntry* recent, int group, bool widget) {
    if (!record || !name || name[0] == 0) return;
    const SInt16 family = FindFontFamilyByName(name, true);
    if (family < 0) return;
    SetWord(record, word, family);
    AddToRecentFonts(recent, 4, 1, name);
    ConsistifyRecentItems(dialog, SInt32(1u << group));
    if (widget)
        ConsistifyeBookTextWidgets(dialog, 1);
    else
        ConsistifyeBookActions(dialog, 0x80);
}

struct RecordColorGroup {
    SInt16 popup;
    char target; // 'e' element, 'a' action
    SInt32 word;
    SInt32 n;
    RecentColorEntry* recent;
    int group;
    char refresher; // 'c', 'w', 'f' effects, 'a' actions
    UInt32 mask;
};

bool RecordColorClick(MyDialogHandle dialog, SInt16 item) {
    FMRecentItems& r = gFMRecentItems;
    const RecordColorGroup groups[] = {
        {kPalCustomColorItem, 'e', 89, 0, r.elementColors, 18, 'c', 0x200},
        {kPalWidgetColorItem, 'e', kElementColors, 0, r.widgetColors1, 20, 'w', 4},
        {kPalWidgetShadowColorItem, 'e', kElementColors, 2, r.widgetColors2, 21, 'w', 0x10},
        {kPalWidgetOutlineColorItem, 'e', kElementColors, 3, r.widgetColors3, 22, 'w', 0x20},
        {kPalWidgetGlowColorItem, 'e', kElementColors, 4, r.widgetColors4, 23, 'w', 0x40},
        {kPalWidgetFrameColorItem, 'e', kElementColors, 5, r.widgetColors5, 25, 'w', 0x100000},
        {kPalTintItem, 'e', kElementColors, 1, r.effectColors, 26, 'f', 1},
        {kPalActionColorItem, 'a', kActionColors, 0, r.actionColors1, 29, 'a', 0x200},
        {kPalActionBackColorItem, 'a', kActionColors, 1, r.actionColors2, 30, 'a', 0x400},
    };
    for (const RecordColorGroup& g : groups) {
        if (item < g.popup || item > g.popup + 8) continue;
        Handle record = g.target == 'e' ? GetFormatPalSelectedElement() : GetFormatPalSelectedAction();
        RGBColor color{};
        if (!ColorFromGroup(dialog, g.popup, item, g.recent,
                            record ? GetRecordColor(record, g.word, g.n) : RGBColor{}, &color) ||
            !record)
            return true;
        SetRecordColor(record, g.word, g.n, color);
        AddToRecentColors(g.recent, 8, 1, color);
        ConsistifyRecentItems(dialog, SInt32(1u << g.group));
        switch (g.refresher) {
        case 'c':
            ConsistifyeBookCustomize(dialog, g.mask);
            break;
        case 'w':
            ConsistifyeBookTextWidgets(dialog, g.mask);
            break;
        case 'f':
            ConsistifyeBookEffects(dialog, g.mask);
            break;
        default:
            ConsistifyeBookActions(dialog, g.mask);
            break;
        }
        return true;
    }
    return false;
}

bool ElementClick(MyDialogHandle dialog, SInt16 item) {
    for (const ElementSetting& s : kElementSettings)
        if (s.item == item) {
            StoreElementSetting(dialog, s);
            return true;
        }
    for (const ElementRadio& r : kElementRadios)
        if (r.item == item) {
            DoMyRadio(kPalette, dialog, item);
            if (eBookElement element = GetFormatPalSelectedElement()) SetWord(element, r.word, r.value);
            if (r.widgetMask) ConsistifyeBookTextWidgets(dialog, r.widgetMask);
            return true;
        }
    if (RecordColorClick(dialog, item)) return true;
    eBookElement element = GetFormatPalSelectedElement();
    // The variant pop-ups stand every second item, each under its label.
    if (item >= kPalFirstVariantItem && item <= kPalLastVariantItem &&
        (item - kPalFirstVariantItem) % 2 == 0) {
        const SInt32 choice = Popup(dialog, item);
        if (element && IsWidgetElement(element) &&
            ElementVariantPopup(Word(element, kElementMediaIndex) + 1) == item)
            SetWord(element, 87, choice);
        return true;
    }
    switch (item) {
    case kPalRecentRect1Item:
    case kPalRecentRect2Item: {
        const Rect r = gFMRecentItems.elementRects[item - kPalRecentRect1Item].rect;
        if (!element || EmptyRect(&r)) return true;
        SetRecordRect(element, kElementRect, r);
        AddToRecentRects(gFMRecentItems.elementRects, 2, 1, r);
        ConsistifyRecentItems(dialog, 1 << 17);
        ConsistifyeBookCustomize(dialog, 0xc);
        return true;
    }
    case kPalFitItem:
    case kPalNaturalSizeItem:
        NaturalBounds(dialog, item == kPalFitItem);
        return true;
    case kPalClearPictureDataItem:
        if (element) {
            DisposeBookHandle(GetRecordHandle(element, kElementThirdData));
            SetRecordHandle(element, kElementThirdData, nullptr);
            ConsistifyeBookCustomize(dialog, 0x30);
        }
        return true;
    case kPalPolygonItem: {
        const SInt16 on = SInt16(Checked(dialog, kPalPolygonItem));
        gPolygonShape.on = on;
        gPolygonShape.kind = on ? 1 : 0;
        ConsistifyeBookCustomize(dialog, 0x1000);
        return true;
    }
    case kPalWidgetOptionItem: {
        const SInt16 choice = Popup(dialog, kPalWidgetOptionItem);
        if (!element || !IsWidgetElement(element)) return true;
        gPolygonShape.kind = choice;
        if (choice == 2) {
            gPolygonShape = {};
            ConsistifyeBookCustomize(dialog, 0x1000);
        }
        return true;
    }
    case kPalWidgetFontItem: {
        Str255 name;
        GetMyControlPopupText(kPalette, Item(dialog, kPalWidgetFontItem), Popup(dialog, kPalWidgetFontItem),
                              name);
        FontNamed(dialog, element, 7, name, gFMRecentItems.widgetFonts, 19, true);
        return true;
    }
    case kPalWidgetSizeItem:
        if (element)
            WidgetSize(dialog, element, SizeOfEntry(Popup(dialog, kPalWidgetSizeItem), Word(element, 8)));
        return true;
    case kPalWidgetAlignmentItem: {
        SInt16 justification = SInt16(element ? Word(element, 10) : 0);
        ConsistifyJustifyMenu(GetMyControlPopupMenu(kPalette, Item(dialog, kPalWidgetAlignmentItem)),
                              &justification, Popup(dialog, kPalWidgetAlignmentItem));
        if (element) SetWord(element, 10, justification);
        return true;
    }
    case kPalWidgetSpacingItem: {
        SInt16 spacing = SInt16(element ? Word(element, 11) : 0);
        ConsistifySpacingMenu(GetMyControlPopupMenu(kPalette, Item(dialog, kPalWidgetSpacingItem)), &spacing,
                              Popup(dialog, kPalWidgetSpacingItem));
        if (element && spacing > 0) {
            SetWord(element, 11, spacing);
            AddToRecentLongs(gFMRecentItems.widgetSpacings, 6, 1, spacing);
            ConsistifyRecentItems(dialog, 1 << 24);
            ConsistifyeBookTextWidgets(dialog, 0x2000);
        }
        return true;
    }
    default:
        break;
    }
    if (item >= kPalFirstRecentWidgetFontItem && item <= kPalLastRecentWidgetFontItem) {
        FontNamed(dialog, element, 7, gFMRecentItems.widgetFonts[item - kPalFirstRecentWidgetFontItem].name,
                  gFMRecentItems.widgetFonts, 19, true);
        return true;
    }
    if (item >= kPalFirstRecentWidgetSizeItem && item <= kPalLastRecentWidgetSizeItem) {
        WidgetSize(dialog, element, gFMRecentItems.widgetSizes[item - kPalFirstRecentWidgetSizeItem].value);
        return true;
    }
    if (item >= kPalWidgetPlainFaceItem && item <= kPalWidgetExtendedFaceItem) {
        Checked(dialog, item);
        if (!element) return true;
        const SInt32 face = Word(element, 9);
        // Plain clears the face; the boxes after it toggle bold (1), italic (2) and so on.
        SetWord(element, 9,
                item == kPalWidgetPlainFaceItem ? 0 : face ^ (1 << (item - kPalWidgetBoldFaceItem)));
        ConsistifyeBookTextWidgets(dialog, 8);
        return true;
    }
    if (item >= kPalFirstRecentWidgetSpacingItem && item <= kPalLastRecentWidgetSpacingItem) {
        const SInt32 spacing = gFMRecentItems.widgetSpacings[item - kPalFirstRecentWidgetSpacingItem].value;
        if (element && spacing > 0) {
            SetWord(element, 11, spacing);
            AddToRecentLongs(gFMRecentItems.widgetSpacings, 6, 1, spacing);
            ConsistifyRecentItems(dialog, 1 << 24);
            ConsistifyeBookTextWidgets(dialog, 0x2000);
        }
        return true;
    }
    return false;
}

// ---- Events and actions ----

void RefreshEvents(MyDialogHandle dialog) {
    ConsistifyeBookEvents(dialog, 0xffff);
    ConsistifyeBookActions(dialog, 0x7ffffff);
}

void CopyDefaultEvent(MyDialogHandle dialog) {
    eBookRecord book = myeBookGlobal;
    if (!gAddModifyEventSwitch || !book || !defaulteBook) return;
    const SInt32 n = gLastEventType;
    if (n < 1 || n > kEventNumberCount) return;
    eBookEvent source = GeteBookItem(GetRecordHandle(defaulteBook, kBookEventLists + n), 0);
    if (!source) return;
    const SInt32 number = Word(source, kEventNumber);
    if (number < 1 || number > kEventNumberCount) return;
    eBookEvent event = nullptr;
    Boolean created = false;
    SInt32 index = -1;
    const eBookItemList list =
        CreateNewEvent(GetRecordHandle(book, kBookEventLists + n), 1, Word(book, kBookEventCounts + n), 0, 0,
                       number, &event, 1, &created, &index);
    SetRecordHandle(book, kBookEventLists + n, list);
    if (!event || !created) return;
    CopyeBookEvent(source, event);
    SetWord(event, 0, index);
    SetWord(book, kBookCurrentEvent, number);
    SetWord(book, kBookEventCounts + number, Word(book, kBookEventCounts + number) + 1);
    SetWord(book, kBookCurrentEvent + number, index);
    gAddModifyEventSwitch = 0;
    RefreshEvents(dialog);
}

void DeleteEvent(MyDialogHandle dialog) {
    eBookRecord book = myeBookGlobal;
    const SInt32 n = gLastEventType;
    if (!book || n < 1 || n > kEventNumberCount) return;
    const SInt32 count = Word(book, kBookEventCounts + n);
    if (count <= 1) return;
    const SInt32 selected = Word(book, kBookCurrentEvent + n);
    eBookEvent event = GeteBookEvent(book, nullptr, n, selected);
    if (!event) {
        SysBeep(10);
        return;
    }
    if (!RemoveeBookItem(GetRecordHandle(book, kBookEventLists + n), selected)) return;
    DisposeeBookEvent(event);
    SetWord(book, kBookEventCounts + n, count - 1);
    if (selected >= count - 1) SetWord(book, kBookCurrentEvent + n, std::max<SInt32>(selected - 1, 0));
    RefreshEvents(dialog);
}

bool EventClick(MyDialogHandle dialog, SInt16 item) {
    switch (item) {
    case kPalEventItem: {
        const SInt32 choice = Popup(dialog, kPalEventItem);
        if (choice < 1 || choice > kEventNumberCount) return true;
        if (myeBookGlobal) SetWord(myeBookGlobal, kBookCurrentEvent, choice);
        if (defaulteBook) SetWord(defaulteBook, kBookCurrentEvent, choice);
        RefreshEvents(dialog);
        return true;
    }
    case kPalBookEventsItem:
    case kPalDefaultEventsItem:
        DoMyRadio(kPalette, dialog, item);
        gAddModifyEventSwitch = SInt16(item - kPalBookEventsItem);
        RefreshEvents(dialog);
        return true;
    case kPalEventKindItem: {
        const SInt32 choice = Popup(dialog, kPalEventKindItem);
        if (eBookEvent event = GetFormatPalSelectedEvent()) SetWord(event, kEventKind, choice);
        ConsistifyeBookEvents(dialog, 0x3a);
        return true;
    }
    case kPalGoToPageItem:
        // The event's page is a page of the event's own section.
        if (eBookEvent event = GetFormatPalSelectedEvent()) {
            const SInt32 section = GetSectionID(myeBookGlobal, Word(event, kEventKind) - 1);
            ChangeToCharacter(section > 0 ? section : -1, -1, Word(event, 6), -1);
            ShowCurrentPage(dialog);
        }
        return true;
    case kPalEventTriggerItem:
    case kPalEventCursorItem:
    case kPalEventSoundItem: {
        const SInt32 choice = Popup(dialog, item);
        if (eBookEvent event = GetFormatPalSelectedEvent())
            SetWord(event, item == kPalEventTriggerItem ? 8 : item == kPalEventCursorItem ? 11 : 12, choice);
        return true;
    }
    case kPalEventColorItem: {
        eBookEvent event = GetFormatPalSelectedEvent();
        RGBColor color = event ? GetRecordColor(event, 9, 0) : RGBColor{};
        if (!FormatPalColorOfChoice(dialog, kPalEventColorItem, Popup(dialog, kPalEventColorItem), &color) ||
            !event)
            return true;
        SetRecordColor(event, 9, 0, color);
        ConsistifyeBookEvents(dialog, 0x80);
        return true;
    }
    case kPalCopyDefaultItem:
        CopyDefaultEvent(dialog);
        return true;
    case kPalDeleteEventItem:
        DeleteEvent(dialog);
        return true;
    default:
        return false;
    }
}

struct ActionSetting {
    SInt16 item;
    Control control;
    SInt32 word;
    char refresher; // 'a' actions, 'v' events, 0 none
    UInt32 mask;
};
constexpr ActionSetting kActionSettings[] = {
    {kPalActionKindItem, Control::kPopup, 0, 'a', 0x7ffffff},
    {kPalActionTargetItem, Control::kPopup, 1, 'a', 2},
    {kPalActionModeItem, Control::kPopup, 2, 'a', 2},
    {kPalActionTransitionItem, Control::kPopup, 9, 'a', 8},
    {kPalWaitForClickItem, Control::kCheck, 12, 'a', 0x10},
    {kPalKeepRunningItem, Control::kCheck, 13, 'a', 0x10},
    {kPalActionVolumeKindItem, Control::kPopup, 16, 'a', 0x20},
    {kPalActionRepeatItem, Control::kCheck, 17, 'a', 0x20},
    {kPalFadeInItem, Control::kCheck, 21, 'a', 0x40},
    {kPalFadeOutItem, Control::kCheck, 22, 'a', 0x40},
    {kPalActionTimesKindItem, Control::kPopup, 24, 'a', 0x40},
    {kPalActionOpacityItem, Control::kSlider, 41, 'a', 0x800},
    {kPalActionBorderItem, Control::kPopup, 44, 'a', 0x2000},
    {kPalActionShadowItem, Control::kPopup, 47, 0, 0},
    {kPalActionGlowItem, Control::kPopup, 48, 0, 0},
    {kPalEaseItem, Control::kPopup, 49, 0, 0},
    {kPalActionSoundItem, Control::kPopup, 50, 0, 0},
    {kPalActionMovieItem, Control::kPopup, 51, 0, 0},
    {kPalActionStopItem, Control::kPopup, 52, 0, 0},
    {kPalNextItem, Control::kPopup, 32, 'a', 0x100000},
    {kPalThenItem, Control::kPopup, 34, 'a', 0x200000},
    {kPalSpeechItem, Control::kPopup, 26, 'a', 0x400000},
    {kPalChainItem, Control::kPopup, 35, 0, 0},
    {kPalMusicItem, Control::kPopup, 28, 0, 0},
    {kPalSignalItem, Control::kPopup, 30, 'a', 0x1fe4e68},
    {kPalJumpRepeatItem, Control::kPopup, 58, 'v', 0x1000},
    {kPalJumpNextItem, Control::kCheck, 55, 'v', 0x800},
    {kPalJumpBackItem, Control::kCheck, 59, 'v', 0x2000},
    {kPalRepeatCountItem, Control::kCheck, 61, 'v', 0x4000},
    {kPalStopAfterItem, Control::kCheck, 63, 'v', 0x8000},
};

void ActionElementNumber(MyDialogHandle dialog, SInt32 number) {
    eBookAction action = GetFormatPalSelectedAction();
    if (!action || number < 0) return;
    SetWord(action, 6, number);
    AddToRecentLongs(gFMRecentItems.actionElements, 4, 1, number);
    ConsistifyRecentItems(dialog, 1 << 27);
    ConsistifyeBookActions(dialog, 4);
}

void ActionSize(MyDialogHandle dialog, SInt32 size) {
    eBookAction action = GetFormatPalSelectedAction();
    if (!action || size <= 0) return;
    SetWord(action, 37, size);
    AddToRecentLongs(gFMRecentItems.actionSizes, 8, 1, size);
    ConsistifyRecentItems(dialog, 1 << 28);
    ConsistifyeBookActions(dialog, 0x100);
}

bool ActionClick(MyDialogHandle dialog, SInt16 item) {
    for (const ActionSetting& s : kActionSettings) {
        if (s.item != item) continue;
        SInt32 value = s.control == Control::kCheck    ? Checked(dialog, item)
                       : s.control == Control::kSlider ? GetMySliderValue(kPalette, Item(dialog, item))
                                                       : Popup(dialog, item);
        if (eBookAction action = GetFormatPalSelectedAction()) SetWord(action, s.word, value);
        if (s.refresher == 'a') ConsistifyeBookActions(dialog, s.mask);
        if (s.refresher == 'v') ConsistifyeBookEvents(dialog, s.mask);
        return true;
    }
    eBookAction action = GetFormatPalSelectedAction();
    switch (item) {
    case kPalActionElementItem:
        ActionElementNumber(dialog, Popup(dialog, kPalActionElementItem) - 1);
        return true;
    case kPalActionShowItem:
    case kPalActionHideItem:
    case kPalActionToggleItem:
        DoMyRadio(kPalette, dialog, item);
        if (action) SetWord(action, 19, item == kPalActionShowItem ? 0 : item == kPalActionHideItem ? 1 : 2);
        ConsistifyeBookActions(dialog, 0x40);
        return true;
    case kPalActionFontItem: {
        Str255 name;
        GetMyControlPopupText(kPalette, Item(dialog, kPalActionFontItem), Popup(dialog, kPalActionFontItem),
                              name);
        FontNamed(dialog, action, 36, name, gFMRecentItems.actionFonts, 28, false);
        return true;
    }
    case kPalActionSizeItem:
        if (action) ActionSize(dialog, SizeOfEntry(Popup(dialog, kPalActionSizeItem), Word(action, 37)));
        return true;
    case kPalActionAlignmentItem: {
        SInt16 justification = SInt16(action ? Word(action, 42) : 0);
        ConsistifyJustifyMenu(GetMyControlPopupMenu(kPalette, Item(dialog, kPalActionAlignmentItem)),
                              &justification, Popup(dialog, kPalActionAlignmentItem));
        if (action) SetWord(action, 42, justification);
        ConsistifyeBookActions(dialog, 0x1000);
        return true;
    }
    case kPalBorderInsideItem:
    case kPalBorderOutsideItem:
        DoMyRadio(kPalette, dialog, item);
        if (action) SetWord(action, 43, item == kPalBorderInsideItem ? 0 : 1);
        ConsistifyeBookActions(dialog, 0x2000);
        return true;
    default:
        break;
    }
    if (item >= kPalFirstRecentElementItem && item <= kPalLastRecentElementItem) {
        ActionElementNumber(dialog, gFMRecentItems.actionElements[item - kPalFirstRecentElementItem].value);
        return true;
    }
    if (item >= kPalFirstRecentActionFontItem && item <= kPalLastRecentActionFontItem) {
        FontNamed(dialog, action, 36, gFMRecentItems.actionFonts[item - kPalFirstRecentActionFontItem].name,
                  gFMRecentItems.actionFonts, 28, false);
        return true;
    }
    if (item >= kPalFirstRecentActionSizeItem && item <= kPalLastRecentActionSizeItem) {
        ActionSize(dialog, gFMRecentItems.actionSizes[item - kPalFirstRecentActionSizeItem].value);
        return true;
    }
    return false;
}

} // namespace

bool BookPanelClick(MyDialogHandle dialog, SInt16 item) {
    if (!dialog || item < kPalBookInfoPanel) return false;
    if (item == kPalNewChapterItem) {
        NewChapter(dialog);
        return true;
    }
    return BookInfoClick(dialog, item) || MediaClick(dialog, item) || SectionsPagesClick(dialog, item) ||
           AddModifyClick(dialog, item) || ElementClick(dialog, item) || EventClick(dialog, item) ||
           ActionClick(dialog, item);
}
