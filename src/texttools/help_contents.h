// The table of contents of a help document: its bookmarks and their names as its side file keeps them
// ('BkMk' and 'BmkN' 128, written in either byte order and read as untrusted), and the contents page.
#pragma once

#include "platform/geometry.h"
#include "platform/types.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// One line of the contents page: where its entry lies in the page (end exclusive, line break included)
// and the section of the document it opens (end exclusive). An unset bookmark opens no section (-1, -1).
struct HelpContentsRecord {
    SInt32 entryStart;
    SInt32 entryEnd;
    SInt32 sectionStart;
    SInt32 sectionEnd;
};

struct HelpContentsPage {
    std::string text; // the heading line, then one title line per bookmark slot, each ending in '\r'
    std::vector<HelpContentsRecord> records;
};

// The bookmark offsets of a 'BkMk' resource, slot by slot. An offset outside the text is taken as unset
// (-1). False, with no offsets, when the resource is damaged: no header of ours in either order, or not
// whole offsets after it.
bool ReadHelpBookmarkList(std::span<const UInt8> bytes, SInt32 textLength, std::vector<SInt32>& offsets);
// The names of a 'BmkN' resource; 8 bytes or less hold none. False when the header is not ours or the
// count runs past the end; the names that fit whole are kept.
bool ReadHelpBookmarkNames(std::span<const UInt8> bytes, std::vector<std::string>& names);

// Up to `count` (at most 255) bytes of the text from `offset`, unprintable ones shown as "."; `none` for
// a negative offset or when no byte is there.
std::string HelpTextAtCharacter(std::string_view text, SInt32 offset, SInt32 count, std::string_view none);
// A slot's title: its name, or when it has none the first 20 characters of the text at its bookmark.
std::string HelpBookmarkTitle(std::string_view text, const std::vector<SInt32>& offsets,
                              const std::vector<std::string>& names, size_t slot, std::string_view none);

// The heading line, then a line per slot in slot order; each set slot's section runs to the next later
// bookmark at or after it (so that lists out of order still give ranges of the text), the last to the end.
HelpContentsPage BuildHelpContentsPage(std::string_view heading, std::string_view text,
                                       const std::vector<SInt32>& offsets,
                                       const std::vector<std::string>& names, std::string_view none);
// The record whose entry holds the page offset, or -1 (the heading line, past the end).
SInt32 HelpContentsEntryAt(const HelpContentsPage& page, SInt32 offset);
// The colour of entry `index`: one dark blue for every entry.
RGBColor HelpContentsEntryColor(size_t index);

// Reads 'BkMk' and 'BmkN' 128 of the current resource file for the document named. A damaged resource
// is reported once through the error reporter and left out (the document then shows as plain text, or
// with titles from its text); true when the bookmarks were usable.
bool LoadHelpContentsResources(const std::string& documentName, SInt32 textLength,
                               std::vector<SInt32>& offsets, std::vector<std::string>& names);
