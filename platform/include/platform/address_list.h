// The files a list of addresses names, as another program's drag of files offers it ("text/uri-list": one
// address a line, lines starting with '#' being comments). Each address of a file is decoded once and
// strictly: one that would name another file than it shows, or a file of another machine, is refused with
// the reason rather than read loosely.
#pragma once

#include <string>
#include <string_view>
#include <vector>

enum class AddressRefusal {
    kOtherMachine, // a file of another machine: its host is neither empty, "localhost" nor this machine's
    kNulInName,    // an escape that decodes to a NUL, which would end the name early
    kSlashInName,  // an escape that decodes to a slash, which would split a name into folders
    kMalformed,    // a bad escape, a character no address holds, a query or fragment, or no absolute path
};

struct RefusedAddress {
    std::string address; // as the list gave it
    AddressRefusal why;
    std::string host; // the machine a file of another machine is on
};

struct AddressListFiles {
    std::vector<std::string> files; // absolute paths, in the list's order
    std::vector<RefusedAddress> refused;
};

// The files of the list's "file:" addresses; addresses of other kinds ("https:" and the like) name no file
// and are passed over. thisHost is this machine's name, which its own addresses may carry.
AddressListFiles ReadAddressList(std::string_view list, std::string_view thisHost);
