// The script's word, line and syllable measures, counted again from the document text and the prompter's
// lines whenever the text or its layout changes.
#pragma once

// Counts words, lines and syllables into myWordLineArray and mySyllableArray. Nothing without a script
// or a prompter text.
void MeasureScriptText();
// The script's measures wait: the prompter is about to take a new text, and the words are counted on its
// lines (MeasureScriptTextIfLaidOut, or the idle layout once a long text is laid out whole).
void MeasureScriptTextWhenLaidOut();
// Measures the script if its measures wait and the prompter's lines are all laid out; a long text's lines
// still being laid out in idle time leave them waiting for the end of that layout.
void MeasureScriptTextIfLaidOut();
// Whether the script's measures wait for the end of the prompter's idle layout.
bool ScriptMeasuresWaitForLayout();
// The same, then repairs a syllable array whose syllables name words past the last one (counted again
// and checked once more); a repair marks the script as changed.
void MeasureAndValidateScriptText();

// The script's measures wait for the prompter's lines.
extern bool gScriptMeasuresWait;
