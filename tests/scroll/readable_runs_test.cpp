// The prompter shows the script's runs in colours that read on its ground, and keeps the script's own.
#include "scroll/readable_runs.h"

#include "prefs/live_preferences.h"
#include "prefs/prefs_fields.h"
#include "scroll/highlight.h"
#include "scroll/prompter_window.h"
#include "session/session_globals.h"
#include "textengine/style_scrap.h"
#include "textengine/text_engine.h"

#include "prompter_fixture.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Checks which colours the prompter gives styled runs when its ground would hide them. A two-run
// script, black then red, is put in the box under chosen text and back colours; the tests then
// compare the colour shown in the text engine with the colour kept in the script's own style
// scrap. A last test calls the copying function directly, without a window. The colours must be
// set before the script is put in, since the shown styles are worked out from them.
constexpr RGBColor kBlack{0, 0, 0}, kWhite{0xFFFF, 0xFFFF, 0xFFFF}, kRed{0xFFFF, 0, 0};

bool Same(const RGBColor& a, const RGBColor& b) {
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

class ReadableRuns : public PrompterFixture {
  protected:
    // "Black words, red words.": the first twelve characters black, the rest red, as a script saved styled.
    static Handle BlackThenRed() {
        Handle scrap = NewHandleClear(2 + 2 * kStyleScrapElementSize);
        const SInt16 count = 2;
        std::memcpy(*scrap, &count, 2);
        StyleScrapElement black, red;
        black.record.style.font = 20;
        black.record.style.size = 24;
        black.record.style.color = kBlack;
        // Red starts as a copy of black, so the two runs differ in start and colour alone.
        red = black;
        // "Black words," is twelve characters, so the red run begins at the space after the comma
        // and offset 15 is the "d" of "red".
        red.start = 12;
        red.record.style.color = kRed;
        WriteStyleScrapElement(reinterpret_cast<UInt8*>(*scrap) + 2, black);
        WriteStyleScrapElement(reinterpret_cast<UInt8*>(*scrap) + 2 + kStyleScrapElementSize, red);
        return scrap;
    }
    // The prompter's settings: its text and back colours, over its plain ground or a background.
    static void UseColours(const RGBColor& text, const RGBColor& back, SInt16 backgroundKind = 0) {
        UsePlainOutput();
        TextFormatBlock format = GetPref(gThePreferences, kPrefPrompterFormat);
        format.textColor = text;
        format.backColor = back;
        SetPref(gLivePreferences, kPrefPrompterFormat, format);
        SetPref(gLivePreferences, kPrefBackgroundKind, backgroundKind);
    }
    static RGBColor ShownAt(SInt32 offset) {
        WERunInfo run;
        WEGetRunInfo(offset, &run, ScrollWEHandle);
        return run.style.style.color;
    }
    static RGBColor KeptAt(SInt32 offset) {
        WERunInfo run;
        // This reads the scrap and not the text box, which is how a test can tell the script's own
        // colour from the shown one.
        WEGetRunInfoFromScrap(offset, &run, myStyle);
        return run.style.style.color;
    }
    void PutStyledScript() {
        // The styles are set before the text, because SetScript fills the box with the styles
        // found at that moment.
        myStyle = BlackThenRed();
        SetScript("Black words, red words.");
    }
};

TEST_F(ReadableRuns, WhiteOnBlackShowsBlackRunsWhiteAndKeepsTheScriptsOwnColours) {
    UseColours(kWhite, kBlack);
    OpenAt(Rect{100, 100, 500, 700});
    PutStyledScript();
    EXPECT_TRUE(Same(ShownAt(0), kWhite)) << "the black run in the settings' white";
    EXPECT_TRUE(Same(ShownAt(15), kRed)) << "the red run reads on black as it is";
    EXPECT_TRUE(Same(KeptAt(0), kBlack)) << "the script's own run stays black";
    // Hidden by the highlight and shown again, the text comes back in the colours it was shown in.
    MakeTextInvisible(0, 23);
    // The range hidden, 0 to 23, is the whole script: twelve characters in black and eleven in
    // red.
    MakeTextVisible();
    EXPECT_TRUE(Same(ShownAt(0), kWhite));
    EXPECT_TRUE(Same(ShownAt(15), kRed));
}

TEST_F(ReadableRuns, OnAWhiteGroundAndOverABackgroundTheRunsKeepTheirColours) {
    for (SInt16 kind : {SInt16(0), SInt16(1)}) {
        // Kind 0 is a plain white ground, where both runs read. Kind 1 pairs white text and black
        // back with a background, and there even the black run is left as it is.
        if (kind == 0)
            UseColours(kBlack, kWhite);
        else
            UseColours(kWhite, kBlack, kind);
        OpenAt(Rect{100, 100, 500, 700});
        PutStyledScript();
        EXPECT_TRUE(Same(ShownAt(0), kBlack)) << kind;
        EXPECT_TRUE(Same(ShownAt(15), kRed)) << kind;
        CloseScrollWindow();
        DisposeHandle(myStyle);
        // Cleared after disposal so that the next round or the teardown does not meet a handle
        // already freed.
        myStyle = nullptr;
    }
}

TEST_F(ReadableRuns, NoCopyIsMadeWhenEveryRunReads) {
    UseColours(kBlack, kWhite);
    Handle styles = BlackThenRed();
    // Null means that nothing had to change and the given scrap can be used as it is.
    EXPECT_EQ(ShownStylesCopy(styles), nullptr);
    UseColours(kWhite, kBlack);
    Handle shown = ShownStylesCopy(styles);
    ASSERT_NE(shown, nullptr);
    WERunInfo run;
    WEGetRunInfoFromScrap(0, &run, shown);
    EXPECT_TRUE(Same(run.style.style.color, kWhite));
    // The copy is a handle of its own and is disposed of apart from the scrap it was made from.
    DisposeHandle(shown);
    DisposeHandle(styles);
}

} // namespace
