// The display's frame counter, read through the Present extension on the platform layer's own X
// connection: one notification asked for at a time, each answered when the display begins the next frame,
// its time handed to the timers that follow the display and to the running measure of the frame period.
// Without the counter the period is the refresh rate the window system states for the screen. Tests hand
// fake frames over instead.
#include "platform/display_frames.h"

#include "event_internal.h"
#include "window_host.h"
#include "window_record.h"
#include "x11_link.h"

#include "platform/clock.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWindow>

#ifdef ORVALIS_HAVE_XCB_EXTRAS
#include <QTimer>

#include <xcb/present.h>

#include <poll.h>
#endif

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr UInt64 kProbeSpanFrames = 8;
// How long the look at the display waits for an answer before it settles for the timer.
constexpr int kProbeMillis = 250;
constexpr int kMostProbeAnswers = 40;
// Rates outside these are taken for a counter that does not tell the truth.
constexpr double kSlowestRate = 20;
constexpr double kFastestRate = 500;
// The running measure spans this many frames (a second at 60 Hz): a virtual display whose frames wander
// by a millisecond is then measured within a fifth of a per cent.
constexpr UInt64 kMeasureSpanFrames = 60;
// A measured rate this close to a rate displays are made for is that rate: a 59.94 Hz display steps as a
// 60 Hz one, so that a pace of whole pixels per frame stays whole (it is 0.1 % slow, which nobody sees,
// where the exact rate would add a pixel every eight seconds, which everybody sees).
constexpr double kNominalRates[] = {24, 25, 30, 48, 50, 56, 60, 70, 72, 75, 85, 90, 100, 120, 144, 165, 240};
constexpr double kNominalTolerance = 0.015;
// A new measure replaces the rate only when it differs by more than this: no flapping between two
// measures of one display.
constexpr double kRateChange = 0.004;

bool gChosen = false;
FramePacingChoice gChoice;
FramePacingChosenProc gWhenChosen = nullptr;
bool gFake = false;
bool gFakeCounter = false;
double gFakeScreenRate = 0; // the stated refresh of the fake screen
bool gFrameWanted = false;
UInt64 gLastMsc = 0;
// The running measure: the frame it started from, and the rate it found (0 before the first).
UInt64 gMeasureMsc = 0;
UInt64 gMeasureUst = 0;
bool gMeasuring = false;
double gMeasuredRate = 0;
// The window whose screen's frames are followed; none: the primary screen.
QPointer<QWidget> gFollowedHost;
// The look at the display: the first three frames it answered.
bool gProbing = false;
int gProbeFrames = 0;
UInt64 gProbeMsc[3] = {};
UInt64 gProbeUst[3] = {};
UInt64 gProbeDeadline = 0;
UInt64 gProbeTargetMsc = 0;
int gProbeAnswers = 0; // every answer, also those to frames asked for again
char gReason[96];

FramePacingChoice TimerBecause(const char* reason) {
    FramePacingChoice choice;
    choice.reason = reason;
    return choice;
}

// A measured rate taken to the nominal rate near it; 0 for a rate no display has.
double NominalRate(double rate) {
    if (!(rate >= kSlowestRate && rate <= kFastestRate)) return 0;
    for (const double nominal : kNominalRates)
        if (std::fabs(rate - nominal) <= kNominalTolerance * nominal) return nominal;
    return rate;
}

void ResetMeasure() {
    gMeasuring = false;
    gMeasureMsc = gMeasureUst = 0;
    gMeasuredRate = 0;
}

// Each frame goes into the running measure; a span of kMeasureSpanFrames gives a new rate.
void MeasureFrame(UInt64 msc, UInt64 ust) {
    if (!gMeasuring || msc <= gMeasureMsc || ust <= gMeasureUst) {
        gMeasuring = true;
        gMeasureMsc = msc;
        gMeasureUst = ust;
        return;
    }
    const UInt64 frames = msc - gMeasureMsc;
    if (frames < kMeasureSpanFrames) return;
    const double rate = NominalRate(1e6 * double(frames) / double(ust - gMeasureUst));
    if (rate != 0 && (gMeasuredRate == 0 || std::fabs(rate - gMeasuredRate) > kRateChange * gMeasuredRate))
        gMeasuredRate = rate;
    gMeasureMsc = msc;
    gMeasureUst = ust;
}

void Decide(const FramePacingChoice& choice) {
    gProbing = false;
    gChosen = true;
    gChoice = choice;
    if (choice.pacing == FramePacing::kDisplayFrames)
        gMeasuredRate = NominalRate(1e6 / double(choice.framePeriodMicros));
    // Timers installed while the display was being looked at start following it now.
    if (AnyTimerFollowsDisplay()) WantNextDisplayFrame();
    if (FramePacingChosenProc proc = gWhenChosen) {
        gWhenChosen = nullptr;
        proc(gChoice);
    }
}

// The period across the last two frames the look saw (frame times wander by a millisecond where a
// virtual display times its frames by a timer, so they are eight frames apart; the running measure then
// takes over).
FramePacingChoice ChoiceFromProbe() {
    if (gProbeMsc[2] <= gProbeMsc[1] || gProbeUst[2] <= gProbeUst[1])
        return TimerBecause("the display's frame counter did not move");
    gLastMsc = gProbeMsc[2];
    const double rate = 1e6 * double(gProbeMsc[2] - gProbeMsc[1]) / double(gProbeUst[2] - gProbeUst[1]);
    const double nominal = NominalRate(rate);
    if (nominal == 0) {
        std::snprintf(gReason, sizeof gReason, "the display's counter runs at %.1f Hz", rate);
        return TimerBecause(gReason);
    }
    FramePacingChoice choice;
    choice.framePeriodMicros = UInt64(std::llround(1e6 / nominal));
    std::snprintf(gReason, sizeof gReason, "X11 Present, %.1f Hz, a step every frame", rate);
    choice.pacing = FramePacing::kDisplayFrames;
    choice.reason = gReason;
    return choice;
}

// The screen the followed window is on, else the primary one.
QScreen* FollowedScreen() {
    if (!QGuiApplication::instance() || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return nullptr;
    if (gFollowedHost)
        if (QWindow* handle = gFollowedHost->windowHandle())
            if (QScreen* screen = handle->screen()) return screen;
    return QGuiApplication::primaryScreen();
}

#ifdef ORVALIS_HAVE_XCB_EXTRAS
SInt64 gClockOffset = 0;
UInt32 gSerial = 0;
// Windows whose frame notifications were asked for (a window's notifications go to those who asked).
std::vector<xcb_window_t> gSelectedWindows;

// The followed window's X window when it has one, else the root: the server answers with the frames of
// the screen that shows most of the window, and follows it to another screen.
xcb_window_t FramesWindow(X11Link* link) {
    xcb_window_t window = link->screen->root;
    if (gFollowedHost && gFollowedHost->isVisible())
        if (const WId id = gFollowedHost->internalWinId()) window = xcb_window_t(id);
    for (const xcb_window_t selected : gSelectedWindows)
        if (selected == window) return window;
    xcb_present_select_input(link->frames, xcb_generate_id(link->frames), window,
                             XCB_PRESENT_EVENT_MASK_COMPLETE_NOTIFY);
    gSelectedWindows.push_back(window);
    return window;
}

// The next frame to begin after now (a divisor of 1: whatever frame the window's counter is at).
void AskForNextFrame(X11Link* link) {
    xcb_present_notify_msc(link->frames, FramesWindow(link), ++gSerial, 0, 1, 0);
    xcb_flush(link->frames);
}

void AskForFrame(X11Link* link, UInt64 targetMsc) {
    xcb_present_notify_msc(link->frames, link->screen->root, ++gSerial, targetMsc, 0, 0);
    xcb_flush(link->frames);
}

// The answer to a frame the look asked for has not come within kProbeMillis of the asking. The loop may
// have been held up meanwhile: what it has not read yet is read first, and an answer found there goes on.
void ArmProbeTimeout() {
    QTimer::singleShot(kProbeMillis, [answered = gProbeAnswers] {
        ReadX11LinkEvents();
        if (gProbing && gProbeAnswers == answered)
            Decide(TimerBecause("the display's frame counter did not move"));
    });
}

// A frame already past is answered at once; the next one as it begins, and the one a few frames on too.
// The answers come through the event loop, so the program starts meanwhile.
void StartProbe() {
    X11Link* link = OurX11Link();
    if (!link) return Decide(TimerBecause("no X11 display"));
    if (!link->hasPresent) return Decide(TimerBecause("the X server has no Present extension"));
    xcb_present_select_input(link->frames, xcb_generate_id(link->frames), link->screen->root,
                             XCB_PRESENT_EVENT_MASK_COMPLETE_NOTIFY);
    gSelectedWindows.push_back(link->screen->root);
    gClockOffset = MonotonicClockOffsetMicros();
    gProbing = true;
    gProbeFrames = 0;
    gProbeAnswers = 0;
    gProbeDeadline = MonotonicMicroseconds() + kProbeMillis * 1000;
    AskForFrame(link, 0);
    ArmProbeTimeout();
}

void NoteProbeFrame(UInt64 msc, UInt64 ust) {
    X11Link* link = OurX11Link();
    if (!link) return Decide(ChoiceFromProbe());
    // A frame that was already past when it was asked for is answered with the time of asking, not of the
    // frame's beginning: the look asks for the next one instead.
    ++gProbeAnswers;
    if (gProbeFrames > 0 && msc != gProbeTargetMsc) {
        // While start-up keeps the loop from reading the answers in time, the look tries again a few times.
        if (gProbeAnswers > kMostProbeAnswers)
            return Decide(TimerBecause("the display's frames came faster than read"));
        gProbeTargetMsc = msc + 1;
        AskForFrame(link, gProbeTargetMsc);
        ArmProbeTimeout();
        return;
    }
    gProbeMsc[gProbeFrames] = msc;
    gProbeUst[gProbeFrames] = ust;
    ++gProbeFrames;
    if (gProbeFrames == 3) return Decide(ChoiceFromProbe());
    gProbeTargetMsc = msc + (gProbeFrames == 1 ? 1 : kProbeSpanFrames);
    AskForFrame(link, gProbeTargetMsc);
    gProbeDeadline = MonotonicMicroseconds() + kProbeMillis * 1000;
    ArmProbeTimeout();
}

// Reads the connection until the look at the display has decided or its time is up.
void FinishProbe() {
    X11Link* link = OurX11Link();
    while (gProbing && link) {
        ReadX11LinkEvents();
        const UInt64 now = MonotonicMicroseconds();
        if (!gProbing) break;
        if (now >= gProbeDeadline || xcb_connection_has_error(link->frames)) break;
        pollfd fd{xcb_get_file_descriptor(link->frames), POLLIN, 0};
        poll(&fd, 1, int((gProbeDeadline - now + 999) / 1000));
    }
    if (gProbing) Decide(TimerBecause("the display's frame counter did not move"));
}
#else
void StartProbe() {
    Decide(TimerBecause("built without the X11 Present library"));
}

void FinishProbe() {}
#endif

} // namespace

void ChooseFramePacingSoon(FramePacingChosenProc whenChosen) {
    if (gChosen) {
        if (whenChosen) whenChosen(gChoice);
        return;
    }
    gWhenChosen = whenChosen;
    if (!gProbing) StartProbe();
}

FramePacingChoice ChooseFramePacing() {
    if (!gChosen && !gProbing) StartProbe();
    if (!gChosen) FinishProbe();
    return gChoice;
}

bool DisplayFramesPace() {
    return gChosen && gChoice.pacing == FramePacing::kDisplayFrames;
}

double DisplayFramesPerSecond() {
    if (DisplayFramesPace() && gMeasuredRate != 0) return gMeasuredRate;
    if (gFake) return gFakeScreenRate;
    QScreen* screen = FollowedScreen();
    return screen ? NominalRate(screen->refreshRate()) : 0;
}

void FollowDisplayOfWindow(WindowPtr window) {
    gFollowedHost = window && !window->disposed ? window->host : nullptr;
}

void WantNextDisplayFrame() {
    if (gFrameWanted || !DisplayFramesPace()) return;
    gFrameWanted = true;
#ifdef ORVALIS_HAVE_XCB_EXTRAS
    if (gFake) return;
    if (X11Link* link = OurX11Link())
        AskForNextFrame(link);
    else
        gFrameWanted = false;
#endif
}

bool IsDisplayFrameWanted() {
    return gFrameWanted;
}

void UseFakeDisplayFrames(UInt64 periodMicros, bool counter) {
    gFake = periodMicros != 0;
    gFakeCounter = gFake && counter;
    gFakeScreenRate = gFake ? NominalRate(1e6 / double(periodMicros)) : 0;
    gChosen = gFake;
    gProbing = false;
    gWhenChosen = nullptr;
    gFrameWanted = false;
    gLastMsc = 0;
    gFollowedHost = nullptr;
    ResetMeasure();
    gChoice = FramePacingChoice{};
    if (gFakeCounter) {
        gChoice.pacing = FramePacing::kDisplayFrames;
        gChoice.reason = "a fake display";
        gChoice.framePeriodMicros = periodMicros;
        gMeasuredRate = gFakeScreenRate;
    } else if (gFake) {
        gChoice.reason = "a fake display without a frame counter";
    }
}

void DeliverFakeDisplayFrame(UInt64 msc, UInt64 frameMicros) {
    if (!gFakeCounter) return;
    gFrameWanted = false;
    gLastMsc = msc;
    MeasureFrame(msc, frameMicros);
    FireTimersOnDisplayFrame(frameMicros);
}

#ifdef ORVALIS_HAVE_XCB_EXTRAS
void NoteDisplayFrameCompleted(UInt32, UInt64 msc, UInt64 ustMicros) {
    if (gProbing) return NoteProbeFrame(msc, ustMicros);
    if (gFake || !gChosen) return;
    gFrameWanted = false;
    if (msc > gLastMsc) gLastMsc = msc;
    const SInt64 local = SInt64(ustMicros) - gClockOffset;
    const UInt64 frameMicros = local > 0 ? UInt64(local) : 0;
    MeasureFrame(msc, frameMicros);
    FireTimersOnDisplayFrame(frameMicros);
}
#endif
