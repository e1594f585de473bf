// Starting the toolkit: one QApplication for the whole run, on X11 when a display is present and on the
// offscreen platform otherwise (tests, headless runs).
#include "platform/application.h"

#include "event_internal.h"

#include <QApplication>
#include <QGuiApplication>

#include <malloc.h>

#include <cstdlib>
#include <filesystem>

namespace {

// Made and destroyed by the calls below, never by the static destructors: a run that ends in exit() (the
// X server gone, a fuzzer's end) would tear Qt down after the libraries it uses had gone.
QApplication* gApplication = nullptr;
// QApplication keeps references to these for its whole life.
int gArgc = 0;
char** gArgv = nullptr;

// Blocks of 128 KB and more are mapped on their own and given back to the system as they are freed, for the
// whole run. Left to itself, the C library raises that size to the largest such block freed (a movie
// export's frame buffers: several megabytes), and from then on blocks below it come from the heap, where
// what is freed stays with the program: every export after the first ended several megabytes above the
// first, holding the frame and scroll buffers freed as the scroll stopped. Setting the size once keeps it
// where it starts.
void KeepLargeBlocksMapped() {
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
}

} // namespace

void InitPlatform(int argc, char** argv) {
    if (gApplication) return;
    KeepLargeBlocksMapped();
    // Windows are placed and read back in global coordinates, which Wayland does not allow; X11 runs
    // under XWayland too.
    if (!std::getenv("QT_QPA_PLATFORM")) {
        const char* display = std::getenv("DISPLAY");
        ::setenv("QT_QPA_PLATFORM", display && *display ? "xcb" : "offscreen", 1);
    }
    gArgc = argc;
    gArgv = argv;
    // Movies and sounds play through FFmpeg, which also probes them before they play, unless the user
    // has chosen another media backend.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    gApplication = new QApplication(gArgc, gArgv);
    QApplication::setApplicationName("Orvalis");
    QApplication::setQuitOnLastWindowClosed(false);
    InitWindowing();
}

bool IsPlatformStarted() {
    return gApplication != nullptr;
}

bool IsPlatformHeadless() {
    return gApplication && QGuiApplication::platformName() == QLatin1String("offscreen");
}

void ShutdownPlatform() {
    if (!gApplication) return;
    ShutdownWindowing();
    ReleasePaintedLines();
    delete gApplication;
    gApplication = nullptr;
}

void ShutdownPlatformAtExit() {
    if (!gApplication) return;
    ShutdownWindowing();
    ReleasePaintedLines();
}

std::string ApplicationFolder() {
    std::error_code ec;
    auto self = std::filesystem::canonical("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path().string() : self.parent_path().string();
}
