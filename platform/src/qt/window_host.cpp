// The widget of a window: it shows the window's port as it is and hands every input event to the
// translation into the program's events. The program draws into the port, never here.
#include "window_host.h"

#include "drag_internal.h"
#include "event_internal.h"
#include "port_internal.h"
#include "shown_on_screen.h"
#include "window_record.h"

#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

WindowHost::WindowHost(WindowPtr owner, Qt::WindowFlags flags) : QWidget(nullptr, flags), window(owner) {
    // The port covers the whole widget, so the toolkit need not erase anything first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_QuitOnClose, false);
    // Showing a window behind others must not take the activation from the front one.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    setAttribute(Qt::WA_InputMethodEnabled);
}

bool WindowHost::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::WindowActivate:
        if (window) TranslateActivation(window, true);
        break;
    case QEvent::WindowDeactivate:
        if (window) TranslateActivation(window, false);
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void WindowHost::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const GrafPort* port = window ? window->port : nullptr;
    if (!port) {
        painter.fillRect(event->rect(), Qt::white);
        return;
    }
    const QImage& image = port->image;
    // The port starts below the menu bar, when the window shows one.
    const int inset = MenuBarInset(window);
    const QRegion area = event->region().translated(0, -inset);
    for (const QRect& r : area)
        painter.drawImage(r.topLeft() + QPoint(0, inset), image, r);
    // While a resize is on its way to the port the widget can be larger than the image for a moment.
    if (!image.rect().contains(area.boundingRect())) {
        for (const QRect& r : area.subtracted(image.rect()))
            painter.fillRect(r.translated(0, inset), Qt::white);
    }
}

bool WindowHost::focusNextPrevChild(bool next) {
    const QList<QWidget*> children = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    const bool controls = std::any_of(children.begin(), children.end(), [](const QWidget* child) {
        return child != nullptr && !qobject_cast<const QMenuBar*>(child) && child->isVisible() &&
               child->isEnabled() && (child->focusPolicy() & Qt::TabFocus) != 0;
    });
    return controls && QWidget::focusNextPrevChild(next);
}

void WindowHost::keyPressEvent(QKeyEvent* event) {
    if (window) TranslateKeyEvent(window, *event);
}

void WindowHost::keyReleaseEvent(QKeyEvent* event) {
    if (window) TranslateKeyEvent(window, *event);
}

void WindowHost::mousePressEvent(QMouseEvent* event) {
    if (window) TranslateMouseEvent(window, *event);
}

// Click counting is the program's own (by its double-click time), so a double click is one more press.
void WindowHost::mouseDoubleClickEvent(QMouseEvent* event) {
    if (window) TranslateMouseEvent(window, *event);
}

void WindowHost::mouseReleaseEvent(QMouseEvent* event) {
    if (window) TranslateMouseEvent(window, *event);
}

void WindowHost::mouseMoveEvent(QMouseEvent* event) {
    if (window) TranslateMouseEvent(window, *event);
}

void WindowHost::wheelEvent(QWheelEvent* event) {
    if (window) TranslateWheelEvent(window, *event);
}

// A window the window manager leaves off the screen after it is shown is shown again where it was, and in
// its place among the others: the window manager puts a window it maps on top of all, and a window in front
// of it (the Edit Window opened at start-up over the prompter) would otherwise stand behind it, still
// holding the keys.
void WindowHost::showEvent(QShowEvent*) {
    LookAgainAfterShowing(this, [this] {
        const QRect geometry = this->geometry();
        if (window) window->applyingBounds = true;
        hide();
        setGeometry(geometry);
        show();
        RestackWindowHosts();
        if (window) {
            window->applyingBounds = false;
            SettleShowActivationInPlace(window);
        }
    });
}

// Moves and resizes by the user or the window manager; the program's own are synced by its call.
void WindowHost::moveEvent(QMoveEvent*) {
    if (window && !window->applyingBounds) SyncWindowBounds(window, true);
}

void WindowHost::resizeEvent(QResizeEvent*) {
    if (menuBar) menuBar->setGeometry(0, 0, width(), menuBar->height());
    if (window && !window->applyingBounds) SyncWindowBounds(window, true);
}

// The close box asks; the program decides whether the window goes.
void WindowHost::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (window) TranslateCloseRequest(window);
}

bool CanRaiseWindows() {
    static const bool canRaise = QGuiApplication::platformName() != QLatin1String("offscreen");
    return canRaise;
}

void WindowHost::dragEnterEvent(QDragEnterEvent* event) {
    if (window) TranslateDragEvent(window, *event, EventKind::DragEntered);
}

void WindowHost::dragMoveEvent(QDragMoveEvent* event) {
    if (window) TranslateDragEvent(window, *event, EventKind::DragMoved);
}

void WindowHost::dragLeaveEvent(QDragLeaveEvent*) {
    if (window) TranslateDragLeave(window);
}

void WindowHost::dropEvent(QDropEvent* event) {
    if (window) TranslateDragEvent(window, *event, EventKind::DragDropped);
}

void WindowHost::inputMethodEvent(QInputMethodEvent* event) {
    if (window) TranslateInputMethodEvent(window, *event);
    event->accept();
}

QVariant WindowHost::inputMethodQuery(Qt::InputMethodQuery query) const {
    switch (query) {
    case Qt::ImEnabled:
        return true;
    case Qt::ImCursorRectangle:
        return inputArea;
    case Qt::ImHints:
        return int(Qt::ImhNone);
    default:
        return QWidget::inputMethodQuery(query);
    }
}
