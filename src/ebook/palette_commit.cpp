// Committing a typed field of the format palette: the text is read, limited and written into the
// preferences, the prompter's geometry or the edited book, recorded where the palette keeps recent values,
// and the panel that shows it is brought up to date. Sizes go through the Size menu's command.
#include "controls/edit_fields.h"
#include "ebook/book_navigation.h"
#include "ebook/book_text_fields.h"
#include "ebook/ebook.h"
#include "ebook/ebook_globals.h"
#include "ebook/ebook_windows.h"
#include "ebook/format_palette.h"
#include "ebook/palette_items.h"
#include "ebook/palette_refreshers.h"
#include "ebook/recent_items.h"
#include "foundation/error_dialog.h"
#include "foundation/window_references.h"
#include "foundation/window_registry.h"
#include "platform/memory.h"
#include "platform/pstring.h"
#include "prefs/prefs_changed.h"
#include "prefs/prefs_fields.h"
#include "resource_names.h"
#include "session/commands.h"
#include "session/macro_state.h"
#include "session/prompter_calls.h"
#include "session/prompter_state.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"
#include "textengine/text_effect_globals.h"
#include "textengine/text_engine.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>
#include <string>

namespace {

constexpr WindowReference kPalette = kFormatPalWindowReference;
// The greatest SInt16. Limits below zero use its negative, so a coordinate typed into these fields
// is never stored as -32768 and changing its sign cannot overflow 16 bits.
constexpr SInt32 kMostCoordinate = 32767;
// The Size command reads 32000 and above as its step codes (32001 one point smaller, 32002 larger), so a
// typed size stays below them.
constexpr SInt32 kLargestTypedSize = 31999;

// The low bound must not exceed the high one, as std::clamp is undefined otherwise. Callers whose
// upper bound comes from a count first make sure the count is at least 1 or raise the bound to the
// low one.
SInt32 Clamp(SInt32 n, SInt32 low, SInt32 high) {
    return std::clamp(n, low, high);
}

// Gives the field's text as a string, empty when the control yields no handle. The handle is owned
// here: its bytes are copied by size, since a handle's text has no terminator, and only then is it
// disposed.
std::string ReadText(SInt16 item) {
    Handle text = GetNewTextHandleFromEditControl(nullptr, kPalette, gFormatPaletteState.opened.dialog, item);
    if (!text) return {};
    std::string out(*text, size_t(GetHandleSize(text)));
    DisposeHandle(text);
    return out;
}

// The field's whole number, the text cut at its first period. An empty field or one that holds no number
// is not read, so that it never commits as 0.
bool ReadNumber(SInt16 item, SInt32* n) {
    // Traced: " 12.7 " is cut to " 12", trimmed to "12" and gives 12; "+5" gives 5; ".5" is cut to
    // nothing and is refused; "12a" is refused because parsing stops before the end. On a refusal
    // *n keeps the value the caller gave it.
    std::string text = ReadText(item);
    text = text.substr(0, text.find('.'));
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return false;
    const size_t last = text.find_last_not_of(" \t");
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    // std::from_chars accepts a minus sign but no plus sign, so a leading plus is stepped over
    // here.
    if (*begin == '+') ++begin;
    long long value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    // Both tests are needed. A lone "+" leaves an empty range, where parsing stops at the end yet
    // reports an error. A number too long for 64 bits is let through, to be limited rather than
    // refused.
    if (stop != end || (error != std::errc() && error != std::errc::result_out_of_range)) return false;
    // On overflow std::from_chars leaves the value untouched, here 0, so the sign picks the
    // extreme. The clamp that follows then brings it into 32 bits: twenty nines become 2147483647.
    if (error == std::errc::result_out_of_range) value = *begin == '-' ? LLONG_MIN : LLONG_MAX;
    *n = SInt32(std::clamp<long long>(value, INT32_MIN, INT32_MAX));
    return true;
}

// Callers also turn away a result of 0, so an entry that fails to read and one that reads as zero
// both leave the stored value alone.
bool ReadFixed(SInt16 item, Fixed* n) {
    return GetMyControlEditFixed(kPalette, gFormatPaletteState.opened.dialog, item, 0, 32768, n) == noErr;
}

void ShowNumber(SInt16 item, SInt32 n) {
    SetMyControlEditNum(kPalette, gFormatPaletteState.opened.dialog, item, n, kMyEditText);
}

// Re-lays out the prompter for the size it has.
void Relayout() {
    // Without a prompter window nothing is laid out. Callers have stored their new values before
    // they come here, so those values hold either way.
    if (!RegisteredWindowPtr(kPrompterWindowReference)) return;
    Rect bounds{};
    GetWindowBoundsNormalized(RegisteredWindowPtr(kPrompterWindowReference), kWindowContentRgn, &bounds);
    ShortNewScrollWindowSize(RectWidth(bounds), RectHeight(bounds));
}

// Acts in show mode only, so a caller may flip without testing the mode itself.
void Flip(SInt16 on) {
    if (gShow.mode) FlipScreenRects(on);
}

// The script's length in bytes, 0 when no text is loaded. Offset limits are built on it, so those
// callers must cope with an empty script.
SInt32 ScriptSize() {
    return myTextResource ? SInt32(GetHandleSize(myTextResource)) : 0;
}

// The size travels to the Size command through gGlobalSize, which is borrowed for the call and put
// back afterwards. Zero or unreadable text leaves everything as it was; a negative entry becomes 1
// and 40000 becomes 31999.
void SizeField(MyDialogHandle dialog, SInt16 item) {
    SInt32 n = 0;
    if (!ReadNumber(item, &n) || n == 0) return;
    const SInt16 before = gGlobalSize;
    gGlobalSize = SInt16(Clamp(n, 1, kLargestTypedSize));
    // Directs the command at the prompter while the palette is the window being typed in. It must
    // go back to 0 straight after the call, or later commands would be directed there too.
    gForceCommandFromMacro = kPrompterWindowReference;
    DoCommand(MakeMenuCommand(kSizeMenuID, 0));
    gForceCommandFromMacro = 0;
    // The recent list takes the limited size from gGlobalSize, so this has to come before the old
    // value is restored.
    AddToRecentLongs(gFMRecentItems.charSizes, 8, 1, gGlobalSize);
    gGlobalSize = before;
    ConsistifyRecentItems(dialog, 1);
    ConsistifyFormatChar(dialog, 2);
}

// Stores the spacing in the prompter's format preference and, when a prompter text exists, lays
// that text out again. Zero is ignored; a negative entry becomes 1.
void SpacingField(MyDialogHandle dialog, SInt16 item) {
    SInt32 n = 0;
    if (!ReadNumber(item, &n) || n == 0) return;
    const SInt16 spacing = SInt16(Clamp(n, 1, kMostCoordinate));
    // The preference is one block, so it is read whole, changed in one member and written back.
    // The other format settings survive that way.
    TextFormatBlock format = GetPref(gThePreferences, kPrefPrompterFormat);
    format.lineSpacing = spacing;
    ChangePref(kPrefPrompterFormat, format);
    // The new spacing is applied before the text is recalculated, and the scroll range and
    // position are worked out from the recalculated text before the window is redrawn. Without a
    // prompter text the preference alone changes.
    if (ScrollWEHandle) {
        SetScrollSpacing();
        WECalText(ScrollWEHandle);
        ScrollRecalText();
        SetScrollWindowScrolls();
        GetCurrentScrollPos();
        UpdateScrollWindow();
    }
    AddToRecentLongs(gFMRecentItems.spacings, 6, 1, spacing);
    ConsistifyRecentItems(dialog, 1 << 7);
    ConsistifyFormatPage(dialog, 1 << 14);
}

// Each shadow distance lives twice, in a global and in a preference, and both are set before the
// new layout. An entry of 0 is ignored, so a shadow cannot be removed by typing 0 here.
void ShadowField(SInt16 item) {
    Fixed n = 0;
    if (!ReadFixed(item, &n) || n == 0) return;
    if (item == kPalShadowHeightItem) {
        gDropHeight = n;
        ChangePref(kPrefDropShadowV, n);
    } else {
        gDropWidth = n;
        ChangePref(kPrefDropShadowH, n);
    }
    Relayout();
}

// Moves the cue box to the typed top and keeps its height. Unlike the size and spacing fields it
// accepts 0, which is a valid position; negative entries become 0.
void CueField(MyDialogHandle dialog, SInt16 item) {
    SInt32 n = 0;
    if (!ReadNumber(item, &n)) return;
    n = Clamp(n, 0, kMostCoordinate);
    Rect cue = GetPref(gThePreferences, kPrefCueRect);
    // The bottom is worked out while cue.top still holds the old value. A cue from 100 to 140 with
    // 250 typed gets the bottom 140 + (250 - 100) = 290. Near 32767 the bottom is held at the
    // limit, so there the box loses height.
    cue.bottom = SInt16(Clamp(cue.bottom + (n - cue.top), -kMostCoordinate, kMostCoordinate));
    cue.top = SInt16(n);
    ChangePref(kPrefCueRect, cue);
    // The prompter is laid out again only for this kind of cue position; for the others the
    // preference is stored and the panel refreshed.
    if (GetPref(gThePreferences, kPrefCuePositionKind) == 7) {
        Flip(0);
        Relayout();
    }
    ConsistifyFormatLayout(dialog, 16);
}

// One side of a rectangle typed in a field (0 top, 1 left, 2 height, 3 width): moving the top or left
// keeps the size; every coordinate stays within the 16-bit range and a size is never negative.
Rect ApplyRectField(Rect r, int side, SInt32 n) {
    // Sums are formed in 32 bits and limited before they are narrowed, so a far coordinate stops
    // at the edge instead of wrapping to the opposite sign.
    auto coordinate = [](SInt32 v) { return SInt16(Clamp(v, -kMostCoordinate, kMostCoordinate)); };
    switch (side) {
    case 0: // top, keeping the height
        n = Clamp(n, -kMostCoordinate, kMostCoordinate);
        // The opposite edge is moved first, because it needs the old top. With top 10, bottom 110
        // and 50 typed, the bottom becomes 110 + 50 - 10 = 150 and the height stays 100. The left
        // case works the same way.
        r.bottom = coordinate(SInt32(r.bottom) + n - r.top);
        r.top = SInt16(n);
        break;
    case 1: // left, keeping the width
        n = Clamp(n, -kMostCoordinate, kMostCoordinate);
        r.right = coordinate(SInt32(r.right) + n - r.left);
        r.left = SInt16(n);
        break;
    case 2: // height
        // The top stays put and the bottom follows: top 20 with height 300 gives bottom 320. A
        // negative height counts as 0, which leaves an empty rectangle.
        r.bottom = coordinate(SInt32(r.top) + Clamp(n, 0, kMostCoordinate));
        break;
    default: // width
        r.right = coordinate(SInt32(r.left) + Clamp(n, 0, kMostCoordinate));
        break;
    }
    return r;
}

// Changes one side of the text box, carries the cue box along and lays the prompter out again. The
// old rectangle is kept aside because the cue adjustment needs both the old and the new one.
void TextRectField(MyDialogHandle dialog, SInt16 item) {
    SInt32 n = 0;
    if (!ReadNumber(item, &n)) return;
    MarkPrefsChanged();
    const Rect old = GetPref(gThePreferences, kPrefTextBoxRect);
    // In show mode the working rectangle is changed as it stands after the flip. Otherwise it is
    // first loaded from the preference, so that the edit starts from the stored box.
    if (gShow.mode)
        Flip(0);
    else
        gScrollStartScrollingRect = old;
    // The four fields of a rectangle are numbered three apart, so the distance from the first
    // divided by 3 gives the side: 0, 3, 6 and 9 become top, left, height and width. Renumbering
    // these items would break this.
    gScrollStartScrollingRect = ApplyRectField(gScrollStartScrollingRect, (item - kPalTextBoxTopItem) / 3, n);
    Rect cue = GetPref(gThePreferences, kPrefCueRect);
    AdjustRectCue(&old, &gScrollStartScrollingRect, &cue);
    // Both rectangles are stored before the layout runs, so that it does not work with the new
    // text box beside the old cue.
    ChangePref(kPrefCueRect, cue);
    ChangePref(kPrefTextBoxRect, gScrollStartScrollingRect);
    Relayout();
    // Only the width field records the rectangle among the recent ones; edits of the top, left or
    // height add no entry.
    if (item == kPalTextBoxWidthItem) {
        AddToRecentRects(gFMRecentItems.textRects, 2, 1, gScrollStartScrollingRect);
        ConsistifyRecentItems(dialog, 1 << 13);
    }
}

// Works like the text box field, with the same item spacing of three, but touches no cue box.
void PictureRectField(MyDialogHandle dialog, SInt16 item) {
    SInt32 n = 0;
    if (!ReadNumber(item, &n)) return;
    MarkPrefsChanged();
    Flip(0);
    if (!gShow.mode) gScrollStartPictureRect = GetPref(gThePreferences, kPrefPictureRect);
    gScrollStartPictureRect = ApplyRectField(gScrollStartPictureRect, (item - kPalPictureBoxTopItem) / 3, n);
    // A typed rectangle replaces any preset placement, so the position preference is set to -1
    // along with the new rectangle.
    ChangePref(kPrefPicturePosition, -1);
    ChangePref(kPrefPictureRect, gScrollStartPictureRect);
    // With background kind 0 the rectangle is only stored and the prompter is left as it is.
    if (GetPref(gThePreferences, kPrefBackgroundKind) != 0) Relayout();
    if (item == kPalPictureBoxWidthItem) {
        AddToRecentRects(gFMRecentItems.pictureRects, 2, 1, gScrollStartPictureRect);
        ConsistifyRecentItems(dialog, 1 << 14);
    }
}

// ---- The book ----

// A book text kept in a handle word: replaced by the field's text, the old one kept when no new one is made.
void TextHandleField(Handle record, SInt32 word, SInt16 item) {
    // Ownership of the new handle passes to the record, so it is not disposed here. The new text
    // is obtained before the old is released, so a failure leaves the record with a handle that is
    // still valid.
    if (!record) return;
    Handle old = GetRecordHandle(record, word);
    Handle text = GetNewTextHandleFromEditControl(nullptr, kPalette, gFormatPaletteState.opened.dialog, item);
    if (!text) return;
    if (old) DisposeBookHandle(old);
    SetRecordHandle(record, word, text);
}

// Null unless both the current section and the current chapter lie within the book's counts, so
// callers must test the result. Indices start at 0: with 3 chapters, 0 to 2 are accepted.
eBookChapter CurrentChapter() {
    const SInt32 section = GetRecordWord(myeBookGlobal, kBookCurrentSection);
    const SInt32 chapter = GetRecordWord(myeBookGlobal, kBookCurrentChapter);
    if (section < 0 || section >= GetRecordWord(myeBookGlobal, kBookSectionCount)) return nullptr;
    if (chapter < 0 || chapter >= GetRecordWord(myeBookGlobal, kBookChapterCount)) return nullptr;
    return GeteBookChapter(myeBookGlobal, nullptr, chapter);
}

// An offset into the script. One outside the script is not taken: the error reporter says so, naming the
// offsets the script holds, and the caller shows again what is held.
bool ReadOffset(SInt16 item, SInt32* n) {
    // A script of 500 characters accepts 0 to 499; an empty one accepts only 0. Text that is no
    // number fails without a message. After a range error *n already holds the refused number, so
    // callers must not use it when the result is false.
    if (!ReadNumber(item, n)) return false;
    const SInt32 last = std::max<SInt32>(ScriptSize() - 1, 0);
    if (*n >= 0 && *n <= last) return true;
    DoErrorMessageText(std::to_string(*n) + " is outside the script, whose characters are numbered 0 to " +
                       std::to_string(last) + ".");
    return false;
}

// Handles three sorts of chapter field: the opening and closing texts, the chapter number, which
// moves the book there, and the two offsets, which change the current chapter's range.
void ChapterField(MyDialogHandle dialog, SInt16 item) {
    if (item == kPalChapterOpeningItem || item == kPalChapterClosingItem) {
        TextHandleField(CurrentChapter(), item == kPalChapterOpeningItem ? kChapterName : kChapterDescription,
                        item);
        return;
    }
    SInt32 n = 0;
    if (item == kPalChapterItem) {
        // Chapters are typed from 1 up to the count. Any other number is ignored rather than
        // limited, so a slip does not move the book.
        if (ReadNumber(item, &n) && n >= 1 && n <= GetRecordWord(myeBookGlobal, kBookChapterCount))
            ChangeToCharacter(-1, n, -1, -1);
        return;
    }
    if (!ReadOffset(item, &n)) {
        // Nothing was stored, so this puts the held offsets back in place of the refused text.
        ConsistifyeBookChapters(dialog, 31);
        return;
    }
    eBookChapter chapter = CurrentChapter();
    if (!chapter) return;
    SetRecordWord(chapter, item == kPalChapterFromItem ? kChapterFirstOffset : kChapterLastOffset, n);
    // Validation runs after the write and before the refresh, so the panel shows the offsets as
    // validation leaves them, which need not be the number typed.
    ValidateChapters(myeBookGlobal);
    ConsistifyeBookChapters(dialog, 31);
}

// The first page number is stored in the section, a typed page number moves the book, and the
// remaining items set one end of a page's range in the script.
void SectionField(SInt16 item) {
    SInt32 n = 0;
    const SInt32 index = GetRecordWord(myeBookGlobal, kBookCurrentSection);
    if (item == kPalSectionFirstNumberItem || item == kPalPageNumberItem) {
        if (!ReadNumber(item, &n)) return;
        eBookSection section = GeteBookSection(myeBookGlobal, defaulteBook, index);
        if (!section) return;
        if (item == kPalSectionFirstNumberItem) {
            SetRecordWord(section, kSectionFirstPageNumber, n);
            return;
        }
        const SInt32 first = GetRecordWord(section, kSectionFirstPageNumber);
        // Page numbers count from the section's own first number. With first 5 and 3 pages, 5, 6
        // and 7 are accepted and 8 is ignored.
        if (n >= first && n < first + GetRecordWord(section, kSectionPageCount))
            ChangeToCharacter(GetRecordWord(section, 0), -1, n, -1);
        return;
    }
    if (!ReadOffset(item, &n)) return;
    if (index < 0 || index >= GetRecordWord(myeBookGlobal, kBookSectionCount)) return;
    eBookSection section = GeteBookSection(myeBookGlobal, nullptr, index);
    SInt32 pageNumber = 1;
    // The page to change is the one whose number stands in the page number field, so this reads a
    // second field besides the one committed. If that one is empty or holds no number, page 1 is
    // taken.
    if (!ReadNumber(kPalPageNumberItem, &pageNumber)) pageNumber = 1;
    eBookPage page =
        section ? GeteBookPageByID(myeBookGlobal, nullptr, section, pageNumber, nullptr) : nullptr;
    if (page) SetRecordWord(page, item == kPalPageFromItem ? kPageFirstOffset : kPageLastOffset, n);
}

// True means the item belongs here, even when its text could not be read and nothing was stored.
// False lets the caller go on to the chapter and section fields.
bool BookInfoField(SInt16 item) {
    SInt32 n = 0;
    switch (item) {
    case kPalBookFirstNumberItem:
    case kPalBookSecondNumberItem:
        if (ReadNumber(item, &n)) SetRecordWord(myeBookGlobal, item == kPalBookFirstNumberItem ? 5 : 6, n);
        return true;
    case kPalPageHeightItem:
    case kPalPageWidthItem:
    case kPalSecondTopItem:
    case kPalSecondLeftItem:
    case kPalSecondHeightItem:
    case kPalSecondWidthItem: {
        if (!ReadNumber(item, &n)) return true;
        // Tells the two rectangles apart by item order, so the page's items must be numbered below
        // those of the second rectangle. The page has only height and width fields, sides 2 and 3;
        // the second has all four, numbered three apart.
        const bool page = item <= kPalPageWidthItem;
        const SInt32 word = page ? kBookPageRect : kBookSecondRect;
        const int side = page ? (item == kPalPageHeightItem ? 2 : 3) : (item - kPalSecondTopItem) / 3;
        const Rect r = ApplyRectField(GetRecordRect(myeBookGlobal, word), side, n);
        SetRecordRect(myeBookGlobal, word, r);
        // The prompter takes the page's size, no larger than its screen.
        if (page && RegisteredWindowPtr(kPrompterWindowReference)) {
            Rect place{};
            GetWindowBounds(RegisteredWindowPtr(kPrompterWindowReference), kWindowContentRgn, &place);
            // The screen is the one the prompter's present place belongs to. Only the window is
            // held to it: a page 2000 wide on a screen 1440 wide gives a window of 1440, while the
            // book keeps 2000. The inner maximum of 1 keeps the bounds in order.
            const Rect screen = GetAvailableBounds(GetMaxDevice(&place));
            const SInt16 width =
                SInt16(std::clamp<SInt32>(RectWidth(r), 1, std::max<SInt32>(1, RectWidth(screen))));
            const SInt16 height =
                SInt16(std::clamp<SInt32>(RectHeight(r), 1, std::max<SInt32>(1, RectHeight(screen))));
            SizeWindow(RegisteredWindowPtr(kPrompterWindowReference), width, height, false);
            NewScrollWindowSize(width, height);
        }
        return true;
    }
    default:
        break;
    }
    for (const BookTextField& field : kBookInfoTextFields)
        if (item == field.item) {
            // Each text entry takes three words and its handle is the second of them, so entry 2
            // has its handle at kBookTextEntries + 7.
            TextHandleField(myeBookGlobal, kBookTextEntries + 3 * field.entry + 1, item);
            return true;
        }
    for (size_t k = 0; k < std::size(kOtherTextEntries); ++k)
        if (item == OtherTextItem(k)) {
            TextHandleField(myeBookGlobal, kBookTextEntries + 3 * kOtherTextEntries[k] + 1, item);
            return true;
        }
    return false;
}

// A number written into one word or one half of a word of the element, event or action, limited.
struct NumberField {
    SInt16 item;
    char target; // 'e' element, 'v' event, 'a' action
    // Index of the word within the target record.
    SInt32 word;
    SInt8 half; // -1: the whole word
    // Both limits are inclusive. A number outside them is moved to the nearer one and shown
    // corrected in the field.
    SInt32 low, high;
    // When set, a typed 0 is ignored. Without it, 0 is limited like any other number.
    bool nonZero;
    char refresher; // 'c' customize, 'w' text widgets, 'v' events, 'a' actions, 0 none
    // The parts of the panel to bring up to date, passed on to the refresher chosen above.
    UInt32 mask;
};

// The greatest SInt32, used where a field has no upper limit of its own.
constexpr SInt32 kAny = 0x7fffffff;
// One row for each plain number field; the dispatcher takes the first row whose item matches, so a
// second row for the same item would never be reached. A new field of this sort needs only a row
// here, provided the palette also counts its item as an edit field.
constexpr NumberField kNumberFields[] = {
    {kPalLineWidthItem, 'e', kElementShapeLine, 1, 0, kAny, false, 'c', 1u << 11},
    {kPalCornerRadiusItem, 'e', kElementShapeCorner, 0, 0, kAny, false, 'c', 1u << 11},
    {kPalSidesItem, 'e', kElementShapeSides, 0, 0, kAny, false, 'c', 1u << 16},
    {kPalGridSizeItem, 'e', kElementGridSize, -1, -kAny, kAny, false, 'c', 1u << 28},
    {kPalWidgetSizeEditItem, 'e', kElementSize, -1, 1, kMostCoordinate, true, 'w', 1u << 1},
    {kPalWidgetSpacingEditItem, 'e', kElementSpacing, -1, 1, kMostCoordinate, true, 'w', 1u << 13},
    {kPalWidgetLimitItem, 'e', kElementLimit, -1, -kAny, kAny, false, 'w', 1u << 16},
    {kPalWidgetMarginItem, 'e', kElementMargin, -1, -kAny, kAny, false, 'w', 1u << 19},
    {kPalWidgetLinesItem, 'e', kElementLines, -1, -kAny, kAny, false, 'w', 1u << 23},
    {kPalWidgetColumnsItem, 'e', kElementColumns, -1, -kAny, kAny, false, 'w', 1u << 23},
    {kPalEventDelayItem, 'v', 7, -1, 0, kAny, false, 'v', 1u << 8},
    {kPalActionChapterItem, 'a', 3, -1, 1, kAny, false, 'v', 1u << 8},
    {kPalActionTopItem, 'a', kActionRect, 0, -kMostCoordinate, kMostCoordinate, false, 'a', 1u << 2},
    {kPalActionLeftItem, 'a', kActionRect, 1, -kMostCoordinate, kMostCoordinate, false, 'a', 1u << 2},
    {kPalActionDurationItem, 'a', 10, -1, 1, kMostCoordinate, false, 'a', 1u << 3},
    {kPalActionStepsItem, 'a', 11, 0, -kMostCoordinate, kMostCoordinate, false, 'a', 1u << 4},
    {kPalActionSecondStepsItem, 'a', 11, 1, -kMostCoordinate, kMostCoordinate, false, 'a', 1u << 4},
    {kPalWaitForClickNumberItem, 'a', 14, 0, 0, kMostCoordinate, false, 'a', 1u << 4},
    {kPalKeepRunningNumberItem, 'a', 14, 1, 0, kMostCoordinate, false, 'a', 1u << 4},
    {kPalActionVolumeItem, 'a', 15, -1, 0, kMostCoordinate, false, 'a', 1u << 5},
    {kPalActionRepeatNumberItem, 'a', 18, -1, 0, kMostCoordinate, false, 'a', 1u << 5},
    {kPalShowAtItem, 'a', 20, 0, -kMostCoordinate, kMostCoordinate, false, 'a', 1u << 6},
    {kPalShowAtSecondItem, 'a', 20, 1, -kMostCoordinate, kMostCoordinate, false, 'a', 1u << 6},
    {kPalFadeInNumberItem, 'a', 23, 0, 0, kMostCoordinate, false, 'a', 1u << 6},
    {kPalFadeOutNumberItem, 'a', 23, 1, 0, kMostCoordinate, false, 'a', 1u << 6},
    {kPalActionTimesItem, 'a', 25, -1, 0, kAny, false, 'a', 1u << 6},
    {kPalActionSizeEditItem, 'a', 37, -1, 1, kMostCoordinate, true, 'a', 1u << 8},
    {kPalBorderWidthItem, 'a', 45, -1, 0, kAny, false, 'a', 1u << 13},
    {kPalCornerItem, 'a', 46, -1, 0, kAny, false, 'a', 1u << 13},
    {kPalWaitItem, 'a', 53, -1, 0, kAny, false, 'a', 1u << 19},
    {kPalAfterItem, 'a', 33, -1, 1, kAny, false, 'a', 1u << 20},
    {kPalSpeakItem, 'a', 27, -1, -360, 360, false, 'a', 1u << 23},
    {kPalFadeMusicItem, 'a', 29, -1, -360, 360, false, 'a', 1u << 24},
    {kPalSignalNumberItem, 'a', 31, 0, -kMostCoordinate, kMostCoordinate, false, 'a', 1u << 26},
    {kPalSignalValueItem, 'a', 31, 1, -kMostCoordinate, kMostCoordinate, false, 'a', 1u << 26},
    {kPalJumpNextNumberItem, 'a', 56, -1, 0, kMostCoordinate, false, 'v', 1u << 11},
    {kPalJumpWaitItem, 'a', 57, -1, 0, kMostCoordinate, false, 'v', 1u << 12},
    {kPalJumpBackNumberItem, 'a', 60, -1, 0, kMostCoordinate, false, 'v', 1u << 13},
};

// The letter picks the panel and the mask the parts of it. A letter not listed here refreshes
// nothing.
void Refresh(MyDialogHandle dialog, char refresher, UInt32 mask) {
    switch (refresher) {
    case 'c':
        ConsistifyeBookCustomize(dialog, mask);
        break;
    case 'w':
        ConsistifyeBookTextWidgets(dialog, mask);
        break;
    case 'v':
        ConsistifyeBookEvents(dialog, mask);
        break;
    case 'a':
        ConsistifyeBookActions(dialog, mask);
        break;
    default:
        break;
    }
}

// Any letter other than 'e' or 'v' means the selected action. The result is null when nothing is
// selected, which the caller checks.
Handle Target(char target) {
    switch (target) {
    case 'e':
        return GetFormatPalSelectedElement();
    case 'v':
        return GetFormatPalSelectedEvent();
    default:
        return GetFormatPalSelectedAction();
    }
}

// Halves let two fields share a word: word 11 of an action holds one number of steps in half 0 and
// the other in half 1, each written by its own row.
void WriteNumber(Handle record, SInt32 word, SInt8 half, SInt32 n) {
    if (half < 0)
        SetRecordWord(record, word, n);
    else
        SetRecordHalf(record, word, half, SInt16(n));
}

void NumberFieldCommit(MyDialogHandle dialog, const NumberField& field) {
    Handle record = Target(field.target);
    SInt32 n = 0;
    // Zero is tested before the limits are applied. In a field with the low limit 1, a typed 0
    // would otherwise be raised to 1 and stored; as it is, 0 changes nothing while -5 becomes 1.
    if (!record || !ReadNumber(field.item, &n) || (field.nonZero && n == 0)) return;
    const SInt32 typed = n;
    n = Clamp(n, field.low, field.high);
    if (n != typed) ShowNumber(field.item, n);
    WriteNumber(record, field.word, field.half, n);
    // These three fields also keep recent values. The group number is the bit that refreshes the
    // matching list, and the list receives the limited number, not the typed one.
    if (field.item == kPalWidgetSizeEditItem || field.item == kPalWidgetSpacingEditItem ||
        field.item == kPalActionSizeEditItem) {
        const int group = field.item == kPalWidgetSizeEditItem      ? 19
                          : field.item == kPalWidgetSpacingEditItem ? 24
                                                                    : 28;
        RecentLongEntry* list = field.item == kPalWidgetSizeEditItem      ? gFMRecentItems.widgetSizes
                                : field.item == kPalWidgetSpacingEditItem ? gFMRecentItems.widgetSpacings
                                                                          : gFMRecentItems.actionSizes;
        AddToRecentLongs(list, field.item == kPalWidgetSpacingEditItem ? 6 : 8, 1, n);
        ConsistifyRecentItems(dialog, SInt32(1u << group));
    }
    Refresh(dialog, field.refresher, field.mask);
}

// The number of pages of the current section (1 without one).
SInt32 CurrentSectionPages() {
    eBookSection section =
        GeteBookSection(myeBookGlobal, nullptr, GetRecordWord(myeBookGlobal, kBookCurrentSection));
    // Never below 1, so the result can serve as the upper bound of a range that starts at 1, even
    // with no section or an empty one.
    return section ? std::max<SInt32>(GetRecordWord(section, kSectionPageCount), 1) : 1;
}

// At or above the limit becomes limit - 1, then below 0 becomes 0.
SInt32 BelowLimit(SInt32 n, SInt32 limit) {
    // With limit 10, 12 becomes 9 and -3 becomes 0. A limit of 0 or less gives 0 for every number,
    // which is how an event with no usable range ends up holding 0.
    if (n >= limit) n = limit - 1;
    return std::max<SInt32>(n, 0);
}

// Takes the event and action fields that the number table cannot describe, because their limits
// depend on the book, the script or the event's kind. True means the item belongs here, even if
// nothing was stored.
bool EventOrActionField(MyDialogHandle dialog, SInt16 item) {
    SInt32 n = 0;
    if (item == kPalEventNumberItem) {
        const SInt32 count = GetRecordWord(myeBookGlobal, kBookEventCounts + gFormatPaletteState.eventShown);
        if (myeBookGlobal && count > 0 && ReadNumber(item, &n))
            ChangeToThisEvent(gFormatPaletteState.eventShown, Clamp(n, 0, count - 1));
        return true;
    }
    if (item == kPalEventOnPageItem || item == kPalEventLineItem || item == kPalEventStartItem ||
        item == kPalEventPageItem) {
        eBookEvent event = GetFormatPalSelectedEvent();
        if (!event || !ReadNumber(item, &n)) return true;
        const SInt32 kind = GetRecordWord(event, kEventKind);
        SInt32 limit = 0;
        if (item == kPalEventStartItem || (kind >= 1 && kind <= 13)) limit = ScriptSize() - 1;
        // This comes after the script limit because it replaces it. The event's kind less 1 is the
        // section's index, so kind 4 looks at section 3; if that has 6 pages, 0 to 5 are accepted.
        // Without such a section the limit is 0.
        if (item == kPalEventPageItem) {
            eBookSection section = GeteBookSection(myeBookGlobal, nullptr, kind - 1);
            limit = section ? GetRecordWord(section, kSectionPageCount) : 0;
        }
        const SInt32 word = item == kPalEventOnPageItem  ? 3
                            : item == kPalEventLineItem  ? 4
                            : item == kPalEventStartItem ? 5
                                                         : 6;
        // The number is corrected in the field as well as in the record, so the two agree.
        const SInt32 value = BelowLimit(n, limit);
        if (value != n) ShowNumber(item, value);
        SetRecordWord(event, word, value);
        ConsistifyeBookEvents(dialog, item == kPalEventPageItem ? 1u << 5 : 1u << 4);
        return true;
    }
    if (item == kPalActionPageItem || item == kPalActionTimeItem) {
        eBookAction action = GetFormatPalSelectedAction();
        if (!action || !ReadNumber(item, &n)) return true;
        SetRecordWord(action, item == kPalActionPageItem ? 4 : 5, Clamp(n, 1, CurrentSectionPages()));
        ConsistifyeBookEvents(dialog, item == kPalActionPageItem ? 1u << 5 : 1u << 4);
        return true;
    }
    if (item == kPalActionHeightItem || item == kPalActionWidthItem) {
        eBookAction action = GetFormatPalSelectedAction();
        if (!action || !ReadNumber(item, &n)) return true;
        Rect r = GetRecordRect(action, kActionRect);
        r = ApplyRectField(r, item == kPalActionHeightItem ? 3 : 2, n);
        SetRecordRect(action, kActionRect, r);
        ConsistifyeBookActions(dialog, 1u << 2);
        return true;
    }
    if (item == kPalRepeatCountNumberItem || item == kPalStopAfterNumberItem) {
        eBookAction action = GetFormatPalSelectedAction();
        if (!action || !ReadNumber(item, &n)) return true;
        const SInt32 games = GetRecordWord(myeBookGlobal, kBookGameCount);
        // The highest number accepted is one less than the count of games: 4 games allow 0 to 3.
        // The maximum with 0 keeps the range valid when there are none.
        SetRecordWord(action, item == kPalRepeatCountNumberItem ? 62 : 64,
                      myeBookGlobal ? Clamp(n, 0, std::max<SInt32>(games - 1, 0)) : 0);
        ConsistifyeBookEvents(dialog, item == kPalRepeatCountNumberItem ? 1u << 14 : 1u << 15);
        return true;
    }
    if (item == kPalActionTextItem) {
        TextHandleField(GetFormatPalSelectedAction(), kActionText, item);
        return true;
    }
    return false;
}

void ElementRectField(MyDialogHandle dialog, SInt16 item) {
    eBookElement element = GetFormatPalSelectedElement();
    SInt32 n = 0;
    if (!element || !ReadNumber(item, &n)) return;
    // The element has two rectangles, told apart by item order: items up to the first one's width
    // belong to the first. Within each, the fields are numbered three apart, as for the text box.
    const bool first = item <= kPalElementWidthItem;
    const SInt32 word = first ? kElementRect : kElementSecondRect;
    const Rect r = ApplyRectField(GetRecordRect(element, word),
                                  (item - (first ? kPalElementTopItem : kPalElementRectTopItem)) / 3, n);
    SetRecordRect(element, word, r);
    // Only the first rectangle's width field adds to the recent rectangles.
    if (item == kPalElementWidthItem) {
        AddToRecentRects(gFMRecentItems.elementRects, 2, 1, r);
        ConsistifyRecentItems(dialog, SInt32(1u << 17));
    }
}

void ElementTextField(MyDialogHandle dialog, SInt16 item) {
    eBookElement element = GetFormatPalSelectedElement();
    if (!element) return;
    const bool name = item == kPalElementNameItem;
    std::string text = ReadText(item);
    // The text is cut one byte short of its place in the record: 31 of 32 for a name, 255 of 256
    // for the widget text. An empty field is stored as empty text, so a name can be cleared.
    text.resize(std::min<size_t>(text.size(), name ? 31 : 255));
    SetRecordString(element, name ? kElementName : kElementText, name ? 32 : 256, text);
    if (name) ConsistifyeBookAddModify(dialog, 2);
}

// The shadow distances of a text widget are fixed-point numbers, each kept in a whole word of the
// element. As with the prompter's shadow, 0 is ignored.
void WidgetShadowField(MyDialogHandle dialog, SInt16 item) {
    eBookElement element = GetFormatPalSelectedElement();
    Fixed n = 0;
    if (!element || !ReadFixed(item, &n) || n == 0) return;
    SetRecordWord(element, item == kPalWidgetWidthItem ? kElementWidgetWidth : kElementWidgetHeight, n);
    ConsistifyeBookTextWidgets(dialog, 1u << 8);
}

} // namespace

// Sends a typed field to the code that commits it. The result is false only for an item that is no
// edit field; true does not mean that something was stored, since an unreadable number or a
// missing record is passed over quietly.
bool ExecuteFormatPalEditControl(SInt16 item) {
    MyDialogHandle dialog = gFormatPaletteState.opened.dialog;
    if (!IsFormatPalEditField(item)) {
        Str255 message;
        SetPString(message, "this edit control needs attention");
        DoErrorMessage(message);
        return false;
    }
    if (!dialog) return true;
    // Held until the function returns, so it also covers the panel refreshes made by the field
    // functions.
    MyDialogLock lock(dialog);
    switch (item) {
    case kPalTextSizeItem:
        SizeField(dialog, item);
        return true;
    case kPalSpacingEditItem:
        SpacingField(dialog, item);
        return true;
    case kPalShadowHeightItem:
    case kPalShadowWidthItem:
        ShadowField(item);
        return true;
    case kPalCueTopItem:
        CueField(dialog, item);
        return true;
    default:
        break;
    }
    if (item >= kPalTextBoxTopItem && item <= kPalTextBoxWidthItem) {
        TextRectField(dialog, item);
        return true;
    }
    if (item >= kPalPictureBoxTopItem && item <= kPalPictureBoxWidthItem) {
        PictureRectField(dialog, item);
        return true;
    }
    // The table is searched before the special cases below, so an item given a row here never
    // reaches them.
    for (const NumberField& field : kNumberFields)
        if (field.item == item) {
            NumberFieldCommit(dialog, field);
            return true;
        }
    if (item == kPalElementNameItem || item == kPalWidgetTextItem) {
        ElementTextField(dialog, item);
        return true;
    }
    if ((item >= kPalElementTopItem && item <= kPalElementWidthItem) ||
        (item >= kPalElementRectTopItem && item <= kPalElementRectWidthItem)) {
        ElementRectField(dialog, item);
        return true;
    }
    if (item == kPalWidgetWidthItem || item == kPalWidgetHeightItem) {
        WidgetShadowField(dialog, item);
        return true;
    }
    // Comes before the test for a book, so these items count as handled there whether or not a
    // book is open.
    if (EventOrActionField(dialog, item)) return true;
    // The rest edits the book itself: nothing without one.
    if (!myeBookGlobal) return true;
    if (BookInfoField(item)) return true;
    if (item >= kPalChapterItem && item <= kPalChapterClosingItem) {
        ChapterField(dialog, item);
        return true;
    }
    if (item >= kPalSectionFirstNumberItem && item <= kPalPageToItem) SectionField(item);
    return true;
}
