// The platform files' resets of their run-time state, gathered by ResetPlatformState
// (platform/state_reset.h).
#pragma once

// ResetPlatformState runs these one after another in the order they are declared here, after
// ResetKernelState and before it ends the fake screens, so two resets that depend on each other
// must keep that order.
void ResetCursorState();
void ResetInputState();
void ResetWheelRemainders();
void ResetQuitRequests();
void ResetDeferredMenuChoices();
void ResetFileDialogAnswers();
void ResetColorPickerAnswers();
void ResetPopUpMenuAnswer();
void ResetPrintDialogResponder();
void ResetSpellingState();
void ResetPolygonRecording();
void ResetDisplayModeSwitches();
void ResetFakeMediaPlayers();
void ResetFakeSoundChannels();
void ResetFakeCapture();
void ResetFakeMovieWriters();
void ResetFakeLiveVideo();
void ResetMusicPlayer();
void ResetFakeSpeech();
void ResetPreviewPictures();
void ResetIdleTasks();
