// The calls of prompter_calls.h, each through the definition the prompter installed.
#include "session/prompter_calls.h"

#include "session/layer_call.h"

void SetPrompterCalls(const PrompterCalls& calls) {
    gPrompterCalls = calls;
}

#define PROMPTER_CALL(result, name, parameters, arguments)                                                   \
    DEFINE_LAYER_CALL(gPrompterCalls, "prompter", result, name, parameters, arguments)
#include "session/prompter_calls.def"
#undef PROMPTER_CALL
