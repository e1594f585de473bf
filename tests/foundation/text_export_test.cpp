// Plain-text scripts written back as they came: files made by iconv in every encoding and line end are
// read and written again byte for byte, and characters Mac Roman cannot hold are reported once.
#include "foundation/text_file_format.h"
#include "session/text_import.h"

#include "foundation/error_dialog.h"
#include "platform/memory.h"
#include "platform/resources.h"
#include "resource_names.h"
#include "session/text_encoding_memory.h"
#include "support/iconv.h"
#include "support/temp_dir.h"
#include "support/temp_home.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

// The same script in UTF-8 (line feeds) and in Mac Roman (CRs).
const std::string kUtf8Script = "Caf\xC3\xA9 na\xC3\xAFve\n\xE2\x80\x9Cquoted\xE2\x80\x9D \xE2\x82\xAC"
                                "5 \xCE\xA9mega\n";
const std::string kMacRomanScript = "Caf\x8E na\x95ve\r\xD2quoted\xD3 \xDB"
                                    "5 \xBDmega\r";

struct Written {
    std::string text; // Mac Roman
    TextFileFormat format;
    size_t messages = 0;
};

Written ReadBack(const std::string& path) {
    ClearRecordedErrorMessages();
    Written read;
    Handle text = nullptr;
    EXPECT_EQ(ReadWholeTextFile(path, &text, nullptr, nullptr, &read.format), noErr);
    if (text) {
        read.text.assign(*text, size_t(GetHandleSize(text)));
        DisposeHandle(text);
    }
    read.messages = RecordedErrorMessages().size();
    return read;
}

std::string Encoded(const std::string& macRoman, const TextFileFormat& format) {
    const std::vector<UInt8> bytes = EncodeTextForFile(macRoman, format);
    return std::string(bytes.begin(), bytes.end());
}

class TextExport : public ::testing::Test {
  protected:
    // The resource file holds the messages' texts.
    void SetUp() override {
        SetErrorMessageRecording(true);
        appFile = OpenResFile(ORVALIS_RESOURCE_FILE, fsRdPerm);
        ASSERT_GT(appFile, 0);
    }
    void TearDown() override {
        if (appFile > 0) CloseResFile(appFile);
        SetErrorMessageRecording(false);
    }
    ResFileRefNum appFile = -1;
    TempDir dir;
};

TEST_F(TextExport, FilesInEveryEncodingAndLineEndAreWrittenBackByteForByte) {
    struct Case {
        const char* iconvName;
        const char* mark;
        const char* lineEnd;
        TextFileEncoding encoding;
        TextLineEnds lineEnds;
    };
    using E = TextFileEncoding;
    using L = TextLineEnds;
    const Case cases[] = {
        {"UTF-8", "", "\n", E::Utf8, L::LF},
        {"UTF-8", "\xEF\xBB\xBF", "\r\n", E::Utf8, L::CRLF},
        {"UTF-8", "", "\r", E::Utf8, L::CR},
        {"UTF-16LE", "\xFF\xFE", "\r\n", E::Utf16LE, L::CRLF},
        {"UTF-16BE", "\xFE\xFF", "\n", E::Utf16BE, L::LF},
        {"UTF-16LE", "", "\n", E::Utf16LE, L::LF},
        {"UTF-16BE", "", "\r", E::Utf16BE, L::CR},
        {"MACINTOSH", "", "\r", E::MacRoman, L::CR},
        {"MACINTOSH", "", "\r\n", E::MacRoman, L::CRLF},
        {"MACINTOSH", "", "\n", E::MacRoman, L::LF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.iconvName) + (*c.mark ? " with mark" : "") + " line end " +
                     std::to_string(int(c.lineEnds)));
        const std::string body = Iconv(WithLineEnds(kUtf8Script, c.lineEnd), "UTF-8", c.iconvName);
        ASSERT_FALSE(body.empty());
        const std::string file = c.mark + body;
        std::ofstream(dir.File("talk.txt"), std::ios::binary) << file;

        const Written read = ReadBack(dir.File("talk.txt"));
        EXPECT_EQ(read.text, kMacRomanScript);
        EXPECT_EQ(read.format.encoding, c.encoding);
        EXPECT_EQ(read.format.byteOrderMark, *c.mark != 0);
        EXPECT_EQ(read.format.lineEnds, c.lineEnds);
        EXPECT_EQ(read.messages, 0u);
        EXPECT_EQ(Encoded(read.text, read.format), file);
    }
}

TEST_F(TextExport, NewScriptsAreUtf8WithLineFeedsAndAsciiFilesStayReadableAsUtf8) {
    EXPECT_EQ(Encoded(kMacRomanScript, kNewScriptFormat), kUtf8Script);

    // A file of ASCII alone is UTF-8 as much as Mac Roman: an accent typed into it is written as UTF-8.
    std::ofstream(dir.File("plain.txt"), std::ios::binary) << "Hello\r\nworld\r\n";
    const Written read = ReadBack(dir.File("plain.txt"));
    EXPECT_EQ(read.format.encoding, TextFileEncoding::Utf8);
    EXPECT_EQ(read.format.lineEnds, TextLineEnds::CRLF);
    EXPECT_EQ(Encoded(read.text + "caf\x8E\r", read.format),
              Iconv("Hello\r\nworld\r\ncaf\xC3\xA9\r\n", "UTF-8", "UTF-8"));
}

TEST_F(TextExport, CharactersMacRomanCannotHoldComeInAsQuestionMarksWithOneMessage) {
    const std::string chinese = "\xE4\xB8\xAD\xE6\x96\x87"; // two characters
    const struct {
        const char* name;
        std::string bytes;
    } files[] = {
        {"wide.txt", "\xFF\xFE" + Iconv("Hi " + chinese + " \xF0\x9F\x98\x80\n", "UTF-8", "UTF-16LE")},
        {"narrow.txt", "Hi " + chinese + " \xF0\x9F\x98\x80\n"},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        std::ofstream(dir.File(f.name), std::ios::binary) << f.bytes;
        const Written read = ReadBack(dir.File(f.name));
        EXPECT_EQ(read.text, "Hi ?? ?\r");
        EXPECT_EQ(read.format.unheldCharacters, 3u);
        ASSERT_EQ(read.messages, 1u);
        EXPECT_NE(RecordedErrorMessages()[0].find(f.name), std::string::npos);
        EXPECT_NE(RecordedErrorMessages()[0].find("3 characters"), std::string::npos);
        EXPECT_EQ(NameUnheldCharacters(read.format),
                  chinese.substr(0, 3) + " " + chinese.substr(3) + " \xF0\x9F\x98\x80");
    }
}

TEST_F(TextExport, MessagesNameTheFirstDifferentCharactersNotHeld) {
    const std::string alpha = "\xCE\xB1", beta = "\xCE\xB2", gamma = "\xCE\xB3";
    const struct {
        const char* name;
        std::string utf8;
        std::string named;
    } files[] = {
        {"one.txt", "x " + alpha + " y", alpha},
        // Repeats are named once, in the order met; held characters (the Omega) are not named.
        {"repeats.txt", gamma + alpha + gamma + " \xCE\xA9 " + alpha + beta,
         gamma + " " + alpha + " " + beta},
        // Past five different ones the names end in an ellipsis.
        {"greek.txt", "\xCE\xB1\xCE\xB2\xCE\xB3\xCE\xB4\xCE\xB5\xCE\xB6\xCE\xB7",
         "\xCE\xB1 \xCE\xB2 \xCE\xB3 \xCE\xB4 \xCE\xB5 \xE2\x80\xA6"},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        for (const char* encoding : {"UTF-8", "UTF-16BE"}) {
            SCOPED_TRACE(encoding);
            std::ofstream(dir.File(f.name), std::ios::binary)
                << (encoding[4] == '8' ? f.utf8 : "\xFE\xFF" + Iconv(f.utf8, "UTF-8", encoding));
            const Written read = ReadBack(dir.File(f.name));
            EXPECT_EQ(NameUnheldCharacters(read.format), f.named);
            const std::string message = DescribeUnheldCharacters(kUnheldMessageText, f.name, read.format);
            EXPECT_NE(message.find(f.named), std::string::npos) << message;
            EXPECT_NE(message.find(f.name), std::string::npos) << message;
        }
    }
    // The question asked before such a file becomes the script names them too.
    std::ofstream(dir.File("one.txt"), std::ios::binary) << "x " + alpha;
    const Written read = ReadBack(dir.File("one.txt"));
    const std::string question = DescribeUnheldCharacters(kUnheldQuestionText, "one.txt", read.format);
    EXPECT_NE(question.find("1 character this program cannot show: " + alpha), std::string::npos) << question;

    // Read without a word of them (the user was asked), the file says nothing.
    Handle text = nullptr;
    ClearRecordedErrorMessages();
    ASSERT_EQ(ReadWholeTextFile(dir.File("one.txt"), &text, nullptr, nullptr, nullptr, false), noErr);
    DisposeHandle(text);
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

TEST_F(TextExport, SingleByteFilesAreToldApartAndWrittenBackByteForByte) {
    using E = TextFileEncoding;
    const struct {
        const char* name;
        std::string utf8; // what the file says
        const char* iconvName;
        E encoding;
    } cases[] = {
        {"Windows quotes and dashes",
         "\xE2\x80\x9CHello,\xE2\x80\x9D she said \xE2\x80\x93 don\xE2\x80\x99t.\r\n", "WINDOWS-1252",
         E::WindowsLatin},
        {"Latin 1 accents",
         "Caf\xC3\xA9 cr\xC3\xA8me br\xC3\xBBl\xC3\xA9"
         "e, Stra\xC3\x9F"
         "e, M\xC3\xBC"
         "ller\n",
         "LATIN1", E::WindowsLatin},
        {"Windows capitals and the euro",
         "\xC3\x89T\xC3\x89 \xE2\x82\xAC"
         "5 \xC3\x80 la \xC3\x91"
         "and\xC3\xBA\r\n",
         "WINDOWS-1252", E::WindowsLatin},
        {"Mac Roman quotes and accents",
         "\xE2\x80\x9C"
         "Caf\xC3\xA9\xE2\x80\x9D \xE2\x80\x94 na\xC3\xAF"
         "ve\n",
         "MACINTOSH", E::MacRoman},
        {"Mac Roman with carriage returns", "\xE2\x80\x9CHi\xE2\x80\x9D\r\xC3\x89t\xC3\xA9\r", "MACINTOSH",
         E::MacRoman},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = Iconv(c.utf8, "UTF-8", c.iconvName);
        ASSERT_FALSE(file.empty());
        std::ofstream(dir.File("talk.txt"), std::ios::binary) << file;
        const Written read = ReadBack(dir.File("talk.txt"));
        EXPECT_EQ(read.format.encoding, c.encoding);
        std::string folded = c.utf8;
        for (size_t at; (at = folded.find("\r\n")) != std::string::npos;)
            folded.erase(at + 1, 1);
        EXPECT_EQ(read.text, Iconv(WithLineEnds(folded, "\r"), "UTF-8", "MACINTOSH"))
            << "read as the characters the file holds";
        EXPECT_EQ(read.format.unheldCharacters, 0u);
        EXPECT_EQ(read.messages, 0u);
        EXPECT_EQ(Encoded(read.text, read.format), file);
    }

    // Windows Latin characters Mac Roman lacks come in as '?', counted and named.
    std::ofstream(dir.File("odd.txt"), std::ios::binary) << "Z\x8E"
                                                            "azi \xBD cup\n";
    const Written odd = ReadBack(dir.File("odd.txt"));
    EXPECT_EQ(odd.text, "Z?azi ? cup\r");
    EXPECT_EQ(odd.format.unheldCharacters, 2u);
    EXPECT_EQ(NameUnheldCharacters(odd.format), "\xC5\xBD \xC2\xBD");

    // A character typed that Windows Latin lacks is not lost: the file becomes UTF-8 with its mark.
    TextFileFormat windows;
    windows.encoding = E::WindowsLatin;
    EXPECT_EQ(Encoded("caf\x8E \xAD\r", windows), "\xEF\xBB\xBF"
                                                  "caf\xC3\xA9 \xE2\x89\xA0\n");
}

TEST_F(TextExport, MixedLineEndsStayAsTheyCameOnTheLinesNotEdited) {
    const std::string file = "one\r\ntwo\nthree\r\nfour\rfive\r\nsix";
    std::ofstream(dir.File("mixed.txt"), std::ios::binary) << file;
    const Written read = ReadBack(dir.File("mixed.txt"));
    ASSERT_EQ(read.text, "one\rtwo\rthree\rfour\rfive\rsix");
    EXPECT_EQ(read.format.lineEnds, TextLineEnds::CRLF) << "the most common";
    EXPECT_EQ(Encoded(read.text, read.format), file);
    // An edited line and a new one take the most common end; the lines around keep theirs.
    EXPECT_EQ(Encoded("one\rtwo\rTHREE\rnew\rfour\rfive\rsix", read.format),
              "one\r\ntwo\nTHREE\r\nnew\r\nfour\rfive\r\nsix");
    EXPECT_EQ(Encoded("zero\rone\rtwo\rthree\rfour\rfive\rsix", read.format),
              "zero\r\none\r\ntwo\nthree\r\nfour\rfive\r\nsix");
    EXPECT_EQ(Encoded("two\rthree\rfour\rfive\r", read.format), "two\nthree\r\nfour\rfive\r\n");
}

// The characters that came in as others standing for them are found again by their places however the text
// around them was edited: lines changed, added or removed before and after them, beside lines that read
// the same in the script. A character typed where one was comes out as the script's own.
TEST_F(TextExport, CharactersThatStoodInForOthersAreFoundByTheirPlacesAfterEdits) {
    // Delta, increment; e and a combining acute; mu; ohm sign; delta.
    const std::string file = "\xCE\x94 one\r\n\xE2\x88\x86 one\r\ncafe\xCC\x81\r\n\xCE\xBC\r\n"
                             "\xE2\x84\xA6 \xCE\x94\r\nlast\r\n";
    std::ofstream(dir.File("places.txt"), std::ios::binary) << file;
    const Written read = ReadBack(dir.File("places.txt"));
    ASSERT_EQ(read.text, "\xC6 one\r\xC6 one\rcaf\x8E\r\xB5\r\xBD \xC6\rlast\r");
    EXPECT_EQ(Encoded(read.text, read.format), file);
    const struct {
        const char* what;
        std::string edited;
        std::string written;
    } cases[] = {
        {"the first and last lines changed", "New \xC6 one\r\xC6 one\rcaf\x8E\r\xB5\r\xBD \xC6\rlast line\r",
         "New \xCE\x94 one\r\n\xE2\x88\x86 one\r\ncafe\xCC\x81\r\n\xCE\xBC\r\n\xE2\x84\xA6 \xCE\x94\r\nlast "
         "line\r\n"},
        {"the first line removed", "\xC6 one\rcaf\x8E\r\xB5\r\xBD \xC6\rlast\r",
         "\xE2\x88\x86 one\r\ncafe\xCC\x81\r\n\xCE\xBC\r\n\xE2\x84\xA6 \xCE\x94\r\nlast\r\n"},
        {"a line put between the two alike", "\xC6 one\rnew\r\xC6 one\rcaf\x8E\r\xB5\r\xBD \xC6\rlast\r",
         "\xCE\x94 one\r\nnew\r\n\xE2\x88\x86 one\r\ncafe\xCC\x81\r\n\xCE\xBC\r\n\xE2\x84\xA6 "
         "\xCE\x94\r\nlast\r\n"},
        {"a line between edited, a character typed in place of one",
         "\xC6 one\r\xC6 one\rcaf\x8E!\r\xB5\r\xBD x\xC6 y\rlast\r",
         "\xCE\x94 one\r\n\xE2\x88\x86 one\r\ncafe\xCC\x81!\r\n\xCE\xBC\r\n\xE2\x84\xA6 x\xE2\x88\x86 "
         "y\r\nlast\r\n"},
    };
    for (const auto& c : cases) {
        TextFileFormat written;
        const std::vector<UInt8> bytes = EncodeTextForFile(c.edited, read.format, &written);
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.written) << c.what;
        // The file written is the one the next save starts from.
        EXPECT_EQ(Encoded(c.edited + "more", written), c.written + "more") << c.what;
    }
}

TEST_F(TextExport, ABlankLineTypedAfterALineEndedByCarriageReturnComesBack) {
    // The lines' own ends, kept and typed: a CR end and the LF of an empty line after it would read back
    // as one CR-LF line end.
    const struct {
        const char* name;
        std::string file;
        std::string edited; // Mac Roman, CR line ends
    } cases[] = {
        {"Return after a CR line, LF most common", "one\rtwo\nthree\n", "one\r\rtwo\rthree\r"},
        {"two blank lines typed", "one\rtwo\nthree\n", "one\r\r\rtwo\rthree\r"},
        {"line between removed", "a\rX\n\nb\nc\n", "a\r\rb\rc\r"},
        {"blank line typed at the end", "one\rtwo\nthree\r", "one\rtwo\rthree\r\r"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(dir.File("mixed.txt"), std::ios::binary | std::ios::trunc) << c.file;
        const Written read = ReadBack(dir.File("mixed.txt"));
        std::ofstream(dir.File("saved.txt"), std::ios::binary | std::ios::trunc)
            << Encoded(c.edited, read.format);
        EXPECT_EQ(ReadBack(dir.File("saved.txt")).text, c.edited);
    }
}

} // namespace

namespace {

std::vector<UInt8> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

TEST_F(TextExport, AFileSavedInAnEncodingReopensInItThoughItsBytesLookLikeAnother) {
    const TempHome home; // the memory of encodings lies in its preferences folder
    // "Café is open—now—here." in Windows Latin, with two dashes typed inside "Café" and saved: the dashes
    // between lower-case letters read more naturally as Mac Roman's "ó".
    std::ofstream(dir.File("cafe.txt"), std::ios::binary) << "Caf\xE9 is open\x97now\x97here.";
    const Written opened = ReadBack(dir.File("cafe.txt"));
    ASSERT_EQ(opened.format.encoding, TextFileEncoding::WindowsLatin);
    const std::string typed = "C\xD1"
                              "a\xD1"
                              "f\x8E is open\xD1now\xD1here.";
    const std::string saved = Encoded(typed, opened.format);
    ASSERT_EQ(saved, "C\x97"
                     "a\x97"
                     "f\xE9 is open\x97now\x97here.");
    EXPECT_TRUE(RememberTextEncoding(Bytes(saved), opened.format.encoding));
    std::ofstream(dir.File("cafe.txt"), std::ios::binary | std::ios::trunc) << saved;
    const Written reopened = ReadBack(dir.File("cafe.txt"));
    EXPECT_EQ(reopened.text, typed);
    EXPECT_EQ(reopened.format.encoding, TextFileEncoding::WindowsLatin);
    EXPECT_EQ(reopened.messages, 0u);

    // Mac Roman whose accents happen to form UTF-8 stays Mac Roman once saved so.
    const std::string macRoman = "Fa\xC3\xA9on\r";
    EXPECT_TRUE(RememberTextEncoding(Bytes(macRoman), TextFileEncoding::MacRoman));
    std::ofstream(dir.File("mac.txt"), std::ios::binary) << macRoman;
    EXPECT_EQ(ReadBack(dir.File("mac.txt")).text, macRoman);

    // The same file changed by another program is guessed afresh; bytes a guess already reads right
    // are not remembered at all.
    std::ofstream(dir.File("cafe.txt"), std::ios::binary | std::ios::trunc) << saved << "!";
    EXPECT_EQ(ReadBack(dir.File("cafe.txt")).format.encoding, GuessTextFileEncoding(Bytes(saved + "!")));
    EXPECT_TRUE(RememberTextEncoding(Bytes("plain words"), TextFileEncoding::Utf8));
    EXPECT_FALSE(RememberedTextEncoding(Bytes("plain words")).has_value());
}

TEST_F(TextExport, MostlyValidUtf8IsReadAsUtf8WithOnlyItsStrayBytesReplaced) {
    // Quotes, accents and three stray bytes (a Latin thorn, an unassigned byte and a lead byte cut short).
    const std::string file = "\xE2\x80\x9C"
                             "Caf\xC3\xA9\xE2\x80\x9D na\xC3\xAFve \xFE and \x81 and "
                             "\xC3 end \xE2\x80\x9Cquoted\xE2\x80\x9D\n";
    std::ofstream(dir.File("stray.txt"), std::ios::binary) << file;
    const Written read = ReadBack(dir.File("stray.txt"));
    EXPECT_EQ(read.format.encoding, TextFileEncoding::Utf8);
    EXPECT_EQ(read.text, "\xD2"
                         "Caf\x8E\xD3 na\x95ve ? and ? and ? end \xD2quoted\xD3\r");
    EXPECT_EQ(read.format.unheldCharacters, 3u);
    EXPECT_EQ(read.format.strayBytes, 3u);
    ASSERT_EQ(read.messages, 1u);
    // The stray bytes are counted as bytes, and named as what they became, never as a replacement sign.
    const std::string message = DescribeUnheldCharacters(kUnheldMessageText, "stray.txt", read.format);
    EXPECT_NE(message.find("3 bytes that could not be read as UTF-8"), std::string::npos) << message;
    EXPECT_EQ(message.find("character"), std::string::npos) << message;
    EXPECT_EQ(message.find("\xEF\xBF\xBD"), std::string::npos) << message;
    EXPECT_NE(message.find("\xE2\x80\x9C?\xE2\x80\x9D"), std::string::npos) << message;
    EXPECT_EQ(NameUnheldCharacters(read.format), "");
    // A save puts '?' where the stray bytes stood and nowhere inside a whole sequence.
    EXPECT_EQ(Encoded(read.text, read.format),
              "\xE2\x80\x9C"
              "Caf\xC3\xA9\xE2\x80\x9D na\xC3\xAFve ? and ? and ? end \xE2\x80\x9Cquoted"
              "\xE2\x80\x9D\n");
    // One stray byte beside a character this program cannot show: each said as what it is.
    std::ofstream(dir.File("both.txt"), std::ios::binary | std::ios::trunc)
        << "\xE2\x80\x9C\xCE\xB1\xE2\x80\x9D \xFE \xC3\xA9\n";
    const Written both = ReadBack(dir.File("both.txt"));
    ASSERT_EQ(both.messages, 1u);
    const std::string said = DescribeUnheldCharacters(kUnheldMessageText, "both.txt", both.format);
    EXPECT_NE(said.find("1 character this program cannot show (\xCE\xB1)"), std::string::npos) << said;
    EXPECT_NE(said.find("1 byte that could not be read as UTF-8"), std::string::npos) << said;
    const std::string question = DescribeUnheldCharacters(kUnheldQuestionText, "stray.txt", read.format);
    EXPECT_NE(question.find("3 bytes that could not be read as UTF-8 text."), std::string::npos) << question;
    // Single-byte text with one chance pair that forms UTF-8 is still read as single bytes.
    std::ofstream(dir.File("latin.txt"), std::ios::binary) << "Caf\xE9 cr\xE8me \xC3\xA9t\xE9 br\xFBl\xE9\n";
    EXPECT_EQ(ReadBack(dir.File("latin.txt")).format.encoding, TextFileEncoding::WindowsLatin);
}

} // namespace
