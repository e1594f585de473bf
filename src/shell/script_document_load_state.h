// What reading a script document keeps between calls.
#pragma once

#include <string>

// The file whose characters the script cannot hold the user chose to open anyway: read once more without
// a word of them.
extern std::string gUnheldAcceptedFile;
