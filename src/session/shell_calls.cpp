// The calls of shell_calls.h, each through the definition the shell installed.
#include "session/shell_calls.h"

#include "foundation/wiring_faults.h"

#include <type_traits>

namespace {

// What a call answers while the shell has not installed its definition; a test program sees it as a wiring
// fault.
template <typename Result> Result Neutral() {
    if constexpr (std::is_void_v<Result>)
        return;
    else
        return Result{};
}

} // namespace

void SetShellCalls(const ShellCalls& calls) {
    gShellCalls = calls;
}

#define SHELL_CALL(result, name, parameters, arguments)                                                      \
    result name parameters {                                                                                 \
        if (!gShellCalls.name) {                                                                             \
            NoteWiringFault("a call of the shell that is not installed: " #name);                            \
            return Neutral<result>();                                                                        \
        }                                                                                                    \
        return gShellCalls.name arguments;                                                                   \
    }
#include "session/shell_calls.def"
#undef SHELL_CALL
