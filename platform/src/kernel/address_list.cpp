// A list of addresses read into the files it names: "file:" addresses with an empty host, "localhost" or
// this machine's name, their escapes decoded once.
#include "platform/address_list.h"

namespace {

char Lower(char c) {
    // Only ASCII A to Z change, whatever the locale; bytes of UTF-8 names pass through untouched.
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool SameWithoutCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = Lower(c);
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

bool IsSchemeCharacter(char c, bool first) {
    const char l = Lower(c);
    if (l >= 'a' && l <= 'z') return true;
    // A digit or sign counts only after the first letter, so "3a:" stops the scan in ReadAddress
    // at 0 and is refused as malformed.
    return !first && ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.');
}

std::string_view Trimmed(std::string_view line) {
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
        line.remove_prefix(1);
    // Lines are split at '\n' alone, so a list with CR LF endings leaves a '\r' here.
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r'))
        line.remove_suffix(1);
    return line;
}

// The path an address's path part names, its escapes decoded once; false with the reason when it is
// refused. Bytes beyond ASCII are taken as they are (some programs send names unescaped in UTF-8).
bool DecodePath(std::string_view part, std::string* path, AddressRefusal* why) {
    // After a refusal the path still holds what was decoded up to the bad byte, so it counts only
    // when the result is true.
    path->clear();
    for (size_t i = 0; i < part.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(part[i]);
        // This tests raw bytes only: a space or '?' written as %20 or %3F is decoded below and
        // kept in the name.
        if (c <= 0x20 || c == 0x7F || c == '?' || c == '#') {
            *why = AddressRefusal::kMalformed;
            return false;
        }
        if (c != '%') {
            *path += char(c);
            continue;
        }
        // Both digits must lie inside the part: "%4" at its end gives -1 and is refused, with
        // nothing read past the end.
        const int high = i + 2 < part.size() ? HexValue(part[i + 1]) : -1;
        const int low = i + 2 < part.size() ? HexValue(part[i + 2]) : -1;
        if (high < 0 || low < 0) {
            *why = AddressRefusal::kMalformed;
            return false;
        }
        const char decoded = char(high * 16 + low);
        // A decoded '/' would split one name into two path steps, and a NUL would cut the path
        // short wherever it is used as a C string.
        if (decoded == '\0' || decoded == '/') {
            *why = decoded == '\0' ? AddressRefusal::kNulInName : AddressRefusal::kSlashInName;
            return false;
        }
        *path += decoded;
        // Steps over the two digits, so decoded text is never decoded again: "%2541" gives "%41",
        // not "A".
        i += 2;
    }
    if (path->empty() || path->front() != '/') {
        *why = AddressRefusal::kMalformed;
        return false;
    }
    return true;
}

// One address of the list: a file, a refusal, or nothing (an address of another kind).
void ReadAddress(std::string_view address, std::string_view thisHost, AddressListFiles* out) {
    size_t colon = 0;
    while (colon < address.size() && IsSchemeCharacter(address[colon], colon == 0))
        ++colon;
    if (colon == 0 || colon >= address.size() || address[colon] != ':') {
        out->refused.push_back({std::string(address), AddressRefusal::kMalformed, {}});
        return;
    }
    if (!SameWithoutCase(address.substr(0, colon), "file")) return;
    std::string_view rest = address.substr(colon + 1);
    if (rest.substr(0, 2) == "//") {
        rest.remove_prefix(2);
        const size_t slash = rest.find('/');
        const std::string_view host = rest.substr(0, slash);
        // With thisHost empty, only an empty host or "localhost" is accepted.
        if (!host.empty() && !SameWithoutCase(host, "localhost") &&
            (thisHost.empty() || !SameWithoutCase(host, thisHost))) {
            out->refused.push_back({std::string(address), AddressRefusal::kOtherMachine, std::string(host)});
            return;
        }
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash);
    }
    std::string path;
    AddressRefusal why = AddressRefusal::kMalformed;
    if (DecodePath(rest, &path, &why))
        out->files.push_back(std::move(path));
    else
        out->refused.push_back({std::string(address), why, {}});
}

} // namespace

AddressListFiles ReadAddressList(std::string_view list, std::string_view thisHost) {
    AddressListFiles out;
    while (!list.empty()) {
        const size_t end = list.find('\n');
        const std::string_view line = Trimmed(list.substr(0, end));
        // Without a final '\n' the last line is still read, and the emptied list ends the loop.
        list = end == std::string_view::npos ? std::string_view() : list.substr(end + 1);
        if (line.empty() || line.front() == '#') continue;
        ReadAddress(line, thisHost, &out);
    }
    return out;
}
