// Scripts saved in the encoding and line ends their files came in (new ones as UTF-8 with line feeds),
// their style runs kept on the same characters, and files with characters this program cannot hold: said
// once on opening, asked about before a save writes '?' over them.
#include "program_fixture.h"
#include "resource_names.h"
#include "session/live_document.h"
#include "session/macro_state.h"

#include "foundation/file_dialogs.h"
#include "platform/events.h"
#include "platform/file_dialogs.h"
#include "platform/file_io.h"
#include "platform/resource_format.h"
#include "platform/text_drawing.h"
#include "prefs/live_preferences.h"
#include "shell/command_parts.h"
#include "shell/desktop_events.h"
#include "shell/script_documents.h"
#include "shell/shell_services.h"
#include "support/dialog_player.h"
#include "support/iconv.h"
#include "support/prompter_text.h"
#include "support/question_answerer.h"
#include "textengine/text_engine.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::string FileText(const std::string& path) {
    std::vector<UInt8> bytes;
    ReadWholeFile(path, bytes);
    return std::string(bytes.begin(), bytes.end());
}

std::string HandleText(Handle h) {
    return h ? std::string(*h, size_t(GetHandleSize(h))) : std::string();
}

// A side file holding one 'styl': runs starting at the given character offsets, each with its own face.
std::vector<UInt8> SideFileWithRuns(const std::vector<std::pair<UInt32, UInt8>>& runs) {
    std::vector<UInt8> styl(2 + 20 * runs.size(), 0);
    const UInt16 count = UInt16(runs.size());
    std::memcpy(styl.data(), &count, 2);
    for (size_t i = 0; i < runs.size(); ++i) {
        UInt8* run = styl.data() + 2 + 20 * i;
        const UInt16 height = 16, ascent = 12, font = 3, size = 12, face = runs[i].second;
        std::memcpy(run, &runs[i].first, 4);
        std::memcpy(run + 4, &height, 2);
        std::memcpy(run + 6, &ascent, 2);
        std::memcpy(run + 8, &font, 2);
        run[10] = UInt8(face);
        std::memcpy(run + 12, &size, 2);
    }
    ResourceForkContents contents;
    ResourceEntry entry;
    entry.type = FourCC("styl");
    entry.id = 128;
    entry.data = styl;
    contents.entries.push_back(entry);
    std::vector<UInt8> bytes;
    EXPECT_EQ(SerializeResourceFork(contents, bytes), noErr);
    return bytes;
}

// The start offsets of the runs of a memory-form style handle (count, format word, 20-byte runs).
std::vector<UInt32> RunStarts(Handle styles) {
    std::vector<UInt32> starts;
    if (!styles || GetHandleSize(styles) < 4) return starts;
    UInt16 count = 0;
    std::memcpy(&count, *styles, 2);
    for (UInt16 i = 0; i < count && 4 + 20 * (i + 1) <= GetHandleSize(styles); ++i) {
        UInt32 start = 0;
        std::memcpy(&start, *styles + 4 + 20 * i, 4);
        starts.push_back(start);
    }
    return starts;
}

class ScriptEncodings : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        Start();
        SetPref(gLivePreferences, kPrefStyledText, 1);
        SetPref(gLivePreferences, kPrefMakeBackups, 0);
        SetPref(gLivePreferences, kPrefSaveWithDocument, 0);
        SetPref(gLivePreferences, kPrefSaveBookmarks, 0);
    }
    void TearDown() override {
        gAutoDialogAnswer = 0;
        ForgetFileDialogAnswers();
        ProgramTest::TearDown();
    }
    std::string Write(const std::string& name, const std::string& bytes) {
        home.WriteFile(name, bytes);
        return home.path() + "/" + name;
    }
    static OSErr SaveAs(const std::string& name) {
        gLiveDocument.outName = name;
        return DoSave(-kSaveScript);
    }
};

TEST_F(ScriptEncodings, AStyledUtf8ScriptWithCrlfIsSavedAsItCameAndReopensWithStylesOnTheSameCharacters) {
    // "Café\r" is five characters in memory, six bytes of UTF-8 and seven with CR-LF on disk.
    const std::string file = Iconv("Caf\xC3\xA9\r\nna\xC3\xAFve \xC3\xA9t\xC3\xA9\r\n", "UTF-8", "UTF-8");
    const std::string path = Write("Talk.txt", file);
    home.WriteFile("Talk.txt.rsrc", [] {
        const std::vector<UInt8> side = SideFileWithRuns({{0, 0}, {5, 1}, {11, 2}});
        return std::string(side.begin(), side.end());
    }());
    ASSERT_EQ(OpenDocumentsEvent({path}), noErr);
    ASSERT_EQ(HandleText(myTextResource), "Caf\x8E\rna\x95ve \x8Et\x8E\r");
    ASSERT_EQ(RunStarts(myStyle), (std::vector<UInt32>{0, 5, 11}));

    ASSERT_EQ(SaveAs("Copy.txt"), noErr);
    const std::string copy = home.path() + "/Copy.txt";
    EXPECT_EQ(FileText(copy), file);

    ASSERT_EQ(OpenDocumentsEvent({copy}), noErr);
    EXPECT_EQ(gLiveDocument.isDos, 1);
    const std::string text = HandleText(myTextResource);
    EXPECT_EQ(text, "Caf\x8E\rna\x95ve \x8Et\x8E\r");
    ASSERT_EQ(RunStarts(myStyle), (std::vector<UInt32>{0, 5, 11}));
    EXPECT_EQ(text.substr(5, 5), "na\x95ve");
    EXPECT_EQ(text.substr(11), "\x8Et\x8E\r");
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

TEST_F(ScriptEncodings, ScriptsAreSavedInTheEncodingTheyCameInAndNewOnesAsUtf8WithLineFeeds) {
    const struct {
        const char* name;
        std::string file;
    } files[] = {
        {"le.txt", "\xFF\xFE" + Iconv("h\xC3\xA9\r\nx\r\n", "UTF-8", "UTF-16LE")},
        {"be.txt", Iconv("h\xC3\xA9llo\rx", "UTF-8", "UTF-16BE")},
        {"roman.txt", Iconv("h\xC3\xA9\rx\r", "UTF-8", "MACINTOSH")},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        ASSERT_EQ(OpenDocumentsEvent({Write(f.name, f.file)}), noErr);
        ASSERT_EQ(SaveAs(std::string("saved-") + f.name), noErr);
        EXPECT_EQ(FileText(home.path() + "/saved-" + f.name), f.file);
    }

    DoNewDocument();
    UseScript("Caf\x8E\rnew\r");
    gOutPath = home.path() + "/";
    ASSERT_EQ(SaveAs("New.txt"), noErr);
    EXPECT_EQ(FileText(home.path() + "/New.txt"), Iconv("Caf\x8E\nnew\n", "MACINTOSH", "UTF-8"));
}

// Characters the script holds as a Mac Roman character that stands for them (Greek capital delta as the
// increment sign, Greek mu as the micro sign, the ohm sign as Greek capital omega) come back as themselves:
// a read and a save with no edit give the file's bytes again, and a line edited keeps the others' own.
TEST_F(ScriptEncodings, CharactersHeldAsOthersThatStandForThemAreSavedAsThemselves) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"Greek capital delta in UTF-16LE without a mark", std::string("\x94\x03r\x00~\x00", 6)},
        {"Greek mu in UTF-16LE without a mark", std::string("\xBC\x03r\x00~\x00", 6)},
        {"the ohm sign in UTF-16LE without a mark", std::string("&!r\x00~\x00", 6)},
        {"all three beside their look-alikes in UTF-8",
         "\xCE\x94 \xE2\x88\x86 \xCE\xBC \xC2\xB5\n\xE2\x84\xA6 \xCE\xA9 mu\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearRecordedErrorMessages();
        const std::string path = Write("Greek.txt", c.bytes);
        ASSERT_EQ(OpenDocumentsEvent({path}), noErr);
        EXPECT_TRUE(RecordedErrorMessages().empty());
        ASSERT_EQ(SaveAs("Copy.txt"), noErr);
        EXPECT_EQ(FileText(home.path() + "/Copy.txt"), c.bytes);
        ASSERT_EQ(SaveAs("Greek.txt"), noErr);
        EXPECT_EQ(FileText(path), c.bytes);
    }
    // What was edited takes the characters of the script; what was left as it was keeps its own, in the
    // edited line too.
    const std::string path = Write("Edited.txt", "\xCE\x94 one\n\xCE\x94 two\n");
    ASSERT_EQ(OpenDocumentsEvent({path}), noErr);
    const std::string edited = "\xC6 one\r\xC6 t\xC6o\r";
    SetHandleSize(myTextResource, Size(edited.size()));
    std::memcpy(*myTextResource, edited.data(), edited.size());
    ASSERT_EQ(SaveAs("Edited.txt"), noErr);
    EXPECT_EQ(FileText(path), "\xCE\x94 one\n\xCE\x94 t\xE2\x88\x86o\n");
}

// Each character keeps its own by its place in the text, whatever the rest holds: lines the script holds
// alike (a Greek letter on one, the sign it stands for on the other; a letter and a combining accent beside
// the accented letter) come back byte for byte after letters typed elsewhere and two saves, in UTF-8 and
// UTF-16 of either byte order.
TEST_F(ScriptEncodings, EveryCharacterComesBackByItsPlaceAfterAnEditElsewhere) {
    const std::string utf8 = "Step \xCE\x94t = 5 s\n"         // Greek capital delta
                             "Step \xE2\x88\x86t = 5 s\n"     // increment
                             "5 \xCE\xBCs\n5 \xC2\xB5s\n"     // Greek mu, micro sign
                             "10 \xE2\x84\xA6\n10 \xCE\xA9\n" // ohm sign, Greek capital omega
                             "Cafe\xCC\x81\nCaf\xC3\xA9\n";   // e and a combining acute, e acute
    const struct {
        const char* encoding;
        std::string mark;
    } encodings[] = {{"UTF-8", ""}, {"UTF-16LE", "\xFF\xFE"}, {"UTF-16BE", "\xFE\xFF"}};
    for (const auto& e : encodings) {
        SCOPED_TRACE(e.encoding);
        const std::string bytes = e.mark + Iconv(utf8, "UTF-8", e.encoding);
        // A file of its own each: the side file one save leaves belongs to that file's text.
        const std::string name = std::string("Units ") + e.encoding + ".txt";
        const std::string path = Write(name, bytes);
        ClearRecordedErrorMessages();
        ASSERT_EQ(OpenDocumentsEvent({path}), noErr);
        EXPECT_TRUE(RecordedErrorMessages().empty());
        ASSERT_EQ(HandleText(myTextResource), "Step \xC6t = 5 s\rStep \xC6t = 5 s\r5 \xB5s\r5 \xB5s\r"
                                              "10 \xBD\r10 \xBD\rCaf\x8E\rCaf\x8E\r");
        for (const char* typed : {"x", "xx"}) {
            PostKeyEvent(ScrollWindow(), EventKind::KeyDown, 'x', kKeyX, 0);
            ProcessPendingEvents();
            ASSERT_EQ(SaveAs(name), noErr);
            EXPECT_EQ(FileText(path), e.mark + Iconv(typed + utf8, "UTF-8", e.encoding));
        }
    }
}

TEST_F(ScriptEncodings, TypingIntoTheScriptKeepsTheLineEndsItCameWith) {
    ASSERT_EQ(OpenDocumentsEvent({Write("Lf.txt", "one\ntwo\n")}), noErr);
    PostKeyEvent(ScrollWindow(), EventKind::KeyDown, 'x', kKeyX, 0);
    ProcessPendingEvents();
    ASSERT_EQ(SaveAs("Typed.txt"), noErr);
    const std::string saved = FileText(home.path() + "/Typed.txt");
    EXPECT_NE(saved.find('x'), std::string::npos) << "the typed character is saved";
    EXPECT_EQ(saved.find('\r'), std::string::npos) << saved;
    EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), 2) << saved;
}

TEST_F(ScriptEncodings, AnRtfScriptIsSavedAsRtfAndComesBackWithItsStyles) {
    const std::string path =
        Write("Letter.rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Times;}}\\f0\\fs28 Caf\\'e9 \\b bold\\b0\\par\n}");
    ASSERT_EQ(OpenDocumentsEvent({path}), noErr);
    const std::string text = HandleText(myTextResource);
    ASSERT_EQ(text, "Caf\x8E bold\r");
    const std::vector<UInt32> starts = RunStarts(myStyle);
    ASSERT_GE(starts.size(), 2u);

    ASSERT_EQ(SaveAs("Copy.rtf"), noErr);
    EXPECT_EQ(FileText(home.path() + "/Copy.rtf").substr(0, 5), "{\\rtf");
    ASSERT_EQ(OpenDocumentsEvent({home.path() + "/Copy.rtf"}), noErr);
    EXPECT_EQ(HandleText(myTextResource), text);
    EXPECT_EQ(RunStarts(myStyle), starts);
}

TEST_F(ScriptEncodings, CharactersTheScriptCannotHoldAreReportedOnceAndSavingOverThemAsksFirst) {
    const std::string file = "Hello \xE4\xB8\xAD\xE6\x96\x87.\n";
    const std::string path = Write("Wide.txt", file);
    // Asked first, and opened anyway: the question said it all, so no message follows.
    gAutoDialogAnswer = kUnheldOpenItem;
    ASSERT_EQ(OpenDocumentsEvent({path}), noErr);
    EXPECT_EQ(HandleText(myTextResource), "Hello ??.\r");
    EXPECT_TRUE(RecordedErrorMessages().empty());

    gAutoDialogAnswer = 0;

    // No: the file keeps its characters, and no save dialog comes up in place of the save.
    {
        Answerer no;
        const int dialogs = CountFileDialogsRun();
        EXPECT_EQ(DoSaveInstant(), kSaveCancelled);
        EXPECT_EQ(CountFileDialogsRun(), dialogs);
        EXPECT_EQ(FileText(path), file);
        // Another file is no question.
        EXPECT_EQ(SaveAs("Other.txt"), noErr);
        EXPECT_EQ(FileText(home.path() + "/Other.txt"), "Hello ??.\n");
        EXPECT_EQ(SaveAs("Wide.txt"), kSaveCancelled);
        EXPECT_EQ(FileText(path), file);
        EXPECT_EQ(no.asked, (std::vector<SInt32>{kReplaceUnheldQuestion, kReplaceUnheldQuestion}));
    }

    // Yes: written, and once written there is nothing left to ask about.
    {
        Answerer yes({1});
        EXPECT_EQ(SaveAs("Wide.txt"), noErr);
        EXPECT_EQ(yes.asked, std::vector<SInt32>{kReplaceUnheldQuestion});
    }
    EXPECT_EQ(FileText(path), "Hello ??.\n");
    {
        Answerer none;
        EXPECT_EQ(SaveAs("Wide.txt"), noErr);
        EXPECT_TRUE(none.asked.empty());
    }
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

// A UTF-16 mark followed by one byte is UTF-16 of the mark's order ending in a stray byte: the question
// before it opens says so, and the mark is never taken for two characters of single-byte text.
TEST_F(ScriptEncodings, AUtf16MarkAndOneByteOpenAsDamagedUtf16) {
    for (const std::string& bytes : {std::string("\xFF\xFE"
                                                 "A"),
                                     std::string("\xFE\xFF"
                                                 "A")}) {
        SCOPED_TRACE(bytes);
        const std::string path = Write("Odd.txt", bytes);
        std::string asked;
        {
            DialogPlayer player({[&asked](DialogPtr dialog) {
                asked = ItemTextOf(dialog, kUnheldQuestionItem);
                PressDialogItem(dialog, kUnheldOpenItem);
                return true;
            }});
            ASSERT_EQ(OpenDocumentsEvent({path}), noErr);
        }
        EXPECT_NE(asked.find("stray byte"), std::string::npos) << asked;
        EXPECT_EQ(HandleText(myTextResource), "?");
    }
}

TEST_F(ScriptEncodings, AnEmptyFileOpensAsAnEmptyScriptAndAQuickSaveLeavesItEmpty) {
    ASSERT_EQ(OpenDocumentsEvent({Write("Talk.txt", "Old words\n")}), noErr);
    const std::string empty = Write("Empty.txt", "");
    ASSERT_EQ(OpenDocumentsEvent({empty}), noErr);
    EXPECT_EQ(gLiveDocument.outName, "Empty.txt");
    EXPECT_EQ(HandleText(myTextResource), "");
    EXPECT_EQ(PrompterText(), "");
    ASSERT_EQ(DoSaveInstant(), noErr);
    EXPECT_EQ(FileText(empty), "");
    EXPECT_EQ(FileText(home.path() + "/Talk.txt"), "Old words\n");
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

TEST_F(ScriptEncodings, AnRtfWithCharactersTheScriptCannotHoldAsksBeforeOpeningAndBeforeSaving) {
    const std::string file = "{\\rtf1\\ansi\\uc1 \\u1048?\\u1074?\\u1072?\\u1085? Ivan\\par}";
    const std::string path = Write("Names.rtf", file);
    // Escape at the question keeps the current script.
    ASSERT_EQ(OpenDocumentsEvent({Write("Talk.txt", "words\n")}), noErr);
    gAutoDialogAnswer = kUnheldDontOpenItem;
    OpenDocumentsEvent({path});
    EXPECT_EQ(gLiveDocument.outName, "Talk.txt");
    EXPECT_EQ(HandleText(myTextResource), "words\r");

    gAutoDialogAnswer = kUnheldOpenItem;
    ASSERT_EQ(OpenDocumentsEvent({path}), noErr);
    EXPECT_EQ(gLiveDocument.outName, "Names.rtf");
    EXPECT_EQ(HandleText(myTextResource), "???? Ivan\r") << "one '?' per character";
    EXPECT_EQ(gLiveDocument.fileFormat.unheldCharacters, 4u);

    gAutoDialogAnswer = 0;

    // The quick save asks; No leaves the file as it was.
    {
        Answerer no;
        EXPECT_EQ(DoSaveInstant(), kSaveCancelled);
        EXPECT_EQ(no.asked, std::vector<SInt32>{kReplaceUnheldQuestion});
    }
    EXPECT_EQ(FileText(path), file);
    {
        Answerer yes({1});
        EXPECT_EQ(DoSaveInstant(), noErr);
        EXPECT_EQ(yes.asked, std::vector<SInt32>{kReplaceUnheldQuestion});
    }
    EXPECT_EQ(FileText(path).substr(0, 5), "{\\rtf");
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

// Damaged RTF of which only a part could be read says so once as it opens, and a quick save, which would
// replace all of the file with that part, asks first each time until one has written it.
TEST_F(ScriptEncodings, DamagedRtfSaysSoOnceAndAQuickSaveOverItAsksFirst) {
    const std::string file = "{\\rtf1\\ansi Hello {\\b bo";
    const std::string path = Write("Cut.rtf", file);
    ClearRecordedErrorMessages();
    ASSERT_EQ(OpenDocumentsEvent({path}), noErr);
    ASSERT_EQ(gLiveDocument.outName, "Cut.rtf");
    ASSERT_EQ(RecordedErrorMessages().size(), 1u);
    EXPECT_NE(RecordedErrorMessages()[0].find("is damaged"), std::string::npos);
    {
        Answerer no;
        for (int refusal = 0; refusal < 2; ++refusal) {
            EXPECT_EQ(DoSaveInstant(), kSaveCancelled);
            EXPECT_EQ(FileText(path), file);
        }
        EXPECT_EQ(no.asked, (std::vector<SInt32>{kReplacePartQuestion, kReplacePartQuestion}));
    }
    {
        Answerer yes({1});
        EXPECT_EQ(DoSaveInstant(), noErr);
        EXPECT_EQ(yes.asked, std::vector<SInt32>{kReplacePartQuestion});
    }
    EXPECT_NE(FileText(path), file);
    // Written once, the file holds the script: the next save asks nothing.
    Answerer none;
    EXPECT_EQ(DoSaveInstant(), noErr);
    EXPECT_TRUE(none.asked.empty());
}

// The questions before a save that would lose part of the file keep it when answered with Return: damaged
// RTF read in part, and characters that came in as '?'. Command-S saves.
TEST_F(ScriptEncodings, ReturnAtTheQuestionsBeforeALosingSaveKeepsTheFile) {
    struct Case {
        const char* name;
        std::string file;
    };
    const Case cases[] = {
        {"Cut.rtf", "{\\rtf1\\ansi Hello {\\b bo"},
        {"Greek.txt", "\xCE\xB1\xCE\xB2 words\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Write(c.name, c.file);
        gAutoDialogAnswer = kUnheldOpenItem;
        ASSERT_EQ(OpenDocumentsEvent({path}), noErr);
        gAutoDialogAnswer = 0;
        ASSERT_EQ(gLiveDocument.outName, c.name);
        const auto press = [](UInt8 character, UInt8 key, UInt16 modifiers) {
            return [=](DialogPtr d) {
                PostKeyEvent(GetDialogWindow(d), EventKind::KeyDown, character, key, modifiers);
                return true;
            };
        };
        {
            const DialogPlayer player({press(kReturnCharCode, kKeyReturn, 0)});
            EXPECT_EQ(DoSaveInstant(), kSaveCancelled);
            EXPECT_TRUE(player.Finished()) << "asked";
        }
        EXPECT_EQ(FileText(path), c.file);
        const DialogPlayer player({press('s', kKeyS, cmdKey)});
        EXPECT_EQ(DoSaveInstant(), noErr);
        EXPECT_NE(FileText(path), c.file);
    }
}

TEST_F(ScriptEncodings, ANewScriptSavedUnderAnRtfNameIsWrittenAsRtfWithItsFormatting) {
    DoNewDocument();
    UseScript("Plain words\r");
    WESetSelection(6, 11, 0, ScrollWEHandle);
    WETextStyle style;
    style.face = style.faceMask = italic;
    ASSERT_EQ(WESetStyle(UInt16(weDoFace | weDoFaceMask), &style, ScrollWEHandle), noErr);
    gTextHasChanged = true;
    gOutPath = home.path() + "/";
    ASSERT_EQ(SaveAs("New.rtf"), noErr);
    const std::string rtf = FileText(home.path() + "/New.rtf");
    ASSERT_EQ(rtf.substr(0, 5), "{\\rtf");
    EXPECT_NE(rtf.find("\\i words"), std::string::npos) << "the second word italic: " << rtf;
    EXPECT_EQ(gLiveDocument.fileFormat.encoding, TextFileEncoding::Rtf) << "a quick save writes RTF again";

    ASSERT_EQ(OpenDocumentsEvent({home.path() + "/New.rtf"}), noErr);
    EXPECT_EQ(HandleText(myTextResource), "Plain words\r");
}

TEST_F(ScriptEncodings, OpenAndSaveDialogsOfferTheScriptKindsAndHideSideFiles) {
    const auto labels = [] {
        std::vector<std::string> out;
        for (const FileDialogFilter& filter : LastFileDialogOptions().filters)
            out.push_back(filter.label);
        return out;
    };
    const auto patterns = [](size_t filter) { return LastFileDialogOptions().filters.at(filter).patterns; };
    const auto has = [](const std::vector<std::string>& list, const char* item) {
        return std::find(list.begin(), list.end(), item) != list.end();
    };

    const Str255 noName = {0};
    GetFileName(noName, noName, FourCC("TEXT"), -3);
    EXPECT_EQ(labels(),
              (std::vector<std::string>{"All readable documents", "Text documents", "Rich text",
                                        "Resource script files", "Queues", "Movies", "Sounds", "Pictures"}));
    EXPECT_TRUE(has(patterns(1), "*.txt"));
    EXPECT_TRUE(has(patterns(0), "*.queue"));
    EXPECT_EQ(LastFileDialogOptions().companionEnding, ".rsrc");
    TerminateOpenFileDialog();
    GetFileName(noName, noName, FourCC("TEXT"), -8);
    EXPECT_EQ(labels(), (std::vector<std::string>{"All readable documents", "Text documents", "Rich text",
                                                  "Resource script files"}));

    TerminateOpenFileDialog();
    GetOutFile(kSaveScript);
    ASSERT_EQ(labels(), (std::vector<std::string>{"Text documents", "Rich text"}));
    EXPECT_TRUE(has(patterns(0), "*.txt"));
    EXPECT_FALSE(has(patterns(0), "*.rtf"));
    EXPECT_EQ(patterns(1), std::vector<std::string>{"*.rtf"});
    EXPECT_EQ(LastFileDialogOptions().companionEnding, ".rsrc");

    const std::string document = Write("Talk.txt", "words\n");
    home.WriteFile("Talk.txt.rsrc", "");
    home.WriteFile("Scripts.rsrc", "");
    EXPECT_TRUE(IsCompanionFile(document + ".rsrc", ".rsrc"));
    EXPECT_FALSE(IsCompanionFile(home.path() + "/Scripts.rsrc", ".rsrc")) << "a script file of its own";
    EXPECT_FALSE(IsCompanionFile(document, ".rsrc"));
}

} // namespace
