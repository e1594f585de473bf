// Preview pictures of picture and movie files, made at once or on one worker thread. Pictures are read by
// the toolkit's image readers at the preview's size; a movie's poster (an attached picture) or else its
// first frame is decoded with FFmpeg within a fixed number of packets. Results are PNG picture data.
#include "platform/preview_pictures.h"

#include "platform/media_players.h"
#include "platform/memory.h"
#include "qt/state_resets.h"

#include "qt/ffmpeg_library.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <thread>

namespace {

// Without a requested size, a preview is shrunk until neither side exceeds 4096. A picture or
// movie frame over 16384 on either side is refused outright.
constexpr int kLargestSide = 4096;
constexpr int kLargestSource = 16384;
// Packets of all streams count, so sound that comes ahead of the first picture uses up the
// allowance too.
constexpr int kMostPackets = 400;
constexpr int64_t kProbeBytes = 1 << 20;

struct Made {
    OSErr result = noErr;
    QByteArray png;
};

// Fits natural into the box with its proportions kept, enlarging as well as shrinking: 1920 by
// 1080 in 128 by 128 gives 128 by 72. A width or height of zero or less means no box, and then
// only a size beyond the limit is reduced, such as 8000 by 6000 to 4096 by 3072.
QSize Fitted(QSize natural, int width, int height) {
    if (width <= 0 || height <= 0) {
        if (natural.width() > kLargestSide || natural.height() > kLargestSide)
            natural = natural.scaled(kLargestSide, kLargestSide, Qt::KeepAspectRatio);
    } else {
        natural = natural.scaled(width, height, Qt::KeepAspectRatio);
    }
    // A long thin picture can round to nothing: 4000 by 10 in a box of 100 by 100 scales to 100 by
    // 0, which becomes 100 by 1 here.
    return natural.expandedTo(QSize(1, 1));
}

// Writes result only on failure, so the caller must pass one that already holds noErr.
QImage ReadPicture(const QString& path, int width, int height, OSErr* result) {
    QImageReader reader(path);
    reader.setAutoTransform(true);
    // The reader tells the size without decoding the pixels, so an oversized picture is refused
    // before memory is spent on it. A format that can't tell its size is refused as well.
    const QSize natural = reader.size();
    if (!reader.canRead() || !natural.isValid() || natural.isEmpty() || natural.width() > kLargestSource ||
        natural.height() > kLargestSource) {
        *result = ioErr;
        return {};
    }
    reader.setScaledSize(Fitted(natural, width, height));
    QImage image = reader.read();
    if (image.isNull()) *result = ioErr;
    return image;
}

// Frees what the decoding of one movie holds, whichever way it ends.
struct MovieDecoding {
    // ReadMovieFrame builds this only after FFmpegReady(), because the initialisers already call
    // into the library. Pointers not yet filled stay null, which the free functions accept, so a
    // return at any stage releases just what exists by then.
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVFrame* frame = FFmpeg().av_frame_alloc();
    AVPacket* packet = FFmpeg().av_packet_alloc();
    ~MovieDecoding() {
        FFmpeg().av_packet_free(&packet);
        FFmpeg().av_frame_free(&frame);
        FFmpeg().avcodec_free_context(&codec);
        FFmpeg().avformat_close_input(&format);
    }
    // True once a frame came out of the decoder.
    bool Receive() { return FFmpeg().avcodec_receive_frame(codec, frame) == 0; }
};

// The poster (an attached picture stream) when the movie has one, else its first video stream; -1 without.
int PreviewStream(const AVFormatContext* format, bool* poster) {
    int first = -1;
    for (unsigned i = 0; i < format->nb_streams; ++i) {
        const AVStream* stream = format->streams[i];
        const AVCodecParameters* codec = stream->codecpar;
        // Streams without a decoder are passed over, so the caller can look up a decoder for the
        // index it gets.
        if (!codec || codec->codec_type != AVMEDIA_TYPE_VIDEO ||
            !FFmpeg().avcodec_find_decoder(codec->codec_id))
            continue;
        // A poster wins even when it comes after an ordinary video stream, which is why the search
        // doesn't stop at the first one.
        if (stream->disposition & AV_DISPOSITION_ATTACHED_PIC) {
            *poster = true;
            return int(i);
        }
        if (first < 0) first = int(i);
    }
    *poster = false;
    return first;
}

// The result holds the failure code from the start and turns to noErr only once the frame is
// converted, so each early return reports mediaUnplayableErr.
QImage ReadMovieFrame(const std::string& path, int width, int height, OSErr* result) {
    *result = mediaUnplayableErr;
    if (!FFmpegReady()) return {};
    // The initialiser of a static runs once, even when the worker and the calling thread get here
    // together.
    static const bool quiet = [] {
        FFmpeg().av_log_set_level(AV_LOG_QUIET);
        return true;
    }();
    (void)quiet;
    MovieDecoding d;
    if (!d.frame || !d.packet) return {};
    d.format = FFmpeg().avformat_alloc_context();
    if (!d.format) return {};
    // Set before opening, since the probing done there and in avformat_find_stream_info obeys
    // these limits: 1048576 bytes, and two seconds of media.
    d.format->probesize = kProbeBytes;
    d.format->max_analyze_duration = 2 * AV_TIME_BASE;
    // On failure this call frees the context and sets d.format to null, so the destructor has
    // nothing left to close.
    if (FFmpeg().avformat_open_input(&d.format, path.c_str(), nullptr, nullptr) < 0) return {};
    if (FFmpeg().avformat_find_stream_info(d.format, nullptr) < 0) return {};
    bool poster = false;
    const int index = PreviewStream(d.format, &poster);
    if (index < 0) return {};
    const AVStream* stream = d.format->streams[index];
    d.codec = FFmpeg().avcodec_alloc_context3(FFmpeg().avcodec_find_decoder(stream->codecpar->codec_id));
    if (!d.codec || FFmpeg().avcodec_parameters_to_context(d.codec, stream->codecpar) < 0) return {};
    // Decoding on several threads can hold frames back until more packets arrive; with one thread
    // the first frame comes out as early as the codec allows.
    d.codec->thread_count = 1;
    if (FFmpeg().avcodec_open2(d.codec, nullptr, nullptr) < 0) return {};
    bool got = false;
    if (poster) {
        // The stream itself holds the attached picture as one packet, so nothing more is read from
        // the file.
        got = FFmpeg().avcodec_send_packet(d.codec, &stream->attached_pic) >= 0 && d.Receive();
    } else {
        for (int packets = 0;
             !got && packets < kMostPackets && FFmpeg().av_read_frame(d.format, d.packet) >= 0; ++packets) {
            // A packet the decoder refuses is skipped rather than ending the search, as a later
            // one may still give a frame.
            if (d.packet->stream_index == index && FFmpeg().avcodec_send_packet(d.codec, d.packet) >= 0)
                got = d.Receive();
            // Each packet read holds a reference to its data, whichever stream it belongs to, and
            // must give it up before the next read.
            FFmpeg().av_packet_unref(d.packet);
        }
        // A null packet tells the decoder that no more input follows, so it hands out a frame it
        // was still holding back. Very short movies can depend on this.
        if (!got && FFmpeg().avcodec_send_packet(d.codec, nullptr) >= 0) got = d.Receive();
    }
    const AVFrame* frame = d.frame;
    if (!got || frame->width <= 0 || frame->height <= 0 || frame->width > kLargestSource ||
        frame->height > kLargestSource)
        return {};
    const QSize size = Fitted(QSize(frame->width, frame->height), width, height);
    // One pass converts the pixel format and resizes. On a little-endian machine, BGRA is the byte
    // order in which Format_ARGB32 lies in memory, so the rows go straight into the image.
    SwsContext* scale =
        FFmpeg().sws_getContext(frame->width, frame->height, AVPixelFormat(frame->format), size.width(),
                                size.height(), AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!scale) return {};
    QImage image(size, QImage::Format_ARGB32);
    uint8_t* planes[4] = {image.bits(), nullptr, nullptr, nullptr};
    int strides[4] = {int(image.bytesPerLine()), 0, 0, 0};
    const int rows =
        FFmpeg().sws_scale(scale, frame->data, frame->linesize, 0, frame->height, planes, strides);
    FFmpeg().sws_freeContext(scale);
    if (rows <= 0) return {};
    *result = noErr;
    return image;
}

// Uses neither gFake nor the queue, so it can run on the worker and on the calling thread at once.
// A missing file is reported as fnfErr before a reader or decoder is tried.
Made MakeReal(const std::string& path, PreviewSource source, int width, int height) {
    Made made;
    const QString name = QString::fromUtf8(path.c_str());
    if (path.empty() || !QFile::exists(name)) {
        made.result = fnfErr;
        return made;
    }
    const QImage image = source == PreviewSource::kPicture
                             ? ReadPicture(name, width, height, &made.result)
                             : ReadMovieFrame(path, width, height, &made.result);
    if (made.result != noErr) return made;
    QBuffer buffer(&made.png);
    buffer.open(QIODevice::WriteOnly);
    // Replacing the whole record also drops bytes already written, so a failed result carries no
    // partial PNG.
    if (!image.save(&buffer, "PNG")) made = Made{ioErr, {}};
    return made;
}

// ---- The fake ----
struct Fake {
    bool on = false;
    bool hold = false;
    // Maps a path to whether it decodes. A path not listed counts as a missing file.
    std::map<std::string, bool> files;
    SInt32 decodes = 0;
};
Fake gFake;

Made MakeFake(const std::string& path, PreviewSource source, int width, int height) {
    // Counted before the lookup, so attempts on missing and undecodable files are included.
    ++gFake.decodes;
    const auto file = gFake.files.find(path);
    if (file == gFake.files.end()) return Made{fnfErr, {}};
    if (!file->second)
        return Made{source == PreviewSource::kPicture ? OSErr(ioErr) : OSErr(mediaUnplayableErr), {}};
    QImage image(Fitted(QSize(64, 48), width, height), QImage::Format_RGB32);
    // The colour is derived from the path, so previews of different files can be told apart while
    // the same file keeps its colour.
    image.fill(QColor::fromRgb(qHash(QString::fromUtf8(path.c_str())) | 0xFF000000u));
    Made made;
    QBuffer buffer(&made.png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return made;
}

Made Make(const std::string& path, PreviewSource source, int width, int height) {
    return gFake.on ? MakeFake(path, source, width, height) : MakeReal(path, source, width, height);
}

PicHandle ToPicture(const Made& made) {
    if (made.result != noErr || made.png.isEmpty()) return nullptr;
    PicHandle picture = NewHandle(Size(made.png.size()));
    if (picture) std::memcpy(*picture, made.png.constData(), size_t(made.png.size()));
    return picture;
}

// ---- The queue: real previews are made on the worker; the fake's on the calling thread ----
struct Job {
    PreviewTicket ticket;
    std::string path;
    PreviewSource source;
    int width, height;
};

// A ticket moves from jobs_ to running_ to done_, and mutex_ guards all of these. The lock is let
// go only while a preview is being made, so adding, asking and cancelling don't wait for a
// decoder.
class Worker {
  public:
    ~Worker() {
        {
            std::lock_guard lock(mutex_);
            // Set under the lock so that it can't slip in between the worker's check of its
            // condition and its going to sleep, which would leave join() waiting forever.
            stop_ = true;
            jobs_.clear();
        }
        wake_.notify_all();
        // A decode under way is not interrupted: the destructor waits for it, while the jobs still
        // queued were dropped above.
        if (thread_.joinable()) thread_.join();
    }
    void Add(Job job) {
        {
            std::lock_guard lock(mutex_);
            jobs_.push_back(std::move(job));
            // The thread starts with the first job, so a program that queues no real preview has
            // none.
            if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
        }
        wake_.notify_one();
    }
    bool Take(PreviewTicket ticket, Made* made) {
        std::lock_guard lock(mutex_);
        const auto found = done_.find(ticket);
        if (found == done_.end()) return false;
        *made = std::move(found->second);
        done_.erase(found);
        return true;
    }
    bool Waiting(PreviewTicket ticket) {
        std::lock_guard lock(mutex_);
        if (ticket == running_) return true;
        for (const Job& job : jobs_)
            if (job.ticket == ticket) return true;
        return false;
    }
    void Cancel(PreviewTicket ticket) {
        std::lock_guard lock(mutex_);
        std::erase_if(jobs_, [&](const Job& job) { return job.ticket == ticket; });
        done_.erase(ticket);
        // A running decode can't be stopped, so its ticket is marked and Run() throws the result
        // away when it arrives.
        if (ticket == running_) dropped_.insert(ticket);
    }
    void CancelAll() {
        std::lock_guard lock(mutex_);
        jobs_.clear();
        done_.clear();
        if (running_) dropped_.insert(running_);
    }

  private:
    void Run() {
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
            if (stop_) return;
            Job job = std::move(jobs_.front());
            jobs_.pop_front();
            // Set under the same lock that removed the job from the queue, so Waiting() finds the
            // ticket in one place or the other.
            running_ = job.ticket;
            lock.unlock();
            Made made = MakeReal(job.path, job.source, job.width, job.height);
            lock.lock();
            running_ = 0;
            // Erasing tells whether the ticket was cancelled meanwhile and clears the mark in the
            // same step. The result is stored before the lock is released, so an uncancelled
            // ticket is not missing from both running_ and done_.
            if (!dropped_.erase(job.ticket)) done_[job.ticket] = std::move(made);
        }
    }
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::map<PreviewTicket, Made> done_;
    std::set<PreviewTicket> dropped_;
    // Zero means that no job is running, which is why QueuePreviewPicture doesn't hand out ticket
    // 0.
    PreviewTicket running_ = 0;
    bool stop_ = false;
    std::thread thread_;
};

Worker& TheWorker() {
    static Worker worker;
    return worker;
}

PreviewTicket gLastTicket = 0;
// The fake's results and held jobs need no lock, because the worker calls MakeReal directly and
// doesn't touch them.
std::map<PreviewTicket, Made> gFakeDone;
std::deque<Job> gFakeHeld;

} // namespace

// A null picture still makes the preview, so the caller can learn whether it works, and the handle
// is then disposed of here.
OSErr MakePreviewPicture(const std::string& path, PreviewSource source, SInt16 width, SInt16 height,
                         PicHandle* picture) {
    if (picture) *picture = nullptr;
    const Made made = Make(path, source, width, height);
    if (made.result != noErr) return made.result;
    PicHandle made_picture = ToPicture(made);
    if (!made_picture) return memFullErr;
    if (picture)
        *picture = made_picture;
    else
        DisposeHandle(made_picture);
    return noErr;
}

PreviewTicket QueuePreviewPicture(const std::string& path, PreviewSource source, SInt16 width,
                                  SInt16 height) {
    if (++gLastTicket == 0) ++gLastTicket;
    Job job{gLastTicket, path, source, width, height};
    if (!gFake.on)
        TheWorker().Add(std::move(job));
    else if (gFake.hold)
        gFakeHeld.push_back(std::move(job));
    else
        gFakeDone[job.ticket] = MakeFake(job.path, job.source, job.width, job.height);
    return gLastTicket;
}

// Returns false only while the ticket is still pending. True is final and gives the result up: a
// second call with the same ticket, like one that was never queued, answers true with paramErr.
bool TakeFinishedPreview(PreviewTicket ticket, PicHandle* picture, OSErr* result) {
    if (picture) *picture = nullptr;
    Made made;
    bool finished = false;
    if (gFake.on) {
        if (const auto found = gFakeDone.find(ticket); found != gFakeDone.end()) {
            made = std::move(found->second);
            gFakeDone.erase(found);
            finished = true;
        } else if (std::any_of(gFakeHeld.begin(), gFakeHeld.end(),
                               [&](const Job& job) { return job.ticket == ticket; })) {
            return false;
        }
    } else {
        finished = TheWorker().Take(ticket, &made);
        if (!finished && TheWorker().Waiting(ticket)) return false;
        // A job can finish between the two looks.
        if (!finished) finished = TheWorker().Take(ticket, &made);
    }
    if (!finished) made.result = paramErr;
    if (made.result == noErr) {
        PicHandle made_picture = ToPicture(made);
        if (!made_picture) made.result = memFullErr;
        if (picture)
            *picture = made_picture;
        else if (made_picture)
            DisposeHandle(made_picture);
    }
    if (result) *result = made.result;
    return true;
}

void CancelPreviewPicture(PreviewTicket ticket) {
    if (gFake.on) {
        gFakeDone.erase(ticket);
        std::erase_if(gFakeHeld, [&](const Job& job) { return job.ticket == ticket; });
        return;
    }
    TheWorker().Cancel(ticket);
}

// The ticket counter is not reset here or in ResetPreviewPictures, so a ticket from before doesn't
// soon match a new job.
void UseFakePreviewDecoder() {
    TheWorker().CancelAll();
    gFake = Fake{};
    gFake.on = true;
    gFakeDone.clear();
    gFakeHeld.clear();
}

void AddFakePreviewFile(const std::string& path, bool decodes) {
    gFake.files[path] = decodes;
}

// Releasing makes the held jobs in the order they were queued, against the fake files as they are
// listed at that moment.
void HoldFakePreviews(bool hold) {
    gFake.hold = hold;
    if (hold) return;
    while (!gFakeHeld.empty()) {
        const Job job = gFakeHeld.front();
        gFakeHeld.pop_front();
        gFakeDone[job.ticket] = MakeFake(job.path, job.source, job.width, job.height);
    }
}

SInt32 CountFakePreviewDecodes() {
    return gFake.decodes;
}

void ResetPreviewPictures() {
    TheWorker().CancelAll();
    gFake = Fake{};
    gFakeDone.clear();
    gFakeHeld.clear();
}
