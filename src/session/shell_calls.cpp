// The calls of shell_calls.h, each through the definition the shell installed.
#include "session/shell_calls.h"

#include "session/layer_call.h"

void SetShellCalls(const ShellCalls& calls) {
    gShellCalls = calls;
}

#define SHELL_CALL(result, name, parameters, arguments)                                                      \
    DEFINE_LAYER_CALL(gShellCalls, "shell", result, name, parameters, arguments)
#include "session/shell_calls.def"
#undef SHELL_CALL
