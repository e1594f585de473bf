// Measuring texts in tests: the application's character class table loaded, helpers that count a string
// into word-line and syllable arrays, and a text engine record whose characters are all one width so that
// its lines are known.
#pragma once

#include "app_resources.h"

#include "foundation/character_classes.h"
#include "foundation/checked_wrappers.h"
#include "foundation/syllable_arrays.h"
#include "foundation/text_counting.h"
#include "platform/memory.h"
#include "prefs/live_preferences.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "textengine/text_engine.h"
#include "textengine/word_lines.h"

#include <string>
#include <vector>

// Every character is this wide in the fixture's engine record.
inline constexpr SInt32 kMeasureAdvance = 10;

inline SInt32 MeasureFixedAdvance(const UInt8*, SInt32 length, Fixed, Fixed* width, Boolean* leadingEdge,
                                  SInt16, WEReference) {
    // Taken before *width is reduced below, since the result depends on the room there was at the
    // start.
    const SInt32 pixels = *width >> 16;
    *leadingEdge = true;
    *width -= (length * kMeasureAdvance) << 16;
    return pixels >= length * kMeasureAdvance ? length : pixels / kMeasureAdvance;
}

// Points into the string's own storage without copying, so the string must outlive the pointer and
// stay unchanged meanwhile.
inline const UInt8* Bytes(const std::string& text) {
    return reinterpret_cast<const UInt8*>(text.data());
}

// A test that needs line numbers calls Layout before Count, because Count asks the engine record
// for them if there is one. The handles made on the way belong to the fixture.
class TextMeasureTest : public AppResources {
  protected:
    void SetUp() override {
        AppResources::SetUp();
        // Both preferences are saved before anything here or in Layout changes them, so that
        // TearDown can put them back.
        savedRate = GetPref(gThePreferences, kPrefSyllablesPerMinute);
        savedClassicText = GetPref(gThePreferences, kPrefClassicText);
        SetPref(gLivePreferences, kPrefSyllablesPerMinute, 160);
        gSyllableArrayCustom = false;
        // Comes last because a failed assertion ends SetUp and skips the test body, yet TearDown
        // still runs and needs the saved values.
        ASSERT_TRUE(LoadCharacterClasses());
    }
    void TearDown() override {
        // The handles start out null, so a test that never called Count or Layout has nothing to
        // release here.
        if (words) DisposeHandle(words);
        if (syllables) DisposeHandle(syllables);
        if (we) WEDispose(we);
        gSyllableArrayCustom = false;
        SetPref(gLivePreferences, kPrefSyllablesPerMinute, savedRate);
        SetPref(gLivePreferences, kPrefClassicText, savedClassicText);
        AppResources::TearDown();
    }

    // Counts words and syllables (lines all 0 unless the text was laid out first with Layout).
    SInt32 Count(const std::string& text) {
        // Kept in the fixture because the records hold offsets into this text, which WordTexts
        // uses later.
        script = text;
        const SInt32 wordCount = CountWords(Bytes(script), SInt32(script.size()), &words);
        // Lines are filled in once the word records exist and before the syllables are built from
        // those records.
        if (we) AddLinesToWordLineStruct(words, we, 0);
        syllables = AddSyllablesToSyllableStruct(Bytes(script), SInt32(script.size()), syllables, words,
                                                 &syllableCount);
        return wordCount;
    }
    // Lays the text out in an engine record width pixels wide, bias returns before it.
    void Layout(const std::string& text, SInt32 width, SInt32 bias = 0) {
        // Set before the engine record is created; TearDown restores the earlier value.
        SetPref(gLivePreferences, kPrefClassicText, 1);
        LongRect dest{0, 0, 1000, width};
        LongRect view{0, 0, 100, width};
        ASSERT_EQ(WENew(&dest, &view, 0, &we), noErr);
        auto hook = &MeasureFixedAdvance;
        // The hook goes in before WECalText, so the line breaks follow from 10-pixel characters: a
        // width of 100 gives lines of at most 10.
        ASSERT_EQ(WESetInfo(FourCC("p2c "), &hook, we), noErr);
        // With returns in front, an offset in the engine is bias higher than the same character's
        // offset in the plain text.
        const std::string shown = std::string(size_t(bias), '\r') + text;
        Handle h = NewHandle(Size(shown.size()));
        std::copy(shown.begin(), shown.end(), *h);
        ASSERT_EQ(WEUseText(h, we, false), noErr);
        ASSERT_EQ(WECalText(we), noErr);
    }
    // Changes the width and breaks the lines again. Word records counted earlier keep their old
    // line numbers, as nothing here touches them.
    void Relayout(SInt32 width) {
        LongRect dest{0, 0, 1000, width};
        WESetDestRect(&dest, we);
        ASSERT_EQ(WECalText(we), noErr);
    }

    // Copies one record more than the count, so that tests can also look at the closing record
    // after the last word.
    std::vector<WordLineRec> WordRecords() {
        const WordLineRec* w = WordLinesOf(words);
        return std::vector<WordLineRec>(w, w + CountWordLineRecords(words) + 1);
    }
    std::vector<SyllableRec> SyllableRecords() {
        const SyllableRec* s = SyllablesOf(syllables);
        return std::vector<SyllableRec>(s, s + CountSyllableRecords(syllables) + 1);
    }
    // Cuts each word out of script as the range from start up to, but not including, end. Count
    // must have run first.
    std::vector<std::string> WordTexts() {
        std::vector<std::string> out;
        for (SInt32 k = 0; k < CountWordLineRecords(words); ++k) {
            const WordLineRec& r = WordLinesOf(words)[k];
            out.push_back(script.substr(size_t(r.start), size_t(r.end - r.start)));
        }
        return out;
    }
    std::vector<SInt32> SyllableStarts() {
        std::vector<SInt32> out;
        for (SInt32 k = 0; k < syllableCount; ++k)
            out.push_back(SyllablesOf(syllables)[k].start);
        return out;
    }

    std::string script;
    WordLineHdl words = nullptr;
    SyllableHdl syllables = nullptr;
    // Stays -1 until Count fills it in, which makes SyllableStarts return an empty list before
    // then.
    SInt32 syllableCount = -1;
    WEReference we = nullptr;
    SInt32 savedRate = 0;
    SInt32 savedClassicText = 0;
};
