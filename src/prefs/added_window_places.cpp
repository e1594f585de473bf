// Storing the added windows' places past the position record, beside it in the preference file, so that
// every added window opens where it was left.
#include "prefs/added_window_places.h"
#include "platform/bytes.h"
#include "platform/memory.h"
#include "prefs/companion_records.h"
#include "prefs/prefs_file.h"

#include <vector>

namespace {

// The places as the stored record holds them; null when memory runs out.
Handle EncodeAddedPlaces(const std::vector<Rect>& places) {
    Handle h = NewHandle(kAddedPlacesHeaderSize + 8 * Size(places.size()));
    if (!h) return nullptr;
    auto* p = reinterpret_cast<UInt8*>(*h);
    WriteBE32(p, kAddedPlacesVersion);
    p += kAddedPlacesHeaderSize;
    for (const Rect& r : places) {
        WriteBE16(p, UInt16(r.top));
        WriteBE16(p + 2, UInt16(r.left));
        WriteBE16(p + 4, UInt16(r.bottom));
        WriteBE16(p + 6, UInt16(r.right));
        p += 8;
    }
    return h;
}

std::vector<Rect> DecodeAddedPlaces(Handle h) {
    std::vector<Rect> places;
    const Size size = GetHandleSize(h);
    const auto* p = reinterpret_cast<const UInt8*>(*h);
    for (Size at = kAddedPlacesHeaderSize; at + 8 <= size; at += 8)
        places.push_back(Rect{SInt16(ReadBE16(p + at)), SInt16(ReadBE16(p + at + 2)),
                              SInt16(ReadBE16(p + at + 4)), SInt16(ReadBE16(p + at + 6))});
    return places;
}

} // namespace

OSErr GetAddedWindowPlaces() {
    Handle record = EncodeAddedPlaces(gAddedWindowPlaces);
    if (!record) return memFullErr;
    const OSErr err = DoGetPreferences(record, kPrefsKindAddedPlaces, nullptr);
    if (err == noErr) gAddedWindowPlaces = DecodeAddedPlaces(record);
    DisposeHandle(record);
    return err;
}

OSErr PutAddedWindowPlaces() {
    Handle record = EncodeAddedPlaces(gAddedWindowPlaces);
    if (!record) return memFullErr;
    const OSErr err = DoPutPreferences(record, kPrefsKindAddedPlaces, nullptr);
    DisposeHandle(record);
    return err;
}
