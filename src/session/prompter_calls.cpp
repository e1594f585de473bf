// The calls of prompter_calls.h, each through the definition the prompter installed.
#include "session/prompter_calls.h"

#include "foundation/wiring_faults.h"

#include <type_traits>

namespace {

// What a call answers while the prompter has not installed its definition; a test program sees it as a
// wiring fault.
template <typename Result> Result Neutral() {
    if constexpr (std::is_void_v<Result>)
        return;
    else
        return Result{};
}

} // namespace

void SetPrompterCalls(const PrompterCalls& calls) {
    gPrompterCalls = calls;
}

#define PROMPTER_CALL(result, name, parameters, arguments)                                                   \
    result name parameters {                                                                                 \
        if (!gPrompterCalls.name) {                                                                          \
            NoteWiringFault("a call of the prompter that is not installed: " #name);                         \
            return Neutral<result>();                                                                        \
        }                                                                                                    \
        return gPrompterCalls.name arguments;                                                                \
    }
#include "session/prompter_calls.def"
#undef PROMPTER_CALL
