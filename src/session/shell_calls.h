// What the prompter and the features ask of the shell: carrying out a command, switching modes, opening and
// saving the script, the menus, the event handlers and places of windows, speech. The shell sits above them,
// so each call goes through a hook that the shell installs at start-up (InstallLayerHooks); before that a
// call does nothing and answers a neutral value, and notes a wiring fault, which fails a test that reaches
// it.
#pragma once

#include "platform/geometry.h"
#include "platform/memory.h"
#include "platform/menus.h"
#include "platform/speech.h"
#include "platform/types.h"
#include "platform/windows.h"
#include "session/commands.h"
#include "textengine/text_engine_types.h"

#include <span>
#include <string>

// The texts StartSpeakingSelected speaks: the script (0, 1), the macro editor (4), the help text (7), and the
// nonverbal window's text, which the Speak command reaches with its own code.
enum : SInt16 {
    kSpeakScript = 0,
    kSpeakPrompterScript = 1,
    kSpeakMacroEditor = 4,
    kSpeakHelp = 7,
    kSpeakNonverbal = 8
};

#define SHELL_CALL(result, name, parameters, arguments) result name parameters;
#include "session/shell_calls.def"
#undef SHELL_CALL

// The shell's definitions of the calls above, one pointer each.
struct ShellCalls {
#define SHELL_CALL(result, name, parameters, arguments) result(*name) parameters = nullptr;
#include "session/shell_calls.def"
#undef SHELL_CALL
};

// The definitions in place (none until the shell installs them).
extern ShellCalls gShellCalls;

// Puts the shell's definitions in place; InstallLayerHooks calls it first.
void SetShellCalls(const ShellCalls& calls);
