// Putting the globals of the session back to their start values.
#pragma once

// The script's text and styles are disposed of; every value of session_globals.def returns to its start.
// The windows and worlds are left alone: the code that opens them closes them.
void ResetSessionGlobals();
