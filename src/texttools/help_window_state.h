// What the help window keeps while it shows: the instructions document, its buttons' titles, its text's
// plain style, what it shows in place of text, a layout in progress and its scroll bar.
#pragma once

#include "controls/scroll_controls.h"
#include "platform/drawing.h"
#include "textengine/text_engine_types.h"
#include "texttools/help_contents.h"
#include "texttools/text_tool_windows.h"

#include <memory>
#include <string>
#include <vector>

struct MediaMovie;

// The instructions document while it shows: its text, bookmarks and contents page, and where the
// contents page was scrolled when a section was opened.
struct InstructionsDocument {
    std::string text;
    std::shared_ptr<char*> styles; // the style scrap of the whole text; null when it has none
    HelpContentsPage page;
    SInt32 contentsPosition = 0;
};
extern InstructionsDocument gInstructionsDocument;

extern Str255 gHelpButtonTitles[kHelpButtons];
// The style a new text view starts with: a text shown without style runs takes it, not the runs of the
// text it replaces.
extern WETextStyle gHelpPlainStyle;
// A picture shown in place of text, and where in the window it is drawn.
extern PicHandle myHelpPicture;
extern Rect myHelpPictureBounds;
// A movie or music shown in place of text, and whether it still plays.
extern MediaMovie* myHelpMovie;
extern bool myHelpMoviePlaying;
// A shape definition whose outline is shown in place of text (host order), empty when none; drawn in
// myHelpPictureBounds.
extern std::vector<UInt8> myHelpShape;
// A new layout of the text in progress (0 or 1), the offset at its top before it, and the clip it replaced.
extern UInt16 gSaveHelpPositionCount;
extern SInt32 gHelpOffset;
extern RgnHandle gHelpClipRgn;
// The scroll bar as drawn: the control layer's arrows, track and thumb over the window's right column.
extern MyScrollControl gHelpBarControl;
