// Checking the spelling of the front text word by word: which words are accepted, the next misspelt word
// from a word index, the text shown around it, and replacing, learning and ignoring it.
#pragma once

#include "platform/types.h"
#include "platform/windows.h"

#include <string>
#include <vector>

// Words accepted whatever the checker says: all in capitals, capitalised (one capital, then only small
// letters), holding any character that is not a letter. Off at start-up; kept for the run.
extern bool gSpellCheckAllCAPsValue;
extern bool gSpellCheckProperNounsValue;
extern bool gSpellCheckNonAlphaValue;
// The misspelt word is shown with the text around it.
extern bool gSpellCheckShowInContext;
// Set when no dictionary can be had: the program's own spelling list decides.
extern bool gSpellCheckUseMine;
// The current misspelt word (Mac Roman), its word index and its place in the target text (view offsets).
extern std::string gMisspelledWord;
extern SInt32 gSpellCheckWordFoundNum;
extern SInt32 gMisspelledStart, gMisspelledEnd;

// One word of the target text: view offsets of its first byte and just past its last.
struct SpellWord {
    SInt32 start;
    SInt32 end;
};

// True when the checker (or, with useOwnList, the own spelling list) accepts the Mac Roman word, the
// acceptances above included.
bool SpellWordAccepted(const std::string& word, bool useOwnList);

// The words of the text of the window (null: the front one) as the check walks them; empty when the
// window holds no checkable text. For the script its word, line and syllable arrays are measured again.
std::vector<SpellWord> GetSpellCheckActionValues(WindowPtr window);
// Index of the first misspelt word at or after index, or -1.
SInt32 SpellCheckFindNext(bool useOwnList, SInt32 index, WindowPtr window);
// Index of the first word that starts at or after offset, or the word count.
SInt32 SpellWordIndexAtOffset(WindowPtr window, SInt32 offset);

// The text around a word (start to end): at most 25 characters back, not before the text's start, stopping
// at the sixth white-space character met (included); at most 25 on, stopping before the sixth one.
const UInt8* GetTextForShowContext(const UInt8* text, SInt32 length, SInt32 start, SInt32 end,
                                   SInt32* contextStart, SInt32* contextLength);

// Finds the next misspelt word from index, selects it in the target text and notes it in the globals
// above; false (and the index back at 0) when none is left.
bool NewSpellCheckSearch(SInt32 index, WindowPtr window);
// The correction in place of the current misspelt word; the walk goes on from the word after it, or with
// fromStart from word 0. False when there is no current word.
bool ReplaceMisspelledWord(const std::string& correction, bool fromStart, WindowPtr window);
// The correction in place of the current misspelt word, selected, without moving on. False when there is
// no current word.
bool ReplaceMisspelledWordOnly(const std::string& correction, WindowPtr window);
// Selects every misspelt word at once as one multiple selection; the count.
SInt32 AllSpellCheckSearch(WindowPtr window);
// The checker's guesses for the current misspelt word (Mac Roman).
std::vector<std::string> SpellSuggestions(const std::string& word);

// The spelling options menu's items: 1 capitalised words, 2 words in capitals, 3 words with non-letters.
SInt32 ToggleSpellCheckOption(SInt16 item);
