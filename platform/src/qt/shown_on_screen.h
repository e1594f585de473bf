// Windows the toolkit holds shown that the X server has left off the screen. A window taken down and put
// up again in one breath (shown anew as its owner or its frame changes) may be left unmapped by the window
// manager, which is still letting go of it as the new request comes: the operator then loses the prompter
// or the menus' window with no way to bring it back. Each showing is looked at again shortly after, and a
// window still held shown, not minimized, that the server has unmapped is shown again, a few times at most.
// Private to platform/src/qt.
#pragma once

#include <QWidget>

#include <functional>

// Called as `window` is shown; `showAgain` takes it down and puts it up again.
void LookAgainAfterShowing(QWidget* window, std::function<void()> showAgain);
