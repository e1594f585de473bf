// The media that stop with the scroll's text and go on with it.
#pragma once

#include "platform/drawing.h"

// After the scroll paused or went on (gShow.paused): the background music (played into the prompter's port),
// the background movie when the background is one (into the background world), the live video, a recording
// set to follow the scroll and the linked music player do the same.
void MediaFollowScroll(GrafPtr prompterPort, bool backgroundIsMovie, GrafPtr backgroundWorld);
