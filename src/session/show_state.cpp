// The running show's writers.
#include "session/live_show.h"

#include <algorithm>
#include <utility>

// Readers see the one record gLiveShow through this const reference, while the functions below
// write to it directly, so a change shows at once through gShow. Each setter stores only its own
// part and triggers nothing else. constinit makes the binding happen at compile time, so static
// initializers elsewhere cannot meet an unbound reference.
constinit const ShowState& gShow = gLiveShow;

void SetShowMode(SInt16 mode) {
    gLiveShow.mode = mode;
}

void SetShowPaused(bool paused) {
    gLiveShow.paused = paused;
}

void MarkShowStarted(UInt32 tick) {
    gLiveShow.startedAt = tick;
}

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

void HoldFilesForShowEnd(const std::vector<std::string>& files, bool waited) {
    // Only ever raised here: a later call with false keeps an earlier true until the files are
    // taken.
    if (waited) gLiveShow.handedFilesWaited = true;
    std::vector<std::string>& held = gLiveShow.filesHandedDuringShow;
    for (const std::string& file : files)
        if (std::find(held.begin(), held.end(), file) == held.end()) held.push_back(file);
}

FilesHeldForShowEnd TakeFilesHeldForShowEnd() {
    FilesHeldForShowEnd taken{std::move(gLiveShow.filesHandedDuringShow), gLiveShow.handedFilesWaited};
    // A moved-from vector has unspecified contents, so it is emptied explicitly; a second take
    // then returns no files.
    gLiveShow.filesHandedDuringShow.clear();
    gLiveShow.handedFilesWaited = false;
    return taken;
}
