// Text merge on the prompter's working copy of the script: each keyword replaced by its replace-with text,
// styled by its leading codes and with its special texts filled in; and asking the operator for the values.
// The shell keeps the document's own text aside while the merged copy shows.
#include "texttools/text_merge.h"

#include "foundation/date_parts.h"
#include "foundation/program_strings.h"
#include "foundation/pstring_helpers.h"
#include "foundation/word_line_arrays.h"
#include "macros/macro_dialog.h"
#include "platform/clock.h"
#include "platform/memory.h"
#include "platform/pstring.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "resource_names.h"
#include "session/playing_media_state.h"
#include "session/prompter_calls.h"
#include "session/prompter_state.h"
#include "session/script_document.h"
#include "session/session_globals.h"
#include "session/undo_inhibit.h"
#include "textengine/merge_style_codes.h"
#include "textengine/text_engine.h"
#include "texttools/find_replace.h"
#include "texttools/fuzzy_search.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

// The attribute bits of the codes that name a face, and the face bit each stands for.
constexpr UInt16 kFaceBits[][2] = {
    {kMergeBold, 1},    {kMergeItalic, 2},     {kMergeUnderline, 4}, {kMergeStrikeOut, 8},
    {kMergeShadow, 16}, {kMergeCondensed, 32}, {kMergeExtended, 64},
};

// The style of the inserted text: the occurrence's own style with the attributes the codes set.
WETextStyle MergedStyle(WETextStyle base, const WETextStyle& codes, UInt16 mask) {
    base.extra = nullptr;
    if (mask & kMergeFont) base.font = codes.font;
    if (mask & kMergeSize) base.size = codes.size;
    for (const auto& [bit, face] : kFaceBits)
        if (mask & bit) base.face = UInt8((base.face & ~face) | (codes.face & face));
    if (mask & kMergeColor) base.color = codes.color;
    if (mask & kMergeRed) base.color.red = codes.color.red;
    if (mask & kMergeGreen) base.color.green = codes.color.green;
    if (mask & kMergeBlue) base.color.blue = codes.color.blue;
    return base;
}

std::string PrefName(PrefString field) {
    Str255 name;
    GetPrefString(gThePreferences, field, name);
    return std::string(PStringView(name));
}

std::string FileNameOnly(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

void GetSpecialText(SInt16 number, StringPtr result) {
    if (!result) return;
    result[0] = 0;
    std::string value;
    char buffer[32];
    const DateParts now = DatePartsOfSeconds(CurrentDateTime());
    switch (number) {
    case 1:
        std::snprintf(buffer, sizeof buffer, "%d/%d/%d", int(now.month), int(now.day), int(now.year));
        value = buffer;
        break;
    case 2:
        std::snprintf(buffer, sizeof buffer, "%d:%02d:%02d", int(now.hour), int(now.minute), int(now.second));
        value = buffer;
        break;
    case 3: {
        Str255 name;
        if (GetOrvalisString(kWeekdayNames, SInt16(now.weekday), name))
            value = std::string(PStringView(name));
        break;
    }
    case 4:
        value = std::to_string(myTextResource ? GetHandleSize(myTextResource) : 0);
        break;
    case 5:
        value = std::to_string(std::max<SInt32>(gTotalLines, 0));
        break;
    case 6:
        value = std::to_string(std::max<SInt32>(gTotalWords, 0));
        break;
    case 7:
        value = gDocument.fileName;
        break;
    case 8:
        value = FileNameOnly(PrefName(kPrefPictureFileName));
        break;
    case 9:
        value = FileNameOnly(PrefName(kPrefMovieFileName));
        break;
    case 10:
        value = FileNameOnly(gMusicFileName);
        break;
    default:
        break;
    }
    SetPString(result, value.substr(0, 255));
}

void SetTextMergeSpecialText(StringPtr text) {
    if (!text) return;
    Str255 code, value;
    for (SInt16 n = 1; GetOrvalisString(kSpecialCodes, n, code); ++n) {
        SInt32 length = 0;
        const SInt32 at =
            FindNextInText(kSourcePString, code, text, 0, false, false, kFindExact, &length, nullptr);
        if (at < 0 || at >= text[0]) continue;
        GetSpecialText(n, value);
        ReplaceInPString(value, text, SInt16(at), SInt16(std::min<SInt32>(length, text[0] - at)));
    }
}

bool DoAMerge(ConstStr255Param keyword, ConstStr255Param replacement, bool keepCase, bool underline) {
    // An empty keyword would match everywhere; it counts as done but merges nothing.
    if (!keyword || keyword[0] == 0) return true;
    if (!ScrollWEHandle || !replacement) return false;
    WETextStyle codes{};
    Str255 text;
    UInt16 mask = GetTextMergeAttributes(replacement, text, &codes, 0, nullptr, nullptr);
    if (underline) {
        codes.face = UInt8(codes.face | 4);
        mask |= kMergeUnderline;
    }
    SetTextMergeSpecialText(text);
    const std::string plain(PStringView(text));
    const std::string pattern(PStringView(keyword));

    WESetSelection(0, 0, 0, ScrollWEHandle);
    const SInt16 recal = WEFeatureFlag(weFInhibitRecal, 1, ScrollWEHandle);
    const bool savedInhibit = gInhibitUndo;
    gInhibitUndo = true;
    bool merged = false;
    // The view's own text is searched: the script's copy is not brought up to date while merging.
    for (SInt32 from = 0;;) {
        Handle viewText = WEGetText(ScrollWEHandle);
        const SInt32 total = WEGetTextLength(ScrollWEHandle);
        if (!viewText || from >= total) break;
        // Letter for letter, case and all: a keyword in capitals leaves the same word in lower case alone.
        const char* begin = *viewText + from;
        const char* last = *viewText + total;
        const char* at = std::search(begin, last, pattern.begin(), pattern.end());
        if (at == last) break;
        const SInt32 length = SInt32(pattern.size());
        const SInt32 start = from + SInt32(at - begin);
        WESetSelection(start, start + length, 0, ScrollWEHandle);
        WERunInfo run;
        WEGetRunInfo(start, &run, ScrollWEHandle);
        const std::string inserted = keepCase ? AdjustTextCases(plain, ScrollWEHandle) : plain;
        if (WEInsert(inserted.data(), SInt32(inserted.size()), nullptr, nullptr, ScrollWEHandle, 0) != noErr)
            break;
        const SInt32 end = start + SInt32(inserted.size());
        AdjustBookmarks(start, SInt32(inserted.size()), length);
        if (mask != 0 && !inserted.empty()) {
            WETextStyle style = MergedStyle(run.style.style, codes, mask);
            WESetSelection(start, end, 0, ScrollWEHandle);
            WESetStyle(weDoFont | weDoFace | weDoSize | weDoColor | weDoReplaceFace, &style, ScrollWEHandle);
        }
        // The next search starts after the inserted text, so a replacement holding its keyword is left be.
        WESetSelection(end, end, 0, ScrollWEHandle);
        from = end;
        merged = true;
    }
    gInhibitUndo = savedInhibit;
    WEFeatureFlag(weFInhibitRecal, recal, ScrollWEHandle);
    if (merged) {
        // The whole script is laid out once, after every occurrence is in.
        WECalText(ScrollWEHandle);
        ScrollRecalText();
        GetCurrentScrollPos();
        SetScrollWindowScrolls();
    }
    WESetSelection(0, 0, 0, ScrollWEHandle);
    return merged;
}

// Merges change only the prompter's working copy, which the scroll backups replace when prompting ends:
// nothing else remembers them.
void ClearMergeTextRecord() {}

bool DoAllTextMerges(bool underline) {
    bool merged = false;
    Str255 keyword, replaceWith;
    for (SInt32 n = 0; n < gDocument.mergeEntries.entryCount && n < 32768; ++n) {
        if (!GetTextMergeText(SInt16(n), keyword, replaceWith, nullptr)) break;
        // An empty keyword merges nothing, so it never counts as a merge.
        if (keyword[0] != 0 && DoAMerge(keyword, replaceWith, true, underline)) merged = true;
    }
    return merged;
}

SInt16 PerformMergeFunction(Handle list, SInt32 count) {
    if (!list || list != gDocument.mergeEntries.entries || count <= 0) return 0;
    Str255 prompt, answer;
    for (SInt32 n = 0; n < count && n < gDocument.mergeEntries.entryCount && n < 32768; ++n) {
        if (!GetTextMergeText(SInt16(n), nullptr, answer, prompt)) return 0;
        if (DoMacroDialog(3, prompt, answer, 0, nullptr) != 1) return 0;
        SetTextMergeText(n, 1, answer);
    }
    return 1;
}
