// What the macro language offers the shell: its start-up, running macros by number and name, timed
// macros, the running macros' steps and the macro windows the shell closes at quit.
#pragma once

#include "foundation/window_translucency.h"
#include "platform/geometry.h"
#include "platform/types.h"
#include "session/macro_window_settings.h"

#include <string>

// When the next timed macro is due, in date-time seconds (kNoTimedMacro: none; 0 while timed macros are off),
// and its file name.
constexpr UInt32 kNoTimedMacro = 0xFFFFFFFF;
extern UInt32 gNextTimedMacroTime;
extern Str255 gTimedMacroName;
// The macro classes record of the preference file, and whether it changed.
extern Handle gMacroClasses;
extern bool gClassPrefsChanged;
// The command lists' sort and the key-equivalents window's colours are the session's
// (session/macro_window_settings.h); the command window's settings and the key-equivalents window's wheel
// direction are fields of their windows' records (command_window_state.h, key_equiv_window_state.h).

void InitializeMacros();
void LoadCmdOpSlash();
// Runs a standard macro by number, or a macro file of the macros folder by name: noErr once it runs,
// fnfErr when there is no such file, else why it did not start.
OSErr RunMacroByID(SInt16 id);
OSErr RunMacroByName(ConstStr255Param name);
// The timed macro of the macros folder due first (on equal moments the smaller priority, then the first
// listed): its due moment in date-time seconds, kNoTimedMacro when none is due, and its name.
UInt32 GetNextTimedMacro(StringPtr nameOut);
void KeepMacroRunning();
void UpdateMacroExecutingInfo(SInt16 slot);
void CloseMacroEditorWindow(SInt16 flag);
void CloseFunctionsWindow(SInt16 flag);
// Opens the functions window, its search text cleared when asked.
void OpenFunctionsWindow(bool clearSearch);
// The command line that command-option-slash runs, and running it.
extern std::string gCmdOpSlashText;
void ExecuteCmdOpSlashCommand(const std::string& command);
// Compiles the macro editor's text (first a check, then for real); noErr when it compiled.
OSErr CompileMacro(SInt16 check, SInt16 show);
// What a macro reads about the latest click in the prompter: that there was one, where (window
// coordinates) and the character under it (-1 outside the text).
extern SInt32 gMouseClickedVariable;
extern SInt32 gMouseXAtClickVariable;
extern SInt32 gMouseYAtClickVariable;
extern SInt32 gMouseTextPosAtClickVariable;
// Ends every running macro and redraws the pause button.
void FinishAllMacros();
void OpenMacroMonitorWindow();
void CloseMacroMonitorWindow(SInt16 flag);

// An opened compiled macro is run rather than opened for editing (normally true).
extern bool gRunMacroOnOpen;
// A macro is being saved; a cancelled save dialog clears it.
extern bool gInSave;
// Files chosen or dropped (absolute paths): a compiled macro run (with its start line and flags) or
// opened for editing, a macro source put into the macro editor. 0 when done, else an error.
OSErr DoRunMacro(const std::string& file, SInt16 line, SInt16 flags);
OSErr DoEditMacro(const std::string& file);
OSErr DoOpenMacroSource(const std::string& file);
// Save the compiled macro (kind -6) or its source (kind -7) to gOutPath + gDocument.outName; 0 when saved.
OSErr DoSaveMacro(SInt16 kind);
OSErr DoSaveMacroSource(SInt16 kind);
