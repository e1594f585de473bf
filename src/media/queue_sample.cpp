// The start of a queued script, shown as its sample in the queue dialog and used to name the scripts
// menu's items; reading it leaves the open document's line-end flag alone.
#include "media/queue_records.h"

#include "foundation/program_strings.h"
#include "media/script_queue.h"
#include "platform/file_io.h"
#include "platform/memory.h"
#include "platform/pstring.h"
#include "platform/text_encoding.h"
#include "resource_names.h"
#include "session/session_globals.h"
#include "session/text_import.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr size_t kSampleBytes = 2000;

} // namespace

Handle GetSampleQueueText(const std::string& name, const std::string& folder, const std::string& alternate,
                          bool keepPrevious, bool* foundInAlternate) {
    if (foundInAlternate) *foundInAlternate = false;
    if (!keepPrevious && gSampleQueueText) {
        DisposeHandle(gSampleQueueText);
        gSampleQueueText = nullptr;
    }
    if (name.empty()) return nullptr;
    std::vector<UInt8> bytes;
    OSErr err = ReadFileStart(folder + name, kSampleBytes, bytes);
    if (err != noErr && !alternate.empty()) {
        err = ReadFileStart(alternate + name, kSampleBytes, bytes);
        if (err == noErr && foundInAlternate) *foundInAlternate = true;
    }
    Handle sample = nullptr;
    if (err != noErr) {
        if (keepPrevious) return nullptr;
        // A script that cannot be found shows a short note in its place.
        Str255 note;
        GetOrvalisString(kProgramTexts, kFileNotFoundText, note);
        const size_t length = std::min<size_t>(note[0], 16);
        sample = NewHandleClear(17);
        if (!sample) return nullptr;
        std::memcpy(*sample, note + 1, length);
    } else {
        SInt32 length = SInt32(bytes.size());
        Str255 macName;
        SetPString(macName, Utf8ToMacRoman(name));
        // The sample is not the document: its line ends say nothing about the open script's.
        const SInt16 documentIsDos = gIsDos;
        ProcessText(reinterpret_cast<Ptr>(bytes.data()), &length, macName, nullptr);
        gIsDos = documentIsDos;
        if (PtrToHand(bytes.data(), &sample, length) != noErr) return nullptr;
    }
    if (!keepPrevious) gSampleQueueText = sample;
    return sample;
}
