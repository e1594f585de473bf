// The state of the running session that the shell, the prompter and the features all read: the mode, the
// script and its document, the hide-background window and the prompter's offscreen worlds, the timer's
// deferred work and what a macro hands to the commands. Whoever writes a global, it lives here so that
// every reader may include it.
#pragma once

// The modal depth, the mouse tracking, the resource chain, the offscreen depth, the document folder and the
// awaited dialog's purpose are the foundation's, which reads them; the program's files reach them through
// here.
#include "foundation/event_state.h"
#include "foundation/file_dialogs.h"
#include "foundation/file_finding.h"
#include "foundation/jpeg_pictures.h"
#include "foundation/resource_chain.h"
#include "foundation/text_file_format.h"
#include "platform/drawing.h"
#include "platform/geometry.h"
#include "platform/memory.h"
#include "platform/types.h"
#include "platform/windows.h"
#include "session/hide_window_state.h"
#include "session/script_document.h"
#include "session/show_state.h"

#include <string>
#include <vector>

// ---- The mode ----

// The program is not the active application.
extern bool inBackground;
// Edit mode is on. Both it and the show's mode (session/show_state.h) are set while scrolling in mode 3
// entered from edit mode.
extern SInt16 gEditOn;
// Idle counter: input clears it.
extern SInt32 gNothingHappened;
// A dragged rectangle keeps still along a locked axis.
extern bool geeLockHorizontal;
extern bool geeLockVertical;
// Where the button went down (local to the window clicked), and the tick of the latest press or release.
extern Point geeMouseDownPosition;
extern UInt32 geeMouseDownTime;
// The character of the latest key pressed.
extern UInt16 gLastKeyPressed;
// The hypertext link last found under the mouse, -1 none.
extern SInt32 gLastPointAtHyper;
// A macro changed the settings so that the prompter was laid out and drawn anew; built-in value 66 reads
// and clears it.
extern bool gNeedsUpdate;

// ---- The scroll as it started, and the scroll tick ----

// The layout rectangles as they were when the scroll started.
extern Rect gScrollStartScrollingRect;
extern Rect gScrollStartPictureRect;
extern Rect gScrollStartRectCue;
// The looping setting saved by the smoothness calibration.
extern SInt16 gSaveLoop;
// The tick of the current scroll-mode call, the tick up to which elapsed time has become owed pixels, and
// where the smoothness countdown last counted (moved on by paused time).
extern UInt32 gCurrentScrollTick;
extern UInt32 gLastScrollTick;
// The last scroll step did not stop at an end of the text.
extern SInt16 gIScrolled;
// The direction that pause and speed ramping keep and aim for.
extern SInt16 gSaveScrollDir;
extern SInt16 gWantScrollDir;
// Back style of the prompter's text rectangle as loaded.
extern SInt16 gRememberRectBackStyle;

// ---- The periodic timer ----

// The round robin runs its first slot (the deferred command) on its next call.
extern bool gForceBreakUpReset;
// A command deferred to the timer, which asks the save questions first: menu ID (0: none) and item.
extern SInt16 gSavedMid;
extern SInt16 gSavedMitem;
extern bool gNeedToCheckText;
extern bool gNeedToCheckQueue;
// What gAutoDialogAnswer is while the deferred command runs.
extern SInt16 gSaveAutoDialogAnswer;
extern SInt32 gDisableScrollClicks;
extern SInt32 gDisableScrollKeys;
extern SInt32 gWaitToUpdateWordCount;
// The smoothness calibration: on, its remaining seconds (the first ones warm up) and its failed seconds.
extern bool gAutoScrollMode;
extern SInt16 gAutoScrollCount;
extern SInt16 gAutoFailCount;

// ---- The script ----

// The script's text: Mac Roman bytes, no terminator, length = handle size; null while there is none.
extern Handle myTextResource;
// The script's style scrap (a run count and its runs); null for a plain text.
extern Handle myStyle;
// The document (its names, kind, changed mark, current script and merge entries) is one record, gDocument
// (session/script_document.h).
// The queue has unsaved changes.
extern bool gQueueIsDirty;
// An open or save dialog is pending: the timer holds deferred commands and quitting back meanwhile.
extern bool gSaveInProgress;
// Dialogs must be application-modal rather than attached to a window.
extern bool gNeedOpenModalDialog;
// A file a macro named for the next open or save, so that no dialog is shown: its name (empty: none) and
// its full path (null: none).
extern Str255 gForceFileName;
extern const std::string* gGlobalSpecPtr;
// Set while a macro restores a saved state: opening then asks no save question.
extern bool gDontCheckSaveStatus;
// Print only the prompter's selection (the whole script when nothing is selected).
extern bool gPrintSelectionOnly;

// ---- What a macro hands to the commands ----

// Values a macro hands to the format menus with item 0: a size (32001 one point smaller, 32002 larger), face
// bits (32000 toggles; negative clears the bits that are 0 in it) and a colour; the last colour chosen.
extern SInt16 gGlobalSize;
extern SInt16 gGlobalStyle;
extern UInt16 gGlobalRed;
extern UInt16 gGlobalGreen;
extern UInt16 gGlobalBlue;
extern RGBColor gGlobalColors;
extern bool gGlobalColorValid;
// The flags handed to the text engine's copy and paste (1 normally). Bit 4: the paste leaves the script's
// characters as they are, so no timing question, no re-measuring and no bookmark shift.
extern SInt16 gCopyPasteMode;

// ---- Windows, worlds and speech ----

// The toolbar's button list: 16-bit values in this machine's order; an empty handle when the program has
// none.
extern Handle gToolbarButtonList;

// Offscreen worlds of the prompter (window references 28 to 32); null while absent.
extern GWorldPtr gOffscreenScrollWindow;
extern GWorldPtr gOffscreenExtraWindow;
extern GWorldPtr gOffscreenNonverbalWindow;
extern GWorldPtr gOffscreenExtraNonverbalWindow;
extern GWorldPtr gOffscreenBlankWindow;
// Speech: the channel (null when speech is not set up), the block being spoken (disposed by the timer
// when speech ends) and the flag that the help text is being spoken; the range of the script that speaking
// while scrolling has reached.
struct SpeechChannelRecord;
extern SpeechChannelRecord* gChan;
extern Ptr gSpeechBuffer;
extern bool gSpeakingHelpText;
extern SInt32 gSelectedSpeakStart;
extern SInt32 gSelectedSpeakEnd;
