// The addresses another program's drag of files offers ("text/uri-list"), read into the files they name and
// the addresses refused: every file is an absolute path with no NUL, and every address is either.
#include "support/fuzz_support.h"

#include "platform/address_list.h"

#include <algorithm>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::StartPlatform(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    const std::string_view host = (input.Byte() & 1) != 0 ? "studio" : "";
    const std::span<const uint8_t> bytes = input.Rest();
    const std::string_view list(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const AddressListFiles read = ReadAddressList(list, host);
    const size_t lines = size_t(std::count(list.begin(), list.end(), '\n')) + 1;
    if (read.files.size() + read.refused.size() > lines) __builtin_trap();
    for (const std::string& file : read.files)
        if (file.empty() || file.front() != '/' || file.find('\0') != std::string::npos ||
            file.size() > list.size())
            __builtin_trap();
    for (const RefusedAddress& refused : read.refused)
        if (refused.address.empty() || list.find(refused.address) == std::string_view::npos) __builtin_trap();
    return 0;
}
