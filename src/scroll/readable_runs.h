// The colours the prompter draws the script's runs in: each run its own colour, but for one that would not
// read on the prompter's plain ground (a script styled black shown by settings of white letters on black),
// which takes the prompter's text colour. The script keeps its runs as they are; only what the prompter
// shows changes.
#pragma once

#include "platform/geometry.h"
#include "platform/types.h"

// The ground the prompter's letters stand on when it is one colour, the back colour of the prompter's
// format; false while a background (a picture, a movie, the stars) stands behind the text, which the
// letters are outlined or boxed for.
bool PrompterPlainGround(RGBColor* ground);
// The colour the prompter draws a run of the given colour in.
RGBColor ShownRunColor(const RGBColor& own);
// A copy of a style scrap with each run in the colour the prompter draws it in; nullptr when every run
// reads as it is (the scrap is used as it is then) or no copy could be made.
Handle ShownStylesCopy(Handle styles);
