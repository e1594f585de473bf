// The shell's own definitions of the calls the prompter and the features make through session/shell_calls.h;
// InstallLayerHooks hands them over. They are static members so that a call between two of them inside
// the shell goes straight to the other, never through the hook.
#pragma once

#include "session/shell_calls.h"

struct ShellSide {
#define SHELL_CALL(result, name, parameters, arguments) static result name parameters;
#include "session/shell_calls.def"
#undef SHELL_CALL
};
