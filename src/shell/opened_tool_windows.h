// The tool windows a command, a key or a macro opens: each is moved to a place of its own (apart from the
// tool windows open already, clear of the talent's text while the prompter scrolls in a window) and stands
// in front, and the edit window the user worked in stays in front of the prompter, though the prompter's
// menu bar was used.
#pragma once

#include "foundation/window_references.h"
#include "platform/windows.h"

#include <cstddef>

// The registry's placer: places the windows just shown, as said above.
void PlaceShownToolWindows(const WindowReference* shown, size_t count);
// The placer of modal questions: during a show a question (content bounds `centred`, centred across the
// operator's screen) goes where the tool windows go, clear of the talent's lines and of the open tool
// windows where the screen has room; elsewhere it stays centred.
Rect PlaceQuestion(const Rect& centred);

// The document the user last brought forward: the prompter or the edit window.
extern WindowPtr gDocumentInFront;

// A document window (the prompter or the edit window) was activated. A click on the prompter's menu bar
// activates the prompter as well, but leaves the edit window the document the user works in.
void NoteDocumentActivated(WindowPtr window);
// Whether a press on the prompter's menu bar opened a menu over the edit window the user works in, which
// takes the front and the keys back once the menu closes.
extern bool gEditWindowBackAfterMenu;
// A press of the user's on the prompter's menu bar (the bar's handler, after the press).
void MenuBarPressed();
// The bar's menu has closed, after the command chosen from it ran (the bar's handler).
void MenuBarMenuClosed();
// A command brought a document window forward on purpose (Windows > Prompter): it is the one the user
// works in, whatever the pointer is on.
void NoteDocumentBroughtForward(WindowPtr window);

// The part of the screen (global coordinates) showing the talent's text while the prompter scrolls, in a
// window or full screen: the prompter's text rectangle, narrowed to the columns its lines (those shown and
// the next screens of them) take, as the output shows them mirrored; empty in edit mode.
Rect PrompterWordsOnScreen();
// The part of those from the line at the cue to the end of the text, which a window must leave in sight
// where it cannot stand clear of all of them; the whole of them while the output is turned.
Rect PrompterWordsFromCueOnScreen();
