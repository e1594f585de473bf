// What a modal window hands back as it goes: the mouse and the keys as they are now, and the keyboard to the
// window the operator works in. A modal window makes the toolkit drop input meant for the other windows, so
// a button let go over the prompter while a question was up never reaches the program, which would take the
// next movement for a drag; keys let go in a file dialog are never seen either.
#include "event_internal.h"
#include "window_host.h"
#include "window_record.h"
#include "x11_link.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMetaObject>

namespace {

constexpr UInt8 kButtonBits[3] = {1, 2, 4};

UInt8 WindowSystemButtons() {
    UInt8 buttons = 0;
    if (QueryX11PointerButtons(&buttons)) return buttons;
    const Qt::MouseButtons held = QGuiApplication::mouseButtons();
    return UInt8(((held & Qt::LeftButton) ? 1 : 0) | ((held & Qt::RightButton) ? 2 : 0) |
                 ((held & Qt::MiddleButton) ? 4 : 0));
}

void DeliverLostReleases(UInt32 windowId, UInt8 lost) {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [windowId, lost] {
            for (SInt16 b = 0; b < 3; ++b)
                if (lost & kButtonBits[b]) TranslateLostRelease(WindowFromId(windowId), b);
        },
        Qt::QueuedConnection);
}

// The keys go back to the window that held them (a tool window whose Save… asked for a name gets them again,
// as the window manager gives them to a dialog's owner), or, once that window has gone, to the program's
// front window; unless a toolkit dialog (a file dialog under a message box that just went) is still up and
// keeps them.
void GiveKeysBack(UInt32 holderId) {
    if (!CanRaiseWindows()) return;
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && !dynamic_cast<WindowHost*>(modal)) return;
    WindowPtr holder = WindowFromId(holderId);
    WindowPtr target =
        holder && !holder->disposed && IsWindowVisible(holder) ? holder : FrontNonFloatingWindow();
    if (target && target->host && QApplication::activeWindow() != target->host)
        target->host->activateWindow();
}

} // namespace

KeysBeforeModal KeysNow() {
    KeysBeforeModal keys;
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return keys;
    QWidget* active = QApplication::activeWindow();
    keys.programHad = active != nullptr;
    const auto* host = dynamic_cast<const WindowHost*>(active);
    if (host && host->window) keys.windowId = host->window->id;
    return keys;
}

void HandBackAfterModal(KeysBeforeModal keys) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    // Input the program posted itself is its own to finish; the window system knows nothing of it. A button
    // goes by its press: the key that answered the question may reach the program as the toolkit's own
    // event, yet the press it answered came from the window system and its release was dropped all the same.
    if (!gInputState.pressSynthetic) {
        const UInt8 lost = UInt8(gInputState.buttons & ~WindowSystemButtons());
        if (lost) {
            gInputState.buttons = UInt8(gInputState.buttons & ~lost);
            DeliverLostReleases(gInputState.lastPressWindowId, lost);
        }
    }
    if (!gInputState.synthetic) {
        gInputState.modifiers = ClassicModifiers(QGuiApplication::queryKeyboardModifiers());
        // Keys held now come back with their next press; the modifier keys read from the modifiers.
        gInputState.keysDown.reset();
    }
    if (keys.programHad) GiveKeysBack(keys.windowId);
}
