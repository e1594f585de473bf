// Files another start hands over while the text scrolls, and a script the operator chooses then over changes
// made on air, wait for the show to stop, so that the script on the air stays there; the operator's displays
// say what waits.
#pragma once

#include <string>

// Whether a command chosen during the show that would take the script on the air off it (another script,
// a new document or queue, the open dialog) waits for the show to stop: it does while the save questions
// it needs would otherwise come up over the show. They come once the show has stopped.
bool ChoiceWaitsForShowEnd();
// What the prompter's title, the Edit Window's title and the information strip add while something waits
// (" - opens when the show stops: news.txt", UTF-8): the script chosen during the show, then the files
// handed over; empty while none waits.
std::string HandedFilesNote();
// What they add while a message raised during the show waits for it to stop to come up: the newest one,
// after " - " (UTF-8); empty while none waits.
std::string HeldMessageNote();
