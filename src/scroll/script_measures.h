// The script's word, line and syllable measures, counted again from the document text and the prompter's
// lines whenever the text or its layout changes: at once, or in shares between the program's other work.
#pragma once

#include "platform/types.h"

// The count at once, MeasureScriptText, and with the repair of the syllables, MeasureAndValidateScriptText,
// are calls of session/prompter_calls.h.
// The script's measures wait: the prompter is about to take a new text, and the words are counted on its
// lines (MeasureScriptTextIfLaidOut, or the idle layout once a long text is laid out whole).
void MeasureScriptTextWhenLaidOut();
// Measures the script if its measures wait and the prompter's lines are all laid out; a long text's lines
// still being laid out in idle time leave them waiting for the end of that layout.
void MeasureScriptTextIfLaidOut();
// Whether the script's measures wait for the end of the prompter's idle layout, or for the count in shares
// that follows it.
bool ScriptMeasuresWaitForLayout();

// The count in shares: the same words, lines and syllables MeasureScriptText counts, walked a piece at a
// time so that no key waits for a long script's count. The arrays counted before stay in place until the new
// ones are whole; a change of the text or of the prompter's lines meanwhile starts the count again.
struct ScriptCountInPieces;
// Starts the count (again, if one is under way).
void MeasureScriptTextInShares();
// Starts it if the measures wait and the prompter's lines are all laid out, and none runs yet.
void MeasureWaitingScriptTextInShares();
// One share of the count: pieces of a few hundred microseconds for up to `microseconds` (and `mostPieces`);
// true while the count is still under way.
bool ContinueMeasuringScriptText(UInt64 microseconds, int mostPieces);
bool ScriptCountInSharesRuns();
// Characters and words the count under way has walked so far; 0 when none runs.
SInt64 ScriptCountWalked();
// Drops the count under way and what it has counted.
void ForgetScriptCountInPieces();
extern ScriptCountInPieces* gScriptCount;
// The script's measures wait for the prompter's lines.
extern bool gScriptMeasuresWait;
