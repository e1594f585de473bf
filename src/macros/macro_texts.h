// What the macro commands share about the program's texts (by text selector), file names they are given,
// and the cutting of texts into string variables.
#pragma once

#include "foundation/window_references.h"
#include "macros/macro_answer.h"
#include "macros/macro_params.h"
#include "platform/windows.h"
#include "textengine/text_engine_types.h"

#include <string>
#include <string_view>

// The text selectors of text commands: absent, 0 and 1 the script, 2 the nonverbal text, 3 the macro
// editor, 4 the help text; above 4 none.
constexpr SInt32 kLastTextSelector = 4;
// Where a selector's text is shown: its window's reference and its view's global.
struct MacroTextPlace {
    WindowReference reference;
    WEReference* view;
};
// The place of the chosen text; null when the selector names none.
const MacroTextPlace* MacroTextPlaceOf(SInt32 selector);
// The view that shows the chosen text, null when it is not open or the selector names none.
WEReference MacroTextView(SInt32 selector);
// The window that shows the chosen text, null when it is not open or the selector names none.
WindowPtr MacroTextWindow(SInt32 selector);
// The chosen text as it stands now (the script brought up to date from the prompter first); empty when
// there is none.
std::string MacroTextOf(SInt32 selector);

// The part of a text from start for length characters (to the end when toEnd), held within the text.
std::string MacroPartOfText(std::string_view text, SInt32 start, SInt32 length, bool toEnd);
// The text with count characters from start replaced (the end cut to the text); false when start lies
// outside the text.
bool MacroReplaceInText(std::string_view text, SInt32 start, SInt32 count, std::string_view with,
                        std::string* out);

// A file name a macro may use: not empty, no folder separators, no "..", no control characters.
bool IsPlainMacroFileName(std::string_view name);
// The same, with a message saying why a name that is not empty is refused (the name is Mac Roman).
bool MacroMayUseFileName(std::string_view name);

// The macro is still one of the running macros (or is the stand-alone record of typed commands).
bool MacroStillRuns(const MacroStruct* macro);

// MergeEntry: removes, adds, sets or reads a part of a text merge entry; variable 21 gets the entry acted
// on (-1 none), variable 20 the number of the last entry.
void DoMergeEntryCommand(const MacroSlots& p, MacroStruct* macro);
// TabStop: P2 5 reads the position of stop P1 into variable 18; P2 4 sets the default spacing (P1);
// otherwise a stop of kind P2 is inserted at P1 (without P1, stops spread at the default spacing), or with
// P3 = 0 the stop at P1 (without P1, every stop) is removed.
void DoTabStopCommand(const MacroSlots& p, MacroStruct* macro);
