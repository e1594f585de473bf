// Pop-up menus: a menu record shown as a native menu at a point, its items with their enable state and
// check marks.
#include "platform/menus.h"
#include "qt_text.h"

#include "platform/pstring.h"
#include "state_resets.h"

#include <QAction>
#include <QFont>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

#include <algorithm>
#include <optional>

namespace {

std::optional<MenuItemIndex> gNextAnswer;

} // namespace

void AnswerNextPopUpMenu(MenuItemIndex item) {
    gNextAnswer = item;
}

namespace {

// Fills the native menu from the record; an item whose submenu is in the submenu list leads to it (built the
// same way), and every action carries its menu's ID and item number. Answers the action of `popUpItem`.
QAction* FillPopUp(QMenu& popup, MenuRef menu, MenuItemIndex popUpItem, int depth) {
    QAction* under = nullptr;
    const UInt16 count = CountMenuItems(menu);
    for (MenuItemIndex i = 1; i <= count; ++i) {
        Str255 text;
        GetMenuItemText(menu, i, text);
        const std::string label(PStringView(text));
        if (label == "-") {
            popup.addSeparator();
            continue;
        }
        // An item shows its text as it is: a '&' in a file name is no keyboard mark.
        const QString title = QStringFromMacRoman(label).replace(QLatin1Char('&'), QLatin1String("&&"));
        QAction* action = nullptr;
        const MenuID sub = GetItemSubmenu(menu, i);
        MenuRef subMenu = sub && depth < 4 ? GetMenuHandle(sub) : nullptr;
        if (subMenu && subMenu != menu) {
            QMenu* nested = popup.addMenu(title);
            FillPopUp(*nested, subMenu, 0, depth + 1);
            action = nested->menuAction();
        } else {
            action = popup.addAction(title);
            action->setData(int((UInt32(UInt16(GetMenuID(menu))) << 16) | i));
        }
        action->setEnabled(IsMenuItemEnabled(menu, i));
        action->setCheckable(GetItemMark(menu, i) != kNoMark);
        action->setChecked(GetItemMark(menu, i) != kNoMark);
        // Faces as the menu bar shows them; the toolkit has no outline face, so outline shows bold.
        if (const SInt16 style = GetItemStyle(menu, i)) {
            QFont font = popup.font();
            font.setBold(style & (1 | 8));
            font.setItalic(style & 2);
            font.setUnderline(style & 4);
            action->setFont(font);
        }
        if (i == popUpItem) under = action;
    }
    return under;
}

// Opens the list as a pop-up menu stands: with the chosen item over the point, the list scrolled when the
// item lies further down it than the screen above the point allows. A list that would run past the
// screen's bottom with the item there opens with its top at the point instead (or as near as the screen
// allows), wherever the chosen item is: moved up by the toolkit by as much as it runs over, it would put
// another item under the pointer at each opening, and a click in the same place would pick a different
// item each time.
QAction* ExecPopUp(QMenu& popup, QAction* under, QPoint at) {
    popup.setStyleSheet(QStringLiteral("QMenu { menu-scrollable: 1; }"));
    if (!under) return popup.exec(at);
    const QScreen* screen = QGuiApplication::screenAt(at);
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return popup.exec(at, under);
    const QRect room = screen->availableGeometry();
    const int height = popup.sizeHint().height();
    if (at.y() - popup.actionGeometry(under).top() + height <= room.bottom() + 1)
        return popup.exec(at, under);
    return popup.exec(QPoint(at.x(), std::max(room.top(), std::min(at.y(), room.bottom() + 1 - height))));
}

} // namespace

SInt32 PopUpMenuSelect(MenuRef menu, SInt16 top, SInt16 left, MenuItemIndex popUpItem) {
    if (!menu) return 0;
    const UInt16 count = CountMenuItems(menu);
    if (gNextAnswer) {
        const MenuItemIndex item = *gNextAnswer;
        gNextAnswer.reset();
        if (item < 1 || item > count || !IsMenuItemEnabled(menu, item)) return 0;
        return (SInt32(GetMenuID(menu)) << 16) | item;
    }
    QMenu popup;
    QAction* under = FillPopUp(popup, menu, popUpItem, 0);
    QAction* chosen = ExecPopUp(popup, under, QPoint(left, top));
    if (!chosen || !chosen->data().isValid()) return 0;
    return SInt32(chosen->data().toInt());
}

void ResetPopUpMenuAnswer() {
    gNextAnswer.reset();
}
