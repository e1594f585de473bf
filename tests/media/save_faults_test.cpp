// Queue files and the chosen capture devices saved while the disk fails at each step: the old file stays
// whole, the user hears of it once, and nothing is left beside it; what a save cut short by the program's
// end leaves goes at the next save.
#include "foundation/app_resources.h"
#include "foundation/file_finding.h"
#include "media/capture_devices.h"
#include "media/queue_records.h"
#include "media/script_queue.h"
#include "platform/folders.h"
#include "platform/memory.h"
#include "session/live_document.h"
#include "session/script_queue_state.h"
#include "shell/file_opening.h"
#include "shell/script_documents.h"
#include "support/save_faults.h"
#include "support/temp_home.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks that a save hit by a disk fault leaves the old file whole, for a queue file and for the
// capture device choices. The test describes each save as a SaveUnderFaults entry: one callback
// puts the old state back, one saves and reports success, and one checks what was stored. Both
// shared helpers then take every entry in turn. The queue and the choices live outside the
// fixture, so TearDown drops them before the base class cleans up.
class MediaSaveFaults : public AppResources {
  protected:
    void TearDown() override {
        DisposeQueue();
        ForgetCaptureChoices();
        AppResources::TearDown();
    }
    TempHome home;
};

TEST_F(MediaSaveFaults, EveryFailedStepKeepsTheOldFileAndLeavesNothingBeside) {
    const std::string queues = home.MakeFolder("Queues");
    gQueue = CreateNewQueue(1);
    gOutPath = queues;
    gLiveDocument.outName = "Show.queue";
    ASSERT_EQ(DoSaveQueue(-1), noErr);
    std::vector<UInt8> oldQueue;
    ASSERT_EQ(ReadWholeFile(queues + "Show.queue", oldQueue), noErr);
    // Added after oldQueue was read, so the queue in memory differs from the file on disk.
    ASSERT_EQ(AddToQueueList(gQueue, -1), noErr);

    // The lambdas hold queues and oldQueue by reference, so both must outlive the two loops below.
    const SaveUnderFaults kinds[] = {
        {"queue",
         queues,
         {0},
         [&] {
             ASSERT_EQ(WriteFileAtomically(queues + "Show.queue", oldQueue), noErr);
             gOutPath = queues;
             gLiveDocument.outName = "Show.queue";
             // Set by hand so that the save's !gQueueIsDirty shows the save itself cleared it.
             gQueueIsDirty = true;
         },
         [] { return DoSaveQueue(-1) == noErr && !gQueueIsDirty; },
         1,
         [&] {
             // Counts from the file, not gQueue: two elements mean the new queue was written.
             Handle saved = LoadQueueFile("Show.queue", queues);
             ASSERT_NE(saved, nullptr);
             EXPECT_EQ(GetQueueElementCount(saved), 2);
             DisposeHandle(saved);
         }},
        {"capture devices in the preference file",
         PreferencesFolder(),
         {0},
         [] {
             ASSERT_EQ(SetCaptureChoices({"old camera", "old microphone"}), noErr);
         },
         [] {
             return SetCaptureChoices({"new camera", ""}) == noErr;
         },
         1,
         [] {
             // Dropped first, so the choices read next must come from the saved file.
             ForgetCaptureChoices();
             EXPECT_EQ(GetCaptureChoices().cameraId, "new camera");
             EXPECT_EQ(GetCaptureChoices().microphoneId, "");
         }},
    };
    for (const SaveUnderFaults& kind : kinds)
        ExpectEveryFailedStepKeepsTheOldFiles(kind);
    for (const SaveUnderFaults& kind : kinds)
        ExpectAKilledSavesLeftoverGoesAtTheNextSave(kind);
}

} // namespace
