// The script taken back from the prompter after a key: only the bytes the key changed, while the script is
// known to hold the prompter's text as it was before the key.
#pragma once

#include "platform/types.h"
#include "textengine/text_engine_types.h"

// The prompter's text the script was last taken from whole or in part: its record, the script's handle
// it went into, the record's edit count and its length then.
struct ScriptTakenFromPrompter {
    WEReference we = nullptr;
    Handle text = nullptr;
    UInt32 edits = 0;
    SInt32 length = -1;
};
extern ScriptTakenFromPrompter gScriptTakenFromPrompter;

// Whether myTextResource holds the prompter's text as it stands: taken from it, with no edit of the
// prompter's text since, nor another script put in its place.
bool ScriptInStepWithPrompter();
// Takes a change just made to the prompter's text into myTextResource, which was in step with it before:
// the script's bytes before `from` and from `to` on (offsets into the script before the change) are the
// prompter's still, so only the bytes between are taken and the rest stay where they are; the cost follows
// the change, not the script's length. Without a script to change, or with filler for pictures in the
// prompter, the whole text is taken.
void TakeScriptChangeFromPrompter(SInt32 from, SInt32 to);
