// The macro commands that set the font, size, face, line spacing, justification and colours of the
// prompter, edit and nonverbal texts: the preference's format block, and the shown text when it follows it.
#include "foundation/color_dialog.h"
#include "foundation/program_colors.h"
#include "foundation/window_registry.h"
#include "macros/macro_dispatch.h"
#include "macros/macro_tables.h"
#include "macros/prompter_menu_commands.h"
#include "prefs/prefs_changed.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "session/prompter_calls.h"
#include "session/prompter_state.h"
#include "session/session_globals.h"
#include "textengine/text_engine.h"

#include <algorithm>

namespace {

constexpr SInt32 kSmallerSize = 32001;
constexpr SInt32 kLargerSize = 32002;
constexpr SInt16 kSmallestSize = 2;
constexpr SInt16 kLargestSize = 32766;
constexpr SInt32 kHelpMark = 7;
constexpr UInt8 kAllFaceBits = 0x7F;

enum class Text { kPrompter, kEdit, kNonverbal };

// Which text and what a command sets in it, from its number.
struct FormatCommand {
    Text text;
    enum What { kFont, kSize, kFace, kSpacing, kJustification, kTextColour, kBackColour } what;
};

// The format commands come in three runs of seven, one per text, each in the order of What.
static_assert(kCmdPrompterBackColour - kCmdPrompterFont == FormatCommand::kBackColour &&
              kCmdEditBackColour - kCmdEditFont == FormatCommand::kBackColour &&
              kCmdNonverbalBackColour - kCmdNonverbalFont == FormatCommand::kBackColour);

PrefFormat FieldOf(Text text) {
    switch (text) {
    case Text::kPrompter:
        return kPrefPrompterFormat;
    case Text::kEdit:
        return kPrefEditFormat;
    default:
        return kPrefNonverbalFormat;
    }
}

// The shown text that follows the preference: the prompter's unless it keeps its own styles, the edit and
// nonverbal texts while their windows are open; null when none does.
WEReference ShownText(Text text) {
    switch (text) {
    case Text::kPrompter:
        return GetPref(gThePreferences, kPrefStyledText) ? nullptr : ScrollWEHandle;
    case Text::kEdit:
        return RegisteredWindowPtr(kEditWindowReference) ? EditWEHandle : nullptr;
    default:
        return RegisteredWindowPtr(kNonverbalWindowReference) ? NonverbalWEHandle : nullptr;
    }
}

void LayOutAgain(Text text) {
    switch (text) {
    case Text::kPrompter:
        ScrollRecalText();
        SetScrollWindowScrolls();
        GetCurrentScrollPos();
        break;
    case Text::kEdit:
        EditRecalText();
        SetEditWindowScrolls();
        GetCurrentEditPos();
        break;
    default:
        UpdateNonverbalWindow();
        break;
    }
}

// Sets the style over the whole shown text, keeping its selection, and lays it out again.
void ApplyStyle(Text text, UInt16 mode, const WETextStyle& style) {
    const WEReference we = ShownText(text);
    if (!we) return;
    SInt32 start = 0, end = 0;
    WEGetSelection(&start, &end, 0, we);
    WESetSelection(0, WEGetTextLength(we), 0, we);
    const bool colour = (mode & weDoColor) != 0;
    if (colour) WEFeatureFlag(weFInhibitRecal, 1, we);
    WESetStyle(mode, &style, we);
    if (colour) WEFeatureFlag(weFInhibitRecal, 0, we);
    WESetSelection(start, end, 0, we);
    LayOutAgain(text);
}

// The size a size argument asks for from the current one; 0 for none.
SInt16 WantedSize(const MacroSlots& p, SInt16 current) {
    SInt32 size = 0;
    if (!p.Given(0)) {
        size = DoSizeDialog(FrontWindow(), 2);
    } else if (p.Number(0) == kSmallerSize) {
        size = current <= kSmallestSize ? current : current - 1;
    } else if (p.Number(0) == kLargerSize) {
        size = std::min<SInt32>(current + 1, kLargestSize);
    } else {
        size = p.Number(0);
    }
    return size >= 1 && size <= kLargestSize ? SInt16(size) : SInt16(0);
}

} // namespace

UInt8 MacroFace(UInt8 face, SInt32 which, SInt32 action, UInt8* changed) {
    *changed = kAllFaceBits;
    if (which == 1) {
        if (action == kMacroToggle) return UInt8(~face & kAllFaceBits);
        return action != 0 ? UInt8(0) : face;
    }
    if (which < 2 || which > 8) return face;
    const UInt8 bit = UInt8(1u << (which - 2));
    *changed = bit;
    if (action == kMacroToggle) return UInt8(face ^ bit);
    return action != 0 ? UInt8(face | bit) : UInt8(face & ~bit);
}

bool GetMacroColour(const MacroSlots& p, SInt16 first, RGBColor* colour) {
    if (p.Given(SInt16(first + 3))) return GetOVColor(SInt16(p.Number(SInt16(first + 3))), colour, 0);
    if (p.Given(first) && p.Given(SInt16(first + 1)) && p.Given(SInt16(first + 2))) {
        *colour = RGBColor{UInt16(p.Number(first)), UInt16(p.Number(SInt16(first + 1))),
                           UInt16(p.Number(SInt16(first + 2)))};
        return true;
    }
    if (p.Given(first)) return GetOVColor(SInt16(GetColorIDFromValue(p.Number(first))), colour, 0);
    gNeedOpenModalDialog = true;
    const bool chosen = GetColorDialog(0, colour);
    gNeedOpenModalDialog = false;
    return chosen;
}

namespace {

// One format command: what it sets in which text.
void SetFormat(const FormatCommand& c, const MacroSlots& p) {
    const PrefFormat field = FieldOf(c.text);
    TextFormatBlock format = GetPref(gThePreferences, field);
    const bool help = c.text == Text::kPrompter && p.Given(1) && p.Number(1) == kHelpMark;
    WETextStyle style;
    switch (c.what) {
    case FormatCommand::kFont:
        if (!p.Given(0) || p.Number(0) == -1) return;
        format.font = SInt16(p.Number(0));
        ChangePref(PrefChange::kByMacro, field, format);
        style.font = format.font;
        ApplyStyle(c.text, weDoFont, style);
        return;
    case FormatCommand::kSize: {
        const SInt16 size = WantedSize(p, format.size);
        if (size == 0) return;
        format.size = size;
        ChangePref(PrefChange::kByMacro, field, format);
        style.size = size;
        ApplyStyle(c.text, weDoSize, style);
        return;
    }
    case FormatCommand::kFace: {
        UInt8 changed = 0;
        format.face =
            MacroFace(format.face, p.Given(0) ? p.Number(0) : 0, p.Given(1) ? p.Number(1) : 1, &changed);
        ChangePref(PrefChange::kByMacro, field, format);
        style.face = format.face;
        style.faceMask = changed;
        ApplyStyle(c.text, weDoFace | weDoFaceMask, style);
        return;
    }
    case FormatCommand::kSpacing:
        // The help window's spacing comes with the help window.
        if (help || !p.Given(0)) return;
        format.lineSpacing = SInt16(p.Number(0));
        ChangePref(PrefChange::kByMacro, field, format);
        if (c.text == Text::kPrompter) SetScrollSpacing();
        if (c.text == Text::kEdit && RegisteredWindowPtr(kEditWindowReference)) SetEditSpacing();
        if (c.text == Text::kNonverbal && RegisteredWindowPtr(kNonverbalWindowReference))
            SetNonverbalSpacing();
        if (ShownText(c.text) || c.text != Text::kPrompter) LayOutAgain(c.text);
        return;
    case FormatCommand::kJustification: {
        if (help) return;
        if (p.Given(0)) {
            format.justification = SInt16(p.Number(0));
            ChangePref(PrefChange::kByMacro, field, format);
        } else if (c.text == Text::kPrompter) {
            return;
        }
        const WEReference we = c.text == Text::kPrompter ? ScrollWEHandle : ShownText(c.text);
        if (we) {
            WESetAlignment(SInt8(format.justification), we);
            LayOutAgain(c.text);
        }
        return;
    }
    case FormatCommand::kTextColour:
        if (!GetMacroColour(p, 0, &style.color)) return;
        format.textColor = style.color;
        ChangePref(PrefChange::kByMacro, field, format);
        ApplyStyle(c.text, weDoColor, style);
        return;
    case FormatCommand::kBackColour:
        if (c.text == Text::kPrompter && p.Given(4) && p.Number(4) == kHelpMark) return;
        if (!GetMacroColour(p, 0, &style.color)) return;
        format.backColor = style.color;
        ChangePref(PrefChange::kByMacro, field, format);
        if (c.text == Text::kPrompter) SetScrollWindowBackColor();
        if (c.text == Text::kEdit && RegisteredWindowPtr(kEditWindowReference))
            SetEditWindowBackColor(style.color);
        if (c.text == Text::kNonverbal && RegisteredWindowPtr(kNonverbalWindowReference))
            SetNonverbalWindowColor(&style.color);
        return;
    }
}

} // namespace

// PrompterFont to PrompterBackColour, in the order of their rows: the prompter text's font, size, face,
// spacing, alignment and colours.
bool PrompterFormatCommand(const MacroCall& call) {
    SetFormat({Text::kPrompter, FormatCommand::What(call.command - kCmdPrompterFont)}, call.p);
    return true;
}

// EditFont to EditBackColour, in the order of their rows: the edit window text's font, size, face, spacing,
// alignment and colours.
bool EditFormatCommand(const MacroCall& call) {
    SetFormat({Text::kEdit, FormatCommand::What(call.command - kCmdEditFont)}, call.p);
    return true;
}

// NonverbalFont to NonverbalBackColour, in the order of their rows: the nonverbal text's font, size, face,
// spacing, alignment and colours.
bool NonverbalFormatCommand(const MacroCall& call) {
    SetFormat({Text::kNonverbal, FormatCommand::What(call.command - kCmdNonverbalFont)}, call.p);
    return true;
}
