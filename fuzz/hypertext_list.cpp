// A document's hypertext links as its side file stores them: the 'HyTx' list (either byte order) and its
// 'HyDt' parameter texts, read against a text of a chosen length; what is kept is written again and must
// read back whole and unchanged.
#include "support/fuzz_support.h"

#include "texttools/hypertext.h"

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::StartPlatform(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    const SInt32 textLength = SInt32(input.Byte()) << 8 | input.Byte();
    const UInt8 texts = input.Byte() & 7;
    std::vector<std::vector<UInt8>> parameters;
    for (UInt8 i = 0; i < texts; ++i) {
        const std::span<const uint8_t> piece = input.Piece();
        parameters.emplace_back(piece.begin(), piece.end());
    }
    const std::span<const uint8_t> list = input.Rest();
    DecodeHypertextList(list, parameters, textLength, nullptr);
    const SInt32 kept = gNumHypertext;

    // What was kept is a sound list: written and read again, it comes back the same.
    const std::vector<UInt8> written = EncodeHypertextList();
    const std::vector<std::vector<UInt8>> writtenTexts = HypertextDataTexts();
    if (!DecodeHypertextList(written, writtenTexts, textLength, nullptr) && kept > 0) std::abort();
    if (gNumHypertext != kept || EncodeHypertextList() != written || HypertextDataTexts() != writtenTexts)
        std::abort();
    ClearHypertextList();
    fuzz::ClearMessages();
    return 0;
}
