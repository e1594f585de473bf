// Every subsystem's reset puts each global of its list (<subsystem>_globals.def) back to the start value the
// list gives it, whatever the global held before.
#include "listed_globals.h"

#include <gtest/gtest.h>

#include <cstring>
#include <new>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

namespace {

// The fields of a record that its reset puts back, as one tuple of references, from the record's own list
// (foundation/record_fields.h): the window it has open (kept by the reset) and the blocks the reset disposes
// of are its held fields, left out as pointers are elsewhere.
template <class R>
requires requires(R& r) {
    r.ResetFields([](auto&...) {});
}
auto Fields(R& r) {
    return r.ResetFields([](auto&... field) { return std::tie(field...); });
}

// Gives a global a value other than its start value. Pointers keep theirs: a reset may dispose of what they
// point to, so only a real block may stand there.
template <class T> void MoveAway(T& global) {
    if constexpr (std::is_array_v<T>) {
        for (auto& element : global)
            MoveAway(element);
    } else if constexpr (std::is_same_v<T, bool>) {
        global = !global;
    } else if constexpr (std::is_enum_v<T>) {
        global = T(std::underlying_type_t<T>(global) + 1);
    } else if constexpr (std::is_arithmetic_v<T>) {
        global = T(global + 1);
    } else if constexpr (std::is_pointer_v<T>) {
    } else if constexpr (std::is_same_v<T, std::string>) {
        global += "moved";
    } else if constexpr (requires { global.emplace_back(); }) {
        global.emplace_back();
    } else if constexpr (std::is_same_v<T, SoundSlot>) {
        // The reset disposes of the slot's channel, so only a real one may stand there.
        global.id += 1;
        global.status += 1;
    } else if constexpr (requires { global.emplace(); }) {
        global.emplace();
    } else if constexpr (std::is_same_v<T, ScrollStateSnapshot>) {
        // A save point left by one macro: its values and its copies of the script's blocks.
        global.paused = !global.paused;
        global.totalWords += 1;
        global.wordLines.emplace("moved");
        global.picture.emplace("moved");
    } else if constexpr (std::is_same_v<T, FMRecentItems>) {
        // The file entries' previews are blocks the reset releases: only a value moves.
        global.charSizes[0].value += 1;
    } else if constexpr (std::is_same_v<T, KnownScriptFile>) {
        global.path += "moved";
        global.stamp.size += 1;
    } else if constexpr (std::is_same_v<T, TextFileFormat>) {
        global.encoding = TextFileEncoding::Rtf;
        global.unheldCharacters += 1;
        global.mixedLineEnds = std::make_shared<MixedLineEnds>(1);
    } else if constexpr (requires { Fields(global); }) {
        std::apply([](auto&... field) { (MoveAway(field), ...); }, Fields(global));
    } else if constexpr (std::is_trivially_copyable_v<T>) {
        std::memset(static_cast<void*>(&global), 0x5A, sizeof global);
    }
}

template <class T> bool AtStart(const T& global, const T& start) {
    if constexpr (std::is_array_v<T>) {
        for (std::size_t i = 0; i < std::extent_v<T>; ++i)
            if (!AtStart(global[i], start[i])) return false;
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return global == start;
    } else if constexpr (requires {
                             global.size();
                             global.begin();
                         }) {
        // Every listed container starts empty.
        return global.size() == start.size();
    } else if constexpr (std::is_same_v<T, const char*>) {
        return std::strcmp(global, start) == 0;
    } else if constexpr (requires { Fields(global); }) {
        return std::apply(
            [&](const auto&... have) {
                return std::apply([&](const auto&... want) { return (AtStart(have, want) && ...); },
                                  Fields(start));
            },
            Fields(global));
    } else if constexpr (requires { global == start; }) {
        return global == start;
    } else if constexpr (std::is_same_v<T, ScrollStateSnapshot>) {
        return global.paused == start.paused && global.totalWords == start.totalWords &&
               global.wordLines == start.wordLines && global.picture == start.picture;
    } else if constexpr (std::is_same_v<T, TextFileFormat>) {
        return global.encoding == start.encoding && global.byteOrderMark == start.byteOrderMark &&
               global.lineEnds == start.lineEnds && global.unheldCharacters == start.unheldCharacters &&
               global.unheldExamples == start.unheldExamples && global.mixedLineEnds == start.mixedLineEnds;
    } else {
        // Field by field, without knowing the fields: the padding between fields is cleared in both copies,
        // as an optimised build may leave anything there after an assignment.
        static_assert(std::is_trivially_copyable_v<T>);
        T have = global;
        T want = start;
        __builtin_clear_padding(&have);
        __builtin_clear_padding(&want);
        return std::memcmp(static_cast<const void*>(&have), static_cast<const void*>(&want), sizeof(T)) == 0;
    }
}

// The bytes of a record that no field's start value writes: its padding. The record is made twice, on two
// fills, and a byte that keeps its fill both times is padding.
template <class R> std::vector<bool> PaddingOf() {
    std::vector<bool> padding(sizeof(R), true);
    for (const unsigned char fill : {0xA5, 0x5A}) {
        std::vector<unsigned char> bytes(sizeof(R), fill);
        R* const made = new (bytes.data()) R;
        for (std::size_t i = 0; i < sizeof(R); ++i)
            if (bytes[i] != fill) padding[i] = false;
        made->~R();
    }
    return padding;
}

// What a record's two lists leave out: every byte of the record but its padding is named by one list, once.
// A record among the reset fields is looked into as well.
// Empty when the lists name the record whole; counts the records looked into.
template <class R> std::string UnlistedBytes(const R& record, int& records) {
    ++records;
    const auto* base = reinterpret_cast<const unsigned char*>(&record);
    std::vector<int> named(sizeof(R), 0);
    std::string inner;
    const auto markEach = [&](const auto&... field) {
        [[maybe_unused]] const auto mark = [&](const auto& one) {
            const auto* at = reinterpret_cast<const unsigned char*>(&one);
            for (std::size_t i = 0; i < sizeof one; ++i)
                ++named[static_cast<std::size_t>(at - base) + i];
            if constexpr (requires { one.ResetFields([](auto&...) {}); })
                inner += UnlistedBytes(one, records);
        };
        (mark(field), ...);
    };
    record.ResetFields(markEach);
    if constexpr (requires { record.HeldFields(markEach); }) record.HeldFields(markEach);

    const std::vector<bool> padding = PaddingOf<R>();
    std::string found;
    for (std::size_t i = 0; i < sizeof(R); ++i) {
        if (!padding[i] && named[i] == 0) found += " byte " + std::to_string(i) + " in neither list;";
        if (named[i] > 1) found += " byte " + std::to_string(i) + " named twice;";
    }
    return found + inner;
}

// Small records whose lists leave a field out, name one twice, or name them whole around padding and a
// nested record's fields.
struct ForgetsOne {
    SInt16 kept = 0;
    SInt32 forgotten = 0;
    std::string text;
    RESET_FIELDS(kept, text)
};
struct NamesOneTwice {
    SInt16 value = 0;
    Handle block = nullptr;
    RESET_FIELDS(value, block)
    HELD_FIELDS(block)
};
struct NamesAllAroundPadding {
    SInt16 value = 0;
    Handle block = nullptr;
    struct {
        UInt8 first = 0;
        SInt32 second = 0;
    } inner;
    std::string text;
    RESET_FIELDS(value, inner.second, text)
    HELD_FIELDS(block, inner.first)
};

TEST(ListedGlobalsTest, ARecordsListsThatLeaveOutOrRepeatAFieldAreFound) {
    int records = 0;
    EXPECT_NE(UnlistedBytes(ForgetsOne{}, records).find("in neither list"), std::string::npos);
    EXPECT_NE(UnlistedBytes(NamesOneTwice{}, records).find("named twice"), std::string::npos);
    EXPECT_EQ(UnlistedBytes(NamesAllAroundPadding{}, records), "");
}

template <class T> void ExpectListedWhole(const T& global, const char* name, int& records) {
    if constexpr (requires { global.ResetFields([](auto&...) {}); }) {
        EXPECT_EQ(UnlistedBytes(global, records), "") << name << "'s fields and its record's lists differ";
    }
}
#define EXPECT_LISTED_WHOLE(T, name, ...) ExpectListedWhole(name, #name, records);

// A field added to a record and to neither of its lists, or to both, fails here: its reset would go
// unchecked.
TEST(ListedGlobalsTest, EveryRecordNamesEachOfItsFieldsInOneList) {
    int records = 0;
#define GLOBAL EXPECT_LISTED_WHOLE
#define KEPT_GLOBAL EXPECT_LISTED_WHOLE
#include "controls/controls_globals.def"
#include "ebook/ebook_globals.def"
#include "effects/effects_globals.def"
#include "foundation/foundation_globals.def"
#include "macros/macros_globals.def"
#include "media/media_globals.def"
#include "prefs/prefs_globals.def"
#include "scroll/scroll_globals.def"
#include "session/session_globals.def"
#include "shell/shell_globals.def"
#include "textengine/textengine_globals.def"
#include "texttools/texttools_globals.def"
#undef GLOBAL
#undef KEPT_GLOBAL
    EXPECT_GE(records, 27) << "the records' lists were not found";
}

#define MOVE_AWAY(T, name, ...) MoveAway(name);
#define EXPECT_AT_START(T, name, ...)                                                                        \
    {                                                                                                        \
        const std::type_identity_t<T> start = __VA_ARGS__;                                                   \
        EXPECT_TRUE(AtStart(name, start)) << #name;                                                          \
    }

// Each test moves every global of one list away from its start, resets the subsystem and checks them all.
TEST(ListedGlobalsTest, ControlsResetRestoresEveryStartValue) {
#define GLOBAL MOVE_AWAY
#define KEPT_GLOBAL(...)
#include "controls/controls_globals.def"
#undef GLOBAL
#undef KEPT_GLOBAL
    ResetControlsGlobals();
#define GLOBAL EXPECT_AT_START
#define KEPT_GLOBAL(...)
#include "controls/controls_globals.def"
#undef GLOBAL
#undef KEPT_GLOBAL
}

TEST(ListedGlobalsTest, EbookResetRestoresEveryStartValue) {
#define GLOBAL MOVE_AWAY
#define KEPT_GLOBAL(...)
#include "ebook/ebook_globals.def"
#undef GLOBAL
#undef KEPT_GLOBAL
    // The books are real blocks, which the reset disposes of.
    myeBookGlobal = CreateNeweBook(0);
    defaulteBook = CreateNeweBook(1);
    ResetEbookGlobals();
#define GLOBAL EXPECT_AT_START
#define KEPT_GLOBAL(...)
#include "ebook/ebook_globals.def"
#undef GLOBAL
#undef KEPT_GLOBAL
}

TEST(ListedGlobalsTest, EffectsResetRestoresEveryStartValue) {
#define GLOBAL MOVE_AWAY
#define KEPT_GLOBAL(...)
#include "effects/effects_globals.def"
#undef GLOBAL
#undef KEPT_GLOBAL
    ResetEffectsGlobals();
#define GLOBAL EXPECT_AT_START
#define KEPT_GLOBAL(...)
#include "effects/effects_globals.def"
#undef GLOBAL
#undef KEPT_GLOBAL
}

TEST(ListedGlobalsTest, FoundationResetRestoresEveryStartValue) {
#define GLOBAL MOVE_AWAY
#define KEPT_GLOBAL(...)
#include "foundation/foundation_globals.def"
#undef GLOBAL
#undef KEPT_GLOBAL
    ResetFoundationGlobals();
#define GLOBAL EXPECT_AT_START
#define KEPT_GLOBAL(...)
#include "foundation/foundation_globals.def"
#undef GLOBAL
#undef KEPT_GLOBAL
}

TEST(ListedGlobalsTest, MacrosResetRestoresEveryStartValue) {
#define GLOBAL MOVE_AWAY
#define KEPT_GLOBAL(...)
#include "macros/macros_globals.def"
#undef GLOBAL
#undef KEPT_GLOBAL
    ResetMacroGlobals();
#define GLOBAL EXPECT_AT_START
#define KEPT_GLOBAL(...)
#include "macros/macros_globals.def"
#undef GLOBAL
#undef KEPT_GLOBAL
}

TEST(ListedGlobalsTest, MediaResetRestoresEveryStartValue) {
#define GLOBAL MOVE_AWAY
#define KEPT_GLOBAL(...)
#include "media/media_globals.def"
#undef GLOBAL
#undef KEPT_GLOBAL
    ResetMediaGlobals();
#define GLOBAL EXPECT_AT_START
#define KEPT_GLOBAL(...)
#include "media/media_globals.def"
#undef GLOBAL
#undef KEPT_GLOBAL
}

TEST(ListedGlobalsTest, PreferencesResetRestoresEveryStartValue) {
#define GLOBAL MOVE_AWAY
#define KEPT_GLOBAL(...)
#include "prefs/prefs_globals.def"
#undef GLOBAL
#undef KEPT_GLOBAL
    ResetPreferencesGlobals();
#define GLOBAL EXPECT_AT_START
#define KEPT_GLOBAL(...)
#include "prefs/prefs_globals.def"
#undef GLOBAL
#undef KEPT_GLOBAL
}

TEST(ListedGlobalsTest, ScrollResetRestoresEveryStartValue) {
#define GLOBAL MOVE_AWAY
#define KEPT_GLOBAL(...)
#include "scroll/scroll_globals.def"
#undef GLOBAL
#undef KEPT_GLOBAL
    ResetScrollGlobals();
#define GLOBAL EXPECT_AT_START
#define KEPT_GLOBAL(...)
#include "scroll/scroll_globals.def"
#undef GLOBAL
#undef KEPT_GLOBAL
}

TEST(ListedGlobalsTest, SessionResetRestoresEveryStartValue) {
#define GLOBAL MOVE_AWAY
#define KEPT_GLOBAL(...)
#include "session/session_globals.def"
#undef GLOBAL
#undef KEPT_GLOBAL
    ResetSessionGlobals();
#define GLOBAL EXPECT_AT_START
#define KEPT_GLOBAL(...)
#include "session/session_globals.def"
#undef GLOBAL
#undef KEPT_GLOBAL
}

TEST(ListedGlobalsTest, ShellResetRestoresEveryStartValue) {
#define GLOBAL MOVE_AWAY
#define KEPT_GLOBAL(...)
#include "shell/shell_globals.def"
#undef GLOBAL
#undef KEPT_GLOBAL
    ResetShellGlobals();
#define GLOBAL EXPECT_AT_START
#define KEPT_GLOBAL(...)
#include "shell/shell_globals.def"
#undef GLOBAL
#undef KEPT_GLOBAL
}

TEST(ListedGlobalsTest, TextEngineResetRestoresEveryStartValue) {
#define GLOBAL MOVE_AWAY
#define KEPT_GLOBAL(...)
#include "textengine/textengine_globals.def"
#undef GLOBAL
#undef KEPT_GLOBAL
    ResetTextEngineGlobals();
#define GLOBAL EXPECT_AT_START
#define KEPT_GLOBAL(...)
#include "textengine/textengine_globals.def"
#undef GLOBAL
#undef KEPT_GLOBAL
}

TEST(ListedGlobalsTest, TextToolsResetRestoresEveryStartValue) {
#define GLOBAL MOVE_AWAY
#define KEPT_GLOBAL(...)
#include "texttools/texttools_globals.def"
#undef GLOBAL
#undef KEPT_GLOBAL
    ResetTextToolsGlobals();
#define GLOBAL EXPECT_AT_START
#define KEPT_GLOBAL(...)
#include "texttools/texttools_globals.def"
#undef GLOBAL
#undef KEPT_GLOBAL
}

} // namespace
