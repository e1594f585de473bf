// Script documents on disk: loading and saving the text with its side file, side data of every kind kept
// through a round trip, documents of a big-endian writer, damaged side files and failed saves.
#include "effects/mandalas.h"
#include "foundation/error_dialog.h"
#include "foundation/syllable_arrays.h"
#include "foundation/word_line_arrays.h"
#include "media/playing_media.h"
#include "media/script_queue.h"
#include "platform/bytes.h"
#include "platform/file_io.h"
#include "platform/file_replacement.h"
#include "platform/memory.h"
#include "platform/pstring.h"
#include "platform/resource_format.h"
#include "platform/resources.h"
#include "platform/text_drawing.h"
#include "prefs/live_preferences.h"
#include "prefs/prefs_byte_order.h"
#include "prefs/prefs_fields.h"
#include "scroll/bookmarks.h"
#include "scroll/doc_resource_header.h"
#include "scroll/scroll_engine.h"
#include "scroll/tab_ruler.h"
#include "scroll/tab_stops.h"
#include "session/live_document.h"
#include "session/macro_state.h"
#include "session/playing_media_state.h"
#include "session/script_queue_state.h"
#include "session/session_globals.h"
#include "session/side_file_paths.h"
#include "shell/changed_on_disk.h"
#include "shell/script_document_parts.h"
#include "shell/script_documents.h"
#include "support/dialog_player.h"
#include "support/question_answerer.h"
#include "support/temp_dir.h"
#include "support/temp_home.h"
#include "texttools/hypertext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

namespace {

struct Res {
    ResType type;
    ResID id;
    std::string name;
    std::vector<UInt8> data;
    bool operator==(const Res&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Res& r) {
    return out << char(r.type >> 24) << char(r.type >> 16) << char(r.type >> 8) << char(r.type) << " " << r.id
               << " \"" << r.name << "\" " << r.data.size() << " bytes";
}

std::vector<UInt8> SideFileBytes(const std::vector<Res>& resources) {
    ResourceForkContents contents;
    for (const Res& r : resources) {
        ResourceEntry entry;
        entry.type = r.type;
        entry.id = r.id;
        entry.hasName = !r.name.empty();
        entry.name = r.name;
        entry.data = r.data;
        contents.entries.push_back(entry);
    }
    std::vector<UInt8> bytes;
    EXPECT_EQ(SerializeResourceFork(contents, bytes), noErr);
    return bytes;
}

void WriteBytes(const std::string& path, const std::vector<UInt8>& bytes) {
    ASSERT_EQ(WriteFileAtomically(path, bytes), noErr) << path;
}

std::vector<UInt8> ReadBytes(const std::string& path) {
    std::vector<UInt8> bytes;
    ReadWholeFile(path, bytes);
    return bytes;
}

std::vector<UInt8> Text(const std::string& s) {
    return {s.begin(), s.end()};
}

// The resources of a side file, sorted by type and ID; the check of the text a save adds is left out
// unless asked for.
std::vector<Res> ReadSide(const std::string& path, bool withTextCheck = false) {
    const std::vector<UInt8> bytes = ReadBytes(path);
    ResourceForkContents contents;
    std::vector<Res> out;
    if (ParseResourceFork(bytes, contents) != noErr) return out;
    for (const ResourceEntry& e : contents.entries)
        if (withTextCheck || e.type != kTextCheckType)
            out.push_back({e.type, e.id, e.name, {e.data.begin(), e.data.end()}});
    std::sort(out.begin(), out.end(),
              [](const Res& a, const Res& b) { return std::tie(a.type, a.id) < std::tie(b.type, b.id); });
    return out;
}

// Integers in either byte order, for building resources as a writer of that order would.
struct Writer {
    bool bigEndian;
    std::vector<UInt8> bytes;
    Writer& U32(UInt32 v) {
        UInt8 b[4];
        if (bigEndian)
            WriteBE32(b, v);
        else
            std::memcpy(b, &v, 4);
        bytes.insert(bytes.end(), b, b + 4);
        return *this;
    }
    Writer& U16(UInt16 v) {
        UInt8 b[2];
        if (bigEndian)
            WriteBE16(b, v);
        else
            std::memcpy(b, &v, 2);
        bytes.insert(bytes.end(), b, b + 2);
        return *this;
    }
    Writer& Header(ResType tag) { return U32(tag).U32(kDocResourceVersion); }
    Writer& PString(const std::string& s) {
        bytes.push_back(UInt8(s.size()));
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }
    Writer& Raw(const std::vector<UInt8>& b) {
        bytes.insert(bytes.end(), b.begin(), b.end());
        return *this;
    }
};

// Two style runs (start, line height, ascent, font, face and filler bytes, size, red, green, blue): bold
// 12-pixel red, then plain 18-pixel blue-green.
constexpr UInt8 kBold = 1;
std::vector<UInt8> StoredStyles(bool bigEndian) {
    Writer w{bigEndian, {}};
    w.U16(2);
    w.U32(0).U16(16).U16(12).U16(4).Raw({kBold, 0}).U16(12).U16(0xFFFF).U16(0).U16(0);
    w.U32(9).U16(20).U16(15).U16(3).Raw({0, 0}).U16(18).U16(0).U16(0x8000).U16(0xFFFF);
    return w.bytes;
}

// The face byte of the first run of the memory form (count, format word, then the runs).
UInt8 FirstRunFace(Handle styles) {
    return styles && GetHandleSize(styles) >= 4 + 20 ? UInt8((*styles)[4 + 10]) : 0xFF;
}

// The memory form the text engine takes: count, format word 3, the runs in this machine's order.
std::vector<UInt8> MemoryStyles() {
    const std::vector<UInt8> stored = StoredStyles(false);
    // Sized once and filled in place: the format word goes between the count and the runs.
    std::vector<UInt8> memory(stored.size() + 2);
    const UInt16 format = 3;
    std::copy(stored.begin(), stored.begin() + 2, memory.begin());
    std::memcpy(memory.data() + 2, &format, 2);
    std::copy(stored.begin() + 2, stored.end(), memory.begin() + 4);
    return memory;
}

// The two runs of StoredStyles with the given fonts.
std::vector<UInt8> StoredStylesInFonts(bool bigEndian, SInt16 first, SInt16 second) {
    std::vector<UInt8> styles = StoredStyles(bigEndian);
    for (auto [at, font] : {std::pair{size_t(2 + 8), first}, std::pair{size_t(2 + 20 + 8), second}}) {
        UInt16 stored = UInt16(font);
        if (bigEndian) WriteBE16(reinterpret_cast<UInt8*>(&stored), UInt16(font));
        std::memcpy(&styles[at], &stored, 2);
    }
    return styles;
}

// The fonts of the runs of the memory form.
std::vector<SInt16> RunFonts(Handle styles) {
    std::vector<SInt16> fonts;
    for (Size at = 4 + 8; styles && at + 2 <= GetHandleSize(styles); at += 20) {
        SInt16 font;
        std::memcpy(&font, *styles + at, 2);
        fonts.push_back(font);
    }
    return fonts;
}

std::string FontName(SInt16 font) {
    Str255 name;
    GetFontName(font, name);
    return std::string(reinterpret_cast<const char*>(name + 1), name[0]);
}

// A font table ('FISH') as a writer of that order stores it: the fonts by their numbers there, with names.
std::vector<UInt8> FontTable(bool bigEndian, const std::vector<std::pair<SInt16, std::string>>& fonts) {
    Writer w{bigEndian, {}};
    w.U32(FourCC("FISH")).U32(0x01008000).U32(UInt32(fonts.size())).U32(0);
    UInt32 nameAt = UInt32(16 + 16 * fonts.size());
    std::vector<UInt8> names;
    for (const auto& [font, name] : fonts) {
        w.U16(UInt16(font))
            .U16(UInt16(font))
            .U16(0)
            .Raw(std::vector<UInt8>(6, 0))
            .U32(nameAt + UInt32(names.size()));
        names.push_back(UInt8(name.size()));
        names.insert(names.end(), name.begin(), name.end());
        names.resize((names.size() + 3) & ~size_t(3), 0);
    }
    return w.Raw(names).bytes;
}

// A link list of one "open a document" link over characters 5-7 without styles, whose text is 'HyDt' 128.
std::vector<UInt8> OneLinkList(bool bigEndian) {
    Writer w{bigEndian, {}};
    w.Header(FourCC("HyTx")).U32(0).U32(0).U32(1).U16(14).U16(0).U32(5).U32(7);
    for (int i = 0; i < 4; ++i)
        w.U32(0xFFFFFFFF);
    return w.U32(1).bytes;
}

// Side data of every kind, as a writer of the given order stores it.
std::vector<Res> EveryKindOfSideData(bool bigEndian) {
    auto w = [bigEndian] { return Writer{bigEndian, {}}; };
    std::vector<UInt8> tabList = w().U32(0).U32(1).bytes;
    tabList.resize(8 + 100 + 100, 0);
    return {
        {FourCC("BkMk"), 128, "Bookmarks", w().Header(FourCC("BkMk")).U32(0).U32(9).bytes},
        {FourCC("BmkN"), 128, "Bookmark Names",
         w().Header(FourCC("BkMk")).U16(2).PString("One").PString("Two").bytes},
        {FourCC("OVTb"), 128, "Tabs", w().Header(FourCC("Tabs")).Raw(tabList).bytes},
        {FourCC("TxMg"), 128, "Text Merge",
         w().Header(FourCC("MerG")).PString("name").PString("").PString("Who?").bytes},
        {FourCC("HyTx"), 128, "Hypertext", OneLinkList(bigEndian)},
        {FourCC("HyDt"), 128, "Hypertext Data", Text("\"/scripts/\" \"Next.txt\"")},
        {FourCC("Mndl"), 128, "Mandala", w().Header(FourCC("Mndl")).Raw(Text("R1 120 R2 45")).bytes},
        {FourCC("Mndl"), 129, "Mandala", w().Header(FourCC("Mndl")).Raw(Text("R1 80 R2 5")).bytes},
        {FourCC("OvLy"), 128, "Overlay",
         w().Header(FourCC("Over")).Raw(Text("Undr #1 \"logo.png\" AtXY 10 20")).bytes},
        {FourCC("Musc"), 128, "", w().PString("theme.mp3").PString("/music/").bytes},
        {FourCC("cLut"), 128, "Custom Colors", {0, 0, 0, 1, 0xFF, 0xFF, 0, 0}},
        {FourCC("styl"), 128, "", StoredStyles(bigEndian)},
        {FourCC("Xtra"), 300, "Another program's", {1, 2, 3}},
    };
}

std::vector<Res> Sorted(std::vector<Res> resources) {
    std::sort(resources.begin(), resources.end(),
              [](const Res& a, const Res& b) { return std::tie(a.type, a.id) < std::tie(b.type, b.id); });
    return resources;
}

std::vector<UInt8> HandleBytes(Handle h) {
    return h ? std::vector<UInt8>(*h, *h + GetHandleSize(h)) : std::vector<UInt8>();
}

class ScriptDocumentTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SetErrorMessageRecording(true);
        ClearRecordedErrorMessages();
        CopyPreferences(&gDefaultPreferences, &gLivePreferences);
        SetPref(gLivePreferences, kPrefStyledText, 1);
        SetPref(gLivePreferences, kPrefSaveWithDocument, 0);
        SetPref(gLivePreferences, kPrefMakeBackups, 0);
        SetPref(gLivePreferences, kPrefSaveBookmarks, 0);
        gOutPath = dir.path() + "/";
        gLiveDocument.isTextFile = kTextDocument;
        gLiveDocument.isDos = 0;
        gLiveDocument.changed = false;
        gLiveDocument.changedOnOpening = false;
    }
    // Whether links were made here is looked up in the preferences folder of this home.
    TempHome home;
    void TearDown() override {
        for (Handle* h : {&myTextResource, &myStyle, &gBookmarkList, &gBookmarkNames})
            if (*h) {
                DisposeHandle(*h);
                *h = nullptr;
            }
        gNumBookmarks = 0;
        if (gTabList) DisposeHandle(gTabList);
        gTabList = nullptr;
        gLiveDocument.tabsAreCustom = false;
        gKeptSideResources.clear();
        ClearFileFaults();
        SetErrorMessageRecording(false);
    }

    // A save as the operator answers the questions it asks, from the program's resources: `answers` in
    // turn, Cancel past them. Which questions came is put in `asked`.
    static OSErr SaveAnswering(std::vector<SInt16> answers, std::vector<SInt32>* asked = nullptr) {
        const ResFileRefNum resources = OpenResFile(ORVALIS_RESOURCE_FILE, fsRdPerm);
        Answerer answerer(std::move(answers));
        const OSErr err = DoSave(-1);
        if (asked) *asked = answerer.asked;
        CloseResFile(resources);
        return err;
    }

    // Writes the document and its side file (none for an empty list) and loads it.
    bool Load(const std::string& name, const std::string& text, const std::vector<Res>& side) {
        WriteBytes(dir.File(name), Text(text));
        if (!side.empty()) WriteBytes(SideFilePath(dir.File(name)), SideFileBytes(side));
        gLiveDocument.outName = name;
        return GetText(1);
    }

    TempDir dir;
};

TEST(SideFileNames, AppendToTheWholeNameAndNeverNameTheDocument) {
    const std::array<std::array<const char*, 3>, 6> cases = {{
        // document, side file, side file of earlier versions ("" none)
        {"/a/b.c/Talk.txt", "/a/b.c/Talk.txt.rsrc", "/a/b.c/Talk.rsrc"},
        {"/a/b.c/Talk", "/a/b.c/Talk.rsrc", ""},
        {"/a/Talk.final.txt", "/a/Talk.final.txt.rsrc", "/a/Talk.final.rsrc"},
        {"/a/.profile", "/a/.profile.rsrc", ""},
        {"/a/Talk.txt.bak", "/a/Talk.txt.bak.rsrc", "/a/Talk.txt.rsrc"},
        {"/a/Odd.rsrc", "/a/Odd.rsrc.rsrc", ""},
    }};
    for (const auto& [document, side, earlier] : cases) {
        EXPECT_EQ(SideFilePath(document), side) << document;
        EXPECT_EQ(EarlierSideFilePath(document), earlier) << document;
    }
    EXPECT_EQ(AppleDoublePath("/a/b.c/Talk.txt"), "/a/b.c/._Talk.txt");
}

TEST_F(ScriptDocumentTest, SaveAndReopenKeepTheTextAndEverySideResource) {
    const std::string text = "Line one\rLine two\r\xA5 end";
    const std::vector<Res> side = EveryKindOfSideData(true);
    ASSERT_TRUE(Load("Talk.txt", text, side));
    EXPECT_EQ(HandleBytes(myTextResource), Text(text));
    EXPECT_EQ(HandleBytes(myStyle), MemoryStyles());
    EXPECT_FALSE(gLiveDocument.changed) << "side data stored big-endian is no change";

    gLiveDocument.outName = "Copy.txt";
    ASSERT_EQ(DoSave(-1), noErr);
    EXPECT_EQ(ReadBytes(dir.File("Copy.txt")), Text(text));
    // The side file also holds the length and CRC-32 of the text it was saved with.
    std::vector<Res> saved = side;
    saved.push_back({kTextCheckType, 128, "", {0, 0, 0, 23, 0xF5, 0xDF, 0xBF, 0x98}});
    // ... and the names of the fonts its runs use.
    saved.push_back({FourCC("FISH"), 128, "", FontTable(true, {{4, FontName(4)}, {3, FontName(3)}})});
    EXPECT_EQ(ReadSide(SideFilePath(dir.File("Copy.txt")), true), Sorted(saved));
    EXPECT_EQ(gPathSpec, dir.File("Copy.txt"));

    ASSERT_TRUE(GetText(1));
    EXPECT_EQ(HandleBytes(myTextResource), Text(text));
    EXPECT_EQ(HandleBytes(myStyle), MemoryStyles());
    EXPECT_TRUE(RecordedErrorMessages().empty());
    EXPECT_FALSE(gLiveDocument.changed);
}

// Recorded syllable times come in 'SylA' and 'WrdA' records of seven and ten 32-bit fields; the program keeps
// smaller ones (without each record's number, and the words' reserved field) and stores them as they came:
// the same sizes, the numbers in place, a time changed since written in its field.
TEST_F(ScriptDocumentTest, RecordedTimingsOpenWithTheScriptAndAreSavedInTheirStoredRecords) {
    const std::string text = "make a table";
    // Words: start, end, number, words on line, first syllable, its time, line start, line end, line,
    // reserved.
    const std::vector<std::array<UInt32, 10>> words = {
        {0, 4, 0, 3, 0, 0, 0, 12, 0, 0},
        {5, 6, 1, 3, 1, 40, 0, 12, 0, 0},
        {7, 12, 2, 3, 2, 80, 0, 12, 0, 0},
        {12, 0x7FFFFFFF, 0, 0, 0, 0x7FFFFFFF, 0, 0, 0, 0},
    };
    // Syllables: start, end, number, syllables in word, on line, word, time.
    const std::vector<std::array<UInt32, 7>> syllables = {
        {1, 2, 0, 1, 4, 0, 0},
        {5, 6, 1, 1, 4, 1, 40},
        {8, 9, 2, 2, 4, 2, 80},
        {11, 12, 3, 2, 4, 2, 99},
        {12, 0x7FFFFFFF, 0, 0, 0, 0, 0x7FFFFFFF},
    };
    auto stored = [](const auto& records) {
        Writer w{true, {}};
        for (const auto& record : records)
            for (UInt32 field : record)
                w.U32(field);
        return w.bytes;
    };
    ASSERT_TRUE(
        Load("Timed.txt", text,
             {{FourCC("SylA"), 128, "", stored(syllables)}, {FourCC("WrdA"), 128, "", stored(words)}}));
    ASSERT_TRUE(gSyllableArrayCustom);
    EXPECT_EQ(GetHandleSize(myWordLineArray), Size(4 * sizeof(WordLineRec)));
    EXPECT_EQ(GetHandleSize(mySyllableArray), Size(5 * sizeof(SyllableRec)));
    const WordLineRec& table = WordLinesOf(myWordLineArray)[2];
    EXPECT_EQ(std::vector<SInt32>({table.start, table.end, table.wordsOnLine, table.firstSyllable,
                                   table.firstSyllableTime, table.lineStart, table.lineEnd, table.line}),
              std::vector<SInt32>({7, 12, 3, 2, 80, 0, 12, 0}));
    for (SInt32 k = 0; k < 4; ++k) {
        if (k < 3) { // the words' sentinel is not one to ask for
            EXPECT_EQ(WordLineArrayAccessor(myWordLineArray, k, kWordIndex, mySyllableArray, 0),
                      SInt32(words[size_t(k)][2]));
        }
        EXPECT_EQ(SyllableArrayAccessor(mySyllableArray, k, kSyllableIndex, myWordLineArray),
                  SInt32(syllables[size_t(k)][2]));
        EXPECT_EQ(SyllableArrayAccessor(mySyllableArray, k, kSyllableTime, myWordLineArray),
                  SInt32(syllables[size_t(k)][6]));
    }

    SyllablesOf(mySyllableArray)[3].time = 120;
    ASSERT_EQ(DoSave(-1), noErr);
    std::vector<std::array<UInt32, 7>> retimed = syllables;
    retimed[3][6] = 120;
    const std::vector<Res> saved = ReadSide(SideFilePath(dir.File("Timed.txt")));
    auto data = [&](ResType type) {
        const auto found = std::find_if(saved.begin(), saved.end(),
                                        [&](const Res& r) { return r.type == type && r.id == 128; });
        return found == saved.end() ? std::vector<UInt8>() : found->data;
    };
    EXPECT_EQ(data(FourCC("WrdA")), stored(words));
    EXPECT_EQ(data(FourCC("SylA")), stored(retimed));
    DisposeDocumentText();
    gSyllableArrayCustom = false;
}

TEST_F(ScriptDocumentTest, SideDataFromALittleEndianWriterIsSavedBigEndian) {
    // Written from the live lists: bookmarks and their names, tabs, the merge list, links, styles and fonts.
    SetPref(gLivePreferences, kPrefSaveBookmarks, 1);
    SetPref(gLivePreferences, kPrefBookmarkStorage, 2);
    ASSERT_TRUE(Load("Old.txt", "Line one\rLine two\r\xA5 end", EveryKindOfSideData(false)));
    EXPECT_EQ(HandleBytes(myStyle), MemoryStyles());
    EXPECT_TRUE(gLiveDocument.changed) << "side data in the other order offers a save that stores it right";
    EXPECT_TRUE(gLiveDocument.changedOnOpening);
    ASSERT_EQ(DoSave(-1), noErr);

    const std::vector<Res> little = EveryKindOfSideData(false);
    std::vector<Res> expected = EveryKindOfSideData(true);
    // Mandalas and overlays unchanged since loading travel on as they came.
    for (Res& res : expected)
        if (res.type == FourCC("Mndl") || res.type == FourCC("OvLy"))
            res = *std::find_if(little.begin(), little.end(),
                                [&](const Res& l) { return l.type == res.type && l.id == res.id; });
    expected.push_back({FourCC("FISH"), 128, "", FontTable(true, {{4, FontName(4)}, {3, FontName(3)}})});
    const std::vector<Res> saved = ReadSide(SideFilePath(dir.File("Old.txt")));
    for (const Res& res : Sorted(expected)) {
        SCOPED_TRACE(::testing::Message() << res);
        const auto found = std::find_if(saved.begin(), saved.end(),
                                        [&](const Res& s) { return s.type == res.type && s.id == res.id; });
        ASSERT_NE(found, saved.end());
        EXPECT_EQ(found->data, res.data);
    }
}

TEST_F(ScriptDocumentTest, ABigEndianOrALittleEndianWritersDocumentOpensWithTheSameStylesAndBookmarkNames) {
    for (bool bigEndian : {true, false}) {
        SCOPED_TRACE(bigEndian ? "big-endian" : "little-endian");
        gLiveDocument.changed = gLiveDocument.changedOnOpening = false;
        ASSERT_TRUE(Load("Mac.txt", "Hello world", EveryKindOfSideData(bigEndian)));
        EXPECT_EQ(FirstRunFace(myStyle), kBold) << "the face byte is a byte in either order";
        EXPECT_EQ(HandleBytes(myStyle), MemoryStyles());
        const std::vector<UInt8> names = Writer{false, {}}.U16(2).PString("One").PString("Two").bytes;
        EXPECT_EQ(HandleBytes(gBookmarkNames), names);
        EXPECT_EQ(gLiveDocument.changed, !bigEndian) << "only data stored out of order offers a save";
        EXPECT_EQ(gLiveDocument.changedOnOpening, !bigEndian);
        EXPECT_TRUE(RecordedErrorMessages().empty());
    }
}

TEST_F(ScriptDocumentTest, RunsWhoseCountReadsTheSameInBothOrdersAreReadInTheOrderTheirStartsFit) {
    // 257 runs: the count is 0x0101 either way, so only the runs' starts tell the order.
    const std::string text(300, 'a');
    for (bool bigEndian : {true, false}) {
        Writer w{bigEndian, {}};
        w.U16(257);
        for (UInt32 run = 0; run < 257; ++run)
            w.U32(run)
                .U16(16)
                .U16(12)
                .U16(4)
                .Raw({UInt8(run & 1 ? kBold : 0), 0})
                .U16(12)
                .U16(0)
                .U16(0)
                .U16(0);
        ASSERT_TRUE(Load("Many.txt", text, {{FourCC("styl"), 128, "", w.bytes}})) << bigEndian;
        ASSERT_NE(myStyle, nullptr);
        ASSERT_EQ(GetHandleSize(myStyle), 4 + 257 * 20) << bigEndian;
        for (SInt32 run : {0, 1, 2, 256}) {
            SInt32 start = -1;
            std::memcpy(&start, *myStyle + 4 + run * 20, 4);
            EXPECT_EQ(start, run) << bigEndian;
            SInt16 size = 0;
            std::memcpy(&size, *myStyle + 4 + run * 20 + 12, 2);
            EXPECT_EQ(size, 12) << bigEndian;
        }
    }
}

TEST_F(ScriptDocumentTest, AppleDoubleCompanionIsReadWhenThereIsNoSideFile) {
    const std::vector<UInt8> fork = SideFileBytes({{FourCC("styl"), 128, "", StoredStyles(false)}});
    std::vector<UInt8> appleDouble(26 + 12, 0);
    WriteBE32(appleDouble.data(), 0x00051607);
    WriteBE32(appleDouble.data() + 4, 0x00020000);
    WriteBE16(appleDouble.data() + 24, 1);
    WriteBE32(appleDouble.data() + 26, 2);
    WriteBE32(appleDouble.data() + 30, UInt32(appleDouble.size()));
    WriteBE32(appleDouble.data() + 34, UInt32(fork.size()));
    appleDouble.insert(appleDouble.end(), fork.begin(), fork.end());
    WriteBytes(dir.File("._Talk.txt"), appleDouble);
    ASSERT_TRUE(Load("Talk.txt", "Hello world", {}));
    EXPECT_EQ(HandleBytes(myStyle), MemoryStyles());
}

TEST_F(ScriptDocumentTest, ADocumentNamedLikeASideFileKeepsItsTextWhenSaved) {
    const std::string text = "Every word of this script";
    ASSERT_TRUE(Load("Odd.rsrc", text, {{FourCC("styl"), 128, "", StoredStyles(false)}}));
    ASSERT_EQ(DoSave(-1), noErr);
    EXPECT_EQ(ReadBytes(dir.File("Odd.rsrc")), Text(text));
    ASSERT_TRUE(GetText(1));
    EXPECT_EQ(HandleBytes(myTextResource), Text(text));
    EXPECT_EQ(HandleBytes(myStyle), MemoryStyles());
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

TEST_F(ScriptDocumentTest, ASideFileOfTheEarlierNameIsReadAndThenShadowedBySaves) {
    const std::vector<Res> side = {{FourCC("styl"), 128, "", StoredStyles(true)}};
    WriteBytes(dir.File("Old.txt"), Text("Old text"));
    WriteBytes(dir.File("Old.rsrc"), SideFileBytes(side));
    gLiveDocument.outName = "Old.txt";
    ASSERT_TRUE(GetText(1));
    EXPECT_EQ(HandleBytes(myStyle), MemoryStyles());

    ASSERT_EQ(DoSave(-1), noErr);
    std::vector<Res> saved = side;
    saved.push_back({FourCC("FISH"), 128, "", FontTable(true, {{4, FontName(4)}, {3, FontName(3)}})});
    EXPECT_EQ(ReadSide(SideFilePath(dir.File("Old.txt"))), Sorted(saved));
    EXPECT_EQ(ReadSide(dir.File("Old.rsrc")), side)
        << "the earlier file may be another document's: left alone";

    // Saved again without styles: the earlier file must not bring them back.
    DisposeHandle(myStyle);
    myStyle = nullptr;
    gKeptSideResources.clear();
    ASSERT_EQ(DoSave(-1), noErr);
    ASSERT_TRUE(GetText(1));
    EXPECT_EQ(myStyle, nullptr);
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

TEST_F(ScriptDocumentTest, ADocumentOfTheEarlierSideFilesNameIsNotTakenForDamagedSideData) {
    WriteBytes(dir.File("Talk.rsrc"), Text("Another script, not side data"));
    ASSERT_TRUE(Load("Talk.txt", "Talk", {}));
    EXPECT_TRUE(RecordedErrorMessages().empty());
    EXPECT_EQ(myStyle, nullptr);
}

TEST_F(ScriptDocumentTest, DamagedSideDataOpensTheTextWithOneMessageAndLosesNothing) {
    struct Case {
        const char* name;
        std::vector<Res> side;
        size_t cutFromEnd;
    };
    auto w = [] { return Writer{false, {}}; };
    // A stored stop list of the given count, kinds and positions (the rest of its 50 slots zero).
    auto tabs = [&w](SInt32 count, std::vector<UInt16> kinds, std::vector<UInt16> positions) {
        Writer list = w().Header(FourCC("Tabs")).U32(1).U32(UInt32(count));
        kinds.resize(50, 0);
        positions.resize(50, 0);
        for (UInt16 k : kinds)
            list.U16(k);
        for (UInt16 p : positions)
            list.U16(p);
        return list.bytes;
    };
    const Case cases[] = {
        {"truncated map", EveryKindOfSideData(false), 40},
        {"tab stops out of order", {{FourCC("OVTb"), 128, "Tabs", tabs(2, {0, 0}, {300, 200})}}, 0},
        {"tab stops counting past fifty", {{FourCC("OVTb"), 128, "Tabs", tabs(51, {}, {})}}, 0},
        {"a tab stop of no known kind", {{FourCC("OVTb"), 128, "Tabs", tabs(1, {7}, {100})}}, 0},
        {"hypertext counts past the data",
         {{FourCC("HyTx"), 128, "Hypertext",
           w().Header(FourCC("HyTx")).U32(0).U32(0).U32(1000).U32(1).bytes}},
         0},
        {"bookmark names past the data",
         {{FourCC("BkMk"), 128, "Bookmarks", w().Header(FourCC("BkMk")).U32(1).bytes},
          {FourCC("BmkN"), 128, "Bookmark Names", w().Header(FourCC("BkMk")).U16(5).PString("One").bytes}},
         0},
        {"text merge string past the data",
         {{FourCC("TxMg"), 128, "Text Merge",
           w().Header(FourCC("MerG")).PString("name").Raw({40, 'x'}).bytes}},
         0},
        {"preferences shorter than the record",
         {{FourCC("fPrf"), 128, "Preferences", std::vector<UInt8>(100, 0)}},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearRecordedErrorMessages();
        std::vector<UInt8> sideBytes = SideFileBytes(c.side);
        sideBytes.resize(sideBytes.size() - c.cutFromEnd);
        WriteBytes(dir.File("Talk.txt"), Text("Still here"));
        WriteBytes(SideFilePath(dir.File("Talk.txt")), sideBytes);
        gLiveDocument.outName = "Talk.txt";
        ASSERT_TRUE(GetText(1));
        EXPECT_EQ(HandleBytes(myTextResource), Text("Still here"));
        ASSERT_EQ(RecordedErrorMessages().size(), 1u);
        // In the user's words: what the data held, never the program's four-letter code for it.
        const std::string& message = RecordedErrorMessages()[0];
        for (const char* code : {"TxMg", "HyTx", "BkMk", "BmkN", "OVTb", "fPrf", "Tabs"})
            EXPECT_EQ(message.find(code), std::string::npos) << message;
        if (c.side[0].type == FourCC("TxMg")) {
            EXPECT_NE(message.find("the text merge list"), std::string::npos);
        }
        if (c.side[0].type == FourCC("OVTb")) {
            EXPECT_FALSE(gLiveDocument.tabsAreCustom) << "the default stops stand";
            EXPECT_EQ(CurrentTabList().count, gDefaultTabList.count);
        }
        EXPECT_EQ(ReadBytes(SideFilePath(dir.File("Talk.txt"))), sideBytes)
            << "reading never writes the side file";
        if (c.cutFromEnd == 0 && c.side[0].type != FourCC("fPrf")) {
            ASSERT_EQ(DoSave(-1), noErr);
            EXPECT_EQ(ReadSide(SideFilePath(dir.File("Talk.txt"))), Sorted(c.side))
                << "written back as it came";
        }
    }
}

TEST_F(ScriptDocumentTest, TabStopsSetInTheSessionAreSavedAndComeBackWithTheDocument) {
    ASSERT_TRUE(Load("Talk.txt", "a\tb", {}));
    EXPECT_FALSE(gLiveDocument.tabsAreCustom);
    gTabBarRect = Rect{0, 10, 16, 800};
    gCurrentTabKind = 2;
    ASSERT_EQ(InsertTab(Point{8, 10 + 250}), 2);
    gCurrentTabKind = 0;
    ASSERT_EQ(DoSave(-1), noErr);

    ASSERT_TRUE(GetText(1));
    EXPECT_TRUE(gLiveDocument.tabsAreCustom);
    const TabList& list = CurrentTabList();
    ASSERT_EQ(list.count, 19);
    EXPECT_EQ(list.positions[2], 250);
    EXPECT_EQ(list.kinds[2], 2);
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

TEST_F(ScriptDocumentTest, DocumentPreferencesReplaceOnlyTheDocumentsSettingsFromEitherWriter) {
    SetPref(gLivePreferences, kPrefSaveWithDocument, 1);
    SetPref(gLivePreferences, kPrefPacingMode, 3);
    SetPref(gLivePreferences, kPrefSavePrefsAtQuit, 1);
    PtrToHand("text", &myTextResource, 4);
    gLiveDocument.outName = "Prefs.txt";
    ASSERT_EQ(DoSave(-1), noErr);
    std::vector<Res> side = ReadSide(SideFilePath(dir.File("Prefs.txt")));
    ASSERT_EQ(side.size(), 2u) << "'Shap' and 'fPrf'";
    ASSERT_EQ(side[1].type, FourCC("fPrf"));
    std::vector<UInt8> bigEndian = side[1].data;
    SwapPrefs(bigEndian.data(), kMainPrefsType, Size(bigEndian.size()));

    for (const auto& [writer, stored] :
         {std::pair{"little-endian", side[1].data}, std::pair{"big-endian", bigEndian}}) {
        SCOPED_TRACE(writer);
        WriteBytes(SideFilePath(dir.File("Prefs.txt")),
                   SideFileBytes({{FourCC("fPrf"), 128, "Preferences", stored}}));
        SetPref(gLivePreferences, kPrefPacingMode, 0);  // the document's setting
        SetPref(gLivePreferences, kPrefMakeBackups, 1); // the user's own
        SetPref(gLivePreferences, kPrefSavePrefsAtQuit, 1);
        ASSERT_TRUE(GetText(1));
        EXPECT_EQ(GetPref(gThePreferences, kPrefPacingMode), 3);
        EXPECT_EQ(GetPref(gThePreferences, kPrefMakeBackups), 1);
        EXPECT_EQ(GetPref(gThePreferences, kPrefSavePrefsAtQuit), 0);
    }
}

TEST_F(ScriptDocumentTest, ADocumentsOverlongCueMarkerNameStaysInItsField) {
    SetPref(gLivePreferences, kPrefSaveWithDocument, 1);
    PtrToHand("text", &myTextResource, 4);
    gLiveDocument.outName = "Marker.txt";
    ASSERT_EQ(DoSave(-1), noErr);
    std::vector<Res> side = ReadSide(SideFilePath(dir.File("Marker.txt")));
    ASSERT_EQ(side.size(), 2u);
    std::vector<UInt8> stored = side[1].data;
    // The 32-byte cue marker name claims 200 characters, running over the dictionary name and beyond.
    const size_t at = kPrefCueMarkerName.offset;
    stored[at] = 200;
    std::fill(stored.begin() + long(at) + 1, stored.begin() + long(at) + 201, UInt8('A'));
    WriteBytes(SideFilePath(dir.File("Marker.txt")),
               SideFileBytes({{FourCC("fPrf"), 128, "Preferences", stored}}));
    const UInt8 dictionary[] = "\x06MyDict";
    SetPrefString(gLivePreferences, kPrefDictionaryName, dictionary);
    const PrefsRecord before = gThePreferences;
    ASSERT_TRUE(GetText(1));
    Str255 name;
    GetPrefString(gThePreferences, kPrefDictionaryName, name);
    EXPECT_EQ(std::string(PStringView(name)), "MyDict");
    EXPECT_TRUE(std::equal(before.bytes + at + 32, before.bytes + at + 201, gThePreferences.bytes + at + 32))
        << "nothing after the cue marker's field changes";
    EXPECT_LT(gThePreferences.bytes[at], 32);
}

TEST_F(ScriptDocumentTest, ABackgroundPictureNamedByADocumentIsTakenOnlyWithinItsReach) {
    SetPref(gLivePreferences, kPrefSaveWithDocument, 1);
    PtrToHand("text", &myTextResource, 4);
    gLiveDocument.outName = "Picture.txt";
    ASSERT_EQ(DoSave(-1), noErr);
    const std::vector<Res> side = ReadSide(SideFilePath(dir.File("Picture.txt")));
    ASSERT_EQ(side.size(), 2u);
    TempDir elsewhere;
    WriteBytes(elsewhere.File("private.jpg"), Text("not for strangers"));
    std::filesystem::create_symlink(elsewhere.File("private.jpg"), dir.File("linked.jpg"));
    WriteBytes(dir.File("beside.jpg"), Text("the script's own"));
    auto withPicture = [&](const std::string& name, const std::string& folder) {
        std::vector<UInt8> stored = side[1].data;
        const PrefString fields[] = {kPrefPictureFileName, kPrefPictureFolder};
        const std::string values[] = {name, folder};
        for (int i = 0; i < 2; ++i) {
            stored[fields[i].offset] = UInt8(values[i].size());
            std::memcpy(stored.data() + fields[i].offset + 1, values[i].data(), values[i].size());
        }
        WriteBytes(SideFilePath(dir.File("Picture.txt")),
                   SideFileBytes({{FourCC("fPrf"), 128, "Preferences", stored}}));
    };
    struct Case {
        std::string name, folder;
        bool taken;
    };
    for (const Case& c : {Case{"private.jpg", elsewhere.path() + "/", false}, Case{"linked.jpg", "", false},
                          Case{"linked.jpg", dir.path() + "/", false}, Case{"beside.jpg", "/nowhere/", true},
                          Case{"beside.jpg", dir.path() + "/", true}}) {
        SCOPED_TRACE(c.name + " in " + c.folder);
        const UInt8 mine[] = "\x07own.jpg";
        SetPrefString(gLivePreferences, kPrefPictureFileName, mine);
        ClearRecordedErrorMessages();
        withPicture(c.name, c.folder);
        ASSERT_TRUE(GetText(1));
        Str255 name;
        GetPrefString(gThePreferences, kPrefPictureFileName, name);
        EXPECT_EQ(std::string(PStringView(name)), c.taken ? c.name : "own.jpg");
        EXPECT_EQ(RecordedErrorMessages().size(), c.taken ? 0u : 1u);
    }
}

TEST_F(ScriptDocumentTest, MusicNamedByADocumentIsOpenedOnlyWithinItsReach) {
    TempDir elsewhere;
    WriteBytes(elsewhere.File("theme.mp3"), Text("not for strangers"));
    std::filesystem::create_symlink(elsewhere.File("theme.mp3"), dir.File("linked.mp3"));
    struct Case {
        std::string name;
        std::string folder;
    };
    const std::string up = std::filesystem::relative(elsewhere.File("theme.mp3"), dir.path()).string();
    ASSERT_EQ(up.substr(0, 3), "../");
    for (const Case& c : {Case{"theme.mp3", elsewhere.path() + "/"}, Case{up, dir.path() + "/"},
                          Case{"linked.mp3", elsewhere.path() + "/"}, Case{"linked.mp3", ""}}) {
        SCOPED_TRACE(c.name + " in " + c.folder);
        ClearRecordedErrorMessages();
        const std::vector<Res> side = {
            {FourCC("Musc"), 128, "", Writer{true, {}}.PString(c.name).PString(c.folder).bytes}};
        ASSERT_TRUE(Load("Tune.txt", "Music", side));
        EXPECT_EQ(gTheMusic, nullptr);
        ASSERT_EQ(RecordedErrorMessages().size(), 1u);
        EXPECT_NE(RecordedErrorMessages()[0].find("leads outside the document's folder"), std::string::npos)
            << RecordedErrorMessages()[0];
    }
}

// A save writes the side file being built and a temporary copy of it, named after the script with 26 more
// bytes: a longer name is refused with a message saying so, and nothing is written.
TEST_F(ScriptDocumentTest, ANameTooLongForTheSavesFilesIsRefusedBeforeAnythingIsWritten) {
    SetPref(gLivePreferences, kPrefSaveWithDocument, 1);
    PtrToHand("text", &myTextResource, 4);
    for (size_t length : {size_t(230), size_t(237), size_t(242), size_t(255)}) {
        SCOPED_TRACE(length);
        ClearRecordedErrorMessages();
        gLiveDocument.outName = std::string(length - 4, 'n') + ".txt";
        EXPECT_EQ(DoSave(-1), bdNamErr);
        ASSERT_EQ(RecordedErrorMessages().size(), 1u);
        EXPECT_NE(RecordedErrorMessages()[0].find("its name is too long"), std::string::npos)
            << RecordedErrorMessages()[0];
        EXPECT_NE(RecordedErrorMessages()[0].find("at most 229 bytes"), std::string::npos);
        EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
    }
    // The longest name that fits saves, side file and all, and saves again.
    gLiveDocument.outName = std::string(229 - 4, 'n') + ".txt";
    ASSERT_EQ(DoSave(-1), noErr);
    ASSERT_EQ(DoSave(-1), noErr);
    EXPECT_TRUE(std::filesystem::exists(SideFilePath(dir.File(gLiveDocument.outName))));
    EXPECT_EQ(HandleBytes(myTextResource), Text("text"));
}

TEST_F(ScriptDocumentTest, AFailedSaveReportsAndLeavesTheOldDocument) {
    const std::string readOnly = dir.File("locked");
    std::filesystem::create_directory(readOnly);
    WriteBytes(readOnly + "/Talk.txt", Text("old text"));
    const std::string blocked = dir.File("blocked");
    std::filesystem::create_directory(blocked);
    WriteBytes(blocked + "/Talk.txt", Text("old text"));
    // A folder where the new side file must go: the side file cannot be completed.
    std::filesystem::create_directories(SideFilePath(blocked + "/Talk.txt") + ".saving/inside");
    ::chmod(readOnly.c_str(), 0555);
    struct Case {
        const char* name;
        std::string folder;
    };
    for (const Case& c :
         {Case{"read-only folder", readOnly + "/"}, Case{"side file blocked", blocked + "/"}}) {
        SCOPED_TRACE(c.name);
        // Permissions do not bind root: there the folder refuses the new file as a read-only one would.
        if (c.folder == readOnly + "/" && ::geteuid() == 0) InjectFileFault(FileFaultStep::kOpen);
        ClearRecordedErrorMessages();
        gOutPath = c.folder;
        gLiveDocument.outName = "Talk.txt";
        PtrToHand("new text", &myTextResource, 8);
        gLiveDocument.changed = true;
        const OSErr err = DoSave(-1);
        EXPECT_NE(err, noErr);
        if (c.folder == readOnly + "/") {
            EXPECT_EQ(err, permErr);
        }
        EXPECT_FALSE(FileFaultPending());
        EXPECT_EQ(ReadBytes(c.folder + "Talk.txt"), Text("old text"));
        EXPECT_EQ(RecordedErrorMessages().size(), 1u);
        EXPECT_TRUE(gLiveDocument.changed);
        size_t files = 0;
        for (const auto& entry : std::filesystem::directory_iterator(c.folder))
            files += entry.is_regular_file();
        EXPECT_EQ(files, 1u) << "no temporary file is left behind";
        DisposeHandle(myTextResource);
        myTextResource = nullptr;
    }
    ::chmod(readOnly.c_str(), 0755);
}

// A failed save says what is true of the disk: a file there was left as it was; where there is none (its
// folder removed, or a new file refused), that no file was written.
TEST_F(ScriptDocumentTest, AFailedSaveSaysWhatIsOnDisk) {
    const std::string kept = dir.File("kept"), gone = dir.File("gone"), empty = dir.File("empty");
    for (const std::string& folder : {kept, gone, empty})
        std::filesystem::create_directory(folder);
    WriteBytes(kept + "/Talk.txt", Text("old text"));
    std::filesystem::remove(gone);
    struct Case {
        const char* name;
        std::string folder;
        bool refuse; // the new file is refused as a full disk would
        const char* said;
    };
    for (const Case& c :
         {Case{"a file there", kept, true, "the file on disk was left as it was."},
          Case{"its folder removed", gone, false, "its folder is no longer there, so no file"},
          Case{"no file there", empty, true, "no file was written"}}) {
        SCOPED_TRACE(c.name);
        if (c.refuse) InjectFileFault(FileFaultStep::kWrite);
        ClearRecordedErrorMessages();
        gOutPath = c.folder + "/";
        gLiveDocument.outName = "Talk.txt";
        PtrToHand("new text", &myTextResource, 8);
        gLiveDocument.changed = true;
        EXPECT_NE(DoSave(-1), noErr);
        ClearFileFaults();
        ASSERT_EQ(RecordedErrorMessages().size(), 1u);
        const std::string& message = RecordedErrorMessages()[0];
        EXPECT_NE(message.find(c.said), std::string::npos) << message;
        if (std::string(c.said).find("left as it was") == std::string::npos) {
            EXPECT_EQ(message.find("left as it was"), std::string::npos) << message;
        }
        EXPECT_TRUE(gLiveDocument.changed);
        DisposeHandle(myTextResource);
        myTextResource = nullptr;
    }
}

// Every file of a folder with its bytes.
std::map<std::string, std::vector<UInt8>> FolderContents(const std::string& folder) {
    std::map<std::string, std::vector<UInt8>> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files[entry.path().filename()] = ReadBytes(entry.path());
    return files;
}

// Each write of a save fails in turn: creating, writing or syncing the new text, the new side file or the
// kept copy of the old text, and renaming any of them into place. Whichever fails, the folder holds what it
// held before, byte for byte, the user is told once and the error is answered. Only the backup, made once
// the new document is in place, can fail with the save done; that too is told.
TEST_F(ScriptDocumentTest, ASaveFailingAtAnyStepLeavesTheFolderAsItWas) {
    struct Variant {
        const char* name;
        const char* saveAs;
        bool backups;
    };
    struct Step {
        FileFaultStep step;
        OSErr expected;
        int atLeast; // steps of the kind a save takes: text, side file (created, then filled), renames
    };
    for (const Variant& v : {Variant{"over the document", "Talk.txt", false},
                             Variant{"over the document, keeping a backup", "Talk.txt", true},
                             Variant{"under a new name", "Copy.txt", false}}) {
        for (const Step& s :
             {Step{FileFaultStep::kOpen, permErr, 3}, Step{FileFaultStep::kWrite, dskFulErr, 3},
              Step{FileFaultStep::kSync, ioErr, 3}, Step{FileFaultStep::kRename, permErr, 4}}) {
            int failed = 0;
            for (int skip = 0;; ++skip) {
                SCOPED_TRACE(std::string(v.name) + ", step " + std::to_string(int(s.step)) + ", skip " +
                             std::to_string(skip));
                for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
                    std::filesystem::remove(entry.path());
                WriteBytes(dir.File("Talk.txt.bak"), Text("an older backup"));
                ASSERT_TRUE(Load("Talk.txt", "old text", EveryKindOfSideData(false)));
                SetPref(gLivePreferences, kPrefMakeBackups, v.backups);
                SetHandleSize(myTextResource, 8);
                std::memcpy(*myTextResource, "new text", 8);
                gLiveDocument.outName = v.saveAs;
                gLiveDocument.changed = true;
                ClearRecordedErrorMessages();
                const auto before = FolderContents(dir.path());

                InjectFileFault(s.step, skip);
                const OSErr err = DoSave(-1);
                if (FileFaultPending()) { // the save has fewer steps of the kind: all have failed once
                    ClearFileFaults();
                    EXPECT_EQ(err, noErr);
                    break;
                }
                ++failed;
                const auto after = FolderContents(dir.path());
                EXPECT_EQ(RecordedErrorMessages().size(), 1u);
                if (err != noErr) {
                    EXPECT_EQ(err, s.expected);
                    EXPECT_TRUE(gLiveDocument.changed);
                    EXPECT_TRUE(after == before) << "the old document, its side file and the backup stay";
                    continue;
                }
                EXPECT_TRUE(v.backups) << "only the backup may fail with the save done";
                EXPECT_EQ(ReadBytes(dir.File("Talk.txt")), Text("new text"));
                for (const auto& [name, bytes] : after)
                    EXPECT_EQ(name.find("saving"), std::string::npos) << name << " is left behind";
            }
            EXPECT_GE(failed, s.atLeast) << v.name << ", step " << int(s.step);
        }
    }
}

// Writes (or appends) bytes and sets the file's time of writing to that of a stamp moved on by seconds.
void WriteWithTime(const std::string& path, const std::string& bytes, std::ios::openmode mode,
                   const FileStamp& like, long seconds) {
    std::ofstream(path, std::ios::binary | mode) << bytes;
    const timespec times[2] = {{0, UTIME_OMIT},
                               {time_t(like.writtenSeconds + seconds), long(like.writtenNanoseconds)}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

// Whether the file changed on disk since the program read or wrote it, from its stamp alone: its size, its
// time of writing and which file stands under the name; the same bytes written back at the same time are
// no change, and nothing is read to tell.
TEST(ChangedOnDisk, TheFilesSizeTimeAndIdentityTellAChange) {
    TempDir dir;
    const std::string path = dir.File("news.txt");
    const struct {
        const char* what;
        void (*change)(const std::string& path, const FileStamp& known);
        bool changed;
    } cases[] = {
        {"left alone", [](const std::string&, const FileStamp&) {}, false},
        {"the same bytes written back at the same time",
         [](const std::string& p, const FileStamp& known) {
             WriteWithTime(p, "Good evening.\n", std::ios::trunc, known, 0);
         },
         false},
        {"a line appended at the same time",
         [](const std::string& p, const FileStamp& known) {
             WriteWithTime(p, "Late news.\n", std::ios::app, known, 0);
         },
         true},
        {"the same size written later",
         [](const std::string& p, const FileStamp& known) {
             WriteWithTime(p, "Good morning.\n", std::ios::trunc, known, 2);
         },
         true},
        {"replaced by a rename, same size and time",
         [](const std::string& p, const FileStamp& known) {
             WriteWithTime(p + ".new", "Good morning.\n", std::ios::trunc, known, 0);
             std::filesystem::rename(p + ".new", p);
         },
         true},
        {"removed", [](const std::string& p, const FileStamp&) { std::filesystem::remove(p); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteWithTime(path, "Good evening.\n", std::ios::trunc, FileStamp{}, 1'700'000'000);
        const KnownScriptFile known{path, StampOfFile(path), path};
        ASSERT_TRUE(known.stamp.exists);
        c.change(path, known.stamp);
        EXPECT_EQ(ChangedOnDisk(known, path), c.changed);
        // Only the file the program knows is compared: another path is never taken for it.
        EXPECT_FALSE(ChangedOnDisk(known, dir.File("other.txt")));
        EXPECT_FALSE(ChangedOnDisk(KnownScriptFile{}, path));
    }
}

// A save over a file another program changed since it was read asks first: Cancel leaves the other
// program's file as it is and the script unsaved, Replace writes the script over it. A save with no change
// on disk since the last one asks nothing.
TEST_F(ScriptDocumentTest, ASaveOverAFileChangedOnDiskAsksAndWritesOnlyWhenTold) {
    ASSERT_TRUE(Load("Talk.txt", "Good evening.\r", {}));
    const std::string path = dir.File("Talk.txt");
    const std::string appended = "Good evening.\rLate news.\r";
    { std::ofstream(path, std::ios::binary | std::ios::app) << "Late news.\r"; }
    const auto edit = [](const std::string& text) {
        SetHandleSize(myTextResource, Size(text.size()));
        std::memcpy(*myTextResource, text.data(), text.size());
        gLiveDocument.changed = true;
    };
    edit("Good evening, all.\r");
    std::vector<SInt32> asked;
    EXPECT_EQ(SaveAnswering({kChangedOnDiskCancelItem}, &asked), kSaveCancelled);
    EXPECT_EQ(asked, std::vector<SInt32>{kChangedOnDiskQuestion});
    EXPECT_EQ(ReadBytes(path), Text(appended)) << "Cancel leaves the other program's file";
    EXPECT_TRUE(gLiveDocument.changed);
    EXPECT_EQ(SaveAnswering({kChangedOnDiskReplaceItem}), noErr);
    EXPECT_EQ(ReadBytes(path), Text("Good evening, all.\r")) << "Replace writes the script";
    EXPECT_FALSE(gLiveDocument.changed);
    // The file as written is the one the next save compares with: nothing to ask.
    edit("Good evening, everyone.\r");
    EXPECT_EQ(SaveAnswering({}, &asked), noErr);
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(ReadBytes(path), Text("Good evening, everyone.\r"));
    // Removed by another program: asked again, and Cancel writes nothing.
    std::filesystem::remove(path);
    edit("Good night.\r");
    EXPECT_EQ(SaveAnswering({}, &asked), kSaveCancelled);
    EXPECT_EQ(asked, std::vector<SInt32>{kRemovedOnDiskQuestion});
    EXPECT_FALSE(FileExists(path));
}

// Another program made the script's name a symbolic link to a file the operator never opened: the question
// says where the name leads now, and Replace puts the script where the name is, in place of the link, the
// other file left byte for byte as it was. Asked again of that file, Cancel writes nothing.
TEST_F(ScriptDocumentTest, ReplaceOverANameTurnedIntoALinkNeverWritesIntoTheOtherFile) {
    ASSERT_TRUE(Load("sym.txt", "Good evening.\r", {}));
    const std::string path = dir.File("sym.txt"), elsewhere = dir.File("elsewhere.txt");
    const std::vector<UInt8> theirs = Text("Another program's own file.\n");
    WriteBytes(elsewhere, theirs);
    std::filesystem::remove(path);
    std::filesystem::create_symlink("elsewhere.txt", path);
    SetHandleSize(myTextResource, 19);
    std::memcpy(*myTextResource, "Good evening, all.\r", 19);
    gLiveDocument.changed = true;
    // The question comes from the program's resources.
    const ResFileRefNum resources = OpenResFile(ORVALIS_RESOURCE_FILE, fsRdPerm);
    ASSERT_GT(resources, 0);
    std::string said;
    {
        DialogPlayer player({[&said](DialogPtr dialog) {
            said = ItemTextOf(dialog, kChangedOnDiskTextItem);
            PressDialogItem(dialog, kChangedOnDiskReplaceItem);
            return true;
        }});
        EXPECT_EQ(DoSave(-1), noErr);
        EXPECT_TRUE(player.Finished()) << "the operator is asked";
    }
    CloseResFile(resources);
    EXPECT_NE(said.find("lead to another file"), std::string::npos) << said;
    EXPECT_NE(said.find("elsewhere.txt"), std::string::npos) << said;
    EXPECT_EQ(ReadBytes(elsewhere), theirs) << "the other file is as it was";
    EXPECT_FALSE(std::filesystem::is_symlink(path)) << "the link itself was replaced";
    EXPECT_EQ(ReadBytes(path), Text("Good evening, all.\r"));
    EXPECT_FALSE(gLiveDocument.changed);
}

// Another program's change made while the save writes the new file beside the old one (the script is long,
// the disk slow) is found as the new file is about to take the old one's place, and asked of as one made
// before: Cancel leaves the other program's file and the script unsaved, the next save asks again, and
// Replace writes the script. Nothing of the save is left beside the file.
TEST_F(ScriptDocumentTest, AChangeMadeWhileTheSaveWritesIsNotWrittenOverAndTheNextSaveAsks) {
    const struct {
        const char* what;
        void (*change)(const std::string& path);
        const char* theirs; // nullptr: the file is gone
    } cases[] = {
        {"replaced by a rename",
         [](const std::string& p) {
             std::ofstream(p + ".other", std::ios::binary) << "Late news.\r";
             std::filesystem::rename(p + ".other", p);
         },
         "Late news.\r"},
        {"written over in place",
         [](const std::string& p) {
             std::ofstream(p, std::ios::binary | std::ios::trunc) << "Good morning, all.\r";
         },
         "Good morning, all.\r"},
        {"removed", [](const std::string& p) { std::filesystem::remove(p); }, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Load("Talk.txt", "Good evening.\r", {}));
        const std::string path = dir.File("Talk.txt");
        const std::string mine = "Good evening, all.\r";
        SetHandleSize(myTextResource, Size(mine.size()));
        std::memcpy(*myTextResource, mine.data(), mine.size());
        gLiveDocument.changed = true;
        RunWhenNextCopyIsWritten([&] { c.change(path); });
        EXPECT_EQ(SaveAnswering({kChangedOnDiskCancelItem}), kSaveCancelled);
        EXPECT_FALSE(FileFaultPending());
        EXPECT_EQ(FileExists(path), c.theirs != nullptr);
        if (c.theirs) {
            EXPECT_EQ(ReadBytes(path), Text(c.theirs)) << "the other program's file stays";
        }
        EXPECT_TRUE(gLiveDocument.changed);
        EXPECT_EQ(std::string(*myTextResource, size_t(GetHandleSize(myTextResource))), mine);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                                std::filesystem::directory_iterator()),
                  c.theirs ? 1 : 0)
            << "nothing left beside the file";
        // The next save asks again.
        std::vector<SInt32> asked;
        EXPECT_EQ(SaveAnswering({kChangedOnDiskCancelItem}, &asked), kSaveCancelled);
        EXPECT_EQ(asked.size(), 1u);
        EXPECT_EQ(SaveAnswering({kChangedOnDiskReplaceItem}), noErr);
        EXPECT_EQ(ReadBytes(path), Text(mine));
        EXPECT_FALSE(gLiveDocument.changed);
        std::filesystem::remove(path);
    }
}

// A change made after the save's last look at the file is found by the next one: the file as written is
// what that save compares with.
TEST_F(ScriptDocumentTest, AChangeMadeAfterASaveIsFoundByTheNextSave) {
    ASSERT_TRUE(Load("Talk.txt", "Good evening.\r", {}));
    const std::string path = dir.File("Talk.txt");
    SetHandleSize(myTextResource, 5);
    std::memcpy(*myTextResource, "Hello", 5);
    ASSERT_EQ(DoSave(-1), noErr);
    { std::ofstream(path, std::ios::binary | std::ios::app) << " there"; }
    std::vector<SInt32> asked;
    EXPECT_EQ(SaveAnswering({kChangedOnDiskCancelItem}, &asked), kSaveCancelled);
    EXPECT_EQ(asked, std::vector<SInt32>{kChangedOnDiskQuestion});
    EXPECT_EQ(ReadBytes(path), Text("Hello there"));
}

// The question names the file and says what became of it: a file another program changed is said to be
// changed, with Reload offered; one that was removed is said to be removed, and offers only to save it again.
TEST_F(ScriptDocumentTest, TheQuestionSaysWhetherTheFileWasChangedOrRemoved) {
    const struct {
        const char* what;
        void (*change)(const std::string& path);
        const char* says;
        const char* saysNot;
        SInt16 nameItem;
    } cases[] = {
        {"changed", [](const std::string& p) { std::ofstream(p, std::ios::app) << "Late news.\r"; },
         "changed this file", "removed", kChangedOnDiskNameItem},
        {"removed", [](const std::string& p) { std::filesystem::remove(p); }, "was removed", "changed",
         kRemovedOnDiskNameItem},
    };
    // The questions come from the program's resources.
    const ResFileRefNum resources = OpenResFile(ORVALIS_RESOURCE_FILE, fsRdPerm);
    ASSERT_GT(resources, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Load("Talk.txt", "Good evening.\r", {}));
        const std::string path = dir.File("Talk.txt");
        c.change(path);
        std::string said, name;
        DialogPlayer player({[&](DialogPtr d) {
            name = ItemTextOf(d, c.nameItem);
            said = ItemTextOf(d, c.nameItem + 2);
            PressDialogItem(d, kChangedOnDiskCancelItem);
            return true;
        }});
        EXPECT_EQ(DoSave(-1), kSaveCancelled);
        EXPECT_TRUE(player.Finished());
        EXPECT_NE(name.find("Talk.txt"), std::string::npos) << name;
        EXPECT_NE(said.find(c.says), std::string::npos) << said;
        EXPECT_EQ(said.find(c.saysNot), std::string::npos) << said;
        std::filesystem::remove(path);
    }
    CloseResFile(resources);
}

// A script opened through a symbolic link (kept in a shared folder, say) is saved where the link leads:
// the link stays a link, the file it leads to holds the new text, its side file and backup lie beside the
// link as they are read from there, and the next save asks nothing.
// The side data belongs to the document, whichever name of it was opened: through a link (relative, or a
// chain of them) it is read from and written beside the file the links lead to, the link stays a link and
// nothing is left beside it but the backup.
TEST_F(ScriptDocumentTest, AScriptOpenedThroughASymbolicLinkKeepsItsSideFileBesideTheFileItLeadsTo) {
    SetPref(gLivePreferences, kPrefMakeBackups, 1);
    TempDir shared;
    const std::string real = shared.File("Talk.txt");
    const std::string realSide = shared.File("Talk.txt.rsrc");
    const std::string link = dir.File("Talk.txt");
    const std::vector<Res> side = {{FourCC("styl"), 128, "", StoredStyles(true)}};
    const auto holdsStyles = [](const std::vector<Res>& read) {
        return std::any_of(read.begin(), read.end(), [](const Res& r) { return r.type == FourCC("styl"); });
    };
    for (const bool chain : {false, true}) {
        SCOPED_TRACE(chain ? "a chain of links" : "one link");
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            std::filesystem::remove(entry.path());
        WriteBytes(real, Text("Good evening.\r"));
        WriteBytes(realSide, SideFileBytes(side));
        if (chain) {
            std::filesystem::create_symlink(real, dir.File("Middle.txt"));
            std::filesystem::create_symlink("Middle.txt", link);
        } else {
            std::filesystem::create_symlink(real, link);
        }
        EXPECT_EQ(SideFilePath(link), realSide);
        gLiveDocument.outName = "Talk.txt";
        ASSERT_TRUE(GetText(1));
        EXPECT_EQ(HandleBytes(myStyle), MemoryStyles()) << "the side data beside the file the link leads to";
        for (const char* version : {"Good evening, all.\r", "Good night.\r"}) {
            SCOPED_TRACE(version);
            SetHandleSize(myTextResource, Size(std::strlen(version)));
            std::memcpy(*myTextResource, version, std::strlen(version));
            gLiveDocument.changed = true;
            std::vector<SInt32> asked;
            ASSERT_EQ(SaveAnswering({}, &asked), noErr);
            EXPECT_TRUE(asked.empty()) << "nothing to ask";
            EXPECT_TRUE(std::filesystem::is_symlink(link)) << "the link stays a link";
            EXPECT_EQ(ReadBytes(real), Text(version)) << "the file it leads to holds the new text";
            EXPECT_FALSE(gLiveDocument.changed);
            EXPECT_TRUE(holdsStyles(ReadSide(realSide)))
                << "the side file saved beside the file the link leads to";
            EXPECT_FALSE(FileExists(link + ".rsrc")) << "no side file beside the link";
            EXPECT_TRUE(FileExists(link + ".bak"));
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(shared.path()),
                                    std::filesystem::directory_iterator()),
                      2)
                << "nothing left beside the file but its side file";
        }
        EXPECT_EQ(ReadBytes(link + ".bak"), Text("Good evening, all.\r"));
        // Opened again through the link, the document comes with its side data.
        ASSERT_TRUE(GetText(1));
        EXPECT_EQ(HandleBytes(myStyle), MemoryStyles());
        EXPECT_TRUE(RecordedErrorMessages().empty()) << RecordedErrorMessages().front();
    }
}

TEST_F(ScriptDocumentTest, BackupIsReplacedOnTheSecondSave) {
    SetPref(gLivePreferences, kPrefMakeBackups, 1);
    ASSERT_TRUE(Load("Talk.txt", "first", {{FourCC("Xtra"), 128, "", {7}}}));
    for (const char* version : {"second", "third"}) {
        const std::vector<UInt8> before = ReadBytes(dir.File("Talk.txt"));
        SetHandleSize(myTextResource, Size(std::strlen(version)));
        std::memcpy(*myTextResource, version, std::strlen(version));
        ASSERT_EQ(DoSave(-1), noErr);
        EXPECT_EQ(ReadBytes(dir.File("Talk.txt")), Text(version));
        EXPECT_EQ(ReadBytes(dir.File("Talk.txt.bak")), before);
        EXPECT_TRUE(FileExists(dir.File("Talk.txt.rsrc"))) << "the backup keeps its side file";
    }
}

TEST_F(ScriptDocumentTest, StoredBookmarksOpenSlotForSlotAndAreSavedAsTheListNowStands) {
    SetPref(gLivePreferences, kPrefSaveBookmarks, 1);
    SetPref(gLivePreferences, kPrefBookmarkStorage, 2);
    // Stored big-endian; the names' count word is in this machine's order in memory.
    const auto w = [] { return Writer{true, {}}; };
    const std::vector<UInt8> names = w().U16(3).PString("Intro").PString("").PString("End").bytes;
    const std::vector<UInt8> namesInMemory =
        Writer{false, {}}.U16(3).PString("Intro").PString("").PString("End").bytes;
    const std::vector<Res> side = {
        {FourCC("BkMk"), 128, "Bookmarks", w().Header(FourCC("BkMk")).U32(9).U32(UInt32(-1)).U32(2).bytes},
        {FourCC("BmkN"), 128, "Bookmark Names", w().Header(FourCC("BkMk")).Raw(names).bytes}};
    ASSERT_TRUE(Load("Old.txt", "0123456789", side));
    ASSERT_EQ(gNumBookmarks, 3) << "an empty slot stays a slot, so the names keep their bookmarks";
    EXPECT_EQ(GetBookmarkOffset(0), 9);
    EXPECT_EQ(GetBookmarkOffset(1), -1);
    EXPECT_EQ(GetBookmarkOffset(2), 2);
    EXPECT_EQ(HandleBytes(gBookmarkNames), namesInMemory);

    ASSERT_EQ(DoSave(-1), noErr);
    EXPECT_EQ(ReadSide(SideFilePath(dir.File("Old.txt"))), side) << "saved unchanged, byte for byte";

    UnsetBookmark(2);
    ASSERT_EQ(DoSave(-1), noErr);
    const std::vector<Res> saved = ReadSide(SideFilePath(dir.File("Old.txt")));
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].data, w().Header(FourCC("BkMk")).U32(9).bytes)
        << "the removed bookmarks do not return";
    EXPECT_EQ(saved[1].data, w().Header(FourCC("BkMk")).U16(1).PString("Intro").bytes);
}

TEST_F(ScriptDocumentTest, BookmarkMarkersBecomeBookmarksAndAreSavedAsMarkersAgain) {
    SetPref(gLivePreferences, kPrefSaveBookmarks, 1);
    SetPref(gLivePreferences, kPrefBookmarkStorage, 1);
    gBookmarkCharacter = 0xB5;
    const std::string marked = "\xB5"
                               "abc\xB5"
                               "def\xB5";
    ASSERT_TRUE(Load("Marks.txt", marked, {}));
    EXPECT_EQ(HandleBytes(myTextResource), Text("abcdef"));
    ASSERT_EQ(gNumBookmarks, 3);
    EXPECT_EQ(std::vector<SInt32>(reinterpret_cast<SInt32*>(*gBookmarkList),
                                  reinterpret_cast<SInt32*>(*gBookmarkList) + 3),
              (std::vector<SInt32>{0, 3, 6}))
        << "each marker's place in the text without the markers before it, the very end included";
    ASSERT_EQ(DoSave(-1), noErr);
    EXPECT_EQ(ReadBytes(dir.File("Marks.txt")), Text(marked));
    EXPECT_EQ(HandleBytes(myTextResource), Text("abcdef")) << "the text in memory never holds the markers";
    EXPECT_FALSE(FileExists(dir.File("Marks.txt.rsrc"))) << "marks go into the text only";

    // A marker-like character the user typed stays in memory across a save with marks.
    SetHandleSize(myTextResource, 7);
    (*myTextResource)[6] = char(0xB5);
    ASSERT_EQ(DoSave(-1), noErr);
    EXPECT_EQ(HandleBytes(myTextResource), Text("abcdef\xB5"));

    SetPref(gLivePreferences, kPrefBookmarkStorage, 2);
    ASSERT_TRUE(Load("Micro.txt", marked, {}));
    EXPECT_EQ(HandleBytes(myTextResource), Text(marked))
        << "the character is ordinary text in a document not saved with marks";
    EXPECT_EQ(gNumBookmarks, 0);
}

TEST_F(ScriptDocumentTest, RunsKeepTheirFontsByNameWhereTheFontsAreNumberedDifferently) {
    // Saved here, the side file names the fonts of the runs beside them.
    ASSERT_TRUE(Load("Fonts.txt", "Hello world",
                     {{FourCC("styl"), 128, "", StoredStylesInFonts(false, kFontCourier, kFontTimes)}}));
    ASSERT_EQ(DoSave(-1), noErr);
    const std::vector<Res> saved = ReadSide(SideFilePath(dir.File("Fonts.txt")));
    const Res table{
        FourCC("FISH"), 128, "",
        FontTable(true, {{kFontCourier, FontName(kFontCourier)}, {kFontTimes, FontName(kFontTimes)}})};
    EXPECT_NE(std::find(saved.begin(), saved.end(), table), saved.end());

    // Opened where the fonts carry other numbers (Courier 300 and Times 301 where the script was saved).
    struct Case {
        const char* name;
        bool bigEndian;
        std::vector<UInt8> table;
        std::vector<SInt16> fonts;
        size_t messages;
    };
    const std::string courier = FontName(kFontCourier), times = FontName(kFontTimes);
    std::vector<UInt8> longCount = FontTable(false, {{300, courier}, {301, times}});
    longCount[8] = 3;
    std::vector<UInt8> nameOutside = FontTable(false, {{300, courier}, {301, times}});
    nameOutside[16 + 12] = 0xF0;
    std::vector<UInt8> version2 = FontTable(false, {{300, courier}, {301, times}});
    version2[7] = 2;
    const Case cases[] = {
        {"numbered differently",
         false,
         FontTable(false, {{300, courier}, {301, times}}),
         {kFontCourier, kFontTimes},
         0},
        {"written in the other byte order",
         true,
         FontTable(true, {{300, courier}, {301, times}}),
         {kFontCourier, kFontTimes},
         0},
        {"a font this machine lacks",
         false,
         FontTable(false, {{300, "Nowhere Grotesk Qz"}, {301, times}}),
         {applicationFont, kFontTimes},
         0},
        {"more entries than the table holds", false, longCount, {300, 301}, 1},
        {"a name outside the table", false, nameOutside, {300, 301}, 1},
        {"a table of an unknown version", false, version2, {300, 301}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearRecordedErrorMessages();
        ASSERT_TRUE(Load("Fonts.txt", "Hello world",
                         {{FourCC("styl"), 128, "", StoredStylesInFonts(c.bigEndian, 300, 301)},
                          {FourCC("FISH"), 128, "", c.table}}));
        EXPECT_EQ(HandleBytes(myTextResource), Text("Hello world"));
        EXPECT_EQ(RunFonts(myStyle), c.fonts);
        EXPECT_EQ(FirstRunFace(myStyle), kBold);
        EXPECT_EQ(RecordedErrorMessages().size(), c.messages);
    }
}

TEST_F(ScriptDocumentTest, AResourceScriptFileLoadsTheScriptByIndexWithItsCompanions) {
    std::vector<UInt8> oneRun = StoredStyles(false);
    const std::vector<Res> scripts = {
        {FourCC("TEXT"), 128, "First", Text("one")},
        {FourCC("TEXT"), 200, "Second", Text("two")},
        {FourCC("TEXT"), 300, "Third", Text("three")},
        {FourCC("styl"), 200, "", oneRun},
        {FourCC("BkMk"), 128, "Bookmarks", Writer{false, {}}.Header(FourCC("BkMk")).U32(1).bytes},
    };
    WriteBytes(dir.File("Scripts"), SideFileBytes(scripts));
    gLiveDocument.isTextFile = kResourceScriptFile;
    gLiveDocument.outName = "Scripts";
    ASSERT_TRUE(GetText(2));
    EXPECT_EQ(HandleBytes(myTextResource), Text("two"));
    EXPECT_EQ(HandleBytes(myStyle), MemoryStyles());
    ASSERT_EQ(gKeptSideResources.size(), 1u) << "the shared side data, not the other scripts";
    EXPECT_EQ(gKeptSideResources[0].type, FourCC("BkMk"));
    EXPECT_FALSE(GetText(4));
}

TEST_F(ScriptDocumentTest, AQueueLoadsItsNthElementFromTheQueuesFolderWhenTheElementsMoved) {
    TempDir moved;
    WriteBytes(dir.File("First.txt"), Text("first"));
    WriteBytes(moved.File("Second.txt"), Text("second"));
    WriteBytes(moved.File("Second.rsrc"), SideFileBytes({{FourCC("styl"), 128, "", StoredStyles(false)}}));
    std::vector<UInt8> queue(780 + 2 * 1060, 0);
    auto put = [&queue](size_t at, const std::string& s) {
        queue[at] = UInt8(s.size());
        std::memcpy(queue.data() + at + 1, s.data(), s.size());
    };
    put(512, moved.path() + "/"); // the queue's own folder
    const UInt32 count = 2;
    std::memcpy(queue.data() + 768, &count, 4);
    for (size_t i = 0; i < 2; ++i) {
        const size_t element = 780 + i * 1060;
        put(element + 256, i == 0 ? "First.txt" : "Second.txt");
        put(element + 512, dir.path() + "/"); // where the second one no longer is
        const UInt16 isText = 1;
        std::memcpy(queue.data() + element + 1042, &isText, 2);
    }
    PtrToHand(queue.data(), &gQueue, Size(queue.size()));
    gLiveDocument.isTextFile = ThisIsQueueFile;
    EXPECT_TRUE(GetText(2));
    EXPECT_EQ(HandleBytes(myTextResource), Text("second"));
    EXPECT_EQ(gLiveDocument.outName, "Second.txt");
    EXPECT_EQ(HandleBytes(myStyle), MemoryStyles()) << "its side file is read from where the text was found";
    EXPECT_EQ(gLiveDocument.isTextFile, kTextDocument);
    SInt32 current;
    std::memcpy(&current, *gQueue + 772, 4);
    EXPECT_EQ(current, 1);
    gLiveDocument.isTextFile = ThisIsQueueFile;
    EXPECT_FALSE(GetText(3));
    DisposeHandle(gQueue);
    gQueue = nullptr;
}

// A save writes the text and then the side file beside the document and renames them into place one after
// the other. Ended between the two, it leaves the new text with the old side file (and the new side file
// it built). The next load finishes that save; without the new side file it does not use the old one.
TEST_F(ScriptDocumentTest, ASaveCutShortBetweenItsRenamesNeverPairsTheNewTextWithTheOldSideFile) {
    const std::string path = dir.File("Talk.txt");
    const std::string side = SideFilePath(path);
    ASSERT_TRUE(Load("Talk.txt", "First version", {{FourCC("Xtra"), 128, "", {1}}}));
    ASSERT_EQ(DoSave(-1), noErr);
    const std::vector<UInt8> firstSide = ReadBytes(side);
    SetHandleSize(myTextResource, 14);
    std::memcpy(*myTextResource, "Second version", 14);
    gKeptSideResources[0].data = {2};
    ASSERT_EQ(DoSave(-1), noErr);
    const std::vector<UInt8> secondSide = ReadBytes(side);

    // Cut short after the text's rename.
    WriteBytes(side, firstSide);
    WriteBytes(side + ".saving", secondSide);
    ClearRecordedErrorMessages();
    ASSERT_TRUE(GetText(1));
    EXPECT_TRUE(RecordedErrorMessages().empty());
    EXPECT_EQ(ReadBytes(side), secondSide) << "the side file built for the new text is put in place";
    EXPECT_FALSE(FileExists(side + ".saving"));
    ASSERT_NE(FindKeptSideResource(FourCC("Xtra"), 128), nullptr);
    EXPECT_EQ(FindKeptSideResource(FourCC("Xtra"), 128)->data, std::vector<UInt8>{2});

    // Cut short with no side file built, or the text changed elsewhere: the old side file is not used.
    WriteBytes(side, firstSide);
    ClearRecordedErrorMessages();
    ASSERT_TRUE(GetText(1));
    EXPECT_EQ(HandleBytes(myTextResource), Text("Second version"));
    EXPECT_EQ(RecordedErrorMessages().size(), 1u);
    EXPECT_EQ(FindKeptSideResource(FourCC("Xtra"), 128), nullptr);
    EXPECT_EQ(ReadBytes(side), firstSide) << "it stays on disk until the script is saved";
}

// Only files named as saves of this document name their temporary files go, whether the next load or the
// next save finds them.
TEST_F(ScriptDocumentTest, LeftoversOfSavesCutShortAreRemovedByTheNextLoadOrSaveAndNothingElseIs) {
    const char* leftovers[] = {"Talk.txt.saving-Ab12Cd", "Talk.txt.rsrc.saving",
                               "Talk.txt.rsrc.saving-XyZ789", "Talk.txt.rsrc.saving.saving-000000"};
    const char* others[] = {"Talk.txt.saving-Ab12C",
                            "Talk.txt.saving-Ab12Cde",
                            "Talk.txt.saving-Ab_2Cd",
                            "Talk.txt.saving-Ab12Cd.txt",
                            "Other.txt.saving-Ab12Cd",
                            "My Talk.txt.saving-Ab12Cd",
                            "Talk.txt.bak",
                            "Talk.txt.rsrc.saving-Ab12C",
                            "Talk.txt.saving"};
    for (bool bySave : {false, true}) {
        SCOPED_TRACE(bySave ? "save" : "load");
        for (const char* name : leftovers)
            WriteBytes(dir.File(name), Text("part of a save"));
        for (const char* name : others)
            WriteBytes(dir.File(name), Text("keep"));
        std::filesystem::create_directory(dir.File("Talk.txt.saving-Folder"));
        std::filesystem::create_symlink(dir.File("Talk.txt.bak"), dir.File("Talk.txt.saving-Link00"));
        if (bySave) {
            gLiveDocument.outName = "Talk.txt";
            ASSERT_EQ(DoSave(-1), noErr);
        } else {
            ASSERT_TRUE(Load("Talk.txt", "The script", {}));
        }
        for (const char* name : leftovers)
            EXPECT_FALSE(FileExists(dir.File(name))) << name;
        for (const char* name : others)
            EXPECT_EQ(ReadBytes(dir.File(name)), Text("keep")) << name;
        EXPECT_TRUE(std::filesystem::is_directory(dir.File("Talk.txt.saving-Folder")));
        EXPECT_TRUE(std::filesystem::is_symlink(dir.File("Talk.txt.saving-Link00")));
        std::filesystem::remove(dir.File("Talk.txt.saving-Folder"));
        std::filesystem::remove(dir.File("Talk.txt.saving-Link00"));
    }
}

// A save of a script opened through a symbolic link writes its new text and side file beside the file the
// link leads to; cut short, it leaves its copies there, and the next load or save through the link removes
// it, and only it.
TEST_F(ScriptDocumentTest, LeftoversOfASaveThroughASymbolicLinkAreRemovedBesideTheFileItLeadsTo) {
    TempDir shared;
    const std::string real = shared.File("Shared Talk.txt");
    WriteBytes(real, Text("Good evening.\r"));
    std::filesystem::create_symlink(real, dir.File("Talk.txt"));
    const char* others[] = {"Talk.txt.saving-Ab12Cd", "Shared Talk.txt.saving-Ab12C",
                            "Other.txt.saving-Ab12Cd"};
    for (bool bySave : {false, true}) {
        SCOPED_TRACE(bySave ? "save" : "load");
        gLiveDocument.outName = "Talk.txt";
        if (bySave) {
            ASSERT_TRUE(GetText(1));
        }
        // What a save killed after writing its copy, before the rename, leaves.
        const std::string killed = shared.File("Shared Talk.txt.saving-Ab12Cd");
        WriteBytes(killed, Text("part of a save"));
        const std::string killedSide = shared.File("Shared Talk.txt.rsrc.saving-Ab12Cd");
        WriteBytes(killedSide, Text("part of a save"));
        for (const char* name : others)
            WriteBytes(shared.File(name), Text("keep"));
        if (bySave) {
            ASSERT_EQ(DoSave(-1), noErr);
        } else {
            ASSERT_TRUE(GetText(1));
        }
        EXPECT_FALSE(FileExists(killed));
        EXPECT_FALSE(FileExists(killedSide));
        for (const char* name : others)
            EXPECT_EQ(ReadBytes(shared.File(name)), Text("keep")) << name;
        EXPECT_TRUE(std::filesystem::is_symlink(dir.File("Talk.txt")));
        EXPECT_EQ(ReadBytes(real), Text("Good evening.\r"));
    }
}

// A script's mandalas become the records; untouched they are saved back as they came, changed they are
// saved from the records, and damaged ones are reported once with what could be read kept.
TEST_F(ScriptDocumentTest, MandalasTravelWithTheScript) {
    const ResFileRefNum app = OpenResFile(ORVALIS_RESOURCE_FILE, fsRdPerm);
    ASSERT_GT(app, 0);
    auto mandala = [](ResID id, const std::string& text) {
        std::vector<UInt8> bytes(8);
        WriteDocResourceHeader(bytes.data(), FourCC("Mndl"));
        bytes.insert(bytes.end(), text.begin(), text.end());
        return Res{FourCC("Mndl"), id, "Mandala", bytes};
    };
    auto savedMandalas = [this](const std::string& name) {
        std::vector<Res> found;
        for (const Res& r : ReadSide(SideFilePath(dir.File(name))))
            if (r.type == FourCC("Mndl")) found.push_back(r);
        return found;
    };
    const std::vector<Res> side = {mandala(128, "CNum 1 Shap 6 NPts 40"), mandala(129, "CNum 2 Shap 3")};
    ASSERT_TRUE(Load("Talk.txt", "Text", side));
    ASSERT_EQ(gSpirographData.size(), 2u);
    EXPECT_EQ(gSpirographData[0].shape, 6);
    EXPECT_EQ(gSpirographData[0].numberPoints, 40);
    EXPECT_EQ(gSpirographData[1].shape, 3);
    gLiveDocument.outName = "Same.txt";
    ASSERT_EQ(DoSave(-1), noErr);
    EXPECT_EQ(savedMandalas("Same.txt"), side);

    SetSpirographValue(kSpiroShape, 0, true, 0, 9, SpiroRecord(1));
    gLiveDocument.outName = "Changed.txt";
    ASSERT_EQ(DoSave(-1), noErr);
    ASSERT_EQ(savedMandalas("Changed.txt").size(), 2u);
    RemoveAllSpirographs();
    gLiveDocument.outName = "Changed.txt";
    ASSERT_TRUE(GetText(1));
    ASSERT_EQ(gSpirographData.size(), 2u);
    EXPECT_EQ(gSpirographData[1].shape, 9);
    EXPECT_TRUE(RecordedErrorMessages().empty());

    ASSERT_TRUE(Load("Damaged.txt", "Text", {mandala(128, "Shap 5 garbage Shap 2"), mandala(129, "zz")}));
    ASSERT_EQ(gSpirographData.size(), 1u);
    EXPECT_EQ(gSpirographData[0].shape, 5);
    EXPECT_EQ(RecordedErrorMessages().size(), 1u);
    CloseResFile(app);
}

} // namespace

TEST_F(ScriptDocumentTest, LinksComeBackWithTheDocumentAndOnlyForeignOnesAskBeforeRunning) {
    ASSERT_TRUE(Load("Mac.txt", "Hello world", EveryKindOfSideData(true)));
    ASSERT_EQ(gNumHypertext, 1);
    EXPECT_EQ(HypertextLinkAt(0)->start, 5);
    EXPECT_EQ(HypertextLinkAt(0)->end, 7);
    const Handle parameter = HypertextParameter(*HypertextLinkAt(0));
    ASSERT_NE(parameter, nullptr);
    EXPECT_EQ(HandleBytes(parameter), Text("\"/scripts/\" \"Next.txt\""));
    EXPECT_EQ(gHypertextTrust, kHyperAsk) << "a document this program did not write";

    // An edit of the text moves the link with it; the save writes the list as it now stands.
    AdjustBookmarks(0, 3, 0);
    ASSERT_EQ(DoSave(-1), noErr);
    ASSERT_TRUE(GetText(1));
    ASSERT_EQ(gNumHypertext, 1);
    EXPECT_EQ(HypertextLinkAt(0)->start, 8);
    EXPECT_EQ(gHypertextTrust, kHyperAsk) << "a save does not answer the question";
}

TEST_F(ScriptDocumentTest, OnlyTheOperatorsAllowTrustsLinksWhateverIsSavedOrMoved) {
    // A new session: the lists of answers are read afresh, the session's refusals forgotten.
    auto newSession = [] {
        WriteTrustedHypertext();
        gHypertextPrintsOnDisk.clear();
        gHypertextPrintsRead = false;
        gHypertextPrintsRefused.clear();
    };
    ASSERT_TRUE(Load("Mac.txt", "Hello world", EveryKindOfSideData(true)));
    ASSERT_EQ(gHypertextTrust, kHyperAsk);
    // Refused (as the question does), then quick saved, reverted and saved under another name.
    gHypertextTrust = kHyperRefused;
    RememberRefusedHypertext(gHypertextStoredPrint);
    ASSERT_EQ(DoSave(-1), noErr);
    EXPECT_FALSE(IsTrustedHypertext(gHypertextStoredPrint));
    ASSERT_TRUE(GetText(1));
    EXPECT_EQ(gHypertextTrust, kHyperAsk) << "refused, then asked again: never trusted by the save";
    gLiveDocument.outName = "Moved.txt";
    ASSERT_EQ(DoSave(-1), noErr);
    ASSERT_TRUE(GetText(1));
    EXPECT_EQ(gHypertextTrust, kHyperAsk);
    newSession();
    ASSERT_TRUE(GetText(1));
    EXPECT_EQ(gHypertextTrust, kHyperAsk) << "asked again after the program starts anew";
    gLiveDocument.outName = "Mac.txt";
    ASSERT_TRUE(GetText(1));
    EXPECT_EQ(gHypertextTrust, kHyperAsk);

    // Allowed: the links and what the operator adds to them stay allowed when saved and moved.
    gHypertextTrust = kHyperTrusted;
    RememberTrustedHypertext(gHypertextStoredPrint);
    AdjustBookmarks(0, 2, 0);
    gLiveDocument.outName = "Allowed.txt";
    ASSERT_EQ(DoSave(-1), noErr);
    newSession();
    ASSERT_TRUE(GetText(1));
    EXPECT_EQ(gHypertextTrust, kHyperTrusted);
    std::filesystem::rename(dir.File("Allowed.txt"), dir.File("Elsewhere.txt"));
    std::filesystem::rename(SideFilePath(dir.File("Allowed.txt")), SideFilePath(dir.File("Elsewhere.txt")));
    gLiveDocument.outName = "Elsewhere.txt";
    ASSERT_TRUE(GetText(1));
    EXPECT_EQ(gHypertextTrust, kHyperTrusted);
}

TEST_F(ScriptDocumentTest, ADamagedLinkListKeepsItsSoundLinksWithOneMessage) {
    Writer w{true, {}};
    w.Header(FourCC("HyTx")).U32(0).U32(0).U32(2);
    for (SInt32 start : {2, 40}) // the second ends past the text
        w.U16(14).U16(0).U32(UInt32(start)).U32(UInt32(start + 2)).U32(~0u).U32(~0u).U32(~0u).U32(~0u).U32(1);
    const std::vector<Res> side = {{FourCC("HyTx"), 128, "Hypertext", w.bytes},
                                   {FourCC("HyDt"), 128, "Hypertext Data", Text("A")},
                                   {FourCC("HyDt"), 129, "Hypertext Data", Text("B")}};
    ASSERT_TRUE(Load("Talk.txt", "Twenty characters...", side));
    EXPECT_EQ(RecordedErrorMessages().size(), 1u);
    ASSERT_EQ(gNumHypertext, 1);
    EXPECT_EQ(HandleBytes(HypertextParameter(*HypertextLinkAt(0))), Text("A"));
    EXPECT_FALSE(gLiveDocument.changed);

    ASSERT_EQ(DoSave(-1), noErr);
    const std::vector<Res> saved = ReadSide(SideFilePath(dir.File("Talk.txt")));
    EXPECT_EQ(
        std::count_if(saved.begin(), saved.end(), [](const Res& r) { return r.type == FourCC("HyDt"); }), 1);
}
