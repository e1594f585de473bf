// Putting the globals of the text tools back to their start values: those of texttools_globals.def, and
// what needs more than an assignment.
#include "texttools/texttools_globals_reset.h"

#include "texttools/color_chart.h"
#include "texttools/color_chart_window_state.h"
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

#include "foundation/global_lists.h"
#include "platform/lists.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <string>

void ResetTextToolsGlobals() {
    ClearHypertextList();
    for (Handle* text : {&gHypertextWindowState.data, &gHypertextWindowState.sample})
        if (*text) DisposeHandle(*text);
    if (gColorChartWindowState.list) DisposeHandle(gColorChartWindowState.list);
    if (gSpellCheckResource) DisposeHandle(gSpellCheckResource);
    DisposeSearchDictionary();
    // A window left open by a test goes with the platform's reset; the lists it held are ours to free.
    for (ListHandle* list : {&gHypertextWindowState.list, &gTextMergeWindowState.list})
        if (*list) LDispose(*list);
            // Last, so that nothing above leaves a listed global away from its start value.
#define GLOBAL(...) RESET_LISTED_GLOBAL(__VA_ARGS__)
#define KEPT_GLOBAL(...)
#include "texttools/texttools_globals.def"
#undef GLOBAL
#undef KEPT_GLOBAL
}
