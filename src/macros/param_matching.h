// Reading the parameter tokens of a command line as typed values, by the command's parameter forms.
#pragma once

#include "macros/line_tokens.h"
#include "macros/macro_params.h"

// A token read as a keyword of the type (the low seven bits of typeByte); the type, or 0 when it is none.
SInt32 GetParameterKeyValue(UInt8 typeByte, const char* token, SInt32* value);
// A token read as a number, character, quoted text, date or time of the type; the type, or 0. A text value
// is the token's text after its opening quote (*text points into the token).
SInt32 GetParameterOtherValue(UInt8 typeByte, const char* token, SInt32* value, const char** text);

// The parameter-type byte of the command's form: alternative a (0-3) of position p (0-3); 0 none, the high
// bit marks the position optional.
UInt8 CommandParamForm(SInt16 command, SInt16 position, SInt16 alternative);

// The parameter tokens (tokens[1] on, `count` of them) matched to the command's forms in the passes the
// language defines (passes 1-6; 1-4 for analysis only). The leading resolved tokens become parameters;
// their number is returned, and `unresolved` names the first token left over (-1 none).
SInt32 MatchCommandParams(SInt16 command, const LineTokens tokens, SInt32 count, SInt16 passes,
                          MacroParam params[kMacroMaxParams], SInt32* unresolved);
