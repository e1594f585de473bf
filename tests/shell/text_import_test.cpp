// Text import: line ends and encodings of files written elsewhere become the script's Mac Roman text with
// CR line ends; high Mac Roman bytes are not mistaken for UTF-8.
#include "session/text_import.h"

#include "foundation/error_dialog.h"

#include "foundation/app_paths.h"
#include "foundation/file_finding.h"
#include "platform/memory.h"
#include "platform/pstring.h"
#include "platform/resources.h"
#include "resource_names.h"
#include "session/live_document.h"
#include "shell/script_documents.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

std::string Import(std::string bytes, const char* name = "talk.txt") {
    Str255 fileName;
    SetPString(fileName, name);
    SInt32 length = SInt32(bytes.size());
    Handle styles = reinterpret_cast<Handle>(1);
    ProcessText(bytes.data(), &length, fileName, &styles);
    EXPECT_EQ(styles, nullptr);
    return bytes.substr(0, size_t(length));
}

std::string Utf16(std::u16string_view text, bool littleEndian, bool mark) {
    std::string bytes;
    if (mark) bytes = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    for (char16_t unit : text) {
        const char low = char(unit & 0xFF), high = char(unit >> 8);
        bytes += littleEndian ? std::string{low, high} : std::string{high, low};
    }
    return bytes;
}

struct ImportCase {
    const char* what;
    std::string bytes;
    std::string text; // Mac Roman
    bool dos;
};

TEST(TextImport, LineEndsAndEncodingsBecomeMacRomanWithCarriageReturns) {
    const ImportCase cases[] = {
        {"CRLF", "one\r\ntwo\r\n", "one\rtwo\r", true},
        {"LF", "one\ntwo\n", "one\rtwo\r", false},
        {"CR", "one\rtwo\r", "one\rtwo\r", false},
        {"mixed", "a\r\nb\nc\rd", "a\rb\rc\rd", true},
        {"lone CR before LF-less end", "a\r", "a\r", false},
        {"UTF-8 accents", "caf\xC3\xA9 na\xC3\xAFve\n", "caf\x8E na\x95ve\r", false},
        {"UTF-8 with mark", "\xEF\xBB\xBFhi\xE2\x80\xA6", "hi\xC9", false},
        {"UTF-8 outside Mac Roman", "\xE4\xB8\xAD!", "?!", false},
        {"UTF-16 LE with mark", Utf16(u"h\u00E9\r\nx", true, true), "h\x8E\rx", true},
        {"UTF-16 BE with mark", Utf16(u"h\u00E9\nx", false, true), "h\x8E\rx", false},
        {"UTF-16 LE without mark", Utf16(u"Hello\u00E9", true, false), "Hello\x8E", false},
        {"UTF-16 BE without mark", Utf16(u"Hello\u00E9", false, false), "Hello\x8E", false},
        // A UTF-16 character whose bytes are CR and LF is a character, not a line end.
        {"UTF-16 unit 0x0D0A", Utf16(u"a\u0D0Ab", false, true), "a?b", false},
        {"Mac Roman high bytes", "caf\x8E \xA5 \xD2quoted\xD3", "caf\x8E \xA5 \xD2quoted\xD3", false},
        // 0xFF at the start is no mark: alone it is the y with diaeresis of Windows Latin.
        {"single byte starting with 0xFF", "\xFFlone", "\xD8lone", false},
        {"empty", "", "", false},
        // Bytes that only look like UTF-16 or UTF-8 at first stay the Mac Roman bytes they are.
        {"zero byte, odd length", std::string("abc\0def", 7), std::string("abc\0def", 7), false},
        {"zero byte, even length, no pattern", std::string("ab\0def", 6) + "gh", std::string("ab\0defgh", 8),
         false},
        // After a mark, UTF-16 with a unit that cannot be read is still UTF-16: that unit comes in as '?'.
        {"UTF-16 mark, odd length", std::string("\xFF\xFEh\0i", 5), "h?", false},
        {"UTF-16 mark, lone surrogate", std::string("\xFF\xFEh\0\x00\xD8", 6), "h?", false},
        {"UTF-16 mark, nothing readable after it", std::string("\xFF\xFE\x00\xD8", 4),
         std::string("\xFF\xFE\x00\xD8", 4), false},
        {"UTF-16 without mark, lone surrogate", std::string("h\0i\0\x00\xDC!\0", 8),
         std::string("h\0i\0\x00\xDC!\0", 8), false},
        {"UTF-8 mark before Mac Roman",
         "\xEF\xBB\xBF"
         "caf\x8E",
         "\xEF\xBB\xBF"
         "caf\x8E",
         false},
    };
    for (const ImportCase& c : cases) {
        SCOPED_TRACE(c.what);
        gLiveDocument.isDos = 0;
        EXPECT_EQ(Import(c.bytes), c.text);
        EXPECT_EQ(gLiveDocument.isDos != 0, c.dos);
    }
}

TEST(TextImport, RtfThatCannotBeReadComesInAsItsTextRatherThanNothing) {
    std::string rtf = "{\\rtf1\\ansi Hello}\r\n";
    Str255 name;
    SetPString(name, "letter.RTF");
    SInt32 length = SInt32(rtf.size());
    Handle styles = nullptr;
    ProcessText(rtf.data(), &length, name, &styles);
    EXPECT_GT(length, 0);
    if (styles) DisposeHandle(styles);
}

TEST(TextImport, RtfFilesOpenStyledAndADamagedOneSaysSoOnce) {
    TempDir dir;
    SetErrorMessageRecording(true);
    ClearRecordedErrorMessages();
    struct Case {
        const char* name;
        std::string bytes;
        std::string text;
        SInt32 runs; // style elements; -1 for none
        size_t messages;
    };
    const Case cases[] = {
        {"styled.rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Times;}}\\f0\\fs28 Hello \\b bold\\b0\\par\n}",
         "Hello bold\r", 3, 0},
        {"cut.rtf", "{\\rtf1\\ansi Hello {\\b bo", "Hello bo", 2, 1},
        // A file named as RTF that holds plain text keeps its lines.
        {"plain.rtf", "Line one\nLine two\n", "Line one\rLine two\r", -1, 0},
        {"broken.RTF", "{\\rtf1 {\\*\\unknown x}", "{\\rtf1 {\\*\\unknown x}", -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearRecordedErrorMessages();
        std::ofstream(dir.File(c.name), std::ios::binary) << c.bytes;
        Handle text = nullptr, styles = nullptr;
        ASSERT_EQ(ReadWholeTextFile(dir.File(c.name), &text, &styles, nullptr), noErr);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(std::string(*text, size_t(GetHandleSize(text))), c.text);
        EXPECT_EQ(styles ? SInt32((GetHandleSize(styles) - 2) / 20) : -1, c.runs);
        ASSERT_EQ(RecordedErrorMessages().size(), c.messages);
        if (c.messages) {
            EXPECT_NE(RecordedErrorMessages()[0].find(c.name), std::string::npos);
        }
        DisposeHandle(text);
        if (styles) DisposeHandle(styles);
        // The look at a file before it is opened says nothing: the open says it, once.
        ClearRecordedErrorMessages();
        TextFileFormat format;
        ASSERT_EQ(ReadWholeTextFile(dir.File(c.name), &text, nullptr, nullptr, &format, false, false), noErr);
        DisposeHandle(text);
        EXPECT_TRUE(RecordedErrorMessages().empty());
        EXPECT_EQ(format.partlyRead, c.runs >= 0 && c.messages > 0) << "only part of damaged RTF came in";
    }
    SetErrorMessageRecording(false);
}

TEST(TextImport, CarriageReturnsAloneLeaveTheDosFlagAsItWas) {
    gLiveDocument.isDos = 1;
    EXPECT_EQ(Import("a\rb"), "a\rb");
    EXPECT_EQ(gLiveDocument.isDos, 1);
}

TEST(TextImport, WholeFileComesBackConvertedAndMissingOrEmptyFilesGiveNull) {
    TempDir dir;
    const std::string path = dir.File("notes.txt");
    std::ofstream(path, std::ios::binary) << Utf16(u"line one\r\nline two", true, true);
    std::ofstream(dir.File("empty.txt"), std::ios::binary);
    Handle text = GetAndProcessText(path);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::string(*text, size_t(GetHandleSize(text))), "line one\rline two");
    DisposeHandle(text);
    EXPECT_EQ(GetAndProcessText(dir.File("empty.txt")), nullptr);
    EXPECT_EQ(GetAndProcessText(dir.File("missing.txt")), nullptr);
}

// A UTF-16 file with its mark and a unit that cannot be read opens as UTF-16, every other character as it
// was, and one message says what could not be read and where.
TEST(TextImport, DamagedUtf16OpensAsUtf16AndSaysWhatCouldNotBeRead) {
    struct Case {
        const char* what;
        std::string bytes;
        std::string text;
        TextFileEncoding encoding;
        const char* said;
    };
    const std::string hello = Utf16(u"Hello", true, true);
    const Case cases[] = {
        {"a stray byte at the end", hello + "!", "Hello?", TextFileEncoding::Utf16LE,
         "a stray byte at its end"},
        {"a lone surrogate at the end", hello + std::string("\x00\xD8", 2), "Hello?",
         TextFileEncoding::Utf16LE, "a lone half of a character pair at byte 13"},
        {"both, big-endian", Utf16(u"Hi" + std::u16string(1, char16_t(0xDC00)) + u"there", false, true) + "x",
         "Hi?there?", TextFileEncoding::Utf16BE,
         "a lone half of a character pair at byte 7, and a stray byte at its end"},
        {"two lone halves",
         Utf16(u"a" + std::u16string(1, char16_t(0xD800)) + u"b" + std::u16string(1, char16_t(0xDFFF)) + u"c",
               true, true),
         "a?b?c", TextFileEncoding::Utf16LE, "2 lone halves of character pairs, the first at byte 5"},
    };
    // The message's words, which name the file, come from the program's resource file.
    const ResFileRefNum app = OpenResFile(ORVALIS_RESOURCE_FILE, fsRdPerm);
    ASSERT_GT(app, 0);
    TempDir dir;
    SetErrorMessageRecording(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearRecordedErrorMessages();
        const std::string path = dir.File("letter.txt");
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.bytes;
        Handle text = nullptr;
        TextFileFormat format;
        ASSERT_EQ(ReadWholeTextFile(path, &text, nullptr, nullptr, &format), noErr);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(std::string(*text, size_t(GetHandleSize(text))), c.text);
        DisposeHandle(text);
        EXPECT_EQ(format.encoding, c.encoding);
        EXPECT_TRUE(format.byteOrderMark);
        EXPECT_GT(format.unheldCharacters, 0u) << "a save over the file asks first";
        ASSERT_EQ(RecordedErrorMessages().size(), 1u);
        const std::string& said = RecordedErrorMessages()[0];
        EXPECT_NE(said.find("letter.txt"), std::string::npos) << said;
        EXPECT_NE(said.find(std::string("read as UTF-16, but ") + c.said + " could not be read"),
                  std::string::npos)
            << said;
        // What could not be read is no character of the text: it is neither counted nor named as one, in
        // the message or in the question asked before the file becomes the script.
        const std::string asked = DescribeUnheldCharacters(kUnheldQuestionText, "letter.txt", format);
        for (const std::string& words : {said, asked}) {
            EXPECT_EQ(words.find("cannot show"), std::string::npos) << words;
            EXPECT_EQ(words.find("\xEF\xBF\xBD"), std::string::npos) << words;
        }
        EXPECT_NE(asked.find(std::string("read as UTF-16, but ") + c.said + " could not be read."),
                  std::string::npos)
            << asked;
        EXPECT_NE(asked.find("Open it anyway?"), std::string::npos) << asked;
        EXPECT_TRUE(DescribeUnreadUnits(format).empty()) << "said once";
    }
    // A character the script cannot hold beside the damage is counted alone, and the damage is said after
    // it.
    {
        ClearRecordedErrorMessages();
        const std::string path = dir.File("letter.txt");
        std::ofstream(path, std::ios::binary | std::ios::trunc) << Utf16(u"Hello \u4E16", true, true) + "!";
        Handle text = nullptr;
        TextFileFormat format;
        ASSERT_EQ(ReadWholeTextFile(path, &text, nullptr, nullptr, &format), noErr);
        DisposeHandle(text);
        ASSERT_EQ(RecordedErrorMessages().size(), 1u);
        const std::string& said = RecordedErrorMessages()[0];
        EXPECT_NE(said.find("1 character this program cannot show ("), std::string::npos) << said;
        EXPECT_NE(said.find("read as UTF-16, but a stray byte at its end could not be read."),
                  std::string::npos)
            << said;
    }
    // A whole UTF-16 file says nothing.
    ClearRecordedErrorMessages();
    std::ofstream(dir.File("whole.txt"), std::ios::binary) << hello;
    Handle text = GetAndProcessText(dir.File("whole.txt"));
    ASSERT_NE(text, nullptr);
    DisposeHandle(text);
    EXPECT_TRUE(RecordedErrorMessages().empty());
    SetErrorMessageRecording(false);
    CloseResFile(app);
}

// A name a macro hands the speech (SpeakText) is looked for where every stranger's name is: beside the
// script and in the program's own folders, never on the desktop or in the documents, and neither a full
// path nor a link leads out of them.
TEST(TextImport, ANamedTextIsFoundOnlyWithinReach) {
    TempDir script, desktop, documents, elsewhere;
    SetErrorMessageRecording(true);
    const std::string savedDesktop = gOVPaths[kDesktopSlot], savedDocuments = gOVPaths[kDocumentsSlot];
    const std::string savedOut = gOutPath;
    gOVPaths[kDesktopSlot] = desktop.path() + "/";
    gOVPaths[kDocumentsSlot] = documents.path() + "/";
    gOutPath = script.path() + "/";
    std::ofstream(desktop.File("desk.txt"), std::ios::binary) << "from the desktop";
    std::ofstream(documents.File("private.txt"), std::ios::binary) << "from the documents";
    std::ofstream(elsewhere.File("secret.txt"), std::ios::binary) << "secret";
    std::ofstream(script.File("words.txt"), std::ios::binary) << "beside the script";
    std::filesystem::create_symlink(elsewhere.File("secret.txt"), script.File("link.txt"));
    const auto find = [](const std::string& name) {
        Str255 pname;
        SetPString(pname, name);
        Handle text = FindGetAndProcessText(pname);
        std::string found = text ? std::string(*text, size_t(GetHandleSize(text))) : std::string("(none)");
        if (text) DisposeHandle(text);
        return found;
    };
    ClearRecordedErrorMessages();
    EXPECT_EQ(find("words.txt"), "beside the script");
    EXPECT_EQ(find("desk.txt"), "(none)");
    EXPECT_EQ(find("private.txt"), "(none)");
    EXPECT_TRUE(RecordedErrorMessages().empty());
    EXPECT_EQ(find("link.txt"), "(none)");
    EXPECT_EQ(find(elsewhere.File("secret.txt")), "(none)");
    ASSERT_EQ(RecordedErrorMessages().size(), 2u) << "each refusal is said";
    EXPECT_NE(RecordedErrorMessages()[0].find("leads outside"), std::string::npos);
    gOVPaths[kDesktopSlot] = savedDesktop;
    gOVPaths[kDocumentsSlot] = savedDocuments;
    gOutPath = savedOut;
    SetErrorMessageRecording(false);
}

TEST(TextImport, TextInEveryEncodingLooksLikeTextAndDataDoesNot) {
    std::string random;
    for (int i = 0; i < 4096; ++i)
        random += char((i * 2654435761u) >> 13);
    const std::string wide = Utf16(u"Good evening \U0001F600 and welcome\r\n", true, false);
    struct Case {
        const char* what;
        std::string bytes;
        bool text;
    };
    const Case cases[] = {
        {"Mac Roman with tabs, form feeds and a stray zero",
         std::string("One\tTwo\fThree \xA5\0 four\r\n", 23), true},
        {"UTF-8 with escapes and the old end mark", "caf\xC3\xA9 \x1B[1m bold\x1A", true},
        {"UTF-16 without a mark, cut inside a surrogate pair", wide.substr(0, 29), true},
        {"UTF-16 big-endian with a mark, cut after an odd byte",
         Utf16(u"Hello there", false, true).substr(0, 9), true},
        {"nothing", "", true},
        {"random data", random, false},
        {"a program's start",
         std::string("\x7F"
                     "ELF\2\1\1\0\0\0\0\0\0\0\0\0\3\0>\0\1\0\0\0",
                     24),
         false},
        {"zeros", std::string(512, '\0'), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LooksLikeText({reinterpret_cast<const UInt8*>(c.bytes.data()), c.bytes.size()}), c.text)
            << c.what;
}

} // namespace
