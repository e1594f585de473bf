// Addresses for the desktop's opener: only web and mail schemes, checked at the start of the address.
#include "foundation/web_address.h"

#include "foundation/error_dialog.h"

#include "platform/pstring.h"
#include "platform/text_encoding.h"
#include "platform/web.h"

#include <cctype>

namespace {

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(UInt8(text[i])) != prefix[i]) return false;
    return true;
}

bool IsWebAddress(std::string_view address) {
    return StartsWithIgnoringCase(address, "http:") || StartsWithIgnoringCase(address, "https:");
}

bool IsMailAddress(std::string_view address) {
    return StartsWithIgnoringCase(address, "mailto:");
}

} // namespace

std::string AddressWithScheme(std::string_view address, bool mail) {
    if (mail) return IsMailAddress(address) ? std::string(address) : "mailto:" + std::string(address);
    return IsWebAddress(address) ? std::string(address) : "http://" + std::string(address);
}

bool HasOpenableScheme(std::string_view address) {
    return IsWebAddress(address) || IsMailAddress(address);
}

bool DoWeb(ConstStr255Param address) {
    if (!address || address[0] == 0 || !HasOpenableScheme(PStringView(address))) return false;
    const std::string utf8 = MacRomanToUtf8(PStringView(address));
    if (OpenURL(utf8.c_str())) return true;
    // The message is shown in the program's own characters, as the address came.
    const std::string shown(PStringView(address));
    DoErrorMessageText(
        IsMailAddress(shown)
            ? "\"" + shown + "\" could not be opened: no mail program is set up on this computer."
            : "\"" + shown + "\" could not be opened: no web browser is set up on this computer.");
    return false;
}
