// The hypertext window's suggestion pop-up: the values a link of the current type may take, and for a
// command link the command words or the parameters of the command under the caret.
#include "controls/control_drawing.h"
#include "controls/control_focus.h"
#include "controls/control_hit.h"
#include "controls/control_values.h"
#include "controls/custom_controls.h"
#include "controls/edit_fields.h"
#include "controls/list_controls.h"
#include "controls/window_callbacks.h"
#include "foundation/checked_wrappers.h"
#include "foundation/dialog_size.h"
#include "foundation/error_dialog.h"
#include "foundation/file_dialogs.h"
#include "foundation/program_strings.h"
#include "macros/command_window.h"
#include "macros/functions_list.h"
#include "platform/menus.h"
#include "platform/pstring.h"
#include "resource_names.h"
#include "session/macro_window_settings.h"
#include "texttools/hypertext_window.h"
#include "texttools/hypertext_window_parts.h"
#include "texttools/text_tool_windows.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace hypertext_window;

namespace {

constexpr UInt8 kSeparatorText[] = {1, '-'};

struct SuggestedType {
    SInt16 type;
    SInt16 fileKind;
};

// The parameter types whose values each link type suggests (a text's file kind: 2 text files, 0 pictures,
// 4 movies, 7 sounds, 1 none): those the command the link runs takes, by the macro language's type numbers.
std::vector<SuggestedType> SuggestedTypes(UInt16 linkType) {
    constexpr SInt16 kColour = 5, kNumber = 6, kText = 11, kFontName = 12, kMacroName = 16;
    constexpr SInt16 kSwitch = 1, kScrollMode = 18, kDirection = 20, kSoundName = 25, kRate = 34;
    constexpr SInt16 kAnyText = 38, kVoice = 44, kPitch = 47, kSelectMode = 50, kStyleItem = 56;
    switch (linkType) {
    case 3:
    case 19:
        return {{kAnyText, 1}};
    case 4:
    case 13:
    case 14:
    case 16:
    case 17:
        return {{kText, 2}};
    case 5:
        return {{kText, 0}};
    case 6:
        return {{kText, 4}};
    case 7:
        return {{kText, 7}};
    case 8:
        return {{kSoundName, 1}};
    case 9:
    case 10:
        return {{kAnyText, 1}, {kVoice, 1}, {kRate, 1}, {kPitch, 1}};
    case 15:
        return {{kText, 1}};
    case 18:
        return {{kSelectMode, 1}};
    case 20:
        return {{kFontName, 1}};
    case 21:
    case 27:
    case 29:
        return {{kNumber, 1}};
    case 22:
        return {{kStyleItem, 1}};
    case 23:
        return {{kColour, 1}};
    case 24:
        return {{kScrollMode, 1}, {kSwitch, 1}};
    case 25:
        return {{kSwitch, 1}};
    case 26:
        return {{kDirection, 1}};
    case 31:
        return {{kMacroName, 1}};
    default:
        return {};
    }
}

// The command line of a command link, and the token of it that holds the caret (0 the command word).
SInt16 CommandLinkToken(SInt16* command) {
    *command = -1;
    const Size size =
        gHypertextWindowState.data ? std::min<Size>(GetHandleSize(gHypertextWindowState.data), 255) : 0;
    const std::string line =
        size > 0 ? std::string(*gHypertextWindowState.data, size_t(size)) : std::string();
    SInt32 start = 0, end = 0;
    GetMyControlEditPosition(kReference, gHypertextWindowState.opened.dialog, kHypertextParameterField,
                             &start, &end);
    return CommandLineCaretToken(line, start, command, nullptr, nullptr);
}

// A Text Style link offers the styles by the Style menu's own items; the link turns the item into the
// style's word when it runs.
void PutStyleItemsInPopup(MenuRef menu) {
    MenuRef styles = MyGetMenu(kStyleMenuID, 0);
    if (!styles) return;
    for (UInt16 i = 1; i <= CountMenuItems(styles); ++i) {
        Str255 item;
        GetMenuItemText(styles, i, item);
        AppendMenuItemText(menu, item);
    }
    DisposeMenu(styles);
}

} // namespace

void ConsistifyHypertextParameterPopup(SInt16 reset) {
    SInt32& builtFor = gHypertextWindowState.suggestionsBuiltFor;
    if (!gHypertextWindowState.opened.dialog) {
        builtFor = -1;
        gHypertextWindowState.suggestionsToken = -1;
        return;
    }
    MyControlItem* record = Item(kHypertextSuggestionPopup);
    MenuRef menu = record ? GetMyControlPopupMenu(kReference, record) : nullptr;
    if (!menu) return;
    const bool commandLink = gHypertextWindowState.linkType == kHyperMacroCommand;
    SInt16 command = -1, token = -1;
    if (commandLink) {
        ReadParameter();
        token = CommandLinkToken(&command);
    }
    // A command link follows the caret: its command word always, a parameter when the caret moved to
    // another one.
    const bool sameType = builtFor == gHypertextWindowState.linkType;
    if (!reset && sameType &&
        (!commandLink || (token > 0 && token == gHypertextWindowState.suggestionsToken)))
        return;
    builtFor = gHypertextWindowState.linkType;
    gHypertextWindowState.suggestionsToken = token;
    DeleteMenuItems(menu, 1, CountMenuItems(menu));
    Str255 text;
    GetOrvalisString(kHypertextSuggestionHeads, SInt16(gHypertextWindowState.linkType + 1), text);
    AppendMenuItemText(menu, text);
    DisableMenuItem(menu, 1);
    if (gHypertextWindowState.linkType == kHyperWebAddress ||
        gHypertextWindowState.linkType == kHyperMailAddress) {
        SetPString(text, gHypertextWindowState.linkType == kHyperWebAddress ? "https://www.example.com/"
                                                                            : "someone@example.com");
        AppendMenuItemText(menu, text);
    } else if (commandLink) {
        if (token <= 0)
            PutFunctionsInPopup(menu, "", gTypeCommandsSorted != 0, true);
        else if (token <= 4)
            PutFunctionParamsInPopup(menu, command, SInt16(token - 1), true);
    } else if (gHypertextWindowState.linkType == kHyperTextStyle) {
        PutStyleItemsInPopup(menu);
    } else {
        // Later types are offered only when the first one could be. The values come under the list's own
        // heading, each later type's after a line: the macro language's names of the types are no words of
        // this list.
        bool first = true;
        for (const SuggestedType& suggested : SuggestedTypes(gHypertextWindowState.linkType)) {
            const UInt16 heading = UInt16(CountMenuItems(menu) + 1);
            const bool offered = PutParamsInPopup(menu, suggested.type, suggested.fileKind);
            if (first && !offered) break;
            if (offered && first)
                DeleteMenuItem(menu, heading);
            else if (offered)
                SetMenuItemText(menu, heading, kSeparatorText);
            first = false;
        }
    }
    SetMyControlPopupChoice(kReference, gHypertextWindowState.opened.dialog, record, 1);
}
