// The stored form of the links: the exact 'HyTx' bytes of a one-link document, read back from either byte
// order, the 'HyDt' numbering, and hostile resources keeping the links that are sound.
#include "texttools/hypertext.h"

#include "platform/memory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<UInt8>;

const HypertextStyle kStyles[2] = {{1, 4, 0, 12, 0, 0, 0}, {2, 0, 0, 12, 0, 0, 0}};

HypertextInclude Includes(SInt32 which) {
    HypertextInclude include{};
    if (which == 0) include.font = 1;
    return include;
}

Handle Text(const std::string& text) {
    Handle h = nullptr;
    if (!text.empty()) PtrToHand(text.data(), &h, Size(text.size()));
    return h;
}

void AddLink(UInt16 type, SInt32 start, SInt32 end, const std::string& parameter) {
    const HypertextInclude includes[2] = {Includes(0), Includes(1)};
    Handle text = Text(parameter);
    ASSERT_GE(SetHypertext(type, kHyperOnClick, start, end, kStyles, includes, text, false), 0);
    if (text) DisposeHandle(text);
}

std::string ParameterOf(SInt32 index) {
    const Handle text = HypertextParameter(*HypertextLinkAt(index));
    return text ? std::string(*text, size_t(GetHandleSize(text))) : std::string();
}

struct Field {
    UInt32 value;
    int width; // 1, 2 or 4 bytes
};

// The fields in the given order, as another machine would have written them.
Bytes Written(const std::vector<Field>& fields, bool little) {
    Bytes out;
    for (const Field& f : fields)
        for (int i = 0; i < f.width; ++i) {
            const int shift = little ? 8 * i : 8 * (f.width - 1 - i);
            out.push_back(UInt8(f.value >> shift));
        }
    return out;
}

// One web link over characters 2-6 with the text "http://x", as fields.
std::vector<Field> OneLinkFields() {
    std::vector<Field> f = {{FourCC("HyTx"), 4}, {0x30303031, 4}, {2, 4}};
    for (const HypertextStyle& s : kStyles)
        f.insert(f.end(),
                 {{UInt32(s.font), 2}, {s.face, 1}, {0, 1}, {UInt32(s.size), 2}, {0, 2}, {0, 2}, {0, 2}});
    f.push_back({2, 4});
    f.push_back({1, 1});
    for (int i = 1; i < 32; ++i)
        f.push_back({0, 1});
    f.insert(f.end(), {{1, 4}, {1, 2}, {0, 2}, {2, 4}, {6, 4}, {0, 4}, {1, 4}, {0, 4}, {1, 4}, {1, 4}});
    return f;
}

TEST(HypertextStorage, AOneLinkDocumentIsWrittenBigEndianFieldByField) {
    AddLink(1, 2, 6, "http://x");
    const Bytes expected = {
        'H', 'y', 'T', 'x', '0', '0', '0', '1', 0, 0, 0, 2, // tag, version, 2 styles
        0,   1,   4,   0,   0,   12,  0,   0,   0, 0, 0, 0, 0, 2, 0, 0, 0, 12, 0, 0, 0, 0, 0, 0, // the styles
        0,   0,   0,   2,   1,   0,   0,   0,   0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  0, 0,             // 2 includes
        0,   0,   0,   0,   0,   0,   0,   0,   0, 0, 0, 0, 0, 0, 0, 0,                          //
        0,   0,   0,   1,   0,   1,   0,   0,   0, 0, 0, 2, 0, 0, 0, 6,                          // 1 link
        0,   0,   0,   0,   0,   0,   0,   1,   0, 0, 0, 0, 0, 0, 0, 1, 0, 0,  0, 1};
    EXPECT_EQ(EncodeHypertextList(), expected);
    EXPECT_EQ(Written(OneLinkFields(), false), expected);
    EXPECT_EQ(HypertextDataTexts(), (std::vector<Bytes>{Bytes{'h', 't', 't', 'p', ':', '/', '/', 'x'}}));
}

TEST(HypertextStorage, EitherByteOrderReadsBackTheSameLink) {
    for (bool little : {false, true}) {
        bool otherOrder = !little;
        ASSERT_TRUE(DecodeHypertextList(Written(OneLinkFields(), little),
                                        {{'h', 't', 't', 'p', ':', '/', '/', 'x'}}, 10, &otherOrder))
            << (little ? "little" : "big");
        EXPECT_EQ(otherOrder, little);
        ASSERT_EQ(gNumHypertext, 1);
        const HypertextLink& link = *HypertextLinkAt(0);
        EXPECT_EQ(link.type, 1);
        EXPECT_EQ(link.start, 2);
        EXPECT_EQ(link.end, 6);
        EXPECT_EQ(ParameterOf(0), "http://x");
        const HypertextStyle* styles = reinterpret_cast<const HypertextStyle*>(*gHypertextStyles);
        EXPECT_EQ(styles[link.style[0]].font, 1);
        EXPECT_EQ(styles[link.style[0]].face, 4);
        EXPECT_EQ(styles[link.style[1]].size, 12);
        // Read in the other order, the list is written back big-endian.
        EXPECT_EQ(EncodeHypertextList(), Written(OneLinkFields(), false));
    }
}

TEST(HypertextStorage, ParameterTextsAreNumberedOverTheLinksThatHaveThem) {
    AddLink(1, 0, 3, "first");
    AddLink(28, 10, 12, "");
    AddLink(31, 20, 25, "third");
    const Bytes list = EncodeHypertextList();
    const std::vector<Bytes> texts = HypertextDataTexts();
    ASSERT_EQ(texts, (std::vector<Bytes>{{'f', 'i', 'r', 's', 't'}, {'t', 'h', 'i', 'r', 'd'}}));
    ASSERT_TRUE(DecodeHypertextList(list, texts, 30, nullptr));
    EXPECT_EQ(ParameterOf(0), "first");
    EXPECT_EQ(ParameterOf(1), "");
    EXPECT_EQ(ParameterOf(2), "third");
    // A missing 'HyDt' leaves its link without text, and the later texts with their own links.
    ASSERT_TRUE(DecodeHypertextList(list, {{}, {'t', 'h', 'i', 'r', 'd'}}, 30, nullptr));
    EXPECT_EQ(ParameterOf(0), "");
    EXPECT_EQ(ParameterOf(2), "third");
}

struct HostileCase {
    const char* what;
    size_t at;    // where the bytes change; SIZE_MAX: cut the resource at `value` bytes
    UInt32 value; // written big-endian over 4 bytes (2 for the leading link fields)
    int width;
    std::vector<SInt32> keptStarts;
};

// Two links at 2-6 ("one") and 10-12 ("two") over a text of 20 characters; the second link's record
// starts at byte 108, its fields at +0 type, +2 activation, +4 start, +8 end, +12 and +16 styles, +20 and
// +24 includes.
TEST(HypertextStorage, HostileResourcesKeepTheLinksThatAreSound) {
    AddLink(1, 2, 6, "one");
    AddLink(12, 10, 12, "two");
    const Bytes sound = EncodeHypertextList();
    const std::vector<Bytes> texts = HypertextDataTexts();
    ASSERT_EQ(sound.size(), 140u);
    const HostileCase cases[] = {
        {"cut inside the header", SIZE_MAX, 7, 0, {}},
        {"cut inside the styles", SIZE_MAX, 30, 0, {}},
        {"cut inside the second link", SIZE_MAX, 130, 0, {2}},
        {"a foreign tag", 0, FourCC("HyTX"), 4, {}},
        {"another version", 4, 0x30303032, 4, {}},
        {"a style count past the end", 8, 0xFFFFFFFF, 4, {}},
        {"an include count past the end", 36, 0x10000000, 4, {}},
        {"a link count past the end", 72, 0xFFFFFFFF, 4, {2, 10}},
        {"type 0", 108, 0, 2, {2}},
        {"a type above 31", 108, 32, 2, {2}},
        {"an activation above 4", 110, 5, 2, {2}},
        {"a start before the previous end", 112, 6, 4, {2}},
        {"a start after the end", 112, 13, 4, {2}},
        {"an end past the text", 116, 20, 4, {2}},
        {"a negative start", 80, 0xFFFFFFFE, 4, {10}},
        {"a style index past the pool", 120, 2, 4, {2}},
        {"an include index below -1", 132, 0xFFFFFFFE, 4, {2}},
    };
    for (const HostileCase& c : cases) {
        Bytes bytes = sound;
        if (c.at == SIZE_MAX) {
            bytes.resize(c.value);
        } else {
            for (int i = 0; i < c.width; ++i)
                bytes[c.at + size_t(i)] = UInt8(c.value >> (8 * (c.width - 1 - i)));
        }
        EXPECT_FALSE(DecodeHypertextList(bytes, texts, 20, nullptr)) << c.what;
        std::vector<SInt32> starts;
        for (SInt32 i = 0; const HypertextLink* link = HypertextLinkAt(i); ++i)
            starts.push_back(link->start);
        EXPECT_EQ(starts, c.keptStarts) << c.what;
        // A link kept after a dropped one still has its own text.
        if (starts == std::vector<SInt32>{10}) {
            EXPECT_EQ(ParameterOf(0), "two") << c.what;
        }
    }
}

TEST(HypertextStorage, AStyleIndexOfMinusOneIsKept) {
    AddLink(1, 2, 6, "");
    Bytes bytes = EncodeHypertextList();
    for (size_t i = 0; i < 4; ++i)
        bytes[88 + i] = 0xFF; // the first style index of the link at byte 76
    EXPECT_TRUE(DecodeHypertextList(bytes, {}, 20, nullptr));
    ASSERT_EQ(gNumHypertext, 1);
    EXPECT_EQ(HypertextLinkAt(0)->style[0], -1);
}

} // namespace
