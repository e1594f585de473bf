// What kind of file a path holds, for opening it, and the script's kind that follows from it.
#pragma once

#include "platform/types.h"

#include <string>

// ".rsrc" or a resource file's content: 'rsrc' ('TpQu' when it holds a queue); ".queue": 'TpQu'; movie
// and sound endings 'MooV'; picture endings 'PICT'; a text whose first line ends in CR-LF 'RAW '; anything
// else 'TEXT'. A missing file is 'TEXT'.
OSType GetFileTypeOfPath(const std::string& path);
// gDocument.isTextFile and gDocument.isDos for a script document of that type.
void SetDocumentKindFromType(OSType type);
