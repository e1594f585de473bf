// The save point a macro takes of everything it could disturb, kept until the macro puts it back or drops it.
#pragma once

#include "foundation/window_references.h"
#include "prefs/companion_records.h"
#include "prefs/prefs_record.h"
#include "scroll/state_copies.h"

#include <array>

// Keeps one copy of the scroll state in a single record: show flags, both preference records with
// their changed marks, the script's text with its word, syllable, bookmark and link data, the
// picture and the open tool windows. It has no methods of its own, so the code that saves and
// restores works on the fields directly.
struct ScrollStateSnapshot {
    bool dontQuitWithoutSaving = false;
    bool paused = false;
    SInt16 scrollOn = 0;
    PrefsRecord preferences{};
    Boolean prefsChanged = false;
    PositionPrefsRecord places{};
    Boolean placesChanged = false;
    bool shapeChanged = false;
    std::array<UInt8, kShapeRecordMaxSize> recentShape{};
    HandleBytes shapeInfo;
    KeptText text;
    SInt32 totalLines = 0, totalWords = 0, totalSyllables = 0;
    HandleBytes wordLines;
    HandleBytes syllables;
    KeptBookmarks bookmarks;
    KeptLinks links;
    KeptPlaces selections;
    KeptFileIdentity identity;
    HandleBytes picture;
    Rect pictureRect{};
    // Holds kWindowReferenceEnd slots, so the highest valid index is one less.
    std::array<bool, kWindowReferenceEnd> toolWindowsOpen{};
    SInt16 dontDisplayErrorMessages = 0;
    UInt16 lastKeyPressed = 0;
    bool gotCancelled = false;
    SInt16 autoDialogAnswer = 0;
    bool dontCheckSaveStatus = false;
};

extern ScrollStateSnapshot gScrollStateSnapshot;
