// A plain-text view of the electronic book, for looking at the book before the format palette shows it.
#pragma once

#include "ebook/ebook.h"

#include <string>

// The book's position, counts, chapters, sections, pages with their elements in layer order, events and
// media, one item a line.
std::string BookDumpText(eBookRecord book);
// The command-line switch that asks for the dump at start-up.
constexpr const char* kBookDumpSwitch = "--book-dump";
bool BookDumpAsked(int argc, char** argv);
// Makes the book for the open script when there is none and writes its dump to standard output.
void WriteBookDump();
