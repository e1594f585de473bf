// Styled text with embedded objects from outside, as a paste or a help document brings it: a style scrap
// with an object soup beside it, inserted with its text into a view whose width the input chooses (even
// one turned inside out), laid out line by line, then copied out again, from the record and, as the help
// window copies a section, from the text and its scrap alone.
#include "support/engine_support.h"

#include "textengine/style_scrap.h"

#include <algorithm>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::StartPlatform(argc, argv);
    fuzz::WarmUpFonts();
    return 0;
}

namespace {

SInt16 Word(fuzz::Input& input) {
    const UInt8 low = input.Byte();
    return SInt16(UInt16(low | input.Byte() << 8));
}

// Lays the text out in a view from `left` to `right`, as wide as the input asked.
void LayOut(WEReference we, SInt16 left, SInt16 right) {
    const LongRect dest{0, left, 0, right};
    WESetDestRect(&dest, we);
    WECalText(we);
}

void DisposeAll(std::initializer_list<Handle> handles) {
    for (Handle h : handles)
        if (h) DisposeHandle(h);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    const UInt8 start = input.Byte(), end = input.Byte();
    const SInt16 left = Word(input), right = Word(input);
    const std::span<const uint8_t> text = input.Piece();
    const std::span<const uint8_t> scrapBytes = input.Piece();
    const std::span<const uint8_t> soupBytes = input.Rest();

    Handle scrap = scrapBytes.empty() ? nullptr : fuzz::HandleOf(scrapBytes);
    Handle soup = soupBytes.empty() ? nullptr : fuzz::HandleOf(soupBytes);
    const SInt32 low = std::min(start, end), high = std::max(start, end);
    {
        fuzz::Engine engine;
        WEInsert(text.data(), SInt32(text.size()), scrap, soup, engine.get(), 0);
        LayOut(engine.get(), left, right);
        // What a copy of a range takes with it goes into a second view, laid out the same way.
        Handle copiedText = NewHandle(0), copiedStyles = NewHandle(0), copiedSoup = NewHandle(0);
        if (copiedText && copiedStyles && copiedSoup &&
            WECopyRange(low, high, copiedText, copiedStyles, copiedSoup, engine.get()) == noErr) {
            fuzz::Engine copy;
            HLock(copiedText);
            WEInsert(*copiedText, GetHandleSize(copiedText), copiedStyles, copiedSoup, copy.get(), 0);
            HUnlock(copiedText);
            LayOut(copy.get(), left, right);
        }
        DisposeAll({copiedText, copiedStyles, copiedSoup});
    }
    // A section copied out of the text and its scrap, then shown with the objects of the soup.
    if (Handle whole = fuzz::HandleOf(text)) {
        Handle sectionText = NewHandle(0), sectionStyles = NewHandle(0), sectionSoup = NewHandle(0);
        if (sectionText && sectionStyles && sectionSoup &&
            WECopyRangeFromTextStyleBlock(low, high, sectionText, sectionStyles, sectionSoup, whole, scrap) ==
                noErr) {
            fuzz::Engine section;
            HLock(sectionText);
            WEInsert(*sectionText, GetHandleSize(sectionText), sectionStyles, soup, section.get(), 0);
            HUnlock(sectionText);
            LayOut(section.get(), left, right);
        }
        DisposeAll({sectionText, sectionStyles, sectionSoup, whole});
    }
    DisposeAll({scrap, soup});
    fuzz::ClearMessages();
    return 0;
}
