// The quick look at a movie or sound file before it is played: the container is opened and its streams
// read far enough to know their codecs, the pictures' size and the duration. Files are untrusted, so the
// reading is bounded in bytes and time.
#include "platform/media_players.h"

#include "qt/ffmpeg_library.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>

namespace {

// Answers whether a media file or a block of bytes can be played, and with what picture size,
// frame timing and duration, by letting FFmpeg open it as a container. Both entry points allocate
// the format context themselves so that Limit can bound it before opening, then hand the opened
// context to Inspect and close it afterwards. For bytes in memory, ReadMemory and SeekMemory stand
// in for a file and share a MemoryReader as their position.
constexpr int64_t kProbeBytes = 1 << 20;
constexpr int64_t kAnalyzeMicroseconds = 2 * AV_TIME_BASE;
constexpr int kIoBufferSize = 4096;

void Quiet() {
    // The static's initialiser runs on the first call only, so the process-wide log level is set
    // once.
    static const bool once = [] {
        FFmpeg().av_log_set_level(AV_LOG_QUIET);
        return true;
    }();
    (void)once;
}

// What the opened container holds; the context is the caller's to close.
OSErr Inspect(AVFormatContext* context, MediaFileInfo* info) {
    if (FFmpeg().avformat_find_stream_info(context, nullptr) < 0) return mediaUnplayableErr;
    // Results gather in a local, so the caller's info stays untouched when the probe fails.
    MediaFileInfo found;
    for (unsigned i = 0; i < context->nb_streams; ++i) {
        const AVCodecParameters* codec = context->streams[i]->codecpar;
        // A stream FFmpeg has no decoder for counts as absent; a file with only such streams is
        // unplayable.
        if (!codec || !FFmpeg().avcodec_find_decoder(codec->codec_id)) continue;
        if (codec->codec_type == AVMEDIA_TYPE_VIDEO && !found.hasVideo) {
            // Cover art is stored as a video stream; skipping it keeps a song with a picture a
            // sound file.
            if (context->streams[i]->disposition & AV_DISPOSITION_ATTACHED_PIC) continue;
            if (codec->width <= 0 || codec->height <= 0 || codec->width > 16384 || codec->height > 16384)
                continue;
            found.hasVideo = true;
            found.width = codec->width;
            found.height = codec->height;
            const AVStream* stream = context->streams[i];
            // FFmpeg leaves the count at 0 when the container doesn't state it, so 0 means unknown
            // here.
            found.frameCount = std::max<int64_t>(stream->nb_frames, 0);
            found.timeBaseNum = stream->time_base.num;
            found.timeBaseDen = stream->time_base.den;
            found.frameRateNum = stream->avg_frame_rate.num;
            found.frameRateDen = stream->avg_frame_rate.den;
        } else if (codec->codec_type == AVMEDIA_TYPE_AUDIO) {
            found.hasAudio = true;
        }
    }
    if (!found.hasVideo && !found.hasAudio) return mediaUnplayableErr;
    // The context's duration is in microseconds: 2,500,000 becomes 2500 ms. An unknown or
    // non-positive one leaves the field at its default.
    if (context->duration > 0 && context->duration != AV_NOPTS_VALUE)
        found.durationMs = std::min<int64_t>(context->duration / 1000, INT64_C(1) << 40);
    if (info) *info = found;
    return noErr;
}

void Limit(AVFormatContext* context) {
    context->probesize = kProbeBytes;
    context->max_analyze_duration = kAnalyzeMicroseconds;
}

struct MemoryReader {
    const UInt8* data;
    size_t size;
    size_t at;
};

// Copies what is left, up to the amount wanted: 10,000 bytes asked for 4096 at a time come as
// 4096, 4096 and 1808, then end of file.
int ReadMemory(void* opaque, uint8_t* buffer, int wanted) {
    auto* reader = static_cast<MemoryReader*>(opaque);
    const size_t left = reader->size - reader->at;
    if (left == 0) return AVERROR_EOF;
    const size_t count = std::min(left, size_t(wanted));
    std::memcpy(buffer, reader->data + reader->at, count);
    reader->at += count;
    return int(count);
}

int64_t SeekMemory(void* opaque, int64_t offset, int whence) {
    auto* reader = static_cast<MemoryReader*>(opaque);
    // A size query, not a move: the position stays where it is.
    if (whence & AVSEEK_SIZE) return int64_t(reader->size);
    int64_t base = 0;
    switch (whence & ~AVSEEK_FORCE) {
    case SEEK_SET:
        base = 0;
        break;
    case SEEK_CUR:
        base = int64_t(reader->at);
        break;
    case SEEK_END:
        base = int64_t(reader->size);
        break;
    default:
        return -1;
    }
    // Bounding the offset first keeps the addition below from overflowing.
    if (offset > int64_t(reader->size) || offset < -int64_t(reader->size)) return -1;
    const int64_t target = base + offset;
    // With 100 bytes and the position at 40, a relative seek of -50 gives -10 and is refused; the
    // position only changes on success. Seeking exactly to the end is allowed.
    if (target < 0 || target > int64_t(reader->size)) return -1;
    reader->at = size_t(target);
    return target;
}

} // namespace

OSErr ProbeMediaFile(const std::string& path, MediaFileInfo* info) {
    if (FakeMediaPlayersInUse()) return ProbeFakeMediaFile(path, info);
    struct stat status {};
    if (path.empty() || ::stat(path.c_str(), &status) != 0) return fnfErr;
    if (!S_ISREG(status.st_mode)) return mediaUnplayableErr;
    if (!FFmpegReady()) return mediaUnplayableErr;
    Quiet();
    AVFormatContext* context = FFmpeg().avformat_alloc_context();
    if (!context) return mediaUnplayableErr;
    Limit(context);
    // A playlist inside the file may name other files; it may not reach the network.
    AVDictionary* options = nullptr;
    FFmpeg().av_dict_set(&options, "protocol_whitelist", "file", 0);
    const int opened = FFmpeg().avformat_open_input(&context, path.c_str(), nullptr, &options);
    // Opening leaves the options it did not use in the dictionary, so it is freed whether or not
    // the opening worked.
    FFmpeg().av_dict_free(&options);
    // A failed opening has already freed the context, so there is nothing to close.
    if (opened < 0) return mediaUnplayableErr;
    const OSErr result = Inspect(context, info);
    FFmpeg().avformat_close_input(&context);
    return result;
}

OSErr ProbeMediaBytes(const UInt8* data, size_t size, MediaFileInfo* info) {
    if (!data || size == 0 || !FFmpegReady()) return mediaUnplayableErr;
    Quiet();
    // Lives on the stack: the I/O context points at it, so that must be freed before this function
    // returns.
    MemoryReader reader{data, size, 0};
    auto* buffer = static_cast<uint8_t*>(FFmpeg().av_malloc(kIoBufferSize));
    if (!buffer) return mediaUnplayableErr;
    AVIOContext* io =
        FFmpeg().avio_alloc_context(buffer, kIoBufferSize, 0, &reader, ReadMemory, nullptr, SeekMemory);
    if (!io) {
        FFmpeg().av_free(buffer);
        return mediaUnplayableErr;
    }
    AVFormatContext* context = FFmpeg().avformat_alloc_context();
    OSErr result = mediaUnplayableErr;
    if (context) {
        Limit(context);
        context->pb = io;
        // Marks the I/O context as ours, so closing the input leaves it for the cleanup below.
        context->flags |= AVFMT_FLAG_CUSTOM_IO;
        // Opening frees the context on failure.
        AVDictionary* options = nullptr;
        FFmpeg().av_dict_set(&options, "protocol_whitelist", "", 0);
        const int opened = FFmpeg().avformat_open_input(&context, nullptr, nullptr, &options);
        FFmpeg().av_dict_free(&options);
        if (opened >= 0) {
            result = Inspect(context, info);
            FFmpeg().avformat_close_input(&context);
        }
    }
    // Freed through the I/O context, not the local pointer, because FFmpeg may have replaced the
    // buffer while probing; freeing the context does not free its buffer.
    FFmpeg().av_freep(&io->buffer);
    FFmpeg().avio_context_free(&io);
    return result;
}
