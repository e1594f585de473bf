// Writes the starting inputs of every fuzz harness, each made by the program's own writers where it has
// one (resource files, preference files and sets, style scraps and soups, the pasteboard, side records)
// and by hand where it has none, plus a few damaged cases. Usage: make_seeds CORPUS_FOLDER SOURCE_FOLDER.
#include "fuzz/support/fuzz_support.h"

#include "effects/mandalas.h"
#include "effects/overlays.h"
#include "effects/shapes.h"
#include "macros/macro_editor.h"
#include "media/capture_devices.h"
#include "media/queue_records.h"
#include "platform/bytes.h"
#include "platform/clipboard.h"
#include "platform/file_io.h"
#include "platform/memory.h"
#include "platform/movie_writer.h"
#include "platform/pstring.h"
#include "platform/resource_format.h"
#include "platform/resources.h"
#include "prefs/companion_records.h"
#include "prefs/host_order.h"
#include "prefs/live_preferences.h"
#include "prefs/preference_sets.h"
#include "prefs/prefs_byte_order.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_file.h"
#include "prefs/prefs_record.h"
#include "scroll/doc_resource_header.h"
#include "tests/support/compiled_macro_builder.h"
#include "textengine/font_tables.h"
#include "textengine/text_engine.h"
#include "texttools/hypertext.h"
#include "texttools/letter_points.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<UInt8>;
namespace fs = std::filesystem;

std::string gOut;

Bytes Of(std::string_view s) {
    return Bytes(s.begin(), s.end());
}
Bytes Of(Handle h) {
    return h ? Bytes(*h, *h + GetHandleSize(h)) : Bytes();
}
Bytes FileBytes(const std::string& path) {
    Bytes b;
    ReadWholeFile(path, b);
    return b;
}

void Seed(const std::string& harness, const std::string& name, const Bytes& bytes) {
    const std::string folder = gOut + "/" + harness;
    fs::create_directories(folder);
    std::ofstream(folder + "/" + name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// The framing the harnesses read: a byte, or a piece behind a 16-bit length (low byte first).
struct Framed {
    Bytes bytes;
    Framed& Byte(UInt8 b) {
        bytes.push_back(b);
        return *this;
    }
    Framed& Piece(const Bytes& p) {
        const size_t n = std::min<size_t>(p.size(), 0xFFFF);
        bytes.push_back(UInt8(n));
        bytes.push_back(UInt8(n >> 8));
        bytes.insert(bytes.end(), p.begin(), p.begin() + long(n));
        return *this;
    }
    Framed& Rest(const Bytes& p) {
        bytes.insert(bytes.end(), p.begin(), p.end());
        return *this;
    }
};

struct Res {
    ResType type;
    ResID id;
    Bytes bytes;
    std::string name;
};

// A resource file written by the resource manager, as bytes.
Bytes ResourceFile(const std::vector<Res>& resources) {
    const std::string path = fuzz::ScratchPath("seed.rsrc");
    fs::remove(path);
    CreateResFile(path);
    const ResFileRefNum previous = CurResFile();
    const ResFileRefNum f = OpenResFile(path, fsRdWrPerm);
    if (f <= 0) return {};
    for (const Res& r : resources) {
        Handle h = NewHandle(Size(r.bytes.size()));
        if (!r.bytes.empty()) std::memcpy(*h, r.bytes.data(), r.bytes.size());
        Str255 name;
        SetPString(name, r.name);
        AddResource(h, r.type, r.id, r.name.empty() ? nullptr : name);
    }
    CloseResFile(f);
    if (previous > 0) UseResFile(previous);
    return FileBytes(path);
}

// The same through the byte serialiser, without the resource manager.
Bytes SerializedFile(const std::vector<Res>& resources) {
    ResourceForkContents contents;
    for (const Res& r : resources) {
        ResourceEntry e;
        e.type = r.type;
        e.id = r.id;
        e.hasName = !r.name.empty();
        e.name = r.name;
        e.data = r.bytes;
        contents.entries.push_back(e);
    }
    Bytes out;
    SerializeResourceFork(contents, out);
    return out;
}

Bytes Put16(Bytes b, size_t at, UInt16 v, bool big) {
    if (b.size() < at + 2) b.resize(at + 2);
    b[at] = UInt8(big ? v >> 8 : v);
    b[at + 1] = UInt8(big ? v : v >> 8);
    return b;
}
Bytes Put32(Bytes b, size_t at, UInt32 v, bool big) {
    if (b.size() < at + 4) b.resize(at + 4);
    for (int i = 0; i < 4; ++i)
        b[at + size_t(i)] = UInt8(v >> (8 * (big ? 3 - i : i)));
    return b;
}
Bytes Host32s(std::initializer_list<UInt32> values) {
    Bytes b;
    for (UInt32 v : values) {
        b.resize(b.size() + 4);
        StoreHost32(b.data() + b.size() - 4, v);
    }
    return b;
}
Bytes WithHeader(ResType tag, const Bytes& body) {
    Bytes b(kDocResourceHeaderSize);
    WriteDocResourceHeader(b.data(), tag);
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

void ResourceFileSeeds(const std::string& source) {
    const std::vector<Res> small = {{FourCC("TEXT"), 128, Of("Good evening."), "Script"},
                                    {FourCC("STR#"), 300, {0, 2, 3, 'o', 'n', 'e', 3, 't', 'w', 'o'}, ""},
                                    {FourCC("TEXT"), 129, {}, "Empty"}};
    Seed("resource_file", "manager", ResourceFile(small));
    Seed("resource_file", "serialised", SerializedFile(small));
    Seed("resource_file", "application", FileBytes(source + "/app.rsrc"));
    Seed("resource_file", "empty", {});
    Bytes cut = SerializedFile(small);
    cut.resize(cut.size() / 2);
    Seed("resource_file", "cut", cut);
}

void CompilerSeeds(const std::string& source) {
    int n = 0;
    for (const auto& entry : fs::recursive_directory_iterator(source + "/resources"))
        if (entry.path().extension() == ".rdef" && fs::file_size(entry.path()) < 16384)
            Seed("rc_source", "source" + std::to_string(++n), FileBytes(entry.path().string()));
    Seed("rc_source", "broken", Of("resource 'STR#' (300) {\n  \"unterminated\n"));
}

void JpegSeeds(const std::string& source) {
    int n = 0;
    for (const auto& entry : fs::directory_iterator(source + "/resources/scroll/backgrounds"))
        if (entry.path().extension() == ".jpg" && n < 3) {
            ++n;
            Seed("jpeg", "background" + std::to_string(n),
                 Framed().Byte(UInt8(n * 37)).Rest(FileBytes(entry.path().string())).bytes);
        }
    // A file of only its Exif orientation mark (6: a quarter turn), in both TIFF byte orders.
    for (bool big : {false, true}) {
        Bytes tiff = big ? Bytes{'M', 'M', 0, 42, 0, 0, 0, 8} : Bytes{'I', 'I', 42, 0, 8, 0, 0, 0};
        tiff = Put16(tiff, 8, 1, big);
        tiff = Put16(tiff, 10, 0x0112, big);
        tiff = Put16(tiff, 12, 3, big);
        tiff = Put32(tiff, 14, 1, big);
        tiff = Put16(tiff, 18, 6, big);
        tiff = Put32(tiff, 22, 0, big);
        Bytes app1 = {'E', 'x', 'i', 'f', 0, 0};
        app1.insert(app1.end(), tiff.begin(), tiff.end());
        Bytes file = {0xFF, 0xD8, 0xFF, 0xE1, UInt8((app1.size() + 2) >> 8), UInt8(app1.size() + 2)};
        file.insert(file.end(), app1.begin(), app1.end());
        file.insert(file.end(), {0xFF, 0xD9});
        Seed("jpeg", big ? "exif_big" : "exif_little", Framed().Byte(0).Rest(file).bytes);
    }
}

// The alert sound, a short sound built by hand, and the same cut off inside its samples.
void MediaProbeSeeds(const std::string& source) {
    Seed("media_probe", "beep", FileBytes(source + "/resources/sounds/beep.wav"));
    Bytes wave = Of("RIFF");
    auto put = [&wave](UInt32 v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            wave.push_back(UInt8(v >> (8 * i)));
    };
    put(36 + 400, 4);
    for (const char* tag : {"WAVE", "fmt "})
        wave.insert(wave.end(), tag, tag + 4);
    put(16, 4), put(1, 2), put(1, 2), put(8000, 4), put(16000, 4), put(2, 2), put(16, 2);
    wave.insert(wave.end(), {'d', 'a', 't', 'a'});
    put(400, 4);
    for (UInt32 i = 0; i < 200; ++i)
        put((i % 20) * 1500, 2);
    Seed("media_probe", "tone", wave);
    Seed("media_probe", "tone_cut", Bytes(wave.begin(), wave.begin() + 60));
}

// A shipped background picture, a short movie of one colour written by the movie writer, and the movie cut
// off after its header.
void PreviewPictureSeeds(const std::string& source) {
    Seed("preview_picture", "picture",
         Framed()
             .Byte(48)
             .Rest(FileBytes(source + "/resources/scroll/backgrounds/Plain Background.jpg"))
             .bytes);
    const std::string path = (fs::temp_directory_path() / "orvalis-seed-preview.mov").string();
    MovieWriterSettings settings;
    settings.path = path;
    settings.width = 32;
    settings.height = 24;
    OSErr err = noErr;
    if (MovieWriter writer = OpenMovieWriter(settings, &err)) {
        GWorldPtr world = nullptr;
        const Rect bounds{0, 0, 24, 32};
        if (NewGWorld(&world, 32, &bounds, nullptr, nullptr, 0) == noErr) {
            for (int i = 0; i < 2; ++i)
                HandFrameToWriter(writer, world, nullptr, true);
            DisposeGWorld(world);
        }
        CloseMovieWriter(writer);
        const Bytes movie = FileBytes(path);
        Seed("preview_picture", "movie", Framed().Byte(33).Rest(movie).bytes);
        Seed("preview_picture", "movie_cut",
             Framed()
                 .Byte(33)
                 .Rest(Bytes(movie.begin(), movie.begin() + std::min<size_t>(movie.size(), 400)))
                 .bytes);
        fs::remove(path);
    }
}

// The sounds we ship, and hand-built sound resources: a standard header of 8-bit samples behind a format 1
// command list, and an extended header of 16-bit stereo behind a format 2 one.
void SoundResourceSeeds(const std::string& source) {
    for (const char* name : {"chime", "bell", "beep"})
        Seed("sound_resource", name, FileBytes(source + "/resources/sounds/" + name + ".wav"));
    auto be = [](Bytes& b, UInt32 v, int bytes) {
        for (int i = bytes - 1; i >= 0; --i)
            b.push_back(UInt8(v >> (8 * i)));
    };
    Bytes standard;
    be(standard, 1, 2), be(standard, 1, 2), be(standard, 5, 2), be(standard, 0x80, 4), be(standard, 1, 2);
    be(standard, 0x8051, 2), be(standard, 0, 2), be(standard, 20, 4);
    be(standard, 0, 4), be(standard, 64, 4), be(standard, 11025u << 16, 4), be(standard, 0, 4),
        be(standard, 0, 4);
    standard.push_back(0), standard.push_back(60);
    for (int i = 0; i < 64; ++i)
        standard.push_back(UInt8(128 + (i % 16) * 4));
    Seed("sound_resource", "standard", standard);
    Bytes extended;
    be(extended, 2, 2), be(extended, 0, 2), be(extended, 1, 2);
    be(extended, 0x8051, 2), be(extended, 0, 2), be(extended, 14, 4);
    be(extended, 0, 4), be(extended, 2, 4), be(extended, 22050u << 16, 4), be(extended, 0, 4),
        be(extended, 0, 4);
    extended.push_back(0xFF), extended.push_back(60), be(extended, 16, 4);
    extended.insert(extended.end(), 22, 0);
    be(extended, 16, 2);
    extended.insert(extended.end(), 14, 0);
    for (int i = 0; i < 64; ++i)
        be(extended, UInt32(i * 900), 2);
    Seed("sound_resource", "extended", extended);

    // A WAV whose header lies: its data chunk claims far more than follows, and its byte rate is not
    // that of its samples.
    Bytes lying;
    auto le = [&lying](UInt32 v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            lying.push_back(UInt8(v >> (8 * i)));
    };
    auto tag = [&lying](const char* t) { lying.insert(lying.end(), t, t + 4); };
    tag("RIFF"), le(36 + 64, 4), tag("WAVE"), tag("fmt "), le(16, 4), le(1, 2), le(1, 2), le(8000, 4);
    le(44100, 4), le(1, 2), le(8, 2), tag("data"), le(900000, 4);
    for (int i = 0; i < 64; ++i)
        lying.push_back(UInt8(128 + i));
    Seed("sound_resource", "lying_wave", lying);
    Seed("media_probe", "lying_wave", lying);
}

// Pictures as the tests build them: a header, rows of runs and a map of row offsets.
void RlePictureSeeds() {
    struct Spec {
        const char* name;
        UInt16 width, depth, encoding, transparent;
        std::vector<Bytes> rows;
    };
    const Spec specs[] = {
        {"packed",
         6,
         8,
         0,
         255,
         {{0x02, 1, 2, 3, 0x82, 4}, {0x40, 5, 6, 0x80, 7, 0x81, 7, 0x81, 255}, {0x82, 9, 0x82, 10}}},
        {"pairs", 6, 8, 2, 255, {{3, 1, 3, 2}, {1, 4, 2, 255, 3, 5}, {6, 6}}},
        {"nibbles", 6, 4, 0, 15, {{0x31, 0x32}, {0x14, 0x2F, 0x35}, {0x66}}},
    };
    for (const Spec& s : specs)
        for (bool big : {false, true}) {
            const UInt32 header = 30;
            Bytes picture(header, 0), map;
            picture = Put32(picture, 0, header, big);
            picture = Put16(picture, 4, s.width, big);
            picture = Put16(picture, 10, UInt16(s.rows.size()), big);
            picture = Put16(picture, 12, s.width, big);
            picture = Put16(picture, 14, s.depth, big);
            picture = Put16(picture, 20, s.transparent, big);
            picture = Put16(picture, 28, s.encoding, big);
            for (const Bytes& row : s.rows) {
                map = Put32(map, map.size(), UInt32(picture.size() - header), big);
                picture.insert(picture.end(), row.begin(), row.end());
            }
            Seed("rle_picture", std::string(s.name) + (big ? "_big" : "_little"),
                 Framed().Byte(big ? 0x41 : 0x09).Piece(picture).Rest(map).bytes);
        }
}

void PrefsRecordSeeds() {
    Bytes main(gDefaultPreferences.bytes, gDefaultPreferences.bytes + kPrefsRecordBytes);
    Seed("prefs_record", "main", Framed().Byte(kPrefsKindMain).Rest(main).bytes);
    Bytes longMarker = main;
    longMarker[kPrefCueMarkerName.offset] = 255;
    Seed("prefs_record", "overlong_cue_marker_name", Framed().Byte(kPrefsKindMain).Rest(longMarker).bytes);
    Bytes swapped = main;
    SwapPrefs(swapped.data(), kMainPrefsType, Size(swapped.size()));
    Seed("prefs_record", "main_swapped", Framed().Byte(kPrefsKindMain).Rest(swapped).bytes);
    Bytes version1 = main;
    StoreHost32(version1.data(), 1);
    Seed("prefs_record", "main_version1", Framed().Byte(kPrefsKindMain).Rest(version1).bytes);
    Bytes recent(size_t(kRecentPrefsSize), 0);
    StoreHost32(recent.data(), UInt32(kRecentPrefsVersion));
    StoreHost16(recent.data() + kRecentCountAt, 2);
    Seed("prefs_record", "recent", Framed().Byte(kPrefsKindRecent).Rest(recent).bytes);
    Bytes position(size_t(kPositionPrefsSize), 0);
    StoreHost32(position.data(), UInt32(kPositionPrefsVersion));
    Seed("prefs_record", "position", Framed().Byte(kPrefsKindPosition).Rest(position).bytes);
    Seed("prefs_record", "spare", Framed().Byte(kPrefsKindSpare).Rest({1, 2, 3, 4, 5, 6}).bytes);
    Bytes shape(gRecentShape, gRecentShape + kShapeHeaderSize);
    Seed("prefs_record", "shape", Framed().Byte(kPrefsKindShape).Rest(shape).bytes);
}

// The record of command use: empty, with full recent and favourite sets as the program keeps them, and
// the same in the other byte order, each followed by some uses.
void MacroClassesSeeds() {
    Bytes empty(size_t(kMacroClassesSize), 0);
    Seed("macro_classes", "empty", Framed().Byte(40).Rest(empty).bytes);
    Bytes full = empty;
    for (UInt32 c = 0; c < 30; ++c) {
        StoreHost32(full.data() + 4 * (1 + c), 0x80 | 0x100 | 0x1);
        StoreHost32(full.data() + 4 * (513 + c), 3'900'000'000u + c);
        StoreHost32(full.data() + 4 * (1025 + c), c + 1);
    }
    Seed("macro_classes", "full", Framed().Byte(64).Rest(full).bytes);
    Bytes swapped = full;
    SwapPrefs(swapped.data(), kMacroClassesType, Size(swapped.size()));
    Seed("macro_classes", "full_swapped", Framed().Byte(7).Rest(swapped).bytes);
}

// A preferences file and a sets file written by the program into the run's home folder.
void PrefsFileSeeds() {
    const std::string folder = std::string(std::getenv("HOME")) + "/.config/Orvalis";
    fs::remove_all(folder);
    CopyPreferences(&gDefaultPreferences, &gLivePreferences);
    PrefsRecord record = gDefaultPreferences;
    DoPutPreferences(&record, kPrefsKindMain, nullptr);
    RecentPrefsRecord recent{};
    StoreHost32(recent.bytes, UInt32(kRecentPrefsVersion));
    DoPutPreferences(&recent, kPrefsKindRecent, nullptr);
    PositionPrefsRecord position{};
    StoreHost32(position.bytes, UInt32(kPositionPrefsVersion));
    DoPutPreferences(&position, kPrefsKindPosition, nullptr);
    Seed("prefs_file", "preferences", FileBytes(folder + "/Orvalis Preferences"));
    Str255 name, shapeName;
    SetPString(name, "Studio");
    SetPString(shapeName, "Wedge");
    SavePreferenceSet(name, 640, 480, gRecentShape, shapeName);
    SetPString(name, "Hall");
    SavePreferenceSet(name, 0, 0, nullptr, nullptr);
    Seed("prefs_file", "sets", FileBytes(folder + "/Orvalis Preference Sets"));
    Seed("prefs_file", "damaged",
         ResourceFile({{kMainPrefsType, 128, {0, 0, 0, 2, 1, 2, 3}, "Orvalis Preferences"}}));
    fs::remove_all(folder);
}

struct StyledText {
    WEReference we = nullptr;
    StyledText() {
        const LongRect dest{0, 0, 1000, 200};
        const LongRect view{0, 0, 100, 200};
        WENew(&dest, &view, 0, &we);
        const std::string text = "Plain, bold and italic.";
        WEInsert(text.data(), SInt32(text.size()), nullptr, nullptr, we, 0);
        WETextStyle style;
        style.face = 1;
        WESetSelection(7, 11, 0, we);
        WESetStyle(weDoFace, &style, we);
        style.face = 2;
        style.size = 18;
        WESetSelection(16, 22, 0, we);
        WESetStyle(weDoFace | weDoSize, &style, we);
    }
    ~StyledText() { WEDispose(we); }
};

void TextEngineSeeds() {
    StyledText styled;
    Handle styles = NewHandle(0), soup = NewHandle(0);
    WECopyRange(0, WEGetTextLength(styled.we), nullptr, styles, soup, styled.we);
    const Bytes scrap = Of(styles);
    // The 2-byte header form: the count, then the elements.
    Bytes narrow = scrap;
    if (narrow.size() >= 4) narrow.erase(narrow.begin() + 2, narrow.begin() + 4);
    const Bytes text = Of("Some text to style, long enough for every run.");
    Seed("style_scrap", "wide", Framed().Byte(0).Byte(3).Byte(20).Piece(text).Rest(scrap).bytes);
    Seed("style_scrap", "narrow", Framed().Byte(5).Byte(0).Byte(40).Piece(text).Rest(narrow).bytes);
    Bytes swapped = scrap;
    Handle h = NewHandle(Size(swapped.size()));
    if (!swapped.empty()) std::memcpy(*h, swapped.data(), swapped.size());
    SwapStyle(h, 1);
    Seed("style_scrap", "swapped", Framed().Byte(4).Byte(1).Byte(9).Piece(text).Rest(Of(h)).bytes);
    DisposeHandle(h);

    // The styled text's font table beside its runs, as a save stores them.
    Handle table = NewHandle(0);
    if (WEBuildFontTable(table, nullptr, styled.we) == noErr) {
        Seed("font_table", "wide", Framed().Piece(scrap).Rest(Of(table)).bytes);
        Seed("font_table", "narrow", Framed().Piece(narrow).Rest(Of(table)).bytes);
    }
    DisposeHandle(table);

    // A soup of one object by hand (no object writer reaches the pasteboard yet), and the engine's own.
    Bytes entry(24, 0);
    StoreHost32(entry.data(), 2);
    std::memcpy(entry.data() + 4, "Test", 4);
    StoreHost32(entry.data() + 12, 4);
    StoreHost16(entry.data() + 16, 10);
    StoreHost16(entry.data() + 18, 12);
    entry.insert(entry.end(), {1, 2, 3, 4});
    Seed("soup", "one_object", Framed().Byte(1).Byte(5).Piece(text).Piece(scrap).Rest(entry).bytes);
    Seed("soup", "engine", Framed().Byte(0).Byte(0).Piece(text).Piece({}).Rest(Of(soup)).bytes);

    // What copying styled text puts on the pasteboard, flavour by flavour.
    ClearPasteboard();
    WESetSelection(0, WEGetTextLength(styled.we), 0, styled.we);
    WECopy(styled.we, 0);
    Framed pasted;
    pasted.Byte(0).Byte(1);
    UInt8 present = 0;
    const char* const flavors[] = {kFlavorMacRomanText, kFlavorUtf16Text, kFlavorUtf8Text,
                                   kFlavorRtf,          kFlavorStyles,    kFlavorObjects};
    for (int f = 0; f < 6; ++f) {
        std::string bytes;
        if (!CopyPasteboardFlavorData(1, flavors[f], &bytes)) continue;
        present |= UInt8(1 << f);
        pasted.Piece(Of(bytes));
    }
    pasted.bytes[0] = present;
    Seed("pasteboard", "copied", pasted.bytes);
    Seed("pasteboard", "utf8_and_rtf",
         Framed()
             .Byte(0x0C)
             .Byte(0x11)
             .Piece(Of("caf\xC3\xA9"))
             .Piece(Of("{\\rtf1 caf\\'e9 {\\b bold}}"))
             .bytes);
    ClearPasteboard();
    DisposeHandle(styles);
    DisposeHandle(soup);
}

// Styled text with objects: the engine's own copy of a text holding three objects, and the inputs that
// once overflowed the line layout and the range copy (an object as wide as a size can say in a view turned
// inside out, an object of negative width, a run starting at the lowest offset there is).
void StyleObjectSeeds() {
    StyledText styled;
    for (SInt32 at : {5, 12, 20}) {
        WESetSelection(at, at, 0, styled.we);
        WEInsertObject(FourCC("none"), NewHandle(0), Point{16, SInt16(20 + at)}, styled.we);
    }
    const SInt32 length = WEGetTextLength(styled.we);
    Handle text = NewHandle(0), styles = NewHandle(0), soup = NewHandle(0);
    WECopyRange(0, length, text, styles, soup, styled.we);
    const Bytes textBytes = Of(text), scrap = Of(styles), objects = Of(soup);
    auto framed = [](UInt8 start, UInt8 end, SInt16 left, SInt16 right, const Bytes& text,
                     const Bytes& scrap) {
        return Framed()
            .Byte(start)
            .Byte(end)
            .Byte(UInt8(left))
            .Byte(UInt8(UInt16(left) >> 8))
            .Byte(UInt8(right))
            .Byte(UInt8(UInt16(right) >> 8))
            .Piece(text)
            .Piece(scrap);
    };
    Seed("style_objects", "engine", framed(3, 22, 0, 200, textBytes, scrap).Rest(objects).bytes);
    Seed("style_objects", "narrow", framed(0, 40, 0, 30, textBytes, scrap).Rest(objects).bytes);

    // One soup entry (offset, type, data size, object size) with its data.
    auto entry = [](SInt32 offset, SInt16 height, SInt16 width) {
        Bytes e(24, 0);
        StoreHost32(e.data(), UInt32(offset));
        std::memcpy(e.data() + 4, "none", 4);
        StoreHost32(e.data() + 12, 4);
        StoreHost16(e.data() + 16, UInt16(height));
        StoreHost16(e.data() + 18, UInt16(width));
        e.insert(e.end(), {1, 2, 3, 4});
        return e;
    };
    const Bytes objectText = Of("a\x01 b\x01 c\x01");
    Seed("style_objects", "huge_object_inside_out_view",
         framed(0, 9, 200, -200, objectText, {}).Rest(entry(1, 10, 32767)).bytes);
    Seed("style_objects", "negative_width_object",
         framed(0, 9, 0, 300, objectText, {}).Rest(entry(1, 10, -32768)).bytes);
    Bytes lowRun = scrap;
    if (lowRun.size() >= 4 + 2 * 20) StoreHost32(lowRun.data() + 4 + 20, 0x80000000u);
    Seed("style_objects", "run_at_lowest_offset",
         framed(4, 9, 0, 200, textBytes, lowRun).Rest(objects).bytes);
    Seed("style_scrap", "run_at_lowest_offset",
         Framed().Byte(0).Byte(4).Byte(9).Piece(textBytes).Rest(lowRun).bytes);
    DisposeHandle(text);
    DisposeHandle(styles);
    DisposeHandle(soup);
}

void ScriptDocumentSeeds() {
    const Bytes text = Of("Good evening.\rThis is the news.\rAnd now the weather.\r");
    const std::vector<Res> side = {
        {FourCC("BkMk"), 128, WithHeader(kBookmarkTag, Host32s({0, 14, 0xFFFFFFFF})), ""},
        {FourCC("BmkN"), 128, {0, 2, 5, 'S', 't', 'a', 'r', 't', 4, 'N', 'e', 'w', 's'}, ""},
        {FourCC("Tabs"), 128, WithHeader(kTabsTag, Host32s({2, 36, 72})), ""},
    };
    Seed("script_document", "text_and_side", Framed().Byte(0).Piece(text).Rest(ResourceFile(side)).bytes);
    Seed("script_document", "earlier_side", Framed().Byte(0x10).Piece(text).Rest(ResourceFile(side)).bytes);
    Seed(
        "script_document", "old_bookmarks",
        Framed().Byte(0).Piece(text).Rest(ResourceFile({{FourCC("BkMk"), 128, Host32s({14, 0}), ""}})).bytes);
    std::vector<Res> script = side;
    script.push_back({FourCC("TEXT"), 128, text, "First"});
    script.push_back({FourCC("TEXT"), 129, Of("Second script.\r"), "Second"});
    Seed("script_document", "resource_script", Framed().Byte(3).Piece(ResourceFile(script)).Rest({}).bytes);
    // Side data a stranger's document brought damaged: a text merge string running past its end, and
    // mandalas and overlays beyond the editors' ranges and folders.
    const std::vector<Res> damaged = {
        {FourCC("TxMg"), 128, WithHeader(kTextMergeTag, {4, 'N', 'A', 'M', 'E', 40, 'x'}), "Text Merge"},
        {FourCC("Mndl"), 128, WithHeader(kMandalaTag, Of("CNum 1 NPts 100000")), "Mandala"},
        {FourCC("OvLy"), 128, WithHeader(kOverlayTag, Of("Undr #1 \"../../secret.jpg\"")), "Overlay"},
    };
    Seed("script_document", "damaged_side_data",
         Framed().Byte(0).Piece(text).Rest(ResourceFile(damaged)).bytes);
    Seed("script_document", "rtf",
         Framed().Byte(1).Piece(Of("{\\rtf1 Good {\\b evening}.\\par}")).Rest({}).bytes);

    // A stranger's side file: music named in a folder elsewhere and by "..", and preferences whose cue
    // marker name claims more characters than its 32-byte field holds.
    Bytes prefs(gDefaultPreferences.bytes, gDefaultPreferences.bytes + kPrefsRecordBytes);
    prefs[kPrefCueMarkerName.offset] = 200;
    std::fill(prefs.begin() + kPrefCueMarkerName.offset + 1, prefs.begin() + kPrefCueMarkerName.offset + 201,
              UInt8('A'));
    auto music = [](const std::string& name, const std::string& folder) {
        Bytes m{UInt8(name.size())};
        m.insert(m.end(), name.begin(), name.end());
        m.push_back(UInt8(folder.size()));
        m.insert(m.end(), folder.begin(), folder.end());
        return m;
    };
    Seed("script_document", "hostile_side",
         Framed()
             .Byte(0)
             .Piece(text)
             .Rest(ResourceFile({{FourCC("Musc"), 128, music("hostname", "/etc/"), ""},
                                 {FourCC("fPrf"), 128, prefs, "Preferences"}}))
             .bytes);
    Seed("script_document", "music_up_and_out",
         Framed()
             .Byte(0)
             .Piece(text)
             .Rest(ResourceFile({{FourCC("Musc"), 128, music("../../x.mp3", ""), ""}}))
             .bytes);
}

void TextSeeds() {
    Seed("text_import", "plain", Framed().Byte(0).Rest(Of("Line one\rLine two\r")).bytes);
    Seed("text_import", "dos", Framed().Byte(0).Rest(Of("Line one\r\nLine two\r\n")).bytes);
    Seed("text_import", "rtf",
         Framed()
             .Byte(1)
             .Rest(Of("{\\rtf1\\ansi{\\fonttbl\\f0 Times;}\\f0\\fs24 Plain {\\b bold} {\\i italic}\\par "
                      "caf\\'e9\\u8364?}"))
             .bytes);
    Seed("text_import", "utf16",
         Framed().Byte(0).Rest({0xFF, 0xFE, 'H', 0, 'i', 0, 0xAC, 0x20, '\r', 0}).bytes);
    Seed("text_import", "utf8",
         Framed()
             .Byte(0)
             .Rest(Of("\xEF\xBB\xBF"
                      "caf\xC3\xA9 \xE2\x82\xAC\n"))
             .bytes);
    Seed("text_import", "word", Framed().Byte(3).Rest(Of("\xD0\xCF\x11\xE0 not really a document")).bytes);
    // Single-byte text of the two systems, told apart by its high bytes and line ends; mixed line ends.
    Seed("text_import", "windows_latin",
         Framed()
             .Byte(0)
             .Rest(Of("\x93"
                      "Caf\xE9\x94 \x96 don\x92t, Stra\xDF"
                      "e \x80\x81\r\nnext\n"))
             .bytes);
    Seed("text_import", "mac_roman",
         Framed()
             .Byte(0)
             .Rest(Of("\xD2"
                      "Caf\x8E\xD3 \xD0 na\x95ve\r\xAD\r"))
             .bytes);
    Seed("text_import", "mixed_ends", Framed().Byte(0).Rest(Of("one\r\ntwo\nthree\rfour\r\n\r\n")).bytes);
    // Round trips: a file as it came or rewritten in each form, edited, saved and read back. The first
    // three are faults met before: a blank line typed after a line ended by CR among LF lines, dashes
    // typed into Windows Latin that then read more naturally as Mac Roman, and UTF-8 with stray bytes.
    Seed("text_round_trip", "blank_line_in_mixed_ends",
         Framed().Byte(5).Byte(1).Byte(2).Byte(55).Piece({}).Rest(Of("one\rtwo\nthree\n")).bytes);
    Seed("text_round_trip", "dashes_typed_into_windows_latin",
         Framed()
             .Byte(5)
             .Byte(2)
             .Byte(0)
             .Byte(12)
             .Piece(Of("\xD1"))
             .Byte(0)
             .Byte(34)
             .Piece(Of("\xD1"))
             .Rest(Of("Caf\xE9 is open\x97now\x97here."))
             .bytes);
    // Look-alikes on lines of their own (delta and the increment sign, mu and the micro sign, the ohm sign
    // and omega, a letter and a combining accent), a letter typed on the first line.
    Seed(
        "text_round_trip", "look_alikes_edited_elsewhere",
        Framed()
            .Byte(5)
            .Byte(1)
            .Byte(0)
            .Byte(0)
            .Piece(Of("x"))
            .Rest(Of(
                "Step \xCE\x94t\nStep \xE2\x88\x86t\n5 \xCE\xBCs\n5 \xC2\xB5s\n10 \xE2\x84\xA6\n10 \xCE\xA9\n"
                "Cafe\xCC\x81\nCaf\xC3\xA9\n"))
            .bytes);
    Seed("text_round_trip", "utf8_with_stray_bytes",
         Framed()
             .Byte(5)
             .Byte(0)
             .Rest(Of("\xE2\x80\x9C"
                      "Caf\xC3\xA9\xE2\x80\x9D na\xC3\xAFve \xFE and \x81 and \xC3 end \xE2\x80\x9D\n"))
             .bytes);
    // Files that hold only a byte-order mark, written again in forms without one (no bytes at all) and with
    // one, then typed into; and UTF-16 with a stray byte at its end.
    Seed("text_round_trip", "mark_only_utf8_as_windows_latin",
         Framed().Byte(4 | 8).Byte(0).Rest(Of("\xEF\xBB\xBF")).bytes);
    Seed("text_round_trip", "mark_only_utf16_as_mac_roman",
         Framed().Byte(0).Byte(1).Byte(0).Byte(0).Piece(Of("typed")).Rest(Of("\xFF\xFE")).bytes);
    Seed("text_round_trip", "mark_only_utf16_as_utf8_with_mark",
         Framed().Byte(1 | 8).Byte(0).Rest(Of("\xFE\xFF")).bytes);
    Seed("text_round_trip", "utf16_with_stray_byte",
         Framed().Byte(5).Byte(0).Rest(Of(std::string_view("\xFF\xFEH\0i\0!", 7))).bytes);
    for (UInt8 form = 0; form < 64; form += 3)
        Seed("text_round_trip", "form_" + std::to_string(form),
             Framed()
                 .Byte(form)
                 .Byte(1)
                 .Byte(UInt8(form))
                 .Byte(UInt8(form * 4))
                 .Piece(Of("typed \x8E\r"))
                 .Rest(Of("one\r\ntwo\nCaf\xC3\xA9\rfour\r\n\r\nsix"))
                 .bytes);

    // The memory of the encodings texts were saved in: lines as the program writes them, one cut short
    // and one with an encoding it does not know.
    Seed("text_encoding_memory", "remembered",
         Of("c-9e3779b97f4a7c15 0\n1f-0123456789abcdef 5\n"
            "2a-ffffffffffffffff 1\n"));
    Seed("text_encoding_memory", "damaged", Of("c-9e3779b97f4a7c15 9\n1f-01234\n 3\n\n5"));

    Seed("text_import", "rtf_cyrillic",
         Framed().Byte(1).Rest(Of("{\\rtf1\\ansi\\ansicpg1251 \\'c8\\'e2\\u1072?\\u1085? o\\u770?}")).bytes);

    // RTF as the common writers put it: a word processor's header tables and groups, a converter's plain
    // layout, a clipboard's fragment, and damaged ones.
    Seed("rtf_reader", "word_processor",
         Of("{\\rtf1\\ansi\\deff0\\adeflang1025\n{\\fonttbl{\\f0\\froman\\fprq2\\fcharset0 Liberation "
            "Serif{\\*\\falt Times New Roman};}{\\f1\\fswiss\\fprq2\\fcharset0 Liberation Sans;}}\n"
            "{\\colortbl;\\red0\\green0\\blue0;\\red201\\green33\\blue30;}\n{\\stylesheet{\\s0\\snext0 "
            "Normal;}}{\\*\\generator "
            "Writer;}{\\info{\\creatim\\yr2026\\mo1}}\n\\pard\\plain\\s0\\qc\\f1\\fs32"
            "\\b Title\\par\\pard\\plain\\f0\\fs24 Plain, {\\i italic}, {\\cf2\\ul red underlined}\\par\n"
            "\\trowd\\cellx2000\\cellx4000\\pard\\intbl A\\cell B\\cell\\row\\pard{\\*\\shppict{\\pict"
            "\\pngblip\\picw1\\pich1 89504e470d0a}}{\\nonshppict{\\pict\\bin3 {}}}\\par}"));
    Seed("rtf_reader", "converter",
         Of("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Courier;}}{\\colortbl;\\red255\\green0\\blue0;}\n"
            "{\\pard \\ql \\f0 \\sa180 \\li0 \\fi0 Caf\\u233? \\u8364? and \\u-10179?\\u-8704? "
            "{\\b bold} {\\field{\\*\\fldinst{HYPERLINK \"x\"}}{\\fldrslt{\\ul link}}}\\par}\n}"));
    Seed("rtf_reader", "fragment",
         Of("{\\rtf1\\mac{\\fonttbl\\f3\\fnil Geneva;}\\f3\\fs18 \\'8e\\uc0\\u8220 "
            "q\\ansicpg1251\\'c6}"));
    Seed("rtf_reader", "damaged", Of("{\\rtf1}}{{\\b x\\'zz\\bin99999999999 y"));
    Seed("rtf_reader", "east_asian",
         Of("{\\rtf1\\ansi\\ansicpg936{\\fonttbl{\\f0\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}{\\f1\\fcharset128 "
            "MS;}}\\f0 \\'d6\\'d0\\uc2\\u25991\\'ce\\'c4\\f1 \\'93\\'fa\\'b1\\'93}"));
    Seed("rtf_reader", "hidden_notes_tables",
         Of("{\\rtf1 a{\\v hidden}\\u8201?b\\u8226\\tab c{\\super\\chftn}{\\footnote\\pard{\\super\\chftn} "
            "note"
            "\\par}\\intbl x\\nestcell{\\nonesttables y\\par}\\cell\\row e\\u769?}trailing}"));
    Seed("rtf_reader", "deep", Of(std::string(300, '{') + "\\i deep" + std::string(299, '}')));

    Seed("line_files", "bookmark_names",
         Framed().Byte(5).Rest(Of("Opening\r  Weather\r\rSport\r\nClose\n")).bytes);
    Seed("line_files", "merge",
         Framed().Byte(0x80).Rest(Of("<name>\rAda\rWho is speaking?\r<place>\rLondon\r")).bytes);

    Seed("handed_paths", "two",
         Framed().Byte(0).Rest(Of(std::string("/home/a/Talk.txt\0/tmp/b c.rtf\0", 31))).bytes);
    Seed("handed_paths", "cut", Framed().Byte(1).Rest(Of(std::string("/x\0/unfinish", 13))).bytes);
    Seed("address_list", "file_manager",
         Framed()
             .Byte(1)
             .Rest(Of("# dragged\r\nfile:///home/a/Closing%20words.txt\r\nfile://studio/tmp/b.rtf\r\n"
                      "file://localhost/x.txt\r\nhttps://example.org/a\r\n"))
             .bytes);
    Seed("address_list", "refused",
         Framed()
             .Byte(0)
             .Rest(Of("file:///s/secret.txt%00.jpg\nfile:///a%2Fb\nfile://far/c\nfile:///%zz\n"))
             .bytes);
    // Pieces as a connection gives them: a path split across two, and one repeated past the bound.
    Seed("handover_request", "split",
         Framed().Byte(1).Piece(Of("/home/a/Ta")).Byte(0).Piece(Of(std::string("lk.txt\0/b\0", 11))).bytes);
    Seed("handover_request", "past_the_bound",
         Framed().Byte(0xFF).Piece(Of("/" + std::string(4000, 'x') + std::string(1, '\0'))).bytes);
    // Changes to the names on a save's way, in three rounds (before, after the answer, while the copy is
    // written): the folder renamed and a link to another put in its place; the name made a link to another
    // file at every round.
    Seed("save_target", "folder_made_a_link", Framed().Byte(2).Byte(0).Byte(1).Byte(0).Byte(0).bytes);
    Seed("save_target", "relinked", Framed().Byte(1).Byte(2).Byte(1).Byte(10).Byte(1).Byte(2).bytes);
}

void QueueSeeds() {
    Bytes queue(780 + 2 * 1060, 0);
    const auto pstring = [&](size_t at, const std::string& s) {
        queue[at] = UInt8(s.size());
        std::memcpy(queue.data() + at + 1, s.data(), s.size());
    };
    pstring(512, "/scripts/");
    StoreHost32(queue.data() + 768, 2);
    StoreHost32(queue.data() + 772, 0);
    StoreHost32(queue.data() + 776, 1);
    for (int e = 0; e < 2; ++e) {
        const size_t at = 780 + size_t(e) * 1060;
        pstring(at + 256, e ? "Weather.txt" : "News.txt");
        pstring(at + 512, "/scripts/");
        StoreHost16(queue.data() + at + 1042, 1);
        StoreHost16(queue.data() + at + 1048, UInt16(5 * e));
        StoreHost16(queue.data() + at + 1052, 1);
    }
    Seed("queue", "two_elements", queue);
    Bytes bad = queue;
    StoreHost32(bad.data() + 768, 9);
    Seed("queue", "count_too_big", bad);
    // The stored form: big-endian, and the old one whose elements lack their last two bytes.
    if (Handle host = QueueFromBareBytes(queue, nullptr)) {
        const Bytes stored = QueueToFileBytes(host);
        Seed("queue", "big_endian", stored);
        Bytes old(stored.begin(), stored.begin() + 780);
        for (size_t e = 0; e < 2; ++e)
            old.insert(old.end(), stored.begin() + 780 + long(e) * 1060,
                       stored.begin() + 780 + long(e) * 1060 + 1058);
        Seed("queue", "old_elements", old);
        DisposeHandle(host);
    }
}

void ColorTableSeeds() {
    const std::pair<const char*, ResID> tables[] = {{"clut", 1600}, {"cLut", 128}};
    for (const auto& [type, id] : tables) {
        Handle h = GetResource(FourCC(type[1] == 'l' ? "clut" : "cLut"), id);
        if (!h) continue;
        Bytes table = Of(h);
        Seed("color_table", type, table);
        if (table.size() > 8 + 8 * 4) table.resize(8 + 8 * 4);
        Seed("color_table", std::string(type) + "_cut", table);
    }
    Bytes small(8, 0);
    small = Put16(small, 6, 1, true);
    for (int i = 0; i < 2; ++i)
        small = Put16(Put16(small, small.size(), UInt16(i), true), small.size(), 0xFFFF, true);
    small.resize(8 + 2 * 8, 0x80);
    Seed("color_table", "two_entries", small);
}

void TextMergeSeeds() {
    auto entry = [](Bytes bytes, const std::string& keyword, const std::string& replace,
                    const std::string& prompt) {
        for (const std::string* field : {&keyword, &replace, &prompt}) {
            bytes.push_back(UInt8(field->size()));
            bytes.insert(bytes.end(), field->begin(), field->end());
        }
        return bytes;
    };
    Bytes two = entry(entry({}, "NAME", "\\fs 24 \\b Ann", "Your name"), "CITY", "\\fc\"Red\"Oslo", "");
    Seed("text_merge", "two_entries", two);
    Bytes cut = two;
    cut.resize(cut.size() - 3);
    Seed("text_merge", "last_entry_cut", cut);
}

// The hypertext harness reads the text's length (two bytes, high first), the number of parameter texts
// and each behind its length, then the 'HyTx' bytes; the seeds are lists this program writes.
void HypertextSeeds() {
    const HypertextStyle styles[2] = {{3, 4, 0, 24, 0xFFFF, 0, 0}, {0, 1, 0, 12, 0, 0, 0xFFFF}};
    HypertextInclude includes[2] = {};
    includes[0].face[2] = 1;
    includes[1].color = 1;
    Handle web = nullptr, jump = nullptr;
    PtrToHand("example.org", &web, 11);
    PtrToHand("&Chapter", &jump, 8);
    SetHypertext(1, 0, 2, 9, styles, includes, web, false);
    SetHypertext(12, 0, 20, 24, styles, includes, jump, false);
    SetHypertext(28, 3, 30, 31, styles, includes, nullptr, false);
    DisposeHandle(web);
    DisposeHandle(jump);
    Framed framed;
    framed.Byte(0).Byte(100);
    const std::vector<std::vector<UInt8>> texts = HypertextDataTexts();
    framed.Byte(UInt8(texts.size()));
    for (const std::vector<UInt8>& text : texts)
        framed.Piece(text);
    Seed("hypertext_list", "three_links", framed.Rest(EncodeHypertextList()).bytes);
    ClearHypertextList();

    // A stranger's links: addresses with another scheme and "http" or "mailto" further on, and files of
    // the help window named outside the document's folder.
    const std::pair<UInt16, const char*> strange[] = {
        {1, "sftp://http.example.org/x"},
        {1, "file:///home/ann/http/notes"},
        {2, "file:///tmp/mailto"},
        {4, "../../outside/Private.txt"},
        {5, "/etc/hostname"},
        {6, "\"../movie.mov\""},
        // Commands that read files, through a link in the document's folder or by a name searched for.
        {13, "\"notes.txt\""},
        {17, "\"deep_secret.txt\""},
        {30, "InsertFile \"linked.txt\""},
        {2, "ann@example.org?attach=/etc/hostname"},
        {1, "file:///etc/hostname"},
    };
    SInt32 at = 0;
    for (const auto& [type, parameter] : strange) {
        Handle text = nullptr;
        PtrToHand(parameter, &text, Size(std::strlen(parameter)));
        SetHypertext(type, 0, at, at + 4, styles, includes, text, false);
        DisposeHandle(text);
        at += 10;
    }
    Framed stranger;
    stranger.Byte(0).Byte(100);
    const std::vector<std::vector<UInt8>> strangeTexts = HypertextDataTexts();
    stranger.Byte(UInt8(strangeTexts.size()));
    for (const std::vector<UInt8>& text : strangeTexts)
        stranger.Piece(text);
    Seed("hypertext_list", "stranger_links", stranger.Rest(EncodeHypertextList()).bytes);
    ClearHypertextList();
}

// A help document's side data: the text's length, its 'BkMk' list behind its length, then its 'BmkN'
// names, big-endian as a save writes them.
void HelpContentsSeeds() {
    Bytes list(kDocResourceHeaderSize), names(kDocResourceHeaderSize);
    WriteDocResourceHeader(list.data(), kBookmarkTag);
    WriteDocResourceHeader(names.data(), kBookmarkTag);
    for (const SInt32 offset : {0, 100, 250, -1}) {
        UInt8 bytes[4];
        WriteBE32(bytes, UInt32(offset));
        list.insert(list.end(), bytes, bytes + 4);
    }
    UInt8 countBytes[2];
    WriteBE16(countBytes, 3);
    names.insert(names.end(), countBytes, countBytes + 2);
    for (const std::string name : {"Starting", "", "Macros"}) {
        names.push_back(UInt8(name.size()));
        names.insert(names.end(), name.begin(), name.end());
    }
    Framed framed;
    framed.Byte(1).Byte(144).Piece(list);
    Seed("help_contents", "three_sections", framed.Rest(names).bytes);
}

void SideRecordSeeds() {
    Seed("side_records", "bookmarks",
         Framed().Byte(0).Rest(WithHeader(kBookmarkTag, Host32s({0, 10, 20}))).bytes);
    Seed("side_records", "old_bookmarks", Framed().Byte(0x30).Rest(Host32s({20, 10, 0x7FFFFFFF})).bytes);
    Seed("side_records", "names",
         Framed().Byte(1).Rest({0, 2, 5, 'S', 't', 'a', 'r', 't', 4, 'N', 'e', 'w', 's'}).bytes);
    Seed("side_records", "tabs", Framed().Byte(2).Rest(WithHeader(kTabsTag, Host32s({2, 36, 72}))).bytes);
    Seed("side_records", "merge", Framed().Byte(3).Rest(WithHeader(kTextMergeTag, Host32s({1, 0}))).bytes);
    Seed("side_records", "hypertext",
         Framed().Byte(4).Rest(WithHeader(kHypertextTag, Host32s({1, 5, 9}))).bytes);
    Seed("side_records", "mandala",
         Framed().Byte(5).Rest(WithHeader(kMandalaTag, Host32s({3, 1, 2, 3}))).bytes);
    Seed("side_records", "overlay", Framed().Byte(6).Rest(WithHeader(kOverlayTag, Host32s({1, 2}))).bytes);
}

// The program's own key tables, and picture-button entries as the dialogs that use them store them.
void DialogTableSeeds() {
    for (const ResID id : {403, 404})
        if (Handle h = GetResource(FourCC("Cmd#"), id))
            Seed("dialog_tables", "keys" + std::to_string(id), Of(h));
    Bytes pictures;
    for (const UInt16 field : {UInt16(8), UInt16(200), UInt16(201), UInt16(202), UInt16(32), UInt16(210),
                               UInt16(211), UInt16(212)})
        pictures = Put16(pictures, pictures.size(), field, true);
    Seed("dialog_tables", "pictures", Framed().Byte(8 + 1).Rest(pictures).bytes);
    Seed("dialog_tables", "cut", Framed().Byte(8 + 2).Rest({0, 8, 0}).bytes);
}

// The program's own menus, each with an item to click and a key to try.
void MenuSeeds() {
    UInt8 pick = 0;
    for (const ResID id : {128, 129, 130, 133, 202, 203, 209, 219})
        if (Handle h = GetResource(FourCC("MENU"), id)) {
            Seed("menu_resource", "menu" + std::to_string(id),
                 Framed().Byte(++pick).Byte('A').Rest(Of(h)).bytes);
            ReleaseResource(h);
        }
    Seed("menu_resource", "cut",
         Framed().Byte(1).Byte(0).Rest({0, 128, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 5}).bytes);
}

// The program's own cursors, and one whose picture is cut short.
void CursorSeeds() {
    for (const ResID id : {128, 129, 132, 133, 138, 142})
        if (Handle h = GetResource(FourCC("crsr"), id)) {
            Seed("color_cursor", "cursor" + std::to_string(id), Of(h));
            if (id == 142) {
                Bytes cut = Of(h);
                cut.resize(cut.size() / 2);
                Seed("color_cursor", "cut", cut);
            }
            ReleaseResource(h);
        }
}

// The program's own dialogs: each template with the item list it names.
void DialogItemSeeds() {
    for (const ResID id : {139, 154, 403})
        if (Handle dlog = GetResource(FourCC("DLOG"), id)) {
            const Bytes templ = Of(dlog);
            Bytes items;
            if (templ.size() >= 20)
                if (Handle ditl = GetResource(FourCC("DITL"), SInt16(templ[18] << 8 | templ[19])))
                    items = Of(ditl);
            Seed("dialog_items", "dialog" + std::to_string(id), Framed().Piece(templ).Rest(items).bytes);
        }
    Seed("dialog_items", "cut",
         Framed()
             .Piece({0, 10, 0, 10, 0, 100, 0, 200, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 128, 0})
             .Rest({0, 3, 0, 0, 0, 0, 0, 10, 0, 10, 0, 30, 0, 90, 4, 9, 'O', 'K'})
             .bytes);
}

} // namespace

// Compiled macros in both byte orders and the old form, with every kind of parameter body.
void CompiledMacroSeeds() {
    using B = CompiledMacroBuilder;
    B macro;
    macro.Description("seed").Labels(2).Variable(7).Character('x').String("hello");
    macro.Command(kCmdLabel, {B::Label(0)})
        .Command(187, {B::Number(kParamNumberVariable, 3), B::Number(kParamNumber, 12)})
        .Command(188, {B::Number(kParamStringVariable, 20), B::Text(kParamText, "abcd")})
        .Command(kCmdRepeat, {B::Number(kParamNumber, 3), B::Label(0)})
        .Command(kCmdLabel, {B::Label(1)})
        .Command(216);
    Seed("compiled_macro", "big", macro.Bytes(true));
    Seed("compiled_macro", "little", macro.Bytes(false));
    Seed("compiled_macro", "empty", B().Bytes(true));
    Bytes old = macro.Bytes(true);
    old.erase(old.begin() + 8, old.begin() + 8 + 256);
    old[4] = 0, old[5] = 1, old[6] = 0, old[7] = 0;
    Seed("compiled_macro", "old_unadjusted", old);
}

// Shape files as the program writes them (big-endian), one in the other byte order, and damaged ones.
void ShapeFileSeeds() {
    UInt8 spec[kShapeRecordMaxSize];
    SetDefaultShape(spec);
    const Bytes file = ShapeFileBytes(spec);
    Seed("shape_file", "triangle", file);
    Bytes swapped = file;
    for (size_t at = 0; at + 4 <= swapped.size(); at += 4)
        if (at < kShapeEntriesAt || (at - kShapeEntriesAt) % kShapeEntrySize < 24)
            std::reverse(swapped.begin() + long(at), swapped.begin() + long(at) + 4);
    Seed("shape_file", "triangle_swapped", swapped);
    Bytes cut(file.begin(), file.end() - 1);
    Seed("shape_file", "cut_short", cut);
    Bytes many = file;
    many[kShapeCountAt + 3] = 101;
    Seed("shape_file", "too_many_points", many);
}

// Macro sources: declarations with their values, labels and loops, quoted texts, dates and times, bad
// lines, and two macros one after the other.
void MacroSourceSeeds() {
    const auto text = [](const std::string& s) { return Bytes(s.begin(), s.end()); };
    Seed(
        "macro_source", "declarations",
        text("<Orvalis Macro>\r<M \"Seed.macro\">\r<D \"a seed\">\rVariable count 5\rString greeting \"Hi\"\r"
             "CharacterVariable letter 'A'\rLabel top\rSetNumber count 7\rRepeat 3 top\r<End>\r"));
    Seed("macro_source", "texts_and_dates",
         text("<Orvalis Macro>\nDialog, [\"say \"\"hi\"\"\"]\nWaitUntil 2026-12-11 13:05:09\n"
              "WaitUntil 12/11/2026\nSetCharacter c0 '''\n<End>\n"));
    Seed("macro_source", "bad_lines",
         text("ScrollMode on\r<Orvalis Macro>\rXyzzyq 3\rWait 5 fortnights\rVariable n0\r\"\r<End>\r"));
    Seed("macro_source", "two_macros",
         text("<O\r<M Plain.macro>\rScrollMode on\r<E\r<O\rScrollMode off\r<E\r   \r"));
}

// A macro source with a bold word and a bigger one, saved by the macro editor's writer with its side file;
// the same text without it, and a side file beside a text it was not saved with.
void MacroSourceSideSeeds() {
    const std::string source = "<Orvalis Macro>\r<M \"Styled.macro\">\rBeep\rSay \"Hello\"\r<End>\r";
    StyledText styled;
    WESetSelection(0, WEGetTextLength(styled.we), 0, styled.we);
    WEDelete(styled.we);
    WEInsert(source.data(), SInt32(source.size()), nullptr, nullptr, styled.we, 0);
    WETextStyle style;
    style.face = 1;
    WESetSelection(35, 39, 0, styled.we);
    WESetStyle(weDoFace, &style, styled.we);
    style.size = 24;
    WESetSelection(45, 50, 0, styled.we);
    WESetStyle(weDoSize, &style, styled.we);
    Handle styles = NewHandle(0);
    WECopyRange(0, WEGetTextLength(styled.we), nullptr, styles, nullptr, styled.we);
    const std::string folder = fuzz::ScratchPath("macro_seeds");
    fs::create_directories(folder);
    const std::string path = folder + "/Styled.txt";
    WriteMacroSourceFile(path, source, styles);
    DisposeHandle(styles);
    const Bytes text = FileBytes(path), side = FileBytes(path + ".rsrc");
    Seed("macro_source_side", "styled", Framed().Piece(text).Rest(side).bytes);
    Seed("macro_source_side", "plain", Framed().Piece(text).Rest({}).bytes);
    Seed("macro_source_side", "unframed_with_side", Framed().Piece(Of("Beep\nSay \"x\"\n")).Rest(side).bytes);
    fs::remove_all(folder);
}

// Timed-macro names after four bytes of clock: units, names of months and weekdays, a leap day.
void TimedMacroNameSeeds() {
    const auto named = [](const std::string& s) {
        Bytes b = {0x00, 0xA2, 0x2F, 0xE0};
        b.insert(b.end(), s.begin(), s.end());
        return b;
    };
    Seed("timed_macro_name", "units", named("TMY2030N6D15H9M30S5P2.macro"));
    Seed("timed_macro_name", "names", named("TM dec wed end day H24.macro"));
    Seed("timed_macro_name", "leap_day", named("TMN2D29W2.macro"));
}

// Letter-point files: two sets as the program writes them, and a short values line followed by a set.
void LetterPointSeeds() {
    LetterValues values{};
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = UInt8(i + 1);
    const std::string written = TextifyArray(values, "Mine") + TextifyArray(values, "Theirs");
    Seed("letter_points", "written", Bytes(written.begin(), written.end()));
    const std::string shortLine = "Short\r1 2 3\rNext\r300 x 4\n";
    Seed("letter_points", "short_line", Bytes(shortLine.begin(), shortLine.end()));
}

// Word-list searches: letters with both kinds of blank over a small list, and every limit turned on.
void SearchDictionarySeeds() {
    auto piece = [](Bytes& out, const std::string& text) {
        out.push_back(UInt8(text.size() & 0xFF));
        out.push_back(UInt8(text.size() >> 8));
        out.insert(out.end(), text.begin(), text.end());
    };
    const std::string list = "cat act tac at a cart scar tracks arc car craft dog doggy \x8Etude";
    Bytes blanks{0, 0, 0};
    for (const std::string& field :
         {std::string("ca-+"), std::string(), std::string(), std::string(), std::string()})
        piece(blanks, field);
    blanks.insert(blanks.end(), list.begin(), list.end());
    Seed("search_dictionary", "blanks", blanks);
    Bytes limits{15, 2, 9};
    for (const std::string& field : {std::string("tcarks--"), std::string("k"), std::string("dog"),
                                     std::string("z"), std::string("+*s")})
        piece(limits, field);
    limits.insert(limits.end(), list.begin(), list.end());
    Seed("search_dictionary", "limits", limits);
}

// The key card the program ships, in a window of its default size, and a narrow window holding a card of
// long lines with every kind of line end, dragged up and left.
void KeyCardSeeds(const std::string& source) {
    const auto framed = [](SInt16 width, SInt16 height, SInt16 x, SInt16 y, const Bytes& text) {
        Bytes b(8);
        const SInt16 fields[4] = {width, height, x, y};
        std::memcpy(b.data(), fields, sizeof fields);
        b.insert(b.end(), text.begin(), text.end());
        return b;
    };
    Seed("key_card", "shipped",
         framed(855, 607, 0, 0, FileBytes(source + "/resources/macros/Orvalis Key Equivalents.txt")));
    const std::string lines =
        "Heading\rTitle\r" + std::string(400, 'x') + "\n\r\nA-line,with?breaks) and blanks\r\r";
    Seed("key_card", "narrow", framed(120, 90, -40, -300, Bytes(lines.begin(), lines.end())));
}

// Mandala files (the default mandala and a record with every kind of value, short and long keywords), a
// script's mandala, and damaged ones. The first byte chooses a file (0) or a script's resource (1).
void CaptureChoicesSeeds() {
    Seed("capture_choices", "chosen", FlattenCaptureChoices({"/dev/video0", "alsa_input.usb-mic"}));
    Seed("capture_choices", "defaults", FlattenCaptureChoices({}));
}

void MandalaSeeds() {
    MandalaRec record;
    SetDefaultSpirograph(&record);
    AddSpirographPathPoint(&record, 2, 12, -3);
    SetSpirographValue(kSpiroPathType, 2, false, 0, kPathPoints, &record);
    SetSpirographValue(kSpiroPathEndAction, 0, false, 0, 1 | 32 | 256, &record);
    SetSpirographValue(kSpiroPathEndExtra, 1, false, 0, 5, &record);
    const std::string shortText = GetTextFromSpirograph(record, true);
    const std::string longText = GetTextFromSpirograph(record, false);
    auto seed = [](const std::string& name, UInt8 kind, const std::string& bytes) {
        Bytes out{kind};
        out.insert(out.end(), bytes.begin(), bytes.end());
        Seed("mandala_file", name, out);
    };
    seed("file", 0, "Mndl0001" + shortText + "Mndl0001" + longText);
    seed("script", 1, "Mndl0001" + shortText);
    seed("circle_numbers", 1, "Mndl0001CNum 5 Shap 3 CNum 900000 Shap 4");
    seed("unknown_keyword", 0, "Mndl0001Shap 4 Bogus 7 Skip 9");
    seed("beyond_the_editors_ranges", 0, "Mndl0001CNum 1 NPts 100000 Shap 99 XRad -7 Skip 5000");
    seed("script_beyond_the_editors_ranges", 1, "Mndl0001CNum 1 NPts 1000000 PPts Center 1 1e300");
    seed("short", 0, "Mndl00");
}

// Overlay files: two overlays as the program writes them, long keywords, and damaged ones.
void OverlayTextSeeds() {
    AddOverlay(0, nullptr);
    OverlayRec keyed;
    keyed.layer = 2;
    keyed.positionKind = 1;
    keyed.textOffset = 0;
    keyed.effect = 2;
    keyed.pictureRect = LongRect{0, 0, 40, 60};
    keyed.slots[0].active = keyed.slots[1].active = 1;
    AddOverlay(1, &keyed);
    const Bytes file = OverlayFileBytes();
    Seed("overlay_text", "two", file);
    std::string text = "Over0001" + GetStringFromOverlay(keyed, false, false);
    Seed("overlay_text", "long_keywords", Bytes(text.begin(), text.end()));
    text = "Over0001Ovr2 #9 \"a:b:c.jpg\" CKey #7 1 2 3 Pcnt # 2 900 Wdth 99999 Hght -4 Bogus";
    Seed("overlay_text", "hostile", Bytes(text.begin(), text.end()));
    Seed("overlay_text", "cut_short", Bytes(file.begin(), file.begin() + 5));
    text = "Over0001Undr #1 \"../../secret.jpg\"Over0001Ovr2 #2 \"/etc/hostname\" Wdth 40"
           "Over0001Undr #3 \"pictures/../../../up.jpg\"";
    Seed("overlay_text", "pictures_outside_the_folder", Bytes(text.begin(), text.end()));
    RemoveAllOverlays();
}

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s CORPUS_FOLDER SOURCE_FOLDER\n", argv[0]);
        return 2;
    }
    gOut = argv[1];
    const std::string source = argv[2];
    fuzz::StartPlatform(&argc, &argv);
    fs::copy_file(ORVALIS_RESOURCE_FILE, fuzz::ScratchPath("app.rsrc"), fs::copy_options::overwrite_existing);

    ResourceFileSeeds(fuzz::ScratchFolder());
    CompilerSeeds(source);
    JpegSeeds(source);
    MediaProbeSeeds(source);
    PreviewPictureSeeds(source);
    SoundResourceSeeds(source);
    RlePictureSeeds();
    PrefsRecordSeeds();
    PrefsFileSeeds();
    TextEngineSeeds();
    StyleObjectSeeds();
    ScriptDocumentSeeds();
    TextSeeds();
    QueueSeeds();
    ColorTableSeeds();
    TextMergeSeeds();
    SideRecordSeeds();
    HypertextSeeds();
    HelpContentsSeeds();
    DialogTableSeeds();
    MenuSeeds();
    CursorSeeds();
    DialogItemSeeds();
    CompiledMacroSeeds();
    ShapeFileSeeds();
    MacroSourceSeeds();
    MacroSourceSideSeeds();
    TimedMacroNameSeeds();
    MacroClassesSeeds();
    LetterPointSeeds();
    SearchDictionarySeeds();
    MandalaSeeds();
    OverlayTextSeeds();
    CaptureChoicesSeeds();
    KeyCardSeeds(source);
    return 0;
}
