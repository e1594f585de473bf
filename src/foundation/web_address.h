// Opening web and mail addresses: the address a link or a macro gives, made into one the desktop may
// open, and the opening itself.
#pragma once

#include "platform/types.h"

#include <string>
#include <string_view>

// The address a link or a macro gives, with "http://" (or "mailto:" for a mail address) put in front when
// it starts with no scheme at all; an empty address or one with a scheme is kept exactly as given, so one of
// another scheme ("file:", "sftp:", a program's own) is refused when it is opened, never rewritten.
std::string AddressWithScheme(std::string_view address, bool mail);

// Whether the address may go to the desktop: it starts with "http://", "https://" or "mailto:" (the
// scheme in any case), holds no spaces or control characters, and a mail address carries no header but
// subject, cc and body.
bool HasOpenableScheme(std::string_view address);

// Opens the Mac Roman address exactly as given; one that may not be opened is refused with a beep.
// Returns whether the desktop took it.
bool DoWeb(ConstStr255Param address);
