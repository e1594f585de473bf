// The scroll step at full-screen size with a long script: the text engine's scroll, the background and
// text layer composed, mirrored, flipped or turned, and the copy onto the window. Each figure is one step
// of two pixels, as a tick at a brisk pace makes.
#include "foundation/rect_rotation.h"
#include "platform/drawing.h"
#include "platform/memory.h"
#include "platform/text_drawing.h"
#include "platform/windows.h"
#include "prefs/live_preferences.h"
#include "prefs/prefs_fields.h"
#include "scroll/offscreen_worlds.h"
#include "scroll/prompter_window.h"
#include "scroll/scroll_position.h"
#include "session/live_show.h"
#include "session/prompter_calls.h"
#include "session/session_globals.h"
#include "textengine/text_engine.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr SInt16 kWidth = 1920;
constexpr SInt16 kHeight = 1080;

// The values double as the benchmark's argument: DenseRange passes 0 to 4 and the step casts each
// back to Output, so their order must match the argument's label.
enum Output { kUpright, kMirrored, kFlipped, kTurned, kTextOnly };

// A full-screen prompter scrolling a 100,000-character script in the chosen output.
class ScrollingPrompter {
  public:
    explicit ScrollingPrompter(Output output) {
        saved_ = gThePreferences;
        SetPref(gLivePreferences, kPrefMirror, output == kMirrored);
        SetPref(gLivePreferences, kPrefFlip, output == kFlipped);
        SetPref(gLivePreferences, kPrefRotation, output == kTurned ? 1 : 0);
        SetPref(gLivePreferences, kPrefShowInformation, 0);
        // A Rect lists top, left, bottom, right, so the height comes before the width. The scroll
        // bar strip is added here and taken off the frame again below, which leaves the text the
        // full 1920 pixels.
        const Rect bounds{0, 0, kHeight, SInt16(kWidth + kScrollBarStrip)};
        gPrompterWindowState.opened.window =
            NewCWindow(nullptr, &bounds, nullptr, false, 0, kFirstWindowOfClass, false, 1);
        myScrollWindowAlias = GetWindowPort(ScrollWindow());
        SetPort(myScrollWindowAlias);
        gLiveShow.mode = 1;
        gMyBitWidth = 32;
        gScrollTextRect = Rect{0, 0, kHeight, kWidth};
        Rect frame = GetScrollWindowContent();
        frame.right -= kScrollBarStrip;
        // Turned output passes -1 as the rotation, the other outputs 0.
        gScrollDestinationRect =
            RotateRect(&frame, gScrollTextRect, SInt16(-GetPref(gThePreferences, kPrefRotation)), 1);
        CreateOffscreenWindows();
        // This has to follow CreateOffscreenWindows. The pointer is cleared with the world so that
        // nothing later uses a disposed one.
        if (output == kTextOnly && gAnotherOffscreen)
            DisposeGWorld(gAnotherOffscreen), gAnotherOffscreen = nullptr;
        // Font and size belong to the current port, so the window's port is selected again before
        // they are set.
        SetPort(myScrollWindowAlias);
        TextFont(20);
        TextSize(36);
        std::string script;
        // The sentence has 58 characters, so the loop stops at 1,725 copies, 100,050 characters,
        // and the resize cuts the last 50.
        while (script.size() < 100000)
            script += "The quick brown fox reads the news to the nation tonight. ";
        script.resize(100000);
        Handle text = nullptr;
        // PtrToHand copies the bytes into a new handle, so the text outlives the local string.
        PtrToHand(script.data(), &text, Size(script.size()));
        LongRect dest;
        WERectToLongRect(&gScrollDestinationRect, &dest);
        WENew(&dest, &dest, 0, &ScrollWEHandle);
        WEUseText(text, ScrollWEHandle, false);
        // WEUseText installs the text without breaking it into lines, so the breaks are calculated
        // before anything is drawn or measured.
        WECalText(ScrollWEHandle);
        WEUpdate(nullptr, ScrollWEHandle);
        ScrollRecalText();
        SetScrollWindowScrolls();
        GetCurrentScrollPos();
    }
    ~ScrollingPrompter() {
        // The text engine's instance goes before the window whose port it was created on.
        WEDispose(ScrollWEHandle);
        ScrollWEHandle = nullptr;
        DestroyOffscreenWindows();
        DisposeWindow(ScrollWindow());
        gPrompterWindowState.opened.window = nullptr;
        myScrollWindowAlias = nullptr;
        gLiveShow.mode = 0;
        gScrollCurrentPos = 0;
        gLivePreferences = saved_;
    }

  private:
    PrefsRecord saved_;
};

void BM_ScrollStep(benchmark::State& state) {
    ScrollingPrompter prompter(Output(state.range(0)));
    // A result of 0 sends the script back to its beginning, so long runs keep scrolling. That
    // rewind falls inside the timed loop, while building the prompter does not.
    for (auto _ : state)
        if (ScrollScrollThisMuch(-2, 0) == 0) ScrollScrollToBeginning(0);
    state.counters["scrollable_px"] = gScrollExtraHeight;
}
BENCHMARK(BM_ScrollStep)
    ->ArgName("upright0_mirrored1_flipped2_turned3_textonly4")
    ->DenseRange(kUpright, kTextOnly)
    ->Unit(benchmark::kMillisecond);

} // namespace
