// Pictures placed in the script: each stands in a room of its own above a paragraph, which every view of
// the script (the prompter, the edit window, the scroll monitor) makes for it at the same place.
#pragma once

#include "platform/drawing.h"
#include "platform/types.h"
#include "textengine/text_engine_types.h"

#include <span>
#include <vector>

// The script's rooms, in the script's offsets, as the prompter's text held them when it was last
// replaced; the prompter's own rooms are the ones that count while it holds the script.
extern std::vector<WERoom> gScriptPictureRooms;
// The prompter text the rooms were given to: rooms are taken back from it only.
extern WEReference gPicturesGivenTo;
// Every picture placed, kept while the program runs: a view filled from the script may show any of them.
extern std::vector<GWorldPtr> gScriptPictureWorlds;

// Places the picture at the paragraph that holds the prompter's offset: the lines make way for it in
// every view. False (and nothing placed) when the picture cannot be drawn.
bool PlacePictureInScript(PicHandle picture, SInt32 prompterOffset);
// Before the prompter's text is replaced or its record remade: its rooms become the script's.
void KeepPrompterPictureRooms();
// After the prompter took the script's text, before its lines are worked out: the script's rooms.
void GivePrompterPictureRooms();
// A view filled from the script (fakes: the returns it added) gets the rooms at its own offsets; from the
// prompter's text when the view shows that, else from the script.
void GiveViewPictureRooms(WEReference view, std::span<const SInt32> fakes, bool fromPrompter);
// Another script takes the place of this one: its pictures go with it.
void ForgetScriptPictures();
// The script offset of a prompter offset: less the overlay filler before it.
SInt32 PrompterToScriptOffset(SInt32 prompterOffset);
