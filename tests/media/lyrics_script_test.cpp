// A new track's lyrics becoming the script: taken once per track, a line in place of missing lyrics, and
// unsaved edits of the script never lost to a song.
#include "media/music_player_control.h"

#include "session/live_document.h"
#include "shell/program_fixture.h"
#include "shell/script_documents.h"
#include "support/dialog_player.h"
#include "support/prompter_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

enum : SInt16 { kSave = 1, kCancel = 2, kDontSave = 3 };

class LyricsScript : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        Start();
    }
    static MusicPlayerReport Track(const std::string& id, const std::string& lyrics) {
        MusicPlayerReport report;
        report.state = MusicPlayerState::Playing;
        report.trackId = id;
        report.title = "Song " + id;
        report.hasLyrics = !lyrics.empty();
        report.lyrics = lyrics;
        return report;
    }
};

TEST_F(LyricsScript, EachNewTrackPutsItsLyricsInThePrompterOnce) {
    ASSERT_TRUE(LyricsFollowTrack(Track("t1", "First line\nSecond line\r\nThird")));
    EXPECT_EQ(PrompterText(), "First line\rSecond line\rThird");
    EXPECT_EQ(gLiveDocument.outName, "Lyrics");
    EXPECT_FALSE(gLiveDocument.changed);

    // The same track again, or a player not playing, changes nothing.
    UseScript("my own edits stay");
    EXPECT_FALSE(LyricsFollowTrack(Track("t1", "First line")));
    MusicPlayerReport paused = Track("t2", "Paused");
    paused.state = MusicPlayerState::Paused;
    EXPECT_FALSE(LyricsFollowTrack(paused));
    EXPECT_EQ(PrompterText(), "my own edits stay");

    ASSERT_TRUE(LyricsFollowTrack(Track("t2", "")));
    EXPECT_EQ(PrompterText(), "Lyrics not available");
}

TEST_F(LyricsScript, UnsavedEditsAreAskedAboutFirst) {
    UseScript("unsaved words");
    gLiveDocument.changed = true;
    {
        DialogPlayer player({[](DialogPtr d) {
            PressDialogItem(d, kCancel);
            return true;
        }});
        EXPECT_FALSE(LyricsFollowTrack(Track("t1", "Song words")));
        EXPECT_TRUE(player.Finished());
    }
    EXPECT_EQ(PrompterText(), "unsaved words");
    EXPECT_TRUE(gLiveDocument.changed);
    // Kept once, the track is not asked about again every second.
    EXPECT_FALSE(LyricsFollowTrack(Track("t1", "Song words")));

    DialogPlayer player({[](DialogPtr d) {
        PressDialogItem(d, kDontSave);
        return true;
    }});
    EXPECT_TRUE(LyricsFollowTrack(Track("t2", "Other words")));
    EXPECT_TRUE(player.Finished());
    EXPECT_EQ(PrompterText(), "Other words");
}

} // namespace
