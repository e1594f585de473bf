// Single macro command lines: typed in the command window, carried by links, or stored for
// command-option-slash, run at once in the stand-alone macro record.
#pragma once

#include "macros/line_tokens.h"
#include "platform/types.h"

// Where a command line comes from: typed (the command window, the stored line) or made by a link.
enum class CommandLineSource { kTyped, kLink };
// Runs one command line; the command number, or -1 when the line holds no token or no known command. A
// parameter the command does not take is reported through the error reporter: quoting the line's words for
// a typed line, in plain words naming the value for a link's, whose line the operator never wrote.
SInt32 ParseCommand(const char* text, SInt32 length, CommandLineSource source = CommandLineSource::kTyped);
// Analyses one line without running it: the tokens, their number less one (-1 for an empty line) and,
// when given, each token's start and end offset; the command number or -1.
SInt32 ParseCommandString(const char* text, SInt32 length, LineTokens tokens, SInt16* count, SInt16* starts,
                          SInt16* ends);
// The command number a command word names (by name, second name, then loosely), or -1.
SInt16 FindMacroCommand(const char* word);
