// Files another start hands over while the text scrolls wait for the show to stop, so that the script on
// the air stays there; the operator's displays say which files wait.
#pragma once

#include <string>

// What the prompter's title, the Edit Window's title and the information strip add while files wait
// (" - opens when the show stops: news.txt", UTF-8); empty while none waits.
std::string HandedFilesNote();
// What they add while a message raised during the show waits for it to stop to come up: the newest one,
// after " - " (UTF-8); empty while none waits.
std::string HeldMessageNote();
