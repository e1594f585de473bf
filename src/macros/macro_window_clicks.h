// Clicks in the macro windows: the functions window, the macro monitor and the macro editor, and the pieces
// their clicks are made of.
#pragma once

#include "platform/events.h"
#include "platform/types.h"

#include <string>
#include <string_view>

void FunctionsWindowClick(const PlatformEvent& event, Point point);
void MacroMonitorClick(const PlatformEvent& event, Point point);
void MacroEditorClick(const PlatformEvent& event, Point point);

// The functions window's group pop-up: item 13 toggles the sorted order, another item chooses the group
// shown (item - 1); item 11 is the search.
void FunctionsGroupChosen(SInt16 item);

// The macro editor's text for the command window: the selection, or when it is empty the whole line
// holding the caret (without its line break).
std::string CommandTextFromSelection(std::string_view text, SInt32 start, SInt32 end);
// After a double click: a "[" just before the selection and a "]" just after it are taken in.
void WidenSelectionToBrackets(std::string_view text, SInt32* start, SInt32* end);
