// Definitions of the globals of the text tools, from their list in texttools_globals.def.
#include "foundation/global_lists.h"
#include "texttools/color_chart.h"
#include "texttools/find_replace.h"
#include "texttools/find_replace_window_state.h"
#include "texttools/find_style.h"
#include "texttools/fuzzy_search.h"
#include "texttools/help_window.h"
#include "texttools/help_window_state.h"
#include "texttools/hypertext.h"
#include "texttools/hypertext_window.h"
#include "texttools/hypertext_window_parts.h"
#include "texttools/hypertext_window_state.h"
#include "texttools/letter_points.h"
#include "texttools/search_dictionary.h"
#include "texttools/search_texts.h"
#include "texttools/spell_check.h"
#include "texttools/spell_dictionaries.h"
#include "texttools/spelling_window.h"
#include "texttools/syllable_sync.h"
#include "texttools/text_merge.h"
#include "texttools/text_merge_window.h"
#include "texttools/text_tool_window_guards.h"
#include "texttools/text_tool_windows.h"
#include "texttools/word_lists.h"

// Gives the two macros of the list a meaning just before the list is included, so that its entries
// become definitions here. The headers above come first because the definitions need their types.
// ResetTextToolsGlobals includes the same list with other meanings.
#define GLOBAL(...) DEFINE_LISTED_GLOBAL(__VA_ARGS__)
// Defined like the others; the difference shows in the reset, where KEPT_GLOBAL expands to
// nothing.
#define KEPT_GLOBAL(...) DEFINE_LISTED_GLOBAL(__VA_ARGS__)
#include "texttools/texttools_globals.def"
#undef GLOBAL
#undef KEPT_GLOBAL
