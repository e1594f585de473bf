// Opening FFmpeg's libraries by their names as built against (the major version in each name), once, and
// finding the program's calls in them.
#include "qt/ffmpeg_library.h"

#include <dlfcn.h>

#include <mutex>
#include <string>

namespace {

#define ORVALIS_TEXT(x) #x
#define ORVALIS_VERSION_TEXT(x) ORVALIS_TEXT(x)

// In the order they need each other: each library is opened with its symbols visible to the next.
constexpr const char* kLibraryNames[] = {
    "libavutil.so." ORVALIS_VERSION_TEXT(LIBAVUTIL_VERSION_MAJOR),
    "libswscale.so." ORVALIS_VERSION_TEXT(LIBSWSCALE_VERSION_MAJOR),
    "libavcodec.so." ORVALIS_VERSION_TEXT(LIBAVCODEC_VERSION_MAJOR),
    "libavformat.so." ORVALIS_VERSION_TEXT(LIBAVFORMAT_VERSION_MAJOR),
};

FFmpegCalls gCalls;
bool gReady = false;

bool Open() {
    void* libraries[std::size(kLibraryNames)] = {};
    for (size_t i = 0; i < std::size(kLibraryNames); ++i) {
        libraries[i] = dlopen(kLibraryNames[i], RTLD_NOW | RTLD_GLOBAL);
        if (!libraries[i]) return false;
    }
    auto find = [&](const char* name) -> void* {
        for (void* library : libraries)
            if (void* found = dlsym(library, name)) return found;
        return nullptr;
    };
    // The libraries stay open for the rest of the run: their codecs hold state that outlives any one use.
    bool all = true;
#define ORVALIS_FFMPEG_FIND(name)                                                                            \
    gCalls.name = reinterpret_cast<decltype(&::name)>(find(#name));                                          \
    all = all && gCalls.name;
    ORVALIS_FFMPEG_CALLS(ORVALIS_FFMPEG_FIND)
#undef ORVALIS_FFMPEG_FIND
    return all;
}

} // namespace

bool FFmpegReady() {
    static std::once_flag once;
    std::call_once(once, [] { gReady = Open(); });
    return gReady;
}

const FFmpegCalls& FFmpeg() {
    return gCalls;
}
