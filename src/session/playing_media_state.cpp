// The media clock's estimate of the music's time.
#include "session/playing_media_state.h"

#include "foundation/media_movies.h"
#include "platform/clock.h"

SInt32 EstimateMusicTime() {
    if (!gTheMusic || !gPlayingMusic || !IsMovieRunning(gTheMusic)) return SInt32(gMusicTimeAtUnpause);
    return SInt32(gMusicTimeAtUnpause + (TickCount() - gTickTimeAtUnpause));
}
