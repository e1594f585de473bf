// One write of the running show outside the session, which owns it, among reads and calls of its writers.
void Covered(const Rect& screens) {
    if (!gShow.fullScreen) MarkShowFullScreen(screens);
    gLiveShow.fullScreenCovers = screens; // the session's writable instance, named outside the session
    const ShowState& show = gShow;
    (void)show;
}
