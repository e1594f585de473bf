// The prompter's own definitions of the calls the features and the shell make through
// session/prompter_calls.h; InstallPrompterCalls hands them over. They are static members so that the
// prompter's files define them under their own names beside the calls that go through the hook.
#pragma once

#include "session/prompter_calls.h"

struct PrompterSide {
#define PROMPTER_CALL(result, name, parameters, arguments) static result name parameters;
#include "session/prompter_calls.def"
#undef PROMPTER_CALL
};

// Puts the prompter's definitions in place; InstallLayerHooks calls it.
void InstallPrompterCalls();
