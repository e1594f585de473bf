// The outside music player over a private bus of this test, with the platform's player service standing
// in for a player: found, polled for its state and track, sent commands, the volume kept within 0..1, and
// lost again when it goes away.
#include "platform/events.h"
#include "platform/music_player.h"
#include "platform/state_reset.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>
#include <sys/types.h>
#include <thread>

namespace {

class MusicPlayer : public ::testing::Test {
  protected:
    void SetUp() override {
        FILE* daemon =
            ::popen("dbus-daemon --session --fork --print-address=1 --print-pid=1 2>/dev/null", "r");
        // This only proves that a shell was started. A missing dbus-daemon shows up later, as no
        // output and an empty address, and skips the test.
        ASSERT_NE(daemon, nullptr);
        char line[512] = {};
        // The daemon prints its address first and its process ID second, so the two reads must
        // stay in this order.
        if (std::fgets(line, sizeof line, daemon)) address = line;
        if (std::fgets(line, sizeof line, daemon)) pid = pid_t(std::atol(line));
        ::pclose(daemon);
        // fgets keeps the line ending, which would otherwise become part of the address.
        while (!address.empty() && (address.back() == '\n' || address.back() == '\r'))
            address.pop_back();
        if (address.empty()) GTEST_SKIP() << "no dbus-daemon to run a private bus";
        UseMusicPlayerBus(address);
    }
    void TearDown() override {
        // The platform lets go of the bus while the daemon still runs. TearDown also follows a
        // skipped SetUp, where pid is still 0, and kill with 0 would signal the test's own process
        // group.
        ResetPlatformState();
        if (pid > 0) ::kill(pid, SIGTERM);
    }
    // Polls until the report satisfies the test, giving the bus time between polls.
    template <class Pred> static MusicPlayerReport PollUntil(Pred pred) {
        // Polls once at first, then after each of up to 400 waits. Running out of rounds is no
        // failure here: the last report is returned, so callers must check it themselves.
        MusicPlayerReport report = PollMusicPlayer();
        for (int i = 0; i < 400 && !pred(report); ++i) {
            WaitForEvents(10);
            report = PollMusicPlayer();
        }
        return report;
    }
    // Waits all 40 rounds even if a command arrives early, so an unwanted second command would
    // also show up in the comparison.
    static std::string CommandsAfterAWhile() {
        for (int i = 0; i < 40; ++i) {
            WaitForEvents(10);
        }
        return TakeFakeMusicPlayerCommands();
    }
    std::string address;
    pid_t pid = 0;
};

TEST_F(MusicPlayer, NoPlayerOnTheBus) {
    // The predicate never holds, so all the rounds run and a player that turned up late would be
    // noticed.
    const MusicPlayerReport report = PollUntil([](const MusicPlayerReport&) { return false; });
    EXPECT_EQ(report.state, MusicPlayerState::NotRunning);
    EXPECT_FALSE(SendMusicCommand(MusicCommand::Play));
}

TEST_F(MusicPlayer, StateTrackAndCommands) {
    MusicPlayerReport playing;
    playing.state = MusicPlayerState::Playing;
    playing.trackId = "/track/7";
    playing.title = "Morning";
    playing.artist = "The Band";
    playing.album = "Early";
    playing.positionSeconds = 12.5;
    playing.hasLyrics = true;
    playing.lyrics = "First line\nSecond line";
    playing.volume = 0.95;
    ASSERT_TRUE(StartFakeMusicPlayerService(address, playing));

    MusicPlayerReport report =
        PollUntil([](const MusicPlayerReport& r) { return r.state == MusicPlayerState::Playing; });
    ASSERT_EQ(report.state, MusicPlayerState::Playing);
    EXPECT_EQ(report.trackId, "/track/7");
    EXPECT_EQ(report.title, "Morning");
    EXPECT_EQ(report.artist, "The Band");
    EXPECT_EQ(report.album, "Early");
    EXPECT_DOUBLE_EQ(report.positionSeconds, 12.5);
    EXPECT_TRUE(report.hasLyrics);
    EXPECT_EQ(report.lyrics, "First line\nSecond line");

    // The order matters for the volume, which starts at 0.95. Stopped at 1, one step down gives
    // 0.9; had it risen to 1.05, the same step would give 0.95.
    struct Step {
        MusicCommand command;
        const char* received;
    } steps[] = {
        {MusicCommand::NextTrack, "Next"},        {MusicCommand::PreviousTrack, "Previous"},
        {MusicCommand::Pause, "Pause"},           {MusicCommand::Play, "Play"},
        {MusicCommand::VolumeUp, "Volume=1"}, // 0.95 up by a step stops at 1
        {MusicCommand::VolumeDown, "Volume=0.9"},
    };
    for (const Step& s : steps) {
        EXPECT_TRUE(SendMusicCommand(s.command));
        EXPECT_EQ(CommandsAfterAWhile(), s.received);
    }

    MusicPlayerReport paused = playing;
    paused.state = MusicPlayerState::Paused;
    paused.hasLyrics = false;
    // Changes the report of the running service without restarting it. The copy still carries the
    // lyrics text, so only the flag says that there are none.
    SetFakeMusicPlayerReport(paused);
    report = PollUntil([](const MusicPlayerReport& r) { return r.state == MusicPlayerState::Paused; });
    EXPECT_EQ(report.state, MusicPlayerState::Paused);
    EXPECT_FALSE(report.hasLyrics);

    // The player quits: it is no longer running, and commands find no one.
    StopFakeMusicPlayerService();
    report = PollUntil([](const MusicPlayerReport& r) { return r.state == MusicPlayerState::NotRunning; });
    EXPECT_EQ(report.state, MusicPlayerState::NotRunning);
    EXPECT_FALSE(SendMusicCommand(MusicCommand::NextTrack));
}

} // namespace
