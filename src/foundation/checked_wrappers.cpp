// Retrying getters and reporting disposers over the platform calls.
#include "foundation/checked_wrappers.h"

#include "foundation/error_dialog.h"
#include "foundation/event_state.h"
#include "foundation/resource_chain.h"
#include "platform/pstring.h"

#include <algorithm>
#include <cstring>

namespace {

// A handle or pointer with every bit set is a value no allocator gives: a sign of a stale variable.
template <typename T> bool IsUnlikely(T p) {
    return reinterpret_cast<intptr_t>(p) == -1;
}

// The message text immediately followed by a number, as every wrapper reports.
void ReportWithNumber(const char* text, SInt32 number) {
    // The number is the caller's line when an argument is refused, and the error code when the
    // platform call itself fails.
    Str255 digits;
    NumToString(number, digits);
    DoErrorMessageText(std::string(text) + std::string(PStringView(digits)));
}

// Tries until the attempt succeeds or retries extra tries are used up.
template <typename Attempt> auto Retry(SInt16 retries, Attempt attempt) {
    // The first attempt is made whatever the count, so retries of 2 means at most three calls.
    // Success is judged by a non-null result, and the last result is returned even when it is
    // null.
    auto result = attempt();
    for (SInt16 tries = 1; !result && tries <= retries; ++tries)
        result = attempt();
    return result;
}

} // namespace

Handle MyNewHandle(Size size, SInt16 retries) {
    return Retry(retries, [&] { return NewHandle(size); });
}

Handle MyNewHandleClear(Size size, SInt16 retries) {
    return Retry(retries, [&] { return NewHandleClear(size); });
}

// Each try passes the same status pointer, so what the caller reads there belongs to the last
// attempt.
Handle MyTempNewHandle(Size size, OSErr* status, SInt16 retries) {
    return Retry(retries, [&] { return TempNewHandle(size, status); });
}

Ptr MyNewPtr(Size size, SInt16 retries) {
    return Retry(retries, [&] { return NewPtr(size); });
}

Ptr MyNewPtrClear(Size size, SInt16 retries) {
    return Retry(retries, [&] { return NewPtrClear(size); });
}

OSErr MyHandToHand(Handle* handle, SInt16 retries) {
    OSErr err = noErr;
    for (SInt16 tries = 0; tries <= retries; ++tries) {
        // HandToHand replaces the handle it is given with the duplicate, so each try works on a
        // local copy. The caller's variable changes only on success and otherwise still names the
        // original.
        Handle copy = *handle;
        err = HandToHand(&copy);
        if (err == noErr && copy) {
            *handle = copy;
            return noErr;
        }
    }
    return err;
}

Handle MyGetResource(ResType type, ResID id, SInt16 retries) {
    return Retry(retries, [&] { return GetResource(type, id); });
}

Handle MyGet1Resource(ResType type, ResID id, SInt16 retries) {
    return Retry(retries, [&] { return Get1Resource(type, id); });
}

Handle MyGetIndResource(ResType type, SInt16 index, SInt16 retries) {
    return Retry(retries, [&] { return GetIndResource(type, index); });
}

Handle MyGetNamedResource(ResType type, ConstStr255Param name, SInt16 retries) {
    return Retry(retries, [&] { return GetNamedResource(type, name); });
}

// With searchPatches, the patch files are tried from the highest slot down and then the main file,
// and the first hit wins. The index is applied to each file separately: index 3 means the third
// resource of that type in one file, not the third across the chain.
Handle MyGet1IndResource(ResType type, SInt16 index, SInt16 retries, const char* file, SInt32 line,
                         SInt32 reserved, bool searchPatches) {
    // Without the patch search only the current resource file is consulted, and it stays current.
    if (!searchPatches) return Retry(retries, [&] { return Get1IndResource(type, index); });
    Handle found = Retry(retries, [&]() -> Handle {
        for (int i = kPatchResFileCount - 1; i >= 0; --i) {
            if (gPatchResFile[i] == kNoResFile) continue;
            UseResFile(gPatchResFile[i]);
            if (Handle h = Get1IndResource(type, index)) return h;
        }
        UseResFile(gMainResFileNum);
        return Get1IndResource(type, index);
    });
    // The search moves the current resource file about, so it is set to gLastResFile afterwards,
    // found or not.
    UseResFile(gLastResFile);
    return found;
}

// Returns 1 with the handle locked, so the caller has to unlock it when done, or 0 with no lock
// taken here. LoadResource returns nothing itself; ResError must be read before any other resource
// call replaces its value.
SInt16 MyLoadResource(Handle resource, SInt16 retries) {
    for (SInt16 tries = 0; tries <= retries; ++tries) {
        LoadResource(resource);
        if (ResError() == noErr) {
            HLock(resource);
            return 1;
        }
    }
    return 0;
}

MenuRef MyGetMenu(SInt16 menuID, SInt16 retries) {
    return Retry(retries, [&] { return GetMenu(menuID); });
}

// Stops at the first noErr and otherwise returns the status of the last try; rely on the menu only
// when the status is noErr.
OSStatus MyCreateNewMenu(MenuID menuID, UInt32 attributes, MenuRef* menu, SInt16 retries) {
    OSStatus status = noErr;
    for (SInt16 tries = 0; tries <= retries; ++tries)
        if ((status = CreateNewMenu(menuID, attributes, menu)) == noErr) break;
    return status;
}

DialogPtr MyGetNewDialog(SInt16 dialogID, void* storage, WindowPtr behind, SInt16 retries) {
    // Cleared before the dialog opens, so a press noted earlier is not still taken as held down.
    geeMouseIsDown = false;
    DialogPtr dialog = Retry(retries, [&] { return GetNewDialog(dialogID, storage, behind); });
    // Unlike the other getters, this one tells the user, once, after all tries have failed. The
    // caller still has to handle the null result.
    if (!dialog) DoErrorMessageText("Failed to open dialog");
    return dialog;
}

WindowPtr MyNewCWindow(void* storage, const Rect* bounds, ConstStr255Param title, bool visible, SInt16 procID,
                       WindowPtr behind, bool goAwayFlag, SInt32 refCon, SInt16 retries) {
    return Retry(retries, [&] {
        return NewCWindow(storage, bounds, title, visible, procID, behind, goAwayFlag, refCon);
    });
}

QDErr MyNewGWorld(GWorldPtr* world, SInt16 depth, const Rect* bounds, CTabHandle table, GDHandle device,
                  GWorldFlags flags, SInt16 retries) {
    QDErr status = noErr;
    for (SInt16 tries = 0; tries <= retries; ++tries)
        if ((status = NewGWorld(world, depth, bounds, table, device, flags)) == noErr) break;
    return status;
}

// Resizes in place if possible and otherwise moves the contents to a new block, so the caller must
// go on with the returned pointer. Null means every try failed and the old block is still the
// caller's: keep the old pointer until the result has been checked.
Ptr Myrealloc(Ptr pointer, Size size, SInt16 retries, const char* file, SInt32 line) {
    for (SInt16 tries = 0; tries <= retries; ++tries) {
        if (!pointer) {
            // No retries are passed on, because this loop already counts them; passing them would
            // multiply the tries.
            if (Ptr fresh = MyNewPtrClear(size, 0)) return fresh;
            continue;
        }
        SetPtrSize(pointer, size);
        OSErr err = MemError();
        if (err == noErr) return pointer;
        // Only a lack of memory is answered by moving the block; after another error the resize is
        // simply tried again.
        if (err != memFullErr) continue;
        // The block cannot grow where it is: move it. When no new block can be had, the old one stays
        // the caller's, untouched.
        Ptr moved = NewPtrClear(size);
        if (!moved) continue;
        // Copies the smaller of the two sizes: growing from 100 to 160 bytes copies 100 and leaves
        // the last 60 zero from NewPtrClear. The old block is disposed of only after this copy.
        std::memcpy(moved, pointer, size_t(std::min(size, GetPtrSize(pointer))));
        MyDisposePtr(pointer, file, line);
        return moved;
    }
    return nullptr;
}

// A null or all-ones handle is reported and never reaches DisposeHandle. The handle comes by
// value, so the caller's variable keeps its old value and must be cleared there if it can be used
// again.
void MyDisposeHandle(Handle h, const char* file, SInt32 line) {
    if (!h) return ReportWithNumber("Trying to dispose null handle", line);
    if (IsUnlikely(h)) return ReportWithNumber("Trying to dispose of unlikely handle", line);
    DisposeHandle(h);
    if (OSErr err = MemError()) ReportWithNumber("Error while disposing handle", err);
}

void MyDisposePtr(Ptr p, const char* file, SInt32 line) {
    if (!p) return ReportWithNumber("Trying to dispose null Ptr", line);
    if (IsUnlikely(p)) return ReportWithNumber("Trying to dispose of unlikely pointer", line);
    DisposePtr(p);
    if (OSErr err = MemError()) ReportWithNumber("Error while disposing ptr", err);
}

// For handles that still belong to a resource file. Once detached, a handle is an ordinary memory
// block and goes to MyDisposeHandle instead.
void MyReleaseResource(Handle h, const char* file, SInt32 line) {
    if (!h) return ReportWithNumber("Trying to release null resource", line);
    ReleaseResource(h);
    if (OSErr err = ResError()) ReportWithNumber("Error while releasing resource", err);
}

void MyDetachResource(Handle h, const char* file, SInt32 line) {
    if (!h) return ReportWithNumber("Trying to detach a null resource handle", line);
    DetachResource(h);
    if (OSErr err = ResError()) ReportWithNumber("Resource error in MyDetachResource", err);
}

void MyRemoveResource(Handle h, const char* file, SInt32 line) {
    if (!h) return ReportWithNumber("Trying to remove a null resource handle", line);
    RemoveResource(h);
    if (OSErr err = ResError()) ReportWithNumber("Resource error in MyRemoveResource", err);
}

// After a successful add the handle belongs to the current resource file, so the caller must no
// longer dispose of it as plain memory.
void MyAddResource(Handle h, ResType type, ResID id, ConstStr255Param name, const char* file, SInt32 line) {
    if (!h) return ReportWithNumber("Trying to add a null resource handle", line);
    AddResource(h, type, id, name);
    if (OSErr err = ResError()) ReportWithNumber("Res error in MyAddResource", err);
}

void MyDisposeDialog(DialogPtr dialog, const char* file, SInt32 line) {
    if (!dialog) return ReportWithNumber("Trying to dispose null Dialog", line);
    DisposeDialog(dialog);
    if (OSErr err = MemError()) ReportWithNumber("Error while disposing dialog", err);
}

// Only a null menu is reported; no error is read after the disposal.
void MyDisposeMenu(MenuRef menu, const char* file, SInt32 line) {
    if (!menu) return ReportWithNumber("Trying to dispose null Menu", line);
    DisposeMenu(menu);
}

// Takes no caller's place, so a null handle is reported with 0, and the output arguments are then
// left as they were.
void MyGetResInfo(Handle h, ResID* id, ResType* type, StringPtr name) {
    if (!h) return ReportWithNumber("Trying to GetInfo a null resource handle", 0);
    GetResInfo(h, id, type, name);
    if (OSErr err = ResError()) ReportWithNumber("Res error in MyGetResInfo", err);
}

// Clears the caller's variable as well, so a repeated call does nothing. The world may be null,
// but the pointer to it may not.
void MyDisposeGWorld(GWorldPtr* world) {
    if (*world) DisposeGWorld(*world);
    *world = nullptr;
}

// A single call without retries or reports: the caller must examine the returned flags itself.
GWorldFlags MyUpdateGWorld(GWorldPtr* world, SInt16 depth, const Rect* bounds, CTabHandle table,
                           GDHandle device, GWorldFlags flags) {
    return UpdateGWorld(world, depth, bounds, table, device, flags);
}

void LevelOnePurge() {}
void LevelTwoPurge() {}
void LevelThreePurge() {}
void PurgeThings() {}
