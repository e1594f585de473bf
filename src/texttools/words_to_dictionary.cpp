// The text pop-up's "add to dictionary": the words of a text window's selection (or of its whole text)
// go to the user's words of a word list.
#include "foundation/window_registry.h"
#include "session/prompter_state.h"
#include "texttools/help_window_state.h"

#include "foundation/error_dialog.h"
#include "foundation/syllable_arrays.h"
#include "platform/memory.h"
#include "platform/spelling.h"
#include "platform/text_encoding.h"
#include "platform/windows.h"
#include "session/prompter_calls.h"
#include "session/session_globals.h"
#include "session/tool_text_views.h"
#include "textengine/text_engine.h"
#include "texttools/find_replace.h"
#include "texttools/search_dict_window.h"
#include "texttools/search_dictionary.h"
#include "texttools/search_texts.h"
#include "texttools/spell_check.h"
#include "texttools/text_tool_windows.h"
#include "texttools/word_lists.h"

#include <algorithm>
#include <string>

namespace {

// The selected bytes of a text, or all of it when nothing is selected.
std::string SelectedOrAll(const char* bytes, SInt32 length, SInt32 start, SInt32 end) {
    start = std::clamp(start, SInt32(0), length);
    end = std::clamp(end, start, length);
    if (start == end) return std::string(bytes, size_t(length));
    return std::string(bytes + start, size_t(end - start));
}

std::string ViewSelectionOrAll(WEReference view) {
    if (!view) return {};
    Handle text = WEGetText(view);
    if (!text) return {};
    SInt32 start = 0, end = 0;
    WEGetSelection(&start, &end, 0, view);
    return SelectedOrAll(*text, WEGetTextLength(view), start, end);
}

// The script's words: the prompter's or the edit window's selection taken as offsets in the script, which
// is brought up to date first.
std::string ScriptSelectionOrAll(WindowPtr window) {
    if (gTextHasChanged) GetNewText(0);
    if (!myTextResource) return {};
    const bool edit = window == RegisteredWindowPtr(kEditWindowReference);
    WEReference view = edit ? EditWEHandle : ScrollWEHandle;
    SInt32 start = 0, end = 0;
    if (view) WEGetSelection(&start, &end, 0, view);
    if (edit) {
        start = GetRealEditPosition(start);
        end = GetRealEditPosition(end);
    } else {
        // The prompter shows blank lines before the script while it loops.
        start -= gNumBlankLinesNeeded;
        end -= gNumBlankLinesNeeded;
    }
    return SelectedOrAll(*myTextResource, SInt32(GetHandleSize(myTextResource)), start, end);
}

// The platform's spelling checker learns each word as the spelling form's Learn button does.
bool LearnWords(const std::string& text) {
    for (const std::string& word : ListWords(text))
        if (!SpellCheckerLearnWord(MacRomanToUtf8(word))) return false;
    return true;
}

} // namespace

void CopyScrollWordsToDictionary(WindowPtr window) {
    if (!gSearchDictWindowState.opened.window || !gDictionaryResource || !window) return;
    std::string words;
    if (window == RegisteredWindowPtr(kPrompterWindowReference) ||
        window == RegisteredWindowPtr(kEditWindowReference))
        words = ScriptSelectionOrAll(window);
    else if (window == RegisteredWindowPtr(kMacroEditorWindowReference))
        words = ViewSelectionOrAll(MacroEditWEHandle);
    else if (window == gHelpWindowState.opened.window)
        words = ViewSelectionOrAll(HelpWEHandle);
    else
        return;
    if (ListWords(words).empty()) return SysBeep(1);
    bool added = false;
    if (gFindReplaceWindowState.opened.window && gFindReplaceWindowState.openForSpellCheck)
        added = gSpellCheckUseMine ? AddWordsToSpellingList(words) : LearnWords(words);
    else
        added = AddWordsToSearchDictionary(words);
    if (!added) DoErrorMessageText("The words could not be added to the word list.");
}
