// The help window: the viewer of the instructions and their contents page, link messages and text files.
#pragma once

#include "platform/events.h"
#include "platform/geometry.h"
#include "platform/types.h"
#include "platform/windows.h"
#include "texttools/help_window_state.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// Opens the window at its saved corner (620 by 480), or brings it forward; false when it cannot be made.
// A call made while one is under way beeps and does nothing more.
bool OpenHelpWindow();
void CloseHelpWindow(SInt16 flag);
// Whether the window shows the instructions.
bool HelpShowsInstructions();
// The steps of its row: its first place near the main screen's top right, its text view made, its buttons
// ready once shown, and what it lets go of as it closes (what it was given to show, its text, its bar).
Rect DefaultHelpPlace(WindowPtr window);
bool SetUpHelpWindow(WindowPtr window);
void HelpWindowShown(WindowPtr window);
void TearDownHelpWindow();
// A macro's OpenWindow brings the window to the front when it is shown, else opens it noting that a macro
// opened it.
void MacroOpensHelp();
// Inserts the text at the help text's selection. Mode 0 leaves a caret after it, 1 the old selection,
// 2 the inserted text selected, 3 a caret at the start. False when there is no help text to insert into.
bool AddHelpText(std::string_view text, SInt16 mode);
// Shows the help document at the path with the styles, bookmarks and names of its side file: its contents
// page when it has bookmarks, else its plain text. False (with a beep) when the text cannot be read.
bool ShowHelpDocument(const std::string& path, const std::string& sidePath, const std::string& title);
void SetHelpWindowName(const std::string& title);
// Opens the help window afresh titled "Hypertext Popup Message" with the text (Mac Roman) in 24 points.
void ShowHelpPopupMessage(const std::string& text);
// Opens the help window on the file named (a path, or a picture's bare name): 0 as text, 1 as a picture,
// 2 as a movie.
void OpenHelpWindowOnFile(const std::string& path, SInt16 kind);
// Opens the help window afresh on the movie or music at the path and starts it; a file that cannot be
// played beeps and leaves the window as it was.
void ShowHelpMovie(const std::string& path);
// Opens the help window afresh on the outline of the shape definition (host or stored byte order), drawn
// in blue across the window and titled with the name when one is given. A block that is no shape
// definition beeps, leaves the window as it was and gives false.
bool ShowHelpShape(std::span<const UInt8> spec, const std::string& name);
// Opens the help window on sample n (1 to 21) of the widget gallery, titled with the name when one is
// given, in place of what it showed; a gallery already shown only changes its sample.
bool ShowHelpWidgetSample(SInt32 sample, const std::string& title);
// The movie shown still plays; the timer gives it time on each tick until it ends.
bool HelpMoviePlaying();
void ContinueHelpMovie();
// Where the picture or the shape outline shown is drawn in the window; empty when neither shows.
Rect HelpPictureBounds();
// The words of the help text that its selection touches, from the word at its start to the word at its
// end.
std::vector<std::string> SelectedHelpWords();

// ---- The instructions ----
// Opens the help window on the instructions, or closes it while they show.
void ToggleInstructions();
// Opens the help window on the instructions' contents, or brings it to the front while they show.
void ShowInstructionsInHelp();

// A click in the help window, the point in its content.
void HelpWindowClick(const PlatformEvent& event, Point point);
