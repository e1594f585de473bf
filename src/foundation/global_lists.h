// A subsystem's globals are listed once, with their start values, in <subsystem>/<subsystem>_globals.def
// as GLOBAL(type, name, start value); these turn that list into definitions and into a reset. State that the
// subsystem's reset must leave alone (a window, which the code that opens it closes; a hook installed once; a
// table read once from the program's own resources) is listed as KEPT_GLOBAL(type, name, start value): it is
// defined from the list like the others, and the reset skips it. Every includer of a list defines both.
#pragma once

#include <cstddef>
#include <type_traits>

// Puts one global back to its start value; arrays element by element. A record part of which its reset
// leaves (a window's state record keeps the window it has open) puts itself back by its own ResetTo.
template <class T> void SetToStart(T& global, const T& start) {
    if constexpr (requires { global.ResetTo(start); }) {
        global.ResetTo(start);
    } else if constexpr (std::is_array_v<T>) {
        for (std::size_t i = 0; i < std::extent_v<T>; ++i)
            SetToStart(global[i], start[i]);
    } else {
        global = start;
    }
}

#define DEFINE_LISTED_GLOBAL(T, name, ...) std::type_identity_t<T> name = __VA_ARGS__;
#define RESET_LISTED_GLOBAL(T, name, ...) SetToStart<std::type_identity_t<T>>(name, __VA_ARGS__);
