// The plain-text view of the electronic book: what each list holds, in list order.
#include "ebook/book_dump.h"

#include "ebook/book_navigation.h"
#include "ebook/page_elements.h"
#include "foundation/program_strings.h"
#include "platform/memory.h"
#include "resource_names.h"

#include <cstdio>
#include <cstring>
#include <sstream>

namespace {

// Builds a plain-text listing of a book from its records and writes it to standard output. The
// text grows in one stream: position and page size first, then chapters, sections, pages with
// their elements, events, media and closing totals. Counts are read from the book record and the
// items fetched by index, so a printed count can be higher than the number of lines under it. The
// listing works on the global book, which is created when there is none.
std::string ListName(SInt16 list, SInt32 item) {
    Str255 name = {0};
    GetOrvalisString(list, SInt16(item), name);
    // The string is in Pascal form: byte 0 holds the length and the text starts at byte 1, so the
    // length is passed instead of looking for an end mark.
    return std::string(reinterpret_cast<const char*>(name + 1), name[0]);
}

void DumpElements(std::ostringstream& out, eBookPage page) {
    const SInt32 count = GetRecordWord(page, kPageElementCount);
    // A failed layer check is only noted. The elements below are fetched by index, not along their
    // links, so they are still listed.
    out << "    elements " << count << ", top " << GetRecordWord(page, kPageTopElement) << ", bottom "
        << GetRecordWord(page, kPageBottomElement) << (CheckElementLayers(page) ? "" : ", chain broken")
        << "\n";
    for (SInt32 i = 0; i < count; ++i) {
        eBookElement e = GeteBookElement(nullptr, nullptr, page, i);
        // The first element that cannot be fetched ends this page's list, whatever the count said.
        if (!e) break;
        const SInt32 id = GetRecordWord(e, kElementID);
        out << "    element " << i << ": id " << id;
        // Names exist for the template ids only, and the string list counts from 1, so id 0 takes
        // string 1.
        if (id < kTemplateElementCount) out << " (" << ListName(kTemplateElementNames, id + 1) << ")";
        out << ", layer " << GetRecordWord(e, kElementLayer) << ", down "
            << GetRecordWord(e, kElementLinkDown) << ", up " << GetRecordWord(e, kElementLinkUp)
            << ", text \"" << GetRecordString(e, kElementText) << "\"\n";
    }
}

} // namespace

std::string BookDumpText(eBookRecord book) {
    std::ostringstream out;
    if (!book) return "no book\n";
    out << "book: section index " << GetRecordWord(book, kBookCurrentSection) << ", page index "
        << GetRecordWord(book, kBookCurrentPage) << ", chapter index "
        << GetRecordWord(book, kBookCurrentChapter) << ", event number "
        << GetRecordWord(book, kBookCurrentEvent) << "\n";
    const Rect page = GetRecordRect(book, kBookPageRect);
    out << "page size " << page.right - page.left << " x " << page.bottom - page.top << ", script "
        << ScriptSize() << " bytes\n";
    const SInt32 chapters = GetRecordWord(book, kBookChapterCount);
    out << "chapters " << chapters << "\n";
    // A chapter that cannot be fetched is skipped and the rest still appear; sections and pages
    // stop at the first gap instead.
    for (SInt32 i = 0; i < chapters; ++i)
        if (eBookChapter c = GeteBookChapter(book, nullptr, i))
            out << "  chapter " << GetRecordWord(c, 0) << ": " << GetRecordWord(c, kChapterFirstOffset) << "-"
                << GetRecordWord(c, kChapterLastOffset) << "\n";
    const SInt32 sections = GetRecordWord(book, kBookSectionCount);
    out << "sections " << sections << "\n";
    for (SInt32 i = 0; i < sections; ++i) {
        eBookItemList list = GetRecordHandle(book, kBookSections);
        eBookSection s = GeteBookItem(list, i);
        if (!s) break;
        // Word 0 is the section's id; the section whose id equals kBodySectionID is marked as the
        // script.
        out << "  section " << GetRecordWord(s, 0) << ": pages " << GetRecordWord(s, kSectionPageCount)
            << " from number " << GetRecordWord(s, kSectionFirstPageNumber) << " at index "
            << GetRecordWord(s, kSectionFirstPageIndex) << ", current page "
            << GetRecordWord(s, kSectionCurrentPage)
            << (GetRecordWord(s, 0) == kBodySectionID ? ", the script" : "") << "\n";
    }
    const SInt32 pages = GetRecordWord(book, kBookPageCount);
    out << "pages " << pages << "\n";
    for (SInt32 i = 0; i < pages; ++i) {
        eBookPage p = GeteBookPage(book, nullptr, i);
        if (!p) break;
        out << "  page " << i << ": section " << GetRecordWord(p, 0) << " number "
            << GetRecordWord(p, kPageNumber) << ", offsets " << GetRecordWord(p, kPageFirstOffset) << "-"
            << GetRecordWord(p, kPageLastOffset) << "\n";
        // Each page's elements follow directly under it, indented two spaces deeper than the page
        // line.
        DumpElements(out, p);
    }
    // Event numbers start at 1. Slot 0 after kBookCurrentEvent is the event number printed in the
    // heading, and slots 1 and up hold the selected event for each number.
    for (SInt32 n = 1; n <= kEventNumberCount; ++n) {
        const SInt32 count = GetRecordWord(book, kBookEventCounts + n);
        out << "events " << n << ": " << count << ", selected " << GetRecordWord(book, kBookCurrentEvent + n)
            << "\n";
        // Events that cannot be fetched are left out. The event kind is used as the string number
        // as it stands, unlike the media kind below, which needs 1 added.
        for (SInt32 i = 0; i < count; ++i)
            if (eBookEvent e = GeteBookEvent(book, nullptr, n, i))
                out << "  event " << GetRecordWord(e, 0) << ": "
                    << ListName(kEventKindNames, GetRecordWord(e, kEventKind)) << "\n";
    }
    for (SInt32 kind = 0; kind < kMediaKindCount; ++kind) {
        const SInt32 count = GetRecordWord(book, kBookMediaCounts + kind);
        for (SInt32 i = 0; i < count; ++i) {
            std::string name;
            // An item without a name gives no line, and no count is printed for media, so a kind
            // with no named items does not show at all.
            if (GetMediaName(GeteBookMedia(book, kind, i), kind, &name))
                out << "media " << ListName(kMediaKindNames, kind + 1) << " " << i << ": " << name << "\n";
        }
    }
    // These lists are given as counts only, without their items.
    out << "highlights " << GetRecordWord(book, kBookHighlightCount) << ", settings "
        << GetRecordWord(book, kBookSettingsCount) << ", games " << GetRecordWord(book, kBookGameCount)
        << ", pull tabs " << GetRecordWord(book, kBookPullTabCount) << ", flaps "
        << GetRecordWord(book, kBookFlapCount) << "\n";
    return out.str();
}

bool BookDumpAsked(int argc, char** argv) {
    // Starts at 1 because argument 0 is the program's name; an argument must equal the switch in
    // full.
    for (int i = 1; i < argc; ++i)
        if (argv[i] && std::strcmp(argv[i], kBookDumpSwitch) == 0) return true;
    return false;
}

void WriteBookDump() {
    // A book created here stays in the global after the dump, so later code finds it there.
    if (!myeBookGlobal) myeBookGlobal = CreateNeweBook(0);
    const std::string text = BookDumpText(myeBookGlobal);
    // Written by length and not as a format string, so percent signs or zero bytes in element
    // texts come out unchanged.
    std::fwrite(text.data(), 1, text.size(), stdout);
    // Flushed so the whole text has been handed on before the function returns.
    std::fflush(stdout);
}
