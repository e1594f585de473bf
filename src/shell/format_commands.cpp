// The Font, Size, Style, Colour and Justification menus applied to the script in the prompter: to the
// selection, or to the whole text when nothing is selected and the script is not styled text or scrolls.
// Each change
// of font, size, style or colour is one step of the text engine's undo. A macro may instead aim the font,
// size, style and colour menus at the style and the include flags of its find-style search, or at the
// help window's text.
#include "foundation/color_dialog.h"
#include "foundation/program_colors.h"
#include "foundation/window_references.h"
#include "foundation/window_registry.h"
#include "platform/menus.h"
#include "platform/windows.h"
#include "prefs/prefs_changed.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_file.h"
#include "scroll/edit_window.h"
#include "scroll/prompter_window.h"
#include "scroll/scroll_engine.h"
#include "scroll/scroll_position.h"
#include "scroll/text_format_dialogs.h"
#include "session/commands.h"
#include "session/macro_state.h"
#include "session/prompter_calls.h"
#include "session/script_document.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"
#include "shell/command_parts.h"
#include "shell/format_commands_state.h"
#include "shell/menus.h"
#include "shell/mode_switching.h"
#include "shell/periodic_timer.h"
#include "shell/script_documents.h"
#include "textengine/text_engine.h"
#include "texttools/find_style.h"
#include "texttools/search_texts.h"
#include "texttools/text_tool_windows.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

constexpr SInt32 kNotDone = -1;
constexpr SInt16 kUndoFormat = 9;
constexpr SInt16 kSizeOfItem[] = {9, 10, 12, 18, 24, 36, 48, 50, 62, 74};
constexpr SInt16 kSmallerBySize = 32001, kLargerBySize = 32002;
constexpr SInt16 kToggleStyle = 32000;
constexpr SInt16 kSmallestSize = 2, kLargestSize = 32766;
// The markers a macro puts in place of a window to aim a menu at the find-style search's style or at its
// include flags.
constexpr SInt32 kFindSpecTarget = 5, kIncludeSpecTarget = 6;
constexpr size_t kIncludeFont = 0, kIncludeSize = 1, kIncludeColor = 9;
// Ticks before the edit window's text is laid out again after a format change.
constexpr SInt32 kReformatEditDelay = 60;
// The justification each item of the Justification menu gives, first to last.
constexpr SInt16 kJustificationOfItem[] = {kJustifyDefault, kJustifyLeft, kJustifyCentre, kJustifyRight,
                                           kJustifyFull};
static_assert(std::size(kJustificationOfItem) == kFullJustificationItem - kDefaultJustificationItem + 1);

bool StyledText() {
    return GetPref(gThePreferences, kPrefStyledText) != 0;
}

// The edit window in front in edit mode is the operator's own view of the script: the format goes to the
// script where the edit window's selection stands.
bool EditWindowIsTarget() {
    return gForceCommandFromMacro == 0 && gShow.mode == kScrollOff && EditWEHandle &&
           RegisteredWindowPtr(kEditWindowReference) &&
           FrontNonFloatingWindow() == RegisteredWindowPtr(kEditWindowReference);
}

// The prompter's text is the target when the prompter or the edit window is in front or a macro names it,
// and while the script scrolls whatever window of the program is in front (the edit window the operator
// corrects in, the window that hides the desktop behind a full-screen prompter): the format is then the
// talent's.
bool PrompterIsTarget() {
    if (!ScrollWEHandle || !ScrollWindow()) return false;
    // The prompter's own reference is below the target markers (3, 5 and 6) and names it all the same.
    if (gForceCommandFromMacro == kPrompterWindowReference) return true;
    if (gForceCommandFromMacro > 6)
        return GetWindowByReference(SInt16(gForceCommandFromMacro), true) == ScrollWindow();
    return gForceCommandFromMacro == 0 &&
           (gShow.mode != kScrollOff || FrontNonFloatingWindow() == ScrollWindow() || EditWindowIsTarget());
}

// For the length of a format command from the edit window, the prompter's selection is the edit window's
// (in the script's offsets), so that the format goes where the operator selected; the prompter's own
// selection comes back afterwards.
class EditWindowSelectionLent {
  public:
    EditWindowSelectionLent() : lent_(EditWindowIsTarget() && ScrollWEHandle) {
        if (!lent_) return;
        WEGetSelection(&start_, &end_, 0, ScrollWEHandle);
        SInt32 start = 0, end = 0;
        WEGetSelection(&start, &end, 0, EditWEHandle);
        WESetSelection(GetRealEditPosition(start), GetRealEditPosition(end), 0, ScrollWEHandle);
    }
    ~EditWindowSelectionLent() {
        if (!lent_) return;
        WESetSelection(start_, end_, 0, ScrollWEHandle);
        // The edit window breaks its lines like the prompter's when asked to: they are laid out again.
        gReformatEditTextCount = kReformatEditDelay;
    }
    EditWindowSelectionLent(const EditWindowSelectionLent&) = delete;
    EditWindowSelectionLent& operator=(const EditWindowSelectionLent&) = delete;

  private:
    bool lent_;
    SInt32 start_ = 0, end_ = 0;
};

// A macro may aim the font, size, style and colour at the help window's text while it shows one.
bool HelpIsTarget() {
    return gForceCommandFromMacro == kHelpWindowReference && RegisteredWindowPtr(kHelpWindowReference) &&
           HelpWEHandle;
}

bool TextIsTarget() {
    return HelpIsTarget() || PrompterIsTarget();
}

bool FindSpecIsTarget() {
    return gForceCommandFromMacro == kFindSpecTarget;
}

bool IncludeSpecIsTarget() {
    return gForceCommandFromMacro == kIncludeSpecTarget;
}

// A macro's style value for one face bit or flag: 32000 toggles the present state, 0 clears, others set.
bool FaceValueOn(bool present) {
    return gGlobalStyle == kToggleStyle ? !present : gGlobalStyle != 0;
}

WETextStyle StyleAtSelectionStart() {
    WEReference text = HelpIsTarget() ? HelpWEHandle : ScrollWEHandle;
    SInt32 start = 0, end = 0;
    WEGetSelection(&start, &end, 0, text);
    WERunInfo run;
    WEGetRunInfo(start, &run, text);
    return run.style.style;
}

// The document's style runs follow the text, so that a save stores what the prompter shows.
void KeepStyleRuns() {
    Handle runs = NewHandle(0);
    if (!runs) return;
    if (WECopyRange(0, WEGetTextLength(ScrollWEHandle), nullptr, runs, nullptr, ScrollWEHandle) != noErr) {
        DisposeHandle(runs);
        return;
    }
    if (myStyle) DisposeHandle(myStyle);
    myStyle = runs;
}

void RedrawPrompter() {
    ScrollRecalText();
    SetScrollWindowScrolls();
    if (!ScrollWindow()) return;
    Rect content;
    GetPortBounds(GetWindowPort(ScrollWindow()), &content);
    InvalWindowRect(ScrollWindow(), &content);
    gWaitingForUpdate = true;
}

// The style runs of the prompter's whole text, to tell whether a format command changed any character.
static std::vector<char> PrompterStyleRuns() {
    std::vector<char> runs;
    Handle styles = NewHandle(0);
    if (styles &&
        WECopyRange(0, WEGetTextLength(ScrollWEHandle), nullptr, styles, nullptr, ScrollWEHandle) == noErr)
        runs.assign(*styles, *styles + GetHandleSize(styles));
    if (styles) DisposeHandle(styles);
    return runs;
}

// Sets the style on the prompter's selection (or its whole text, as above) as one undoable step, keeping
// the scroll position; the preferences take the new format too while the script is not styled text.
void ApplyToScript(UInt16 mode, const WETextStyle& style, bool stopsScrolling,
                   void (*storeInPreferences)(const WETextStyle&)) {
    // The help text takes the format as it is, its top line kept; neither the script nor the preferences
    // change.
    if (HelpIsTarget()) return ApplyHelpTextStyle(mode, style);
    if (stopsScrolling && !gForceCommandFromMacro && gShow.mode) StopScroll();
    SuspendScroll();
    StoreUndoInfo(kUndoFormat);
    const std::vector<char> runsBefore = PrompterStyleRuns();
    // While the script scrolls the talent reads at the cue: the line there stays there however the text is
    // laid out again.
    const SInt32 cueCharacter = gShow.mode ? GetScrollCuePositionCharacter(nullptr) : -1;
    SaveScrollPositionandReset();
    SInt32 start = 0, end = 0;
    WEGetSelection(&start, &end, 0, ScrollWEHandle);
    // While the text scrolls a change with nothing selected is for the talent's whole text, styled or not,
    // editable or not (a caret's style for typing would show nothing); a selection made while it scrolls
    // editable takes it alone.
    const bool wholeText = start == end && (!StyledText() || gShow.mode != kScrollOff);
    if (wholeText) WESetSelection(0, WEGetTextLength(ScrollWEHandle), 0, ScrollWEHandle);
    WESetStyle(mode, &style, ScrollWEHandle);
    if (wholeText) WESetSelection(start, end, 0, ScrollWEHandle);
    // Measured anew before its place comes back: a text the format made shorter is held to its new end
    // rather than left scrolled past it, with nothing in the window.
    ScrollRecalText();
    RestoreScrollPosition();
    if (cueCharacter >= 0) ScrollLineToCue(cueCharacter, 0);
    // Only styled text keeps its styles in the document; a plain script's format lives in the
    // preferences, which are saved on their own, so the script itself stays as it was saved. A style that
    // changed no character (the caret's style for typing, a size the text already has) is no change either.
    if (StyledText() && PrompterStyleRuns() != runsBefore) MarkDocumentChanged();
    RedrawPrompter();
    KeepStyleRuns();
    if (!StyledText() && storeInPreferences) {
        storeInPreferences(style);
        MarkPrefsChanged();
    }
    ResumeScroll();
}

void StoreFont(const WETextStyle& style) {
    TextFormatBlock format = GetPref(gThePreferences, kPrefPrompterFormat);
    format.font = style.font;
    format.face = StyleAtSelectionStart().face;
    ChangePref(PrefChange::kCallerMarks, kPrefPrompterFormat, format);
}

void StoreColor(const WETextStyle& style) {
    TextFormatBlock format = GetPref(gThePreferences, kPrefPrompterFormat);
    format.textColor = style.color;
    ChangePref(PrefChange::kCallerMarks, kPrefPrompterFormat, format);
}

void StoreSize(const WETextStyle& style) {
    TextFormatBlock format = GetPref(gThePreferences, kPrefPrompterFormat);
    const SInt32 size = gSizeStep ? format.size + gSizeStep : style.size;
    format.size = SInt16(std::clamp<SInt32>(size, kSmallestSize, kLargestSize));
    ChangePref(PrefChange::kCallerMarks, kPrefPrompterFormat, format);
}

void StoreFace(const WETextStyle&) {
    TextFormatBlock format = GetPref(gThePreferences, kPrefPrompterFormat);
    format.face = StyleAtSelectionStart().face;
    ChangePref(PrefChange::kCallerMarks, kPrefPrompterFormat, format);
}

SInt32 FontCommand(SInt16 item) {
    // For the include flags the item itself says whether the font is compared.
    if (IncludeSpecIsTarget()) {
        gIncludeSpec[kIncludeFont] = item != 0 ? 1 : 0;
        return 0;
    }
    if (!FindSpecIsTarget() && !TextIsTarget()) return kNotDone;
    MenuRef menu = MenuResToMenuRef(kFontMenuID);
    const SInt16 family = menu ? GetFontFamilyFromMenuSelection(menu, MenuItemIndex(item)) : SInt16(-1);
    if (family < 0) return kNotDone;
    if (FindSpecIsTarget()) {
        gFindSpec.font = family;
        return 0;
    }
    WETextStyle style;
    style.font = family;
    ApplyToScript(weDoFont, style, false, StoreFont);
    return 0;
}

// The size menu aimed at the find-style search: the listed sizes, one larger or smaller than the search's
// size, or the macro's size; for the include flags any size named includes the size, a macro's 0 leaves
// it out.
SInt32 SpecSizeCommand(SInt16 item) {
    SInt32 size = gFindSpec.size;
    if (item >= 1 && item <= SInt16(std::size(kSizeOfItem))) {
        size = gGlobalSize = kSizeOfItem[item - 1];
    } else if (item == kLargerItem || (item == 0 && gGlobalSize == kLargerBySize)) {
        size = std::min<SInt32>(size + 1, kLargestSize);
    } else if (item == kSmallerItem || (item == 0 && gGlobalSize == kSmallerBySize)) {
        size = std::max<SInt32>(size - 1, kSmallestSize);
    } else if (item == 0 && gGlobalSize >= 0 && gGlobalSize < kSmallerBySize) {
        size = gGlobalSize;
    } else {
        return kNotDone;
    }
    if (IncludeSpecIsTarget()) {
        gIncludeSpec[kIncludeSize] = size > 0 ? 1 : 0;
    } else if (size > 0) {
        gFindSpec.size = SInt16(std::clamp<SInt32>(size, kSmallestSize, kLargestSize));
    }
    return 0;
}

SInt32 SizeCommand(SInt16 item) {
    if (FindSpecIsTarget() || IncludeSpecIsTarget()) return SpecSizeCommand(item);
    if (!TextIsTarget()) return kNotDone;
    SInt16 step = 0, size = 0;
    if (item >= 1 && item <= SInt16(std::size(kSizeOfItem))) {
        size = gGlobalSize = kSizeOfItem[item - 1];
    } else if (item == kOtherSizeItem) {
        size = DoSizeDialog(ScrollWindow(), 0);
        if (size <= 0) return 0;
    } else if (item == kLargerItem || (item == 0 && gGlobalSize == kLargerBySize)) {
        step = 1;
    } else if (item == kSmallerItem || (item == 0 && gGlobalSize == kSmallerBySize)) {
        step = -1;
    } else if (item == 0 && gGlobalSize > 0 && gGlobalSize < kSmallerBySize) {
        size = gGlobalSize;
    } else {
        return kNotDone;
    }
    const SInt16 current = StyleAtSelectionStart().size;
    // A text at the smallest or largest size stays there rather than wrapping or vanishing.
    if ((step < 0 && current <= kSmallestSize) || (step > 0 && current >= kLargestSize)) return 0;
    WETextStyle style;
    style.size = step ? step : size;
    gSizeStep = step;
    ApplyToScript(step ? UInt16(weDoSize | weDoAddSize) : UInt16(weDoSize), style, false, StoreSize);
    gSizeStep = 0;
    return 0;
}

// Face bits are changed one at a time through a mask; a face of 0 means plain to the text engine, so a
// bit is cleared by asking for other bits under a mask that lets none of them through.
void ApplyFaceBits(UInt8 bits, bool on) {
    WETextStyle style;
    style.faceMask = bits;
    // The other bits asked for are kept out of condensed and extended where they can be, as asking for
    // either of those takes the other away.
    UInt8 others = UInt8(~bits & 0x1F);
    if (others == 0) others = UInt8(~bits & 0x7F);
    style.face = on ? bits : others;
    ApplyToScript(UInt16(weDoFace | weDoFaceMask), style, false, StoreFace);
}

// The style menu aimed at the find-style search's face: plain clears bold, italic, underline and
// strike-out; items 2-8 set, clear or toggle their bit; item 0 sets the macro's bits, or clears them when
// its value is negative.
SInt32 FindSpecStyleCommand(SInt16 item) {
    UInt8& face = gFindSpec.face;
    if (item == kPlainTextItem) {
        face = UInt8(face & ~(kFaceBold | kFaceItalic | kFaceUnderline | kFaceStrikeOut));
    } else if (item == 0) {
        if (gGlobalStyle == 0 || gGlobalStyle == kToggleStyle) return kNotDone;
        if (gGlobalStyle < 0)
            face = UInt8(face & ~(~gGlobalStyle & 0x7F));
        else
            face = UInt8(face | (gGlobalStyle & 0x7F));
    } else if (item >= kBoldItem && item <= kExtendedItem) {
        const UInt8 bit = UInt8(1 << (item - kBoldItem));
        face = FaceValueOn(face & bit) ? UInt8(face | bit) : UInt8(face & ~bit);
    } else {
        return kNotDone;
    }
    return 0;
}

// The style menu aimed at the include flags: items 2-8 set, clear or toggle their face's flag, plain every
// face flag; item 0 sets the flags of the macro's bits, or clears them when its value is negative.
SInt32 IncludeSpecStyleCommand(SInt16 item) {
    const auto change = [](SInt16 faceItem) {
        UInt8& flag = gIncludeSpec[faceItem];
        flag = FaceValueOn(flag != 0) ? 1 : 0;
    };
    if (item == kPlainTextItem) {
        for (SInt16 i = kBoldItem; i <= kExtendedItem; ++i)
            change(i);
    } else if (item == 0) {
        if (gGlobalStyle == 0 || gGlobalStyle == kToggleStyle) return kNotDone;
        const bool clear = gGlobalStyle < 0;
        const SInt16 bits = SInt16((clear ? ~gGlobalStyle : gGlobalStyle) & 0x7F);
        for (SInt16 i = kBoldItem; i <= kExtendedItem; ++i)
            if (bits & (1 << (i - kBoldItem))) gIncludeSpec[i] = clear ? 0 : 1;
    } else if (item >= kBoldItem && item <= kExtendedItem) {
        change(item);
    } else {
        return kNotDone;
    }
    return 0;
}

SInt32 StyleCommand(SInt16 item) {
    if (FindSpecIsTarget()) return FindSpecStyleCommand(item);
    if (IncludeSpecIsTarget()) return IncludeSpecStyleCommand(item);
    if (!TextIsTarget()) return kNotDone;
    if (item == kPlainTextItem) {
        ApplyFaceBits(kFaceBold | kFaceItalic | kFaceUnderline | kFaceStrikeOut, false);
        return 0;
    }
    if (item == 0) {
        if (gGlobalStyle == 0 || gGlobalStyle == kToggleStyle) return kNotDone;
        const bool clear = gGlobalStyle < 0;
        const UInt8 bits = UInt8((clear ? ~gGlobalStyle : gGlobalStyle) & 0x7F);
        ApplyFaceBits(bits, !clear);
        return 0;
    }
    if (item < kBoldItem || item > kExtendedItem) return kNotDone;
    const UInt8 bit = UInt8(1 << (item - kBoldItem));
    bool on = !(StyleAtSelectionStart().face & bit);
    if (gForceCommandFromMacro && gGlobalStyle != kToggleStyle) {
        on = gGlobalStyle != 0;
        if (!on) gGlobalStyle = SInt16(~bit);
    }
    ApplyFaceBits(bit, on);
    return 0;
}

SInt32 ColorCommand(SInt16 item) {
    MenuRef menu = MenuResToMenuRef(kColorMenuID);
    if (item == kColorListItem) {
        const SInt32 list = GetPref(gThePreferences, kPrefColorListLength);
        ChangePref(kPrefColorListLength, list >= kFullColorList ? 0 : list + 1);
        CheckColorsInMenu(menu);
        return 0;
    }
    const bool toSpec = FindSpecIsTarget() || IncludeSpecIsTarget();
    if (!toSpec && !TextIsTarget()) return kNotDone;
    RGBColor color{};
    if (item == 0) {
        color = RGBColor{gGlobalRed, gGlobalGreen, gGlobalBlue};
    } else if (item == kOtherColorItem) {
        color = toSpec ? gFindSpec.color : StyleAtSelectionStart().color;
        if (!GetColorDialog(1, &color)) return 0;
    } else if (item == kNotAColor || item == kDefaultColor || !GetOVColor(item, &color, 0)) {
        return kNotDone;
    }
    gGlobalColors = color;
    gGlobalColorValid = true;
    // The include flags compare the colour for any colour but black.
    if (IncludeSpecIsTarget()) {
        gIncludeSpec[kIncludeColor] = color == RGBColor{0, 0, 0} ? 0 : 1;
        return 0;
    }
    if (FindSpecIsTarget()) {
        gFindSpec.color = color;
        return 0;
    }
    WETextStyle style;
    style.color = color;
    // A colour is for the talent's text as a size is: while the script scrolls it takes the whole text and
    // the show goes on.
    ApplyToScript(weDoColor, style, false, StoreColor);
    return 0;
}

SInt32 JustificationCommand(SInt16 item) {
    if (item < 0 || item > kFullJustificationItem) return kNotDone;
    TextFormatBlock format = GetPref(gThePreferences, kPrefPrompterFormat);
    if (item > 0) {
        format.justification = kJustificationOfItem[item - kDefaultJustificationItem];
        ChangePref(kPrefPrompterFormat, format);
    }
    if (!ScrollWEHandle) return 0;
    WESetAlignment(SInt8(format.justification & 0xFF), ScrollWEHandle);
    if (!gShow.mode) {
        SaveScrollPositionandReset();
        RestoreScrollPosition();
        RedrawPrompter();
    }
    return 0;
}

} // namespace

SInt32 DoFormatCommand(SInt16 menu, SInt16 item) {
    const EditWindowSelectionLent fromEditWindow;
    switch (menu) {
    case kFontMenuID:
        return FontCommand(item);
    case kSizeMenuID:
        return SizeCommand(item);
    case kStyleMenuID:
        return StyleCommand(item);
    case kColorMenuID:
        return ColorCommand(item);
    case kJustificationMenuID:
        return JustificationCommand(item);
    case kUserSetsMenuID:
    case kBuiltInSetsMenuID:
        return DoSetsMenuCommand(menu, item);
    default:
        return kNotDone;
    }
}
