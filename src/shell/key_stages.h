// Stages of the key-down dispatcher that keep files of their own: tapping syllable times, closing the
// front window by its key, and typing into the script's views and the macro editor.
#pragma once

#include "platform/events.h"

// The space bar while syllable times are tapped: the awaited syllable takes the time of the tap (on the
// background music's or movie's clock when one is loaded) and shows in the text colour. True when taken.
bool TapSyllableKey(const PlatformEvent& event);
// Closes a window by its own close operation: the tool window with the keyboard, else the front
// document-like window, or with the prompter in front, the front floating tool window. The prompter itself
// never closes by a key.
void CloseFrontWindowByKey();
// Escape outside the scroll: the window command-W would close closes when its row lets Escape close it (a
// tool window with no text of the user's being edited), but for the window the keys were taken from to give
// them to the script. False when no such window was closed.
bool CloseFrontWindowByEscape();

// Keys that move the caret in a text rather than change it: the arrows, Home, End and the page keys.
bool IsMovementKey(UInt8 character);
// A typed key or an arrow in the prompter's text or the edit window's; a change is made in the other view
// too, at the matching script offsets.
void TypeIntoPrompterText(const PlatformEvent& event, UInt8 character);
void TypeIntoEditWindowText(const PlatformEvent& event, UInt8 character);
// A typed key or an arrow in the macro editor, which keeps its own text apart from the script.
void TypeIntoMacroEditor(const PlatformEvent& event, UInt8 character);
