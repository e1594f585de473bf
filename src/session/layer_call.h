// How a call of session/shell_calls.h or session/prompter_calls.h is defined: through the definition its
// layer installed, or, while none is installed, answering a neutral value and noting a wiring fault, which a
// test program sees.
#pragma once

#include "foundation/wiring_faults.h"

#include <type_traits>

// What a call answers while its layer has not installed its definition.
template <typename Result> Result NeutralAnswer() {
    if constexpr (std::is_void_v<Result>)
        return;
    else
        return Result{};
}

// Defines `name` as a call through `calls.name`; `layer` names the layer in the wiring fault.
#define DEFINE_LAYER_CALL(calls, layer, result, name, parameters, arguments)                                 \
    result name parameters {                                                                                 \
        if (!calls.name) {                                                                                   \
            NoteWiringFault("a call of the " layer " that is not installed: " #name);                        \
            return NeutralAnswer<result>();                                                                  \
        }                                                                                                    \
        return calls.name arguments;                                                                         \
    }
