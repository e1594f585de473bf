// Word lists: a plain text file of words loaded as one searchable text, with the user's own words kept in
// a companion file (the auxiliary list) appended to it. Words are added to and removed from the auxiliary
// list only; the main list is never written.
#pragma once

#include "platform/types.h"

#include <string>
#include <vector>

// The auxiliary list's name: the main name cut at its first "." and the user-words ending added.
std::string MakeAuxDictionaryName(const std::string& mainName);
// Every byte that is not a letter becomes a blank (so "don't" is two words).
void PrepareTextForSearch(std::string& text);
// The main list and the auxiliary list as one text, with one blank between when the main list ends in a
// letter, and every non-letter a blank.
std::string JoinWordLists(const std::string& mainText, const std::string& auxText);
// The words of a text as the lists take them: runs of letters.
std::vector<std::string> ListWords(const std::string& text);
// The auxiliary text with each word of words appended (blank-separated) that the loaded list does not
// hold as a whole word; a word given twice is added once.
std::string AddWordsToList(const std::string& auxText, const std::string& loadedText,
                           const std::string& words);
// The auxiliary text without each word of words (found as a whole word, exact), one separating blank going
// with it; words of the main list are not there and stay.
std::string RemoveWordsFromList(const std::string& auxText, const std::string& words);

// A loaded list: the joined text and where the auxiliary part starts.
struct LoadedWordList {
    std::string text;
    SInt32 mainSize = 0;
    std::string auxPath; // where the auxiliary list is (or would be) written
};
// Loads the named list from the program's text folders with its auxiliary list; false when the main list
// is not found. A new auxiliary list goes to the user's own support folder.
bool LoadWordList(const std::string& mainName, LoadedWordList* list);
// Adds or removes words in the list's auxiliary file and loads the list again. The file is replaced only
// once the new one is written whole, and removed when no word is left. noErr when written.
OSErr AddToWordList(const std::string& mainName, const std::string& words, LoadedWordList* list);
OSErr RemoveFromWordList(const std::string& mainName, const std::string& words, LoadedWordList* list);
// The own spelling list (gSpellCheckResource) loaded from the named list when it is not loaded yet.
bool LoadSpellingList(const std::string& mainName);

// The loaded list shown in the help window (0 the search dictionary's, 1 the spelling list), the user's
// words in their own colour; a list not loaded beeps.
void OpenAndDisplayDictionary(SInt16 which);
// The clipboard's words added to the list's user words (1 the spelling list); false (with a beep) when
// there is nothing to add or the list is not loaded.
bool PasteWordsIntoDictionary(SInt16 listIndex);
// The same into the list the help window shows: the spelling list while the find window checks spelling.
bool PasteWordsIntoListedDictionary();
// The words of a text added to the own spelling list's user words; false when that list is not loaded or
// could not be written.
bool AddWordsToSpellingList(const std::string& words);

// Which list the help window lists, for the words removed there.
extern SInt16 gListedWordList;
