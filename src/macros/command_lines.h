// Single macro command lines: typed in the command window, carried by links, or stored for
// command-option-slash, run at once in the stand-alone macro record.
#pragma once

#include "macros/line_tokens.h"
#include "platform/types.h"

// Runs one command line; the command number, or -1 when the line holds no token or no known command.
SInt32 ParseCommand(const char* text, SInt32 length);
// Analyses one line without running it: the tokens, their number less one (-1 for an empty line) and,
// when given, each token's start and end offset; the command number or -1.
SInt32 ParseCommandString(const char* text, SInt32 length, LineTokens tokens, SInt16* count, SInt16* starts,
                          SInt16* ends);
// The command number a command word names (by name, second name, then loosely), or -1.
SInt16 FindMacroCommand(const char* word);
