// Drawing a toolkit video frame into a world, shared by the movie players and the live camera.
#pragma once

#include "platform/media_players.h"

#include <QVideoFrame>

// Maps the frame and draws it scaled into box of the world; false when it cannot be mapped.
bool DrawQtVideoFrame(QVideoFrame& frame, GWorldPtr world, const Rect& box, VideoScaleCache* cache);
