// A record's fields named once, inside the record, for the checks that walk a record field by field: the
// values its reset puts back to their start, and the fields it holds otherwise (the window it has open,
// the blocks it lets go of itself, what lives as long as its window). Every field is named in one of the two
// lists, once: the globals' test fails for a record with a field in neither, or in both.
//
//     RESET_FIELDS(opacity, listRect, typing)
//     HELD_FIELDS(opened, list)
//
// Each list hands its fields, in order, to a visitor: record.ResetFields([](auto&... field) { ... }). Each
// also keeps its fields' names as written (kResetFieldNames, kHeldFieldNames), for the checks at compile time
// of code that takes a field by its name.
#pragma once

#include <cstddef>
#include <string_view>

#define RESET_FIELDS(...)                                                                                    \
    static constexpr std::string_view kResetFieldNames{#__VA_ARGS__};                                        \
    template <class Visit> decltype(auto) ResetFields(Visit&& visit) {                                       \
        return visit(__VA_ARGS__);                                                                           \
    }                                                                                                        \
    template <class Visit> decltype(auto) ResetFields(Visit&& visit) const {                                 \
        return visit(__VA_ARGS__);                                                                           \
    }

#define HELD_FIELDS(...)                                                                                     \
    static constexpr std::string_view kHeldFieldNames{#__VA_ARGS__};                                         \
    template <class Visit> decltype(auto) HeldFields(Visit&& visit) const {                                  \
        return visit(__VA_ARGS__);                                                                           \
    }

namespace record_fields {

constexpr char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// The edits (a letter put in, left out or changed, case aside) from one name to the other, counted up to 3.
constexpr std::size_t Distance(std::string_view a, std::string_view b) {
    if (a.size() > 40 || b.size() > 40) return 3;
    std::size_t row[41]{};
    for (std::size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            const std::size_t changed = diagonal + (Lower(a[i - 1]) == Lower(b[j - 1]) ? 0 : 1);
            const std::size_t added = above < row[j - 1] ? above + 1 : row[j - 1] + 1;
            row[j] = added < changed ? added : changed;
            diagonal = above;
        }
    }
    return row[b.size()] < 3 ? row[b.size()] : 3;
}

} // namespace record_fields

// Whether a list of field names (as a record's kResetFieldNames keeps it: names parted by commas) names a
// field spelt nearly as name but not as it: one or two letters apart, or apart only in case. Code that takes
// a field by its name when the record has one would silently leave such a field alone.
constexpr bool NamesNearMiss(std::string_view list, std::string_view name) {
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        std::string_view field = list.substr(0, comma);
        list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
        while (!field.empty() && (field.front() == ' ' || field.front() == '\n'))
            field.remove_prefix(1);
        while (!field.empty() && (field.back() == ' ' || field.back() == '\n'))
            field.remove_suffix(1);
        if (field != name && record_fields::Distance(field, name) <= 2) return true;
    }
    return false;
}
