// The size of the live video's frames as its channel reports them.
#include "session/live_capture_state.h"

Rect GetVideoSourceBounds(VideoChannel channel) {
    SInt32 width = 0, height = 0;
    if (channel) LiveVideoFrameSize(channel->video, &width, &height);
    if (width > 0 && height > 0) return Rect{0, 0, SInt16(height), SInt16(width)};
    return EmptyRect(&gLiveVideoBounds) ? kDefaultLiveBounds : gLiveVideoBounds;
}
