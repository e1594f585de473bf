// The structure of the electronic book (chapters, sections and pages over character offsets), the repairs
// that keep their ranges consistent, and moving to a section, chapter or page with the prompter.
#pragma once

#include "ebook/ebook.h"

// The item at a 0-based index below the book's count; else the fallback's first item, or null.
eBookChapter GeteBookChapter(eBookRecord book, eBookRecord fallback, SInt32 index);
eBookSection GeteBookSection(eBookRecord book, eBookRecord fallback, SInt32 index);
eBookPage GeteBookPage(eBookRecord book, eBookRecord fallback, SInt32 index);
// Page number pageNumber (from 1) of the section, else the fallback's first page.
eBookPage GeteBookPageByID(eBookRecord book, eBookRecord fallback, eBookSection section, SInt32 pageNumber,
                           SInt32* indexOut);
eBookChapter GeteBookChapterByID(eBookRecord book, SInt32 id, SInt32* indexOut);
eBookSection GeteBookSectionByID(eBookRecord book, SInt32 id, SInt32* indexOut);
eBookEvent GeteBookEvent(eBookRecord book, eBookRecord fallback, SInt32 eventNumber, SInt32 index);
SInt32 GetChapterID(eBookRecord book, SInt32 index);
SInt32 GetSectionID(eBookRecord book, SInt32 index);
// The text of section n: its text entry, or the script for the body section; null above 30.
Handle GetSectionTextHandle(eBookRecord book, SInt32 n);
SInt32 GetSectionNumberPages(SInt32 n);
SInt32 GetSectionNumberChars(SInt32 n);
SInt32 FindChapterIDByCharacter(eBookRecord book, SInt32 offset, SInt32* indexOut);
SInt32 GetCharacterPageNumber(SInt32 sectionID, SInt32 offset);

void ValidateChapters(eBookRecord book);
void ValidatePages(eBookRecord book);

// Makes a section (with a page of it), a chapter, or a page of the current section current and scrolls
// the prompter there; -1 for what is not given.
void ChangeToCharacter(SInt32 sectionID, SInt32 chapterID, SInt32 pageNumber, SInt32 offset);
void ChangeToThisEvent(SInt32 eventNumber, SInt32 eventIndex);
