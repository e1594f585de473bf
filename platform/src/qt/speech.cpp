// Speech channels over the toolkit's text-to-speech service, or over the fake service of tests.
#include "platform/speech.h"
#include "qt_text.h"
#include "state_resets.h"

#include "platform/text_encoding.h"

#include <QCoreApplication>
#include <QTextToSpeech>
#include <QVoice>

#include <algorithm>
#include <memory>

struct SpeechChannelRecord {
    std::unique_ptr<QTextToSpeech> speech; // null on a fake channel
    // Stays empty on a real channel until SetSpeechVoice finds a voice; a fake one starts with the
    // first voice of its list.
    std::string voice;
    double rate = 0;
    double pitch = 0;
    bool fakeSpeaking = false; // a fake channel speaks until stopped
};

namespace {

struct FakeSpeech {
    bool inUse = false;
    std::vector<std::string> voices;
    FakeSpeechRecord said;
};

FakeSpeech& Fake() {
    static FakeSpeech fake;
    return fake;
}

} // namespace

// A fake channel still open stays a fake, since its null speech marks it and not the setting
// cleared here.
void ResetFakeSpeech() {
    Fake() = FakeSpeech{};
}

// An empty list stands for a machine without speech: IsSpeechAvailable then says no and
// NewSpeechChannel gives null.
void UseFakeSpeech(const std::vector<std::string>& voices) {
    Fake().inUse = true;
    Fake().voices = voices;
    Fake().said = {};
}

const FakeSpeechRecord& FakeSpeechSaid() {
    return Fake().said;
}

bool IsSpeechAvailable() {
    if (Fake().inUse) return !Fake().voices.empty();
    // Without an application object the answer is no, and the engines are not asked for.
    return QCoreApplication::instance() && !QTextToSpeech::availableEngines().isEmpty();
}

SpeechChannel NewSpeechChannel() {
    if (!IsSpeechAvailable()) return nullptr;
    // front() needs a voice in the list, which the check of IsSpeechAvailable above has made sure
    // of.
    if (Fake().inUse) return new SpeechChannelRecord{nullptr, Fake().voices.front(), 0, 0, false};
    auto speech = std::make_unique<QTextToSpeech>();
    // An engine that is listed but cannot start (no speech daemon, say) is as good as none.
    if (speech->state() == QTextToSpeech::Error) return nullptr;
    return new SpeechChannelRecord{std::move(speech), {}, 0, 0, false};
}

// Deleting the record ends its QTextToSpeech with it, and null is accepted.
void DisposeSpeechChannel(SpeechChannel channel) {
    delete channel;
}

// The text is Mac Roman, measured in bytes by length, and needs no ending zero. A length of 0 is
// accepted as long as the text pointer is not null.
OSErr SpeakText(SpeechChannel channel, const void* text, SInt32 length) {
    if (!channel) return speechUnavailableErr;
    if (!text || length < 0) return paramErr;
    const std::string_view bytes(static_cast<const char*>(text), size_t(length));
    if (!channel->speech) {
        FakeSpeechRecord& said = Fake().said;
        // The new record is built in full before it replaces the old one, so spoken + 1 still
        // reads the old count: after two calls the third writes 3.
        said = {MacRomanToUtf8(bytes), channel->voice, channel->rate, channel->pitch, said.spoken + 1};
        channel->fakeSpeaking = true;
        return noErr;
    }
    // say() returns while the speech is still under way; IsSpeaking tells when it is over.
    channel->speech->say(QStringFromMacRoman(bytes));
    if (channel->speech->state() == QTextToSpeech::Error) return speechUnavailableErr;
    return noErr;
}

// A fake channel never finishes by itself, so a test has to call StopSpeech before this turns
// false.
bool IsSpeaking(SpeechChannel channel) {
    if (channel && !channel->speech) return channel->fakeSpeaking;
    return channel && channel->speech->state() == QTextToSpeech::Speaking;
}

void StopSpeech(SpeechChannel channel) {
    if (!channel) return;
    channel->fakeSpeaking = false;
    if (channel->speech) channel->speech->stop();
}

std::vector<std::string> SpeechVoiceNames() {
    if (Fake().inUse) return Fake().voices;
    std::vector<std::string> names;
    if (!IsSpeechAvailable()) return names;
    // Voices can only be asked of a speech object, so one is made for the question and dropped
    // again.
    QTextToSpeech speech;
    for (const QVoice& voice : speech.availableVoices())
        names.push_back(voice.name().toStdString());
    return names;
}

// Takes the first voice whose name matches exactly; when none does, the channel keeps the voice it
// had.
bool SetSpeechVoice(SpeechChannel channel, const std::string& name) {
    if (!channel) return false;
    if (!channel->speech) {
        // The list as it is now counts, not the one in force when the channel was opened.
        const auto& voices = Fake().voices;
        if (std::find(voices.begin(), voices.end(), name) == voices.end()) return false;
        channel->voice = name;
        return true;
    }
    for (const QVoice& voice : channel->speech->availableVoices()) {
        if (voice.name().toStdString() != name) continue;
        channel->speech->setVoice(voice);
        channel->voice = name;
        return true;
    }
    return false;
}

void SetSpeechRate(SpeechChannel channel, double rate) {
    if (!channel) return;
    // Held to the range the toolkit takes, with 0 as the normal rate: 1.5 becomes 1. The held
    // value is also what a fake channel reports as said.
    channel->rate = std::clamp(rate, -1.0, 1.0);
    if (channel->speech) channel->speech->setRate(channel->rate);
}

void SetSpeechPitch(SpeechChannel channel, double pitch) {
    if (!channel) return;
    channel->pitch = std::clamp(pitch, -1.0, 1.0);
    if (channel->speech) channel->speech->setPitch(channel->pitch);
}
