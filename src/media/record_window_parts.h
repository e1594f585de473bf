// What the record window's files share: the small setters of its items, its settings stored with the
// preferences, the recording loaded for playback and the recording and playing started from its transport.
#pragma once

#include "controls/control_records.h"
#include "foundation/window_references.h"
#include "platform/types.h"
#include "prefs/prefs_fields.h"
#include "resource_names.h"

#include <string>

namespace record_window {

constexpr WindowReference kReference = kRecordWindowReference;

// The cue light's nine places in the window, top left to bottom right, and the grey of the places it is
// not at.
constexpr SInt16 kPositionItems[] = {
    kRecordTopLeftPlaceItem,    kRecordTopPlaceItem,    kRecordTopRightPlaceItem,
    kRecordLeftPlaceItem,       kRecordCentrePlaceItem, kRecordRightPlaceItem,
    kRecordBottomLeftPlaceItem, kRecordBottomPlaceItem, kRecordBottomRightPlaceItem};
constexpr UInt16 kGrey = 52000;

MyControlItem* Item(SInt16 item);
// A text of the window's string list.
std::string Text(SInt16 index);
void Title(SInt16 item, const std::string& text);
void Check(SInt16 item, bool on);
void Radio(SInt16 item);
// The chosen movies folder, or the program's own when none is chosen.
std::string MoviesFolder();
std::string NameField();
void SetNameField(const std::string& name);
// A setting of the window: its global, its preference field, and the preferences marked changed.
void Store(SInt32& global, PrefShort field, SInt32 value);
// The distance a slider's thumb can travel.
void TrackLength(SInt16 item, SInt32* length);
void ShowSize();
void ApplySpeakerVolume();
void SetMonitorTitle();
void ShowTime(SInt16 item, UInt32 seconds);
void DisposeRecordMovie();
Rect MonitorBox();

// The named recording of the movies folder, loaded stopped at its start; false when it does not open.
bool LoadRecording(const std::string& name);
void PlayRecording();
// The operator confirms in the dialog showing the name; false on Cancel.
bool Confirm(SInt16 dialogID, const std::string& name);
void StartRecording();
void StopRecording();
void TogglePause();
// Play, to start, rewind, fast forward and to end.
void Transport(SInt16 item);
// The light shown on the position slider; above the threshold a recording opens.
void LightTriggerStep();

} // namespace record_window
