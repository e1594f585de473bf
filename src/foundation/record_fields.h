// A record's fields named once, inside the record, for the checks that walk a record field by field: the
// values its reset puts back to their start, and the fields it holds otherwise (the window it has open,
// the blocks it lets go of itself, what lives as long as its window). Every field is named in one of the two
// lists, once: the globals' test fails for a record with a field in neither, or in both.
//
//     RESET_FIELDS(opacity, listRect, typing)
//     HELD_FIELDS(opened, list)
//
// Each list hands its fields, in order, to a visitor: record.ResetFields([](auto&... field) { ... }).
#pragma once

#define RESET_FIELDS(...)                                                                                    \
    template <class Visit> decltype(auto) ResetFields(Visit&& visit) {                                       \
        return visit(__VA_ARGS__);                                                                           \
    }                                                                                                        \
    template <class Visit> decltype(auto) ResetFields(Visit&& visit) const {                                 \
        return visit(__VA_ARGS__);                                                                           \
    }

#define HELD_FIELDS(...)                                                                                     \
    template <class Visit> decltype(auto) HeldFields(Visit&& visit) const {                                  \
        return visit(__VA_ARGS__);                                                                           \
    }
