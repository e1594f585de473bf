// Globals of the application shell that the rest of the program reads: the hide-background window, the
// offscreen worlds, the modal and mouse-tracking state, and the resource files in the search chain.
#pragma once

// The modal depth, the mouse tracking, the resource chain, the offscreen depth, the document folder and the
// awaited dialog's purpose are the foundation's, which reads them; the shell's files reach them through here.
#include "foundation/event_state.h"
#include "foundation/file_dialogs.h"
#include "foundation/file_finding.h"
#include "foundation/jpeg_pictures.h"
#include "foundation/resource_chain.h"
#include "platform/drawing.h"
#include "platform/windows.h"

#include <string>

// The hide-background window (window reference 3) and the screen it is drawn on; null while closed.
extern WindowPtr myHideWindow;
extern GDHandle myHideDevice;

// Offscreen worlds of the prompter (window references 28 to 32); null while absent.
extern GWorldPtr gOffscreenScrollWindow;
extern GWorldPtr gOffscreenExtraWindow;
extern GWorldPtr gOffscreenNonverbalWindow;
extern GWorldPtr gOffscreenExtraNonverbalWindow;
extern GWorldPtr gOffscreenBlankWindow;

// kScrollOff in edit mode, kScrollOn scrolling, kScrollOnEditable scrolling with the text still editable.
extern SInt16 gScrollOn;
inline constexpr SInt16 kScrollOff = 0;
inline constexpr SInt16 kScrollOn = 1;
inline constexpr SInt16 kScrollOnEditable = 3;
// Idle counter: input clears it.
extern SInt32 gNothingHappened;
// A dragged rectangle keeps still along a locked axis.
extern bool geeLockHorizontal;
extern bool geeLockVertical;
// The script's text: Mac Roman bytes, no terminator, length = handle size; null while there is none.
extern Handle myTextResource;
// The script's style scrap (a run count and its runs); null for a plain text.
extern Handle myStyle;
// Speech: the channel (null when speech is not set up), the block being spoken (disposed by the timer
// when speech ends) and the flag that the help text is being spoken.
struct SpeechChannelRecord;
extern SpeechChannelRecord* gChan;
extern Ptr gSpeechBuffer;
extern bool gSpeakingHelpText;
