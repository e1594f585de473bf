// The hypertext window's state: the link it shows and the values being edited, and the pieces of its
// items that do not need the window open (the range check, the sample, the save button's title).
#pragma once

#include "foundation/window_translucency.h"
#include "platform/events.h"
#include "platform/memory.h"
#include "platform/types.h"
#include "platform/windows.h"
#include "texttools/hypertext.h"
#include "texttools/hypertext_window_state.h"

#include <string>

// The range shown, the values being edited, the Translucent box and the save button are fields of the
// window's record (hypertext_window_state.h).

// The steps of the window's row: its text and sample made before the window; its first place; its items,
// link styles and focus set up from the prompter's selection; its first drawing, with the drawer when it was
// open as the window last closed; and as it closes, the drawer and a style picker working for it closed, its
// controls and sample let go of.
bool HypertextWindowReady();
Rect DefaultHypertextPlace(WindowPtr window);
bool SetUpHypertextWindow(WindowPtr window);
void HypertextWindowShown(WindowPtr window);
void TearDownHypertextWindow();

// SelectHypertext's parts.
enum : SInt16 {
    kHyperPartRange = 1,
    kHyperPartStyles = 2,
    kHyperPartType = 4,
    kHyperPartActivation = 8,
    kHyperPartParameter = 16,
    kHyperPartControls = 32,
    kHyperPartSelect = 64,
    kHyperPartsAll = 127,
};

// The script characters a sample of [start, end] shows: from max(start, 0) to min(end + 1, length), at
// most 255 of them; an empty span when the range holds none.
void SampleSpan(SInt32 start, SInt32 end, SInt32 length, SInt32* from, SInt32* to);
// Sets gHypertextWindowState.sample to the prompter's text over the range.
void SetSampleToRange(SInt32 start, SInt32 end);
// A range a link may take: start not past end, both inside a text of the length.
bool HypertextRangeFits(SInt32 start, SInt32 end, SInt32 length);
// The save button's title for a relation of FindHypertext, touched the number of links it meets.
std::string HypertextSaveTitle(SInt16 relation, SInt32 touched);
// Brings the save button's title and highlight in line with the window's range and values.
void ConsistifyHypertextSaveButton();
// Removes the links of the drawer's selected rows, highest first; the index the window shows next.
SInt32 RemoveSelectedHypertextRows();
// The drawer's rows again from the links, and row n alone.
void PutHypertextInList();
void SetHypertextListText(SInt32 n);
// The range, styles, type, activation and parameter of the window stored as a link, which becomes current.
// False (nothing stored, the reason reported) for a range that does not fit the text.
bool SaveHypertextFromWindow();
// Opens the drawer fading in (or turns a fade-out back); FadeOutHypertextDrawer fades it out and then
// closes it. The fade takes kHypertextFadeTicks timer ticks; CloseHypertextDrawerWindow closes at once.
void OpenHypertextDrawerWindow();
void FadeOutHypertextDrawer();
// The drawer is open and not fading out.
bool HypertextDrawerShown();
constexpr SInt16 kHypertextFadeTicks = 20;
// The drawer's opacity after step ticks of a fade: it rises from 0 (or falls to 0) in even steps of its
// full opacity, 1.0 or 0.5 when the windows are translucent.
float HypertextDrawerFadeAlpha(SInt16 step, bool fadingIn, bool translucent);
// What a choice of the window's control-click menu does: item 1 runs the hypertext standard macro.
constexpr SInt16 kHypertextPopupMacro = 42;
void DoHypertextMenuChoice(SInt16 choice);
// Puts the drawer against the window's right edge, as the window moved.
void PlaceHypertextDrawer();
void CloseHypertextDrawerWindow();
// The steps of the drawer's row: its place against the window's right edge, its opacity as its fade-in
// starts, its list filled with the links, the window's button offering to hide it once it shows, and its
// list let go of as it closes.
Rect HypertextDrawerPlace(WindowPtr drawer);
float HypertextDrawerOpeningAlpha();
bool SetUpHypertextDrawer(WindowPtr drawer);
void HypertextDrawerOpened(WindowPtr drawer);
void TearDownHypertextDrawer();
// Per-tick step of the translucency countdown.
void ExecuteHypertextFreeWheeling();
// The style button's title follows the find-style window's mode; the samples and the save button follow
// the link styles the find-style window set.
void ConsistifyHypertextStyleButton();
void ConsistifyHypertextWindowSample(SInt16 which);
void CheckHyperSaveButtonColor();
// Every item shown from the window's state.
void HypertextWindowSetValues();
// Puts text into the parameter field: mode 0 sets it, 1 appends, 2 replaces the field's selection (sets
// it when the field is empty). False without the window.
bool AddHypertextText(const char* text, SInt32 length, SInt16 mode);
// The text becomes the parameter of a command-line link: the window is opened when it is closed, the
// link's type set to a macro command (a beep instead when the text could not go in), and the save
// button's title brought into line.
void AddCommandLineLink(const char* text, SInt32 length);
// The action of a field of the window when Return is pressed in it.
void ExecuteHypertextWindowEditControl(SInt16 item);

// A click in the hypertext drawer, the point in its content.
void HypertextDrawerClick(const PlatformEvent& event, Point point);
