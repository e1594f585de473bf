// The prompter window: opening and closing it, dividing its area into the text rectangle, the cue column,
// the information strip and the scroll bar, its text-engine instance, its sizes and full screen.
#pragma once

#include "foundation/window_references.h"
#include "platform/drawing.h"
#include "platform/windows.h"
#include "prefs/prefs_record.h"
#include "resource_names.h"
#include "scroll/prompter_layout.h"
#include "scroll/scroll_windows.h"
#include "session/prompter_calls.h"
#include "session/prompter_state.h"
#include "textengine/text_engine_types.h"

#include <vector>

// Where the vertical scroll bar stands: beside the grow box, one pixel past the content.
extern Rect ScrollVerticalScrollRect;
// The seven fields of the information strip, in the strip's own drawing frame.
extern Rect gInfoSizeRect, gInfoStartRect, gInfoFinishRect, gInfoTimerRect, gInfoModeRect, gInfoPauseRect,
    gInfoEndRect;
// The six clickable fields of the strip, in window coordinates.
extern Rect gClickInfoSizeRect, gClickInfoStartRect, gClickInfoFinishRect, gClickInfoTimerRect,
    gClickInfoModeRect, gClickInfoPauseRect;
// The size of the prompter's content its text was last laid out for: a window whose size the window manager
// reports only after the program laid the text out (out of full screen, say) is laid out again then.
extern Point gPrompterLaidOutSize;
// The prompter's content before it was narrowed to share its screen with the edit window, and where it then
// stood: the edit window closing gives it back its width while it still stands there.
extern Rect gPlaceBeforeSharing, gPlaceSharing;
// Set to 90 before the program resizes the window and counted down by the timer; while non-zero the
// bounds-changed handler does not store the window's place.
extern SInt16 gUpdateWindowBounds;
extern bool gInhibitBoundChanged;
// The program is quitting: the window keeps its layout when it goes back from full screen.
extern bool gQuitting;

void OpenScrollWindow();
void CloseScrollWindow();
void SetScrollWindowTextRect(const Rect* box);
// The room the prompter window as it stands gives its text before the margins take their share, laid out
// with the settings p (the ones a dialog is about to apply); without a prompter, room without end.
MarginRoom PrompterRoomForMargins(const PrefsRecord& p);
bool CreateScrollTextBox();
bool PutScrollTextInBox(bool relayoutEdit);
void MoveScrollTextBox();
// Asks for the prompter's size in its dialog and applies it.
void GetNewWindowSize();
// 1 when the stored size was kept, 0 when the window had to be fitted to its screen.
SInt16 RestoreScrollWindowSize(SInt16 width, SInt16 height, bool fit);
// Both return what SelectHideOtherWindow returns for the window that was in front.
SInt16 SetScrollWindowToFullScreen(bool hideMenuBar);
SInt16 SetScrollWindowToNormal();
// The operator's screen while the prompter covers the screens `covered`: the main screen when the prompter
// leaves it free, else the first free one; null when the prompter covers every screen there is.
GDHandle OperatorScreen(const Rect& covered);
void ClearScrollSpacing();
// GetWindowRectIfScrolling is in session/prompter_calls.h.
void GetWindowBoundsIfScrolling(Rect* out);
void ScaleRect(Rect* rect, double h, double v);
void ScaleElementsToFit();
SInt16 MySendControlMessage();

// Where the scroll bar stands for the current content.
void PlaceScrollVerticalScrollRect();
// A copy of the text in which 'a' to 'z' become capitals and every other byte is kept; null when memory
// runs out.
Handle MakeCapitalsCopy(Handle text);
