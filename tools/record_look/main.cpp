// The record window of the running program on a machine without a camera or microphone, for a person (or
// a screenshot script) to look at: the recorder is the fake one, whose recordings are finished as real
// movies of a moving test pattern in the movies folder, so Record, Stop and Play show a recording made and
// played back in the window's monitor. With "queue", three such recordings are made first, put in the media
// list (the first playing in the prompter) and the media queue window is opened beside the record window.
// The recordings go to ~/Recordings. It prints the movies folder and "ready", and quits on SIGTERM like the
// program.
//   record_look [queue]
#include "foundation/app_paths.h"
#include "foundation/media_movies.h"
#include "media/media_list.h"
#include "media/media_windows.h"
#include "media/playing_media.h"
#include "platform/application.h"
#include "platform/capture.h"
#include "platform/resources.h"
#include "platform/single_instance.h"
#include "scroll/prompter_window.h"
#include "session/session_globals.h"
#include "shell/startup.h"

#include "../support/program_resources.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

std::string MoviesFolder() {
    std::string folder = GetAppPathFolder(kChosenMoviesSlot);
    if (folder.empty()) folder = GetAppPathFolder(15);
    return folder;
}

// A recording of the fake recorder, seconds long, in the movies folder; its path, empty when it failed.
std::string MakeRecording(const std::string& name, double seconds) {
    CaptureRequest request;
    request.path = JoinMediaPath(MoviesFolder(), name);
    request.video = true;
    OSErr err = noErr;
    Capture capture = StartCapture(request, &err);
    if (!capture) return {};
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    return StopCapture(capture) == noErr ? request.path : std::string();
}

} // namespace

int main(int argc, char** argv) {
    if (!StartLookPlatform(argc, argv)) return 1;
    UseFakeCapture();
    SetFakeCaptureMovies(true);
    SetFakeCaptureDevices(CaptureDeviceKind::kCamera, {{"pattern", "Test Pattern Camera"}});
    SetFakeCaptureDevices(CaptureDeviceKind::kMicrophone, {{"silence", "Silent Microphone"}});
    if (!StartUp()) return 1;
    // The recordings go to a folder of their own in the home folder, chosen as the operator's Folders…
    // button would.
    if (const char* home = std::getenv("HOME")) {
        const std::string folder = std::string(home) + "/Recordings";
        std::filesystem::create_directories(folder);
        ChangeMoviePath(folder);
    }
    std::printf("movies folder %s\n", MoviesFolder().c_str());
    if (argc > 1 && std::strcmp(argv[1], "queue") == 0) {
        // All three are made before the first plays, so none has ended by the time the window opens.
        std::vector<std::string> paths;
        for (const char* name : {"Take One.mov", "Take Two.mov", "Take Three.mov"}) {
            paths.push_back(MakeRecording(name, 5));
            if (paths.back().empty()) return 1;
        }
        for (const std::string& path : paths)
            LogMovie(path);
        OpenMediaQueueWindow();
    }
    OpenRecordWindow();
    std::printf("ready\n");
    std::fflush(stdout);
    RunApplicationEventLoop();
    EndLook();
    return 0;
}
