// The writer of exported frames: a bounded queue of frame buffers made once, a thread that encodes them (a
// MOV through FFmpeg, or PNG and JPEG pictures through the toolkit's image writer), and the fake of tests.
#include "platform/movie_writer.h"

#include "state_resets.h"

#include "qt/colour_planes.h"
#include "qt/ffmpeg_library.h"

#include <QImage>
#include <QSaveFile>
#include <QString>

#include <malloc.h>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <set>
#include <thread>

namespace {

struct FrameSlot {
    std::vector<UInt32> pixels;
    std::string name;
};

// What FFmpeg keeps for one movie.
struct MovieEncoder {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVStream* stream = nullptr;
    // The colour planes handed to the encoder, made once and filled from each frame in turn.
    AVFrame* picture = nullptr;
    AVPacket* packet = nullptr;
    SInt64 frameNumber = 0;
    std::string writingPath;
};

struct FakeWriters {
    bool inUse = false;
    OSErr failOpen = noErr;
    SInt32 failAtFrame = -1;
    std::vector<FakeFrameFile> files;
    std::set<MovieWriterRecord*> open;
};
FakeWriters& Fakes() {
    static FakeWriters fakes;
    return fakes;
}

} // namespace

struct MovieWriterRecord {
    MovieWriterSettings settings;
    bool fake = false;
    size_t fakeIndex = 0;
    std::vector<FrameSlot> buffers;
    // The buffers from head on, `waiting` of them, hold frames the thread has still to write.
    size_t head = 0;
    size_t waiting = 0;
    bool closing = false;
    OSErr error = noErr;
    std::mutex mutex;
    std::condition_variable wake, room;
    std::thread thread;
    MovieEncoder movie;
};

namespace {

// Sends a picture (null: the end) to the encoder and writes every packet it gives back.
OSErr EncodeAndWrite(MovieEncoder& m, const AVFrame* picture, SInt32 frameUnits) {
    if (FFmpeg().avcodec_send_frame(m.codec, picture) < 0) return movieWriterFailedErr;
    for (;;) {
        const int got = FFmpeg().avcodec_receive_packet(m.codec, m.packet);
        if (got == AVERROR(EAGAIN) || got == AVERROR_EOF) return noErr;
        if (got < 0) return movieWriterFailedErr;
        m.packet->duration = frameUnits;
        FFmpeg().av_packet_rescale_ts(m.packet, m.codec->time_base, m.stream->time_base);
        m.packet->stream_index = m.stream->index;
        if (FFmpeg().av_interleaved_write_frame(m.format, m.packet) < 0) return movieWriterFailedErr;
    }
}

// The frame's colour planes are made straight from the slot's pixels into the encoder's picture: nothing is
// allocated for a frame.
OSErr WriteMovieFrame(MovieWriterRecord* w, const FrameSlot& slot) {
    MovieEncoder& m = w->movie;
    if (FFmpeg().av_frame_make_writable(m.picture) < 0) return movieWriterFailedErr;
    const ColourPlanes planes{m.picture->data[0], m.picture->data[1], m.picture->data[2],
                              m.picture->linesize[0], m.picture->linesize[1]};
    ConvertToColourPlanes(slot.pixels.data(), w->settings.width, w->settings.width, w->settings.height,
                          planes);
    m.picture->pts = m.frameNumber * w->settings.frameUnits;
    ++m.frameNumber;
    return EncodeAndWrite(m, m.picture, w->settings.frameUnits);
}

// A picture replaces a file of its name only once it is written whole.
OSErr WritePicture(const MovieWriterRecord* w, const FrameSlot& slot) {
    const QImage image(reinterpret_cast<const uchar*>(slot.pixels.data()), w->settings.width,
                       w->settings.height, w->settings.width * 4, QImage::Format_RGB32);
    QSaveFile file(QString::fromStdString(slot.name));
    if (!file.open(QIODevice::WriteOnly)) return movieWriterFailedErr;
    const bool png = w->settings.kind == FrameFileKind::kPngSequence;
    if (!image.save(&file, png ? "PNG" : "JPEG", png ? -1 : 90)) return movieWriterFailedErr;
    return file.commit() ? OSErr(noErr) : OSErr(movieWriterFailedErr);
}

OSErr WriteSlot(MovieWriterRecord* w, const FrameSlot& slot) {
    return w->settings.kind == FrameFileKind::kMovie ? WriteMovieFrame(w, slot) : WritePicture(w, slot);
}

void FreeEncoder(MovieEncoder& m) {
    if (m.format && m.format->pb) FFmpeg().avio_closep(&m.format->pb);
    FFmpeg().avformat_free_context(m.format);
    FFmpeg().avcodec_free_context(&m.codec);
    FFmpeg().av_frame_free(&m.picture);
    FFmpeg().av_packet_free(&m.packet);
    m.format = nullptr;
}

OSErr OpenEncoder(MovieWriterRecord* w) {
    FFmpeg().av_log_set_level(AV_LOG_QUIET);
    const MovieWriterSettings& s = w->settings;
    MovieEncoder& m = w->movie;
    m.writingPath = s.path + ".writing";
    if (FFmpeg().avformat_alloc_output_context2(&m.format, nullptr, "mov", m.writingPath.c_str()) < 0 ||
        !m.format)
        return movieWriterFailedErr;
    const AVCodec* encoder = FFmpeg().avcodec_find_encoder_by_name("libx264");
    if (!encoder) encoder = FFmpeg().avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    if (!encoder) return movieWriterFailedErr;
    m.stream = FFmpeg().avformat_new_stream(m.format, nullptr);
    m.codec = FFmpeg().avcodec_alloc_context3(encoder);
    m.picture = FFmpeg().av_frame_alloc();
    m.packet = FFmpeg().av_packet_alloc();
    if (!m.stream || !m.codec || !m.picture || !m.packet) return movieWriterFailedErr;
    m.codec->width = s.width;
    m.codec->height = s.height;
    m.codec->pix_fmt = AV_PIX_FMT_YUV420P;
    m.codec->time_base = AVRational{1, s.timeScale};
    FFmpeg().av_reduce(&m.codec->framerate.num, &m.codec->framerate.den, s.timeScale, s.frameUnits, 1 << 30);
    m.codec->gop_size = 60;
    // Without reordered frames every packet is one frame in order, which keeps the durations exact.
    m.codec->max_b_frames = 0;
    // As many threads as the machine has cores: on one, a full-HD movie was written slower than it plays.
    m.codec->thread_count = 0;
    if (m.format->oformat->flags & AVFMT_GLOBALHEADER) m.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    // The fastest preset keeps pace with a 60 Hz scroll; the pictures are plain text on still backgrounds.
    FFmpeg().av_opt_set(m.codec->priv_data, "preset", "ultrafast", 0);
    if (FFmpeg().avcodec_open2(m.codec, encoder, nullptr) < 0) return movieWriterFailedErr;
    if (FFmpeg().avcodec_parameters_from_context(m.stream->codecpar, m.codec) < 0)
        return movieWriterFailedErr;
    m.stream->time_base = m.codec->time_base;
    m.stream->avg_frame_rate = m.codec->framerate;
    if (FFmpeg().avio_open(&m.format->pb, m.writingPath.c_str(), AVIO_FLAG_WRITE) < 0) return ioErr;
    AVDictionary* options = nullptr;
    FFmpeg().av_dict_set_int(&options, "video_track_timescale", s.timeScale, 0);
    const int header = FFmpeg().avformat_write_header(m.format, &options);
    FFmpeg().av_dict_free(&options);
    if (header < 0) return movieWriterFailedErr;
    m.picture->format = AV_PIX_FMT_YUV420P;
    m.picture->width = s.width;
    m.picture->height = s.height;
    if (FFmpeg().av_frame_get_buffer(m.picture, 0) < 0) return movieWriterFailedErr;
    return noErr;
}

OSErr FinishEncoder(MovieWriterRecord* w) {
    MovieEncoder& m = w->movie;
    OSErr err = EncodeAndWrite(m, nullptr, w->settings.frameUnits);
    if (err == noErr && FFmpeg().av_write_trailer(m.format) < 0) err = movieWriterFailedErr;
    if (m.format->pb && FFmpeg().avio_closep(&m.format->pb) < 0 && err == noErr) err = ioErr;
    return err;
}

void RunWriterThread(MovieWriterRecord* w) {
    std::unique_lock lock(w->mutex);
    for (;;) {
        w->wake.wait(lock, [w] { return w->waiting > 0 || w->closing; });
        if (w->waiting == 0) return;
        const FrameSlot& slot = w->buffers[w->head];
        const bool failed = w->error != noErr;
        lock.unlock();
        // After an error the frames are let go unwritten, so that nothing waits for them.
        const OSErr err = failed ? OSErr(noErr) : WriteSlot(w, slot);
        lock.lock();
        if (err != noErr && w->error == noErr) w->error = err;
        w->head = (w->head + 1) % w->buffers.size();
        --w->waiting;
        w->room.notify_all();
    }
}

// ---- Fakes ----

void WriteFakeSlot(MovieWriterRecord* w) {
    FakeFrameFile& file = Fakes().files[w->fakeIndex];
    const FrameSlot& slot = w->buffers[w->head];
    w->head = (w->head + 1) % w->buffers.size();
    --w->waiting;
    if (w->error != noErr) return;
    if (Fakes().failAtFrame >= 0 && file.frames >= Fakes().failAtFrame) {
        w->error = movieWriterFailedErr;
        return;
    }
    ++file.frames;
    if (w->settings.kind != FrameFileKind::kMovie) file.names.push_back(slot.name);
    file.firstPixels.push_back(slot.pixels.empty() ? 0 : slot.pixels.front());
    file.lastPixels.push_back(slot.pixels.empty() ? 0 : slot.pixels.back());
    file.lastFrame = slot.pixels;
}

void DrainFake(MovieWriterRecord* w) {
    while (w->waiting > 0)
        WriteFakeSlot(w);
}

} // namespace

MovieWriter OpenMovieWriter(const MovieWriterSettings& settings, OSErr* err) {
    OSErr ignored = noErr;
    if (!err) err = &ignored;
    const bool movie = settings.kind == FrameFileKind::kMovie;
    if (settings.width <= 0 || settings.height <= 0 || settings.width > 16384 || settings.height > 16384 ||
        settings.timeScale <= 0 || settings.frameUnits <= 0 || settings.queueLength <= 0 ||
        (movie && (settings.path.empty() || settings.width % 2 || settings.height % 2))) {
        *err = paramErr;
        return nullptr;
    }
    if (Fakes().inUse && Fakes().failOpen != noErr) {
        *err = Fakes().failOpen;
        Fakes().failOpen = noErr;
        return nullptr;
    }
    auto w = std::make_unique<MovieWriterRecord>();
    w->settings = settings;
    w->buffers.resize(size_t(settings.queueLength));
    for (FrameSlot& slot : w->buffers) {
        slot.pixels.resize(size_t(settings.width) * size_t(settings.height));
        slot.name.reserve(settings.longestName);
    }
    if (Fakes().inUse) {
        w->fake = true;
        w->fakeIndex = Fakes().files.size();
        Fakes().files.push_back(FakeFrameFile{settings, {}, 0, {}, {}, false, {}});
        Fakes().open.insert(w.get());
        *err = noErr;
        return w.release();
    }
    if (movie) {
        // Without FFmpeg's libraries there is no encoder and nothing to free.
        if (!FFmpegReady()) {
            *err = movieWriterFailedErr;
            return nullptr;
        }
        *err = OpenEncoder(w.get());
        if (*err != noErr) {
            FreeEncoder(w->movie);
            std::error_code ignoredError;
            std::filesystem::remove(w->movie.writingPath, ignoredError);
            return nullptr;
        }
    }
    MovieWriterRecord* writer = w.release();
    writer->thread = std::thread(RunWriterThread, writer);
    *err = noErr;
    return writer;
}

OSErr HandFrameToWriter(MovieWriter w, CGrafPtr world, const char* fileName, bool waitForRoom) {
    if (!w || !world) return paramErr;
    if (fileName && std::strlen(fileName) > w->settings.longestName) return bdNamErr;
    size_t index = 0;
    {
        std::unique_lock lock(w->mutex);
        if (w->error != noErr) return w->error;
        if (w->waiting == w->buffers.size()) {
            if (!waitForRoom) return movieWriterBehindErr;
            if (w->fake)
                WriteFakeSlot(w);
            else
                w->room.wait(lock, [w] { return w->waiting < w->buffers.size(); });
            if (w->error != noErr) return w->error;
        }
        index = (w->head + w->waiting) % w->buffers.size();
    }
    // The slot is the caller's until it is counted as waiting: the thread reads only waiting buffers.
    FrameSlot& slot = w->buffers[index];
    const SInt32 width = w->settings.width, height = w->settings.height;
    Rect bounds{};
    GetPortBounds(world, &bounds);
    const SInt32 worldWidth = bounds.right - bounds.left, worldHeight = bounds.bottom - bounds.top;
    const UInt32* pixels = GetPixBaseAddr(world);
    const SInt32 rowBytes = GetPixRowBytes(world);
    const SInt32 columns = std::clamp(worldWidth, 0, width), rows = std::clamp(worldHeight, 0, height);
    if (columns < width || rows < height) std::fill(slot.pixels.begin(), slot.pixels.end(), 0xFF000000u);
    if (pixels) {
        for (SInt32 y = 0; y < rows; ++y) {
            const auto* from = reinterpret_cast<const UInt32*>(reinterpret_cast<const UInt8*>(pixels) +
                                                               size_t(y) * size_t(rowBytes));
            std::memcpy(slot.pixels.data() + size_t(y) * size_t(width), from, size_t(columns) * 4);
        }
    }
    slot.name.assign(fileName ? fileName : "");
    std::lock_guard lock(w->mutex);
    ++w->waiting;
    w->wake.notify_one();
    return noErr;
}

OSErr CloseMovieWriter(MovieWriter w) {
    if (!w) return noErr;
    OSErr err = noErr;
    if (w->fake) {
        DrainFake(w);
        Fakes().files[w->fakeIndex].closed = true;
        Fakes().open.erase(w);
        err = w->error;
    } else {
        {
            std::lock_guard lock(w->mutex);
            w->closing = true;
            w->wake.notify_one();
        }
        w->thread.join();
        err = w->error;
        if (w->settings.kind == FrameFileKind::kMovie) {
            const OSErr finished = FinishEncoder(w);
            if (err == noErr) err = finished;
            FreeEncoder(w->movie);
            std::error_code fileError;
            if (err == noErr) {
                std::filesystem::rename(w->movie.writingPath, w->settings.path, fileError);
                if (fileError) err = ioErr;
            }
            if (err != noErr) std::filesystem::remove(w->movie.writingPath, fileError);
        }
    }
    const bool fake = w->fake;
    delete w;
    // What the movie took (the frame buffers, and the encoder's pictures and threads: a few hundred
    // megabytes for a full-HD movie on a machine of many cores) goes back to the system now, rather than
    // staying with the program through the rest of the show.
    if (!fake) malloc_trim(0);
    return err;
}

void UseFakeMovieWriters() {
    Fakes().inUse = true;
}

const std::vector<FakeFrameFile>& FakeMovieWriterFiles() {
    return Fakes().files;
}

void DrainFakeMovieWriters() {
    for (MovieWriterRecord* w : Fakes().open)
        DrainFake(w);
}

void FailFakeMovieWriterOpen(OSErr err) {
    Fakes().failOpen = err;
}

void FailFakeMovieWriterAtFrame(SInt32 frame) {
    Fakes().failAtFrame = frame;
}

void ResetFakeMovieWriters() {
    // Writers still open belong to their owners; the fakes' settings and records go back to their start.
    const std::set<MovieWriterRecord*> open = Fakes().open;
    const std::vector<FakeFrameFile> files = Fakes().files;
    Fakes() = FakeWriters{};
    Fakes().open = open;
    if (!open.empty()) Fakes().files = files;
}
