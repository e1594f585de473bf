// The scripts a running queue has gone past with changes not saved: each is held, as a save would write it,
// until the show is over and the operator says whether to save it.
#pragma once

#include "platform/file_io.h"
#include "platform/geometry.h"
#include "platform/types.h"

#include <string>
#include <vector>

// One script held: its queue element, its file, and the text and side file a save would write there.
struct HeldQueueScript {
    SInt32 element = -1;
    std::string folder, name;
    std::vector<UInt8> text, side;
    bool hasSide = false;
    // The file as the script was read from it: the save replaces that file and no other program's change.
    FileStamp known;
};
extern std::vector<HeldQueueScript> gHeldQueueScripts;
// Scripts were held in the show now running: when it is over, the operator is asked about them.
extern bool gHeldScriptsToAsk;
// The bounds of the operator's screen in the full-screen show that held the last of them, where they are
// asked about; empty when the prompter left no screen free.
extern Rect gHeldScriptsScreen;

// The script on air is about to make way for another script of the running queue: when it has changes not
// saved, they are held and the script counts as saved, so that nothing asks on the talent's screen. False,
// with the reason said, when they could not be held: the script must stay.
bool HoldChangedQueueScript();
// The held script of a queue element, if any.
const HeldQueueScript* HeldScriptOf(SInt32 element);
void DropHeldScript(SInt32 element);
// A held script laid out again to be read: the folder of the copy (empty when the element holds none or it
// could not be written), and the script's own folder.
struct HeldScriptCopy {
    std::string folder, ownFolder;
};
HeldScriptCopy LayOutHeldScript(SInt32 element);
// The copy was read (`loaded`) or not: the script is its own file's again, with the held changes unsaved, and
// no longer held; or it stays held.
void TakeBackHeldScript(SInt32 element, const HeldScriptCopy& copy, bool loaded);
// Writes a held script over its file, through a complete new copy; says why when it cannot.
OSErr WriteHeldScript(const HeldQueueScript& held);
// Asks about each held script in turn, naming it: Save writes it, Don't Save lets it go, Cancel keeps it
// and the rest held. True when none is held any more.
bool AskAboutHeldScripts();
// The show is over (the timer asks): the held scripts are asked about on the operator's side, once.
void AskAboutHeldScriptsAfterShow();
