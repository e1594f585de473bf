// Find and replace: picking the text searched, finding, replacing one match or all of them, find all and
// overwrite all, and fitting the replacement's case to the text it replaces.
#include "texttools/find_replace.h"

#include "foundation/mac_roman_case.h"
#include "foundation/syllable_arrays.h"
#include "foundation/window_registry.h"
#include "platform/clock.h"
#include "platform/memory.h"
#include "platform/windows.h"
#include "scroll/text_sorting.h"
#include "session/prompter_calls.h"
#include "session/prompter_state.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"
#include "session/tool_text_views.h"
#include "session/undo_inhibit.h"
#include "textengine/text_engine.h"
#include "texttools/fuzzy_search.h"
#include "texttools/help_window_state.h"
#include "texttools/search_texts.h"
#include "texttools/text_tool_windows.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>
#include <vector>

namespace {

constexpr SInt32 kLongestPattern = 254;
constexpr SInt32 kLongestCaseSample = 126;
constexpr UInt32 kProgressTicks = 20;

// The pattern as the search takes it, cut to the longest the window accepts.
std::array<UInt8, 256> PatternOf(const std::string& text) {
    std::array<UInt8, 256> pattern{};
    const size_t length = std::min<size_t>(text.size(), kLongestPattern);
    pattern[0] = UInt8(length);
    std::memcpy(pattern.data() + 1, text.data(), length);
    return pattern;
}

// The view offset of a search's answer: the prompter shows blank lines before the script while it loops.
SInt32 ViewOffset(const FindTarget& target, SInt32 found) {
    return target.source == kSourceScript ? found + gNumBlankLinesNeeded : found;
}

const UInt8* UpperTable() {
    static const std::array<UInt8, 256> table = [] {
        std::array<UInt8, 256> upper{};
        const UInt8* lower = MacRomanLowerTable();
        for (UInt32 c = 0; c < 256; ++c)
            upper[c] = UInt8(c);
        for (UInt32 c = 0; c < 256; ++c)
            if (lower[c] != c) upper[lower[c]] = UInt8(c);
        return upper;
    }();
    return table.data();
}

bool IsCapital(UInt8 c) {
    return MacRomanLowerTable()[c] != c;
}
bool IsSmall(UInt8 c) {
    return UpperTable()[c] != c;
}

// The replacement in the case of the text it replaces (1 to 126 bytes); otherwise unchanged.
std::string CaseFittedText(const std::string& replacement, const UInt8* sample, SInt32 length) {
    std::string out = replacement;
    if (out.empty() || length <= 0 || length > kLongestCaseSample) return out;
    const UInt8* lower = MacRomanLowerTable();
    const UInt8* upper = UpperTable();
    switch (GetTextCases(sample, length)) {
    case kCaseCapitalised:
        for (size_t i = 0; i < out.size(); ++i)
            out[i] = char(i == 0 ? upper[UInt8(out[i])] : lower[UInt8(out[i])]);
        break;
    case kCaseUpper:
        for (char& c : out)
            c = char(upper[UInt8(c)]);
        break;
    case kCaseLower:
        for (char& c : out)
            c = char(lower[UInt8(c)]);
        break;
    default:
        break;
    }
    return out;
}

// Every 20 ticks a long run shows its count so far, and mouse down stops it.
struct StopCheck {
    UInt32 next = TickCount() + kProgressTicks;
    bool Stopped(SInt32 count) {
        if (TickCount() < next) return false;
        next = TickCount() + kProgressTicks;
        ShowFindReplaceCount(count);
        return Button();
    }
};

// A whole-word search walks the text's word data, which an edit leaves behind: it is counted afresh.
void RecountWords(const FindTarget& target) {
    if (target.source == kSourceScript || target.source == kSourceEditWindow) {
        MeasureScriptText();
    } else if (target.source == kSourceMacroEditor && gMacroEditWordLineArray) {
        DisposeHandle(gMacroEditWordLineArray);
        gMacroEditWordLineArray = nullptr;
        gTotalMacroEditWords = 0;
    }
}

} // namespace

UInt16 MakeApproxMatchWord() {
    UInt16 word = 0;
    const std::pair<bool, UInt16> bits[] = {
        {gFindReplaceWindowState.exact, kFindExact},
        {gFindReplaceWindowState.transposed, kFindTransposed},
        {gFindReplaceWindowState.extra, kFindExtraLetters},
        {gFindReplaceWindowState.missing, kFindMissingLetters},
        {gFindReplaceWindowState.misspelled, kFindMisspelled},
        {gFindReplaceWindowState.partial, kFindPartial},
        {gFindReplaceWindowState.mixedUp, kFindMixedUp},
        {gFindReplaceWindowState.any, kFindAnyLetter},
        {gFindReplaceWindowState.upperCase, kFindCapitals},
        {gFindReplaceWindowState.lowerCase, kFindLowerCase},
        {gFindReplaceWindowState.numeric, kFindDigits},
        {gFindReplaceWindowState.vowel, kFindVowels},
        {gFindReplaceWindowState.consonant, kFindConsonants},
        {gFindReplaceWindowState.other, kFindPunctuation},
    };
    for (const auto& [on, bit] : bits)
        if (on) word |= bit;
    return word;
}

void SetFindText(const std::string& text) {
    gFindReplaceWindowState.findText = text;
}

void SetExactFindOptions() {
    gFindReplaceWindowState.exact = true;
    gFindReplaceWindowState.transposed = gFindReplaceWindowState.extra = gFindReplaceWindowState.missing =
        gFindReplaceWindowState.misspelled = false;
    gFindReplaceWindowState.partial = gFindReplaceWindowState.mixedUp = gFindReplaceWindowState.any = false;
    gFindReplaceWindowState.upperCase = gFindReplaceWindowState.lowerCase = gFindReplaceWindowState.numeric =
        false;
    gFindReplaceWindowState.vowel = gFindReplaceWindowState.consonant = gFindReplaceWindowState.other = false;
}

FindTarget PickFindTarget(WindowPtr window, bool allowHelp) {
    const WindowPtr w = window ? window : FrontNonFloatingWindow();
    FindTarget target;
    if (!w) return target;
    if (w == RegisteredWindowPtr(kPrompterWindowReference) && gEditOn && ScrollWEHandle)
        target = {kSourceScript, ScrollWEHandle};
    else if (w == RegisteredWindowPtr(kEditWindowReference) && gEditOn && EditWEHandle)
        target = {kSourceEditWindow, EditWEHandle};
    else if (w == RegisteredWindowPtr(kMacroEditorWindowReference) && MacroEditWEHandle)
        target = {kSourceMacroEditor, MacroEditWEHandle};
    else if (allowHelp && w == gHelpWindowState.opened.window && HelpWEHandle)
        target = {kSourceHelp, HelpWEHandle};
    return target;
}

FindTarget PickSearchTarget(WindowPtr window, bool allowHelp) {
    const WindowPtr w = window ? window : FrontNonFloatingWindow();
    if (gShow.mode && ScrollWEHandle && w && w == RegisteredWindowPtr(kPrompterWindowReference))
        return {kSourceScript, ScrollWEHandle};
    return PickFindTarget(window, allowHelp);
}

SInt32 ShowSearchStart(SInt32 selectionStart, SInt32 selectionEnd, SInt32 cueLineStart, SInt32 cueLineEnd,
                       bool backwards) {
    return backwards ? std::min(selectionStart, cueLineEnd) : std::max(selectionEnd, cueLineStart);
}

bool FindInTarget(const FindTarget& target, bool backwards) {
    if (target.source < 0 || gFindReplaceWindowState.findText.empty()) return false;
    // While the script scrolls the search starts where the talent reads and the match comes to the cue.
    const bool live = target.source == kSourceScript && gShow.mode;
    SInt32 selectionStart = 0, selectionEnd = 0;
    WEGetSelection(&selectionStart, &selectionEnd, 0, target.we);
    SInt32 lineStart = 0, lineEnd = 0;
    if (live) {
        WEGetLineRange(WEOffsetToLine(GetScrollCuePositionCharacter(nullptr), target.we), &lineStart,
                       &lineEnd, target.we);
        const SInt32 from = ShowSearchStart(selectionStart, selectionEnd, lineStart, lineEnd, backwards);
        WESetSelection(from, from, kWESelectSet, target.we);
    }
    const auto pattern = PatternOf(gFindReplaceWindowState.findText);
    if (gFindReplaceWindowState.wholeWords) RecountWords(target);
    SInt32 length = 0;
    const SInt32 found =
        FindNextInText(target.source, pattern.data(), nullptr, 0, gFindReplaceWindowState.wholeWords,
                       backwards, MakeApproxMatchWord(), &length, nullptr);
    if (found < 0) {
        if (live) WESetSelection(selectionStart, selectionEnd, kWESelectSet, target.we);
        return false;
    }
    const SInt32 start = ViewOffset(target, found);
    WESetSelection(start, start + length, kWESelectSet, target.we);
    if (live) {
        // The found line takes the place of the line at the cue.
        SInt32 foundStart = 0, foundEnd = 0;
        WEGetLineRange(WEOffsetToLine(start, target.we), &foundStart, &foundEnd, target.we);
        LongPoint cue{}, found{};
        SInt16 height = 0;
        WEGetPoint(lineStart, 0, &cue, &height, target.we);
        WEGetPoint(foundStart, 0, &found, &height, target.we);
        if (const SInt32 distance = SInt32(cue.v - found.v)) JumpScroll(distance);
    }
    return true;
}

namespace {

// Holds a text's line breaking and drawing while a run of replacements changes it, and lays it out once
// when released: each replacement then costs the bytes it moves, not a layout of the text around it.
class HeldLayout {
  public:
    explicit HeldLayout(WEReference we) : we_(we) {
        if (!we_) return;
        recal_ = WEFeatureFlag(weFInhibitRecal, 1, we_);
        redraw_ = WEFeatureFlag(weFInhibitRedraw, 1, we_);
    }
    ~HeldLayout() { Release(); }
    HeldLayout(const HeldLayout&) = delete;
    HeldLayout& operator=(const HeldLayout&) = delete;
    void Release() {
        if (!we_) return;
        WEFeatureFlag(weFInhibitRecal, recal_, we_);
        WEFeatureFlag(weFInhibitRedraw, redraw_, we_);
        if (!recal_) WECalText(we_);
        we_ = nullptr;
    }

  private:
    WEReference we_;
    SInt16 recal_ = 0, redraw_ = 0;
};

} // namespace

bool ScriptMayChange(const FindTarget& target) {
    const bool script = target.source == kSourceScript || target.source == kSourceEditWindow;
    return !script || CustomTimesMayGo();
}

bool ReplaceTargetSelection(const FindTarget& target, const std::string& replacement) {
    if (target.source < 0 || target.source == kSourceHelp) return false;
    // Hand-recorded syllable times are asked about once: letting them go clears them for the rest of a run.
    if (!ScriptMayChange(target)) return false;
    const std::string text =
        gFindReplaceWindowState.maintainCase ? AdjustTextCases(replacement, target.we) : replacement;
    FinishInsertText(text.data(), SInt32(text.size()), nullptr, target.we, nullptr, false, false, false);
    return true;
}

namespace {

// Replace all over the prompter in one pass: the matches are found in the text as it stands, each search
// going on from the end of the match before (where it would go on after that match's replacement), and
// then all replaced at once. The number replaced, or -1 when the views take replacements only one at a
// time and nothing was changed.
SInt32 ReplaceAllAtOnce(const std::array<UInt8, 256>& pattern, const FindTarget& target, bool wholeWords,
                        UInt16 matchWord) {
    if (wholeWords) RecountWords(target);
    std::vector<WEReplacement> matches;
    std::string texts;
    StopCheck stop;
    for (SInt32 previousEnd = 0;;) {
        SInt32 length = 0;
        const SInt32 found = FindNextInText(target.source, pattern.data(), nullptr, 0, wholeWords, false,
                                            matchWord, &length, nullptr);
        if (found < 0 || length <= 0) break;
        const SInt32 start = ViewOffset(target, found);
        // A search that does not move on ends the run rather than replacing a text twice.
        if (start < previousEnd || start + length > WEGetTextLength(target.we)) break;
        const Handle text = WEGetText(target.we);
        const std::string replacement =
            gFindReplaceWindowState.maintainCase
                ? CaseFittedText(gFindReplaceWindowState.replaceText,
                                 reinterpret_cast<const UInt8*>(*text) + start, length)
                : gFindReplaceWindowState.replaceText;
        matches.push_back({start, start + length, SInt32(texts.size()), SInt32(replacement.size())});
        texts += replacement;
        previousEnd = start + length;
        WEFastSetSelection(previousEnd, previousEnd, kWESelectSet, target.we);
        if (stop.Stopped(SInt32(matches.size()))) break;
    }
    if (matches.empty()) return 0;
    // Keeping hand-recorded times leaves the first match selected, unchanged.
    if (!ScriptMayChange(target)) {
        WEFastSetSelection(matches[0].start, matches[0].end, kWESelectSet, target.we);
        return 0;
    }
    if (!FinishReplaceRanges(matches.data(), SInt32(matches.size()),
                             reinterpret_cast<const UInt8*>(texts.data())))
        return -1;
    return SInt32(matches.size());
}

// Replaces every match from the start of the text on; the inserted text is never searched again.
SInt32 ReplaceAll(const std::array<UInt8, 256>& pattern, const FindTarget& target, bool wholeWords,
                  UInt16 matchWord) {
    const bool savedInhibit = gInhibitUndo;
    const bool prompter = target.source == kSourceScript;
    const bool script = prompter || target.source == kSourceEditWindow;
    WESetSelection(0, 0, kWESelectSet, target.we);
    if (prompter) SaveScrollPositionandReset();
    // The script's insertion changes the prompter and the edit window together; both are laid out once,
    // when the run ends.
    HeldLayout heldPrompter(script ? ScrollWEHandle : nullptr);
    HeldLayout heldEditWindow(script ? EditWEHandle : nullptr);
    SInt32 count = prompter ? ReplaceAllAtOnce(pattern, target, wholeWords, matchWord) : -1;
    if (count < 0) {
        count = 0;
        WESetSelection(0, 0, kWESelectSet, target.we);
        StopCheck stop;
        for (;;) {
            if (wholeWords) RecountWords(target);
            SInt32 length = 0;
            const SInt32 found = FindNextInText(target.source, pattern.data(), nullptr, 0, wholeWords, false,
                                                matchWord, &length, nullptr);
            if (found < 0) break;
            const SInt32 start = ViewOffset(target, found);
            WEFastSetSelection(start, start + length, kWESelectSet, target.we);
            // The insertion measures the whole script again (words, lines, syllables) whenever the script is
            // marked changed; within the run that is done once at the end. The insertion marks it changed
            // again. It does take the script's copy of the text each time, which the next search reads.
            if (script && count > 0) gTextHasChanged = false;
            // Keeping hand-recorded times stops the run before its first replacement.
            if (!ReplaceTargetSelection(target, gFindReplaceWindowState.replaceText)) break;
            ++count;
            // Only the state before the first replacement is kept, so one undo takes back the whole run.
            gInhibitUndo = true;
            SInt32 caret = 0, end = 0;
            WEGetSelection(&caret, &end, 0, target.we);
            // A text that refused the insertion must not be matched before the same place again.
            if (caret < start) break;
            if (stop.Stopped(count)) break;
        }
    }
    gInhibitUndo = savedInhibit;
    heldPrompter.Release();
    heldEditWindow.Release();
    if (script && count > 0) {
        // The text's height and the bar follow the lines laid out now.
        ScrollRecalText();
        SetScrollWindowScrolls();
        GetCurrentScrollPos();
        gTextHasChanged = true;
        MeasureScriptText();
    }
    if (prompter) {
        RestoreScrollPosition();
        // The run drew nothing (the prompter was clipped to nothing while it went): show the changed text.
        if (count > 0 && RegisteredWindowPtr(kPrompterWindowReference)) {
            const Rect content = GetScrollWindowContent();
            InvalWindowRect(RegisteredWindowPtr(kPrompterWindowReference), &content);
        }
    }
    return count;
}

SInt32 FindAll(const std::array<UInt8, 256>& pattern, const FindTarget& target, bool wholeWords,
               UInt16 matchWord) {
    WESetSelection(0, 0, kWESelectSet, target.we);
    if (wholeWords) RecountWords(target);
    SInt32 count = 0, previous = -1;
    StopCheck stop;
    for (;;) {
        SInt32 length = 0;
        const SInt32 found = FindNextInText(target.source, pattern.data(), nullptr, 0, wholeWords, false,
                                            matchWord, &length, nullptr);
        // A pattern that matches at the same place again ends the run rather than looping.
        if (found < 0 || found <= previous) break;
        previous = found;
        const SInt32 start = ViewOffset(target, found);
        WEFastSetSelection(start, start + length, count == 0 ? kWESelectSet : kWESelectAdd, target.we);
        ++count;
        if (stop.Stopped(count)) break;
    }
    SInt32 start = 0, end = 0;
    WEGetSelection(&start, &end, 0, target.we);
    WESetSelection(start, end, kWESelectRedrawOnly, target.we);
    return count;
}

} // namespace

SInt32 DoFindAllCommand(const std::string& pattern, const FindTarget& target, bool wholeWords,
                        UInt16 modifiers, UInt16 matchWord) {
    if (target.source < 0) return 0;
    const auto bytes = PatternOf(pattern);
    if (modifiers & (shiftKey | optionKey)) return FindAll(bytes, target, wholeWords, matchWord);
    // Every place matches an empty pattern: there is nothing sensible to replace.
    if (pattern.empty() || target.source == kSourceHelp) return 0;
    return ReplaceAll(bytes, target, wholeWords, matchWord);
}

SInt32 OverwriteAllMatches(const std::string& pattern, const std::string& replacement,
                           const FindTarget& target, bool wholeWords, UInt16 matchWord) {
    if (target.source < 0 || target.source == kSourceHelp || pattern.empty()) return 0;
    const SInt32 count = FindAll(PatternOf(pattern), target, wholeWords, matchWord);
    if (count == 0 || replacement.empty()) return count;
    // Keeping hand-recorded times leaves the matches found and selected, unchanged.
    if (!ScriptMayChange(target)) return count;
    // The ranges are the view's offsets: the view's own text is overwritten and then taken as the text.
    Handle text = WEGetText(target.we);
    Handle copy = nullptr, fill = nullptr;
    if (!text || PtrToHand(*text, &copy, Size(WEGetTextLength(target.we))) != noErr) return count;
    if (PtrToHand(replacement.data(), &fill, Size(replacement.size())) != noErr) {
        DisposeHandle(copy);
        return count;
    }
    ReplaceSelectedTextFromHandle(copy, target.we, fill);
    DisposeHandle(fill);
    SInt32 start = 0, end = 0;
    WEGetSelection(&start, &end, 0, target.we);
    // The whole text goes through the program's insertion so undo and the changed flag follow; its length
    // is unchanged, so bookmarks and links keep their places.
    WESetSelection(0, WEGetTextLength(target.we), kWESelectSet, target.we);
    HLock(copy);
    const bool saved = gFindReplaceWindowState.maintainCase;
    gFindReplaceWindowState.maintainCase = false;
    FinishInsertText(*copy, SInt32(GetHandleSize(copy)), nullptr, target.we, nullptr, false, false, false);
    gFindReplaceWindowState.maintainCase = saved;
    HUnlock(copy);
    DisposeHandle(copy);
    WESetSelection(start, end, kWESelectSet, target.we);
    return count;
}

SInt16 GetTextCases(const UInt8* text, SInt32 length) {
    if (!text || length <= 0) return kCaseMixed;
    bool allCapitals = true, allSmall = true, anyCapital = false, anySmall = false;
    for (SInt32 i = 0; i < length; ++i) {
        const bool capital = IsCapital(text[i]), small = IsSmall(text[i]);
        allCapitals &= capital;
        allSmall &= small;
        anyCapital |= capital;
        anySmall |= small;
    }
    if (allCapitals) return kCaseUpper;
    if (allSmall) return kCaseLower;
    if (IsCapital(text[0])) return kCaseCapitalised;
    if (anyCapital && !anySmall) return kCaseUpper;
    if (anySmall && !anyCapital) return kCaseLower;
    return kCaseMixed;
}

std::string AdjustTextCases(const std::string& replacement, WEReference we) {
    if (!we || replacement.empty()) return replacement;
    SInt32 start = 0, end = 0;
    WEGetSelection(&start, &end, 0, we);
    const Handle text = WEGetText(we);
    if (!text || end <= start || end > WEGetTextLength(we)) return replacement;
    return CaseFittedText(replacement, reinterpret_cast<const UInt8*>(*text) + start, end - start);
}

void FindWithoutDialog(const EventRecord* event, WindowPtr window) {
    const FindTarget target = PickSearchTarget(window, window != nullptr);
    if (target.source < 0 || gFindReplaceWindowState.findText.empty()) return;
    const bool backwards = event && (event->modifiers & shiftKey);
    if (!FindInTarget(target, backwards)) SysBeep(1);
}
