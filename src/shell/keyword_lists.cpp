// The keyword lists the macro language and the effects keep, as the foundation's keyword look-up reads
// them: the command names and their four-letter short names, the variable, byte, character and label names,
// and the mandala and overlay keywords with their short forms.
#include "shell/keyword_lists.h"

#include "effects/effect_keywords.h"
#include "macros/macro_tables.h"
#include "shell/menus.h"

// Maps a list kind to a description of the table behind it: where the records start, their size
// and count, and the offset and form of the name in each. Pointers and counts are read afresh on
// every call, so a description kept while a table changes goes out of date. True means that the
// kind is known, not that its list has entries.
bool KeywordRecordsOf(SInt16 kind, KeywordRecords* records) {
    switch (kind) {
    case kDictCommandNames:
    case kDictCommandShortNames: {
        // Loading comes before the record is filled, which takes the list's pointer and count as
        // they then stand.
        if (!gFunctionsList) {
            GetFunctions();
            GetParameters();
        }
        // Both kinds walk the same records: the short one reads four letters at
        // kFunctionShortNameAt, the other a Pascal string at offset 0.
        const bool shortNames = kind == kDictCommandShortNames;
        *records = KeywordRecords{gFunctionsList, kFunctionRecordSize, gNumFunctions,
                                  shortNames ? kFunctionShortNameAt : 0,
                                  shortNames ? kNameFourLetters : kNamePascal};
        return true;
    }
    case kDictVariableNames:
        *records = KeywordRecords{gVariableNames, kMacroNameSize, gNumVariables, 0, kNameTerminated};
        return true;
    case kDictByteNames:
        *records = KeywordRecords{gByteNames, kMacroNameSize, gNumBytes, 0, kNameTerminated};
        return true;
    case kDictASCIINames:
        *records = KeywordRecords{gASCIINames, kMacroNameSize, gNumASCIIs, 0, kNameTerminated};
        return true;
    case kDictLabelNames:
        *records = KeywordRecords{gLabelNames, kMacroNameSize, gNumLabels, 0, kNameTerminated};
        return true;
    case kDictSpiroKeywords:
    case kDictSpiroShortKeywords: {
        if (!gSpiroKeywords) GetSpiroKeywords();
        const bool shortNames = kind == kDictSpiroShortKeywords;
        *records = KeywordRecords{gSpiroKeywords, kSpiroKeywordSize, kSpiroKeywordCount,
                                  shortNames ? kEffectShortKeywordAt : 0,
                                  shortNames ? kNameFourLetters : kNamePascal};
        return true;
    }
    case kDictOverlayKeywords:
    case kDictOverlayShortKeywords: {
        if (!gOverlayKeywords) GetOverlayKeywords();
        const bool shortNames = kind == kDictOverlayShortKeywords;
        *records = KeywordRecords{gOverlayKeywords, kOverlayKeywordSize, kOverlayKeywordCount,
                                  shortNames ? kEffectShortKeywordAt : 0,
                                  shortNames ? kNameFourLetters : kNamePascal};
        return true;
    }
    // An unknown kind leaves the caller's records untouched, so the result must be tested before
    // they are read.
    default:
        return false;
    }
}

// Null while the Font menu is not loaded; SetUpMenus disposes of the menus and loads them anew, so
// ask again rather than keep the reference.
MenuRef FontMenuOfProgram() {
    return GetProgramMenu(kFontMenuSlot);
}
