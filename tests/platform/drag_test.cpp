// Drags and input methods at the platform's edge: another program's mime data read as one item of text
// and RTF with the files its address list names, our own items surviving the trip through mime data, and the
// toolkit's input-method events reaching the window as the program's event with Mac Roman text and marked
// ranges.
#include "platform/drag.h"

#include "platform/clipboard.h"
#include "platform/events.h"
#include "platform/windows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::pair<std::string, std::string>> ItemOf(DragRef drag, int item) {
    std::vector<std::pair<std::string, std::string>> flavors;
    for (const std::string& flavor : GetDragItemFlavors(drag, item)) {
        std::string bytes;
        EXPECT_TRUE(GetDragItemFlavorData(drag, item, flavor, &bytes));
        flavors.emplace_back(flavor, bytes);
    }
    return flavors;
}

TEST(Drags, AnotherProgramsMimeDataIsOneItemOfItsTextAndRtf) {
    const std::string utf16("h\0\xE9\0", 4);
    struct Case {
        const char* name;
        std::vector<MimeFormat> formats;
        std::vector<std::pair<std::string, std::string>> item;
    } cases[] = {
        {"plain text",
         {{"text/plain", "h\xC3\xA9"}},
         {{kFlavorUtf16Text, utf16}, {kFlavorUtf8Text, "h\xC3\xA9"}}},
        {"text and RTF",
         {{"text/plain", "h\xC3\xA9"}, {"application/rtf", "{\\rtf1 x}"}},
         {{kFlavorUtf16Text, utf16}, {kFlavorUtf8Text, "h\xC3\xA9"}, {kFlavorRtf, "{\\rtf1 x}"}}},
        {"RTF alone", {{"text/rtf", "{\\rtf1 y}"}}, {{kFlavorRtf, "{\\rtf1 y}"}}},
        {"nothing readable", {{"image/png", "\x89PNG"}}, {}},
    };
    for (const Case& c : cases) {
        DragRef drag = NewDragFromMimeData(c.formats);
        EXPECT_EQ(CountDragItems(drag), c.item.empty() ? 0 : 1) << c.name;
        EXPECT_EQ(ItemOf(drag, 1), c.item) << c.name;
        DisposeDrag(drag);
    }
}

// A file manager's drag names its files in an address list: the local ones are the drag's files, decoded,
// in order; addresses of other places and text alone name none.
TEST(Drags, TheLocalFilesOfAnAddressListAreTheDragsFiles) {
    const struct {
        const char* name;
        std::vector<MimeFormat> formats;
        std::vector<std::string> files;
    } cases[] = {
        {"two files",
         {{"text/uri-list", "file:///home/ann/Closing%20words.txt\r\nfile:///home/ann/caf%C3%A9.png\r\n"},
          {"text/plain", "file:///home/ann/Closing%20words.txt"}},
         {"/home/ann/Closing words.txt", "/home/ann/caf\xC3\xA9.png"}},
        {"a comment and a web address",
         {{"text/uri-list", "# dragged\r\nhttps://example.org/a.txt\r\nfile:///a.txt\r\n"}},
         {"/a.txt"}},
        {"text alone", {{"text/plain", "file:///home/ann/Closing.txt"}}, {}},
    };
    for (const auto& c : cases) {
        DragRef drag = NewDragFromMimeData(c.formats);
        EXPECT_EQ(GetDragFiles(drag), c.files) << c.name;
        DisposeDrag(drag);
    }
}

// Each address is decoded once and strictly: an escape that would end a name early or split it into
// folders, a file of another machine and an address that is no file's are refused with their reason,
// while this machine's own addresses, "localhost" among them, name their files.
TEST(Drags, AddressesAreDecodedOnceAndStrictly) {
    using enum AddressRefusal;
    const struct {
        const char* address;
        const char* file; // empty when refused
        AddressRefusal why;
    } cases[] = {
        {"file:///home/ann/x.txt", "/home/ann/x.txt", kMalformed},
        {"file://localhost/home/ann/x.txt", "/home/ann/x.txt", kMalformed},
        {"FILE://LocalHost/x.txt", "/x.txt", kMalformed},
        {"file://studio/home/ann/x.txt", "/home/ann/x.txt", kMalformed},
        {"file:/home/ann/x.txt", "/home/ann/x.txt", kMalformed},
        {"file:///100%25%20sure.txt", "/100% sure.txt", kMalformed},
        {"file:///n%C3%A4me%2e.txt", "/n\xC3\xA4me..txt", kMalformed},
        {"file:///a/%2541.txt", "/a/%41.txt", kMalformed},
        {"file:///home/ann/secret.txt%00.jpg", "", kNulInName},
        {"file:///home/ann/..%2F..%2Fetc%2Fpasswd", "", kSlashInName},
        {"file://fileserver/share/x.txt", "", kOtherMachine},
        {"file://studio.example/x.txt", "", kOtherMachine},
        {"file:///x%2", "", kMalformed},
        {"file:///x%zz.txt", "", kMalformed},
        {"file:///a b.txt", "", kMalformed},
        {"file:///a.txt?query", "", kMalformed},
        {"file:///a.txt#part", "", kMalformed},
        {"file://localhost", "", kMalformed},
        {"file:relative.txt", "", kMalformed},
        {"/home/ann/x.txt", "", kMalformed},
    };
    for (const auto& c : cases) {
        const AddressListFiles read = ReadAddressList(std::string(c.address) + "\r\n", "studio");
        if (*c.file) {
            EXPECT_EQ(read.files, std::vector<std::string>{c.file}) << c.address;
            EXPECT_TRUE(read.refused.empty()) << c.address;
            continue;
        }
        EXPECT_TRUE(read.files.empty()) << c.address;
        ASSERT_EQ(read.refused.size(), 1u) << c.address;
        EXPECT_EQ(read.refused[0].address, c.address);
        EXPECT_EQ(read.refused[0].why, c.why) << c.address;
    }
    // Comments, blank lines and addresses of other kinds name nothing; the order is the list's.
    const AddressListFiles read = ReadAddressList(
        "# from a file manager\r\n\r\nhttps://example.org/a.txt\r\nfile:///b\nfile:///a\r\n", "");
    EXPECT_EQ(read.files, (std::vector<std::string>{"/b", "/a"}));
    EXPECT_TRUE(read.refused.empty());
    EXPECT_EQ(ReadAddressList("file://studio/x", "").refused.size(), 1u) << "with no name of its own";
    // A drag carries what its list refused beside its files.
    DragRef drag =
        NewDragFromMimeData({{"text/uri-list", "file:///a.txt%00.jpg\r\nfile://localhost/b.txt\r\n"}});
    EXPECT_EQ(GetDragFiles(drag), std::vector<std::string>{"/b.txt"});
    ASSERT_EQ(GetDragRefusedAddresses(drag).size(), 1u);
    EXPECT_EQ(GetDragRefusedAddresses(drag)[0].why, kNulInName);
    DisposeDrag(drag);
}

TEST(Drags, OurItemsComeBackWholeAndOtherProgramsSeeTheirText) {
    DragRef drag = NewDrag();
    ASSERT_TRUE(AddDragItemFlavor(drag, 1, kFlavorMacRomanText, "caf\x8E"));
    ASSERT_TRUE(AddDragItemFlavor(drag, 1, kFlavorStyles, std::string("\0\1runs", 6)));
    ASSERT_TRUE(AddDragItemFlavor(drag, 2, kFlavorMacRomanText, "two\rlines\r"));
    EXPECT_FALSE(AddDragItemFlavor(drag, 4, kFlavorMacRomanText, "gap"));
    const std::vector<MimeFormat> mime = MimeDataOfDrag(drag);
    std::string plain;
    for (const MimeFormat& f : mime)
        if (f.type == "text/plain") plain = f.bytes;
    // Other programs get the text with its lines ending in a line feed.
    EXPECT_EQ(plain, "caf\xC3\xA9\ntwo\nlines\n");
    DragRef back = NewDragFromMimeData(mime);
    ASSERT_EQ(CountDragItems(back), 2);
    EXPECT_EQ(ItemOf(back, 1), ItemOf(drag, 1));
    EXPECT_EQ(ItemOf(back, 2), ItemOf(drag, 2));
    DisposeDrag(back);
    DisposeDrag(drag);
}

struct InputLog {
    std::vector<InputMethodText> steps;
    static OSStatus Record(const PlatformEvent& event, void* data) {
        if (event.kind != EventKind::InputMethod || !event.inputMethod) return eventNotHandledErr;
        static_cast<InputLog*>(data)->steps.push_back(*event.inputMethod);
        return noErr;
    }
};

TEST(InputMethods, StepsReachTheWindowInMacRomanWithTheirMarking) {
    const Rect bounds{100, 100, 300, 300};
    WindowPtr window = NewWindowOfClass(kDocumentWindowClass, &bounds, nullptr, 0);
    ShowWindow(window);
    InputLog log;
    EventHandlerRef handler = InstallWindowEventHandler(window, &InputLog::Record, &log);
    PostInputMethodEvent(window, "", "ka", 1);
    PostInputMethodEvent(window, "\xC3\xA9", "", 0);
    ProcessPendingEvents();
    ASSERT_EQ(log.steps.size(), 2u);
    EXPECT_EQ(log.steps[0].commit, "");
    EXPECT_EQ(log.steps[0].preedit, "ka");
    EXPECT_EQ(log.steps[0].caret, 1);
    ASSERT_EQ(log.steps[0].ranges.size(), 1u);
    EXPECT_EQ(log.steps[0].ranges[0].start, 0);
    EXPECT_EQ(log.steps[0].ranges[0].length, 2);
    EXPECT_EQ(log.steps[0].ranges[0].style, 2);
    EXPECT_EQ(log.steps[1].commit, "\x8E");
    EXPECT_EQ(log.steps[1].preedit, "");
    EXPECT_TRUE(log.steps[1].ranges.empty());
    RemoveEventHandler(handler);
    DisposeWindow(window);
}

} // namespace
