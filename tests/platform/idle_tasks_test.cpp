// Idle tasks: work handed to the moment the event loop has nothing at hand runs once however often it was
// asked, in the order asked, after the timers that asked for it, and never inside itself.
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/idle_tasks.h"
#include "platform/state_reset.h"
#include "platform/timers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string gRuns;

void TaskA() {
    gRuns += 'a';
}
void TaskB() {
    gRuns += 'b';
}
// Runs the loop's pending work from inside a task: the waiting tasks wait for it to end.
void TaskThatPolls() {
    gRuns += 'p';
    RunWhenIdle(TaskA);
    ProcessPendingEvents();
}

class IdleTasks : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetPlatformState();
        gRuns.clear();
    }
    void TearDown() override { ResetPlatformState(); }
};

TEST_F(IdleTasks, EachTaskRunsOnceInTheOrderAskedWhenTheLoopHasDoneItsWork) {
    RunWhenIdle(TaskB);
    RunWhenIdle(TaskA);
    RunWhenIdle(TaskB);
    EXPECT_EQ(gRuns, "");
    ProcessPendingEvents();
    EXPECT_EQ(gRuns, "ba");
    ProcessPendingEvents();
    EXPECT_EQ(gRuns, "ba");
}

TEST_F(IdleTasks, ATaskThatRunsTheLoopIsNotEnteredAgainAndItsTaskWaitsForTheNextIdleMoment) {
    RunWhenIdle(TaskThatPolls);
    ProcessPendingEvents();
    EXPECT_EQ(gRuns, "p");
    ProcessPendingEvents();
    EXPECT_EQ(gRuns, "pa");
}

TEST_F(IdleTasks, ATimerStepsWorkHandedToIdleTimeRunsAfterTheStep) {
    UseFakeClock(1000, 0);
    EventLoopTimerRef timer = nullptr;
    ASSERT_EQ(InstallEventLoopTimer(
                  0.01, 0,
                  [](EventLoopTimerRef, void*) {
                      RunWhenIdle(TaskA);
                      gRuns += 's';
                  },
                  nullptr, &timer),
              noErr);
    AdvanceFakeClockMicroseconds(20000);
    ProcessPendingEvents();
    EXPECT_EQ(gRuns, "sa");
    RemoveEventLoopTimer(timer);
}

} // namespace
