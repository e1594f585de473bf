// Opening web and mail addresses: the address a link or a macro gives, made into one the desktop may
// open, and the opening itself.
#pragma once

#include "platform/types.h"

#include <string>
#include <string_view>

// The address as it goes to the desktop: kept as it is when it starts with "http:" or "https:" (a web
// address) or "mailto:" (a mail address), whatever the case of the scheme; otherwise "http://" or
// "mailto:" is put in front, so no other scheme ("file:", "sftp:", a program's own) ever reaches the
// desktop's opener, wherever "http" stands in the rest of the text.
std::string AddressWithScheme(std::string_view address, bool mail);

// Whether the address starts with one of the schemes the desktop is given.
bool HasOpenableScheme(std::string_view address);

// Opens the Mac Roman address; one without an openable scheme is refused. Returns whether the desktop
// took it.
bool DoWeb(ConstStr255Param address);
