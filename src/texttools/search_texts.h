// The texts of the help window, the search dictionary and the spelling list that the text search reads:
// each text's handle, the text view that shows it and the word data counted from it.
#pragma once

#include "platform/types.h"
#include "session/tool_text_views.h"
#include "textengine/text_engine_types.h"

// Each is null (and its count 0) while there is no such text or its words are not counted yet. The help
// window's text view (HelpWEHandle) is the session's: session/tool_text_views.h.
extern Handle myHelpText;
extern Handle gHelpWordLineArray;
extern SInt32 gTotalHelpWords;

extern Handle gDictionaryResource;
extern WEReference DictionaryWEHandle;
extern Handle dictionaryWordLineArray;
extern SInt32 gTotalDictionaryWords;
// Where the user's own words start in the search dictionary's list.
extern SInt32 gDictionaryOrigSize;

extern Handle gSpellCheckResource;
// Where the user's own words start in the spelling list.
extern SInt32 gSpellCheckOrigSize;
extern WEReference SpellCheckWEHandle;
extern Handle spellcheckDictionaryWordLineArray;
extern SInt32 gTotalSpellCheckWords;
