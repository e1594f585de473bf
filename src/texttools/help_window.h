// The help window as the shell closes it at quit.
#pragma once

#include "platform/types.h"

#include <string>

void CloseHelpWindow(SInt16 flag);
// Opens the help window afresh titled "Hypertext Popup Message" with the text (Mac Roman) in 24 points.
void ShowHelpPopupMessage(const std::string& text);
// Opens the help window on the file named (a path): 0 as text, 1 as a picture, 2 as a movie.
void OpenHelpWindowOnFile(const std::string& path, SInt16 kind);
