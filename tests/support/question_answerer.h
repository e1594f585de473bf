// The operator at the program's questions: answers every question that comes to the front in turn, as the
// user would, and notes which they were (their dialog IDs). A question past the answers given takes item 2,
// the Cancel of every question, so that none waits for an answer for ever.
#pragma once

#include "platform/dialogs.h"
#include "platform/timers.h"
#include "platform/windows.h"

#include <utility>
#include <vector>

struct Answerer {
    std::vector<SInt16> answers;
    std::vector<SInt32> asked; // the questions' dialog IDs, in order
    EventLoopTimerRef timer = nullptr;

    static void Look(EventLoopTimerRef timer, void* data) {
        auto* self = static_cast<Answerer*>(data);
        SetEventLoopTimerNextFireTime(timer, 0);
        // Floating tool windows stay above a dialog in the window order; the dialog leads the others.
        DialogPtr dialog = GetDialogFromWindow(FrontNonFloatingWindow());
        if (!dialog || !IsWindowVisible(GetDialogWindow(dialog))) return;
        const size_t n = self->asked.size();
        self->asked.push_back(GetWRefCon(GetDialogWindow(dialog)));
        PressDialogItem(dialog, n < self->answers.size() ? self->answers[n] : SInt16(2));
        // Out of sight once answered: the next look finds the question after it.
        HideWindow(GetDialogWindow(dialog));
    }
    explicit Answerer(std::vector<SInt16> given = {}) : answers(std::move(given)) {
        InstallEventLoopTimer(0, 0, Look, this, &timer);
    }
    ~Answerer() { RemoveEventLoopTimer(timer); }
    Answerer(const Answerer&) = delete;
    Answerer& operator=(const Answerer&) = delete;
};
