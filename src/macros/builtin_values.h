// The built-in macro variables: numbers 22-68 and texts 18-29 that read (and a few that write) the
// program's state.
#pragma once

#include "platform/types.h"

// Number variable 22 to 68; reading some of them clears what they report (clicks, updates).
SInt32 GetBuiltInNumber(SInt32 number);
// Its name in the macro language's list of number variables; null for a number that is no built-in one.
const char* BuiltInNumberName(SInt32 number);
// While one lives, the built-in numbers are only looked at: a report that reading clears stays for the
// command that reads it (the macro monitor shows the next command's values this way). The reports kept
// outside the macro language (help clicks, updates) show as none meanwhile.
class PeekAtBuiltInNumbers {
  public:
    PeekAtBuiltInNumbers();
    ~PeekAtBuiltInNumbers();
    PeekAtBuiltInNumbers(const PeekAtBuiltInNumbers&) = delete;
    PeekAtBuiltInNumbers& operator=(const PeekAtBuiltInNumbers&) = delete;

  private:
    bool saved_;
};
// Only 67 and 68 can be written; the others are read only.
void SetBuiltInNumber(SInt32 number, SInt32 value);
// String variable 18 to 29 but 20 (the macro's own), as zero-terminated text in a buffer of its own.
const char* GetBuiltInString(SInt32 number);
// 21, 22 and 23-28 can be written; 18, 19 and 29 are read only.
void SetBuiltInString(SInt32 number, ConstStr255Param text);
