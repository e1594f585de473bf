// The search dictionary's found words listed in the help window: letters made from blanks shown small in
// their own colour, the listing buttons that group the words by first letter, length or score and change
// the listing's size, and finding a word of the strip in the listing.
#include "controls/custom_controls.h"
#include "foundation/mac_roman_case.h"
#include "foundation/port_keeper.h"
#include "foundation/program_colors.h"
#include "foundation/program_strings.h"
#include "platform/events.h"
#include "platform/pstring.h"
#include "platform/windows.h"
#include "prefs/prefs_changed.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "resource_names.h"
#include "textengine/text_engine.h"
#include "texttools/find_style.h"
#include "texttools/help_window.h"
#include "texttools/help_window_state.h"
#include "texttools/letter_points.h"
#include "texttools/search_dict_window.h"
#include "texttools/search_dictionary.h"
#include "texttools/search_texts.h"
#include "texttools/text_tool_windows.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The index is the button's number. All the buttons get their labels from here when a listing
// opens, and the first button gets its label back from here after a letter sort has lent it to the
// stop text.
constexpr SInt16 kListingButtonTexts[kHelpButtons] = {204, 205, 206, 223, 224};
// These limits are applied both when the setting is read and when it is changed, so a stored value
// outside them still gives a usable size.
constexpr SInt16 kSmallestListing = 9, kLargestListing = 255;
constexpr RGBColor kBlack{0, 0, 0};
constexpr RGBColor kRed{0xFFFF, 0, 0};

// The colour of letters made from blanks: the program colour chosen for them, red when it cannot be had or
// is the listing's white background (where the letters would vanish) or its black text (where they would
// not stand out).
RGBColor BlankLetterColour() {
    // A colour that merely resembles white or black is kept; only exact matches of all three parts
    // are turned into red below.
    RGBColor chosen{};
    if (!GetOVColor(GetPref(gThePreferences, kPrefFoundWordsColor), &chosen, 0)) return kRed;
    const bool white = chosen.red == 0xFFFF && chosen.green == 0xFFFF && chosen.blue == 0xFFFF;
    const bool black = chosen.red == 0 && chosen.green == 0 && chosen.blue == 0;
    return white || black ? kRed : chosen;
}

// The match is exact, with no tolerance, because ListingWithCapitals tells blank letters from the
// rest by their colour alone.
bool SameColour(const RGBColor& a, const RGBColor& b) {
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

// A stored size of 0 gives 9 and one of 300 gives 255.
SInt16 ListingSize() {
    return std::clamp<SInt16>(GetPref(gThePreferences, kPrefSearchDictTextSize), kSmallestListing,
                              kLargestListing);
}

// The result is a copy cut to the engine's own length, and it is empty when there is no help view
// or no text in it.
std::string HelpText() {
    const Handle text = HelpWEHandle ? WEGetText(HelpWEHandle) : nullptr;
    return text ? std::string(*text, size_t(WEGetTextLength(HelpWEHandle))) : std::string();
}

// The style goes onto the selection, so this leaves the range selected; a caller that cares about
// the old selection must put it back. Only the parts of the style named by mode are used, so the
// others may be left unset. The help view must exist.
void StyleRange(SInt32 start, SInt32 end, UInt16 mode, const WETextStyle& style) {
    WESetSelection(start, end, kWESelectSet, HelpWEHandle);
    WESetStyle(mode, &style, HelpWEHandle);
}

// The listing (blank letters in capitals) put into the help text: every letter small, the whole text in the
// listing size and black, and the blank letters in their colour.
void PutListing(const std::string& listing) {
    if (!HelpWEHandle) return;
    const UInt8* lower = MacRomanLowerTable();
    // The lowered copy has the same length as the listing, so one index serves both strings, and
    // below it serves as the offset in the help text too.
    std::string shown = listing;
    for (char& c : shown)
        c = char(lower[UInt8(c)]);
    const PortKeeper port(&gHelpWindowState.opened.window);
    // The old value is kept and put back at the end instead of a plain 0, so a caller that had
    // already turned hiliting off finds it still off.
    const SInt16 savedHiliting = gInhibitWEHiliting;
    gInhibitWEHiliting = 1;
    // The old text is selected whole and deleted first, so the new listing replaces it and is not
    // added after it.
    WESetSelection(0, WEGetTextLength(HelpWEHandle), kWESelectSet, HelpWEHandle);
    WEDelete(HelpWEHandle);
    AddHelpText(shown, 3);
    WETextStyle style;
    style.size = ListingSize();
    style.color = kBlack;
    // Black goes over the whole text before the blank letters are coloured. In the other order it
    // would wipe out the colour that marks them.
    StyleRange(0, WEGetTextLength(HelpWEHandle), weDoSize | weDoColor, style);
    style.color = BlankLetterColour();
    for (size_t i = 0; i < listing.size();) {
        // Where the two strings differ, the listing has a capital, which means a blank letter. For
        // "cAt " shown as "cat " they differ only at 1, so the range from 1 to 2 is coloured.
        if (listing[i] == shown[i]) {
            ++i;
            continue;
        }
        const size_t from = i;
        // Neighbouring blank letters are taken as one range to save style calls: "sTAr " gives the
        // single range from 1 to 3.
        while (i < listing.size() && listing[i] != shown[i])
            ++i;
        StyleRange(SInt32(from), SInt32(i), weDoColor, style);
    }
    // Styling left the last coloured range selected, so the selection is brought back to the start
    // of the text.
    WESetSelection(0, 0, kWESelectSet, HelpWEHandle);
    gInhibitWEHiliting = savedHiliting;
    // The styles change the line heights, so the text is laid out again before the window is
    // measured and redrawn.
    WECalText(HelpWEHandle);
    HelpRecalText();
    UpdateHelpWindow();
    gHelpWindowState.showingSearchDict = true;
}

// The help text with its blank letters (those in the blank colour) in capitals again.
std::string ListingWithCapitals() {
    // This undoes what PutListing did. The shown text is all small, so the colour is the only
    // record of which letters were blanks, and both methods must take that colour from
    // BlankLetterColour.
    std::string text = HelpText();
    const RGBColor blank = BlankLetterColour();
    const SInt32 runs = WECountRuns(HelpWEHandle);
    for (SInt32 run = 0; run < runs; ++run) {
        SInt32 start = 0, end = 0;
        WEGetRunRange(run, &start, &end, HelpWEHandle);
        WERunInfo info;
        // The run's details are asked for by a text offset, not by the run's number, so its start
        // is passed.
        WEGetRunInfo(start, &info, HelpWEHandle);
        if (!SameColour(info.style.style.color, blank)) continue;
        // The bounds keep the index inside the copied text whatever range the engine reports for
        // the run.
        for (SInt32 i = std::max<SInt32>(start, 0); i < end && i < SInt32(text.size()); ++i)
            text[size_t(i)] = char(ListingCapital(UInt8(text[size_t(i)])));
    }
    return text;
}

void ShowSortingProgress(SInt16 group) {
    if (!gHelpWindowState.opened.window) return;
    const PortKeeper port(&gHelpWindowState.opened.window);
    // The multiplication comes before the division, so whole numbers still give a growing bar, and
    // the last group fills the full width.
    DrawDamageRect(&gHelpWindowState.buttonRect[0],
                   SInt16(RectWidth(gHelpWindowState.buttonRect[0]) * (group + 1) / kLetterGroups), 1);
    // Sorting goes on without a return to the event loop, so the bar must be pushed to the screen
    // here to be seen.
    QDFlushPortBuffer(GetWindowPort(gHelpWindowState.opened.window), nullptr);
}

void SetButtonText(SInt16 button, SInt16 text) {
    Str255 title;
    GetOrvalisString(kProgramTexts, text, title);
    SetHelpButtonLabel(button, title);
}

void ApplyListingSize(SInt16 step) {
    // The step is added to the limited size and the sum is limited again: at 255 a step of 1 stays
    // at 255, and at 9 a step of -1 stays at 9.
    const SInt16 size = std::clamp<SInt16>(SInt16(ListingSize() + step), kSmallestListing, kLargestListing);
    // The setting is kept before the test for text, so a size chosen with an empty window applies
    // to the next listing.
    ChangePref(kPrefSearchDictTextSize, size);
    if (!HelpWEHandle || WEGetTextLength(HelpWEHandle) == 0) return;
    const PortKeeper port(&gHelpWindowState.opened.window);
    // StyleRange will select the whole text, so the user's selection is noted here and put back
    // afterwards.
    SInt32 start = 0, end = 0;
    WEGetSelection(&start, &end, 0, HelpWEHandle);
    WETextStyle style;
    style.size = size;
    // Only the size is set. The colours must stay, because they tell which letters are blanks when
    // the listing is regrouped.
    StyleRange(0, WEGetTextLength(HelpWEHandle), weDoSize, style);
    WESetSelection(start, end, kWESelectSet, HelpWEHandle);
    WECalText(HelpWEHandle);
    HelpRecalText();
    UpdateHelpWindow();
}

} // namespace

// Trigger 20 works as a switch: a listing already on show is closed and not built again. With
// another trigger the window is closed and the listing is made afresh from the present found
// words.
void SearchDictShowFoundWords(SInt16 trigger) {
    // This is worked out before the window is closed, because the test reads the very window that
    // CloseHelpWindow closes.
    const bool shown = gHelpWindowState.opened.window && gSearchDictWindowState.showWhat == kShowFoundWords;
    if (gHelpWindowState.opened.window) CloseHelpWindow(0);
    if (shown && trigger == 20) {
        gSearchDictWindowState.showWhat = kShowNothing;
        ExternalConsistifySearchDictShowLights();
        return;
    }
    std::vector<std::string> words;
    // The limit at 0 matters, since a negative count turned into an unsigned size would ask for an
    // enormous amount of memory.
    words.reserve(size_t(std::max<SInt32>(gSearchDictWindowState.foundRanges, 0)));
    // The words are gathered in the order of their index, because the blank flags are matched to
    // them by position.
    for (SInt32 i = 0; i < gSearchDictWindowState.foundRanges; ++i)
        words.push_back(SearchDictFoundWord(i));
    const std::string listing = FoundWordsListingText(words, gSearchDictWindowState.blankFlags);
    // The state is set before the window opens and taken back if opening fails, so the lights
    // never announce a listing that is not there.
    gSearchDictWindowState.showWhat = kShowFoundWords;
    if (!OpenHelpWindow()) {
        gSearchDictWindowState.showWhat = kShowNothing;
        ExternalConsistifySearchDictShowLights();
        return;
    }
    for (SInt16 b = 0; b < kHelpButtons; ++b)
        SetButtonText(b, kListingButtonTexts[b]);
    Str255 title;
    GetOrvalisString(kProgramTexts, kFoundWordsTitle, title);
    SetHelpWindowName(std::string(PStringView(title)));
    // A scoring choice of 0 means none has been made, so the first is stored before the points
    // pop-up is set up.
    if (GetPref(gThePreferences, kPrefSearchDictScoringChoice) == 0)
        ChangePref(PrefChange::kCallerMarks, kPrefSearchDictScoringChoice, 1);
    SetHelpPointsPopup();
    PutListing(listing);
    DrawHelpButtons();
    ExternalConsistifySearchDictShowLights();
}

// Grouping works on the text in the help window and not on the search's results, so each press
// starts from the order the last one left.
void ProcessSearchDictHelpButton(SInt16 which) {
    // The size buttons come before the test for text, so they change the setting even with an
    // empty listing.
    if (which == 3 || which == 4) {
        ApplyListingSize(which == 3 ? 1 : -1);
        return;
    }
    if (!gHelpWindowState.opened.window || !HelpWEHandle || WEGetTextLength(HelpWEHandle) == 0) return;
    if (which < kGroupByLetter || which > kGroupByScore) return;
    const std::string listing = ListingWithCapitals();
    const SInt16 choice = std::max<SInt16>(GetPref(gThePreferences, kPrefSearchDictScoringChoice), 1);
    std::string grouped;
    if (which == kGroupByLetter) {
        // The first button serves as the stop button while the letter groups are sorted, and its
        // own label returns whether the sort finishes or is stopped.
        SetButtonText(0, kStopSortingText);
        // A press inside the button stops the sorting; the groups not sorted keep their order.
        grouped = GroupListing(listing, which, choice, [](SInt16 group) {
            ShowSortingProgress(group);
            if (!Button()) return false;
            Point mouse{};
            // GetMouse answers in the coordinates of the current port, and the button's rectangle
            // is in those of the help window.
            const PortKeeper port(&gHelpWindowState.opened.window);
            GetMouse(&mouse);
            return PtInRect(mouse, &gHelpWindowState.buttonRect[0]) != 0;
        });
        SetButtonText(0, kListingButtonTexts[0]);
    } else {
        // No stop test is handed over here, since length and score groups are filled but not
        // sorted.
        grouped = GroupListing(listing, which, choice);
    }
    PutListing(grouped);
    DrawHelpButtons();
}

void SelectFoundWordInListing(const std::string& word) {
    // A Pascal string holds at most 255 characters, so a longer word is turned away rather than
    // cut and wrongly matched.
    if (!HelpWEHandle || word.empty() || word.size() > 255) return;
    Str255 pattern;
    SetPString(pattern, word);
    // The old selection is dropped first, so the word selected before does not stay marked when
    // the new one is not found.
    WESetSelection(0, 0, kWESelectSet, HelpWEHandle);
    SInt32 length = 0;
    const SInt32 found =
        FindNextInText(kSourceHelp, pattern, nullptr, 0, true, false, kFindExact, &length, nullptr);
    if (found < 0) return;
    const PortKeeper port(&gHelpWindowState.opened.window);
    WESetSelection(found, found + length, kWESelectSet, HelpWEHandle);
    GetCurrentHelpPos();
    SetHelpWindowScrolls();
    UpdateHelpWindow();
}
