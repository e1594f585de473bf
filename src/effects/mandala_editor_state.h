// The mandala editor's state, in one record owned by the effects: its window and item records, which mandalas
// the prompter shows, its sliders' zoom states and items, the open section, its Translucent box, the path
// choices, its layout and the colour sets its pop-ups hold. Its row in the window table names it
// (WindowEntry::state); the rest of the program reads and writes its fields.
#pragma once

#include "foundation/opened_window.h"
#include "foundation/record_fields.h"
#include "foundation/window_translucency.h"
#include "platform/geometry.h"
#include "platform/types.h"
#include "platform/windows.h"

#include <type_traits>
#include <vector>

struct MyDialogRec;

// The editor's sliders.
inline constexpr SInt16 kSpiroSliderCount = 47;

struct MandalaEditorState {
    // The window and what it is drawn on, null while it is closed: the code that opens the window closes
    // them, so a reset leaves them.
    OpenedDialogWindow opened;
    // The field that had the keyboard last, given back when the window comes forward.
    SInt16 lastFocus = 0;
    // Which mandalas the prompter shows: all, the selected ones or the current one.
    SInt16 showWhat = 0;
    // The editor's state; the zoom states, the expanded section and translucency outlive the window.
    std::type_identity_t<SInt16[kSpiroSliderCount]> zoomed{};
    Rect maxWindowRect{};
    SInt16 expandedSection = 0;
    Translucency translucency{};
    std::type_identity_t<SInt16[3]> pathChoice{};
    // The item rectangles as the item lists give them, every section open: the layout's starting point.
    std::vector<Rect> listRects{};
    // Each slider's zoom button and value text (0 for none): the two items after it, where the item lists
    // put a small picture box and a text there.
    std::type_identity_t<SInt16[kSpiroSliderCount]> zoomItem{};
    std::type_identity_t<SInt16[kSpiroSliderCount]> valueItem{};
    // The colour set (0-based) each colour pop-up's menu holds now: points, lines, lines again.
    std::type_identity_t<SInt16[3]> colorMenuShown = {-1, -1, -1};

    // Back to its start, the window it has open kept.
    void ResetTo(const MandalaEditorState& start) { ResetKeepingOpened(*this, start); }

    RESET_FIELDS(lastFocus, showWhat, zoomed, maxWindowRect, expandedSection, translucency, pathChoice,
                 listRects, zoomItem, valueItem, colorMenuShown)
    HELD_FIELDS(opened)
};

// The one record, defined from its folder's list (effects_globals.def).
extern MandalaEditorState gMandalaEditorState;
