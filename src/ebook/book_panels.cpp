// The refreshers of the format palette's book panels: book information and the other texts, the current
// chapter, the media to add and those in the book with a preview, the current section and page with the
// elements on it, and the add-or-modify choice; and what follows an element joining or leaving a page.
#include "controls/control_previews.h"
#include "controls/control_values.h"
#include "controls/edit_fields.h"
#include "controls/list_controls.h"
#include "controls/sample_widgets.h"
#include "ebook/book_navigation.h"
#include "ebook/book_text_fields.h"
#include "ebook/ebook.h"
#include "ebook/ebook_globals.h"
#include "ebook/ebook_windows.h"
#include "ebook/format_palette.h"
#include "ebook/page_elements.h"
#include "ebook/palette_book.h"
#include "ebook/palette_media.h"
#include "ebook/palette_movie.h"
#include "ebook/palette_previews.h"
#include "ebook/palette_refreshers.h"
#include "ebook/panel_values.h"
#include "foundation/program_strings.h"
#include "platform/drawing.h"
#include "platform/memory.h"
#include "platform/menus.h"
#include "platform/pstring.h"
#include "platform/speech.h"
#include "platform/text_encoding.h"
#include "resource_names.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"
#include "session/text_import.h"
#include "textengine/text_engine.h"

#include <algorithm>
#include <string>

using namespace panels;

namespace {

constexpr WindowReference kPalette = kFormatPalWindowReference;
constexpr SInt16 kViewMediaPopup = kPalViewMediumItem;
constexpr SInt16 kViewMediaPreview = kPalViewMediaPreviewItem;
constexpr SInt16 kElementsPopup = kPalElementItem;
constexpr SInt16 kPreviewPopupMenu = kSampleWidgetMenu; // the text widget preview's pop-up and radio group
constexpr SInt16 kPreviewRadioGroup = 15;

// A text of the book (a handle of plain text), or its placeholder when there is none.
std::string TextOr(Handle text, const char* placeholder) {
    std::string shown = BookHandleText(text);
    return shown.empty() ? std::string(placeholder) : shown;
}

Handle TextEntry(SInt32 entry) {
    return GetRecordHandle(myeBookGlobal, kBookTextEntries + 3 * entry + 1);
}

bool WordOn(Handle record, SInt32 word) {
    return GetRecordWord(record, word) != 0;
}

std::string MediaString(eBookMedia media, SInt32 word) {
    return GetRecordString(media, word);
}

// The file a medium names: its folder path followed by its file name, as a path of the desktop.
std::string MediaPath(eBookMedia media) {
    return MacRomanToUtf8(MediaString(media, kMediaLocation) + MediaString(media, kMediaFileName));
}

void ClearPreview(MyDialogHandle dialog) {
    SetMyControlPicture(kPalette, dialog, kViewMediaPreview, nullptr, kPreviewPicture);
}

Rect PreviewFrame(MyDialogHandle dialog) {
    Rect frame{};
    GetMyControlRect(dialog, kViewMediaPreview, &frame, true);
    return frame;
}

// A read-only text view of the file's text on the preview's frame; null when the file gives no text.
WEReference TextPreview(MyDialogHandle dialog, eBookMedia media, std::string* textOut) {
    Handle text = GetAndProcessText(MediaPath(media));
    if (!text) return nullptr;
    std::string bytes(*text, size_t(GetHandleSize(text)));
    DisposeHandle(text);
    const Rect frame = PreviewFrame(dialog);
    WEReference view = nullptr;
    if (MyCreateTextObject(&frame, gFormatPaletteState.opened.window, &view, kMyScrollingEditText) != noErr ||
        !view)
        return nullptr;
    WEInsert(bytes.data(), SInt32(bytes.size()), nullptr, nullptr, view, 0);
    WEFeatureFlag(weFReadOnly, 1, view);
    if (textOut) *textOut = bytes;
    return view;
}

// The spoken text is said once for each choice of it: a refresh that shows it again stays quiet.
void SpeakOnce(const std::string& text) {
    if (gViewMediaSelector.spoken) return;
    gViewMediaSelector.spoken = 1;
    if (!gChan) return;
    StopSpeech(gChan);
    if (!text.empty()) SpeakThisText(gChan, text.data(), SInt32(text.size()));
}

// A sample control of a text-widget medium: the sample of its widget type (media word 2), centred in the
// frame. The type is also the sample's item number in the list; a type the list has no sample for shows
// nothing (a book from elsewhere may hold any number there). Word 4, which the type was once read from,
// lies inside the medium's name.
MyControlItem* WidgetPreview(MyDialogHandle dialog, eBookMedia media) {
    const SInt32 type = GetRecordWord(media, 2);
    if (type < 1 || type > kSampleWidgetCount) return nullptr;
    MyControlItem* widget =
        CreateWidgetFromDITL(0, gFormatPaletteState.opened.window, kSampleWidgetList, SInt16(type - 1));
    if (!widget) return nullptr;
    const Rect frame = PreviewFrame(dialog);
    const SInt16 w = SInt16(widget->rect.right - widget->rect.left);
    const SInt16 h = SInt16(widget->rect.bottom - widget->rect.top);
    const SInt16 left = SInt16(frame.left + (frame.right - frame.left - w) / 2);
    const SInt16 top = SInt16(frame.top + (frame.bottom - frame.top - h) / 2);
    widget->rect = Rect{top, left, SInt16(top + h), SInt16(left + w)};
    widget->collapseRect = widget->rect;
    MakeSampleWidget(kPalette, nullptr, widget, type, kPreviewPopupMenu, kPreviewRadioGroup);
    return widget;
}

// The preview of the selected medium of the kind shown, while the preview is allowed.
void ShowViewMediaPreview(MyDialogHandle dialog) {
    const ViewMediaSelector& view = gViewMediaSelector;
    const SInt32 kind = std::clamp<SInt32>(view.kind, 0, kMediaKindCount - 1);
    const SInt32 index = view.selected[kind];
    eBookMedia media =
        view.show && index >= 0 && index < view.count ? GeteBookMedia(myeBookGlobal, kind, index) : nullptr;
    // Whatever the preview shows next, a movie it played ends here.
    CloseFormatPalMovie();
    if (!media) {
        ClearPreview(dialog);
        return;
    }
    Str255 name, folder;
    SetPString(name, MediaString(media, kMediaFileName));
    SetPString(folder, MediaString(media, kMediaLocation));
    const Rect frame = PreviewFrame(dialog);
    switch (kind) {
    case 0:
    case 5:
    case 10:
    case 15:
    case 18:
        SetMyControlPicture(kPalette, dialog, kViewMediaPreview,
                            GetTheFormatPalPicture(name, folder, kind, &frame, 1), SInt32(kind));
        return;
    case 2:
    case 3:
    case 8: {
        std::string text;
        WEReference preview = TextPreview(dialog, media, &text);
        SetMyControlPicture(kPalette, dialog, kViewMediaPreview, preview,
                            preview ? SInt32(kind) : kPreviewPicture);
        if (kind == 8) SpeakOnce(text);
        return;
    }
    case 4:
    case 6:
    case 7:
        // The preview plays the movie itself; one that cannot be opened leaves the preview empty.
        if (StartFormatPalMovie(dialog, name, folder))
            SetMyControlPicture(kPalette, dialog, kViewMediaPreview, gFormatPaletteState.previewMovie,
                                SInt32(kind));
        else
            SetMyControlPicture(kPalette, dialog, kViewMediaPreview, nullptr, kPreviewMovie);
        return;
    case 12:
        SetMyControlPicture(kPalette, dialog, kViewMediaPreview, WidgetPreview(dialog, media),
                            kPreviewNestedItem);
        return;
    case 14:
        SetMyControlPicture(kPalette, dialog, kViewMediaPreview, GetSingleShape(GetRecordWord(media, 2)),
                            kPreviewShape);
        return;
    default:
        SetMyControlPicture(kPalette, dialog, kViewMediaPreview, nullptr, SInt32(kind));
        return;
    }
}

// The names pop-up of the add-or-modify panel lists the names of the element's media kind: built-in
// names for backdrops, text widgets and sound effects, else the book's media of the kind.
void FillNamesPopup(MyDialogHandle dialog, SInt32 kind) {
    if (kind == gAddModifyNameIDMenuIs) return;
    MenuRef menu = MenuOf(dialog, kPalElementMediumItem);
    if (!menu) return;
    DeleteMenuItems(menu, 1, CountMenuItems(menu));
    if (kind < 0 || kind >= kMediaKindCount) return;
    if (kind == 5)
        AddStringsToMenu(menu, kBuiltInBackdropNames);
    else if (kind == 12)
        AddStringsToMenu(menu, kBuiltInWidgetNames);
    else if (kind == 13)
        AddStringsToMenu(menu, kBuiltInSoundEffectNames);
    else
        AddMediaToMenu(menu, myeBookGlobal, kind);
    gAddModifyNameIDMenuIs = SInt16(kind);
}

} // namespace

eBookSection FormatPalSection(eBookRecord fallback) {
    if (!myeBookGlobal) return nullptr;
    return GeteBookSection(myeBookGlobal, fallback, GetRecordWord(myeBookGlobal, kBookCurrentSection));
}

eBookPage FormatPalPage(eBookSection section, eBookRecord fallback, SInt32* indexOut) {
    if (indexOut) *indexOut = -1;
    if (!myeBookGlobal || !section) return nullptr;
    return GeteBookPageByID(myeBookGlobal, fallback, section, GetRecordWord(section, kSectionCurrentPage),
                            indexOut);
}

std::string BookHandleText(Handle text) {
    if (!text || !*text) return {};
    std::string bytes(*text, size_t(GetHandleSize(text)));
    // Texts kept with a terminating zero show without it.
    const size_t end = bytes.find('\0');
    if (end != std::string::npos) bytes.resize(end);
    return bytes;
}

void ConsistifyeBookInfo(MyDialogHandle dialog, UInt32 mask) {
    if (!Open(dialog)) return;
    MyDialogLock lock(dialog);
    PanelFrame frame(dialog, kPalBookInfoPanel);
    eBookRecord book = myeBookGlobal;
    if (!book) return;
    if (!defaulteBook) defaulteBook = CreateNeweBook(1);
    if (mask & 1) Choose(dialog, kPalBookStyleItem, SInt16(GetRecordWord(book, 0) + 1));
    for (SInt16 bit = 0; bit < 4; ++bit)
        if (mask & (2u << bit)) Check(dialog, SInt16(kPalShowTitlePageItem + bit), WordOn(book, 1 + bit));
    if (mask & 32) {
        Number(dialog, kPalBookFirstNumberItem, GetRecordWord(book, 5));
        Number(dialog, kPalBookSecondNumberItem, GetRecordWord(book, 6));
    }
    if (mask & 64) Check(dialog, kPalAllowBookmarksItem, WordOn(book, 8));
    if (mask & 128) Check(dialog, kPalAllowNotesItem, WordOn(book, 9));
    if (mask & 256) {
        Choose(dialog, kPalPageSizeItem, SInt16(GetRecordWord(book, 12)));
        Choose(dialog, kPalPaperItem, SInt16(GetRecordWord(book, 13)));
    }
    if (mask & 512) {
        const Rect page = GetRecordRect(book, kBookPageRect);
        const Rect second = GetRecordRect(book, kBookSecondRect);
        Check(dialog, kPalHeaderItem, WordOn(book, 65));
        Number(dialog, kPalPageHeightItem, page.bottom - page.top);
        Number(dialog, kPalPageWidthItem, page.right - page.left);
        Check(dialog, kPalMarginsItem, WordOn(book, 66));
        // The second rectangle's own height and width, not the page's.
        Number(dialog, kPalSecondTopItem, second.top);
        Number(dialog, kPalSecondLeftItem, second.left);
        Number(dialog, kPalSecondHeightItem, second.bottom - second.top);
        Number(dialog, kPalSecondWidthItem, second.right - second.left);
    }
    if (mask & 1024) Check(dialog, kPalFooterItem, WordOn(book, 67));
    if (mask & 2048) Choose(dialog, kPalNumberStyleItem, SInt16(GetRecordWord(book, 68)));
    if (mask & 4096) Choose(dialog, kPalNumberPlaceItem, SInt16(GetRecordWord(book, 69)));
    // Bits 8192 on, one per text in the table's order; an empty text shows its placeholder.
    constexpr const char* kPlaceholders[] = {"This is the book title",
                                             "This is a description of the book",
                                             "This is the copyright information for the book",
                                             "This is the book's dedication line",
                                             "This is the table of contents Introduction - Page 2 Chapter 1 "
                                             "Page 5 Chapter 2 Page 22 Index Page 32",
                                             "This is the index at the back of the book"};
    static_assert(std::size(kPlaceholders) == std::size(kBookInfoTextFields));
    for (size_t i = 0; i < std::size(kBookInfoTextFields); ++i)
        if (mask & (8192u << i))
            Text(dialog, kBookInfoTextFields[i].item,
                 TextOr(TextEntry(kBookInfoTextFields[i].entry), kPlaceholders[i]));
}

void ConsistifyeBookOtherText(MyDialogHandle dialog, UInt32 mask) {
    if (!Open(dialog)) return;
    MyDialogLock lock(dialog);
    PanelFrame frame(dialog, kPalOtherTextPanel);
    if (!myeBookGlobal) return;
    for (size_t k = 0; k < std::size(kOtherTextEntries); ++k)
        if (mask & (1u << k)) Text(dialog, OtherTextItem(k), TextOr(TextEntry(kOtherTextEntries[k]), "bbb"));
}

void ConsistifyeBookChapters(MyDialogHandle dialog, UInt32 mask) {
    if (!Open(dialog)) return;
    MyDialogLock lock(dialog);
    PanelFrame frame(dialog, kPalChaptersPanel);
    if (!myeBookGlobal) return;
    eBookChapter chapter =
        GeteBookChapter(myeBookGlobal, defaulteBook, GetRecordWord(myeBookGlobal, kBookCurrentChapter));
    if (!chapter) return;
    if (mask & 1) Number(dialog, kPalChapterItem, GetRecordWord(chapter, 0));
    if (mask & 2) Number(dialog, kPalChapterFromItem, GetRecordWord(chapter, kChapterFirstOffset));
    if (mask & 4) Number(dialog, kPalChapterToItem, GetRecordWord(chapter, kChapterLastOffset));
    if (mask & 8)
        Text(dialog, kPalChapterOpeningItem,
             TextOr(GetRecordHandle(chapter, kChapterName), "This is the name of the chapter"));
    if (mask & 16)
        Text(dialog, kPalChapterClosingItem,
             TextOr(GetRecordHandle(chapter, kChapterDescription),
                    "This is a description of what happens in this chapter"));
}

void ConsistifyeBookAddMedia(MyDialogHandle dialog, UInt32 mask) {
    if (!Open(dialog)) return;
    MyDialogLock lock(dialog);
    PanelFrame frame(dialog, kPalAddMediaPanel);
    const AddMediaSelector& add = gAddMediaSelector;
    const SInt32 kind = std::clamp<SInt32>(add.kind, 0, kMediaKindCount - 1);
    if (mask & 1) Choose(dialog, kPalAddMediaKindItem, SInt16(kind + 1));
    // The variant pop-up keeps its choice itself, which is also the key of a medium added.
    if (mask & 2) Choose(dialog, kPalAddMediaChoiceItem, add.choice[kind]);
    if (mask & 4) Choose(dialog, kPalAddMediaFolderItem, SInt16(add.folder[kind] + 1));
    // The preview button names the file chosen; until one is chosen it keeps its own title.
    if ((mask & 8) && add.fileName[0])
        SetMyControlTitle(kPalette, dialog, kPalPreviewMediaItem, add.fileName);
}

void ConsistifyeBookViewMedia(MyDialogHandle dialog, UInt32 mask) {
    if (!Open(dialog)) return;
    MyDialogLock lock(dialog);
    PanelFrame frame(dialog, kPalViewMediaPanel);
    const ViewMediaSelector& view = gViewMediaSelector;
    const SInt32 kind = std::clamp<SInt32>(view.kind, 0, kMediaKindCount - 1);
    if (mask & 1) Choose(dialog, kPalViewMediaKindItem, SInt16(kind + 1));
    if (mask & 2) Choose(dialog, kViewMediaPopup, SInt16(view.selected[kind] + 1));
    if (mask & 4) ShowViewMediaPreview(dialog);
}

SInt16 ChangeFormatPalViewMediaList(MyDialogHandle dialog) {
    MenuRef menu = MenuOf(dialog, kViewMediaPopup);
    if (!menu) return 0;
    DeleteMenuItems(menu, 1, CountMenuItems(menu));
    ViewMediaSelector& view = gViewMediaSelector;
    const SInt32 kind = std::clamp<SInt32>(view.kind, 0, kMediaKindCount - 1);
    const SInt32 count =
        myeBookGlobal ? std::max<SInt32>(GetRecordWord(myeBookGlobal, kBookMediaCounts + kind), 0) : 0;
    Str255 standIn;
    if (!GetOrvalisString(kProgramTexts, kLanguageItemText, standIn)) SetPString(standIn, "x");
    for (SInt32 i = 0; i < count; ++i) {
        AppendMenuItemText(menu, standIn);
        eBookMedia media = GeteBookMedia(myeBookGlobal, kind, i);
        const std::string name = media ? MediaString(media, kMediaFirstString) : std::string();
        if (!name.empty()) {
            Str255 text;
            SetPString(text, name);
            SetMenuItemText(menu, MenuItemIndex(i + 1), text);
        }
    }
    // The count is kept first, so that the panel refreshed below already knows what is left.
    view.count = count;
    SInt16 moved = 0;
    if (count <= view.selected[kind]) {
        view.show = 0;
        view.spoken = 0;
        view.selected[kind] = SInt16(count - 1);
        ConsistifyeBookViewMedia(dialog, 2 | 4);
        moved = 1;
    }
    if (MyControlItem* record = ControlFromItemNum(dialog, kViewMediaPopup))
        SetMyControlPopupChoice(kPalette, dialog, record, SInt16(view.selected[kind] + 1));
    return moved;
}

void ConsistifyeBookSectionsPages(MyDialogHandle dialog, UInt32 mask) {
    if (!Open(dialog)) return;
    MyDialogLock lock(dialog);
    PanelFrame frame(dialog, kPalSectionsPagesPanel);
    eBookSection section = FormatPalSection(defaulteBook);
    eBookPage page = FormatPalPage(section, defaulteBook);
    if (!page) return;
    if (mask & 1) {
        Choose(dialog, kPalSectionItem, SInt16(GetRecordWord(section, 0)));
        Check(dialog, kPalSectionChapterItem, WordOn(section, 1));
    }
    if (mask & 2) Choose(dialog, kPalSectionKindItem, SInt16(section ? GetRecordWord(section, 2) + 1 : 1));
    if (mask & 4)
        Number(dialog, kPalSectionFirstNumberItem,
               section ? GetRecordWord(section, kSectionFirstPageNumber) : 1);
    if (mask & 8)
        Number(dialog, kPalPageNumberItem, section ? GetRecordWord(section, kSectionCurrentPage) : 1);
    if (mask & 16) Number(dialog, kPalPageFromItem, GetRecordWord(page, kPageFirstOffset));
    if (mask & 32) Number(dialog, kPalPageToItem, GetRecordWord(page, kPageLastOffset));
    if (mask & 64) ShowColor(dialog, kPalPageColorItem, GetRecordColor(page, kPageColor));
    if (mask & 128) {
        Check(dialog, kPalShapedPageItem, WordOn(page, 4));
        // Without the page's shape the pop-up keeps its choice.
        if (WordOn(page, 4)) Choose(dialog, kPalPageShapeItem, SInt16(GetRecordWord(page, 5) + 1));
    }
    if (mask & 256) {
        const bool hasList = GetRecordHandle(page, kPageElements) != nullptr;
        for (SInt16 id = 1; id <= kPalLastTemplateElementItem - kPalFirstTemplateElementItem + 1; ++id) {
            SInt32 index = -1;
            eBookElement element = hasList ? GeteBookElementByID(myeBookGlobal, page, id, &index) : nullptr;
            Check(dialog, SInt16(kPalFirstTemplateElementItem - 1 + id),
                  element && WordOn(element, kElementKey));
        }
        Check(dialog, kPalPageLockedItem, WordOn(page, 6));
    }
    if (mask & 512) Choose(dialog, kPalPageStyleItem, SInt16(GetRecordWord(page, 7) + 1));
    if (mask & 1024) {
        MenuRef menu = MenuOf(dialog, kElementsPopup);
        const SInt32 items = menu ? SInt32(CountMenuItems(menu)) : 0;
        const SInt32 layer = GetElementLayer(page, GetRecordWord(page, kPageSelectedElement));
        Choose(dialog, kElementsPopup, SInt16(std::clamp<SInt32>(items - layer, 0, items)));
    }
}

void ConsistifyeBookAddModify(MyDialogHandle dialog, UInt32 mask) {
    if (!Open(dialog)) return;
    MyDialogLock lock(dialog);
    PanelFrame frame(dialog, kPalAddModifyPanel);
    if (gAddModifySwitch && !gElementToAdd) gElementToAdd = NewHandleClear(kElementWords * 4);
    eBookElement element = GetFormatPalSelectedElement();
    if (!element) return;
    if (mask & 1) {
        Check(dialog, kPalModifyItem, gAddModifySwitch == 0);
        Check(dialog, kPalAddItem, gAddModifySwitch == 1);
    }
    if (mask & 2) {
        Str255 name;
        GetElementName(element, name);
        SetMyControlEditText(kPalette, dialog, kPalElementNameItem, name + 1, name[0], kMyEditText);
    }
    if (mask & 4) Choose(dialog, kPalElementKindItem, SInt16(GetRecordWord(element, kElementKind) + 1));
    if (mask & 8)
        Choose(dialog, kPalElementMediaKindItem, SInt16(GetRecordWord(element, kElementMediaKind) + 1));
    if (mask & 16) {
        FillNamesPopup(dialog, GetRecordWord(element, kElementMediaKind));
        Choose(dialog, kPalElementMediumItem, SInt16(GetRecordWord(element, kElementMediaIndex) + 1));
    }
}

void RefreshFormatPalElementPanels(MyDialogHandle dialog) {
    ConsistifyeBookAddModify(dialog, 0x1f);
    ConsistifyeBookCustomize(dialog, 0x7fffffff);
    ConsistifyeBookTextWidgets(dialog, 0xffffff);
    ConsistifyeBookEffects(dialog, 0x1fff);
    ConsistifyeBookActions(dialog, 0x7ffffff);
}

void ElementAddedToPage(MyDialogHandle dialog, eBookPage page, eBookElement element, SInt32 index) {
    if (!page || !element) return;
    SetRecordWord(page, kPageElementCount, GetRecordWord(page, kPageElementCount) + 1);
    ValidateElementLayers(myeBookGlobal, page, index, -1);
    // The selection is the element's index in the page's list (what every reader of word 8 takes) and
    // its ID.
    SetRecordWord(page, kPageSelectedElement, index);
    SetRecordWord(page, 10, GetRecordWord(element, kElementID));
    FillElementsPopup(dialog, page, kElementsPopup);
    ConsistifyeBookSectionsPages(dialog, 1024);
    RefreshFormatPalElementPanels(dialog);
}

void ElementDeletedFromPage(MyDialogHandle dialog, eBookPage page) {
    if (!page) return;
    const SInt32 count = std::max<SInt32>(GetRecordWord(page, kPageElementCount) - 1, 0);
    SetRecordWord(page, kPageElementCount, count);
    FillElementsPopup(dialog, page, kElementsPopup);
    ConsistifyeBookSectionsPages(dialog, 256 | 1024);
    const SInt32 selected = GetRecordWord(page, kPageSelectedElement);
    if (selected < count) return;
    const SInt32 index = std::max<SInt32>(selected - 1, 0);
    SetRecordWord(page, kPageSelectedElement, index);
    SetRecordWord(page, 10, count > 0 ? GetElementID(page, index) : 0);
    ConsistifyeBookSectionsPages(dialog, 1024);
    RefreshFormatPalElementPanels(dialog);
}

void SetUpFormatPalBookLists(MyDialogHandle dialog) {
    // The names pop-up was made anew with the palette: it lists no kind yet.
    gAddModifyNameIDMenuIs = -1;
    ChangeFormatPalAddMediaList(dialog);
    ChangeFormatPalViewMediaList(dialog);
    if (eBookPage page = FormatPalPage(FormatPalSection(defaulteBook), defaulteBook))
        FillElementsPopup(dialog, page, kElementsPopup);
}
