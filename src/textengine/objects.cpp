// Object descriptors and handler tables. A descriptor remembers the table its type was found in, so the
// handlers of a record's own table win over the program-wide ones; a type nobody knows gets a framed box
// and the default copying of its own data.
#include "textengine/objects.h"
#include "textengine/engine_internal.h"

#include "platform/drawing.h"
#include "platform/memory.h"

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iterator>

namespace {

// A handler table is one memory block holding these entries back to back, so its size alone tells
// how many there are. The handlers stand in the order of kSelectors and HandlerSlot; the three
// must change together.
struct HandlerEntry {
    OSType type;
    WEHookProc handlers[5]; // new, free, draw, clik, strm
    SInt32 refCon;
};

// What an object reference points to. The table and index are kept rather than the handlers
// themselves, so a handler installed later for the same entry also serves objects that already
// exist. The refCon is copied at creation, so a later 'refc' reaches new objects only.
struct ObjectDesc {
    OSType type;
    Handle data;
    Point size;
    Handle table; // null when neither table knew the type
    SInt32 index;
    WEReference owner;
    SInt32 refCon;
};

constexpr OSType kSelectors[] = {FourCC("new "), FourCC("free"), FourCC("draw"), FourCC("clik"),
                                 FourCC("strm")};
constexpr OSType kRefConSelector = FourCC("refc");
constexpr Point kDefaultObjectSize{32, 32};

enum HandlerSlot { kNewSlot, kFreeSlot, kDrawSlot, kClickSlot, kStreamSlot };

// The selector's slot; -2 for 'refc', -1 for a selector there is none of.
int SlotOf(OSType selector) {
    // Tested apart from the slots because it fills refCon, not handlers[]. Callers refuse only -1,
    // so they must handle -2 before using the result as an array index.
    if (selector == kRefConSelector) return -2;
    for (int i = 0; i < int(std::size(kSelectors)); ++i)
        if (kSelectors[i] == selector) return i;
    return -1;
}

SInt32 EntryCount(Handle table) {
    // A missing table counts as empty, which lets lookups run on a null handle and simply find
    // nothing.
    return table ? SInt32(GetHandleSize(table) / Size(sizeof(HandlerEntry))) : 0;
}

HandlerEntry* EntriesOf(Handle table) {
    // The pointer holds only until the table is resized, so fetch it again after an entry is
    // appended.
    return reinterpret_cast<HandlerEntry*>(*table);
}

ObjectDesc& DescOf(WEObjectReference object) {
    return *reinterpret_cast<ObjectDesc*>(*object);
}

Handle* TableSlot(WEReference we) {
    return we ? &RecordOf(we).objectHandlers : &_weGlobalObjectHandlerTable;
}

WEHookProc HandlerOf(const ObjectDesc& d, HandlerSlot slot) {
    // An object of an unknown type has a null table and index -1, and so ends up with no handler
    // here.
    if (!d.table || d.index < 0 || d.index >= EntryCount(d.table)) return nullptr;
    return EntriesOf(d.table)[d.index].handlers[slot];
}

} // namespace

SInt32 _WELookupObjectType(OSType type, Handle table) {
    for (SInt32 i = 0; i < EntryCount(table); ++i)
        if (EntriesOf(table)[i].type == type) return i;
    return -1;
}

OSErr WEInstallObjectHandler(OSType objectType, OSType selector, WEHookProc handler, WEReference we) {
    const int slot = SlotOf(selector);
    if (slot == -1) return paramErr;
    Handle* table = TableSlot(we);
    // The table is made by the first installation. If MemError has nothing to report, memFullErr
    // stands in, so a failed allocation cannot come back as success.
    if (!*table) {
        *table = NewHandle(0);
        if (!*table) return MemError() ? MemError() : OSErr(memFullErr);
    }
    SInt32 index = _WELookupObjectType(objectType, *table);
    // A type gets one entry however many selectors are installed for it. The count before
    // appending is the new entry's index: with two entries there, the third lands at 2. Its other
    // handlers stay null until installed.
    if (index < 0) {
        const HandlerEntry entry{objectType, {}, 0};
        index = EntryCount(*table);
        if (const OSErr err = PtrAndHand(&entry, *table, sizeof entry); err != noErr) return err;
    }
    // Taken only now, since appending may have moved the block.
    HandlerEntry& entry = EntriesOf(*table)[index];
    if (slot == -2)
        entry.refCon = SInt32(reinterpret_cast<std::intptr_t>(handler));
    else
        entry.handlers[slot] = handler;
    return noErr;
}

OSErr WEGetObjectHandler(OSType objectType, OSType selector, WEHookProc* handler, WEReference we) {
    const int slot = SlotOf(selector);
    if (slot == -1) return paramErr;
    Handle table = *TableSlot(we);
    // Looks in the one chosen table: a type missing from a record's table is reported unknown even
    // if the program-wide table has it. A known type whose handler was not installed gives noErr
    // and a null handler.
    const SInt32 index = _WELookupObjectType(objectType, table);
    if (index < 0) return weUnknownObjectTypeErr;
    const HandlerEntry& entry = EntriesOf(table)[index];
    *handler = slot == -2 ? reinterpret_cast<WEHookProc>(std::intptr_t(entry.refCon)) : entry.handlers[slot];
    return noErr;
}

OSErr _WEGetIndObjectType(SInt32 index, OSType* type, WEReference we) {
    if (index < 0) return weUnknownObjectTypeErr;
    // The two tables are numbered as one list. With two entries in the record's table, index 3
    // becomes 1 in the program-wide one. A type installed in both comes up twice.
    for (Handle table : {we ? RecordOf(we).objectHandlers : nullptr, _weGlobalObjectHandlerTable}) {
        if (index < EntryCount(table)) {
            *type = EntriesOf(table)[index].type;
            return noErr;
        }
        index -= EntryCount(table);
    }
    return weUnknownObjectTypeErr;
}

OSErr _WENewObject(OSType type, Handle data, WEReference we, WEObjectReference* object) {
    *object = nullptr;
    // The record's entry wins as a whole: a handler it lacks is not looked for in the program-wide
    // table.
    Handle table = we ? RecordOf(we).objectHandlers : nullptr;
    SInt32 index = _WELookupObjectType(type, table);
    if (index < 0) {
        table = _weGlobalObjectHandlerTable;
        index = _WELookupObjectType(type, table);
    }
    if (index < 0) table = nullptr;
    Handle h = NewHandleClear(sizeof(ObjectDesc));
    if (!h) return MemError() ? MemError() : OSErr(memFullErr);
    ObjectDesc& d = DescOf(h);
    d = ObjectDesc{
        type, data, kDefaultObjectSize, table, index, we, table ? EntriesOf(table)[index].refCon : 0};
    // The descriptor is filled in before the handler runs, so the handler can already ask for the
    // object's data, owner or refCon.
    if (auto create = reinterpret_cast<WENewObjectProc>(HandlerOf(d, kNewSlot))) {
        // The handler gets a local copy of the size, and the descriptor is looked up again
        // afterwards, because the handler may allocate memory and move the block.
        Point size = d.size;
        if (const OSErr err = create(&size, h); err != noErr) {
            // Only the descriptor goes. Until this function succeeds the data still belongs to the
            // caller, and _WEApplySoup disposes of it on an error.
            DisposeHandle(h);
            return err;
        }
        DescOf(h).size = size;
    }
    *object = h;
    return noErr;
}

OSErr _WEFreeObject(WEObjectReference object) {
    if (!object) return nilHandleErr;
    OSErr err = noErr;
    // The handler runs while data and descriptor still exist. Its error is passed on but does not
    // stop the two from being freed.
    if (auto dispose = reinterpret_cast<WEDisposeObjectProc>(HandlerOf(DescOf(object), kFreeSlot)))
        err = dispose(object);
    if (Handle data = DescOf(object).data) DisposeHandle(data);
    DisposeHandle(object);
    return err;
}

OSErr _WEDrawObject(WEObjectReference object) {
    if (!object) return nilHandleErr;
    const ObjectDesc& d = DescOf(object);
    Point pen;
    GetPen(&pen);
    // With the pen at h 100, v 50 and a 32 x 32 object, the box runs from 100 to 132 across and
    // from 18 to 50 down.
    const Rect box{SInt16(pen.v - d.size.v), pen.h, pen.v, SInt16(pen.h + d.size.h)};
    PenState saved;
    GetPenState(&saved);
    OSErr err = noErr;
    // A known type without a draw handler draws nothing; the frame is for types found in neither
    // table.
    if (auto draw = reinterpret_cast<WEDrawObjectProc>(HandlerOf(d, kDrawSlot))) {
        err = draw(&box, object);
    } else if (!d.table) {
        PenNormal();
        FrameRect(&box);
    }
    // Restoring the pen state also puts the pen back where it was, so the move past the object has
    // to come after it.
    SetPenState(&saved);
    MoveTo(box.right, pen.v);
    return err;
}

Boolean _WEClickObject(Point hitPoint, UInt16 modifiers, UInt32 clickTime, WEObjectReference object) {
    if (!object) return false;
    auto click = reinterpret_cast<WEClickObjectProc>(HandlerOf(DescOf(object), kClickSlot));
    // Only the low byte of the answer counts. True tells WEClick that the press is used up, and no
    // selection is tracked.
    return click ? Boolean(click(hitPoint, modifiers, clickTime, object) & 0xFF) : false;
}

OSErr _WEStreamObject(SInt16 destKind, OSType* type, Handle* data, Boolean* handled,
                      WEObjectReference object) {
    if (!object) return nilHandleErr;
    if (auto stream = reinterpret_cast<WEStreamObjectProc>(HandlerOf(DescOf(object), kStreamSlot))) {
        // Remembers who made the handle: on a failure only one made here is disposed of, and a
        // caller's own is left to it.
        const bool made = !*data;
        if (made) *data = NewHandle(0);
        const OSErr err = stream(destKind, type, *data, object);
        if (err != weNotHandledErr) {
            if (err != noErr && made) _WEForgetHandle(data);
            *handled = err == noErr;
            return err;
        }
    }
    // No handler, or one that declined: the working handle is dropped because *data is about to be
    // replaced by the object's own.
    if (*data) DisposeHandle(*data);
    const ObjectDesc& d = DescOf(object);
    *type = d.type;
    *data = d.data;
    *handled = false;
    return noErr;
}

OSType WEGetObjectType(WEObjectReference object) {
    return DescOf(object).type;
}

Handle WEGetObjectDataHandle(WEObjectReference object) {
    return DescOf(object).data;
}

Point WEGetObjectSize(WEObjectReference object) {
    return DescOf(object).size;
}

OSErr WESetObjectSize(WEObjectReference object, Point size) {
    // Only the stored size changes; nothing is laid out or drawn again here.
    DescOf(object).size = size;
    return noErr;
}

WEReference WEGetObjectOwner(WEObjectReference object) {
    return DescOf(object).owner;
}

SInt32 WEGetObjectRefCon(WEObjectReference object) {
    return DescOf(object).refCon;
}

void WESetObjectRefCon(WEObjectReference object, SInt32 refCon) {
    DescOf(object).refCon = refCon;
}
