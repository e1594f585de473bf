// The program with its electronic book, for a person (or a screenshot script) to look at navigation: it
// starts the program normally on the script named (or the start-up document), makes the book, divides the
// script into three chapters and three pages at a third and two thirds of its lines, prints the book, and
// then every few seconds goes to the next place of a fixed tour (a chapter, a section, a page), printing
// "step N: where" and the book's current position after each. It quits after the last step, or on SIGTERM.
//   book_look [script] [seconds between steps, 4 by default]
#include "ebook/book_dump.h"
#include "ebook/book_navigation.h"
#include "ebook/ebook.h"
#include "foundation/app_paths.h"
#include "platform/application.h"
#include "platform/resources.h"
#include "platform/timers.h"
#include "scroll/prompter_window.h"
#include "scroll/scroll_position.h"
#include "session/session_globals.h"
#include "shell/desktop_events.h"
#include "shell/startup.h"
#include "textengine/text_engine.h"

#include "../support/program_resources.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Step {
    const char* where;
    SInt32 section, chapter, page;
};
const Step kTour[] = {
    {"chapter 2", -1, 2, -1},          {"chapter 3", -1, 3, -1},
    {"section 13, page 1", 13, -1, 1}, {"page 2 of the current section", -1, -1, 2},
    {"chapter 1 (back)", -1, 1, -1},
};
size_t gStep = 0;

// Chapters and pages split at the starts of lines a third and two thirds down the script.
void DivideScript() {
    const SInt32 lines = WECountLines(ScrollWEHandle);
    const SInt32 last = LastOffsetOfSize(ScriptSize());
    const SInt32 cut1 = WELineToOffset(lines / 3, ScrollWEHandle);
    const SInt32 cut2 = WELineToOffset(2 * lines / 3, ScrollWEHandle);
    eBookRecord book = myeBookGlobal;
    Boolean created = 0;
    eBookChapter chapter = nullptr;
    SetRecordWord(GeteBookChapter(book, nullptr, 0), kChapterLastOffset, cut1 - 1);
    eBookItemList chapters = GetRecordHandle(book, kBookChapters);
    CreateNewChapter(chapters, 1, 2, 0, cut1, cut2 - 1, &chapter, 0, &created);
    CreateNewChapter(chapters, 1, 3, 0, cut2, last, &chapter, 0, &created);
    SetRecordWord(book, kBookChapterCount, 3);
    ValidateChapters(book);
    eBookItemList pages = GetRecordHandle(book, kBookPages);
    SetRecordWord(GeteBookPage(book, nullptr, 12), kPageLastOffset, cut1 - 1);
    eBookPage page = nullptr;
    CreateNewPage(pages, 1, 13, 1, 2, cut1, cut2 - 1, 0, &page, 1, &created);
    CreateNewPage(pages, 1, 13, 1, 3, cut2, last, 0, &page, 1, &created);
    SetRecordWord(book, kBookPageCount, GetRecordWord(book, kBookPageCount) + 2);
    SetRecordWord(GeteBookSectionByID(book, 13, nullptr), kSectionPageCount, 3);
    ValidatePages(book);
}

void NextStep(EventLoopTimerRef, void*) {
    if (gStep >= std::size(kTour)) {
        QuitLook(nullptr);
        return;
    }
    const Step& s = kTour[gStep++];
    ChangeToCharacter(s.section, s.chapter, s.page, -1);
    const std::string dump = BookDumpText(myeBookGlobal);
    std::printf("step %zu: %s\n%s", gStep, s.where, dump.substr(0, dump.find('\n') + 1).c_str());
    std::printf("prompter position %.0f\n", gScrollCurrentPos);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    if (!StartLookPlatform(argc, argv)) return 1;
    if (!StartUp()) return 1;
    if (argc > 1) OpenDocumentsEvent(CommandLineFiles(2, argv));
    myeBookGlobal = CreateNeweBook(0);
    DivideScript();
    WriteBookDump();
    const double seconds = argc > 2 ? std::atof(argv[2]) : 4.0;
    EventLoopTimerRef timer = nullptr;
    InstallEventLoopTimer(seconds, seconds, NextStep, nullptr, &timer);
    RunApplicationEventLoop();
    RemoveEventLoopTimer(timer);
    EndLook();
    return 0;
}
