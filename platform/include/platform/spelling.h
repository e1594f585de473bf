// The desktop's spell checker: its languages, checking and suggesting words, the words the user taught it
// (kept in a personal word file) and the words ignored until the program quits. Words pass as UTF-8.
#pragma once

#include <string>
#include <vector>

// The n-th language (from 0) by its readable name ("English (United States)"), in the order of the dictionary
// files' names; false past the last one.
bool SpellCheckerLanguageName(int n, std::string* name);
// The folders searched for dictionaries; an empty list puts back the system's own folders.
void SetSpellCheckerFolders(std::vector<std::string> folders);

// Makes language n the one words are checked in; false (and nothing changed) past the last language.
bool SelectSpellCheckerLanguage(int n);
// True when a dictionary is loaded (the chosen language, or else the first one found).
bool SpellCheckerAvailable();
// True when the word is spelt right: known to the dictionary, learned or ignored.
bool SpellCheckerKnowsWord(const std::string& word);
// The checker's guesses for a misspelt word, best first.
std::vector<std::string> SpellCheckerSuggestions(const std::string& word);

// The personal word file (one learned word a line); it is read at once. An empty path keeps learned words
// in memory only.
void SetSpellCheckerPersonalFile(const std::string& path);
// Learns a word (stored once, and written to the personal word file at once); false when it could not be
// written.
bool SpellCheckerLearnWord(const std::string& word);
// Forgets a learned word; false when it could not be written.
bool SpellCheckerForgetWord(const std::string& word);
bool SpellCheckerHasLearnedWord(const std::string& word);

// Ignored words: accepted until the program quits.
void SpellCheckerIgnoreWord(const std::string& word);
std::vector<std::string> SpellCheckerIgnoredWords();
void SpellCheckerRemoveIgnoredWord(const std::string& word);

// A checker for tests instead of the dictionaries: it knows exactly the given words (and what is learned or
// ignored) and suggests the known words that are one letter longer, shorter or different.
void UseFakeSpellChecker(std::vector<std::string> knownWords);
