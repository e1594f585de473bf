// The text engine benchmarks' scripts: words of six letters (a space every seventh character) with a return
// every `paragraph` characters (none for 0), or one run of letters without a space; a view given one as its
// text; and runs of a script styled in turn.
#pragma once

#include "platform/memory.h"
#include "textengine/engine_internal.h"
#include "textengine/text_engine.h"

#include <initializer_list>
#include <string>

inline std::string LetterScript(SInt32 length, SInt32 paragraph, bool spaces = true) {
    std::string text;
    text.reserve(size_t(length));
    for (SInt32 i = 0; i < length; i++)
        text += paragraph > 0 && i % paragraph == paragraph - 1 ? '\r'
                : spaces && i % 7 == 6                          ? ' '
                                                                : char('a' + i % 26);
    return text;
}

// The view takes the text as its own and lays out its first screen (a long text's rest stands estimated).
inline void UseScriptText(WEReference we, const std::string& text) {
    Handle h = NewHandle(Size(text.size()));
    BlockMove(text.data(), *h, Size(text.size()));
    WEUseText(h, we, false);
    WECalText(we);
}

// Runs of `stretch` characters over the first `length`, in the font and size, with the faces in turn.
inline void StyleInStretches(WEReference we, SInt32 length, SInt32 stretch, SInt16 font, SInt16 size,
                             std::initializer_list<UInt8> faces) {
    for (SInt32 start = 0; start < length; start += stretch) {
        WETextStyle style;
        style.font = font;
        style.size = size;
        style.face = faces.begin()[(start / stretch) % SInt32(faces.size())];
        _WESetStyleRange(start, start + stretch, weDoAll, &style, we);
    }
}
