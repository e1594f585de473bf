// A queue walked by the running program under the fake clock while the operator's keys come in: held Right
// (its key repeating) and Space pressed ten times around the end of a script, with and without momentum,
// never keep the queue from going on to the next script. With momentum the text slows for a while after a
// pause is asked for: a press meanwhile goes on again, so ten presses leave it running.
#include "media/queue_records.h"
#include "media/script_queue.h"
#include "platform/file_io.h"
#include "prefs/live_preferences.h"
#include "program_fixture.h"
#include "scroll/pause.h"
#include "session/live_document.h"
#include "session/script_queue_state.h"
#include "shell/file_opening.h"
#include "shell/script_documents.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Numbered(const std::string& name, int count) {
    std::string script;
    for (int line = 1; line <= count; ++line)
        script += name + " line " + std::to_string(line) + " is read here tonight.\n";
    return script;
}

class QueueWalkKeys : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        Start();
        folder = home.path() + "/";
        home.WriteFile("Alpha.txt", Numbered("Alpha", 30));
        home.WriteFile("Bravo.txt", Numbered("Bravo", 30));
        Handle queue = CreateNewQueue(2);
        SetQueueElementFile(queue, 0, "Alpha.txt", folder);
        SetQueueElementFile(queue, 1, "Bravo.txt", folder);
        for (SInt32 i = 0; i < 2; ++i)
            SetQueueFlag(queue, i, QueueFlag::AutoStart, 1);
        std::vector<UInt8> file;
        ASSERT_EQ(MakeQueueFile(queue, {}, file), noErr);
        DisposeHandle(queue);
        ASSERT_EQ(WriteFileAtomically(folder + "Show.queue", file), noErr);
    }

    // The queue opened afresh and its first script started at a slow pace.
    void Prompt(SInt16 momentum) {
        if (gShow.mode) StopScroll();
        ASSERT_EQ(DoOpen(folder + "Show.queue"), 1);
        ASSERT_EQ(gLiveDocument.outName, "Alpha.txt");
        SetPref(gLivePreferences, kPrefMomentum, momentum);
        SetPref(gLivePreferences, kPrefScrollSmoothness, 1);
        SetPref(gLivePreferences, kPrefScrollSpeed, 600);
        SetPref(gLivePreferences, kPrefLoopingText, 0);
        StartScroll(1);
        PauseOff(0);
    }

    static void Key(UInt8 character, UInt8 code) {
        PostKeyEvent(ScrollWindow(), EventKind::KeyDown, character, code, 0);
        ProcessPendingEvents();
    }

    std::string folder;
};

TEST_F(QueueWalkKeys, HeldRightAndSpacePressedTenTimesAroundTheEndNeverStallTheQueue) {
    for (const SInt16 momentum : {SInt16(0), SInt16(1)}) {
        // The ticks the first script takes to its end, untouched.
        Prompt(momentum);
        int end = 0;
        for (; end < 6000 && gLiveDocument.outName == "Alpha.txt"; ++end)
            PassTicks(1);
        ASSERT_EQ(gLiveDocument.outName, "Bravo.txt");
        for (int before = 0; before <= end; before += std::max(1, end / 12)) {
            for (const int spacing : {1, 3}) {
                SCOPED_TRACE(testing::Message() << "momentum " << momentum << ", keys from " << before
                                                << " ticks before the end, Space every " << spacing);
                Prompt(momentum);
                PassTicks(UInt32(end - before));
                // Right held, its key repeating: a press a tick for a second.
                for (int repeat = 0; repeat < 60 && gLiveDocument.outName == "Alpha.txt"; ++repeat) {
                    Key(kRightArrowCharCode, kKeyRight);
                    PassTicks(1);
                }
                for (int press = 0; press < 10; ++press) {
                    Key(' ', kKeySpace);
                    PassTicks(UInt32(spacing));
                }
                for (int tick = 0; tick < 3000 && gLiveDocument.outName == "Alpha.txt"; ++tick)
                    PassTicks(1);
                ASSERT_EQ(gLiveDocument.outName, "Bravo.txt")
                    << (IsPaused() ? "paused" : "running") << " at " << gScrollCurrentPos << " of "
                    << -gScrollExtraHeight;
            }
        }
    }
}

} // namespace
