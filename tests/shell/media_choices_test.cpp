// Media chosen by the operator: the media queue's own open dialog and what it takes, the sounds File >
// Open offers, and the words said when chosen music will not be heard.
#include "program_fixture.h"

#include "foundation/file_dialogs.h"
#include "media/media_list.h"
#include "media/playing_media.h"
#include "platform/file_dialogs.h"
#include "platform/media_players.h"
#include "platform/text_encoding.h"
#include "session/live_document.h"
#include "session/playing_media_state.h"
#include "shell/desktop_events.h"
#include "shell/file_opening.h"
#include "shell/script_documents.h"

#include <algorithm>
#include <vector>

namespace {

// Labels come back in the order the dialog was given its filters, so a test can compare the whole
// list at once. The options are those of the last dialog asked for, so call this before another
// dialog is started.
std::vector<std::string> FilterLabels() {
    std::vector<std::string> out;
    for (const FileDialogFilter& filter : LastFileDialogOptions().filters)
        out.push_back(filter.label);
    return out;
}

// The filter number counts from 0 in the same order as FilterLabels: in the media queue's dialog 1
// is "Movies" and 2 is "Sounds". A number past the end makes at() throw, which fails the test
// instead of reading outside the list. The pattern has to match exactly, star included.
bool Offers(size_t filter, const char* pattern) {
    const std::vector<std::string>& patterns = LastFileDialogOptions().filters.at(filter).patterns;
    return std::find(patterns.begin(), patterns.end(), pattern) != patterns.end();
}

// The recorded messages are in Mac Roman, while the expected words in these tests are UTF-8 with
// curly quotes, so they are converted before comparing. Their order is kept.
std::vector<std::string> Messages() {
    std::vector<std::string> out;
    for (const std::string& message : RecordedErrorMessages())
        out.push_back(MacRomanToUtf8(message));
    return out;
}

class MediaChoices : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        // The fake players go in before Start, so the program is already using them when it comes
        // up.
        UseFakeMediaPlayers();
        Start();
        // Tests compare the whole list from Messages(), so anything reported during start-up must
        // be dropped first.
        ClearRecordedErrorMessages();
    }
    // A file on disk that the fake players know as the kind given.
    std::string Media(const std::string& name, bool video, bool sound) {
        // The contents do not matter. What counts is the kind registered below under the same full
        // path, so the path returned here is the one to hand to Choose.
        home.WriteFile(name, "media");
        const std::string path = home.path() + "/" + name;
        // Only a file with video gets a picture size, 320 by 240; a plain sound is registered as 0
        // by 0.
        AddFakeMediaFile(path, MediaFileInfo{video, sound, video ? 320 : 0, video ? 240 : 0, 4000});
        return path;
    }
    // The files as an open dialog of that purpose hands them over.
    static void Choose(SInt16 purpose, const std::vector<std::string>& files) {
        // The purpose is not an argument of the open event but travels in this global, so it has
        // to be set before the event is sent.
        gIdflag = purpose;
        OpenDocumentsEvent(files);
    }
};

TEST_F(MediaChoices, TheMediaQueuesAddOffersMoviesAndSoundsUnderItsOwnTitle) {
    ASSERT_EQ(StartMediaOpenDialog(), noErr);
    EXPECT_EQ(LastFileDialogOptions().title, "Choose movies or sounds to add to the media queue");
    EXPECT_EQ(FilterLabels(), (std::vector<std::string>{"All readable documents", "Movies", "Sounds"}));
    EXPECT_TRUE(Offers(1, "*.mp4"));
    EXPECT_TRUE(Offers(2, "*.wav"));
    EXPECT_FALSE(Offers(0, "*.txt")) << "no documents among the media";
    // The first dialog is ended before File > Open asks for its own, after which the helpers read
    // the new dialog's options.
    TerminateOpenFileDialog();

    // File > Open lists the sounds it plays beside the movies and pictures.
    const Str255 noName = {0};
    GetFileName(noName, noName, FourCC("TEXT"), kOpenScriptPurpose);
    const std::vector<std::string> labels = FilterLabels();
    ASSERT_NE(std::find(labels.begin(), labels.end(), "Sounds"), labels.end());
    EXPECT_TRUE(Offers(0, "*.mp3"));
    EXPECT_TRUE(Offers(0, "*.wav"));
    TerminateOpenFileDialog();
}

TEST_F(MediaChoices, TheMediaQueueTakesMoviesAndSoundsAndSaysWhyItRefusesTheRest) {
    home.WriteFile("notes.txt", "Good evening.\n");
    const std::string movie = Media("clip.mov", true, true), sound = Media("tone.wav", false, true);
    // The refused file stands between the two good ones, so the test also shows that a refusal
    // does not stop the files after it: the movie and the sound land as entries 0 and 1.
    Choose(kOpenMediaPurpose, {movie, home.path() + "/notes.txt", sound});
    ASSERT_EQ(gMediaList.size(), 2u);
    EXPECT_EQ(gMediaList[0].path, movie);
    EXPECT_EQ(gMediaList[1].path, sound);
    EXPECT_TRUE(playingMovie);
    // Comparing the full list proves that one message came for the text file and none for the two
    // files taken.
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{
                  "“notes.txt” is not a movie or a sound, so it was not added to the media queue."}));
    EXPECT_EQ(gLiveDocument.isTextFile, kTextDocument) << "the script stays";
}

TEST_F(MediaChoices, MusicThatWillNotBeHeardSaysWhyWhenChosen) {
    const struct {
        const char* name;
        bool video, sound, output;
        std::vector<std::string> said;
    } cases[] = {
        {"a sound with somewhere to play", false, true, true, {}},
        {"a movie's sound with somewhere to play", true, true, true, {}},
        {"a movie without sound",
         true,
         false,
         true,
         {"“a movie without sound.mov” holds no sound, so nothing of it is heard as music."}},
        {"a sound with no sound output",
         false,
         true,
         false,
         {"This computer has no sound output, so the music “a sound with no sound output.mov” is not heard. "
          "It "
          "still keeps its time and paces the scroll as if it played."}},
    };
    // The cases share one running program, so each clears the messages and sets the sound output
    // before choosing its file.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearRecordedErrorMessages();
        SetFakeSoundOutput(c.output);
        // The file is named after its case, which is why the expected words quote names such as “a
        // movie without sound.mov”. Sound-only cases end in .mov too: the registered kind tells
        // them apart, not the extension.
        Choose(kOpenMusic, {Media(std::string(c.name) + ".mov", c.video, c.sound)});
        EXPECT_NE(gTheMusic, nullptr) << "the music is kept all the same";
        EXPECT_EQ(Messages(), c.said);
    }
}

} // namespace
