// Sounds: the decoder over good and damaged bytes, and the effect slots on fake channels under the fake
// clock (which slot a sound takes, what is refused, and when a slot is free again).
#include "foundation/media_movies.h"
#include "foundation/sound_effects.h"
#include "foundation/sound_resource.h"

#include "foundation/app_paths.h"
#include "foundation/error_dialog.h"
#include "platform/clock.h"
#include "platform/media_players.h"
#include "platform/memory.h"
#include "platform/resource_format.h"
#include "platform/resources.h"
#include "platform/sounds.h"
#include "support/temp_dir.h"
#include "support/wave_bytes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Bytes = std::vector<UInt8>;

void Be(Bytes& b, UInt32 v, int n) {
    for (int i = n - 1; i >= 0; --i)
        b.push_back(UInt8(v >> (8 * i)));
}

// A format 1 'snd ' with one buffer command pointing at a standard header of `length` 8-bit samples;
// stated overrides the header's stated length, offset the command's offset.
Bytes SndResource(UInt32 length, UInt32 rate, long stated = -1, long offset = -1) {
    Bytes b;
    Be(b, 1, 2), Be(b, 1, 2), Be(b, 5, 2), Be(b, 0x80, 4); // one modifier: sampled synthesizer
    Be(b, 1, 2);                                           // one command
    const UInt32 header = 2 + 2 + 6 + 2 + 8;
    Be(b, 0x8051, 2), Be(b, 0, 2), Be(b, offset < 0 ? header : UInt32(offset), 4);
    Be(b, 0, 4), Be(b, stated < 0 ? length : UInt32(stated), 4), Be(b, rate << 16, 4);
    Be(b, 0, 4), Be(b, 0, 4), b.push_back(0), b.push_back(60);
    for (UInt32 i = 0; i < length; ++i)
        b.push_back(UInt8(128 + (i % 16)));
    return b;
}

// A format 2 'snd ' with an extended header of `frames` 16-bit stereo frames; stated overrides the count.
Bytes ExtendedSnd(UInt32 frames, long stated = -1) {
    Bytes b;
    Be(b, 2, 2), Be(b, 0, 2), Be(b, 1, 2);
    Be(b, 0x8051, 2), Be(b, 0, 2), Be(b, 14, 4);
    Be(b, 0, 4), Be(b, 2, 4), Be(b, 22050u << 16, 4), Be(b, 0, 4), Be(b, 0, 4);
    b.push_back(0xFF), b.push_back(60), Be(b, stated < 0 ? frames : UInt32(stated), 4);
    b.insert(b.end(), 22, 0);
    Be(b, 16, 2);
    b.insert(b.end(), 14, 0);
    for (UInt32 i = 0; i < frames * 2; ++i)
        Be(b, i * 300, 2);
    return b;
}

TEST(SoundDecoder, GoodAndDamagedBytes) {
    struct Case {
        const char* what;
        Bytes bytes;
        OSErr err;
        UInt32 rate;
        UInt16 channels;
        size_t samples;
    } cases[] = {
        {"8-bit mono wave", WaveBytes(1, 1, 22050, 8, 100), noErr, 22050, 1, 100},
        {"16-bit stereo wave", WaveBytes(1, 2, 44100, 16, 50), noErr, 44100, 2, 100},
        {"standard 'snd '", SndResource(300, 11025), noErr, 11025, 1, 300},
        {"extended 'snd '", ExtendedSnd(40), noErr, 22050, 2, 80},
        {"extended frame count beyond the end", ExtendedSnd(40, 0x40000000), badSoundDataErr, 0, 0, 0},
        {"data longer than the file", WaveBytes(1, 1, 22050, 8, 100, 5000), badSoundDataErr, 0, 0, 0},
        {"compressed wave", WaveBytes(2, 1, 22050, 8, 100), badSoundDataErr, 0, 0, 0},
        {"rate of zero", WaveBytes(1, 1, 0, 8, 100), badSoundDataErr, 0, 0, 0},
        {"three channels", WaveBytes(1, 3, 22050, 8, 100), badSoundDataErr, 0, 0, 0},
        {"24-bit samples", WaveBytes(1, 1, 22050, 24, 100), badSoundDataErr, 0, 0, 0},
        {"no samples", WaveBytes(1, 1, 22050, 8, 0), badSoundDataErr, 0, 0, 0},
        {"header length beyond the end", SndResource(300, 11025, 0x7FFFFFF0), badSoundDataErr, 0, 0, 0},
        {"header offset beyond the end", SndResource(300, 11025, -1, 0xFFFFFFF0), badSoundDataErr, 0, 0, 0},
        {"cut inside the commands", Bytes{0, 1, 0, 0, 0, 9, 0x80}, badSoundDataErr, 0, 0, 0},
        {"format 3", Bytes{0, 3, 0, 0, 0, 0}, badSoundDataErr, 0, 0, 0},
        {"nothing", Bytes{}, badSoundDataErr, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SoundPcm pcm;
        EXPECT_EQ(DecodeSound(c.bytes.data(), c.bytes.size(), &pcm), c.err);
        EXPECT_EQ(pcm.sampleRate, c.rate);
        EXPECT_EQ(pcm.channels, c.channels);
        EXPECT_EQ(pcm.samples.size(), c.samples);
    }
    // Unsigned 8-bit silence becomes 16-bit zero; the 16-bit order is kept.
    SoundPcm pcm;
    Bytes mono = SndResource(1, 8000);
    ASSERT_EQ(DecodeSound(mono.data(), mono.size(), &pcm), noErr);
    EXPECT_EQ(pcm.samples[0], 0);
    Bytes wide = WaveBytes(1, 1, 8000, 16, 1);
    ASSERT_EQ(DecodeSound(wide.data(), wide.size(), &pcm), noErr);
    EXPECT_EQ(pcm.samples[0], SInt16(0x0700));
    Bytes stereo = ExtendedSnd(1);
    ASSERT_EQ(DecodeSound(stereo.data(), stereo.size(), &pcm), noErr);
    EXPECT_EQ(pcm.samples[1], 300);
}

// The start of a WAV file against the file's length: a header that promises more than the file holds, or
// a format whose block size or byte rate disagrees with its samples, is a lie; recorders' "length not
// known yet" is not.
TEST(SoundDecoder, AWaveHeaderThatLiesIsRecognised) {
    auto withBytes = [](Bytes b, size_t at, UInt32 v, int n) {
        for (int i = 0; i < n; ++i)
            b[at + i] = UInt8(v >> (8 * i));
        return b;
    };
    const Bytes good = WaveBytes(1, 2, 22050, 16, 100);
    struct Case {
        const char* what;
        Bytes bytes;
        long fileSize; // -1: the bytes' own size
        bool lies;
    } const cases[] = {
        {"a true header", good, -1, false},
        {"data longer than the file", WaveBytes(1, 1, 22050, 8, 100, 5000), -1, true},
        {"RIFF length past the end", withBytes(good, 4, 90000, 4), -1, true},
        {"a file cut short", good, long(good.size()) - 50, true},
        {"byte rate of another rate", withBytes(good, 28, 1000, 4), -1, true},
        {"block size of another format", withBytes(good, 32, 3, 2), -1, true},
        {"lengths not known yet", withBytes(withBytes(good, 4, 0xFFFFFFFF, 4), 40, 0xFFFFFFFF, 4), -1, false},
        {"a missing pad byte", withBytes(good, 4, UInt32(good.size() - 7), 4), -1, false},
        {"no WAV", SndResource(300, 11025), -1, false},
        {"nothing", Bytes{}, -1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WaveHeaderLies(c.bytes, c.fileSize < 0 ? c.bytes.size() : UInt64(c.fileSize)), c.lies)
            << c.what;
}

// A sound file that opens in a player although its header lies plays, and the operator is told once.
TEST(SoundFiles, AWaveWhoseHeaderLiesIsReportedOnceWhenOpened) {
    TempDir dir;
    const std::string lying = dir.Write("Lying.wav", WaveBytes(1, 1, 8000, 8, 800, 90000));
    const std::string good = dir.Write("Good.wav", WaveBytes(1, 1, 8000, 8, 800));
    UseFakeMediaPlayers();
    for (const std::string& path : {lying, good})
        AddFakeMediaFile(path, MediaFileInfo{false, true, 0, 0, 100});
    SetErrorMessageRecording(true);
    ClearRecordedErrorMessages();
    for (int i = 0; i < 2; ++i)
        for (const std::string& path : {lying, good}) {
            OSErr err = noErr;
            Movie movie = OpenMediaMovie(path, &err);
            EXPECT_NE(movie, nullptr) << path;
            DisposeMediaMovie(movie);
        }
    ASSERT_EQ(RecordedErrorMessages().size(), 1u);
    EXPECT_NE(RecordedErrorMessages()[0].find("\"Lying.wav\" is damaged"), std::string::npos);
    SetErrorMessageRecording(false);
}

// Sounds 200..205 of a resource file in memory, each 100 ms long, and sound 209 damaged.
class SoundSlots : public ::testing::Test {
  protected:
    void SetUp() override {
        UseFakeClock(1000, 0);
        UseFakeSoundChannels();
        SetErrorMessageRecording(true);
        ClearRecordedErrorMessages();
        good = WaveBytes(1, 1, 8000, 8, 800);
        damaged = WaveBytes(1, 1, 8000, 8, 800, 90000);
        std::vector<ResourceEntry> entries;
        for (ResID id = 200; id <= 205; ++id)
            entries.push_back(ResourceEntry{FourCC("snd "), id, false, {}, 0, good});
        entries.push_back(ResourceEntry{FourCC("snd "), 209, false, {}, 0, damaged});
        refNum = OpenResFileOfEntries("sounds", entries);
        ASSERT_GT(refNum, 0);
        InitSounds();
    }
    void TearDown() override {
        ResetSoundEffects();
        CloseResFile(refNum);
        FailFakeSoundChannels(false, false);
        SetErrorMessageRecording(false);
    }
    static std::vector<SInt16> Ids() {
        std::vector<SInt16> ids;
        for (SInt16 slot = 0; slot < kSoundSlots; ++slot)
            ids.push_back(SoundSlotId(slot));
        return ids;
    }
    Bytes good, damaged;
    ResFileRefNum refNum = 0;
};

TEST_F(SoundSlots, ChoiceOfSlot) {
    struct Step {
        const char* what;
        SInt16 id;
        SInt16 played;
        std::vector<SInt16> ids;
    } steps[] = {
        {"first free slot", 200, 1, {200, 0, 0, 0}},
        {"the same sound while it plays", 200, 0, {200, 0, 0, 0}},
        {"next free slot", 201, 1, {200, 201, 0, 0}},
        {"third", 202, 1, {200, 201, 202, 0}},
        {"fourth", 203, 1, {200, 201, 202, 203}},
        {"a fifth while four play", 204, 0, {200, 201, 202, 203}},
        {"a sound that is not there", 300, 0, {200, 201, 202, 203}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        EXPECT_EQ(PlaySnd(s.id, 0), s.played);
        EXPECT_EQ(Ids(), s.ids);
    }
    EXPECT_EQ(CheckSoundsDone(), 4);
    // Once the sounds have ended the timer frees their slots, and the first free slot is taken again.
    AdvanceFakeClockMicroseconds(100000);
    EXPECT_EQ(CheckSoundsDone(), 0);
    EXPECT_EQ(Ids(), (std::vector<SInt16>{0, 0, 0, 0}));
    EXPECT_EQ(SoundSlotStatus(0), kSlotFree);
    EXPECT_EQ(CountFakeSoundChannels(), 0);
    EXPECT_EQ(PlaySnd(205, 0), 1);
    EXPECT_EQ(Ids(), (std::vector<SInt16>{205, 0, 0, 0}));
}

TEST_F(SoundSlots, AFailedStartLeavesTheSlotFree) {
    for (bool noChannel : {true, false}) {
        SCOPED_TRACE(noChannel ? "no channel" : "channel refuses the sound");
        FailFakeSoundChannels(noChannel, !noChannel);
        EXPECT_EQ(PlaySnd(200, 1), 0);
        EXPECT_EQ(SoundSlotStatus(0), kSlotFree);
        EXPECT_EQ(CountFakeSoundChannels(), 0);
    }
    FailFakeSoundChannels(false, false);
    EXPECT_EQ(PlaySnd(200, 0), 1);
    EXPECT_EQ(SoundSlotStatus(0), kSlotPlaying);
}

TEST_F(SoundSlots, ADamagedSoundIsReportedOnceAndNotPlayed) {
    EXPECT_EQ(PlaySnd(209, 0), 0);
    EXPECT_EQ(PlaySnd(209, 0), 0);
    ASSERT_EQ(RecordedErrorMessages().size(), 1u);
    EXPECT_NE(RecordedErrorMessages()[0].find("cannot be played: it is damaged"), std::string::npos)
        << RecordedErrorMessages()[0];
    EXPECT_EQ(SoundSlotStatus(0), kSlotFree);
}

TEST_F(SoundSlots, StoppingSilencesAndTheTimerFrees) {
    ASSERT_EQ(PlaySnd(200, 0), 1);
    ASSERT_EQ(PlaySnd(201, 0), 1);
    ASSERT_EQ(PlayMusicSound(7, good.data(), good.size()), 1);
    EXPECT_EQ(CheckSoundsDone(), 3);
    JustStopTheMusic();
    EXPECT_EQ(CheckSoundsDone(), 2);
    EXPECT_EQ(SoundSlotStatus(kMusicSoundSlot), kSlotFree);
    StopAllNoise();
    EXPECT_EQ(CheckSoundsDone(), 0);
}

// A resource file on disk holding the sounds given, each under its id.
void WriteSoundFile(const std::string& path, const std::vector<std::pair<ResID, Bytes>>& sounds) {
    const ResFileRefNum saved = CurResFile();
    CreateResFile(path);
    const ResFileRefNum file = OpenResFile(path, fsRdWrPerm);
    ASSERT_GT(file, 0);
    for (const auto& [id, bytes] : sounds) {
        Handle h = NewHandle(Size(bytes.size()));
        std::copy(bytes.begin(), bytes.end(), reinterpret_cast<UInt8*>(*h));
        AddResource(h, FourCC("snd "), id, reinterpret_cast<const UInt8*>("\0"));
    }
    CloseResFile(file);
    UseResFile(saved);
}

TEST_F(SoundSlots, MusicByFileNameFromTheMusicFolder) {
    TempDir music;
    WriteSoundFile(music.File("Song"), {{301, good}});
    WriteSoundFile(music.File("Silent"), {});
    gOVPaths[18] = music.path() + "/";
    struct Case {
        const char* name;
        SInt16 played;
        SInt16 id;
    } cases[] = {
        {"Song", 1, 301},  {"Silent", 0, 0},   {"Missing", 0, 0},
        {"../Song", 0, 0}, {"sub/Song", 0, 0}, {"", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JustStopTheMusic();
        CheckSoundsDone();
        EXPECT_EQ(PlayMusic(c.name), c.played);
        EXPECT_EQ(SoundSlotId(kMusicSoundSlot), c.id);
        // The music file is closed again and the resource files open before stay as they were.
        EXPECT_EQ(CurResFile(), refNum);
        EXPECT_EQ(PlaySnd(200, 0), 1);
        StopAllNoise();
        CheckSoundsDone();
    }
    // Music started over music replaces it.
    ASSERT_EQ(PlayMusic("Song"), 1);
    ASSERT_EQ(PlayMusic("Song"), 1);
    EXPECT_EQ(CheckSoundsDone(), 1);
    gOVPaths[18].clear();
}

// A music file that is there but cannot be played (no sound in it, a sound whose header lies, or no
// resource file at all) is named in a message; a missing one is not.
TEST_F(SoundSlots, AMusicFileThatCannotPlayIsNamed) {
    TempDir music;
    WriteSoundFile(music.File("Lying"), {{301, damaged}});
    WriteSoundFile(music.File("Silent"), {});
    music.Write("Plain", "not a resource file");
    gOVPaths[18] = music.path() + "/";
    struct Case {
        const char* name;
        size_t messages;
    } const cases[] = {{"Lying", 1}, {"Silent", 1}, {"Plain", 1}, {"Missing", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearRecordedErrorMessages();
        EXPECT_EQ(PlayMusic(c.name), 0);
        ASSERT_EQ(RecordedErrorMessages().size(), c.messages);
        if (c.messages) {
            EXPECT_NE(RecordedErrorMessages()[0].find(std::string("\"") + c.name + "\" cannot be played"),
                      std::string::npos);
        }
    }
    gOVPaths[18].clear();
}

TEST_F(SoundSlots, TheChimeWeShipPlays) {
    const ResFileRefNum appFile = OpenResFile(ORVALIS_RESOURCE_FILE, fsRdPerm);
    ASSERT_GT(appFile, 0);
    EXPECT_EQ(PlaySnd(128, 0), 1);
    EXPECT_EQ(SoundSlotId(0), 128);
    EXPECT_EQ(CountBusyFakeSoundChannels(), 1);
    EXPECT_TRUE(RecordedErrorMessages().empty());
    ResetSoundEffects();
    CloseResFile(appFile);
}

} // namespace
