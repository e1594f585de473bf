// The colour of one screen pixel for the colour pickers, with the refusal reported.
#include "foundation/screen_pixel_color.h"

#include "foundation/error_dialog.h"
#include "platform/screen_pixel.h"

bool getScreenPixelColor(SInt16 h, SInt16 v, RGBColor* colour) {
    if (!colour) return false;
    UInt16 red = 0, green = 0, blue = 0;
    if (!ReadScreenPixelColor(h, v, &red, &green, &blue)) {
        DoErrorMessageText("The screen's colours cannot be read here.");
        return false;
    }
    *colour = {red, green, blue};
    return true;
}
