// What a group of macro commands answers for one command: go on with the next command, the command set
// the macro's counter itself (a jump), or the command is not one of the group's, which the dispatch
// reports as a wiring fault rather than letting it do nothing unseen.
#pragma once

#include "platform/types.h"

class MacroAnswer {
  public:
    // A command's case answers as it always has: true to go on, false when it set the counter.
    constexpr MacroAnswer(bool goOn) : kind_(goOn ? Kind::kGoOn : Kind::kJumped) {}
    static constexpr MacroAnswer NotMine() { return MacroAnswer(Kind::kNotMine); }

    constexpr bool Taken() const { return kind_ != Kind::kNotMine; }
    // True unless the command set the counter: one no group took goes on, as a command that did nothing.
    constexpr explicit operator bool() const { return kind_ != Kind::kJumped; }

  private:
    enum class Kind : UInt8 { kGoOn, kJumped, kNotMine };
    constexpr explicit MacroAnswer(Kind kind) : kind_(kind) {}
    Kind kind_;
};
