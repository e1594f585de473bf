// The start of a queued script, shown as its sample in the queue dialog and used to name the scripts
// menu's items; reading it leaves the open document's line-end flag alone and reports nothing: the script
// says what is wrong with it when it is opened.
#include "media/queue_records.h"

#include "foundation/program_strings.h"
#include "media/script_queue.h"
#include "platform/file_io.h"
#include "platform/memory.h"
#include "platform/pstring.h"
#include "platform/text_encoding.h"
#include "resource_names.h"
#include "session/script_document.h"
#include "session/session_globals.h"
#include "session/text_import.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string_view>

namespace {

constexpr size_t kSampleBytes = 2000;
constexpr size_t kRtfFirstRead = 64 * 1024;

// Whether the bytes start as an RTF document: its text comes after a head (fonts, colours, styles) that
// often runs past the sample's bytes, so an RTF sample is read from as much of the file as that takes.
bool StartsAsRtf(const std::vector<UInt8>& bytes) {
    static constexpr std::string_view kRtf = "{\\rtf";
    size_t at = bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF ? 3 : 0;
    while (at < bytes.size() &&
           (bytes[at] == ' ' || bytes[at] == '\t' || bytes[at] == '\r' || bytes[at] == '\n'))
        ++at;
    return bytes.size() - at >= kRtf.size() && std::equal(kRtf.begin(), kRtf.end(), bytes.begin() + at);
}

// The start of the text of the RTF file at `path`, read as the script is read when it is opened, from no
// more of the file than the sample needs: the first 64 KB, then twice as much each time until the text read
// runs past the sample (a cut in the file then lies beyond it) or the whole file is read. Null when it
// cannot be read.
Handle RtfSample(const std::string& path) {
    Str255 macName;
    SetPString(macName, Utf8ToMacRoman(std::filesystem::path(path).filename().string()));
    std::vector<UInt8> bytes;
    for (size_t wanted = kRtfFirstRead;; wanted *= 2) {
        if (ReadFileStart(path, wanted, bytes) != noErr || bytes.empty()) return nullptr;
        const bool whole = bytes.size() < wanted;
        SInt32 length = SInt32(bytes.size());
        TextFileFormat format;
        const SInt16 documentIsDos = gDocument.isDos;
        ProcessText(reinterpret_cast<Ptr>(bytes.data()), &length, macName, nullptr, &format);
        SetDocumentLineEnds(documentIsDos);
        if (!whole && (format.rtfAsPlainText || size_t(length) <= kSampleBytes)) continue;
        Handle text = nullptr;
        if (PtrToHand(bytes.data(), &text, std::min<SInt32>(length, SInt32(kSampleBytes))) != noErr)
            return nullptr;
        return text;
    }
}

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
    std::string path = folder + name;
    OSErr err = ReadFileStart(path, kSampleBytes, bytes);
    if (err != noErr && !alternate.empty()) {
        path = alternate + name;
        err = ReadFileStart(path, kSampleBytes, bytes);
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
    } else if (StartsAsRtf(bytes)) {
        sample = RtfSample(path);
        if (!sample) return nullptr;
    } else {
        SInt32 length = SInt32(bytes.size());
        Str255 macName;
        SetPString(macName, Utf8ToMacRoman(name));
        // The sample is not the document: its line ends say nothing about the open script's, and what it
        // meets is said when the script is opened (with a format to fill, nothing is reported).
        const SInt16 documentIsDos = gDocument.isDos;
        TextFileFormat format;
        ProcessText(reinterpret_cast<Ptr>(bytes.data()), &length, macName, nullptr, &format);
        SetDocumentLineEnds(documentIsDos);
        if (PtrToHand(bytes.data(), &sample, length) != noErr) return nullptr;
    }
    if (!keepPrevious) gSampleQueueText = sample;
    return sample;
}
