// The prompter's background as the features read it: the picture, and the world the animated backgrounds
// and the background movie draw in. The prompter makes and disposes of them.
#pragma once

#include "platform/drawing.h"

// The background picture, null when none.
extern PicHandle gThePicture;
// The world the animated backgrounds (falling characters, stars, the mandala) and the background movie
// draw in, upright at the picture's size; the scroll turns it into the prompter's background world. Null
// while none runs.
extern GWorldPtr gMatrixPort;
