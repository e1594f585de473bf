// Tasks run when the event loop is about to wait: the dispatcher's "about to block" moment comes after the
// events and timer fires at hand, so a task never delays a frame's step.
#include "platform/idle_tasks.h"

#include "state_resets.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>

#include <array>

namespace {

std::array<IdleTaskProc, 8> gWaiting{};
size_t gWaitingCount = 0;
QMetaObject::Connection gConnection;
bool gRunning = false;

// Connected once, on the first ask: the connection is the only allocation.
void ConnectToTheLoop() {
    if (gConnection) return;
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher) return;
    gConnection =
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [] { RunIdleTasks(); });
}

} // namespace

void RunWhenIdle(IdleTaskProc task) {
    if (!task) return;
    for (size_t i = 0; i < gWaitingCount; ++i)
        if (gWaiting[i] == task) return;
    ConnectToTheLoop();
    if (gWaitingCount == gWaiting.size() || !gConnection) {
        task();
        return;
    }
    gWaiting[gWaitingCount++] = task;
}

void RunIdleTasks() {
    // A task that runs a nested loop meets the loop's idle moments inside it: those wait for it to end.
    if (gRunning || gWaitingCount == 0) return;
    gRunning = true;
    std::array<IdleTaskProc, 8> tasks = gWaiting;
    const size_t count = gWaitingCount;
    gWaitingCount = 0;
    for (size_t i = 0; i < count; ++i)
        tasks[i]();
    gRunning = false;
}

void ResetIdleTasks() {
    gWaitingCount = 0;
    gRunning = false;
}
