// The words the program shows from its resource file read as a product's own copy: no string list, menu,
// dialog item list or window title holds a placeholder, a number in brackets or a name from inside the
// program (a global's or a function's name, a numbered resource, a word joined with underscores, a
// four-letter type code).
// GCC 12 takes a member inside its own regular expression engine for maybe uninitialized, a known false
// alarm raised in the standard headers, which may come in before this file's own includes.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

#include "app_resources.h"

#include "platform/bytes.h"
#include "platform/pstring.h"
#include "platform/text_encoding.h"
#include "session/live_document.h"

#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

struct ShownText {
    std::string where; // "'STR#' 128 item 3"
    std::string text;  // UTF-8
};

std::string PascalAt(const UInt8* bytes, size_t size, size_t at) {
    if (at >= size) return {};
    const size_t length = std::min<size_t>(bytes[at], size - at - 1);
    return MacRomanToUtf8(std::string_view(reinterpret_cast<const char*>(bytes) + at + 1, length));
}

std::string Where(ResType type, ResID id, const std::string& part) {
    const char code[5] = {char(type >> 24), char(type >> 16), char(type >> 8), char(type), 0};
    return std::string("'") + code + "' " + std::to_string(id) + (part.empty() ? "" : " " + part);
}

// Every text of the resources of the type in the application's file, by the type's layout.
void CollectTexts(ResType type, std::vector<ShownText>& out) {
    const SInt16 count = Count1Resources(type);
    for (SInt16 index = 1; index <= count; ++index) {
        Handle resource = Get1IndResource(type, index);
        if (!resource) continue;
        ResID id = 0;
        ResType got = 0;
        Str255 name;
        GetResInfo(resource, &id, &got, name);
        const auto* bytes = reinterpret_cast<const UInt8*>(*resource);
        const size_t size = size_t(GetHandleSize(resource));
        const auto add = [&](const std::string& part, const std::string& text) {
            if (!text.empty()) out.push_back({Where(type, id, part), text});
        };
        if (type == FourCC("STR#") && size >= 2) {
            const UInt16 items = ReadBE16(bytes);
            size_t at = 2;
            for (UInt16 item = 1; item <= items && at < size; ++item) {
                add("item " + std::to_string(item), PascalAt(bytes, size, at));
                at += 1 + bytes[at];
            }
        } else if (type == FourCC("MENU") && size > 14) {
            size_t at = 14;
            add("title", PascalAt(bytes, size, at));
            at += 1 + bytes[at];
            for (int item = 1; at < size && bytes[at] != 0; ++item) {
                add("item " + std::to_string(item), PascalAt(bytes, size, at));
                at += 1 + bytes[at] + 4;
            }
        } else if (type == FourCC("DITL") && size >= 2) {
            const int items = int(ReadBE16(bytes)) + 1;
            size_t at = 2;
            for (int item = 1; item <= items && at + 14 <= size; ++item) {
                const UInt8 kind = bytes[at + 12] & 0x7F;
                const size_t data = at + 13;
                // Buttons, check boxes, radio buttons, static and edit texts carry words.
                if (kind == 4 || kind == 5 || kind == 6 || kind == 8 || kind == 16)
                    add("item " + std::to_string(item), PascalAt(bytes, size, data));
                const size_t length = 1 + bytes[data];
                at = data + length + (length % 2);
            }
        } else if (type == FourCC("DLOG") && size > 20) {
            add("title", PascalAt(bytes, size, 20));
        } else if (type == FourCC("WIND") && size > 18) {
            add("title", PascalAt(bytes, size, 18));
        }
        ReleaseResource(resource);
    }
}

// Texts that look like a name from inside the program but are meant for the user, each with its reason.
struct Allowed {
    const char* where;
    const char* text;
    const char* reason;
};

const Allowed kAllowed[] = {
    // The files the toolbar's macro buttons run: the user names files so in the macros folder, and a button
    // whose file is missing says which name it looks for.
    {"'STR#' 305 ", "Macro 1", "a file name the user gives"},
    {"'STR#' 305 ", "Macro 2", "a file name the user gives"},
    {"'STR#' 305 ", "Macro 3", "a file name the user gives"},
    {"'STR#' 305 ", "Macro 4", "a file name the user gives"},
    {"'STR#' 305 ", "Macro 5", "a file name the user gives"},
    {"'STR#' 305 ", "Macro 6", "a file name the user gives"},
    {"'STR#' 305 ", "Macro 7", "a file name the user gives"},
};

bool IsAllowed(const ShownText& shown, const std::string& found) {
    for (const Allowed& a : kAllowed)
        if (shown.where.rfind(a.where, 0) == 0 && found == a.text) return true;
    return false;
}

// UTF-8 read as Mac Roman: the text's Mac Roman bytes hold a whole UTF-8 sequence of two to four bytes (a
// curly apostrophe written in UTF-8 shows as "‚Äô"). Mac Roman's own words never do: its letters and
// punctuation above ASCII stand alone, between ASCII characters.
std::string Utf8ReadAsMacRoman(const std::string& utf8) {
    const std::string bytes = Utf8ToMacRoman(utf8);
    // A text holding control characters is bytes of an item's other data, not words: no reading of them.
    for (const char c : bytes)
        if (UInt8(c) < 0x20) return {};
    for (size_t i = 0; i < bytes.size(); ++i) {
        const auto lead = UInt8(bytes[i]);
        const size_t follow = lead >= 0xC2 && lead <= 0xDF   ? 1
                              : lead >= 0xE0 && lead <= 0xEF ? 2
                              : lead >= 0xF0 && lead <= 0xF4 ? 3
                                                             : 0;
        if (follow == 0 || i + follow >= bytes.size()) continue;
        bool whole = true;
        for (size_t k = 1; k <= follow; ++k)
            whole = whole && (UInt8(bytes[i + k]) & 0xC0) == 0x80;
        if (whole) return MacRomanToUtf8(bytes.substr(i, follow + 1));
    }
    return {};
}

// What is wrong with a shown text: one line for each fault found in it that is not allowed.
std::vector<std::string> FaultsIn(const ShownText& shown) {
    static const struct {
        const char* what;
        std::regex pattern;
    } kFaults[] = {
        {"a placeholder", std::regex("Put something here|Not sure|I don(?:'|’)t expect|TODO|XXX|FIXME")},
        {"a number in brackets", std::regex("\\(\\d+\\)")},
        {"a global's name", std::regex("\\bg[A-Z][A-Za-z]+")},
        {"a numbered name",
         std::regex(
             "\\b(?:[Mm]acro|[Mm]enu|[Ii]tem|[Dd]ialog|[Rr]esource|[Ww]indow|[Pp]icture|[Ss]ound|[Ll]ist|ID) "
             "\\d+")},
        {"a word with underscores", std::regex("\\b\\w+_\\w+\\b")},
        {"a function's name", std::regex("\\b(Do|Get|Set|Make|Handle|Draw|Check|Process|Open|Close|Read|"
                                         "Write|Show|Load|Save|Update|Init)[A-Z][a-z]+[A-Za-z]*\\b")},
        {"a type code in quotes", std::regex("(?:'|‘)[A-Za-z#]{4}(?:'|’)")},
    };
    std::vector<std::string> found;
    if (const std::string garbled = Utf8ReadAsMacRoman(shown.text); !garbled.empty())
        found.push_back(shown.where + ": UTF-8 read as Mac Roman \"" + garbled + "\" in \"" + shown.text +
                        "\"");
    for (const auto& fault : kFaults)
        for (auto match = std::sregex_iterator(shown.text.begin(), shown.text.end(), fault.pattern);
             match != std::sregex_iterator(); ++match)
            if (!IsAllowed(shown, match->str()))
                found.push_back(shown.where + ": " + fault.what + " \"" + match->str() + "\" in \"" +
                                shown.text + "\"");
    return found;
}

TEST(ShownTexts, TheWalkCatchesEachKindOfFault) {
    const char* const bad[] = {
        "Start-up macro 34",
        "Studio A (128)",
        "I don’t expect to get here",
        "gLiveDocument.mergeEntries.entries is damaged",
        "Open Macro_Source",
        "in DoMouseDown",
        "The ‘TxMg’ data is damaged",
        "TODO: say something",
        "The text box‚Äôs bottom must not be above its top.",
        "Choose a Macro‚Ä¶",
        "Caf√©",
    };
    for (const char* text : bad)
        EXPECT_EQ(FaultsIn({"'STR#' 1 item 1", text}).size(), 1u) << text;
    EXPECT_TRUE(FaultsIn({"'STR#' 1 item 1", "Start Up.macro runs at start-up (every time)."}).empty());
    EXPECT_TRUE(FaultsIn({"'STR#' 1 item 1", "The text box’s bottom — “Café” … ± ©"}).empty())
        << "Mac Roman's own punctuation and letters";
    EXPECT_TRUE(FaultsIn({"'STR#' 305 item 27", "Toolbar Macro 1"}).empty()) << "allowed where it is meant";
    EXPECT_EQ(FaultsIn({"'STR#' 1 item 1", "Toolbar Macro 1"}).size(), 1u) << "allowed nowhere else";
}

TEST_F(AppResources, ShownTextsHoldNoPlaceholdersNumbersInBracketsOrInternalNames) {
    UseResFile(appFile);
    std::vector<ShownText> texts;
    for (ResType type : {FourCC("STR#"), FourCC("MENU"), FourCC("DITL"), FourCC("DLOG"), FourCC("WIND")})
        CollectTexts(type, texts);
    ASSERT_GT(texts.size(), 500u) << "the walk found too few texts to have read the resources";
    std::string report;
    for (const ShownText& shown : texts)
        for (const std::string& line : FaultsIn(shown))
            report += line + "\n";
    EXPECT_TRUE(report.empty()) << report;
}

} // namespace
