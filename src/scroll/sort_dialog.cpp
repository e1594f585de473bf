// The sort dialog: the unit, key and order choices beside a preview box that shows a sample text sorted
// as chosen, and, once the user says OK, the same box as the two-phase progress of the real sort, in which
// holding the mouse down stops the sorting phase.
#include "scroll/text_sorting.h"

#include "foundation/small_math.h"
#include "foundation/window_references.h"
#include "platform/drawing.h"
#include "platform/events.h"
#include "platform/memory.h"
#include "platform/pstring.h"
#include "platform/resources.h"
#include "platform/text_drawing.h"
#include "platform/windows.h"
#include "resource_names.h"
#include "session/session_globals.h"
#include "session/text_import.h"
#include "textengine/style_scrap.h"
#include "textengine/text_engine.h"

#include <algorithm>
#include <cstring>

namespace {

// The radio items of each group are consecutive and stand in the order of the spec's values, which
// count from 1. Unit 1 is item 3 and unit 4 is item 6, and both directions of the conversion rely
// on this, so an item put inside a group shifts the meaning of those after it.
enum : SInt16 {
    kOkItem = 1,
    kCancelItem = 2,
    kFirstUnitItem = 3,
    kLastUnitItem = 6,
    kFirstKeyItem = 7,
    kLastKeyItem = 10,
    kFirstOrderItem = 11,
    kLastOrderItem = 12,
    kBoxItem = 13,
    kDontSortItem = 14,
    kRemoveDuplicatesItem = 15,
};
// A reference constant of the dialog's window at or above this names the preview; below it, progress.
constexpr SInt32 kPreviewShown = 202;
constexpr SInt16 kProgressTextSize = 16;
constexpr SInt16 kPreviewTextSize = 12;
constexpr ResType kSampleType = FourCC("TEXT");
// Bounds the search for a sample when resources are missing; only failed loads count towards it,
// not draws that hit the previous sample again.
constexpr SInt32 kMostFailedLoads = 200;

// Every item of the group is written, so the old choice goes off without being known. A chosen
// item outside first to last leaves the whole group off.
void SetRadioGroup(DialogPtr dialog, SInt16 first, SInt16 last, SInt16 chosen) {
    for (SInt16 item = first; item <= last; ++item)
        SetDialogItemValue(dialog, item, item == chosen ? 1 : 0);
}

// The spec is what counts and the controls merely mirror it: the dialog loop changes the spec
// first and then calls this. Unit 2, for example, turns on item 3 + 2 - 1 = 4.
void SetItemsFromSpec(DialogPtr dialog, const SortSpec& spec) {
    SetRadioGroup(dialog, kFirstUnitItem, kLastUnitItem, SInt16(kFirstUnitItem + spec.unit - 1));
    SetRadioGroup(dialog, kFirstKeyItem, kLastKeyItem, SInt16(kFirstKeyItem + spec.key - 1));
    SetRadioGroup(dialog, kFirstOrderItem, kLastOrderItem, SInt16(kFirstOrderItem + spec.order - 1));
    SetDialogItemValue(dialog, kDontSortItem, spec.dontSort ? 1 : 0);
    SetDialogItemValue(dialog, kRemoveDuplicatesItem, spec.removeDuplicates ? 1 : 0);
}

// The inset keeps painting and text off the one-pixel frame that DrawSortBox draws along the
// item's edge.
Rect InnerBox(DialogPtr dialog, SInt16 item) {
    Rect r = GetDialogItemRect(dialog, item);
    InsetRect(&r, 1, 1);
    return r;
}

// A new text instance over the box inset by 1, in the dialog's port.
WEReference GetSortWERef(DialogPtr dialog, SInt16 item) {
    const WindowReference saved = GetPortReference();
    GetDialogRefandSetPort(dialog);
    TextFont(0);
    TextFace(0);
    TextSize(kPreviewTextSize);
    const RGBColor black{0, 0, 0};
    RGBForeColor(&black);
    const Rect inner = InnerBox(dialog, item);
    LongRect box;
    WERectToLongRect(&inner, &box);
    WEReference we = nullptr;
    if (WENew(&box, &box, 0, &we) != noErr) we = nullptr;
    // The preview's text is replaced again and again by the program, so it needs neither an undo
    // record nor scrolling after the selection. The style is read while the instance is still
    // empty, before a sample can bring styles of its own; MakePlainSampleScrap uses it later.
    if (we) {
        WEFeatureFlag(weFAutoScroll, 0, we);
        WEFeatureFlag(weFUndo, 0, we);
        WERunInfo info;
        WEGetRunInfo(0, &info, we);
        gPlainSampleStyle = info.style;
    }
    SetPortByReference(saved);
    return we;
}

// One run in the preview's own style, so that a plain sample never takes the style a styled one left.
Handle MakePlainSampleScrap() {
    // The scrap is a two-byte run count followed by that many elements, here exactly one.
    Handle scrap = NewHandleClear(Size(2 + kStyleScrapElementSize));
    if (!scrap) return nullptr;
    const UInt16 count = 1;
    std::memcpy(*scrap, &count, 2);
    StyleScrapElement element;
    element.record = gPlainSampleStyle;
    // The copied record must not carry a pointer that belongs to the style it was copied from.
    element.record.style.extra = nullptr;
    WriteStyleScrapElement(reinterpret_cast<UInt8*>(*scrap) + 2, element);
    return scrap;
}

// Replaces the preview's text without drawing, the selection collapsed at the start.
void PutTextInSortWERef(Handle text, WEReference preview, Handle styles) {
    if (!preview) return;
    // The former setting is kept and put back at the end, so a caller that had already turned
    // drawing off finds it still off.
    const SInt16 redraw = WEFeatureFlag(weFInhibitRedraw, 1, preview);
    WESetSelection(0, WEGetTextLength(preview), 0, preview);
    WEDelete(preview);
    if (text && GetHandleSize(text) > 0) {
        // Only a scrap made here is disposed of below; styles passed in stay the caller's, which
        // uses them again for the next sort of the same sample.
        Handle plain = styles ? nullptr : MakePlainSampleScrap();
        // WEInsert gets a bare pointer into the handle, so the block must not move while the
        // insertion allocates memory.
        HLock(text);
        WEInsert(*text, SInt32(GetHandleSize(text)), styles ? styles : plain, nullptr, preview, 0);
        HUnlock(text);
        if (plain) DisposeHandle(plain);
    }
    WESetSelection(0, 0, 0, preview);
    WECalText(preview);
    WEFeatureFlag(weFInhibitRedraw, redraw, preview);
}

void FlushBox(DialogPtr dialog) {
    QDFlushPortBuffer(GetDialogPort(dialog), nullptr);
}

// StringWidth measures in the port's current font, so font and size must be set before this is
// called.
void DrawCentred(const Rect& r, SInt16 baseline, const char* text) {
    Str255 s;
    SetPString(s, text);
    MoveTo(SInt16((r.left + r.right - StringWidth(s)) / 2), baseline);
    DrawString(s);
}

// One value covers both phases: below 100 it is the percentage sorted, from 100 on it is 100 plus
// the percentage assembled. At 150 the upper bar is full and the lower one half full; at 40 the
// lower half shows the hint on stopping and no bar.
void DrawProgress(DialogPtr dialog, SInt16 item, SInt32 value) {
    const Rect inner = InnerBox(dialog, item);
    const RGBColor white{0xFFFF, 0xFFFF, 0xFFFF}, black{0, 0, 0}, red{0xFFFF, 0, 0};
    RGBForeColor(&white);
    PaintRect(&inner);
    TextFont(0);
    TextFace(0);
    TextSize(kProgressTextSize);
    FontInfo font;
    GetFontInfo(&font);
    const SInt16 lineHeight = SInt16(font.ascent + font.descent + font.leading);
    const SInt16 middle = SInt16((inner.top + inner.bottom) / 2);
    const SInt16 width = SInt16(inner.right - inner.left);
    auto bar = [&](SInt16 top, SInt32 percent) {
        // A width of 200 at 25 percent gives 50 pixels. The bar is held to the box's width, since
        // values up to 201 still count as progress and would make the lower bar 101 percent.
        const SInt32 wide = std::min<SInt32>(width, SInt32(double(width) * double(percent) / 100.0));
        if (wide <= 0) return;
        const Rect r{top, inner.left, SInt16(top + lineHeight), SInt16(inner.left + wide)};
        RGBForeColor(&red);
        PaintRect(&r);
    };
    // Centres the line of text in the upper half: with the top at 0, the middle at 50 and a line
    // height of 20 it starts at 0 + 25 - 10 = 15, and its bar at 15 + 20 + 4 = 39.
    const SInt16 upperText = SInt16(inner.top + (middle - inner.top) / 2 - lineHeight / 2);
    RGBForeColor(&black);
    DrawCentred(inner, SInt16(upperText + font.ascent), "Sorting");
    bar(SInt16(upperText + lineHeight + 4), std::min<SInt32>(value, 100));
    const SInt16 lowerText = SInt16(middle + (inner.bottom - middle) / 2 - lineHeight / 2);
    RGBForeColor(&black);
    if (value < 100) {
        DrawCentred(inner, SInt16(lowerText + font.ascent), "Click-hold here to stop");
    } else {
        DrawCentred(inner, SInt16(lowerText + font.ascent), "Assembling sorted text");
        bar(SInt16(lowerText + lineHeight + 4), value - 100);
    }
}

// The value is kept in the window's reference constant because DrawSortBox receives only the
// dialog and the item. A redraw asked for by the system therefore shows the same progress as the
// last call here. The value must stay below kPreviewShown.
void ShowSortProgress(DialogPtr dialog, SInt16 item, SInt16 value) {
    SetWRefCon(GetDialogWindow(dialog), value);
    DrawSortBox(dialog, item);
}

// What the two progress callbacks need, handed to them as an untyped pointer. It lives on
// DoASort's stack and is valid only while the sort runs.
struct DialogProgress {
    DialogPtr dialog;
    SInt16 item;
};

void ShowInDialog(void* data, SInt16 value) {
    const auto* progress = static_cast<DialogProgress*>(data);
    ShowSortProgress(progress->dialog, progress->item, value);
}

// The mouse held down inside the box stops the sorting phase.
bool MouseHeldInBox(void* data) {
    const auto* progress = static_cast<DialogProgress*>(data);
    // Pending events are handled first, as the sort otherwise runs without returning to an event
    // loop.
    ProcessPendingEvents();
    if (!Button()) return false;
    const WindowReference saved = GetPortReference();
    // GetMouse answers in the coordinates of the current port, and the item's rectangle is in the
    // dialog's, so the port is switched for the reading and put back at once.
    GetDialogRefandSetPort(progress->dialog);
    Point mouse;
    GetMouse(&mouse);
    SetPortByReference(saved);
    const Rect box = GetDialogItemRect(progress->dialog, progress->item);
    return PtInRect(mouse, &box);
}

// The unsorted sample goes into the preview again before each sort, so the result of an earlier
// choice is never sorted further. Without a sample the preview is just emptied. No progress is
// passed, since the box is showing the preview itself.
void SortAndUpdateSortBox(DialogPtr dialog, SInt16 item, const SortSpec& spec, Handle sample,
                          WEReference preview, Handle sampleStyles) {
    if (!preview) return;
    PutTextInSortWERef(sample, preview, sampleStyles);
    if (sample) SortWholeText(spec, sample, preview, nullptr);
    WESetSelection(0, 0, 0, preview);
    const Rect inner = InnerBox(dialog, item);
    InvalWindowRect(GetDialogWindow(dialog), &inner);
    WECalText(preview);
    DrawSortBox(dialog, item);
}

// Both handles are set to null, so a second call does nothing.
void DisposeSample(Handle* sample, Handle* styles) {
    if (*sample) DisposeHandle(*sample);
    if (*styles) DisposeHandle(*styles);
    *sample = *styles = nullptr;
}

} // namespace

// Serves both as the box item's drawing procedure and as a direct call after a change. The
// window's reference constant decides what is drawn inside the frame, so it must be set before the
// first drawing. While it names the preview but none exists, the box stays empty.
void DrawSortBox(DialogPtr dialog, SInt16 item) {
    if (!dialog) return;
    const WindowReference saved = GetPortReference();
    GetDialogRefandSetPort(dialog);
    const Rect box = GetDialogItemRect(dialog, item);
    const RGBColor white{0xFFFF, 0xFFFF, 0xFFFF}, black{0, 0, 0};
    RGBBackColor(&white);
    EraseRect(&box);
    RGBForeColor(&black);
    FrameRect(&box);
    const SInt32 shown = GetWRefCon(GetDialogWindow(dialog));
    if (shown >= kPreviewShown) {
        if (gSortPreview) WEUpdate(nullptr, gSortPreview);
    } else {
        DrawProgress(dialog, item, shown);
    }
    FlushBox(dialog);
    SetPortByReference(saved);
}

// The handle returned, and the styles when outStyles is given, belong to the caller. Null comes
// back when count is not positive or too many loads failed.
Handle GetSortText(Handle* outStyles, SInt16 first, SInt16 count) {
    // The last sample is remembered across calls, so that a click in the box brings a different
    // text when there is more than one.
    SInt32& previous = gLastSortSample;
    if (outStyles) *outStyles = nullptr;
    if (count <= 0) return nullptr;
    Handle text = nullptr;
    for (SInt32 failures = 0; failures < kMostFailedLoads;) {
        const SInt32 id = first + rnd(count);
        // With one sample there is nothing else to take.
        if (id == previous && count > 1) continue;
        text = GetResource(kSampleType, ResID(id));
        if (!text) {
            ++failures;
            continue;
        }
        previous = id;
        break;
    }
    if (!text) return nullptr;
    // Once detached, the handle is no longer the resource manager's and may be resized here and
    // disposed of by the caller.
    DetachResource(text);
    SInt32 length = SInt32(GetHandleSize(text));
    Str255 name;
    // The sample comes from a resource and has no file name of its own, so ProcessText is given
    // this one.
    SetPString(name, "text.rtf");
    Handle styles = nullptr;
    // ProcessText works on the bytes in place and changes length; the handle is cut to the new
    // length only after it is unlocked, as a locked block may be unable to change size.
    HLock(text);
    ProcessText(*text, &length, name, &styles);
    HUnlock(text);
    SetHandleSize(text, length);
    if (outStyles)
        *outStyles = styles;
    else if (styles)
        DisposeHandle(styles);
    return text;
}

// Choices are written straight into *spec as they are made. On OK the dialog stays open, already
// turned into the progress display, and belongs to the caller, which passes it to DoASort with the
// item from outItem. Null means cancelled or not opened.
DialogPtr DoSortDialog(SortSpec* spec, SInt16* outItem) {
    if (outItem) *outItem = 0;
    if (!spec) return nullptr;
    const WindowReference saved = GetPortReference();
    DialogPtr dialog = GetNewDialog(kSortDialogID, nullptr, kFirstWindowOfClass);
    if (!dialog) {
        SetPortByReference(saved);
        return nullptr;
    }
    SetDialogItemUserProc(dialog, kBoxItem, DrawSortBox);
    SetDialogDefaultItem(dialog, kOkItem);
    SetDialogCancelItem(dialog, kCancelItem);
    Handle styles = nullptr;
    Handle sample = GetSortText(&styles);
    gSortPreview = GetSortWERef(dialog, kBoxItem);
    // Set before the window is shown, because the first drawing of the box already reads it.
    SetWRefCon(GetDialogWindow(dialog), kPreviewShown);
    ShowWindow(GetDialogWindow(dialog));
    SelectWindow(GetDialogWindow(dialog));
    SetItemsFromSpec(dialog, *spec);
    SortAndUpdateSortBox(dialog, kBoxItem, *spec, sample, gSortPreview, styles);
    // Raised for as long as the loop runs and lowered right after it; an exit added between the
    // two must lower it as well.
    ++gInModal;
    SInt16 item = 0;
    while (item != kOkItem && item != kCancelItem) {
        ModalDialog(nullptr, &item);
        if (item >= kFirstUnitItem && item <= kLastUnitItem) {
            spec->unit = UInt16(item - kFirstUnitItem + 1);
        } else if (item >= kFirstKeyItem && item <= kLastKeyItem) {
            spec->key = UInt16(item - kFirstKeyItem + 1);
        } else if (item >= kFirstOrderItem && item <= kLastOrderItem) {
            spec->order = UInt16(item - kFirstOrderItem + 1);
        } else if (item == kDontSortItem) {
            spec->dontSort = spec->dontSort ? 0 : 1;
        } else if (item == kRemoveDuplicatesItem) {
            spec->removeDuplicates = spec->removeDuplicates ? 0 : 1;
        } else if (item == kBoxItem) {
            // A click in the preview swaps the sample for another one; the choices stay as they
            // are and are applied to the new text below.
            DisposeSample(&sample, &styles);
            sample = GetSortText(&styles);
        } else {
            // OK and Cancel come here too: the loop's condition then ends it without another sort
            // of the preview.
            continue;
        }
        SetItemsFromSpec(dialog, *spec);
        SortAndUpdateSortBox(dialog, kBoxItem, *spec, sample, gSortPreview, styles);
    }
    --gInModal;
    DisposeSample(&sample, &styles);
    if (gSortPreview) WEDispose(gSortPreview);
    // DrawSortBox draws through this global, so it must not keep pointing at the disposed instance
    // while the dialog lives on as the progress display.
    gSortPreview = nullptr;
    if (item == kCancelItem) {
        DisposeDialog(dialog);
        SetPortByReference(saved);
        return nullptr;
    }
    ShowSortProgress(dialog, kBoxItem, 0);
    if (outItem) *outItem = kBoxItem;
    SetPortByReference(saved);
    return dialog;
}

// Without a dialog the sort runs with no display and cannot be stopped by the mouse.
SInt16 DoASort(const SortSpec& spec, SInt16 /*kind*/, Handle text, WEReference target,
               DialogPtr progressDialog, SInt16 boxItem) {
    if (!progressDialog) return SortWholeText(spec, text, target, nullptr);
    DialogProgress state{progressDialog, boxItem};
    const SortProgress progress{ShowInDialog, MouseHeldInBox, &state};
    return SortWholeText(spec, text, target, &progress);
}
