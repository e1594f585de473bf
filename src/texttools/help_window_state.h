// The help window's state, in one record owned by the text tools: its window and item records, the parts
// of its strip, its pop-up, opacity and the button last pushed, what it shows and what macros read of its
// clicks, its text's place, measures and scroll bar, its buttons' titles, its text's plain style, what it
// shows in place of text and a layout in progress. The instructions document it shows is kept apart,
// between openings. Its row in the window table names it (WindowEntry::state); the rest of the program
// reads and writes its fields.
#pragma once

#include "controls/scroll_controls.h"
#include "foundation/opened_window.h"
#include "foundation/record_fields.h"
#include "platform/drawing.h"
#include "platform/menus.h"
#include "platform/types.h"
#include "platform/windows.h"
#include "session/prompter_state.h"
#include "textengine/text_engine_types.h"
#include "texttools/help_contents.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

struct MediaMovie;

// The buttons of the window's strip, in a row.
constexpr SInt16 kHelpButtons = 5;

struct HelpWindowState {
    // The window, the screen it is on and the records of its items, null while it is closed: the code
    // that opens the window closes them, so a reset leaves them.
    OpenedDialogWindow opened;

    // Its text's view, the five buttons of its strip, the pop-up (when it has one), the opacity box and
    // the go-back button (only while there is earlier content).
    Rect textRect{};
    Rect extraRect{};
    std::type_identity_t<Rect[kHelpButtons]> buttonRect{};
    Rect popupRect{};
    Rect opacityRect{};
    Rect goBackRect{};
    // The pop-up's menu, and the window's opacity in per cent.
    MenuRef popupMenu = nullptr;
    SInt16 opacity = 100;
    // The strip button last pushed (1 to 5, 0 none), for a macro to read.
    SInt16 buttonPushed = 0;
    // The window shows the search dictionary's help; the instructions show their table of contents; the
    // window shows the instructions.
    bool showingSearchDict = false;
    bool hyperShowing = false;
    bool instructionsShowing = false;
    // What a macro reads about the latest click in the help text (offset -1 outside the text), and a
    // macro opened the window: only then are its clicks reported to macros.
    SInt32 mouseClicked = 0;
    SInt32 mouseTextPosAtClick = -1;
    bool macroOpened = false;

    // The text's place (0 with its first line at the text area's top, negative further on), its heights
    // (the visible one is the port's less the strip), its line and step measures, and its bar, whose units
    // are vScrollDivisor pixels so that the bar's maximum stays within 16 bits.
    SInt32 currentPos = 0;
    SInt32 textHeight = 0;
    SInt32 textRectHeight = 0;
    SInt32 extraHeight = 0;
    SInt32 singleSpace = 16;
    SInt16 pixelSpace = 60;
    SInt32 pageScrollSize = 400;
    double vScrollDivisor = 1.0;
    ScrollBarValues vScroll{};

    // The strip buttons' titles.
    std::type_identity_t<Str255[kHelpButtons]> buttonTitles{};
    // The style a new text view starts with: a text shown without style runs takes it, not the runs of the
    // text it replaces.
    WETextStyle plainStyle{};
    // A picture shown in place of text, and where in the window it is drawn.
    PicHandle picture = nullptr;
    Rect pictureBounds{};
    // A movie or music shown in place of text, and whether it still plays.
    MediaMovie* movie = nullptr;
    bool moviePlaying = false;
    // A shape definition whose outline is shown in place of text (host order), empty when none; drawn in
    // pictureBounds.
    std::vector<UInt8> shape{};
    // A new layout of the text in progress (0 or 1), the offset at its top before it, and the clip it
    // replaced.
    UInt16 savePositionCount = 0;
    SInt32 offset = 0;
    RgnHandle clipRgn = nullptr;
    // The scroll bar as drawn: the control layer's arrows, track and thumb over the window's right column.
    MyScrollControl barControl{};

    // Back to its start, the window it has open kept.
    void ResetTo(const HelpWindowState& start) { ResetKeepingOpened(*this, start); }

    RESET_FIELDS(textRect, extraRect, buttonRect, popupRect, opacityRect, goBackRect, opacity, buttonPushed,
                 showingSearchDict, hyperShowing, instructionsShowing, mouseClicked, mouseTextPosAtClick,
                 macroOpened, currentPos, textHeight, textRectHeight, extraHeight, singleSpace, pixelSpace,
                 pageScrollSize, vScrollDivisor, vScroll, buttonTitles, plainStyle, pictureBounds,
                 moviePlaying, shape, savePositionCount, offset, barControl)
    HELD_FIELDS(opened, popupMenu, picture, movie, clipRgn)
};

// The one record, defined from its folder's list (texttools_globals.def).
extern HelpWindowState gHelpWindowState;

// The instructions document while it shows: its text, bookmarks and contents page, and where the
// contents page was scrolled when a section was opened. It is the document's, kept as it is between
// openings, not the window's.
struct InstructionsDocument {
    std::string text;
    std::shared_ptr<char*> styles; // the style scrap of the whole text; null when it has none
    HelpContentsPage page;
    SInt32 contentsPosition = 0;
};
extern InstructionsDocument gInstructionsDocument;
