// The find-style window's state, in one record owned by the text tools: its window and item records, its
// mode, the settings of its three modes (kept for the whole run, and read by the find-style searches and
// the hypertext window's link styles), its Translucent box and the labels last put on its items. The style
// and include flags the format menus set for a macro's search are the macros' (find_style.h). Its row in
// the window table names it (WindowEntry::state); the rest of the program reads and writes its fields.
#pragma once

#include "foundation/opened_window.h"
#include "foundation/record_fields.h"
#include "foundation/window_translucency.h"
#include "platform/drawing.h"
#include "platform/types.h"
#include "platform/windows.h"

#include <type_traits>

// The window's modes: 0 finding in text, 1 and 2 picking the first and the second link style.
constexpr SInt16 kFindStyleModes = 3;

struct FindStyleWindowState {
    template <class T> using PerMode = std::type_identity_t<T[kFindStyleModes]>;

    // The window, the screen it is on and the records of its items, null while it is closed: the code
    // that opens the window closes them, so a reset leaves them.
    OpenedDialogWindow opened;
    // The window's mode (0 to 2).
    SInt16 isForHypertext = 0;

    // Each setting once per mode: the include flags say which attributes the comparison takes.
    PerMode<SInt32> fontChecked{};
    PerMode<SInt32> sizeChecked{};
    PerMode<SInt32> boldChecked{};
    PerMode<SInt32> italicChecked{};
    PerMode<SInt32> underlineChecked{};
    PerMode<SInt32> strikeoutChecked{};
    PerMode<SInt32> dropShadowChecked{};
    PerMode<SInt32> condenseChecked{};
    PerMode<SInt32> extendChecked{};
    PerMode<SInt32> textColorChecked{};
    // The font family and size, first 1 and 12 points.
    PerMode<SInt16> fontValue = {1, 1, 1};
    PerMode<SInt16> sizeValue = {12, 12, 12};
    // The face: plain is on exactly when no face flag is.
    PerMode<SInt16> plainSetting = {1, 1, 1};
    PerMode<SInt16> boldSetting{};
    PerMode<SInt16> italicSetting{};
    PerMode<SInt16> underlineSetting{};
    PerMode<SInt16> strikeoutSetting{};
    PerMode<SInt16> dropShadowSetting{};
    PerMode<SInt16> condenseSetting{};
    PerMode<SInt16> extendSetting{};
    // The colour: yellow, blue and red.
    PerMode<RGBColor> colorValue = {{0xFFFF, 0xFFFF, 0}, {0, 0, 0xFFFF}, {0xFFFF, 0, 0}};

    // One for all modes: the window is drawn half transparent.
    Translucency translucency{};
    // The string-list items last put on items 1, 2 and 4 and on the title.
    SInt16 findMessage = 0;
    SInt16 findAllMessage = 0;
    SInt16 includeMessage = 0;
    SInt16 titleMessage = 0;

    // Back to its start, the window it has open kept.
    void ResetTo(const FindStyleWindowState& start) { ResetKeepingOpened(*this, start); }

    RESET_FIELDS(isForHypertext, fontChecked, sizeChecked, boldChecked, italicChecked, underlineChecked,
                 strikeoutChecked, dropShadowChecked, condenseChecked, extendChecked, textColorChecked,
                 fontValue, sizeValue, plainSetting, boldSetting, italicSetting, underlineSetting,
                 strikeoutSetting, dropShadowSetting, condenseSetting, extendSetting, colorValue,
                 translucency, findMessage, findAllMessage, includeMessage, titleMessage)
    HELD_FIELDS(opened)
};

// The one record, defined from its folder's list (texttools_globals.def).
extern FindStyleWindowState gFindStyleWindowState;
