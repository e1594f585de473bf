// Where a document's side file of resources lies, now and in earlier versions.
#pragma once

#include <string>

// The side file of a document: its whole path with ".rsrc" appended ("/a/Talk.txt" -> "/a/Talk.txt.rsrc"),
// so that it can never be the document itself, whatever the document's name ends in.
std::string SideFilePath(const std::string& documentPath);
// The side file's name in earlier versions, the file name's ending replaced by "rsrc" ("/a/Talk.txt" ->
// "/a/Talk.rsrc"): read when the document has no side file of its own. Empty when that name is the
// document's own or the same as SideFilePath's.
std::string EarlierSideFilePath(const std::string& documentPath);
// The AppleDouble companion "._Talk.txt" beside the document, read when no side file exists.
std::string AppleDoublePath(const std::string& documentPath);
