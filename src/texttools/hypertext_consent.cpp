// Consent before the links of a document that was not made here run commands, open files or open
// addresses: the fingerprints of the links this program wrote (or the operator let run) are kept in the
// preferences folder, and any other document's links ask the operator once.
#include "texttools/hypertext.h"

#include "foundation/modal_run.h"
#include "platform/crc32.h"
#include "platform/dialogs.h"
#include "platform/file_io.h"
#include "platform/folders.h"
#include "platform/pstring.h"
#include "platform/text_encoding.h"
#include "resource_names.h"
#include "session/script_document.h"
#include "session/session_globals.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace {

// Fingerprints beyond this many are forgotten, oldest first.
constexpr size_t kMostRemembered = 2000;

std::string TrustFilePath() {
    const std::string folder = PreferencesFolder();
    return folder.empty() ? std::string() : folder + "/Trusted Links";
}

std::vector<std::string> ReadPrints() {
    std::vector<std::string> prints;
    std::vector<UInt8> bytes;
    const std::string path = TrustFilePath();
    if (path.empty() || ReadWholeFile(path, bytes) != noErr) return prints;
    std::string line;
    for (UInt8 c : bytes) {
        if (c != '\n') {
            line += char(c);
            continue;
        }
        if (!line.empty()) prints.push_back(line);
        line.clear();
    }
    return prints;
}

bool AskOperator() {
    ModalRun run(kHypertextConsentQuestion);
    DialogPtr dialog = run.Dialog();
    if (!dialog) return false;
    Str255 name;
    SetPString(name, Utf8ToMacRoman(gDocument.outName));
    SetDialogItemText(dialog, kHypertextDocumentNameItem, name);
    // Return and Escape both refuse: only a deliberate click lets the links run.
    SetDialogDefaultItem(dialog, kHypertextRefuseItem);
    run.Show();
    for (;;) {
        const SInt16 item = run.Next();
        if (item == kHypertextAllowItem) return true;
        if (item == kHypertextRefuseItem) return false;
    }
}

} // namespace

bool HypertextTypeNeedsConsent(UInt16 type) {
    return !(type == 0 || type == kHyperPopupMessage || type == kHyperJumpWithReturn || type == kHyperJump);
}

bool MayRunHypertext(UInt16 type, UInt16 activation) {
    if (!HypertextTypeNeedsConsent(type) || gHypertextTrust == kHyperTrusted) return true;
    // Refused links that fire by themselves stay quiet; the operator's own click asks again.
    if (gHypertextTrust == kHyperRefused && activation != kHyperOnClick) return false;
    // A macro's preset answer is not taken: the question is the operator's alone.
    const bool agreed = AskOperator();
    gHypertextTrust = agreed ? kHyperTrusted : kHyperRefused;
    if (agreed) {
        std::erase(gHypertextPrintsRefused, gHypertextStoredPrint);
        if (!gHypertextStoredPrint.empty()) {
            RememberTrustedHypertext(gHypertextStoredPrint);
            WriteTrustedHypertext();
        }
    } else {
        RememberRefusedHypertext(gHypertextStoredPrint);
    }
    return agreed;
}

void RememberRefusedHypertext(const std::string& print) {
    if (print.empty() || IsRefusedHypertext(print)) return;
    gHypertextPrintsRefused.push_back(print);
    if (gHypertextPrintsRefused.size() > kMostRemembered)
        gHypertextPrintsRefused.erase(gHypertextPrintsRefused.begin());
}

bool IsRefusedHypertext(const std::string& print) {
    return !print.empty() && std::find(gHypertextPrintsRefused.begin(), gHypertextPrintsRefused.end(),
                                       print) != gHypertextPrintsRefused.end();
}

SInt16 StoredHypertextTrust(const std::string& print) {
    // A document refused before is asked about again when it is opened again: the question's default
    // still refuses, and only the operator's Allow trusts its links.
    return IsTrustedHypertext(print) ? kHyperTrusted : kHyperAsk;
}

void KeepHypertextTrustForSave(const std::string& print) {
    // Only links the operator trusts are remembered as trusted; refused ones stay refused under their
    // new fingerprint, and unanswered ones will be asked about when they are opened again.
    if (gHypertextTrust == kHyperTrusted)
        RememberTrustedHypertext(print);
    else if (gHypertextTrust == kHyperRefused)
        RememberRefusedHypertext(print);
}

std::string HypertextFingerprint(std::span<const UInt8> list, const std::vector<std::vector<UInt8>>& data) {
    // FNV-1a over the list and each text with its length, beside the CRC-32 of the same bytes.
    UInt64 fnv = 0xcbf29ce484222325ULL;
    std::vector<UInt8> all(list.begin(), list.end());
    for (const std::vector<UInt8>& text : data) {
        for (int shift = 24; shift >= 0; shift -= 8)
            all.push_back(UInt8(text.size() >> shift));
        all.insert(all.end(), text.begin(), text.end());
    }
    for (UInt8 c : all)
        fnv = (fnv ^ c) * 0x100000001b3ULL;
    char print[64];
    std::snprintf(print, sizeof print, "%zx-%08x-%016llx", all.size(), unsigned(Crc32(all)),
                  static_cast<unsigned long long>(fnv));
    return print;
}

void RememberTrustedHypertext(const std::string& print) {
    if (print.empty()) return;
    // Kept in memory: a save must not write anything but the document. The list goes to disk at quit
    // or when the operator agrees.
    std::erase(gHypertextPrintsAdded, print);
    gHypertextPrintsAdded.push_back(print);
    if (gHypertextPrintsAdded.size() > kMostRemembered)
        gHypertextPrintsAdded.erase(gHypertextPrintsAdded.begin());
}

void WriteTrustedHypertext() {
    if (gHypertextPrintsAdded.empty() || TrustFilePath().empty() || MakePreferencesFolder() != noErr) return;
    std::vector<std::string> prints = ReadPrints();
    for (const std::string& print : gHypertextPrintsAdded) {
        std::erase(prints, print);
        prints.push_back(print);
    }
    if (prints.size() > kMostRemembered) prints.erase(prints.begin(), prints.end() - kMostRemembered);
    std::vector<UInt8> bytes;
    for (const std::string& p : prints) {
        bytes.insert(bytes.end(), p.begin(), p.end());
        bytes.push_back('\n');
    }
    if (WriteFileClearingLeftovers(TrustFilePath(), bytes) != noErr) return;
    gHypertextPrintsOnDisk = std::move(prints);
    gHypertextPrintsRead = true;
    gHypertextPrintsAdded.clear();
}

bool IsTrustedHypertext(const std::string& print) {
    if (print.empty()) return false;
    for (const std::string& p : gHypertextPrintsAdded)
        if (p == print) return true;
    if (!gHypertextPrintsRead) {
        gHypertextPrintsOnDisk = ReadPrints();
        gHypertextPrintsRead = true;
    }
    for (const std::string& p : gHypertextPrintsOnDisk)
        if (p == print) return true;
    return false;
}
