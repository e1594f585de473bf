// Opening files by type and inserting text: the type rules, the folder search, the line files, the
// document a dropped file becomes, and text with bookmarks inserted into the prompter.
#include "foundation/app_paths.h"
#include "foundation/word_line_arrays.h"
#include "platform/bytes.h"
#include "platform/events.h"
#include "platform/file_dialogs.h"
#include "platform/memory.h"
#include "platform/pstring.h"
#include "platform/resources.h"
#include "resource_names.h"
#include "scroll/bookmarks.h"
#include "scroll/doc_resource_header.h"
#include "scroll/scroll_engine.h"
#include "session/commands.h"
#include "session/live_document.h"
#include "session/script_file_types.h"
#include "session/side_file_paths.h"
#include "shell/desktop_events.h"
#include "shell/file_opening.h"
#include "shell/menus.h"
#include "shell/periodic_timer.h"
#include "shell/program_fixture.h"
#include "shell/script_documents.h"
#include "support/port_pixels.h"
#include "support/prompter_text.h"
#include "support/temp_dir.h"
#include "textengine/text_engine.h"

#include <cstring>
#include <fstream>
#include <vector>

namespace {

// Binary mode and an explicit length keep CR, LF and zero bytes as given. The tests that tell line
// ends apart depend on that.
void WriteFile(const std::string& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

// A resource file holding the given resources (type, ID, data).
struct ResourceSpec {
    ResType type;
    ResID id;
    std::vector<UInt8> data;
};
// Opening a resource file makes it the current one, so the earlier current file is noted first and
// put back last. Each handle belongs to the resource file once AddResource has taken it, which is
// why none is disposed of here.
void WriteResourceFile(const std::string& path, const std::vector<ResourceSpec>& resources) {
    const ResFileRefNum saved = CurResFile();
    CreateResFile(path);
    const ResFileRefNum file = OpenResFile(path, fsRdWrPerm);
    ASSERT_NE(file, -1);
    for (const ResourceSpec& spec : resources) {
        Handle h = nullptr;
        ASSERT_EQ(PtrToHand(spec.data.data(), &h, Size(spec.data.size())), noErr);
        const UInt8 noName[1] = {0};
        AddResource(h, spec.type, spec.id, noName);
    }
    CloseResFile(file);
    UseResFile(saved);
}

// Big-endian offsets after the bookmarks header, as a save writes them.
std::vector<UInt8> BookmarkResource(std::initializer_list<SInt32> offsets) {
    // Three offsets give a block of the header plus 12 bytes. An empty slot, -1, passes through
    // the unsigned cast as 0xFFFFFFFF and reads back as -1.
    std::vector<UInt8> bytes(kDocResourceHeaderSize + offsets.size() * 4);
    WriteDocResourceHeader(bytes.data(), kBookmarkTag);
    size_t at = kDocResourceHeaderSize;
    for (SInt32 offset : offsets) {
        WriteBE32(bytes.data() + at, UInt32(offset));
        at += 4;
    }
    return bytes;
}

// The slots in memory are SInt32 values in the machine's own byte order, unlike the big-endian
// ones in a file. The copy takes gNumBookmarks of them from the handle, so the count and the block
// must agree.
std::vector<SInt32> BookmarkSlots() {
    std::vector<SInt32> slots(static_cast<size_t>(gNumBookmarks));
    if (gBookmarkList) std::memcpy(slots.data(), *gBookmarkList, slots.size() * 4);
    return slots;
}

// List and count change together. An empty vector leaves a null handle and a count of zero, which
// is how TearDown frees the list between tests.
void SetBookmarkSlots(const std::vector<SInt32>& slots) {
    if (gBookmarkList) DisposeHandle(gBookmarkList);
    gBookmarkList = nullptr;
    gNumBookmarks = SInt32(slots.size());
    if (!slots.empty()) {
        ASSERT_EQ(PtrToHand(slots.data(), &gBookmarkList, Size(slots.size() * 4)), noErr);
    }
}

// Names handle: count, then length-prefixed names.
void SetBookmarkNames(const std::vector<std::string>& names) {
    // The count is written in the machine's own order and each name gets one length byte. On a
    // little-endian machine {"a", "b"} becomes the six bytes 2, 0, 1, 'a', 1, 'b'.
    if (gBookmarkNames) DisposeHandle(gBookmarkNames);
    std::string bytes(2, '\0');
    const SInt16 count = SInt16(names.size());
    std::memcpy(bytes.data(), &count, 2);
    for (const std::string& name : names)
        bytes += char(name.size()) + name;
    gBookmarkNames = nullptr;
    ASSERT_EQ(PtrToHand(bytes.data(), &gBookmarkNames, Size(bytes.size())), noErr);
}

// Returns the whole block, count included, so a comparison also catches stray bytes after the last
// name. A null handle reads as an empty string.
std::string BookmarkNamesBytes() {
    return gBookmarkNames ? std::string(*gBookmarkNames, size_t(GetHandleSize(gBookmarkNames))) : "";
}

// The search folders, the open purpose and the bookmark handles are globals that outlive a test.
// SetUp empties the folders and the purpose so that a lookup finds only what the test put there,
// and TearDown frees the handles before the base fixture winds down.
class FileOpeningTest : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        for (std::string& slot : gOVPaths)
            slot.clear();
        gIdflag = 0;
    }
    void TearDown() override {
        SetBookmarkSlots({});
        if (gBookmarkNames) DisposeHandle(gBookmarkNames);
        gBookmarkNames = nullptr;
        gIdflag = 0;
        ProgramTest::TearDown();
    }
    TempDir dir;
};

// Each type found is passed on to SetDocumentKindFromType, so the table checks both the type and
// the two document flags that follow from it. The two resource files are checked apart, since
// their types have to come from the resources inside.
TEST_F(FileOpeningTest, TypeComesFromTheEndingThenFromTheContent) {
    const std::string queueFile = dir.File("Show.dat");
    // Nothing in the name Show.dat says queue. The OvQu resource, 780 zero bytes here, is what has
    // to give it the queue type.
    WriteResourceFile(queueFile, {{FourCC("OvQu"), 128, std::vector<UInt8>(780, 0)}});
    const std::string scriptsFile = dir.File("Scripts");
    WriteResourceFile(scriptsFile, {{FourCC("TEXT"), 128, {'H', 'i'}}});
    struct Case {
        std::string name;
        std::string bytes;
        OSType type;
        SInt16 isTextFile;
        SInt16 isDos;
    };
    // The rows holding zero bytes pass their length, because a plain literal would end at the
    // first zero. In Wide.txt a zero byte stands between the CR and the LF, and the pair must
    // still count as a DOS line end.
    const Case cases[] = {
        {"Talk.txt", "one\ntwo\n", kTextFileType, 1, 0},
        {"Talk CR.txt", "one\rtwo\r", kTextFileType, 1, 0},
        {"Windows.txt", "one\r\ntwo\r\n", kDosTextFileType, 1, 1},
        {"Wide.txt", std::string("o\0\r\0\n\0", 6), kDosTextFileType, 1, 1},
        {"Empty.txt", "", kTextFileType, 1, 0},
        {"Side.RSRC", "anything", kResourceScriptFileType, 0, 0},
        {"Evening.queue", "", kQueueFileType, 1, 0},
        {"Clip.MOV", "", kMovieFileType, 1, 0},
        {"Tune.mp3", "", kMovieFileType, 1, 0},
        {"Backdrop.png", "", kPictureFileType, 1, 0},
        // A text whose first bytes merely resemble a resource file's header.
        {"Numbers.txt", std::string("\0\0\1\0\0\0\1\0\0\0\0\0\0\0\0\x20", 16), kTextFileType, 1, 0},
    };
    for (const Case& c : cases) {
        WriteFile(dir.File(c.name), c.bytes);
        const OSType type = GetFileTypeOfPath(dir.File(c.name));
        EXPECT_EQ(type, c.type) << c.name;
        SetDocumentKindFromType(type);
        EXPECT_EQ(gLiveDocument.isTextFile, c.isTextFile) << c.name;
        EXPECT_EQ(gLiveDocument.isDos, c.isDos) << c.name;
    }
    EXPECT_EQ(GetFileTypeOfPath(scriptsFile), kResourceScriptFileType);
    EXPECT_EQ(GetFileTypeOfPath(queueFile), kQueueFileType);
    // A path with no file behind it still gets an answer, plain text, so a caller cannot use the
    // type to learn whether the file exists.
    EXPECT_EQ(GetFileTypeOfPath(dir.File("missing.txt")), kTextFileType);
}

// Notes.txt lies in two of the folders, and slot 14 must win over the application slot. The folder
// in slot 16 holds only a directory, which the search has to pass over.
TEST_F(FileOpeningTest, FileNotWhereItsPathSaysIsFoundInTheSearchFoldersInOrder) {
    TempDir first, second, third;
    gOVPaths[16] = first.path() + "/";
    gOVPaths[14] = second.path() + "/";
    gOVPaths[kApplicationSlot] = third.path() + "/";
    WriteFile(second.File("Notes.txt"), "second");
    WriteFile(third.File("Notes.txt"), "third");
    std::filesystem::create_directory(first.File("Notes.txt.d"));

    std::string found;
    EXPECT_EQ(LocateFile("/nowhere/Notes.txt", kOpenSearchSlots, found), noErr);
    EXPECT_EQ(found, second.File("Notes.txt"));
    EXPECT_EQ(LocateFile(third.File("Notes.txt"), kOpenSearchSlots, found), noErr);
    EXPECT_EQ(found, third.File("Notes.txt")) << "a file where its path says is taken from there";
    EXPECT_EQ(LocateFile("/nowhere/Notes.txt.d", kOpenSearchSlots, found), fnfErr) << "a folder is no file";
    EXPECT_EQ(LocateFile("/nowhere/Other.txt", kOpenSearchSlots, found), fnfErr);

    // The music folder is searched only by DoOpen.
    TempDir music;
    // The same file is looked for with both slot lists, so the differing results come from the
    // lists alone.
    gOVPaths[kChosenMusicSlot] = music.path() + "/";
    WriteFile(music.File("Song.txt"), "la");
    EXPECT_EQ(LocateFile("/nowhere/Song.txt", kOpenSearchSlots, found), noErr);
    EXPECT_EQ(LocateFile("/nowhere/Song.txt", kInsertSearchSlots, found), fnfErr);
}

TEST_F(FileOpeningTest, BookmarkNamesFileNamesOnlyTheSlotsThereAreAndSkipsBlankLines) {
    // Leading blanks are trimmed, and lines that are empty or hold only a tab and spaces use up no
    // slot. With three slots the fourth name, Encore, is dropped.
    const std::string text = "  Opening\r\r\t \rMiddle part\r\rClosing words\rEncore\r";
    EXPECT_EQ(GetBookmarkNamesFromText(text, 3),
              (std::vector<std::string>{"Opening", "Middle part", "Closing words"}));
    EXPECT_EQ(GetBookmarkNamesFromText(text, 0), std::vector<std::string>{});
    const std::string longLine(100, 'x');
    // A name is cut to 63 characters, so the line of 100 comes back shortened rather than refused.
    EXPECT_EQ(GetBookmarkNamesFromText(longLine + "\n", 5), std::vector<std::string>{std::string(63, 'x')});
}

// Bookmark Tools > Bookmarks from a File… asks for the file and names the script's bookmarks from its lines,
// leaving the script as it was.
TEST_F(FileOpeningTest, BookmarksFromAFileNamesTheBookmarksFromTheChosenFile) {
    // The chosen file comes back through the handlers the running program installs.
    Start();
    const std::string document = dir.File("Talk.txt");
    WriteFile(document, "Opening remarks\rThe middle\rThe end\r");
    ASSERT_EQ(DoOpen(document), 1);
    // "Opening remarks" and its CR take 16 characters, so the second slot marks the start of "The
    // middle". With two slots, the third name in the chosen file, Spare, has nowhere to go.
    SetBookmarkSlots({0, 16});
    const std::string names = dir.File("Names.txt");
    WriteFile(names, "Welcome\r\rMain story\rSpare\r");
    FileDialogAnswer answer;
    answer.action = kFileDialogOpen;
    answer.files = {names};
    // The answer must be waiting before the command runs, because the command is what asks for the
    // file.
    AnswerNextFileDialog(answer);
    EXPECT_EQ(DoCommand(MakeMenuCommand(kBookmarkToolsMenuID, kBookmarksFromFileItem)), 0);
    EXPECT_EQ(LastFileDialogOptions().title, "Choose a file of bookmark names, one a line");
    ProcessPendingEvents();
    ProcessPendingEvents();
    ASSERT_NE(GetBookmarkName(0), nullptr);
    ASSERT_NE(GetBookmarkName(1), nullptr);
    EXPECT_EQ(PStringView(GetBookmarkName(0)), "Welcome");
    EXPECT_EQ(PStringView(GetBookmarkName(1)), "Main story");
    EXPECT_EQ(gLiveDocument.outName, "Talk.txt");
    // The purpose has to be back at zero, or the next file opened would be taken for bookmark
    // names instead of a script.
    EXPECT_EQ(gIdflag, 0);
}

TEST_F(FileOpeningTest, TextMergeFileOfSevenLinesGivesTwoEntriesAndAKeyword) {
    // Lines are taken in threes as keyword, replacement and prompt. Seven lines make two full
    // entries and a third with only its keyword, DATE. A blank line keeps its place here, unlike
    // in a bookmark names file, or "Where?" would become CITY's replacement.
    const std::string text = "NAME\r  Ann\rWho is speaking?\rCITY\r\rWhere?\rDATE\r";
    const std::vector<TextMergeLines> entries = GetTextMergeEntriesFromText(text);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].keyword, "NAME");
    EXPECT_EQ(entries[0].replaceWith, "Ann");
    EXPECT_EQ(entries[0].prompt, "Who is speaking?");
    EXPECT_EQ(entries[1].keyword, "CITY");
    EXPECT_EQ(entries[1].replaceWith, "") << "a blank line is an empty field";
    EXPECT_EQ(entries[1].prompt, "Where?");
    EXPECT_EQ(entries[2].keyword, "DATE");
    EXPECT_EQ(entries[2].replaceWith, "");
    EXPECT_EQ(entries[2].prompt, "");
    // CR-LF and LF line ends count one line each; a long line is cut to 254.
    EXPECT_EQ(GetTextMergeEntriesFromText("A\r\nB\nC").size(), 1u);
    EXPECT_EQ(GetTextMergeEntriesFromText(std::string(300, 'k'))[0].keyword.size(), 254u);
}

// DoOpen returns 1 for the missing file just as it does for a script that opened, so the result
// alone does not tell them apart. The name, folder and path of the current script show that it
// stayed the document.
TEST_F(FileOpeningTest, FileFoundNowhereShowsTheCurrentScriptAgainAndReturnsOne) {
    const std::string path = dir.File("Current.txt");
    WriteFile(path, "Current script\r");
    ASSERT_EQ(DoOpen(path), 1);
    // These are copies, so the checks below compare against the values from before the failed open
    // even if DoOpen rewrites the globals.
    const std::string name = gLiveDocument.outName;
    const std::string folder = gOutPath;

    EXPECT_EQ(DoOpen("/nowhere/Gone.txt"), 1);
    EXPECT_EQ(gLiveDocument.outName, name);
    EXPECT_EQ(gOutPath, folder);
    EXPECT_EQ(gPathSpec, path);
    EXPECT_EQ(gDocument.currentScriptItem, 1);
    EXPECT_EQ(gDocument.currentScript, "Current.txt");
}

TEST_F(FileOpeningTest, ScriptDocumentBecomesTheDocumentWithItsKind) {
    const std::string path = dir.File("Talk.txt");
    WriteFile(path, "Line one\r\nLine two\r\n");
    // Set on purpose, so that the check after DoOpen shows opening a document clears it.
    gSaveInProgress = true;
    EXPECT_EQ(DoOpen(path), 1);
    EXPECT_FALSE(gSaveInProgress);
    EXPECT_EQ(gLiveDocument.outName, "Talk.txt");
    EXPECT_EQ(gLiveDocument.fileName, "Talk.txt");
    // The path is split into a folder, which keeps its closing slash, and a name. Adding the two
    // together gives the full path again.
    EXPECT_EQ(gOutPath, dir.path() + "/");
    EXPECT_EQ(gLiveDocument.inPath, dir.path() + "/");
    EXPECT_EQ(gPathSpec, path);
    EXPECT_EQ(gLiveDocument.isTextFile, kTextDocument);
    EXPECT_EQ(gLiveDocument.isDos, 1);
    EXPECT_EQ(gDocument.currentScriptItem, 1);
}

// A result of 0 means the file did not become the document. The outName and path checks after each
// purpose show that the open script was left in place.
TEST_F(FileOpeningTest, FileChosenForAPurposeLeavesTheDocumentAlone) {
    const std::string document = dir.File("Talk.txt");
    WriteFile(document, "Script\r");
    ASSERT_EQ(DoOpen(document), 1);
    const std::string names = dir.File("Names.txt");
    WriteFile(names, "First\rSecond\r");
    for (SInt16 purpose : {kOpenBookmarkNames, kOpenTextMerge, kOpenNonverbalText, kOpenMusic}) {
        // The purpose is set anew for each pass, since handling a file can put it back to zero, as
        // the test of names from a chosen file shows.
        gIdflag = purpose;
        EXPECT_EQ(DoOpen(names), 0) << purpose;
        EXPECT_EQ(gLiveDocument.outName, "Talk.txt") << purpose;
        EXPECT_EQ(gPathSpec, document) << purpose;
    }
    // Movies go to the media list and pictures to the prompter's window, whatever the purpose.
    gIdflag = 0;
    // The files hold no real media, so the ending alone decides where they go. DoOpen must return
    // 0 and keep the document even when the contents cannot be used.
    for (const char* media : {"Clip.mov", "Backdrop.png"}) {
        WriteFile(dir.File(media), "not really media");
        EXPECT_EQ(DoOpen(dir.File(media)), 0) << media;
        EXPECT_EQ(gLiveDocument.outName, "Talk.txt") << media;
    }
}

// The port is painted black first, so a white pixel can only come from the display erasing its
// background. Opening a file that does not exist is used just to make DoOpen reach the drawing
// step.
TEST_F(FileOpeningTest, SizeDisplayIsDrawnBesideTheMiddleOfTheTextRectangleWhenOn) {
    TestWorld world(400, 200);
    RGBForeColor(&kBlackRGB);
    const Rect all{0, 0, 200, 400};
    PaintRect(&all);
    gScrollTextRect = all;
    gShowSpeed = false;
    DoOpen("/nowhere/Gone.txt");
    EXPECT_EQ(world.At(380, 80), kBlackPixel) << "nothing is drawn while the display is off";

    gShowSpeed = true;
    gShowSize = true;
    DoOpen("/nowhere/Gone.txt");
    EXPECT_EQ(world.At(380, 80), kWhitePixel) << "the figures' background is erased";
    // The text rectangle is 400 by 200, so its middle is at 200 across and 100 down. The point 189
    // across lies left of the display and 125 down lies below it, and both must keep the black
    // paint.
    EXPECT_EQ(world.At(189, 100), kBlackPixel);
    EXPECT_EQ(world.At(380, 125), kBlackPixel) << "24 pixels below the middle at most";
    // The request lasts for one drawing: gShowSize is off again afterwards and has to be set anew
    // for the next.
    EXPECT_FALSE(gShowSize);
}

// Every test here begins with a running prompter that holds exactly "Hello world", 11 characters.
// The change flags and the word count delay are cleared after that text goes in, so what a test
// finds in them comes from its own insertion.
class FileInsertingTest : public FileOpeningTest {
  protected:
    void SetUp() override {
        FileOpeningTest::SetUp();
        Start();
        ASSERT_NE(ScrollWEHandle, nullptr);
        // Selecting the whole text makes the insertion below replace whatever the program started
        // with.
        WESetSelection(0, WEGetTextLength(ScrollWEHandle), 0, ScrollWEHandle);
        WEInsert("Hello world", 11, nullptr, nullptr, ScrollWEHandle, 0);
        gLiveDocument.changed = false;
        gTextHasChanged = false;
        gWaitToUpdateWordCount = 0;
    }
};

TEST_F(FileInsertingTest, InsertedFileGoesAtTheSelectionAndMarksTheTextChanged) {
    const std::string path = dir.File("Insert.txt");
    WriteFile(path, "big ");
    // Offset 6 is just before the "w" of "world", so the four characters "big " land between the
    // two words. Start and end are equal, so nothing is replaced.
    WESetSelection(6, 6, 0, ScrollWEHandle);
    gSyllableArrayCustom = true;
    EXPECT_EQ(DoInsertText(path), noErr);
    EXPECT_EQ(PrompterText(), "Hello big world");
    EXPECT_TRUE(gLiveDocument.changed);
    EXPECT_TRUE(gTextHasChanged);
    EXPECT_EQ(gWaitToUpdateWordCount, 300);
    EXPECT_FALSE(gSyllableArrayCustom);

    // A selection is replaced; the start comes back; noUndo and keepSaved leave the flags alone.
    gLiveDocument.changed = false;
    gTextHasChanged = false;
    WESetSelection(0, 5, 0, ScrollWEHandle);
    // -1 is no valid offset, so the 0 expected below must have been written by the call. It is the
    // start of the selection that was replaced.
    SInt32 start = -1;
    FinishInsertText("Goodbye", 7, nullptr, ScrollWEHandle, &start, true, true, true);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(PrompterText(), "goodbye big world");
    EXPECT_FALSE(gLiveDocument.changed);
    EXPECT_FALSE(gTextHasChanged);

    // A file found nowhere must give its error before the text is touched, so the prompter still
    // shows the result of the previous insertion.
    EXPECT_EQ(DoInsertText("/nowhere/Missing.txt"), fnfErr);
    EXPECT_EQ(PrompterText(), "goodbye big world");
}

// The script has ID 130 and comes after a BkMk resource with ID 128, so it has to be found by its
// type and not by a fixed ID or by being first in the file.
TEST_F(FileInsertingTest, ResourceScriptFileInsertsItsFirstScriptOrReportsItCannotBeOpened) {
    const std::string scripts = dir.File("Scripts.rsrc");
    WriteResourceFile(
        scripts, {{FourCC("BkMk"), 128, BookmarkResource({})}, {FourCC("TEXT"), 130, {'O', 'n', 'e', ' '}}});
    WESetSelection(0, 0, 0, ScrollWEHandle);
    EXPECT_EQ(DoInsertText(scripts), noErr);
    EXPECT_EQ(PrompterText(), "One Hello world");
    EXPECT_EQ(gLiveDocument.isTextFile, kResourceScriptFile);

    const std::string damaged = dir.File("Damaged.rsrc");
    // The .rsrc ending alone makes this a resource script, whatever it contains, so the failure
    // comes only when its resources are to be read.
    WriteFile(damaged, "not a resource file");
    const ResFileRefNum current = CurResFile();
    EXPECT_EQ(DoInsertText(damaged), fnfErr);
    // A failed insertion must leave the same resource file current, or later resource calls would
    // look in the wrong file.
    EXPECT_EQ(CurResFile(), current);
    EXPECT_EQ(PrompterText(), "One Hello world");
}

TEST_F(FileInsertingTest, DroppedScriptShowsInThePrompterThroughTheOpenDocumentsEvent) {
    const std::string path = dir.File("Speech.txt");
    WriteFile(path, "First line\nSecond line\n");
    gIdflag = 0;
    EXPECT_EQ(OpenDocumentsEvent({path}), noErr);
    EXPECT_EQ(PrompterText(), "First line\rSecond line\r");
    EXPECT_EQ(gLiveDocument.outName, "Speech.txt");
    // Opening replaces the prompter's whole text, yet the document must not count as changed,
    // because it matches its file.
    EXPECT_FALSE(gLiveDocument.changed);
}

// The inserted text is 10 characters long and goes in at offset 11. Its bookmarks are relative to
// its own start, so 2 becomes 13, while 99 lies beyond the 10 characters and turns into an empty
// slot.
TEST_F(FileInsertingTest, InsertedDocumentBringsItsBookmarksAfterTheDocumentsOwn) {
    const std::string path = dir.File("Part.txt");
    WriteFile(path, "ABCDEFGHIJ");
    std::vector<UInt8> names(kDocResourceHeaderSize + 2);
    WriteDocResourceHeader(names.data(), kBookmarkTag);
    // In the file the count of names is big-endian and follows the header, while the names handle
    // in memory uses the machine's own order. Reading the names therefore has to convert it.
    WriteBE16(names.data() + kDocResourceHeaderSize, 2);
    for (const char* name : {"\x03One", "\x03Two"})
        names.insert(names.end(), name, name + 4);
    // The text file itself holds only text. Its bookmarks and their names travel in the side file,
    // whose path is derived from the script's own.
    WriteResourceFile(SideFilePath(path),
                      {{FourCC("BkMk"), 128, BookmarkResource({2, -1, 99})}, {FourCC("BmkN"), 128, names}});
    SetBookmarkSlots({1, 3});
    SetBookmarkNames({"a", "b"});
    // The insertion point lies after both old bookmarks, so the new slots go to the end of the
    // list and the old two keep their places.
    WESetSelection(11, 11, 0, ScrollWEHandle);
    EXPECT_EQ(DoInsertText(path), noErr);
    EXPECT_EQ(PrompterText(), "Hello worldABCDEFGHIJ");
    // -1 stays an empty slot and an offset past the inserted text becomes one.
    EXPECT_EQ(BookmarkSlots(), (std::vector<SInt32>{1, 3, 13, -1, -1}));
    EXPECT_EQ(BookmarkNamesBytes(), std::string("\4\0\1a\1b\3One\3Two", 14))
        << "names past the count need no splice; the inserted names follow their bookmarks";
}

// New slots go in before the first old one that lies past the insertion point, and the result is
// the index of the first new slot. In the first row 0 and 5 become 20 and 25 and go in ahead of
// 50, at index 1. The old offsets are left as they are, and -1 is not shifted.
TEST_F(FileOpeningTest, InsertedBookmarksTakeTheirPlaceAmongTheOldOnesPast32767) {
    struct Case {
        std::vector<SInt32> slots;
        std::vector<SInt32> inserted;
        SInt32 insertAt;
        std::vector<SInt32> expected;
        SInt32 firstSlot;
    };
    // The third row is out of order on purpose: 70000 is the first slot past 50000, so the new
    // ones go before it, and 30000 stays last although it is smaller. Its offsets would not fit in
    // 16 bits.
    const Case cases[] = {
        {{10, 50}, {0, 5}, 20, {10, 20, 25, 50}, 1},
        {{10, 50}, {0}, 60, {10, 50, 60}, 2},
        {{40000, 70000, 30000}, {100, 200}, 50000, {40000, 50100, 50200, 70000, 30000}, 1},
        {{5}, {-1, 3}, 0, {-1, 3, 5}, 0},
    };
    for (const Case& c : cases) {
        SetBookmarkSlots(c.slots);
        // There are always three names, whatever the number of slots, so the count expected below
        // starts from 3. The first row adds two slots and must end with 5 names, the second adds
        // one and must end with 4.
        SetBookmarkNames({"s0", "s1", "s2"});
        EXPECT_EQ(SpliceInsertedBookmarks(c.inserted, c.insertAt, 1000), c.firstSlot);
        EXPECT_EQ(BookmarkSlots(), c.expected) << c.insertAt;
        // The names move with their slots: as many empty names as new slots, before the first new one.
        std::string names = BookmarkNamesBytes();
        SInt16 namedCount;
        std::memcpy(&namedCount, names.data(), 2);
        EXPECT_EQ(namedCount, SInt16(c.firstSlot < 3 ? 3 + c.inserted.size() : 3));
    }
}

} // namespace
