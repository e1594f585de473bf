// The menu bar on screen: the bar's menus shown as native menus at the top of one window, each rebuilt
// from its record just before it opens (after the program's opening hook has brought the record up to
// date), and a chosen item handed to the program's choice handler once the menus have closed.
#include "platform/menus.h"

#include "event_internal.h"
#include "font_registry.h"
#include "own_menu_bar_window.h"
#include "port_internal.h"
#include "qt_text.h"
#include "shown_on_screen.h"
#include "window_host.h"
#include "window_record.h"

#include "platform/drawing.h"
#include "platform/own_menu_bar.h"
#include "platform/pstring.h"
#include "platform/text_encoding.h"
#include "state_resets.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

QPointer<QMenuBar> gBar;
WindowPtr gBarWindow = nullptr;
// The small window of the bar's own, while the bar stands in one rather than at the top of a window.
QPointer<QWidget> gOwnBarWindow;
// Whether the bar's own window stands in front of the program's other windows: from when it is put up until
// a press on another of them, and again from a press on it.
bool gOwnBarInFront = false;
// The line the bar's own window shows under the menus (UTF-8; empty: none) and the label showing it there.
std::string gOwnBarNote;
QPointer<QLabel> gOwnBarNoteLabel;
bool gMenuBarVisible = true;
MenuOpeningProc gOpening = nullptr;
MenuChoiceProc gChoice = nullptr;
MenuBarPressProc gBarPressed = nullptr;
MenuBarClosedProc gBarClosed = nullptr;
// One toolkit menu per menu ID, kept while the bar lives, so that submenus survive their parents' refills.
std::map<MenuID, QPointer<QMenu>> gShownMenus;
std::vector<MenuID> gBarIds;
// Chosen items wait here until the toolkit has finished with the click or key that chose them: a command
// may rebuild the menus, close the window that holds the bar or run a modal loop, and none of that is safe
// from inside the menu's own handling of its release.
// Each with the modifiers it was chosen with.
struct DeferredChoice {
    MenuID id;
    MenuItemIndex item;
    UInt16 modifiers;
};
std::deque<DeferredChoice> gDeferredChoices;
// Whether the bar menu open now was opened from the keyboard (its letter with Alt, F10): the Alt held for
// its letter is the menu's, not a modifier of the items it shows or of the item then chosen with the keys.
bool gMenuOpenedByKeys = false;
// Whether the last input an open menu took was a key rather than the mouse.
bool gMenuInputByKeys = false;
// The bar menu opening or open now, whose title keeps its state until it closes.
QPointer<QMenu> gOpenBarMenu;

constexpr int kSwatchWidth = 160;
constexpr int kSwatchHeight = 18;
constexpr int kSwatchSide = 14;

QString ShortcutText(MenuRef menu, MenuItemIndex item) {
    const UInt8 glyph = GetMenuItemKeyGlyph(menu, item);
    const UInt8 key = GetItemCmd(menu, item);
    const UInt8 needs = GetMenuItemModifiers(menu, item);
    QString keyName;
    if (glyph == kMenuEscapeGlyph)
        keyName = QStringLiteral("Esc");
    else if (glyph >= kMenuF1Glyph && glyph < kMenuF1Glyph + 12)
        keyName = QStringLiteral("F%1").arg(glyph - kMenuF1Glyph + 1);
    else if (key != 0)
        keyName = QStringFromMacRoman(std::string(1, char(key))).toUpper();
    if (keyName.isEmpty()) return {};
    QString text;
    if (glyph == kMenuNullGlyph && !(needs & kMenuNoCommandModifier)) text += QStringLiteral("Ctrl+");
    if (needs & kMenuControlModifier) text += QStringLiteral("Meta+");
    if (needs & kMenuOptionModifier) text += QStringLiteral("Alt+");
    if (needs & kMenuShiftModifier) text += QStringLiteral("Shift+");
    return text + keyName;
}

// A custom-drawn item (a colour's name drawn in that colour) is drawn by the program into a small world;
// the strongest colour it drew becomes a swatch beside the item's text in the native menu.
QIcon CustomDrawnIcon(MenuRef menu, MenuItemIndex item) {
    const Rect bounds{0, 0, kSwatchHeight, kSwatchWidth};
    GWorldPtr world = nullptr;
    if (NewGWorld(&world, 32, &bounds, nullptr, nullptr, 0) != noErr || !world) return {};
    CGrafPtr savedPort;
    GDHandle savedDevice;
    GetGWorld(&savedPort, &savedDevice);
    SetGWorld(world, nullptr);
    // The item's plain text goes on in white, unseen on the white world: only the colour drawing shows.
    const RGBColor white{0xFFFF, 0xFFFF, 0xFFFF};
    RGBForeColor(&white);
    DrawMenuItem(menu, item, &bounds);
    SetGWorld(savedPort, savedDevice);
    QColor strongest = Qt::white;
    int farthest = 0;
    const QImage& image = world->image;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int distance = (255 - qRed(row[x])) + (255 - qGreen(row[x])) + (255 - qBlue(row[x]));
            if (distance > farthest) {
                farthest = distance;
                strongest = QColor(row[x]);
            }
        }
    }
    DisposeGWorld(world);
    QPixmap swatch(kSwatchSide, kSwatchSide);
    swatch.fill(strongest);
    QPainter painter(&swatch);
    painter.setPen(Qt::gray);
    painter.drawRect(0, 0, kSwatchSide - 1, kSwatchSide - 1);
    // A greyed item keeps its colour: the colour is what it names.
    QIcon icon(swatch);
    icon.addPixmap(swatch, QIcon::Disabled);
    return icon;
}

void RunDeferredChoices() {
    while (!gDeferredChoices.empty()) {
        const DeferredChoice choice = gDeferredChoices.front();
        gDeferredChoices.pop_front();
        // The command reads the modifiers the item was chosen with: an open menu takes the keys, so the
        // releases it saw never reached the program's own record of them.
        gInputState.modifiers = choice.modifiers;
        DispatchScope scope;
        if (gChoice) gChoice(choice.id, choice.item);
    }
}

// The modifiers an item is chosen with: those held as it is chosen, less the Alt of a menu opened by its
// letter when the item is chosen with the keys too. Alt held while clicking an item keeps its meaning.
UInt16 ChoiceModifiers() {
    UInt16 modifiers = gInputState.modifiers;
    if (!gInputState.synthetic) modifiers = ClassicModifiers(QGuiApplication::queryKeyboardModifiers());
    if (gMenuOpenedByKeys && gMenuInputByKeys) modifiers &= UInt16(~optionKey);
    return modifiers;
}

// A bar menu has closed: once none of the bar's menus is open (the user may have moved on to the next
// title), the item chosen from it runs and then the program hears that the menus are closed.
void BarMenuClosed() {
    if (QApplication::activePopupWidget()) return;
    RunDeferredChoices();
    if (gBarClosed) gBarClosed();
}

void DeferChoice(MenuID id, MenuItemIndex item) {
    gDeferredChoices.push_back({id, item, ChoiceModifiers()});
    QMetaObject::invokeMethod(QCoreApplication::instance(), RunDeferredChoices, Qt::QueuedConnection);
}

// Notes whether an open menu is driven by the keys or by the mouse.
class MenuInputWatch : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::KeyPress || type == QEvent::ShortcutOverride)
            gMenuInputByKeys = true;
        else if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease)
            gMenuInputByKeys = false;
        return QObject::eventFilter(watched, event);
    }
};

// The bar takes the keyboard when a menu is closed with escape (or alt is tapped) and would keep it,
// opening its menu again on the next space. Keys belong to the window: once no menu is open the focus goes
// back to the window that holds the bar, which also ends the bar's keyboard navigation.
void HandBackKeys() {
    if (gOwnBarWindow && !QApplication::activePopupWidget()) {
        // The bar's own window never takes the keys, and a menu closed there can leave them with no window
        // at all: they go back to the program's front window.
        WindowPtr front = FrontNonFloatingWindow();
        if (!QApplication::activeWindow() && !QApplication::activeModalWidget() && front && front->host)
            front->host->activateWindow();
        return;
    }
    if (!gBar || !gBarWindow || !gBarWindow->host || QApplication::activePopupWidget()) return;
    if (gBarWindow->host->focusWidget() == gBar.data() || !gBarWindow->host->focusWidget())
        gBarWindow->host->setFocus(Qt::PopupFocusReason);
}

void HandBackKeysSoon() {
    QMetaObject::invokeMethod(QCoreApplication::instance(), HandBackKeys, Qt::QueuedConnection);
}

class BarFocusWatch : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) HandBackKeysSoon();
        // A press of the user's own on the bar at a window's top: told once the bar has handled it (and
        // opened the menu under it, if any).
        if (event->type() == QEvent::MouseButtonPress && event->spontaneous() && gBarPressed &&
            !gOwnBarWindow)
            QMetaObject::invokeMethod(QCoreApplication::instance(), gBarPressed, Qt::QueuedConnection);
        return QObject::eventFilter(watched, event);
    }
};

QMenu* ShownMenu(MenuID id);

// A text as the toolkit shows it: its own ampersands doubled, and one before the letter that chooses it
// from the keyboard, which the toolkit underlines. Each Mac Roman byte is one character of the text shown.
QString WithMnemonic(const std::string& text, int place) {
    const QString whole = QStringFromMacRoman(text);
    QString shown;
    for (int i = 0; i < int(whole.size()); ++i) {
        if (i == place) shown += QLatin1Char('&');
        if (whole[i] == QLatin1Char('&'))
            shown += QLatin1String("&&");
        else
            shown += whole[i];
    }
    return shown;
}

std::string TitleOf(MenuRef menu) {
    Str255 title;
    GetMenuTitle(menu, title);
    return std::string(PStringView(title));
}

void FillShownMenu(QMenu* shown, MenuRef menu) {
    shown->clear();
    const MenuID id = GetMenuID(menu);
    // A bar menu whose title is off for the window in front still drops down, as one chosen by the mouse
    // does, but none of its items can be chosen.
    const bool titleOff =
        std::find(gBarIds.begin(), gBarIds.end(), id) != gBarIds.end() && !IsMenuItemEnabled(menu, 0);
    std::vector<std::string> labels;
    for (MenuItemIndex item = 1; item <= CountMenuItems(menu); ++item) {
        Str255 text;
        GetMenuItemText(menu, item, text);
        labels.emplace_back(PStringView(text));
    }
    std::vector<std::string> choosable;
    for (const std::string& label : labels)
        if (label != "-" && !label.empty()) choosable.push_back(label);
    const std::vector<int> places = MnemonicPlaces(choosable);
    size_t nextPlace = 0;
    for (MenuItemIndex item = 1; item <= CountMenuItems(menu); ++item) {
        const std::string& label = labels[size_t(item - 1)];
        if (label == "-" || label.empty()) {
            shown->addSeparator();
            continue;
        }
        QString title = WithMnemonic(label, places[nextPlace++]);
        // A text Mac Roman cannot hold (a file name with an emoji) shows as it was given.
        if (const std::string utf8 = GetMenuItemTextUtf8(menu, item); utf8 != MacRomanToUtf8(label))
            title = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()))
                        .replace(QLatin1Char('&'), QLatin1String("&&"));
        QAction* action = nullptr;
        if (MenuID sub = GetItemSubmenu(menu, item); sub && GetMenuHandle(sub)) {
            action = shown->addMenu(ShownMenu(sub));
            action->setText(title);
        } else {
            const QString keys = ShortcutText(menu, item);
            action = shown->addAction(keys.isEmpty() ? title : title + QLatin1Char('\t') + keys);
            QObject::connect(action, &QAction::triggered, [id, item] { DeferChoice(id, item); });
        }
        action->setData(int(item));
        action->setEnabled(!titleOff && IsMenuItemEnabled(menu, item));
        const UInt8 mark = GetItemMark(menu, item);
        action->setCheckable(mark != kNoMark);
        action->setChecked(mark != kNoMark);
        const SInt16 style = GetItemStyle(menu, item);
        const SInt16 family = GetMenuItemFontID(menu, item);
        if (style != 0 || family != 0) {
            QFont font = shown->font();
            if (family != 0) font.setFamily(InstalledFamilyForNumber(family));
            font.setBold(style & (1 | 8));
            font.setItalic(style & 2);
            font.setUnderline(style & 4);
            action->setFont(font);
        }
        if (GetMenuItemAttributes(menu, item) & kMenuItemAttrCustomDraw)
            action->setIcon(CustomDrawnIcon(menu, item));
    }
    // A menu with nothing in it (the Bookmarks of a script without any) still opens, as one blank row that
    // cannot be chosen: the toolkit shows no menu without an item, and its bar would then keep the title
    // highlighted and the keys, and open no menu of that title again.
    if (shown->actions().isEmpty()) shown->addAction(QString())->setEnabled(false);
}

QMenu* ShownMenu(MenuID id) {
    QPointer<QMenu>& shown = gShownMenus[id];
    if (!shown) {
        shown = new QMenu(gBar.data());
        shown->installEventFilter(new MenuInputWatch(shown.data()));
        QObject::connect(shown.data(), &QMenu::aboutToShow, [id] {
            MenuRef menu = GetMenuHandle(id);
            QMenu* self = gShownMenus[id].data();
            if (!menu || !self) return;
            // A bar menu opened with no button down was opened from the keyboard; its items are then
            // shown and chosen as if the Alt of its letter were not held.
            if (std::find(gBarIds.begin(), gBarIds.end(), id) != gBarIds.end()) {
                gOpenBarMenu = self;
                gMenuOpenedByKeys = QGuiApplication::mouseButtons() == Qt::NoButton;
                gMenuInputByKeys = gMenuOpenedByKeys;
                if (gMenuOpenedByKeys) gInputState.modifiers &= UInt16(~optionKey);
            }
            if (gOpening) gOpening(menu);
            FillShownMenu(self, menu);
        });
        QObject::connect(shown.data(), &QMenu::aboutToHide, [id] {
            const bool barMenu = gOpenBarMenu == gShownMenus[id];
            if (barMenu) gOpenBarMenu = nullptr;
            HandBackKeysSoon();
            // The titles kept while the menu was open take the state the program gave them.
            QMetaObject::invokeMethod(QCoreApplication::instance(), DrawMenuBar, Qt::QueuedConnection);
            // A menu hides before its chosen item is triggered: the item runs from BarMenuClosed.
            if (barMenu)
                QMetaObject::invokeMethod(QCoreApplication::instance(), BarMenuClosed, Qt::QueuedConnection);
        });
    }
    return shown.data();
}

int BarHeight() {
    return gBar && gMenuBarVisible && !gBarIds.empty() ? gBar->sizeHint().height() : 0;
}

// The bar's own window holds the bar and nothing else, and is not closed by its close box: the menus stay
// until the program puts them back at the top of one of its windows.
// How much taller than its content the desktop framed the bar's own window, once it did (0 before).
int gOwnBarFrameHeight = 0;

// Shows the menus' own window anew.
void ShowMenusWindow();

class OwnBarWindow : public QWidget {
  public:
    OwnBarWindow()
        : QWidget(nullptr,
                  Qt::Tool | Qt::WindowDoesNotAcceptFocus | Qt::WindowTitleHint | Qt::CustomizeWindowHint) {
        setWindowTitle(QCoreApplication::applicationName());
        setAttribute(Qt::WA_ShowWithoutActivating);
    }

  protected:
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
    // Shown again should the window manager leave it off the screen.
    void showEvent(QShowEvent*) override { LookAgainAfterShowing(this, ShowMenusWindow); }
};

// Lays the note under the bar in its own window, on one line as wide as the screen lets it be; answers what
// the window grows by to hold it (nothing while there is no note).
QSize PlaceOwnBarNote(const QSize& bar) {
    if (gOwnBarNote.empty()) {
        if (gOwnBarNoteLabel) gOwnBarNoteLabel->hide();
        return QSize();
    }
    // A label of a window taken down is gone with it, though maybe not yet.
    if (gOwnBarNoteLabel && gOwnBarNoteLabel->parentWidget() != gOwnBarWindow.data())
        gOwnBarNoteLabel = nullptr;
    if (!gOwnBarNoteLabel) {
        gOwnBarNoteLabel = new QLabel(gOwnBarWindow.data());
        gOwnBarNoteLabel->setTextFormat(Qt::PlainText);
        gOwnBarNoteLabel->setContentsMargins(6, 2, 6, 4);
    }
    QLabel* label = gOwnBarNoteLabel.data();
    const QString text = QString::fromStdString(gOwnBarNote);
    // The screen it stands on, which the toolkit may not have caught up with since it was moved there.
    const QScreen* screen = QGuiApplication::screenAt(gOwnBarWindow->pos());
    if (!screen) screen = gOwnBarWindow->screen();
    const int room = screen ? screen->availableGeometry().right() - gOwnBarWindow->x() - 16 : 800;
    const QMargins margins = label->contentsMargins();
    const int sides = margins.left() + margins.right();
    const int wanted = label->fontMetrics().horizontalAdvance(text) + sides;
    const int width = std::max(bar.width(), std::min(wanted, std::max(bar.width(), room)));
    label->setText(label->fontMetrics().elidedText(text, Qt::ElideRight, width - sides));
    label->setToolTip(text);
    const int height = label->sizeHint().height();
    label->setGeometry(0, bar.height(), width, height);
    label->show();
    return QSize(width - bar.width(), height);
}

void PlaceBar() {
    if (gBar && gOwnBarWindow) {
        // In its own window the bar always shows: hiding it is for a window that covers the screen.
        gBar->setVisible(!gBarIds.empty());
        // Some room past the last title, as a bar across a window has.
        const QSize titles = gBar->sizeHint();
        const QSize size(titles.width() + 2 * titles.height(), titles.height());
        gBar->setGeometry(0, 0, size.width(), size.height());
        gOwnBarWindow->setFixedSize(size + PlaceOwnBarNote(size));
        return;
    }
    if (!gBar || !gBarWindow || !gBarWindow->host) return;
    gBar->setVisible(gMenuBarVisible && !gBarIds.empty());
    const int height = BarHeight();
    SetMenuBarInset(gBarWindow, height);
    gBar->setGeometry(0, 0, gBarWindow->host->width(), height);
    gBar->raise();
    // A hidden bar cannot keep the keys (full-screen prompting hides it).
    if (!gBar->isVisible()) HandBackKeys();
}

// The way from a bar menu down to the menu with the ID: the bar menu's ID, then each item that opens the
// next submenu. Empty when no bar menu reaches it.
bool FindMenuPath(MenuID from, MenuID target, std::vector<MenuID>& seen,
                  std::vector<std::pair<MenuID, MenuItemIndex>>& path) {
    if (from == target) return true;
    if (std::find(seen.begin(), seen.end(), from) != seen.end()) return false;
    seen.push_back(from);
    MenuRef menu = GetMenuHandle(from);
    for (MenuItemIndex item = 1; menu && item <= CountMenuItems(menu); ++item) {
        const MenuID sub = GetItemSubmenu(menu, item);
        if (!sub || !GetMenuHandle(sub)) continue;
        path.emplace_back(from, item);
        if (FindMenuPath(sub, target, seen, path)) return true;
        path.pop_back();
    }
    return false;
}

QAction* ActionOfItem(QMenu* shown, MenuItemIndex item) {
    for (QAction* action : shown->actions())
        if (!action->isSeparator() && action->data().toInt() == int(item)) return action;
    return nullptr;
}

void SendMouse(QWidget* widget, QEvent::Type type, QPoint at) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// Opens the menus down to the one with the ID as the mouse does: a press on the bar menu's title, then
// each submenu from its item. The open menu, or null.
QMenu* OpenShownMenu(MenuID id) {
    if (!gBar || !gBar->isVisible()) return nullptr;
    std::vector<std::pair<MenuID, MenuItemIndex>> path;
    MenuID top = 0;
    for (MenuID barId : gBarIds) {
        std::vector<MenuID> seen;
        path.clear();
        if (FindMenuPath(barId, id, seen, path)) {
            top = barId;
            break;
        }
    }
    if (!top) return nullptr;
    QMenu* open = ShownMenu(top);
    const QRect title = gBar->actionGeometry(open->menuAction());
    if (title.isEmpty()) return nullptr;
    SendMouse(gBar.data(), QEvent::MouseButtonPress, title.center());
    if (!open->isVisible()) return nullptr;
    for (const auto& [menuId, item] : path) {
        QAction* host = ActionOfItem(ShownMenu(menuId), item);
        if (!host || !host->isEnabled() || !host->menu()) return nullptr;
        ShownMenu(menuId)->setActiveAction(host);
        open = host->menu();
        if (!open->isVisible()) return nullptr;
    }
    return open;
}

void CloseShownMenus() {
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

} // namespace

void InstallMenuHandlers(MenuOpeningProc opening, MenuChoiceProc choice) {
    gOpening = opening;
    gChoice = choice;
}

namespace {

// Takes the bar down from wherever it stands.
void TakeDownBar() {
    if (gBarWindow && gBarWindow->host) {
        gBarWindow->host->menuBar = nullptr;
        SetMenuBarInset(gBarWindow, 0);
    }
    // The old menus may be the ones whose close is still being handled: they go once the loop is back.
    for (auto& [id, shown] : gShownMenus)
        if (shown) shown->deleteLater();
    gShownMenus.clear();
    gBarIds.clear();
    if (gBar) {
        gBar->hide();
        gBar->deleteLater();
    }
    gBar = nullptr;
    if (gOwnBarWindow) {
        gOwnBarWindow->hide();
        gOwnBarWindow->deleteLater();
    }
    gOwnBarWindow = nullptr;
    gBarWindow = nullptr;
}

void PutUpBar(QWidget* parent) {
    gBar = new QMenuBar(parent);
    gBar->setNativeMenuBar(false);
    gBar->installEventFilter(new BarFocusWatch(gBar.data()));
    DrawMenuBar();
}

} // namespace

void SetMenuBarWindow(WindowPtr window) {
    if (window == gBarWindow && !gOwnBarWindow && (gBar || !window)) return;
    TakeDownBar();
    gBarWindow = window;
    if (!window || !window->host || !qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    PutUpBar(window->host);
    window->host->menuBar = gBar.data();
    PlaceBar();
}

namespace {

// Shows the menus' own window anew.
void ShowMenusWindow() {
    if (!gOwnBarWindow) return;
    const QPoint corner = gOwnBarWindow->pos();
    gOwnBarWindow->hide();
    gOwnBarWindow->move(corner);
    gOwnBarWindow->show();
}

} // namespace

void SetMenuBarOwnWindow(Point topLeft) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    if (!gOwnBarWindow) {
        TakeDownBar();
        gOwnBarWindow = new OwnBarWindow;
        PutUpBar(gOwnBarWindow.data());
        gOwnBarInFront = true;
    }
    gOwnBarWindow->move(topLeft.h, topLeft.v);
    const WindowPtr owner = GetToolWindowOwner();
    SetMenusWindowOwner(owner && owner->host ? owner->host->windowHandle() : nullptr);
    gOwnBarWindow->show();
}

bool IsMenuBarInOwnWindow() {
    return gOwnBarWindow != nullptr;
}

bool GetMenuBarOwnWindowFrame(Rect* frame) {
    if (!gOwnBarWindow || !gOwnBarWindow->isVisible() || !frame) return false;
    QRect outer = gOwnBarWindow->frameGeometry();
    if (outer != gOwnBarWindow->geometry()) {
        gOwnBarFrameHeight = outer.height() - gOwnBarWindow->height();
    } else {
        // Until the desktop has framed the window its frame is not known: the frame's corner is where the
        // window was put, and it reaches as far below as the frame it had before, else as another framed
        // window's frame would (else a title bar as tall as the bar).
        int extra = gOwnBarFrameHeight;
        if (extra == 0) {
            extra = gOwnBarWindow->height();
            for (QWidget* other : QApplication::topLevelWidgets())
                if (other != gOwnBarWindow && other->isVisible())
                    extra = std::max(extra, other->frameGeometry().height() - other->geometry().height());
        }
        outer.setBottom(outer.bottom() + extra);
    }
    *frame = RectFromQRect(outer);
    return true;
}

QWidget* OwnMenuBarWindow() {
    return gOwnBarWindow.data();
}

QWidget* MenusWindow() {
    if (gOwnBarWindow) return gOwnBarWindow.data();
    return gBar ? gBar->window() : nullptr;
}

void SetMenusWindowOwner(QWindow* owner, bool ownerShownAnew) {
    if (!gOwnBarWindow) return;
    if (!gOwnBarWindow->windowHandle()) gOwnBarWindow->winId();
    QWindow* native = gOwnBarWindow->windowHandle();
    // The window stands on the screen for as long as it exists: one its owner's remaking took down is put
    // back up here too.
    if (!native ||
        (native->transientParent() == owner && !(owner && ownerShownAnew) && gOwnBarWindow->isVisible()))
        return;
    native->setTransientParent(owner);
    // The desktop reads whom a window belongs to when it is mapped: the window is shown anew.
    ShowMenusWindow();
}

void NoteProgramWindowPressed(bool onMenus) {
    gOwnBarInFront = onMenus;
    KeepMenusWindowInFront();
}

void KeepMenusWindowInFront() {
    if (gOwnBarInFront && gOwnBarWindow && gOwnBarWindow->isVisible()) gOwnBarWindow->raise();
}

void SetMenuBarOwnWindowNote(const std::string& note) {
    if (note == gOwnBarNote) return;
    gOwnBarNote = note;
    PlaceBar();
}

WindowPtr GetMenuBarWindow() {
    return gBar ? gBarWindow : nullptr;
}

void SetMenuBarPressProc(MenuBarPressProc proc) {
    gBarPressed = proc;
}

void SetMenuBarClosedProc(MenuBarClosedProc proc) {
    gBarClosed = proc;
}

bool IsPointOnMenuBar(Point global) {
    if (!gBar || !gBarWindow || gOwnBarWindow || !gBar->isVisible()) return false;
    const QRect bar(gBar->mapToGlobal(QPoint(0, 0)), gBar->size());
    return bar.contains(global.h, global.v);
}

// The bar is rebuilt only when its menus changed; otherwise the titles and enable states are brought up to
// date in place, which is safe while one of its menus is opening.
void DrawMenuBar() {
    if (!gBar) return;
    std::vector<MenuID> ids;
    for (UInt16 i = 0; i < CountMenuBarMenus(); ++i)
        ids.push_back(GetMenuID(GetMenuBarMenu(i)));
    if (ids != gBarIds) {
        gBar->clear();
        gBarIds = ids;
        for (MenuID id : ids)
            gBar->addMenu(ShownMenu(id));
    }
    std::vector<std::string> titles;
    for (MenuID id : ids)
        titles.push_back(TitleOf(GetMenuHandle(id)));
    const std::vector<int> places = MnemonicPlaces(titles);
    for (size_t i = 0; i < ids.size(); ++i) {
        MenuRef menu = GetMenuHandle(ids[i]);
        QMenu* shown = ShownMenu(ids[i]);
        shown->setTitle(WithMnemonic(titles[i], places[i]));
        // The title of the menu open now stays as it was until the menu closes: the bar loses its way (escape
        // no longer closes the menu) when the menu it has open is turned off under it. Opening a menu brings
        // the enabling up to date for the window in front.
        if (shown != gOpenBarMenu) shown->menuAction()->setEnabled(IsMenuItemEnabled(menu, 0));
    }
    PlaceBar();
}

namespace {

// Opens a bar menu as its key does: the first item it can choose is highlighted, so that the arrows and
// Return work at once (the toolkit moves on to the neighbouring menus with left and right).
void OpenBarMenuForKeys(MenuID id) {
    if (!gBar || !gBar->isVisible() || QApplication::activePopupWidget()) return;
    // The bar is brought up to date for the window that has the keys first: a title that changed as the
    // menu opened would make the bar forget the menu it has open, and the arrows would no longer move on
    // from it (a window closed since the last menu leaves titles to change).
    if (gOpening) gOpening(GetMenuHandle(id));
    if (!gBar->isVisible() || std::find(gBarIds.begin(), gBarIds.end(), id) == gBarIds.end()) return;
    QMenu* menu = ShownMenu(id);
    // Whether the menu can be used is decided as it opens, for the window that has the keys: a title
    // greyed for another window opens, and shows its items greyed when they are off for this one too.
    menu->menuAction()->setEnabled(true);
    gBar->setActiveAction(menu->menuAction());
    if (!menu->isVisible()) return;
    // An item that leads to a submenu is not highlighted: the toolkit would open its submenu at once, and
    // the first Escape would close only that. A menu of submenus alone (Format) opens with none highlighted.
    for (QAction* action : menu->actions()) {
        if (action->isSeparator() || !action->isEnabled() || !action->isVisible() || action->menu()) continue;
        menu->setActiveAction(action);
        break;
    }
}

} // namespace

bool OpenMenuBarMenuByKey(char letter) {
    if (!gBar || !gBar->isVisible() || gBarIds.empty()) return false;
    MenuID chosen = 0;
    if (letter == 0) {
        chosen = gBarIds.front();
    } else {
        std::vector<std::string> titles;
        for (MenuID id : gBarIds)
            titles.push_back(TitleOf(GetMenuHandle(id)));
        const std::vector<int> places = MnemonicPlaces(titles);
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        for (size_t i = 0; i < titles.size() && !chosen; ++i)
            if (places[i] >= 0 && lower(titles[i][size_t(places[i])]) == lower(letter)) chosen = gBarIds[i];
    }
    if (!chosen) return false;
    // The menu opens once the key that asked for it is done with: the opening runs the program's own hook.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [chosen] { OpenBarMenuForKeys(chosen); }, Qt::QueuedConnection);
    return true;
}

void HideMenuBar() {
    gMenuBarVisible = false;
    PlaceBar();
}

void ShowMenuBar() {
    gMenuBarVisible = true;
    PlaceBar();
}

bool IsMenuBarVisible() {
    return gMenuBarVisible;
}

bool ChooseMenuBarItem(MenuID id, MenuItemIndex item) {
    MenuRef menu = GetMenuHandle(id);
    if (!menu) return false;
    if (gOpening) gOpening(menu);
    if (item == 0) return true;
    if (!IsMenuItemEnabled(menu, 0) || !IsMenuItemEnabled(menu, item)) return false;
    if (gChoice) gChoice(id, item);
    return true;
}

bool OpenMenuBarMenu(MenuID id) {
    return OpenShownMenu(id) != nullptr;
}

bool IsMenuBarMenuOpen() {
    return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr;
}

bool ClickMenuBarItem(MenuID id, MenuItemIndex item) {
    QMenu* open = OpenShownMenu(id);
    QAction* action = open ? ActionOfItem(open, item) : nullptr;
    if (!action || !action->isEnabled() || action->menu()) {
        CloseShownMenus();
        return false;
    }
    const size_t waiting = gDeferredChoices.size();
    const QPoint at = open->actionGeometry(action).center();
    // The menu ignores a release that comes before the mouse has travelled over it.
    for (int step = 0; step < 8; ++step)
        SendMouse(open, QEvent::MouseMove, at);
    SendMouse(open, QEvent::MouseButtonPress, at);
    SendMouse(open, QEvent::MouseButtonRelease, at);
    const bool chosen = gDeferredChoices.size() > waiting;
    CloseShownMenus();
    // The menus are closed and the toolkit is done with the release: the choice may run now.
    RunDeferredChoices();
    return chosen;
}

void ResetDeferredMenuChoices() {
    gDeferredChoices.clear();
}
