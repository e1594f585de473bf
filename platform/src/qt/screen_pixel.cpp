// Reading one screen pixel through a one-pixel grab of the whole screen.
#include "platform/screen_pixel.h"

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

bool ReadScreenPixelColor(int h, int v, UInt16* red, UInt16* green, UInt16* blue) {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || !red || !green || !blue) return false;
    const QRect frame = screen->geometry();
    if (h < 0 || v < 0 || h >= frame.width() || v >= frame.height()) return false;
    // Window 0 is the whole screen; the coordinates are the screen's own, from its top-left corner.
    const QPixmap grab = screen->grabWindow(0, h, v, 1, 1);
    if (grab.isNull() || grab.width() < 1 || grab.height() < 1) return false;
    const QColor colour = grab.toImage().pixelColor(0, 0);
    // 8-bit components widen by 257, so 255 becomes 65535 and 0 stays 0.
    *red = UInt16(colour.red() * 257);
    *green = UInt16(colour.green() * 257);
    *blue = UInt16(colour.blue() * 257);
    return true;
}
