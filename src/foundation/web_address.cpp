// Addresses for the desktop's opener: only "http://", "https://" and "mailto:" addresses, as they were
// given; a mail address may fill in only the subject, the copy and the body.
#include "foundation/web_address.h"

#include "foundation/error_dialog.h"

#include "platform/events.h"
#include "platform/pstring.h"
#include "platform/text_encoding.h"
#include "platform/web.h"

#include <array>
#include <cctype>

namespace {

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(UInt8(text[i])) != prefix[i]) return false;
    return true;
}

bool IsWebAddress(std::string_view address) {
    return StartsWithIgnoringCase(address, "http://") || StartsWithIgnoringCase(address, "https://");
}

bool IsMailAddress(std::string_view address) {
    return StartsWithIgnoringCase(address, "mailto:");
}

// Whether the address starts with a scheme ("name:"): a letter, then letters, digits, "+" or "-" up to the
// colon. A host name with a port ("example.org:8080") has a dot before its colon and names none.
bool HasScheme(std::string_view address) {
    if (address.empty() || !std::isalpha(UInt8(address[0]))) return false;
    for (char c : address) {
        if (c == ':') return true;
        if (!std::isalnum(UInt8(c)) && c != '+' && c != '-') return false;
    }
    return false;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    const int lower = std::tolower(UInt8(c));
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

// The header name with its %XX escapes decoded and its letters made small; empty when an escape is broken.
std::string HeaderName(std::string_view name) {
    std::string out;
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] != '%') {
            out += char(std::tolower(UInt8(name[i])));
            continue;
        }
        if (i + 2 >= name.size() || HexValue(name[i + 1]) < 0 || HexValue(name[i + 2]) < 0) return {};
        out += char(std::tolower(HexValue(name[i + 1]) * 16 + HexValue(name[i + 2])));
        i += 2;
    }
    return out;
}

// A mail address may carry the subject, copies and body only: no attachment, no blind copy, no other
// header a mail program might act on.
bool MailHeadersAllowed(std::string_view address) {
    const size_t query = address.find('?');
    if (query == std::string_view::npos) return true;
    std::string_view rest = address.substr(query + 1);
    if (rest.find('?') != std::string_view::npos) return false;
    static constexpr std::array<std::string_view, 3> kAllowed = {"subject", "cc", "body"};
    for (;;) {
        const size_t amp = rest.find('&');
        const std::string_view field = rest.substr(0, amp);
        const std::string name = HeaderName(field.substr(0, field.find('=')));
        bool allowed = false;
        for (std::string_view a : kAllowed)
            allowed = allowed || name == a;
        if (!allowed) return false;
        if (amp == std::string_view::npos) return true;
        rest = rest.substr(amp + 1);
    }
}

bool HasNoControlsOrSpaces(std::string_view address) {
    for (char c : address)
        if (UInt8(c) <= 0x20 || UInt8(c) == 0x7F) return false;
    return true;
}

} // namespace

std::string AddressWithScheme(std::string_view address, bool mail) {
    if (address.empty() || HasScheme(address)) return std::string(address);
    return (mail ? "mailto:" : "http://") + std::string(address);
}

bool HasOpenableScheme(std::string_view address) {
    if (!HasNoControlsOrSpaces(address)) return false;
    if (IsWebAddress(address)) return true;
    return IsMailAddress(address) && MailHeadersAllowed(address);
}

bool DoWeb(ConstStr255Param address) {
    if (!address || address[0] == 0) return false;
    // The message is shown in the program's own characters, as the address came.
    const std::string shown(PStringView(address));
    if (!HasOpenableScheme(shown)) {
        // Refused with a beep alone: a stranger's document may hold many such links, and each would stop
        // the operator with a message.
        SysBeep(1);
        return false;
    }
    const std::string utf8 = MacRomanToUtf8(shown);
    if (OpenURL(utf8.c_str())) return true;
    DoErrorMessageText(
        IsMailAddress(shown)
            ? "\"" + shown + "\" could not be opened: no mail program is set up on this computer."
            : "\"" + shown + "\" could not be opened: no web browser is set up on this computer.");
    return false;
}
