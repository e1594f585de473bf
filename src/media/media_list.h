// The media list: movie and sound files the operator opened as media, played one after another in the
// prompter window, each entry looping on its own or the whole list round again.
#pragma once

#include "foundation/media_movies.h"

#include <string>
#include <vector>

// A number no other entry of this run has, given to each entry as it is made (copies keep it): the media
// queue window keeps its chosen row on the same entry by it while entries come and go.
UInt32 NewMediaEntrySerial();

struct MediaListEntry {
    // Cleared to mark the entry for RemoveInvalidMedia.
    bool inUse = true;
    // The entry starts again each time it ends.
    bool loop = false;
    // Set while the entry plays.
    bool nowPlaying = false;
    std::string path;
    UInt32 serial = NewMediaEntrySerial();
};

extern std::vector<MediaListEntry> gMediaList;
// The serial the last entry made was given.
extern UInt32 gLastMediaEntrySerial;
// The entry that plays (or played last); -1 before the first.
extern SInt32 currentMoviePlaying;
// The entry chosen to play next (double-click in the media queue), -1 for the one after the current.
extern SInt32 gMediaNextToPlay;
// The current entry's open movie, or null.
extern Movie myMovie;
extern bool gCurrentMovieIsSound;
// The name of the entry that plays, shown in the prompter's title; empty when none.
extern std::string gMoviePlayingName;
// Where the playing entry shows in the prompter window.
extern Rect movieBounds;
// When the media queue's progress bar was last brought up to date.
extern UInt32 gMediaProgressTick;

// Starts myMovie in the prompter window.
void playMovie();
// Records the pause and stops or starts the playing entry.
void pauseMovies(SInt16 pause);
// Nothing plays any more: the title's name goes and the movie's place is drawn again.
void finish();
// Ends the playing entry, so that the next step plays the entry given.
void playThisMovieFromQueue(SInt32 entry);
// How far the playing entry is, 0 to 1; 0 when nothing plays or its length is unknown.
double GetPlayingMovieTimePercentage();
void SetPlayingMovieTimePercentage(double fraction);
// The entry's name, after "Now playing - " for the playing one; false (out untouched) out of range.
bool GetMediaQueueName(SInt32 entry, std::string* out);
bool GetMediaLooped(SInt32 entry);
void MarkMediaLooped(SInt32 entry, bool loop);
