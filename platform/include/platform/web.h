// Opening web and mail addresses with the desktop's default programs.
#pragma once

#include "platform/types.h"

#include <string>
#include <vector>

// The address is UTF-8 text; false when it is not a usable address or nothing could open it.
bool OpenURL(const char* address);

// Testing support: while a list is given, addresses are appended to it instead of going to the desktop
// (OpenURL then answers opens: false stands for a desktop with no program for them); null sends them to
// the desktop again. ResetPlatformState clears it.
void RecordOpenedURLs(std::vector<std::string>* list, bool opens = true);
