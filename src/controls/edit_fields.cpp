// Edit fields on the program's text engine: their text and numbers, the keyboard focus, Tab between
// fields, the caret, the clipboard, and the check of numeric entries when a field is committed.
#include "controls/edit_fields.h"

#include "controls/control_drawing.h"
#include "controls/control_focus.h"
#include "controls/scroll_controls.h"
#include "controls/window_callbacks.h"
#include "foundation/error_dialog.h"
#include "foundation/number_text.h"
#include "foundation/window_references.h"
#include "foundation/window_registry.h"
#include "platform/events.h"
#include "platform/interface_font.h"
#include "platform/memory.h"
#include "platform/text_drawing.h"
#include "textengine/custom_hooks.h"
#include "textengine/text_engine.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>

namespace {

// WEPaste's flag for the text without its styles.
constexpr SInt16 kPasteTextOnly = 2;

constexpr SInt16 kFieldFont = kInterfaceFont;
constexpr SInt16 kFieldTextSize = kInterfaceTextSize;
// A field at least this high holds more than one line of its text.
constexpr SInt16 kTwoLinesHigh = 2 * kFieldTextSize + 6;
// Stands for "to the end of the text". ReplaceText and SetMyControlEditSetPosition cut it down to
// the real length, so callers need not ask for that length first.
constexpr SInt32 kWholeText = 0x7FFFFFFF;
// Must stay below 256: GetMyControlEditFixed reads this many characters into a Str255 behind its
// length byte, and then stores the count in that byte.
constexpr size_t kLongestNumberText = 254;

// The mask comes first because a kind may carry further bits beside the control type, and
// comparing it unmasked would miss those fields.
bool IsEditKind(UInt16 kind) {
    kind &= kMyKindMask;
    return kind == kMyEditText || kind == kMyScrollingEditText;
}

// Null covers three cases at once: no record, a control of another type, and an edit field whose
// engine text has not been made yet. The kind is tested before the cast, so the object of another
// control type is not taken for a text.
WEReference TextOf(const MyControlItem* record) {
    return record && IsEditKind(record->kind) ? static_cast<WEReference>(record->object) : nullptr;
}

// The port of the text made current for the time the guard lives.
class TextPort {
  public:
    // The old port and device are saved even when window is null; in that case the port stays as
    // it was and the destructor simply sets the same one again.
    explicit TextPort(WindowRef window) {
        GetGWorld(&savedPort_, &savedDevice_);
        if (window) SetGWorld(GetWindowPort(window), nullptr);
    }
    ~TextPort() { SetGWorld(savedPort_, savedDevice_); }
    // A copy would restore the saved port a second time, at the end of its own life, so copying is
    // ruled out.
    TextPort(const TextPort&) = delete;
    TextPort& operator=(const TextPort&) = delete;

  private:
    CGrafPtr savedPort_ = nullptr;
    GDHandle savedDevice_ = nullptr;
};

// Where the field's text lies: its place with the content offset, inside the frame, less the bar.
Rect TextPlace(MyDialogHandle dialog, const MyControlItem* record) {
    // The stored rectangles are without the offset, so it is added afresh on each call. Without a
    // dialog no offset can be found and the stored place is used as it is.
    Rect place = (record->flags & kMyFlagExpanded) ? record->rect : record->collapseRect;
    if (dialog) {
        const Point offset = MyControlOffset(dialog, record);
        OffsetRect(&place, offset.h, offset.v);
    }
    InsetRect(&place, 1, 1);
    // The bar's 9 pixels go off after the frame's 1. A scrolling field from 10 to 110 across thus
    // gets text from 11 to 100, a plain one from 11 to 109.
    if ((record->kind & kMyKindMask) == kMyScrollingEditText) place.right = SInt16(place.right - 9);
    return place;
}

// Writes through the pointer that the window registered; a window that is not registered, or that
// gave no pointer, is passed over.
void SetLastFocus(SInt32 reference, SInt16 item) {
    const WindowEntry* entry = RegisteredWindow(WindowReference(reference));
    if (entry && entry->lastFocus) *entry->lastFocus = item;
}

// Window reference in the upper 16 bits, item number in the lower: reference 3 and item 12 give
// 0x0003000C. The item goes through UInt16 so that a negative number could not spread its sign
// into the window's half. ReplaceText registers the text under this key and MyTXNScrollInfoProc
// looks it up again, so both must build it here.
UInt32 ScrollKey(MyDialogHandle dialog, const MyControlItem* record) {
    return UInt32(UInt16(dialog->windowReference)) << 16 | UInt16(record->itemNumber);
}

// A scrolling field tells its bar where its text stands after every change that can move it.
void ReportScroll(MyDialogHandle dialog, const MyControlItem* record) {
    WEReference text = TextOf(record);
    if (!dialog || !text || (record->kind & kMyKindMask) != kMyScrollingEditText) return;
    LongRect view, dest;
    WEGetViewRect(&view, text);
    WEGetDestRect(&dest, text);
    const SInt32 height = WEGetHeight(0, 0x7FFFFFFF, text);
    // The maximum is the part of the text that does not fit the view. Text 500 high in a view of
    // 200 gives 300, and with the text's top 120 above the view's top the value sent is 120. Text
    // shorter than the view gives 0 for both.
    const SInt32 maximum = std::max<SInt32>(0, height - (view.bottom - view.top));
    MyTXNScrollInfoProc(std::clamp<SInt32>(view.top - dest.top, 0, maximum), maximum, 0,
                        ScrollKey(dialog, record));
}

// Returns a copy, so the result stays as it is when the field is changed afterwards. The handle
// from WEGetText belongs to the engine and must not be disposed here. A field without a text gives
// an empty string, the same as an empty field.
std::string FieldText(const MyControlItem* record) {
    WEReference text = TextOf(record);
    if (!text) return {};
    Handle h = WEGetText(text);
    const SInt32 length = WEGetTextLength(text);
    if (!h || length <= 0) return {};
    return std::string(reinterpret_cast<const char*>(*h), size_t(length));
}

// The way by which the setters change a field's text. The engine text is made on the first call,
// so a field can exist for a while with a null object. After that the given range is selected,
// deleted and replaced, the caret goes to the start, and the control and its scroll bar are
// brought up to date.
void ReplaceText(MyDialogHandle dialog, MyControlItem* record, const void* bytes, SInt32 length, SInt32 start,
                 SInt32 count, UInt16 kind) {
    if (!record || !IsEditKind(record->kind)) return;
    if (!record->object) {
        WEReference made = nullptr;
        // Made without a rectangle, since the place is set just below. A failure leaves the object
        // null, and the next call tries again.
        if (MyCreateTextObject(nullptr, record->window, &made, kind) != noErr || !made) return;
        record->object = made;
        // Has to follow the assignment above, because PlaceMyEditText finds the text through the
        // record.
        PlaceMyEditText(record, TextPlace(dialog, record));
        if ((kind & kMyKindMask) == kMyScrollingEditText && dialog)
            RegisterMyTextObject(ScrollKey(dialog, record), dialog->windowReference, dialog,
                                 UInt32(record->itemNumber));
    }
    // Tested after the creation on purpose of order: an inactive field still gets its engine text,
    // but its contents are left alone.
    if (record->flags & kMyFlagInactive) return;
    WEReference text = TextOf(record);
    TextPort port(record->window);
    const SInt32 total = WEGetTextLength(text);
    start = std::clamp<SInt32>(start, 0, total);
    // Compares count with what remains instead of adding it to start, which would overflow for
    // kWholeText. With 10 characters and start 4, a count of 3 ends at 7 and kWholeText ends at
    // 10. A negative count is taken as 0, which makes the call a plain insertion.
    const SInt32 end = count >= total - start ? total : start + std::max<SInt32>(count, 0);
    WESetSelection(start, end, 0, text);
    if (end > start) WEDelete(text);
    if (length > 0 && bytes) WEInsert(bytes, length, nullptr, nullptr, text, 0);
    WESetSelection(0, 0, 0, text);
    if (dialog) DrawAMyDialogButton(dialog->windowReference, dialog, record, false, false);
    ReportScroll(dialog, record);
}

// Begins in lower case and has no full stop, because CheckMyNumericField puts it after a colon and
// adds the stop itself.
std::string RangeText(SInt32 minimum, SInt32 maximum) {
    return "enter a whole number from " + std::to_string(minimum) + " to " + std::to_string(maximum);
}

// Reads a whole number from the field's text: spaces around it allowed, a fraction cut off.
enum class NumberRead { kOk, kEmpty, kNotANumber };
NumberRead ReadWholeNumber(std::string text, long long* number) {
    if (text.size() > kLongestNumberText) text.resize(kLongestNumberText);
    size_t first = 0, last = text.size();
    while (first < last && (text[first] == ' ' || text[first] == '\t'))
        ++first;
    while (last > first && (text[last - 1] == ' ' || text[last - 1] == '\t'))
        --last;
    text = text.substr(first, last - first);
    if (text.empty()) return NumberRead::kEmpty;
    size_t at = 0;
    const bool negative = text[0] == '-';
    if (text[0] == '-' || text[0] == '+') at = 1;
    const size_t digitsStart = at;
    long long value = 0;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
        // Held at 2 to the 40th, far above any SInt32, so that a long row of digits cannot
        // overflow and still fails a range check. "99999999999999" comes out as 1099511627776.
        value = std::min<long long>(value * 10 + (text[at] - '0'), 1LL << 40);
        ++at;
    }
    // At least one digit must stand before the point; this refuses a lone sign as well as letters.
    if (at == digitsStart) return NumberRead::kNotANumber;
    // The digits after the point are stepped over, not rounded, and there may be none. What
    // follows them must be the end of the text.
    if (at < text.size() && text[at] == '.') {
        ++at;
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])))
            ++at;
    }
    if (at != text.size()) return NumberRead::kNotANumber;
    *number = negative ? -value : value;
    return NumberRead::kOk;
}

// Hands the field to its window, after checking a numeric one; a refused entry is not handed on.
void CommitField(MyDialogHandle dialog, MyControlItem* record) {
    // The check shows the message and puts the last accepted number back by itself, so on a
    // refusal there is nothing left to do here. A field without the numeric flag goes straight to
    // its window.
    if (record->flags & kMyFlagNumericField) {
        SInt32 number = 0;
        if (!CheckMyNumericField(dialog->windowReference, dialog, record->itemNumber, &number)) return;
    }
    CommitMyEditControl(dialog, record->itemNumber);
}

} // namespace

WEReference GetMyControlTXNObject(WindowReference, const MyControlItem* record) {
    return TextOf(record);
}

OSErr MyCreateTextObject(const Rect* rect, WindowRef window, WEReference* object, UInt16 kind) {
    if (!object || !window) return paramErr;
    // The engine takes the starting font, size and style from the current port, so the port and
    // its text settings must be in place before WENew.
    TextPort port(window);
    TextFont(kFieldFont);
    TextSize(kFieldTextSize);
    TextFace(0);
    const Rect r = rect ? *rect : Rect{};
    const LongRect view{r.top, r.left, r.bottom, r.right};
    LongRect dest = view;
    dest.bottom = dest.top + 2000;
    // Both kinds scroll to follow the caret and can undo; a scrolling field is also held to one
    // style for its whole text.
    UInt32 features = (1u << weFAutoScroll) | (1u << weFUndo);
    if ((kind & kMyKindMask) == kMyScrollingEditText) features |= 1u << weFMonoStyled;
    return WENew(&dest, &view, features, object);
}

void DisposeMyEditText(MyControlItem* record) {
    if (!record || !IsEditKind(record->kind) || !record->object) return;
    // The focus is dropped before the text is freed, since idling, the cursor and typing all reach
    // the text through gHasfocus. The globals are cleared directly, so nothing is committed from a
    // field that is going away.
    if (gHasfocus == record) {
        gHasfocus = nullptr;
        gHasfocusDialog = nullptr;
    }
    WEDispose(static_cast<WEReference>(record->object));
    // Makes a second call harmless and lets ReplaceText create a new text for the same record.
    record->object = nullptr;
}

void PlaceMyEditText(MyControlItem* record, const Rect& r) {
    WEReference text = TextOf(record);
    if (!text) return;
    const LongRect view{r.top, r.left, r.bottom, r.right};
    // The text's area starts again at the view's top, so placing a field also scrolls it back to
    // its beginning.
    LongRect dest = view;
    dest.bottom = dest.top + 2000;
    WESetViewRect(&view, text);
    WESetDestRect(&dest, text);
    // A field one line high keeps its text on that line, however long: a long number wrapped onto a
    // second line would show only its first part.
    if ((record->kind & kMyKindMask) == kMyEditText) {
        // With a text size of 12 the limit would be 30: a field 29 high is held to one line, one
        // 30 high wraps its text.
        const bool oneLine = RectHeight(r) < kTwoLinesHigh;
        if (oneLine && !WEIsCrOnly(text))
            WEInstallCrOnlyHook(text);
        else if (!oneLine && WEIsCrOnly(text))
            WERemoveCrOnlyHook(text);
    }
    // The line breaks depend on the width and on the hook, so they are worked out after both are
    // settled.
    WECalText(text);
}

// The rectangle goes unused: the engine draws where PlaceMyEditText last put the view, so a moved
// field must be placed before it is drawn.
void DrawMyEditText(MyControlItem* record, const Rect&) {
    if (WEReference text = TextOf(record)) WEUpdate(nullptr, text);
}

void SetMyControlEditText(WindowReference, MyDialogHandle dialog, SInt16 item, const void* text,
                          SInt32 length, UInt16 kind) {
    MyDialogLock lock(dialog);
    ReplaceText(dialog, ControlFromItemNum(dialog, item), text, length, 0, kWholeText, kind);
}

// For a caller that already holds the record; otherwise the same as SetMyControlEditText, which
// finds it by item number.
void CompleteSetMyControlEditText(MyDialogHandle dialog, MyControlItem* record, const void* text,
                                  SInt32 length, UInt16 kind) {
    MyDialogLock lock(dialog);
    ReplaceText(dialog, record, text, length, 0, kWholeText, kind);
}

// Changes part of the text: in "abcdef", start 2 and count 3 with the text "X" give "abXf". A
// length of 0 deletes the range, and a count of 0 inserts before start.
void ReplaceMyControlEditText(WindowReference, MyDialogHandle dialog, SInt16 item, const void* text,
                              SInt32 length, SInt32 start, SInt32 count, UInt16 kind) {
    MyDialogLock lock(dialog);
    ReplaceText(dialog, ControlFromItemNum(dialog, item), text, length, start, count, kind);
}

void SetMyControlEditNum(WindowReference reference, MyDialogHandle dialog, SInt16 item, SInt32 number,
                         UInt16 kind) {
    const std::string text = std::to_string(number);
    SetMyControlEditText(reference, dialog, item, text.data(), SInt32(text.size()), kind);
}

void SetMyControlEditFixed(WindowReference reference, MyDialogHandle dialog, SInt16 item, Fixed number,
                           UInt16 kind) {
    Str255 text;
    FixedToString(number, text, 3);
    // A Pascal string: the length stands in byte 0 and the characters begin at byte 1.
    SetMyControlEditText(reference, dialog, item, text + 1, text[0], kind);
}

void SetMyControlEditDouble(WindowReference reference, MyDialogHandle dialog, SInt16 item, double number,
                            UInt16 kind) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.3f", number);
    std::string text = buffer;
    // Three decimals are printed, so the zeros taken off stop at the point: 2.500 becomes 2.5, and
    // 100.000 becomes "100." and then 100, keeping the zeros of its whole part.
    while (!text.empty() && text.back() == '0')
        text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    // A small negative number such as -0.0004 prints as -0.000 and would be left as "-0" after the
    // trimming.
    if (text == "-0") text = "0";
    SetMyControlEditText(reference, dialog, item, text.data(), SInt32(text.size()), kind);
}

// On entry length holds the buffer's size, on return the number of characters copied; no closing
// zero is added. total is the size of the requested range, not of the whole text. From 2 to 8 in a
// text of 10, with room for 4, total is 6 and length is 4. If the field has no text, the outputs
// are left untouched.
OSErr GetMyControlEditText(WindowReference, MyDialogHandle dialog, SInt16 item, SInt32 start, SInt32 end,
                           char* buffer, SInt32* length, SInt32* total) {
    MyDialogLock lock(dialog);
    const MyControlItem* record = ControlFromItemNum(dialog, item);
    if (!TextOf(record)) return paramErr;
    const std::string all = FieldText(record);
    const SInt32 size = SInt32(all.size());
    start = std::clamp<SInt32>(start, 0, size);
    end = std::clamp<SInt32>(end, start, size);
    const SInt32 n = end - start;
    if (total) *total = n;
    // Without a length the buffer is taken to hold the whole range.
    const SInt32 capacity = length ? *length : n;
    const SInt32 copied = std::min(capacity, n);
    if (buffer && copied > 0) std::copy(all.begin() + start, all.begin() + start + copied, buffer);
    if (length) *length = std::max<SInt32>(copied, 0);
    return noErr;
}

OSErr GetMyControlEditNum(WindowReference reference, MyDialogHandle dialog, SInt16 item, SInt32 start,
                          SInt32 end, SInt32* number) {
    char buffer[kLongestNumberText];
    SInt32 length = SInt32(sizeof buffer), total = 0;
    const OSErr err = GetMyControlEditText(reference, dialog, item, start, end, buffer, &length, &total);
    if (!number) return err;
    *number = 0;
    // From here on a failure leaves 0 in number together with an error, so the result code is what
    // tells a real 0 from an unread one.
    if (err != noErr) return err;
    std::string text(buffer, size_t(length));
    // Everything from the first point on is dropped before the reading, so "12.5 mm" gives 12,
    // while ".5" leaves nothing and is an error.
    text = text.substr(0, text.find('.'));
    long long value = 0;
    // Text that holds no number (nothing at all, or letters) is not read as 0: the caller keeps its value.
    if (ReadWholeNumber(text, &value) != NumberRead::kOk) return paramErr;
    *number = SInt32(std::clamp<long long>(value, -2147483647LL - 1, 2147483647LL));
    return err;
}

OSErr GetMyControlEditFixed(WindowReference reference, MyDialogHandle dialog, SInt16 item, SInt32 start,
                            SInt32 end, Fixed* number) {
    Str255 text;
    SInt32 length = SInt32(kLongestNumberText), total = 0;
    const OSErr err = GetMyControlEditText(reference, dialog, item, start, end,
                                           reinterpret_cast<char*>(text + 1), &length, &total);
    if (!number) return err;
    *number = 0;
    if (err != noErr) return err;
    // The characters were read in behind the length byte, so setting it completes the Pascal
    // string that FixedToNum expects.
    text[0] = UInt8(length);
    FixedToNum(text, number);
    return err;
}

// Takes over old and returns the handle to keep. On success old is disposed and the new handle
// belongs to the caller; if the field has no text or memory runs out, old comes back unchanged.
// The caller can therefore store the result over old in every case.
Handle GetNewTextHandleFromEditControl(Handle old, WindowReference, MyDialogHandle dialog, SInt16 item) {
    MyDialogLock lock(dialog);
    const MyControlItem* record = ControlFromItemNum(dialog, item);
    if (!TextOf(record)) return old;
    // The whole text, however long: a field's text is never cut short on the way out.
    const std::string all = FieldText(record);
    Handle text = NewHandle(Size(all.size()));
    if (!text) return old;
    if (!all.empty()) std::copy(all.begin(), all.end(), reinterpret_cast<char*>(*text));
    if (old) DisposeHandle(old);
    return text;
}

// The receiving end of ReportScroll: the key leads to the registered text, that to the dialog and
// item, and the record to its bar. An unknown key or a field without a bar is passed over.
void MyTXNScrollInfoProc(SInt32 value, SInt32 maximum, SInt16, UInt32 key) {
    const SInt16 entry = FindMyTextObject(key);
    if (entry < 0) return;
    const TextControlReg& reg = gTextControlRegVals[entry];
    MyDialogLock lock(reg.dialog);
    MyControlItem* record = ControlFromItemNum(reg.dialog, SInt16(reg.item));
    if (!record || !record->scrollBar) return;
    MyScrollControl* bar = record->scrollBar;
    bar->maximum = double(maximum);
    bar->value = double(value);
    RecalMyScrollControl(bar, true, kScrollBarNormal, TextOf(record));
}

OSErr GetMyControlEditKey(WindowReference reference, MyDialogHandle dialog, SInt16 item, SInt32 start,
                          SInt32 end, OSType* key) {
    // Spaces fill up a short entry: "ab" gives 0x61622020. Just the first four characters of the
    // range count.
    char buffer[4] = {' ', ' ', ' ', ' '};
    SInt32 length = 4, total = 0;
    const OSErr err = GetMyControlEditText(reference, dialog, item, start, end, buffer, &length, &total);
    if (!key) return err;
    if (err != noErr) {
        *key = 0x78787878; // 'xxxx'
        return err;
    }
    *key = OSType(UInt8(buffer[0])) << 24 | OSType(UInt8(buffer[1])) << 16 | OSType(UInt8(buffer[2])) << 8 |
           OSType(UInt8(buffer[3]));
    return err;
}

OSErr GetMyControlEditPosition(WindowReference, MyDialogHandle dialog, SInt16 item, SInt32* start,
                               SInt32* end) {
    MyDialogLock lock(dialog);
    WEReference text = TextOf(ControlFromItemNum(dialog, item));
    // Set before the text is tested, so a failed call reports an empty selection at 0.
    if (start) *start = 0;
    if (end) *end = 0;
    if (!text) return paramErr;
    SInt32 s = 0, e = 0;
    WEGetSelection(&s, &e, 0, text);
    if (start) *start = s;
    if (end) *end = e;
    return noErr;
}

void SetMyControlEditSetPosition(WindowReference, MyDialogHandle dialog, SInt16 item, SInt32 start,
                                 SInt32 end) {
    MyDialogLock lock(dialog);
    MyControlItem* record = ControlFromItemNum(dialog, item);
    WEReference text = TextOf(record);
    if (!text) return;
    TextPort port(record->window);
    // Positions past the end are brought back to it: with 5 characters, 0 and kWholeText select 0
    // to 5.
    const SInt32 total = WEGetTextLength(text);
    WESetSelection(std::min(start, total), std::min(end, total), 0, text);
}

void SetMyControlEditReadOnly(WindowReference reference, MyDialogHandle dialog, SInt16 item, bool readOnly) {
    MyDialogLock lock(dialog);
    MyControlItem* record = ControlFromItemNum(dialog, item);
    if (!record) return;
    if (WEReference text = TextOf(record)) WEFeatureFlag(weFReadOnly, readOnly ? 1 : 0, text);
    if (readOnly) {
        // On an edit field this flag means read-only. Typing, cutting, pasting and clicks test it,
        // while the engine's own flag above covers the text itself.
        record->flags |= kMyFlagChecked;
        if (gHasfocus == record) SetMyControlKeyFocus(reference, dialog, 0);
    } else {
        record->flags &= ~UInt32(kMyFlagChecked);
    }
}

// Makes the field numeric and settles its first valid number. Bounds given the wrong way round are
// swapped.
void SetMyControlEditRange(WindowReference reference, MyDialogHandle dialog, SInt16 item, SInt32 minimum,
                           SInt32 maximum) {
    MyDialogLock lock(dialog);
    MyControlItem* record = ControlFromItemNum(dialog, item);
    if (!record || !IsEditKind(record->kind)) return;
    record->flags |= kMyFlagNumericField;
    record->minimum = std::min(minimum, maximum);
    record->maximum = std::max(minimum, maximum);
    long long value = record->minimum;
    // A number already in the field is kept if it lies in the range; otherwise the minimum takes
    // its place. For 1 to 5, " 3.7" becomes 3 and "7" becomes 1. The text is then written anew
    // from the number, so the two agree.
    if (ReadWholeNumber(FieldText(record), &value) != NumberRead::kOk || value < record->minimum ||
        value > record->maximum)
        value = record->minimum;
    record->value = SInt32(value);
    SetMyControlEditNum(reference, dialog, item, record->value, record->kind);
}

// True means that the entry was accepted and stored in the record's value. False also comes back
// for a field that is not numeric or has no text, and then number is not written.
bool CheckMyNumericField(WindowReference reference, MyDialogHandle dialog, SInt16 item, SInt32* number) {
    MyDialogLock lock(dialog);
    MyControlItem* record = ControlFromItemNum(dialog, item);
    if (!record || !TextOf(record)) return false;
    if (!(record->flags & kMyFlagNumericField)) return false;
    const std::string text = FieldText(record);
    long long value = 0;
    std::string problem;
    switch (ReadWholeNumber(text, &value)) {
    case NumberRead::kEmpty:
        problem = "The field is empty: " + RangeText(record->minimum, record->maximum) + ".";
        break;
    case NumberRead::kNotANumber:
        problem = "\"" + text.substr(0, 40) +
                  "\" is not a number: " + RangeText(record->minimum, record->maximum) + ".";
        break;
    case NumberRead::kOk:
        if (value < record->minimum || value > record->maximum) {
            // The entry as typed: a long one would not fit any number the message could show.
            std::string shown = text.substr(0, 40);
            shown.erase(0, shown.find_first_not_of(" \t"));
            shown.erase(shown.find_last_not_of(" \t") + 1);
            problem = shown + " is out of range: " + RangeText(record->minimum, record->maximum) + ".";
        }
        break;
    }
    if (!problem.empty()) {
        DoErrorMessageText(problem);
        // The record's value still holds the last accepted number, as a refused entry has not
        // touched it. The caller gets that same number along with false.
        const std::string old = std::to_string(record->value);
        ReplaceText(dialog, record, old.data(), SInt32(old.size()), 0, kWholeText, record->kind);
        if (number) *number = record->value;
        return false;
    }
    record->value = SInt32(value);
    if (number) *number = record->value;
    (void)reference;
    return true;
}

void SetMyControlEditFocus(WindowReference reference, MyDialogHandle dialog, SInt16 item, bool focus) {
    MyDialogLock lock(dialog);
    MyControlItem* record = ControlFromItemNum(dialog, item);
    if (!record || !IsEditKind(record->kind)) return;
    // Giving up the focus works just for the field that has it, so a call for one field cannot
    // take it away from another.
    if (focus)
        SetMyControlKeyFocus(reference, dialog, item);
    else if (gHasfocus == record)
        SetMyControlKeyFocus(reference, dialog, 0);
}

void SetMyControlEditNextFocus(WindowReference reference, MyDialogHandle dialog, SInt16 step) {
    if (!dialog || gHasfocusDialog != dialog || !gHasfocus || step == 0) return;
    MyDialogLock lock(dialog);
    const SInt16 count = CountMyControls(dialog);
    // Kept in a local because the focus may have moved by the time it is compared below.
    const SInt16 old = gHasfocus->itemNumber;
    SInt16 n = old;
    do {
        // Goes round at both ends: with 5 controls, one step on from 5 gives 1, and one step back
        // from 1 gives 5. Coming back to the old number ends the search when no other field takes
        // the focus.
        n = SInt16(n + step);
        if (n > count) n = 1;
        if (n < 1) n = count;
        const MyControlItem* record = ControlFromItemNum(dialog, n);
        if (IsEditKind(record->kind) && MyControlTakesFocus(record)) break;
    } while (n != old);
    if (n != old) SetMyControlKeyFocus(reference, dialog, n);
    // Runs after the focus change and also when the focus stayed, so Tab in a single field selects
    // its whole text.
    SetMyControlEditSetPosition(reference, dialog, n, 0, kWholeText);
}

// False means that the key was not used: the focus is elsewhere, or it is a Command key unknown
// here. A read-only field uses up ordinary keys without entering them, but still allows select all
// and copy.
bool KeyInMyEditField(WindowReference reference, MyDialogHandle dialog, UInt8 character, UInt16 modifiers) {
    if (!dialog || gHasfocusDialog != dialog || !TextOf(gHasfocus)) return false;
    MyDialogLock lock(dialog);
    MyControlItem* record = gHasfocus;
    WEReference text = TextOf(record);
    if (character == kTabCharCode) {
        SetMyControlEditNextFocus(reference, dialog, (modifiers & shiftKey) ? -1 : 1);
        return true;
    }
    if (character == kReturnCharCode || character == kEnterCharCode) {
        CommitField(dialog, record);
        // Selects everything after an accepted and a refused entry alike, so the next key typed
        // replaces it.
        SetMyControlEditSetPosition(reference, dialog, record->itemNumber, 0, kWholeText);
        return true;
    }
    TextPort port(record->window);
    // Command with an arrow, Home or End moves the caret to a line's or the text's end.
    const bool movement = (character >= kLeftArrowCharCode && character <= kDownArrowCharCode) ||
                          character == kHomeCharCode || character == kEndCharCode ||
                          character == kPageUpCharCode || character == kPageDownCharCode;
    if ((modifiers & cmdKey) && !movement) {
        switch (std::tolower(character)) {
        case 'a':
            WESetSelection(0, kWholeText, 0, text);
            break;
        case 'c':
            WECopy(text, 0);
            break;
        case 'x':
            if (!(record->flags & kMyFlagChecked)) WECut(text);
            break;
        case 'v':
            // The clipboard's text, plain: without a text flag the engine would paste its styles alone.
            if (!(record->flags & kMyFlagChecked)) WEPaste(text, nullptr, kPasteTextOnly);
            break;
        default:
            return false;
        }
    } else if (!(record->flags & kMyFlagChecked)) {
        WEKey(character, modifiers, text);
    }
    ReportScroll(dialog, record);
    // Drawing goes to the window's buffer first; the flush makes the change show at once.
    QDFlushPortBuffer(GetWindowPort(record->window), nullptr);
    return true;
}

void ClickInMyEditField(WindowReference reference, MyDialogHandle dialog, MyControlItem* record, Point point,
                        UInt16 modifiers) {
    if (!record || !TextOf(record) || (record->flags & kMyFlagChecked)) return;
    // Comes before the selection is read, as gaining and losing the focus can change what is
    // selected.
    if (gHasfocus != record) SetMyControlKeyFocus(reference, dialog, record->itemNumber);
    WEReference text = TextOf(record);
    TextPort port(record->window);
    SInt32 start = 0, end = 0;
    WEGetSelection(&start, &end, 0, text);
    const LongPoint at{point.v, point.h};
    // With Shift the selection is stretched from its present start: 3 to 6 with a click at 10
    // becomes 3 to 10. Without Shift the click itself is the fixed end for the drag.
    const SInt32 anchor = (modifiers & shiftKey) ? start : WEGetOffset(&at, nullptr, text);
    SInt32 offset = WEGetOffset(&at, nullptr, text);
    WESetSelection(anchor, offset, 0, text);
    // Stays here until the button is let go. GetMouse answers in the current port's coordinates,
    // which is why the guard above must still be alive, and the selection is redrawn when the
    // offset changes, not on every round.
    while (StillDown()) {
        Point mouse;
        GetMouse(&mouse);
        const LongPoint now{mouse.v, mouse.h};
        const SInt32 next = WEGetOffset(&now, nullptr, text);
        if (next != offset) {
            offset = next;
            WESetSelection(anchor, offset, 0, text);
            QDFlushPortBuffer(GetWindowPort(record->window), nullptr);
        }
    }
    ReportScroll(dialog, record);
}

// Has to be called again and again while a field has the focus, since the engine blinks the caret
// from here.
void IdleMyEditFields() {
    WEReference text = TextOf(gHasfocus);
    if (!text) return;
    TextPort port(gHasfocus->window);
    WEIdle(nullptr, text);
    QDFlushPortBuffer(GetWindowPort(gHasfocus->window), nullptr);
}

// Takes the mouse in global coordinates. False leaves the choice of cursor to the caller.
bool AdjustCursorInMyEditField(Point globalMouse) {
    WEReference text = TextOf(gHasfocus);
    if (!text || !gHasfocus->window) return false;
    TextPort port(gHasfocus->window);
    return WEAdjustCursor(globalMouse, nullptr, text);
}

void MyEditFieldFocusChanged(MyDialogHandle dialog, MyControlItem* record, bool gained) {
    WEReference text = TextOf(record);
    // Committed first, while the entry is still as the user left it; a numeric field may get its
    // old number back here, before the text is deactivated.
    if (!gained) CommitField(dialog, record);
    if (!text) return;
    TextPort port(record->window);
    if (gained) {
        WEActivate(text);
        // Remembers the field in the window's own record, where the number remains after the focus
        // has gone.
        SetLastFocus(dialog->windowReference, record->itemNumber);
    } else {
        // The selection is dropped before deactivation, so a field without the focus keeps none
        // and its caret is at the start when it is activated again.
        WESetSelection(0, 0, 0, text);
        WEDeactivate(text);
    }
}
