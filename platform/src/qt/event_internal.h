// What the event, polling, timer and window files share: dispatch to handlers, the translation of the
// toolkit's input, and the input state that polling answers from. Private to platform/src/qt.
#pragma once

#include "platform/events.h"

#include <QtCore/qnamespace.h>

#include <bitset>

class QKeyEvent;
class QMouseEvent;
class QWheelEvent;
class QInputMethodEvent;

// ---- Dispatch (event_handlers.cpp) ----
// Gives the event to the window's handlers, newest first, then to the application's, until one takes
// it. Records freed during a dispatch wait until no dispatch runs.
OSStatus DispatchPlatformEvent(const PlatformEvent& event);
bool IsDispatching();
// Holds back the freeing of records that handlers dispose of until the outermost scope ends, for code
// that goes on reading windows after calling handlers.
class DispatchScope {
  public:
    DispatchScope();
    ~DispatchScope();
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;
};
// Removes a disposed window's handlers.
void RemoveWindowHandlers(WindowPtr window);
void RemoveAllEventHandlers();

// ---- Translation of toolkit input (event_translation.cpp) ----
void TranslateKeyEvent(WindowPtr window, const QKeyEvent& event);
void TranslateMouseEvent(WindowPtr window, const QMouseEvent& event);
void TranslateWheelEvent(WindowPtr window, const QWheelEvent& event);
void TranslateInputMethodEvent(WindowPtr window, const QInputMethodEvent& event);
void TranslateActivation(WindowPtr window, bool active);
void TranslateApplicationActivation(bool active);
void TranslateCloseRequest(WindowPtr window);
// The release of a press on the window that the window system never delivered (a modal window took it):
// the window hears it where the pointer is now. button is as the press reported it, 0 for the primary.
void TranslateLostRelease(WindowPtr window, SInt16 button);
// Fills the fields every event carries: the window, the time and the modifiers.
PlatformEvent MakePlatformEvent(EventKind kind, WindowPtr window);
// The classic modifier bits of the toolkit's modifiers (without alpha lock and the button).
UInt16 ClassicModifiers(Qt::KeyboardModifiers modifiers);
Qt::KeyboardModifiers ToolkitModifiers(UInt16 classicModifiers);

// ---- Input state (polling.cpp) ----
// What the latest input said about the keyboard and the mouse. Synthetic input updates it the same way
// as real input, so tracking loops see the state that synthetic events produced.
struct InputState {
    UInt16 modifiers = 0; // classic bits without btnState
    bool alphaLock = false;
    UInt8 buttons = 0; // bit 0 primary, 1 secondary, 2 middle
    Point globalMouse{};
    bool synthetic = false;      // the latest input was posted by the program
    bool pressSynthetic = false; // the latest button press was posted by the program
    std::bitset<128> keysDown;
    // Click counting.
    UInt32 lastPressTicks = 0;
    Point lastPressPoint{};
    UInt32 lastPressWindowId = 0;
    SInt16 lastPressButton = -1;
    SInt16 clickCount = 0;
    SInt16 pressedAs = 0; // the button the last press was reported as (control-click: secondary)
    // Dating input by the window system's stamps: the least seen of (our monotonic milliseconds - the
    // stamp), the difference of an event that waited for nothing, once a stamp was seen.
    bool stampSeen = false;
    SInt64 stampOffsetMs = 0;
};
extern InputState gInputState;

// X11's caps lock bit in a key event's native modifiers; synthetic key events set it too.
constexpr quint32 kNativeLockMask = 0x2;

// ---- Modal windows (modal_handback.cpp) ----
// While a modal window is up the toolkit drops the input meant for the windows it blocks, so what the
// program last heard of the mouse and the keys can be stale when it goes: a button let go over the prompter
// still reads as held, a key let go in a file dialog as down. Called as a modal window goes: the state is
// read again from the window system, a press whose release was dropped gets its release (after the current
// event, as the window system would have sent it), and the keyboard goes back where it was.
// Who had the keyboard as a modal window came up: whether the program had it at all, and the window that
// held it (0 for one that is not a window of the program's, such as the menus' own window).
struct KeysBeforeModal {
    bool programHad = false;
    UInt32 windowId = 0;
};
// The keys go back to the window that held them, while it is still shown, and otherwise to the program's
// front window; with the default, the program does not ask for them.
void HandBackAfterModal(KeysBeforeModal keys = {});
// Who has the keyboard now: what a modal window will give back.
KeysBeforeModal KeysNow();
// The same around a toolkit dialog run on the stack.
class ModalHandBack {
  public:
    ModalHandBack() : keys_(KeysNow()) {}
    ~ModalHandBack() { HandBackAfterModal(keys_); }
    ModalHandBack(const ModalHandBack&) = delete;
    ModalHandBack& operator=(const ModalHandBack&) = delete;

  private:
    KeysBeforeModal keys_;
};

// ---- Cursors (cursors.cpp) ----
void EndCursorObscuring();
void ShutdownCursors();

// ---- Timers (timers.cpp) ----
// Arms the toolkit timer for the earliest due timer.
void ArmEventLoopTimer();
void RemoveAllEventLoopTimers();

// ---- Sound (beep.cpp) ----
void ShutdownSound();

// ---- Screens (screens.cpp) ----
void ShutdownScreens();
void SplitScreenFromEnvironment();

// ---- Text (unicode_layout.cpp) ----
// Ends the painter kept open for drawing text lines and frees the lines kept painted.
void ReleasePaintedLines();

// ---- Start and stop (called by InitPlatform and ShutdownPlatform) ----
void InitWindowing();
void ShutdownWindowing();

// ---- Display frames (display_frames.cpp, timers.cpp) ----
// Whether timers that follow the display are paced by its frames.
bool DisplayFramesPace();
// Whether any installed timer follows the display.
bool AnyTimerFollowsDisplay();
// Asks for the next display frame, unless one is asked for already.
void WantNextDisplayFrame();
// The display began a frame at frameMicros: the timers that follow it and are due fire.
void FireTimersOnDisplayFrame(UInt64 frameMicros);
