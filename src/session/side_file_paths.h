// Where a document's side file of resources lies, now and in earlier versions.
#pragma once

#include <cstddef>
#include <string>

// A document's side files lie beside the file its name leads to: opened through a symbolic link (or a chain
// of them), beside the file at the end of the links, so that every name of the document finds the same side
// data. The path the name leads to, the path itself when it is no link (or links round in a circle).
std::string DocumentBehindName(const std::string& documentPath);
// The side file of a document: its whole path with ".rsrc" appended ("/a/Talk.txt" -> "/a/Talk.txt.rsrc"),
// so that it can never be the document itself, whatever the document's name ends in.
std::string SideFilePath(const std::string& documentPath);
// The side file's name in earlier versions, the file name's ending replaced by "rsrc" ("/a/Talk.txt" ->
// "/a/Talk.rsrc"): read when the document has no side file of its own. Empty when that name is the
// document's own or the same as SideFilePath's.
std::string EarlierSideFilePath(const std::string& documentPath);
// The AppleDouble companion "._Talk.txt" beside the document, read when no side file exists.
std::string AppleDoublePath(const std::string& documentPath);

// The most bytes a file name may have on the disks the program writes to.
inline constexpr size_t kLongestFileName = 255;
// The most bytes a saved file's name may have so that every file a save writes beside it fits that limit:
// with a side file, its side file being built and the temporary copy the writer makes of that
// ("Talk.txt.rsrc.saving.saving-XXXXXX"); without one, the temporary copy of the file itself or its
// ".bak" backup ("Talk.macro.saving-XXXXXX").
size_t LongestSavableName(bool withSideFile);
// The message for a name too long to save under (UTF-8 in, Mac Roman out), shown by its first characters.
std::string NameTooLongMessage(const std::string& name, bool withSideFile);
