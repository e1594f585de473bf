// What the media's Parts not yet built provide to the rest of the program, in their least form. Each
// definition moves to its own file when its Part is built.
#include "media/media_services.h"

// ---- The cue's character for synchronised pacing ----
#include "scroll/prompter_drawing.h"
#include "scroll/prompter_window.h"
#include "textengine/text_engine.h"

// The cue's own character, at the start of its place in the line.
SInt32 FindScrollExactOffset(SInt16, SInt32* line) {
    const SInt32 offset = GetScrollCuePositionCharacter(0);
    if (line) *line = ScrollWEHandle ? WEOffsetToLine(offset, ScrollWEHandle) : 0;
    return offset;
}

// ---- The menus' media commands ----
#include "media/media_windows.h"
