// The keyword lists the macro language and the effects keep, handed to the foundation's keyword look-up as
// records it reads, and the Font menu it matches font names against.
#pragma once

#include "foundation/keyword_dictionary.h"

// Both installed by InstallLayerHooks.
bool KeywordRecordsOf(SInt16 kind, KeywordRecords* records);
MenuRef FontMenuOfProgram();
