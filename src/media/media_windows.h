// The windows of the media subsystem.
#pragma once

#include "media/cue_light_window_state.h"
#include "media/media_queue_window_state.h"
#include "media/record_window_state.h"
#include "platform/drawing.h"
#include "platform/events.h"
#include "platform/windows.h"

#include <vector>

// The media queue window's and the cue light window's windows, screens, lists and parts are fields of their
// records (media_queue_window_state.h, cue_light_window_state.h).

// The record window's window, screen and item records are fields of its record (record_window_state.h).
struct MyDialogRec;
// A click for the record window: with no event, the action item tells it what happened elsewhere (34:
// the mouse was clicked, which stops a recording that runs until a click).
struct EventRecord;
bool MouseInRecordWindow(const EventRecord* event, MyDialogRec* dialog, Point where, SInt16 item);
// A click anywhere ends a recording that the record window set to run until a click.
void StopRecordingAtClick(Point where);
// A click in the window, a secondary click taken as a control-click.
void RecordWindowClick(const PlatformEvent& event, Point point);
// A click in the media queue window, the point in its content.
void MediaQueueWindowClick(const PlatformEvent& event, Point point);

// Lay the window out for its new content size, and close it (alreadyGone 1: the window itself is gone
// already, only its contents are released).
void NewMediaQueueWindowSize(SInt16 width, SInt16 height);
void NewRecordWindowSize(SInt16 width, SInt16 height);
void CloseMediaQueueWindow(SInt16 alreadyGone);
void CloseRecordWindow(SInt16 alreadyGone);

// Redraws the window's list, strip, buttons and progress bar, its port current.
void UpdateMediaQueueWindow();
// Refills the media queue window's list from the media list.
void PutMediaQueueInList();

// ---- What the menus open and ask of the media ----
void OpenRecordWindow();
// The record window's own steps in its opening and closing (session/tool_window_opening.h).
Rect DefaultRecordPlace(WindowPtr window);
bool SetUpRecordWindow(WindowPtr window);
void TearDownRecordWindow();
void OpenMediaQueueWindow();
// The media queue window's own steps in its opening and closing (session/tool_window_opening.h).
Rect DefaultMediaQueuePlace(WindowPtr window);
bool SetUpMediaQueueWindow(WindowPtr window);
void TearDownMediaQueueWindow();
// A new empty queue holding the current script; a file opened into the queue; the queue dialog.
void DoNewQueue();
void DoOpenIntoQueue();
void DoQueueDialog();
// The external music player follows the scripts while linked.
extern bool gSynciTunes;
bool initiTunes();
void CloseiTunes();

// ---- The media queue window as its clicks see it ----
#include "platform/lists.h"

// The media list plays round again at its end; the playing media is paused.
extern bool gLoopPlayingMovies;
extern bool gPausePlayingMovies;

// The strip's parts from the list's rectangle; the list made again (at the window's size) with them.
void GetMediaQueueRects();
void CreateMediaQueueList();
// The red part of the progress bar's inside, in whole pixels, for the playing entry's time fraction.
SInt16 MediaQueueProgressWidth(const Rect& bar, double fraction);
// The progress bar in the current port; the same in the window's port.
void DrawMediaQueueProgressRect();
void UpdateMediaQueueProgressRect();
// Row height and overflow from the rows now in the list; scrolls the list by rows.
void MediaQueueRecalText();
void MediaQueueScrollThisMuch(SInt16 rows);
// A changed text format or background colour of the tool windows applied to the list.
void SetMediaQueueWindowColor();

// ---- The operations those clicks call ----
void MarkMediaInvalid(SInt32 entry);
void RemoveInvalidMedia();
bool SwapMediaQueueText(SInt32 first, SInt32 second);
void MarkMediaLooped(SInt32 entry);
// 1 pauses the playing media, 0 resumes it.
void pauseMovies(SInt16 pause);
// Moves the playing movie to the fraction (0 to 1) of its length.
void SetPlayingMovieTimePercentage(double fraction);
void playThisMovieFromQueue(SInt32 entry);
// Refills the list from the media list.
void PutMediaInQueueList();
// After a file dialog the media queue stepped aside for: the window comes back in front, whether or not a
// file was taken.
void BringBackMediaQueueAfterOpen();
void DrawMediaQueueButtons();

// ---- Typed keys for a window whose edit field holds the keyboard focus ----
#include "foundation/window_references.h"
#include "platform/events.h"
void KeyInRecordWindow(const EventRecord& event, WindowReference reference, MyDialogRec* dialog,
                       const PlatformEvent& key);
// Remembers where the queue list is scrolled to.
void GetCurrentMediaQueuePos();
