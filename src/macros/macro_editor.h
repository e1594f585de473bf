// The macro editor window: its text view of the macro source, its scroll bar and its strip of buttons,
// and the macro source files it opens and saves.
#pragma once

#include "controls/scroll_controls.h"
#include "platform/drawing.h"
#include "platform/types.h"
#include "session/prompter_state.h"

#include <string>
#include <string_view>

// The file name the source is saved under (empty: asked for), and the name of the macro opened last.
extern std::string gMacroTextName;
extern std::string gCurrentMacroName;

// Opens the window, or brings it to the front, with the keyboard; false when it could not be made.
bool OpenMacroEditWindow();
// Notes a click in the window and the text offset under it, for a macro to read.
void NoteMacroEditorClick(Point point);

// Whether the editor's text differs from the text it held when it was opened, loaded from a file or saved;
// false without an editor. MarkMacroEditorTextSaved takes the text as it is now as the unchanged text.
bool MacroEditorTextChanged();
void MarkMacroEditorTextSaved();

// Sets what the strip says about the last compile (MacroEditorState::status) and draws it at once.
void ShowMacroEditorStatus(const std::string& status);
// The status as it fits `width` pixels, measured by `measure`: cut after a whole word with an ellipsis
// when it is too wide, or nothing when not even the first word fits.
std::string FittedMacroEditorStatus(const std::string& status, SInt16 width,
                                    SInt16 (*measure)(const std::string&));

// Places the strip's buttons for the strip's rectangle (the view's width, below the text). A strip too
// narrow for all of them puts the opacity button out of sight rather than over the To Command button.
void LayOutMacroEditorButtons(const Rect& strip);

// Inserts text at the selection with the editor's format, or with the style runs given. selectMode:
// 0 caret after the text, 1 the selection as it was, 2 the inserted text selected, 3 caret at the start.
// False when there is no editor or the insert failed.
bool AddMacroEditorText(std::string_view text, SInt16 selectMode, Handle styles = nullptr);
// Inserts the frame of a new macro (start, name, description and end lines) around the caret; atEnds puts
// what was there between the description and the end line.
void AddMacroEditDefault(bool atEnds);
// Replaces the whole text with myMacroEditorText; false when there is no editor.
bool PutMacroEditorTextInBox();

// The save name a source asks for: the name line's name with ".macro" turned into ".txt"; empty when the
// source has no name line.
std::string MacroTextNameFromSource(std::string_view source);
// The file name the editor's text is saved under: the one it was opened or saved as, else the one its name
// line asks for; empty when it has neither (Mac Roman).
std::string MacroTextSaveName();
// The macro name for a text file: everything after its last full stop becomes "macro".
std::string MacroNameFromFileName(std::string_view fileName);
// Whether a text opens as it is: it starts (after blanks) with the start line. Other plain text is put in
// the frame of a new macro.
bool IsFramedMacroSource(std::string_view text);
// The frame of a new macro with the name given (quoted) in its name line and `body` before its end line.
std::string FrameMacroSource(std::string_view body, std::string_view name);

// The scroll bar's column, one step of an arrow or page part, the scroll to a character's line, and the
// character at the view's top-left corner.
Rect MacroEditorScrollBarRect();
void DrawMacroEditorScrollBar();
void ForgetMacroEditorScrollBar();
void MacroEditorScrollStep(SInt16 part, SInt16 step);
void VMacroEditorScrollGlue(SInt16 newValue, SInt16 oldValue);
void MacroEditorScrollToCharacter(SInt32 offset);
SInt32 GetMacroEditorZeroPositionCharacter();
// Puts the editor's caret at the offset, brings its line into view when it is out of sight, and the
// editor to the front. Nothing without an open editor.
void PutMacroEditorCaretAt(SInt32 offset);

// Writes macro source (Mac Roman, carriage returns) to the file as UTF-8 text with line feeds, and its
// style runs (when given) into the side file beside it; an old side file goes when none is given. The old
// files are replaced only once the new ones are whole (kept as ".bak" and its side file when the preference
// asks); noErr or the file system's error, the old files untouched.
OSErr WriteMacroSourceFile(const std::string& path, const std::string& source, Handle styles);
// The style runs kept in the side file of the source at path, or null: none kept, or a side file that is
// damaged or was saved with another text (said once through the error reporter).
Handle ReadMacroSourceStyles(const std::string& path);
// The editor's style runs when they say more than the editor's own format (more than one run, or one in
// another font, face, size or colour); null for plain source.
Handle MacroEditorStylesToKeep();

// The editor's text as it was last opened, loaded or saved: closing asks before other text is lost.
extern std::string gMacroEditorUnchangedText;
