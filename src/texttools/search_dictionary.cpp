// The search dictionary's search: cleaning the letter fields, the search record made from the settings, the
// run over the searched text that selects every word found, and the word list it searches.
#include "texttools/search_dictionary.h"

#include "foundation/character_classes.h"
#include "foundation/syllable_arrays.h"
#include "foundation/text_counting.h"
#include "foundation/window_registry.h"
#include "foundation/word_line_arrays.h"
#include "platform/clock.h"
#include "platform/drawing.h"
#include "platform/memory.h"
#include "platform/pstring.h"
#include "platform/windows.h"
#include "textengine/text_engine.h"
#include "texttools/search_texts.h"
#include "texttools/word_lists.h"

#include <algorithm>
#include <cstring>

namespace {

// Turns the letter settings into search options, then repeats a text search with them and gathers
// the hits into one multiple selection with a parallel list of blank masks. FillSearchDictRecord
// has to run before SearchDictionaryText, which works on whichever view it is given. The word list
// lives in shared globals: the raw text handle, a hidden view holding the same text, and the
// counted word data. Installing a list replaces all of them together and disposing clears them
// together. The two slider functions are plain arithmetic and touch none of this state.
constexpr UInt8 kBackspace = 8;
constexpr SInt32 kLongestField = 254;

// Writes a length byte followed by the characters. A field longer than 254 characters is cut, so
// the length always fits the byte.
void CopyField(const std::string& from, Str255 to) {
    const size_t length = std::min<size_t>(from.size(), kLongestField);
    to[0] = UInt8(length);
    std::memcpy(to + 1, from.data(), length);
}

} // namespace

bool IsDictionaryMatchChar(UInt8 c) {
    return (IsAlpha(c) && !IsWhiteSpace(c)) || c == '-' || c == '+' || c == '*' || c == kBackspace;
}

SInt16 RemoveNonAlphaPlus(StringPtr text) {
    if (!text) return 0;
    UInt8 kept = 0;
    // The index is a single byte, so after position 255 it wraps to 0; the test for 0 ends the
    // loop there. Compacting in place works because kept never runs ahead of i: "a1b" becomes
    // "ab", and 1 is returned.
    for (UInt8 i = 1; i <= text[0] && i != 0; ++i)
        if (IsDictionaryMatchChar(text[i])) text[++kept] = text[i];
    const SInt16 removed = SInt16(text[0] - kept);
    text[0] = kept;
    return removed;
}

void FillSearchDictRecord(SearchDictRecord* record, SInt32 minimumLength, SInt32 maximumLength) {
    if (!record) return;
    CopyField(gSearchDictWindowState.available, record->available);
    CopyField(gSearchDictWindowState.required, record->required);
    CopyField(gSearchDictWindowState.possibleSingle, record->possible);
    CopyField(gSearchDictWindowState.notAllowed, record->notAllowed);
    CopyField(gSearchDictWindowState.wordTemplate, record->wordTemplate);
    // The options point into this record's own strings rather than holding copies, so the record
    // must stay alive and in place for as long as they are used.
    SearchOptions& o = record->options;
    o = SearchOptions{};
    o.rack = record->available;
    o.required = record->required;
    o.boardWords = record->possible;
    o.forbidden = record->notAllowed;
    o.wordTemplate = record->wordTemplate;
    o.flags = 1;
    if (gSearchDictWindowState.requiredOn) o.flags |= kRackRequired;
    if (gSearchDictWindowState.possibleSingleOn) o.flags |= kRackBoardWord;
    if (gSearchDictWindowState.notAllowedOn) o.flags |= kRackForbidden;
    if (gSearchDictWindowState.wordTemplateOn) o.flags |= kRackTemplate;
    if (minimumLength > 0) {
        o.flags |= kRackMinimum;
        o.minimumLength = minimumLength;
    }
    // A blank mask holds one bit per letter: a longer word could not show which of its letters are blanks.
    o.flags |= kRackMaximum;
    // The upper limit is set even when the caller asks for none: 0 gives 32, 40 gives 32 and 7
    // stays 7.
    o.maximumLength = maximumLength > 0 ? std::min(maximumLength, kLongestFoundWord) : kLongestFoundWord;
}

SInt32 SearchDictionaryText(SInt16 source, WEReference we, SearchOptions* options, std::vector<UInt32>* masks,
                            const std::function<bool(SInt32)>& stopped, UInt32 progressTicks) {
    if (masks) masks->clear();
    if (!we || !options) return 0;
    // The run starts from an empty selection at the top, since the search goes on from the view's
    // selection.
    WESetSelection(0, 0, kWESelectSet, we);
    // The prompter shows blank lines before the script while it loops; the search's offsets leave them out.
    const SInt32 shift = source == kSourceScript ? gNumBlankLinesNeeded : 0;
    SInt32 count = 0, previous = -1;
    UInt32 next = TickCount() + progressTicks;
    for (;;) {
        SInt32 length = 0;
        const SInt32 found =
            FindNextInText(source, options->rack, nullptr, 0, true, false, kFindRack, &length, options);
        // A word found again ends the run rather than looping.
        if (found < 0 || found <= previous) break;
        previous = found;
        // With 3 blank lines in front of the script, a word found at 10 with length 4 is selected
        // from 13 to 17. The comparison with previous uses the offset without the shift.
        WEFastSetSelection(found + shift, found + shift + length, count == 0 ? kWESelectSet : kWESelectAdd,
                           we);
        // The mask is taken before the next search can overwrite it, which keeps masks in step
        // with the selected words.
        if (masks) masks->push_back(options->wildMask);
        ++count;
        if (TickCount() >= next) {
            next = TickCount() + progressTicks;
            // Asked only after the word is selected and counted, so a stopped run still returns a
            // matching count, selection and mask list.
            if (stopped && stopped(count)) break;
        }
    }
    return count;
}

// Each global is set to null once freed, so a second call does nothing.
void DisposeSearchDictionary() {
    if (DictionaryWEHandle) WEDispose(DictionaryWEHandle);
    DictionaryWEHandle = nullptr;
    if (gDictionaryResource) DisposeHandle(gDictionaryResource);
    gDictionaryResource = nullptr;
    if (dictionaryWordLineArray) DisposeHandle(dictionaryWordLineArray);
    dictionaryWordLineArray = nullptr;
    gTotalDictionaryWords = 0;
    gDictionaryOrigSize = 0;
}

bool InstallSearchDictionary(const std::string& text, SInt32 mainSize) {
    // The old list goes first; if the copy below fails, no list is loaded at all.
    DisposeSearchDictionary();
    Handle copy = nullptr;
    if (PtrToHand(text.data(), &copy, Size(text.size())) != noErr || !copy) return false;
    gDictionaryResource = copy;
    gDictionaryOrigSize = std::clamp<SInt32>(mainSize, 0, SInt32(text.size()));
    // A hidden view that is never drawn (its view is empty): the search reads its selection and keeps the
    // words found in it. It is made in the prompter's port, whose font it starts with.
    const LongRect box{0, 0, 1000, 1000}, none{0, 0, 0, 0};
    GrafPtr saved = nullptr;
    GetPort(&saved);
    if (RegisteredWindowPtr(kPrompterWindowReference))
        SetPort(GetWindowPort(RegisteredWindowPtr(kPrompterWindowReference)));
    WEReference we = nullptr;
    const OSErr made = WENew(&box, &none, 0, &we);
    SetPort(saved);
    // Without a view the text still counts as loaded, but the word count stays 0 and a search
    // given the null view finds nothing.
    if (made != noErr || !we) return true;
    // The handle is locked because its raw pointer is passed on, and allocations made during the
    // insertion could otherwise move the block.
    HLock(copy);
    WEInsert(*copy, SInt32(text.size()), nullptr, nullptr, we, 0);
    HUnlock(copy);
    WESetSelection(0, 0, kWESelectSet, we);
    DictionaryWEHandle = we;
    HLock(copy);
    gTotalDictionaryWords =
        CountWords(reinterpret_cast<const UInt8*>(*copy), SInt32(text.size()), &dictionaryWordLineArray);
    HUnlock(copy);
    return true;
}

bool LoadSearchDictionary(const std::string& name) {
    if (gDictionaryResource) return true;
    LoadedWordList list;
    if (name.empty() || !LoadWordList(name, &list)) return false;
    return InstallSearchDictionary(list.text, list.mainSize);
}

SInt32 StripIndexForSlider(SInt32 value, SInt32 track, SInt32 count) {
    if (track <= 0 || count <= 0) return 0;
    // The product is formed in 64 bits to avoid overflow. Value 50 on a track of 200 with 9 words
    // gives 450 / 200, index 2; the full value 200 would give 9, so the last index, 8, caps it.
    const SInt64 index = SInt64(std::clamp(value, SInt32(0), track)) * count / track;
    return SInt32(std::min<SInt64>(index, count - 1));
}

SInt32 SliderValueForStrip(SInt32 offset, SInt32 stripWidth, SInt32 track) {
    if (stripWidth <= 0 || track <= 0) return 0;
    // The offset is widened before it is negated, so even the smallest 32-bit value is handled.
    // Offset -300 on a strip of 1200 with a track of 200 gives 50.
    const SInt64 along = std::clamp<SInt64>(-SInt64(offset), 0, stripWidth);
    return SInt32(along * track / stripWidth);
}
