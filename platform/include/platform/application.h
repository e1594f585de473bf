// Starting and stopping the platform: the toolkit, the windowing system and the program's folders.
#pragma once

#include "platform/types.h"

#include <string>

// Starts the toolkit. With a display it uses X11 (xcb); tests run on the offscreen platform.
void InitPlatform(int argc, char** argv);
bool IsPlatformStarted();
// Started without a display (the offscreen platform): nobody can answer a dialog.
bool IsPlatformHeadless();
void ShutdownPlatform();
// The same from an exit handler: the windows and painted lines go, the application object stays. By then
// the media framework's statics, whose drawing contexts the application would tear down, are gone.
void ShutdownPlatformAtExit();
// The folder that holds the program and its resource file.
std::string ApplicationFolder();
// Hides the program as the desktop's own Hide does: its shown windows are minimised. ShowApplication
// brings back what HideApplication minimised; IsApplicationHidden says whether it is hidden now.
void HideApplication();
void ShowApplication();
bool IsApplicationHidden();
