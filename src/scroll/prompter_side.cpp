// Hands the prompter's definitions of session/prompter_calls.h over to the hook.
#include "scroll/prompter_side.h"

void InstallPrompterCalls() {
    PrompterCalls calls;
#define PROMPTER_CALL(result, name, parameters, arguments) calls.name = &PrompterSide::name;
#include "session/prompter_calls.def"
#undef PROMPTER_CALL
    SetPrompterCalls(calls);
}
