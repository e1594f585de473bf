// The search dictionary window and its listing of found words in the help window.
#pragma once

#include "platform/events.h"
#include "platform/menus.h"
#include "platform/types.h"

#include <string>

struct MyDialogRec;

// A click at a local point (item 0) or one item run directly; true for the close button.
bool MouseInSearchDictWindow(const EventRecord& event, MyDialogRec* dialog, Point point, SInt16 item);
// A click in the open window, a secondary click taken as a control-click; the window closes when the
// click asks it to.
void SearchDictWindowClick(const PlatformEvent& event, Point point);
// The timer's step: the strip's motion, and the slider following it.
void ExecuteSearchDictFreeWheeling(MyDialogRec* dialog);
// Runs a search from the window's settings and fills the strip; FindReplaceSearchDictionary is the search
// itself and answers the number of words found.
void NewSearchDictSearch(MyDialogRec* dialog);
SInt32 FindReplaceSearchDictionary(MyDialogRec* dialog);
// Found word index of the last search, as the searched text has it; empty past the last.
std::string SearchDictFoundWord(SInt32 index);
// The number of ranges of the searched text's selection (a plain selection counts 1 when not empty).
SInt32 GetSearchDictWordList();
// The word-list pop-up made again, choosing the list of that name (the current one when empty).
void SetSearchDictDictionaryMenu(MyDialogRec* dialog, const std::string& name);
// A length pop-up's choice: the last item adds the next five numbers before it and keeps current;
// a number is the choice.
SInt16 ConsistifySearchDictMinMaxMenu(MenuRef menu, SInt16 chosen, SInt16 current);
// The titles of the show buttons and their lights, after what the help window shows.
void ConsistifySearchDictShowLights(MyDialogRec* dialog);
void ExternalConsistifySearchDictShowLights();
// The strip goes to the found word the slider stands for (with a value: the slider takes it first).
void SearchDictProgressBarAction(const SInt32* value);
// The control-click menu of the window's items, and the window's help document.
void SearchDictWindowAppendMenuItems(MenuRef menu, SInt16 item);
void ShowSearchDictHelp();
// The words of a text added to the user's words of the list the window has chosen, and the list loaded
// again; false when the window is closed or the list could not be written.
bool AddWordsToSearchDictionary(const std::string& words);

// The found words listed in the help window, letters made from blanks in their own colour; from the show
// button (item 20) a listing already shown is closed instead.
void SearchDictShowFoundWords(SInt16 trigger);
// The word selected in the help window's listing.
void SelectFoundWordInListing(const std::string& word);
