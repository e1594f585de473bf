// Sound channels over the toolkit's audio sink, one sink per playing sound fed from a buffer the channel
// owns, and the fake channels of tests.
#include "platform/clock.h"
#include "platform/sounds.h"
#include "state_resets.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>

#include <memory>
#include <set>

struct SoundChannelRecord {
    bool fake = false;
    // A fake's start on the clock and its sound's length; busy while the clock is between them.
    UInt64 startedAt = 0;
    UInt64 lengthMicros = 0;
    bool fakePlaying = false;
    // The sink pulls from the buffer, and the buffer reads the bytes in place, so they have to be
    // taken down in that order.
    std::unique_ptr<QAudioSink> sink;
    std::unique_ptr<QBuffer> buffer;
    QByteArray bytes;
};

namespace {

struct FakeSounds {
    bool inUse = false;
    bool noChannel = false;
    bool noStart = false;
    std::set<SoundChannelRecord*> open;
};
FakeSounds& Fakes() {
    static FakeSounds fakes;
    return fakes;
}

// A fake goes quiet by the clock alone: fakePlaying stays set after the sound's end, and the time
// passed since startedAt decides.
bool FakeBusy(const SoundChannelRecord* c) {
    return c->fakePlaying && MonotonicMicroseconds() - c->startedAt < c->lengthMicros;
}

} // namespace

SoundChannel NewSoundChannel() {
    // The kind of a channel is settled here for its whole life; switching the fakes on or off
    // later does not change channels already open.
    if (Fakes().inUse) {
        if (Fakes().noChannel) return nullptr;
        auto* c = new SoundChannelRecord;
        c->fake = true;
        Fakes().open.insert(c);
        return c;
    }
    if (QMediaDevices::defaultAudioOutput().isNull()) return nullptr;
    return new SoundChannelRecord;
}

void DisposeSoundChannel(SoundChannel channel) {
    if (!channel) return;
    // Members are destroyed last to first, which would take the bytes before the sink that reads
    // them; quieting first ends the sink, then the buffer.
    SoundChannelQuiet(channel);
    Fakes().open.erase(channel);
    delete channel;
}

// Starts a sound in place of the one playing. Bad parameters are turned away before anything is
// stopped, so the old sound plays on; any later failure leaves the channel quiet.
OSErr SoundChannelPlay(SoundChannel channel, const SoundPcm& sound) {
    if (!channel || sound.channels == 0 || sound.sampleRate == 0) return paramErr;
    SoundChannelQuiet(channel);
    // Samples of all channels lie in one run: 88200 samples in 2 channels are 44100 frames, which
    // at 22050 frames a second last 2000000 microseconds.
    const UInt64 frames = sound.samples.size() / sound.channels;
    if (channel->fake) {
        if (Fakes().noStart) return notEnoughHardwareErr;
        channel->startedAt = MonotonicMicroseconds();
        channel->lengthMicros = frames * 1000000 / sound.sampleRate;
        channel->fakePlaying = true;
        return noErr;
    }
    QAudioFormat format;
    format.setSampleRate(int(sound.sampleRate));
    format.setChannelCount(sound.channels);
    format.setSampleFormat(QAudioFormat::Int16);
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || !device.isFormatSupported(format)) return notEnoughHardwareErr;
    // A copy of the samples, so the caller may let go of its own while the sink is still playing.
    channel->bytes = QByteArray(reinterpret_cast<const char*>(sound.samples.data()),
                                qsizetype(sound.samples.size() * sizeof(SInt16)));
    channel->buffer = std::make_unique<QBuffer>(&channel->bytes);
    channel->buffer->open(QIODevice::ReadOnly);
    channel->sink = std::make_unique<QAudioSink>(device, format);
    channel->sink->start(channel->buffer.get());
    // start() returns nothing, so a device that would not open shows only in the sink's error.
    if (channel->sink->error() != QAudio::NoError) {
        SoundChannelQuiet(channel);
        return notEnoughHardwareErr;
    }
    return noErr;
}

bool SoundChannelBusy(SoundChannel channel) {
    if (!channel) return false;
    if (channel->fake) return FakeBusy(channel);
    if (!channel->sink) return false;
    // A sink that ran out of bytes stays idle; one that met an error has stopped.
    const QAudio::State state = channel->sink->state();
    // An idle sink with bytes still to read is only waiting for its next pull, so the sound is not
    // over; idle at the end of the buffer means it has finished.
    if (state == QAudio::IdleState && channel->buffer && !channel->buffer->atEnd()) return true;
    return state == QAudio::ActiveState || state == QAudio::SuspendedState;
}

// Also the way back to an empty channel before each new sound and before disposal; calling it on a
// quiet channel does no harm.
void SoundChannelQuiet(SoundChannel channel) {
    if (!channel) return;
    channel->fakePlaying = false;
    if (channel->sink) channel->sink->stop();
    channel->sink.reset();
    channel->buffer.reset();
    channel->bytes.clear();
}

void UseFakeSoundChannels() {
    Fakes().inUse = true;
}

void FailFakeSoundChannels(bool noChannel, bool noStart) {
    Fakes().noChannel = noChannel;
    Fakes().noStart = noStart;
}

SInt32 CountFakeSoundChannels() {
    return SInt32(Fakes().open.size());
}

SInt32 CountBusyFakeSoundChannels() {
    SInt32 busy = 0;
    for (SoundChannelRecord* c : Fakes().open)
        busy += FakeBusy(c) ? 1 : 0;
    return busy;
}

// The set of open fakes is kept, so the count still includes channels not yet disposed of.
void ResetFakeSoundChannels() {
    // Channels still open belong to their owners, which reset themselves; the fakes only stop being used.
    Fakes().inUse = false;
    Fakes().noChannel = false;
    Fakes().noStart = false;
}
