// Creating and disposing of a text engine record with its line, style and run arrays.
#include "textengine/engine_internal.h"
#include "textengine/text_effect_globals.h"

#include "platform/drawing.h"
#include "platform/memory.h"
#include "platform/text_drawing.h"

#include <new>

// Frees what a record owns; every field may still be empty when creation failed half way.
static void FreeRecordArrays(WERec& r) {
    _WEForgetHandle(&r.objectHandlers);
    _WEForgetHandle(&r.text);
    _WEForgetHandle(&r.lines);
    _WEForgetHandle(&r.styles);
    _WEForgetHandle(&r.runs);
    _WEForgetHandle(&r.userInfo);
    _WEForgetHandle(&r.rooms);
    r.roomCount = 0;
    if (r.viewRgn) DisposeRgn(r.viewRgn);
    r.viewRgn = nullptr;
}

// Stops at the first failure and leaves the handles already made in the record, where WENew frees
// them through FreeRecordArrays.
static OSErr AllocateRecordArrays(WERec& r) {
    SInt16 flags = kWEAllocClear | (HasFeature(r, weFUseTempMem) ? kWEAllocTempFirst : 0);
    OSErr err = _WEAllocate(0, flags, &r.text, 0, __FILE__, __LINE__);
    // Room for two records although lineCount starts at 1; the runs below likewise get one more
    // than runCount.
    if (err == noErr) err = _WEAllocate(2 * sizeof(WELineRec), flags, &r.lines, 0, __FILE__, __LINE__);
    if (err == noErr) err = _WEAllocate(sizeof(WEStyleEntry), flags, &r.styles, 0, __FILE__, __LINE__);
    if (err == noErr) err = _WEAllocate(2 * sizeof(WERunRec), flags, &r.runs, 0, __FILE__, __LINE__);
    if (err == noErr) err = _WEAllocate(8, flags, &r.userInfo, 0, __FILE__, __LINE__);
    return err;
}

// This platform always draws in colour; drags, input methods and further scripts come later.
static UInt32 CapabilityBits() {
    return kWEStateColor | kWEStateDrag | kWEStateInputMethods;
}

static void MakeFirstStyle(WERec& r) {
    WEStyleEntry& entry = StylesOf(r)[0];
    entry = WEStyleEntry{};
    entry.refCount = 1;
    WETextStyle& style = entry.record.style;
    // Without a port the style stays zeroed, and _WEFillFontInfo then turns its size of 0 into 12.
    if (r.port) {
        style.font = GetPortTextFont(r.port);
        style.face = UInt8(GetPortTextFace(r.port));
        style.size = GetPortTextSize(r.port);
        if (r.stateBits & kWEStateColor) GetForeColor(&style.color);
    }
    _WEFillFontInfo(r.port, &entry.record);
}

// Builds the record inside a locked handle and hands it out only when every step has succeeded;
// until then the caller's reference stays null.
OSErr WENew(const LongRect* destRect, const LongRect* viewRect, UInt32 features, WEReference* we) {
    *we = nullptr;
    Handle h = NewHandleClear(sizeof(WERec));
    if (!h) return MemError() ? MemError() : OSErr(memFullErr);
    // r refers straight into this block, so the block must not move while the allocations below
    // run.
    HLock(h);
    WEReference ref = reinterpret_cast<WEReference>(h);
    WERec& r = *new (*h) WERec{};
    GDHandle device = nullptr;
    GetGWorld(&r.port, &device);
    // Must come before AllocateRecordArrays, which reads the features to choose temporary memory.
    r.features = features;

    OSErr err = AllocateRecordArrays(r);
    if (err == noErr) {
        // Must be set before MakeFirstStyle, which takes the port's colour only when the colour
        // bit is on.
        r.stateBits = CapabilityBits();
        r.lineCount = 1;
        r.styleCount = 1;
        r.runCount = 1;
        r.viewRect = *viewRect;
        r.destRect = *destRect;
        r.direction = 1;
        r.inputAreaStart = r.inputAreaEnd = r.dragCaretOffset = -1;
        r.lineSpacing = 100;
        _WESetStandardHooks(&r);
        Rect view;
        WELongRectToRect(viewRect, &view);
        r.viewRgn = NewRgn();
        if (r.viewRgn) RectRgn(r.viewRgn, &view);
        RunsOf(r)[0] = WERunRec{0, 0};
        // This second run closes the array and is not counted in runCount.
        RunsOf(r)[1] = WERunRec{1, -1};
        MakeFirstStyle(r);
        err = WECalText(ref);
    }
    if (err == noErr) err = _WERegisterWithTSM(ref);
    if (err != noErr) {
        // The arrays go first, since their handles are stored in the block that is disposed next.
        FreeRecordArrays(r);
        DisposeHandle(h);
        return err;
    }
    HUnlock(h);
    *we = ref;
    return noErr;
}

OSErr _WERegisterWithTSM(WEReference we) {
    // Input methods reach the text through the platform's own input events; no document to register.
    RecordOf(we).tsmDocument = nullptr;
    return noErr;
}

// Frees the objects held by styles in use and zeroes every count, but keeps the table itself and
// styleCount.
void _WEResetStyleTable(WEReference we) {
    WERec& r = RecordOf(we);
    WEStyleEntry* styles = StylesOf(r);
    for (SInt32 i = 0; i < r.styleCount; i++) {
        if (styles[i].refCount > 0 && styles[i].record.style.extra) {
            WEObjectReference object = styles[i].record.style.extra;
            // Cleared before the object is freed, so the table never points at a disposed object.
            styles[i].record.style.extra = nullptr;
            _WEFreeObject(object);
        }
        styles[i].refCount = 0;
    }
}

// Takes the record apart from the outside in: undo, layout data and selection first, then styles
// and arrays, and last the handle that holds them all. A null reference is ignored.
void WEDispose(WEReference we) {
    if (!we) return;
    if (gOutlinedText == we) gOutlinedText = nullptr;
    WERec& r = RecordOf(we);
    HLock(reinterpret_cast<Handle>(we));
    _WEDisposeUndo(we);
    r.tsmDocument = nullptr;
    DisposeATSUDataForMe(we);
    // The range handles are looked at only when selCount says that there are some.
    if (r.selCount > 0) {
        _WEForgetHandle(&r.selStart.ranges);
        _WEForgetHandle(&r.selEnd.ranges);
    }
    if (r.offscreen) DisposeGWorld(r.offscreen);
    r.offscreen = nullptr;
    // Has to run before FreeRecordArrays, which disposes the style table that this walks.
    _WEResetStyleTable(we);
    FreeRecordArrays(r);
    DisposeHandle(reinterpret_cast<Handle>(we));
}
