// What a click on the format palette's book panels does, and the first of them: the book's settings, a new
// chapter from the current page on, and media added to the book and previewed. The sections and pages, the
// element and the events panels have files of their own. Each change ends with the refreshes that bring
// the panels into agreement with the book.
#include "ebook/palette_book_clicks.h"

#include "controls/sliding_pictures.h"
#include "ebook/book_navigation.h"
#include "ebook/palette_book.h"
#include "ebook/palette_media.h"
#include "ebook/palette_refreshers.h"
#include "foundation/app_paths.h"
#include "foundation/program_strings.h"
#include "platform/memory.h"
#include "platform/text_encoding.h"
#include "texttools/help_window.h"

#include <algorithm>
#include <span>
#include <string>

using namespace book_clicks;

namespace {

// ---- Book information ----

bool BookInfoClick(MyDialogHandle dialog, SInt16 item) {
    // One row per control: which book word it sets and which part of the panel to refresh
    // afterwards. Controls that share a mask, such as page size and paper with 0x100, are
    // refreshed together.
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
        // A pop-up's choices count from 1 and the stored word from 0, so choice 3 is kept as 2. A
        // pop-up value of 0 becomes -1, which the next line does not store.
        const SInt32 value = s.popup ? Popup(dialog, item) - s.less : Checked(dialog, item);
        if (myeBookGlobal && (!s.popup || value >= 0)) SetWord(myeBookGlobal, s.word, value);
        // The refresh runs even when nothing was stored, which brings the control back into line
        // with the book.
        ConsistifyeBookInfo(dialog, s.mask);
        return true;
    }
    return false;
}

// ---- Chapters: a new chapter from the current page on ----

void NewChapter(MyDialogHandle dialog) {
    eBookRecord book = myeBookGlobal;
    if (!book) return;
    // Limits a current index to the last entry of its list: index 7 in a list of 5 gives 4. An
    // empty list gives -1, so each lookup below is tested for null before its result is used.
    const auto lastIndex = [&](SInt32 word, SInt32 count) {
        return std::min(Word(book, word), Word(book, count) - 1);
    };
    eBookSection section = GeteBookSection(book, nullptr, lastIndex(kBookCurrentSection, kBookSectionCount));
    if (!section) {
        Report("bad section");
        return;
    }
    // The page of the new chapter is looked up in the body section further down, so a different
    // current section is refused here, before the book has been changed.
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
    // The new chapter is requested with the current chapter's word 0 plus one and with the text
    // range of the current page: a page running from 400 to 899 passes exactly those two offsets.
    const eBookItemList list =
        CreateNewChapter(GetRecordHandle(book, kBookChapters), 1, Word(chapter, 0) + 1, 0,
                         Word(page, kPageFirstOffset), Word(page, kPageLastOffset), &made, 1, &created);
    // The returned list is stored before the result is tested, so the book holds the list the call
    // handed back even when no chapter came out of it.
    SetRecordHandle(book, kBookChapters, list);
    if (!made) return;
    // The count grows only for an entry that is really new. The book keeps it apart from the list,
    // so the two have to change together.
    if (created) SetWord(book, kBookChapterCount, Word(book, kBookChapterCount) + 1);
    if (eBookChapter next = GeteBookChapter(book, nullptr, c + 1))
        SetWord(next, kChapterFirstOffset, Word(page, kPageLastOffset) + 1);
    ValidateChapters(book);
    SetWord(book, kBookCurrentChapter, Word(book, kBookCurrentChapter) + 1);
    // The book's current page becomes the page where the new chapter starts, as an index of the page list.
    const SInt32 number = GetCharacterPageNumber(kBodySectionID, Word(made, kChapterFirstOffset));
    // Stays -1 unless the lookup fills it in, and then the current page is left alone. The book
    // stores the page as an index of its whole page list, while the section stores the page
    // number, so both are set together.
    SInt32 index = -1;
    if (GeteBookPageByID(book, nullptr, section, number, &index) && index >= 0) {
        SetWord(book, kBookCurrentPage, index);
        SetWord(section, kSectionCurrentPage, number);
    }
    // The refreshes come last because the panels show the counts and current positions set above.
    ConsistifyeBookChapters(dialog, 0x1f);
    ConsistifyeBookSectionsPages(dialog, 0x7ff);
    RefreshFormatPalElementPanels(dialog);
}

// ---- Adding media ----

void PString(StringPtr out, const std::string& text) {
    SetPString(out, text);
}

// Copies the characters without converting them, so the result is still in the encoding of the
// Pascal string. Callers convert where they need UTF-8.
std::string PathText(StringPtr text) {
    return std::string(PStringView(text));
}

// The strip entry n of the add-media list becomes the selection: its name, file name and folder.
void AddMediaEntryChosen(SInt16 n) {
    AddMediaSelector& add = gAddMediaSelector;
    const SInt32 kind = std::clamp<SInt32>(add.kind, 0, kMediaKindCount - 1);
    // An entry outside 0 to count - 1 changes nothing, so the earlier selection stays. A valid one
    // is remembered per kind and comes back when the user returns to that kind.
    if (n < 0 || n >= add.count) return;
    add.selected[kind] = n;
    Str255 name{};
    // Strip entries count from 0 and menu items from 1, hence n + 1. Without the menu the name
    // stays empty.
    if (gAddMediaNamesMenu) GetMenuItemText(gAddMediaNamesMenu, MenuItemIndex(n + 1), name);
    const std::string media = Utf8ToMacRoman(GetAppPathFolder(kMediaFolderSlot));
    // A failed lookup empties the string, so the file name of an earlier selection is not carried
    // over to this entry.
    const auto builtIn = [&](SInt16 index, StringPtr out) {
        if (!GetOrvalisString(kBuiltInMediaFiles, index, out)) out[0] = 0;
    };
    switch (kind) {
    case 5: {
        // String indexes into the built-in file list, one per strip entry: entry 1 takes string 1
        // and entry 2 string 51. The test on n keeps the lookup inside the three-entry table.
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
        // This kind has a single built-in file whose name also serves as the display name, so the
        // name is fetched first and then copied.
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
    // For the remaining kinds the menu text is both the name and the file name, and the folder is
    // the one last chosen for this kind, not the built-in media folder.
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
    // Folder and file name are joined with nothing between them, so folderPath must already end in
    // its separator. The joined text is converted to UTF-8 in one go.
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
        // The shape handle belongs to this function. The span points straight into its block, so
        // the handle may be disposed only after ShowHelpShape has returned.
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
    // An empty file name means there is nothing to add, so a strip entry that supplies one has to
    // be selected first.
    if (!book || add.fileName[0] == 0) return;
    const SInt32 kind = std::clamp<SInt32>(add.kind, 0, kMediaKindCount - 1);
    eBookMedia media = nullptr;
    Boolean created = false;
    const eBookItemList list =
        CreateNewMedia(GetRecordHandle(book, kBookMediaLists + kind), 1, Word(book, kBookMediaCounts + kind),
                       0, add.choice[kind], kind, &media, 1, &created);
    SetRecordHandle(book, kBookMediaLists + kind, list);
    // A medium that was already in the list is neither overwritten nor counted again; the lines
    // below fill in new entries only.
    if (!media || !created) return;
    SetRecordString(media, kMediaFirstString, 256, PathText(add.name));
    SetRecordString(media, kMediaFileName, 256, PathText(add.fileName));
    SetRecordString(media, kMediaLocation, 256, PathText(add.folderPath));
    SetWord(media, 2, GetMediaCode(gAddMediaList, add.selected[kind]));
    SetWord(book, kBookMediaCounts + kind, Word(book, kBookMediaCounts + kind) + 1);
    // The view list is rebuilt only while it shows the kind that just grew. For another kind its
    // contents have not changed.
    if (gViewMediaSelector.kind == kind) ChangeFormatPalViewMediaList(dialog);
}

void FolderChosen(MyDialogHandle dialog) {
    AddMediaSelector& add = gAddMediaSelector;
    const SInt32 kind = std::clamp<SInt32>(add.kind, 0, kMediaKindCount - 1);
    const SInt16 slot = SInt16(Popup(dialog, kPalAddMediaFolderItem) - 1);
    // The pop-up counts from 1 and the slots from 0. No choice gives -1 and leaves the kind's
    // folder as it was.
    if (slot < 0 || slot >= kAppPathSlotCount) return;
    add.folder[kind] = slot;
    AskForMediaFoldersWhenMissing(slot);
}

bool MediaClick(MyDialogHandle dialog, SInt16 item) {
    AddMediaSelector& add = gAddMediaSelector;
    ViewMediaSelector& view = gViewMediaSelector;
    // The refresh mask narrows with the reach of the change: a new kind passes 0xe, a new variant
    // 0xc, and a folder or strip choice only 8. The name list is rebuilt before the panel is
    // refreshed from it.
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
        // A result of 1 means the rebuild moved the selection and has already refreshed the panel,
        // so the refresh here is only for 0.
        if (!ChangeFormatPalViewMediaList(dialog)) ConsistifyeBookViewMedia(dialog, 6);
        return true;
    }
    case kPalViewMediumItem: {
        const SInt16 index = SInt16(Popup(dialog, kPalViewMediumItem) - 1);
        // The choice is remembered per kind. Clearing show and spoken below ends the display of
        // the previous medium; only the show button sets show again.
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
        // The handle is fetched before the removal, because afterwards the same index refers to
        // the following entry or to none.
        Handle gone = GeteBookItem(list, index);
        if (!RemoveeBookItem(list, index)) return true;
        // The list no longer holds it: what it owns goes with it.
        if (gone) {
            // The loaded data goes first, since its handle is read out of the medium's own record,
            // which the next line disposes.
            DisposeBookHandle(GetRecordHandle(gone, kMediaData));
            DisposeBookHandle(gone);
        }
        SetWord(myeBookGlobal, kBookMediaCounts + kind, Word(myeBookGlobal, kBookMediaCounts + kind) - 1);
        ChangeFormatPalViewMediaList(dialog);
        view.show = 0;
        view.spoken = 0;
        // This refresh runs whatever the rebuild returned: one made inside the rebuild still saw
        // the old show and spoken values.
        ConsistifyeBookViewMedia(dialog, 6);
        return true;
    }
    default:
        return false;
    }
}

} // namespace

// Offers the item to one panel after another until one returns true. A handler returns true for an
// item of its own even when the click changed nothing, so true means the item was recognised, not
// that the book changed. Items below the book panels, or a null dialog, are turned away at once.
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
