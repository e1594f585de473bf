// The running show's writers.
#include "session/live_show.h"

#include <algorithm>

constinit const ShowState& gShow = gLiveShow;

void MarkShowFullScreen(const Rect& covers) {
    gLiveShow.fullScreen = true;
    gLiveShow.fullScreenCovers = covers;
}

void ClearShowFullScreen() {
    gLiveShow.fullScreen = false;
}

void SetShowFullScreenCovers(const Rect& covers) {
    gLiveShow.fullScreenCovers = covers;
}

void SetShowFullScreenHidesMenuBar(bool hides) {
    gLiveShow.fullScreenHidesMenuBar = hides;
}

void SetShowScreenLost(const Rect& lost) {
    gLiveShow.screenLostMidShow = lost;
}

void SetShowPlaceBeforeFullScreen(const Rect& place) {
    gLiveShow.placeBeforeFullScreen = place;
}

void AddShowHiddenWindow(WindowReference reference) {
    gLiveShow.windowsHiddenForFullScreen.push_back(reference);
}

void RemoveShowHiddenWindow(WindowReference reference) {
    std::erase(gLiveShow.windowsHiddenForFullScreen, reference);
}

void ClearShowHiddenWindows() {
    gLiveShow.windowsHiddenForFullScreen.clear();
}
