// The find and replace window: opening and placing it, its items and what they do, its keys, the button
// labels that follow the modifier keys, and the three heights of its form.
#include "controls/control_drawing.h"
#include "controls/control_focus.h"
#include "controls/control_hit.h"
#include "controls/control_layout.h"
#include "controls/control_values.h"
#include "controls/edit_fields.h"
#include "controls/window_callbacks.h"
#include "foundation/checked_wrappers.h"
#include "foundation/dialog_size.h"
#include "foundation/event_state.h"
#include "foundation/program_colors.h"
#include "foundation/program_strings.h"
#include "foundation/string_drawing.h"
#include "foundation/window_placement.h"
#include "foundation/window_references.h"
#include "foundation/window_registry.h"
#include "macros/macro_windows.h"
#include "platform/drawing.h"
#include "platform/events.h"
#include "platform/memory.h"
#include "platform/pstring.h"
#include "platform/text_drawing.h"
#include "platform/windows.h"
#include "prefs/companion_records.h"
#include "prefs/prefs_changed.h"
#include "prefs/saved_window_places.h"
#include "resource_names.h"
#include "session/commands.h"
#include "session/prompter_calls.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"
#include "session/tool_window_opening.h"
#include "session/tool_window_opening_state.h"
#include "textengine/text_engine.h"
#include "texttools/find_replace.h"
#include "texttools/fuzzy_search.h"
#include "texttools/search_dictionary.h"
#include "texttools/search_texts.h"
#include "texttools/spelling_window.h"
#include "texttools/text_tool_window_guards.h"
#include "texttools/text_tool_windows.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace {

constexpr WindowReference kReference = kFindReplaceWindowReference;
constexpr SInt16 kDialogID = kFindReplaceDialogID;
constexpr SInt16 kTexts = kProgramTexts;

// Texts of string list 129.
enum : SInt16 {
    kFindText = 101,
    kFindAllText = 102,
    kReplaceAllText = 108,
    kFoundText = 182,
    kNotFoundText = 227,
    kFindPreviousText = 228,
    kOverwriteAllText = 229,
    kCheckNextText = 189,
    kEmptyPatternText = 230,
    kLearnWordText = 191,
    kOptionsTitleText = 198,
    kSpellingTitleText = 211,
};

constexpr SInt16 kPlainHeight = 195, kFoldedHeight = 211, kOpenHeight = 361;
constexpr SInt16 kMissingDialogWidth = 383, kMissingDialogHeight = 117;
// Both search fields are read up to this many bytes. FieldText's buffer is two bytes longer and
// zero filled, and a text of this length still fits a Str255.
constexpr SInt32 kLongestField = 254;
constexpr SInt16 kLettersColor = 33;

// The match kinds behind check boxes 32, 34 ... 46 and the classes behind 15-20.
bool* const kKindSettings[] = {&gFindReplaceWindowState.exact,      &gFindReplaceWindowState.transposed,
                               &gFindReplaceWindowState.extra,      &gFindReplaceWindowState.missing,
                               &gFindReplaceWindowState.misspelled, &gFindReplaceWindowState.partial,
                               &gFindReplaceWindowState.mixedUp,    &gFindReplaceWindowState.any};
// The order is that of the class check boxes, because SettingOf uses the item's distance from the
// first one as the index. ChosenLetters walks its own table of letters in the same order, so an
// entry added or moved here has to be added or moved there too.
bool* const kClassSettings[] = {&gFindReplaceWindowState.upperCase, &gFindReplaceWindowState.lowerCase,
                                &gFindReplaceWindowState.numeric,   &gFindReplaceWindowState.vowel,
                                &gFindReplaceWindowState.consonant, &gFindReplaceWindowState.other};

// Finds the setting behind a check box, or null for an item that has none.
// InitializeFindReplaceButtons runs it over a whole range of items and Toggle over whatever was
// clicked, so both depend on that null to pass over buttons, labels and fields.
bool* SettingOf(SInt16 item) {
    switch (item) {
    case kFindReplaceKeepCaseItem:
        return &gFindReplaceWindowState.maintainCase;
    case kFindReplaceWholeWordsItem:
        return &gFindReplaceWindowState.wholeWords;
    case kFindReplaceTranslucentItem:
        return &gFindReplaceWindowState.translucency.on;
    default:
        break;
    }
    if (item >= kFindReplaceFirstClassItem && item <= kFindReplaceLastClassItem)
        return kClassSettings[item - kFindReplaceFirstClassItem];
    // The kind check boxes stand on every second item number, so the distance from the first is
    // halved to give the index. A distance of 4 gives index 2, the extra setting, and 14 gives
    // index 7, the last of the eight. An odd distance is an item between two boxes and falls
    // through to null.
    if (item >= kFindReplaceFirstKindItem && item <= kFindReplaceFirstKindItem + 14 &&
        (item - kFindReplaceFirstKindItem) % 2 == 0)
        return kKindSettings[(item - kFindReplaceFirstKindItem) / 2];
    return nullptr;
}

std::string ProgramText(SInt16 index) {
    Str255 text;
    GetOrvalisString(kTexts, index, text);
    return std::string(PStringView(text));
}

// Writes to the dialog held in the window's record, so the window has to be open. Callers that may
// run without it, such as the timer's retitling and the running count, check for that first.
void SetTitle(SInt16 item, const std::string& title) {
    Str255 text;
    SetPString(text, title);
    SetMyControlTitle(kReference, gFindReplaceWindowState.opened.dialog, item, text);
}

} // namespace

// Only exactly 1 takes the singular, so the count shown before a replace all starts reads "0
// matches".
std::string MatchCountText(SInt32 count) {
    return std::to_string(count) + (count == 1 ? " match" : " matches");
}

namespace {

// The text is set while the item may still be hidden, and only then is the item shown, so an
// earlier result does not reappear for a moment. A key typed or a click in an edit field hides it
// again.
void ShowResult(const std::string& text) {
    SetTitle(kFindReplaceResultItem, text);
    MyHideControl(kReference, gFindReplaceWindowState.opened.dialog, kFindReplaceResultItem, false);
}

// The size dialog 156 gives the window; the classic size when the resource is missing.
Point DialogSize() {
    // A Point holds its vertical part first, so the height comes before the width.
    return DialogResourceSize(kDialogID, Point{kMissingDialogHeight, kMissingDialogWidth});
}

// A field that cannot be read counts as empty, which the searching buttons then refuse as an empty
// pattern. The length reported back is clamped to the range asked for, so the string is never
// built from bytes beyond the buffer.
std::string FieldText(SInt16 item) {
    char buffer[kLongestField + 2] = {};
    SInt32 length = kLongestField, total = 0;
    if (GetMyControlEditText(kReference, gFindReplaceWindowState.opened.dialog, item, 0, kLongestField,
                             buffer, &length, &total) != noErr)
        return {};
    return std::string(buffer, size_t(std::clamp<SInt32>(length, 0, kLongestField)));
}

// The record's texts follow the fields only when this runs, not at each key. Code that uses the
// find or replace text for a button has to call it first, as RunSearchButton does.
void ReadFields() {
    gFindReplaceWindowState.findText = FieldText(kFindReplaceFindField);
    gFindReplaceWindowState.replaceText = FieldText(kFindReplaceReplaceField);
}

// Keeps the dialog record's regions in step with the window's content after a change of size.
void RefitDialog() {
    MyDialogHandle dialog = gFindReplaceWindowState.opened.dialog;
    if (!dialog || !gFindReplaceWindowState.opened.window) return;
    GetPortBounds(GetWindowPort(gFindReplaceWindowState.opened.window), &dialog->bounds);
    // The bounds are moved so that their top left corner is 0, 0, which leaves only the size to
    // matter for both regions.
    OffsetRect(&dialog->bounds, SInt16(-dialog->bounds.left), SInt16(-dialog->bounds.top));
    if (dialog->boundsRgn) RectRgn(dialog->boundsRgn, &dialog->bounds);
    Rect inner = dialog->bounds;
    // The inner region leaves out 16 pixels at the top and 9 at the right. A content 383 wide and
    // 211 high gives an inner rectangle from 16 to 211 down and from 0 to 374 across.
    inner.top = SInt16(inner.top + 16);
    inner.right = SInt16(inner.right - 9);
    if (dialog->innerRgn) RectRgn(dialog->innerRgn, &inner);
}

void RedrawWindow() {
    if (gFindReplaceWindowState.opened.window)
        RedrawMyDialogWindow(kReference, gFindReplaceWindowState.opened.dialog);
}

// The approximate-match options show only for whole-word searches, open when they were left open.
void ShowOptionsGroup() {
    MyDialogHandle dialog = gFindReplaceWindowState.opened.dialog;
    const bool shown = gFindReplaceWindowState.wholeWords && !gFindReplaceWindowState.openForSpellCheck;
    // A hidden group is also folded, but otherDisclosed itself is left alone, so turning whole
    // words on again brings the options back as they were. The conditions here must agree with
    // those in GetFindReplaceWindowControlsHeight, or the window's height would not suit what it
    // shows.
    SetMyControlExpanded(kReference, dialog, kFindReplaceOptionsItem,
                         shown && gFindReplaceWindowState.otherDisclosed);
    MyHideControl(kReference, dialog, kFindReplaceOptionsItem, !shown);
}

bool FindAndReport(const FindTarget& target, bool backwards) {
    const bool found = FindInTarget(target, backwards);
    if (!found) SysBeep(1);
    ShowResult(ProgramText(found ? kFoundText : kNotFoundText));
    return found;
}

// The searching buttons refuse an empty pattern: every place would match it.
bool RefuseEmptyPattern() {
    // Tests the record's text and not the field, so it gives the right answer only after
    // ReadFields. True means the button must stop; the beep and the message have then already been
    // given.
    if (!gFindReplaceWindowState.findText.empty()) return false;
    SysBeep(1);
    ShowResult(ProgramText(kEmptyPatternText));
    return true;
}

// Runs one of the four search buttons: it picks the text, reads the fields, does the work and then
// brings the searched window up to date. The result is true only for a match by find or by replace
// and find; the all button reports its outcome as a count in the window instead.
bool RunSearchButton(SInt16 item, UInt16 modifiers) {
    // Only finding reaches the script while it scrolls; replacing waits for it to be editable.
    const FindTarget target =
        item == kFindReplaceFindItem ? PickSearchTarget(nullptr, false) : PickFindTarget(nullptr, false);
    // Without a searchable text the button does nothing at all, and the fields are not even read
    // into the record.
    if (target.source < 0) return false;
    ReadFields();
    const bool shift = modifiers & shiftKey, option = modifiers & optionKey;
    bool found = false;
    switch (item) {
    case kFindReplaceFindItem:
        if (RefuseEmptyPattern()) return false;
        found = FindAndReport(target, shift);
        break;
    case kFindReplaceReplaceFindItem:
        if (RefuseEmptyPattern()) return false;
        // Times kept: nothing is replaced and the search does not move on.
        if (!ReplaceTargetSelection(target, gFindReplaceWindowState.replaceText)) return false;
        found = FindAndReport(target, false);
        break;
    case kFindReplaceReplaceItem:
        // Replacing works on the present selection and does not look for the pattern, so an empty
        // find text is not refused here. It reports no match, which also keeps a caller from
        // taking it for a successful find.
        ReplaceTargetSelection(target, gFindReplaceWindowState.replaceText);
        return false;
    case kFindReplaceAllItem: {
        if (RefuseEmptyPattern()) return false;
        ShowResult(MatchCountText(0));
        const UInt16 word = MakeApproxMatchWord();
        // Option alone overwrites in place. Every other combination goes to DoFindAllCommand with
        // its modifiers, which replaces all with neither key and finds all with shift, so shift
        // and option together also find all.
        const SInt32 count =
            option && !shift
                ? OverwriteAllMatches(gFindReplaceWindowState.findText, gFindReplaceWindowState.replaceText,
                                      target, gFindReplaceWindowState.wholeWords, word)
                : DoFindAllCommand(gFindReplaceWindowState.findText, target,
                                   gFindReplaceWindowState.wholeWords, modifiers, word);
        ShowResult(MatchCountText(count));
        break;
    }
    default:
        return false;
    }
    // Reached after a search whether or not it matched, since a replacement before a failed search
    // has still changed the text. The refusals above return earlier, with the target untouched.
    UpdateFindTarget(target);
    return found;
}

void Toggle(SInt16 item) {
    bool* setting = SettingOf(item);
    // MouseInFindReplaceWindow hands over any item it has no other use for, so items without a
    // setting end here.
    if (!setting) return;
    *setting = !*setting;
    ExternalSetMyControlChecked(kReference, gFindReplaceWindowState.opened.dialog, item, *setting);
    if (item == kFindReplaceTranslucentItem)
        SetWindowAlpha(gFindReplaceWindowState.opened.window, *setting ? 0.5f : 1.0f);
    // Whole words decides whether the options exist in the form, so the group is shown or hidden
    // first and the window then takes the matching height and is redrawn.
    if (item == kFindReplaceWholeWordsItem) {
        ShowOptionsGroup();
        FindReplaceWindowBiggerSmaller();
    }
    // The letters item shows text derived from the class boxes, so it has to be drawn again after
    // any of them changes.
    if (item >= kFindReplaceFirstClassItem && item <= kFindReplaceLastClassItem) {
        if (MyControlItem* letters =
                ControlFromItemNum(gFindReplaceWindowState.opened.dialog, kFindReplaceLettersItem))
            DrawAMyDialogButton(kReference, gFindReplaceWindowState.opened.dialog, letters, false, false);
    }
}

SInt16 ItemAt(MyDialogHandle dialog, Point point) {
    return MyControlItemAt(dialog, point);
}

// The letters a search may substitute, in the order of the class check boxes.
std::string ChosenLetters() {
    static const char* const kLetters[] = {"ABCDEFGHIJKLMNOPQRSTUVWXYZ ",
                                           "abcdefghijklmnopqrstuvwxyz ",
                                           "01234567890 ",
                                           "aeiou ",
                                           "bcdfghjklmnpqrstvwxyz ",
                                           nullptr};
    // The result joins the letters of each class that is on, each ending in a space: numeric and
    // vowel together give "01234567890 aeiou ". With all six on it comes to 127 bytes, so it fits
    // the Str255 it is drawn from.
    std::string out;
    for (size_t i = 0; i < std::size(kClassSettings); ++i) {
        if (!*kClassSettings[i]) continue;
        if (kLetters[i]) {
            out += kLetters[i];
        } else {
            // The last class has no fixed string. It takes the 32 characters from ! to ~ that are
            // neither letters nor digits, and then character 127.
            for (char c = '!'; c <= '~'; ++c)
                if (!std::isalnum(static_cast<unsigned char>(c))) out += c;
            out += char(127);
        }
    }
    return out;
}

// The callback for the dialog's user items. It lets through only the letters item, and nothing in
// the spelling form, where the class boxes it reflects are inactive.
void DrawLettersItem(MyControlItem* record, bool, const Rect* rect) {
    if (!record || record->itemNumber != kFindReplaceLettersItem || gFindReplaceWindowState.openForSpellCheck)
        return;
    DrawFindReplaceUserItemCallback(kFindReplaceLettersItem, gFindReplaceWindowState.opened.dialog, rect);
}

} // namespace

void UpdateFindTarget(const FindTarget& target) {
    WindowPtr window = nullptr;
    switch (target.source) {
    case kSourceScript:
        // The position has to be read again before the scroll bar is set, because the bar is set
        // from it. The edit window below keeps the same order.
        GetCurrentScrollPos();
        SetScrollWindowScrolls();
        window = RegisteredWindowPtr(kPrompterWindowReference);
        break;
    case kSourceEditWindow:
        GetCurrentEditPos();
        SetEditWindowScrolls();
        window = RegisteredWindowPtr(kEditWindowReference);
        break;
    case kSourceMacroEditor:
        GetCurrentMacroEditorPos();
        window = RegisteredWindowPtr(kMacroEditorWindowReference);
        break;
    // Any other source leaves the window null, so nothing is flushed for it.
    default:
        break;
    }
    // The text drew its new selection into its port; nothing else shows that window again while the
    // search window keeps the clicks.
    if (window) QDFlushPortBuffer(GetWindowPort(window), nullptr);
}

SInt16 GetFindReplaceWindowControlsHeight() {
    // The spelling form is always 195 high, even when whole words is on and the options were left
    // open. In the find form whole words gives 211 folded or 361 open.
    if (!gFindReplaceWindowState.wholeWords || gFindReplaceWindowState.openForSpellCheck) return kPlainHeight;
    return gFindReplaceWindowState.otherDisclosed ? kOpenHeight : kFoldedHeight;
}

void InitializeFindReplaceButtons(MyDialogHandle dialog) {
    if (!dialog) return;
    for (SInt16 item : {SInt16(10), SInt16(11), SInt16(22)})
        if (MyControlItem* record = ControlFromItemNum(dialog, item)) record->value = 1;
    if (MyControlItem* record = ControlFromItemNum(dialog, kFindReplaceFindItem)) record->value = 5;
    // The loop covers all items from 1 to the last option, so every check box starts out showing
    // its stored setting without a separate list to keep up to date.
    for (SInt16 item = 1; item <= kFindReplaceLastOptionItem; ++item)
        if (bool* setting = SettingOf(item)) ExternalSetMyControlChecked(kReference, dialog, item, *setting);
    SetMyControlEditText(kReference, dialog, kFindReplaceReplaceField,
                         gFindReplaceWindowState.replaceText.data(),
                         SInt32(gFindReplaceWindowState.replaceText.size()), kMyEditText);
    SetMyControlEditText(kReference, dialog, kFindReplaceFindField, gFindReplaceWindowState.findText.data(),
                         SInt32(gFindReplaceWindowState.findText.size()), kMyEditText);
    // The find field gets the focus with the range from 0 to the end of its text, so the whole
    // pattern from the last search is selected when the window opens.
    SetMyControlEditFocus(kReference, dialog, kFindReplaceFindField, true);
    SetMyControlEditSetPosition(kReference, dialog, kFindReplaceFindField, 0,
                                SInt32(gFindReplaceWindowState.findText.size()));
    MyHideControl(kReference, dialog, kFindReplaceResultItem, true);
    MyHideControl(kReference, dialog, kFindReplaceCountLabelItem, true);
    // The options item becomes a container before the option items are put into it below.
    // ShowOptionsGroup then has to deal with this one item only, and it depends on this having
    // been done.
    SetMyControlKind(kReference, dialog, kFindReplaceOptionsItem, kMyContainer, 0);
    Str255 title;
    GetOrvalisString(kTexts, kOptionsTitleText, title);
    SetMyControlTitle(kReference, dialog, kFindReplaceOptionsItem, title);
    for (SInt16 item = kFindReplaceFirstOptionItem; item <= kFindReplaceLastOptionItem; ++item)
        SetMyControlContainer(kReference, dialog, item, kFindReplaceOptionsItem, 0, false);
}

void ShowHideFindReplaceButtons(MyDialogHandle dialog, bool spellingForm) {
    // The kind check boxes are not among these items: they sit in the options group, which
    // ShowOptionsGroup hides as a whole in the spelling form.
    for (SInt16 item : {SInt16(kFindReplaceKeepCaseItem), SInt16(kFindReplaceWholeWordsItem), SInt16(10),
                        SInt16(kFindReplaceClassesLabelItem)})
        SetMyControlInactive(kReference, dialog, item, spellingForm);
    for (SInt16 item = kFindReplaceFirstClassItem; item <= kFindReplaceLastClassItem; ++item)
        SetMyControlInactive(kReference, dialog, item, spellingForm);
    // The spelling form's items are taken as one unbroken run of numbers and get the opposite
    // flag, so one set is active exactly when the other is not.
    for (SInt16 item = kSpellWordLabelItem; item <= kSpellShowIgnoredItem; ++item)
        SetMyControlInactive(kReference, dialog, item, !spellingForm);
}

void OpenFindReplaceWindow() {
    // Both forms share one window, so an open spelling form is closed before the find form can
    // take its place. An open find form is only brought to the front, with its fields left as they
    // are.
    if (gFindReplaceWindowState.opened.window && gFindReplaceWindowState.openForSpellCheck)
        CloseFindReplaceWindow(0);
    if (gFindReplaceWindowState.opened.window) {
        SelectWindow(gFindReplaceWindowState.opened.window);
        return;
    }
    OpenFindReplaceForm(false);
}

void MacroOpensFindReplace() {
    // Opened afresh, so that it shows the find texts as they are now.
    if (gFindReplaceWindowState.opened.window) CloseFindReplaceWindow(0);
    OpenFindReplaceWindow();
}

bool OpenFindReplaceForm(bool spellingForm) {
    // The second test covers the time while the window is still being opened, when a further
    // request could otherwise start a second opening.
    if (gFindReplaceWindowState.opened.window || gOpeningToolWindow[kReference]) return false;
    // The form goes with the window; a window that could not open leaves the find form.
    gFindReplaceWindowState.openForSpellCheck = spellingForm;
    // The form is already recorded at this point because FindReplaceWindowPlace and
    // SetUpFindReplaceWindow read it while the window opens, for the height, the title and the
    // items.
    if (OpenToolWindow(kReference)) return true;
    gFindReplaceWindowState.openForSpellCheck = false;
    return false;
}

Rect FindReplaceWindowPlace(WindowPtr window) {
    // A place saved before keeps its corner; the size always comes from the form.
    Rect place = SavedOrCentredPlace(kPlaceFindReplace, DialogSize());
    // The height is set before the place is fitted to the screens, so the fit is made for the real
    // size. A saved top of 100 with the options folded gives a bottom of 311.
    place.bottom = SInt16(place.top + GetFindReplaceWindowControlsHeight());
    place = PlaceWindowInsideScreens(window, place);
    SetWindowPlace(gPositionPreferences, kPlaceFindReplace, place);
    return place;
}

bool SetUpFindReplaceWindow(WindowPtr window) {
    const bool spellingForm = gFindReplaceWindowState.openForSpellCheck;
    if (spellingForm) {
        Str255 title;
        if (GetOrvalisString(kTexts, kSpellingTitleText, title)) SetWTitle(window, title);
    }
    MyWindowCallbacks callbacks;
    callbacks.userItem = DrawLettersItem;
    SetMyWindowCallbacks(kReference, callbacks);
    InitializeFindReplaceButtons(gFindReplaceWindowState.opened.dialog);
    ShowHideFindReplaceButtons(gFindReplaceWindowState.opened.dialog, spellingForm);
    // The spelling form is filled in only after the shared items are set up and the right set is
    // active. ShowOptionsGroup comes last, as it needs the container made by
    // InitializeFindReplaceButtons.
    if (spellingForm) InitializeSpellingForm(gFindReplaceWindowState.opened.dialog);
    ShowOptionsGroup();
    return true;
}

void FindReplaceWindowShown(WindowPtr) {
    RedrawWindow();
    // The remembered label starts as the plain find label. In the find form with no modifier held
    // the next timer tick therefore changes nothing, while in the spelling form it differs from
    // the wanted label and both buttons are retitled.
    gFindReplaceWindowState.findMessage = kFindText;
    gFindReplaceWindowState.forgetWordMessage = kLearnWordText;
}

void CloseFindReplaceWindow(SInt16 alreadyGone) {
    CloseToolWindow(kReference, alreadyGone != 0);
}

void TearDownFindReplaceWindow() {
    if (gSearchDictWindowState.showWhat == 3) gSearchDictWindowState.showWhat = 0;
    // The flag still tells which form is closing, so it is read before it is cleared. Clearing it
    // makes the find form the default for the next opening.
    if (gFindReplaceWindowState.openForSpellCheck) ForgetSpellingForm();
    gFindReplaceWindowState.openForSpellCheck = false;
}

void FindReplaceWindowBiggerSmaller() {
    WindowPtr window = gFindReplaceWindowState.opened.window;
    if (!window) return;
    Rect content;
    GetWindowBounds(window, kWindowContentRgn, &content);
    const SInt16 height = GetFindReplaceWindowControlsHeight();
    // A window already at the right height is neither moved nor saved again, but its regions and
    // drawing are still refreshed, since the items may have changed.
    if (RectHeight(content) != height) {
        Rect place = content;
        place.bottom = SInt16(place.top + height);
        const Rect screen = GetAvailableBounds(
            gFindReplaceWindowState.opened.device ? gFindReplaceWindowState.opened.device : GetMainDevice());
        // On a screen ending at 800, a window with its top at 500 that grows to 361 would end at
        // 861, so it moves up by 61 to a top of 439. A window that fits stays where it is.
        if (place.bottom > screen.bottom) OffsetRect(&place, 0, SInt16(screen.bottom - place.bottom));
        // The move comes before the growth, so the window does not reach past the screen's bottom
        // in between. The false leaves its place among the other windows unchanged.
        MoveWindow(window, place.left, place.top, false);
        SizeWindow(window, RectWidth(place), height, true);
        SetWindowPlace(gPositionPreferences, kPlaceFindReplace, place);
        MarkPlacesChanged();
    }
    RefitDialog();
    RedrawWindow();
}

// The sizes passed in are not used, because RefitDialog reads the window's own bounds.
void NewFindReplaceWindowSize(SInt16, SInt16) {
    RefitDialog();
}

void UpdateFindReplaceWindow() {
    if (gFindReplaceWindowState.opened.dialog)
        UpdateMyDialogWindow(kReference, gFindReplaceWindowState.opened.dialog, 0);
}

void DrawFindReplaceUserItemCallback(SInt16 item, MyDialogHandle, const Rect* rect) {
    if (item != kFindReplaceLettersItem || !rect) return;
    GrafPtr port = nullptr;
    GetPort(&port);
    // The port's font, size, face and colour are shared with whatever is drawn next, so they are
    // kept here and put back at the end.
    const SInt16 font = GetPortTextFont(port), size = GetPortTextSize(port), face = GetPortTextFace(port);
    RGBColor ink;
    GetForeColor(&ink);
    TextFont(systemFont);
    TextSize(12);
    TextFace(0);
    RGBColor colour{};
    if (GetOVColor(kLettersColor, &colour, 0)) RGBForeColor(&colour);
    // The old letters are erased first, or those of a class just turned off would stay visible.
    EraseRect(rect);
    Str255 letters;
    SetPString(letters, ChosenLetters());
    DrawStringInBox(rect, letters, 0, 100, false);
    TextFont(font);
    TextSize(size);
    TextFace(face);
    RGBForeColor(&ink);
}

void RetitleFindReplaceButtons(UInt16 modifiers) {
    if (!gFindReplaceWindowState.opened.window || !gFindReplaceWindowState.opened.dialog) return;
    // Which labels the buttons want: remembered by the label that tells the cases apart.
    SInt16 find = kFindText, all = kReplaceAllText, wanted = kFindText;
    if (gFindReplaceWindowState.openForSpellCheck) {
        // The spelling form's fourth button selects every misspelt word; it replaces none.
        find = wanted = kCheckNextText;
        all = kFindAllText;
    } else if (modifiers & shiftKey) {
        // Shift is tested before option, so with both held the labels are those of shift. This
        // matches RunSearchButton, where shift makes find go backwards and makes the all button
        // find all whether or not option is down.
        find = wanted = kFindPreviousText;
        all = kFindAllText;
    } else if (modifiers & optionKey) {
        all = wanted = kOverwriteAllText;
    }
    // This has to come before the early return below, because in the spelling form the wanted
    // label stays the same while the modifiers can still change the learn button.
    if (gFindReplaceWindowState.openForSpellCheck) RetitleSpellingLearnButton(modifiers);
    // Without this test both titles would be set again on every timer tick.
    if (wanted == gFindReplaceWindowState.findMessage) return;
    gFindReplaceWindowState.findMessage = wanted;
    SetTitle(kFindReplaceFindItem, ProgramText(find));
    SetTitle(kFindReplaceAllItem, ProgramText(all));
}

bool MouseInFindReplaceWindow(const EventRecord& event, MyDialogHandle dialog, Point point, SInt16 item) {
    // A dialog that is not the open window's is refused, so a late call with an old one does
    // nothing.
    if (!dialog || dialog != gFindReplaceWindowState.opened.dialog) return false;
    // Item 0 means a real click, which is located and tracked first. Any other number goes
    // straight to the item's action, which is how the Return key runs find.
    if (item == 0) {
        item = ItemAt(dialog, point);
        MyControlItem* record = ControlFromItemNum(dialog, item);
        if (!record) return false;
        const UInt16 kind = record->kind & kMyKindMask;
        if (kind == kMyEditText) {
            MyHideControl(kReference, dialog, kFindReplaceResultItem, true);
            MyHideControl(kReference, dialog, kFindReplaceCountLabelItem, true);
        }
        if (TrackAMyDialogButton(kReference, dialog, gHasfocus, &event, record, point) == 0) return false;
        // A click in a field is complete once it has been tracked, as a field has no command to
        // run.
        if (kind == kMyEditText) return false;
        // The window may have been closed while the button was held.
        if (dialog != gFindReplaceWindowState.opened.dialog) return false;
    }
    // In the spelling form SpellingFormItem gets the item first, and what it takes goes no further
    // and reports no match. Only what it leaves is handled as in the find form.
    if (gFindReplaceWindowState.openForSpellCheck && SpellingFormItem(item, event.modifiers)) return false;
    if (item >= kFindReplaceFindItem && item <= kFindReplaceAllItem) {
        const bool found = RunSearchButton(item, event.modifiers);
        return found && (item == kFindReplaceFindItem || item == kFindReplaceReplaceFindItem);
    }
    if (item == kFindReplaceOptionsItem) {
        // The setting is flipped first because both the group and the window's height are worked
        // out from it.
        gFindReplaceWindowState.otherDisclosed = !gFindReplaceWindowState.otherDisclosed;
        ShowOptionsGroup();
        FindReplaceWindowBiggerSmaller();
        return false;
    }
    Toggle(item);
    return false;
}

void KeyInFindReplaceWindow(const EventRecord& event, WindowReference reference, MyDialogRec* dialog,
                            const PlatformEvent& key) {
    switch (key.charCode) {
    case kReturnCharCode:
    case kEnterCharCode: {
        // A Return that arrives while an earlier one is still running its search is dropped, so
        // searches started from the keyboard do not nest.
        if (gFindReplaceRunningReturn) return;
        gFindReplaceRunningReturn = true;
        EventRecord press = event;
        // The event is copied so that it can carry the modifiers held with this key. Shift and
        // Return together therefore search backwards.
        press.modifiers = key.modifiers;
        const bool found = MouseInFindReplaceWindow(press, dialog, Point{}, kFindReplaceFindItem);
        gFindReplaceRunningReturn = false;
        // Only a match closes the window. After a failed search it stays open with its message,
        // and in the spelling form it stays open whenever SpellingFormItem has taken the item.
        if (found) CloseFindReplaceWindow(0);
        return;
    }
    default:
        // A typed key may change the pattern, so the result of the last search is hidden before
        // the key reaches the field.
        MyHideControl(reference, dialog, kFindReplaceResultItem, true);
        MyHideControl(reference, dialog, kFindReplaceCountLabelItem, true);
        KeyInMyEditField(reference, dialog, key.charCode, key.modifiers);
        return;
    }
}

void ShowFindReplaceCount(SInt32 count) {
    if (!gFindReplaceWindowState.opened.window || !gFindReplaceWindowState.opened.dialog) return;
    ShowResult(MatchCountText(count));
    // The count changes in the middle of a long run, so the port is flushed at once to bring it to
    // the screen without waiting for the run to end.
    QDFlushPortBuffer(GetWindowPort(gFindReplaceWindowState.opened.window), nullptr);
}

// The modifiers come from curEvent and not from the event passed in. Item 0 asks for the point to
// be looked up and tracked.
void FindReplaceWindowClick(const PlatformEvent&, Point point) {
    if (gFindReplaceWindowState.opened.dialog)
        MouseInFindReplaceWindow(curEvent, gFindReplaceWindowState.opened.dialog, point, 0);
}
