// What the keyword dictionary keeps: the value lists, each read once from its string list and kept for the
// life of the program; the word last looked up; and where the record lists and the Font menu come from
// (wiring made once at start-up, not state).
#pragma once

#include "foundation/keyword_dictionary.h"

#include <array>
#include <string>
#include <vector>

using KeywordValueLists = std::array<std::vector<std::string>, 100>;
using KeywordValueListsLoaded = std::array<bool, 100>;
extern KeywordValueLists gValueLists;
extern KeywordValueListsLoaded gValueListLoaded;
extern bool gDictionaryInitialized;
extern std::string gGlobalWord;

using FontMenuSource = MenuRef (*)();
extern KeywordRecordSource gKeywordRecords;
extern FontMenuSource gFontMenu;
