// The menu bar's own window, for the dialogs that come up beside it. Private to platform/src/qt.
#pragma once

#include <QWidget>

// The small window holding the menu bar while it stands apart from the program's windows; null otherwise.
QWidget* OwnMenuBarWindow();
