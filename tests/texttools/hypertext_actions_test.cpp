// What links do: the command line each link type makes, the addresses they open, jumps within the text
// with the way back, the tests that pick the link to fire, the consent a document not made here needs,
// and the links' styles drawn into the prompter's working text.
#include "texttools/hypertext.h"

#include "foundation/error_dialog.h"
#include "foundation/file_finding.h"
#include "foundation/keyword_dictionary.h"
#include "macros/command_lines.h"
#include "macros/line_tokens.h"
#include "macros/macro_params.h"
#include "macros/macro_records.h"
#include "macros/param_matching.h"
#include "platform/dialogs.h"
#include "platform/web.h"
#include "resource_names.h"
#include "scroll/bookmarks.h"
#include "scroll/cue_marker.h"
#include "scroll/prompter_fixture.h"
#include "support/step_player.h"
#include "support/temp_dir.h"
#include "support/temp_home.h"
#include "texttools/help_window.h"
#include "texttools/search_texts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

Handle Text(const std::string& text) {
    Handle h = nullptr;
    PtrToHand(text.data(), &h, Size(text.size()));
    return h;
}

struct LineCase {
    UInt16 type;
    const char* parameter; // null: no parameter text
    const char* line;      // empty: no command line
};

class HypertextCommandLines : public PrompterFixture {};

// Each link type makes its line; a line a command runs names a command of the command table, and every
// parameter it gives is one that command takes, so no link is left doing nothing.
TEST_F(HypertextCommandLines, EachTypeMakesALineTheCommandTableRuns) {
    const LineCase cases[] = {
        {0, "x", ""},
        {32, "x", ""},
        {1, "example.org", "example.org"},
        {1, nullptr, ""},
        {2, "", ""},
        {3, "Hello", "Hello"},
        {4, "Notes.txt", "Notes.txt"},
        {5, "Map.png", "Map.png"},
        {6, "Clip.mov", "Clip.mov"},
        {7, "Song", "OpenMusic \"Song\""},
        {8, "Bell", "PlaySound \"Bell\""},
        {9, "Say this", "Speak \"Say this\""},
        {10, "\"Quoted\"", "Speak \"Quoted\""},
        {11, "#120", "#120"},
        {12, nullptr, ""},
        {13, "Next.txt", "OpenText \"Next.txt\""},
        {14, "Next.txt", "OpenText \"Next.txt\""},
        {15, "Blank", "NewText \"Blank\""},
        {16, "Next.txt", "OpenText \"Next.txt\""},
        {17, "Part", "InsertFile \"Part\""},
        {18, "1 5", "Select 1 5"},
        {19, "word", "Find \"word\""},
        {20, "Times", "Font \"Times\""},
        {21, "24", "Size 24"},
        {22, "bold", "Style bold"},
        // The link's list offers the Style menu's own items: the line takes the style's word.
        {22, "Plain Text", "Style plaintext"},
        {22, "Strike-out on", "Style strikeout on"},
        {23, " r e d", "Colour red   "},
        {24, "on", "ScrollMode on"},
        {25, "on", "Pause on"},
        {25, nullptr, "Pause toggle"},
        {26, "", "Direction reverse"},
        {27, "100", "GoToCharacter 100"},
        {28, nullptr, "Remark "},
        {28, "note", "Remark \"note\""},
        {29, "640 480", "SizeWindow 640 480"},
        {30, "Pause toggle", "Pause toggle"},
        {30, nullptr, ""},
        {31, "Intro", "RunMacro \"Intro\""},
        {31, "\"Intro\"", "RunMacro \"Intro\""},
    };
    const auto runsACommand = [](UInt16 type) {
        return type >= 7 && type <= 31 && type != kHyperJumpWithReturn && type != kHyperJump;
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "type " << c.type << " parameter " << (c.parameter ? c.parameter : "(none)"));
        Handle parameter = c.parameter ? Text(c.parameter) : nullptr;
        const std::string line = MakeMacroCommandFromHypertext(c.type, parameter);
        EXPECT_EQ(line, c.line);
        Handle made = MakeMacroCommandHandleFromHypertext(c.type, parameter);
        EXPECT_EQ(made != nullptr, *c.line != 0);
        if (made) DisposeHandle(made);
        if (parameter) DisposeHandle(parameter);
        if (!runsACommand(c.type) || line.empty()) continue;
        LineTokens tokens;
        const SInt16 last = ParseThisLine(line.data(), SInt32(line.size()), tokens);
        ASSERT_GE(last, 0) << line;
        // The word itself is in the table, not merely near a name there.
        EXPECT_GE(matchdict(kDictCommandNames, kWholeList, kWholeList, tokens[0], kMatchExact), 0) << line;
        const SInt16 command = FindMacroCommand(tokens[0]);
        ASSERT_GE(command, 0) << line;
        MacroParam params[kMacroMaxParams];
        SInt32 unresolved = -1;
        MatchCommandParams(command, tokens, last, 6, params, &unresolved);
        EXPECT_EQ(unresolved, -1) << line << ": \"" << (unresolved >= 0 ? tokens[unresolved + 1] : "")
                                  << "\"";
    }
}

// A link whose line names no command says so instead of doing nothing.
TEST_F(HypertextCommandLines, ALinkNamingNoCommandSaysSo) {
    ClearRecordedErrorMessages();
    Handle parameter = Text("Nop 3");
    EXPECT_EQ(ExecuteThisHyper(kHyperMacroCommand, parameter), 0);
    DisposeHandle(parameter);
    const std::vector<std::string> messages = RecordedErrorMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("\"Nop\" is not a command"), std::string::npos) << messages[0];
}

TEST(HypertextActions, AddressesGainASchemeOnlyWhenTheyHoldNoneAndOtherSchemesAreRefused) {
    struct Case {
        UInt16 type;
        const char* parameter;
        const char* opened; // nullptr: refused
    } const cases[] = {
        {1, "example.org/a", "http://example.org/a"},
        {1, "http://example.org", "http://example.org"},
        {1, "https://example.org", "https://example.org"},
        {2, "ann@example.org", "mailto:ann@example.org"},
        {2, "mailto:ann@example.org", "mailto:ann@example.org"},
        {1, "HTTPS://example.org", "HTTPS://example.org"},
        {1, "sftp://http.example.org/x", nullptr},
        {1, "file:///home/ann/http/notes.txt", nullptr},
        {1, "javascript:http", nullptr},
        {2, "file:///tmp/mailto", nullptr},
        {2, "mailto:ann@example.org?attach=/etc/hostname", nullptr},
        {2, "http://mailto.example.org", "http://mailto.example.org"},
    };
    std::vector<std::string> opened;
    RecordOpenedURLs(&opened);
    SetErrorMessageRecording(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameter);
        opened.clear();
        ClearRecordedErrorMessages();
        Handle parameter = Text(c.parameter);
        EXPECT_EQ(ExecuteThisHyper(SInt16(c.type), parameter), 0);
        DisposeHandle(parameter);
        if (c.opened)
            EXPECT_EQ(opened, std::vector<std::string>{c.opened});
        else
            EXPECT_TRUE(opened.empty());
        EXPECT_TRUE(RecordedErrorMessages().empty());
    }
    SetErrorMessageRecording(false);
    RecordOpenedURLs(nullptr);
    EXPECT_EQ(HypertextAddress(1, std::string(300, 'a')).size(), 255u) << "cut to the address's room";
}

// Links by range and activation, one after the other.
void MakeLinks(const std::vector<std::pair<std::pair<SInt32, SInt32>, UInt16>>& links) {
    const HypertextStyle styles[2] = {};
    const HypertextInclude includes[2] = {};
    for (const auto& [range, activation] : links)
        ASSERT_GE(SetHypertext(28, activation, range.first, range.second, styles, includes, nullptr, false),
                  0);
}

TEST(HypertextActions, AClickFiresTheClickLinkItLandsOn) {
    MakeLinks({{{10, 20}, kHyperOnClick}, {{25, 30}, kHyperPointAt}, {{40, 50}, kHyperOnClick}});
    struct Case {
        SInt32 offset, click, point;
    } const cases[] = {{45, 2, -1}, {30, -1, 1}, {10, 0, -1}, {20, 0, -1}, {35, -1, -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(ClickInWhichHyper(gHypertextList, gNumHypertext, c.offset), c.click) << c.offset;
        EXPECT_EQ(PointAtWhichHyper(gHypertextList, gNumHypertext, c.offset), c.point) << c.offset;
    }
    EXPECT_EQ(ClickInWhichHyper(gHypertextList, 0, 45), -1);
}

TEST(HypertextActions, ReadingPositionLinksFireOnceEachWayInOrder) {
    MakeLinks({{{10, 12}, kHyperReadPosition},
               {{20, 22}, kHyperOnClick},
               {{30, 32}, kHyperReadPosition},
               {{40, 42}, kHyperReadPosition}});
    // Forward past all three, the memory updated as the scroll tick does.
    SInt32 last = -1;
    std::vector<SInt32> fired;
    for (SInt32 position = 0; position <= 60; position += 5) {
        const SInt32 link = ReadPositionWhichHyper(gHypertextList, gNumHypertext, position, last, 1);
        if (link != -1 && link != last) fired.push_back(link);
        if (link != -1) last = link;
    }
    EXPECT_EQ(fired, (std::vector<SInt32>{0, 2, 3}));
    // Reversing resets the memory; on the way back they fire again, last first.
    last = -1;
    fired.clear();
    for (SInt32 position = 60; position >= 0; position -= 5) {
        const SInt32 link = ReadPositionWhichHyper(gHypertextList, gNumHypertext, position, last, -1);
        if (link != -1 && link != last) fired.push_back(link);
        if (link != -1) last = link;
    }
    EXPECT_EQ(fired, (std::vector<SInt32>{3, 2, 0}));
    EXPECT_EQ(ReadPositionWhichHyper(gHypertextList, gNumHypertext, 50, -1, 0), -1) << "no direction";
}

TEST(HypertextActions, ScrolledIntoViewAndOnOpenLinks) {
    MakeLinks({{{10, 12}, kHyperScrolledIntoView},
               {{20, 22}, kHyperOnOpen},
               {{30, 32}, kHyperScrolledIntoView},
               {{40, 42}, kHyperOnOpen}});
    EXPECT_EQ(ScrollToWhichHyper(gHypertextList, gNumHypertext, 0, 35, -1, 1), 0);
    EXPECT_EQ(ScrollToWhichHyper(gHypertextList, gNumHypertext, 0, 35, 0, 1), 2);
    EXPECT_EQ(ScrollToWhichHyper(gHypertextList, gNumHypertext, 0, 35, 2, 1), -1);
    EXPECT_EQ(ScrollToWhichHyper(gHypertextList, gNumHypertext, 0, 35, 2, -1), 0);
    EXPECT_EQ(ScrollToWhichHyper(gHypertextList, gNumHypertext, 12, 29, 2, 0), 0) << "an end in view counts";
    EXPECT_EQ(ScrollToWhichHyper(gHypertextList, gNumHypertext, 13, 29, -1, 1), -1);
    EXPECT_EQ(GetNextOnOpenHyper(gHypertextList, gNumHypertext, -1), 1);
    EXPECT_EQ(GetNextOnOpenHyper(gHypertextList, gNumHypertext, 1), 3);
    EXPECT_EQ(GetNextOnOpenHyper(gHypertextList, gNumHypertext, 3), -1);
}

class HypertextConsent : public PrompterFixture {
  protected:
    TempHome home;
};

// A document's link of each kind, as the shell asks for it before firing.
bool MayFire(UInt16 type, UInt16 activation = kHyperOnClick) {
    UnsetHypertext(-1);
    const HypertextStyle styles[2] = {};
    const HypertextInclude includes[2] = {};
    Handle parameter = Text("x");
    SetHypertext(type, activation, 0, 1, styles, includes, parameter, false);
    DisposeHandle(parameter);
    SInt16 firedType = 0;
    Handle firedParameter = nullptr;
    return GetHypertextLinkAction(0, &firedType, &firedParameter) && firedType == type;
}

TEST_F(HypertextConsent, LinksOfADocumentNotMadeHereAskOnceBeforeRunningAnything) {
    gHypertextTrust = kHyperAsk;
    EXPECT_TRUE(MayFire(kHyperJump)) << "jumps never ask";
    EXPECT_TRUE(MayFire(kHyperPopupMessage));
    {
        int shown = 0;
        StepPlayer player({[&](DialogPtr d) {
            ++shown;
            PressDialogItem(d, kHypertextRefuseItem);
        }});
        EXPECT_FALSE(MayFire(14));
        EXPECT_EQ(shown, 1);
    }
    // Refused once, every later link of the document that fires by itself is refused without asking.
    EXPECT_FALSE(MayFire(kHyperWebAddress, kHyperReadPosition));
    EXPECT_FALSE(MayFire(30, kHyperScrolledIntoView));
    EXPECT_FALSE(MayFire(30, kHyperOnOpen));
    EXPECT_FALSE(MayFire(30, kHyperPointAt));
    EXPECT_TRUE(MayFire(kHyperJumpWithReturn));
}

TEST_F(HypertextConsent, ARefusalStaysUntilTheOperatorClicksALinkAndAllows) {
    gHypertextTrust = kHyperAsk;
    gHypertextStoredPrint = HypertextFingerprint(std::vector<UInt8>{7, 7}, {{1}});
    int shown = 0;
    {
        StepPlayer player({[&](DialogPtr d) {
            ++shown;
            PressDialogItem(d, kHypertextRefuseItem);
        }});
        EXPECT_FALSE(MayFire(30, kHyperReadPosition));
    }
    EXPECT_EQ(gHypertextTrust, kHyperRefused);
    EXPECT_TRUE(IsRefusedHypertext(gHypertextStoredPrint));
    EXPECT_EQ(StoredHypertextTrust(gHypertextStoredPrint), kHyperAsk) << "opened again, it asks again";
    // The operator's own click asks again, and refusing again changes nothing.
    {
        StepPlayer player({[&](DialogPtr d) {
            ++shown;
            PressDialogItem(d, kHypertextRefuseItem);
        }});
        EXPECT_FALSE(MayFire(kHyperWebAddress));
    }
    EXPECT_EQ(shown, 2);
    EXPECT_FALSE(IsTrustedHypertext(gHypertextStoredPrint));
    {
        StepPlayer player({[&](DialogPtr d) {
            ++shown;
            PressDialogItem(d, kHypertextAllowItem);
        }});
        EXPECT_TRUE(MayFire(kHyperWebAddress));
    }
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(StoredHypertextTrust(gHypertextStoredPrint), kHyperTrusted);
    EXPECT_FALSE(IsRefusedHypertext(gHypertextStoredPrint));
}

TEST_F(HypertextConsent, AnAgreementIsRememberedForThatDocument) {
    gHypertextTrust = kHyperAsk;
    gHypertextStoredPrint = HypertextFingerprint(std::vector<UInt8>{1, 2, 3}, {{4}});
    EXPECT_FALSE(IsTrustedHypertext(gHypertextStoredPrint));
    {
        StepPlayer player({[](DialogPtr d) { PressDialogItem(d, kHypertextAllowItem); }});
        EXPECT_TRUE(MayFire(30));
    }
    EXPECT_EQ(gHypertextTrust, kHyperTrusted);
    EXPECT_TRUE(MayFire(kHyperWebAddress)) << "asked once";
    EXPECT_TRUE(IsTrustedHypertext(gHypertextStoredPrint));
    // Kept on disk: a later start reads it back.
    gHypertextPrintsOnDisk.clear();
    gHypertextPrintsRead = false;
    EXPECT_TRUE(gHypertextPrintsAdded.empty());
    EXPECT_TRUE(IsTrustedHypertext(gHypertextStoredPrint));
    EXPECT_FALSE(IsTrustedHypertext(HypertextFingerprint(std::vector<UInt8>{1, 2, 3}, {{5}})));
}

// Links that show a file in the help window (types 4 to 6) reach only the script's folder (and the
// program's own folders): not a full path elsewhere, not "../" out of it, not a link leading out.
class HypertextFiles : public PrompterFixture {
  protected:
    static std::string Shown() {
        if (!HelpWEHandle) return {};
        Handle text = WEGetText(HelpWEHandle);
        return text ? std::string(*text, size_t(WEGetTextLength(HelpWEHandle))) : std::string();
    }
    TempDir script, elsewhere;
};

TEST_F(HypertextFiles, HelpWindowLinksShowOnlyFilesInsideTheScriptsFolder) {
    script.Write("Notes.txt", "Inside notes");
    script.Write("more/Deeper.txt", "Deeper notes");
    elsewhere.Write("Private.txt", "Private words");
    std::filesystem::create_symlink(elsewhere.File("Private.txt"), script.File("Link.txt"));
    gOutPath = script.path() + "/";
    const std::string elsewhereName = elsewhere.path().substr(elsewhere.path().rfind('/') + 1);
    struct Case {
        const char* what;
        std::string name;
        const char* shown; // null: nothing shown
        const char* says;  // what its one message says; null: no message
    } const cases[] = {
        {"a bare name", "Notes.txt", "Inside notes", nullptr},
        {"quoted", "\"Notes.txt\"", "Inside notes", nullptr},
        {"in a folder inside", "more/Deeper.txt", "Deeper notes", nullptr},
        {"down and back up", "more/../Notes.txt", "Inside notes", nullptr},
        {"a full path inside", script.File("Notes.txt"), "Inside notes", nullptr},
        {"a full path elsewhere", elsewhere.File("Private.txt"), nullptr, "outside the document's folder"},
        {"up and out", "../" + elsewhereName + "/Private.txt", nullptr, "outside the document's folder"},
        {"a link leading out", "Link.txt", nullptr, "outside the document's folder"},
        {"the system's files", "/etc/hostname", nullptr, "outside the document's folder"},
        {"not there", "Missing.txt", nullptr, "\"Missing.txt\" is not there"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CloseHelpWindow(0);
        ClearRecordedErrorMessages();
        Handle parameter = Text(c.name);
        EXPECT_EQ(ExecuteThisHyper(4, parameter), c.shown ? 1 : 0);
        DisposeHandle(parameter);
        EXPECT_EQ(Shown(), c.shown ? c.shown : "");
        ASSERT_EQ(RecordedErrorMessages().size(), c.says ? 1u : 0u);
        if (c.says) {
            EXPECT_NE(RecordedErrorMessages()[0].find(c.says), std::string::npos)
                << RecordedErrorMessages()[0];
        }
    }
    // Pictures and movies are held to the same folders.
    for (const SInt16 type : {5, 6}) {
        ClearRecordedErrorMessages();
        Handle parameter = Text(elsewhere.File("Private.txt"));
        EXPECT_EQ(ExecuteThisHyper(type, parameter), 0) << type;
        DisposeHandle(parameter);
        EXPECT_EQ(RecordedErrorMessages().size(), 1u) << type;
    }
    CloseHelpWindow(0);
}

// A link whose file is not there says so, naming the file, whatever it was to do with it (play it, open it
// as the script, insert it), and does nothing; one whose file is there is not taken for missing.
TEST_F(HypertextFiles, ALinkToAMissingFileSaysTheFileIsNotThere) {
    script.Write("here.wav", "RIFF");
    gOutPath = script.path() + "/";
    const struct {
        SInt16 type;
        const char* name;
        bool missing;
    } cases[] = {{8, "missing.wav", true},     {8, "\"missing.wav\"", true}, {8, "here.wav", false},
                 {7, "missing.wav", true},     {13, "missing.wav", true},    {14, "missing.wav", true},
                 {14, "missing.wav#12", true}, {16, "missing.wav", true},    {17, "missing.wav", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + c.name);
        ClearRecordedErrorMessages();
        ClearAllReturnBookmarks();
        Handle parameter = Text(c.name);
        const SInt16 done = ExecuteThisHyper(c.type, parameter);
        DisposeHandle(parameter);
        const std::vector<std::string> messages = RecordedErrorMessages();
        const bool saysMissing = !messages.empty() && messages[0].find("is not there") != std::string::npos;
        EXPECT_EQ(saysMissing, c.missing) << (messages.empty() ? "no message" : messages[0]);
        if (c.missing) {
            EXPECT_NE(messages[0].find("\"missing.wav\""), std::string::npos) << messages[0];
            EXPECT_EQ(messages.size(), 1u);
            EXPECT_EQ(done, 0);
            // Nothing to come back from: no way back is left behind.
            EXPECT_FALSE(PeekReturnBookmark(nullptr, nullptr, nullptr));
        }
    }
}

class HypertextInPrompter : public PrompterFixture {
  protected:
    void SetUp() override {
        PrompterFixture::SetUp();
        UsePlainOutput();
        OpenAt({60, 60, 460, 660});
        SetScript("Top line.\rThe chapter starts here.\rMore text follows the chapter.\r");
    }
};

TEST_F(HypertextInPrompter, JumpsGoToTheirTargetAndTheJumpWithReturnComesBack) {
    struct Case {
        UInt16 type;
        const char* parameter;
        SInt32 returnEntries; // on the stack after the jump
    } const cases[] = {
        {kHyperJump, "#20", 0},
        {kHyperJump, "&\"chapter\"", 0},
        {kHyperJump, "&missing", 0},
        {kHyperJumpWithReturn, "&missing", 0},
        {kHyperJumpWithReturn, "#99999", 1},
        {kHyperJumpWithReturn, "", 0},
    };
    for (const Case& c : cases) {
        ClearAllReturnBookmarks();
        Handle parameter = Text(c.parameter);
        EXPECT_EQ(ExecuteThisHyper(SInt16(c.type), parameter), 0) << c.parameter;
        DisposeHandle(parameter);
        EXPECT_EQ(gNumInReturnStack, c.returnEntries) << c.parameter;
    }
    // A jump with a way back pushes where the cue stood, so the return goes there.
    ClearAllReturnBookmarks();
    Handle parameter = Text("#40");
    ExecuteThisHyper(kHyperJumpWithReturn, parameter);
    DisposeHandle(parameter);
    SInt32 back = -1;
    ASSERT_TRUE(PeekReturnBookmark(&back, nullptr, nullptr));
    EXPECT_LT(back, 40);
}

// A link clicked or tested acts from the start of the line below its own: mid-line, at the line's end, with
// its line break in it, on the last line, and a link of no place leaves the caret where it was.
TEST_F(HypertextInPrompter, TheCaretGoesBelowTheLinksLineBeforeItActs) {
    const struct {
        SInt32 end;
        SInt32 caret;
    } cases[] = {{2, 10}, {8, 10}, {9, 10}, {12, 35}, {40, 66}, {65, 66}, {-1, 3}};
    for (const auto& c : cases) {
        WESetSelection(3, 3, 0, ScrollWEHandle);
        PutCaretBelowLink(c.end);
        SInt32 start = -1, end = -1;
        WEGetSelection(&start, &end, 0, ScrollWEHandle);
        EXPECT_EQ(start, c.caret) << c.end;
        EXPECT_EQ(end, c.caret) << c.end;
    }
    SetScript("No line break");
    PutCaretBelowLink(1);
    SInt32 start = -1, end = -1;
    WEGetSelection(&start, &end, 0, ScrollWEHandle);
    EXPECT_EQ(start, 13) << "the text's end";
}

TEST_F(HypertextInPrompter, AStyleNamingOnlyUnderlineKeepsTheTextsOtherAttributes) {
    WERunInfo before;
    WEGetRunInfo(12, &before, ScrollWEHandle);
    HypertextStyle styles[2] = {{9999, 4 | 1, 0, 48, 0xFFFF, 0, 0}, {}};
    HypertextInclude includes[2] = {};
    includes[0].face[2] = 1; // underline only
    SetHypertext(1, kHyperOnClick, 10, 20, styles, includes, nullptr, false);
    // A link whose indices point outside the pools is passed over.
    SetHypertext(1, kHyperOnClick, 30, 35, styles, includes, nullptr, false);
    HypertextLinkAt(1)->style[0] = 7;
    EXPECT_TRUE(DisplayAllHypertextLinks(0));
    EXPECT_EQ(gHypertextDrawnCount, 1);
    WERunInfo linked, outside, skipped;
    WEGetRunInfo(15, &linked, ScrollWEHandle);
    WEGetRunInfo(21, &outside, ScrollWEHandle);
    WEGetRunInfo(32, &skipped, ScrollWEHandle);
    EXPECT_EQ(linked.style.style.face, before.style.style.face | 4);
    EXPECT_EQ(linked.style.style.font, before.style.style.font);
    EXPECT_EQ(linked.style.style.size, before.style.style.size);
    EXPECT_EQ(linked.style.style.color.red, before.style.style.color.red);
    EXPECT_EQ(linked.start, 10);
    EXPECT_EQ(linked.end, 21);
    EXPECT_EQ(outside.style.style.face, before.style.style.face);
    EXPECT_EQ(skipped.style.style.face, before.style.style.face);
}

} // namespace
