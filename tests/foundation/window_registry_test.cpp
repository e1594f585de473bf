// The registry of windows: an open window finds its entry and no other, closing hands the keyboard back to
// the window that had it before (the prompter at the end), and which keys a field takes.
#include "foundation/window_registry.h"

#include "platform/windows.h"
#include "shell/layer_hooks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Two windows of our own at the find and command windows' references, with entries that record what
// reaches them; the program's own wiring comes back afterwards.
class WindowRegistry : public ::testing::Test {
  protected:
    static inline std::vector<std::string> calls;
    static inline WindowPtr first = nullptr;
    static inline WindowPtr second = nullptr;

    static WindowPtr MakeWindow() {
        const Rect bounds{40, 40, 140, 240};
        return NewCWindow(nullptr, &bounds, nullptr, true, 0, nullptr, true, 0);
    }
    template <WindowPtr* Window> static void Close() {
        DisposeWindow(*Window);
        *Window = nullptr;
    }

    void SetUp() override {
        calls.clear();
        first = MakeWindow();
        second = MakeWindow();
        SetWindowReferencePlace(kFindReplaceWindowReference, &first, nullptr);
        SetWindowReferencePlace(kCommandWindowReference, &second, nullptr);
        WindowEntry a;
        a.reference = kFindReplaceWindowReference;
        a.close = Close<&first>;
        a.key = [](const PlatformEvent&) { calls.push_back("first key"); };
        a.keysBack = [] { calls.push_back("first back"); };
        RegisterWindow(a);
        WindowEntry b;
        b.reference = kCommandWindowReference;
        b.close = Close<&second>;
        b.keysBack = [] { calls.push_back("second back"); };
        RegisterWindow(b);
        WindowEntry prompter;
        prompter.reference = kPrompterWindowReference;
        prompter.keysBack = [] { calls.push_back("prompter back"); };
        RegisterWindow(prompter);
    }
    void TearDown() override {
        for (WindowPtr* window : {&first, &second})
            if (*window) DisposeWindow(*window);
        first = second = nullptr;
        InstallLayerHooks();
    }
};

TEST_F(WindowRegistry, AnOpenWindowFindsItsOwnEntryAndAStrangerNone) {
    ASSERT_NE(RegisteredWindowOf(first), nullptr);
    EXPECT_EQ(RegisteredWindowOf(first)->reference, kFindReplaceWindowReference);
    EXPECT_EQ(RegisteredWindowOf(second)->reference, kCommandWindowReference);
    RegisteredWindowOf(first)->key(PlatformEvent{});
    EXPECT_EQ(calls, std::vector<std::string>{"first key"});
    // A window at no reference (a dialog, a window of the platform's) has no entry: its events go on to the
    // dispatchers' own ways.
    const Rect bounds{0, 0, 10, 10};
    WindowPtr stranger = NewCWindow(nullptr, &bounds, nullptr, false, 0, nullptr, false, 0);
    EXPECT_EQ(RegisteredWindowOf(stranger), nullptr);
    EXPECT_EQ(RegisteredWindowOf(nullptr), nullptr);
    DisposeWindow(stranger);
    // A reference nothing registered, or out of range, has none either.
    EXPECT_EQ(RegisteredWindow(kNoWindowReference), nullptr);
    EXPECT_EQ(RegisteredWindow(kLastWindowReference + 1), nullptr);
}

TEST_F(WindowRegistry, TheKeysGoBackToTheWindowUsedBeforeAndAtLastToThePrompter) {
    EXPECT_EQ(KeysWindow(), kPrompterWindowReference) << "nothing given the keys: the script has them";
    GiveKeysTo(kFindReplaceWindowReference);
    GiveKeysTo(kCommandWindowReference);
    EXPECT_EQ(KeysWindow(), kCommandWindowReference);
    EXPECT_TRUE(CloseRegisteredWindow(kCommandWindowReference));
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(KeysWindow(), kFindReplaceWindowReference);
    EXPECT_EQ(calls, std::vector<std::string>{"first back"});
    EXPECT_FALSE(CloseRegisteredWindow(kCommandWindowReference)) << "a closed window closes once";

    // A window closed without the registry (by its own Return, say) is forgotten when the keys are asked for.
    calls.clear();
    Close<&first>();
    EXPECT_EQ(KeysWindow(), kPrompterWindowReference);
    EXPECT_EQ(calls, std::vector<std::string>{"prompter back"});
    EXPECT_EQ(gKeyHistoryCount, 0);
}

TEST_F(WindowRegistry, ClosingAWindowWithoutTheKeysLeavesThemWhereTheyAre) {
    GiveKeysTo(kCommandWindowReference);
    GiveKeysTo(kFindReplaceWindowReference);
    EXPECT_TRUE(CloseRegisteredWindow(kCommandWindowReference));
    EXPECT_EQ(KeysWindow(), kFindReplaceWindowReference);
    EXPECT_TRUE(calls.empty());
    // Clicking into the script gives it the keys, and the windows used before no longer wait for them.
    GiveKeysTo(kPrompterWindowReference);
    EXPECT_EQ(KeysWindow(), kPrompterWindowReference);
    EXPECT_TRUE(CloseRegisteredWindow(kFindReplaceWindowReference));
    EXPECT_EQ(KeysWindow(), kPrompterWindowReference);
}

TEST_F(WindowRegistry, AHiddenWindowGivesTheKeysBackAsAClosedOne) {
    GiveKeysTo(kFindReplaceWindowReference);
    HideWindow(first);
    EXPECT_EQ(KeysWindow(), kPrompterWindowReference);
    EXPECT_EQ(calls, std::vector<std::string>{"prompter back"});
}

// Shown again (full screen ended), the window that had the keys before it was hidden has them again and
// puts its caret back; unless they were given elsewhere while it was out of sight.
TEST_F(WindowRegistry, AWindowShownAgainTakesBackTheKeysItHadWhenItWasHidden) {
    GiveKeysTo(kCommandWindowReference);
    GiveKeysTo(kFindReplaceWindowReference);
    HideWindow(first);
    HideWindow(second);
    EXPECT_EQ(KeysWindow(), kPrompterWindowReference);
    ShowWindow(second);
    ShowWindow(first);
    calls.clear();
    EXPECT_EQ(KeysWindow(), kFindReplaceWindowReference);
    EXPECT_EQ(KeysWindow(), kFindReplaceWindowReference);
    EXPECT_EQ(calls, std::vector<std::string>{"first back"}) << "told once";

    HideWindow(first);
    EXPECT_EQ(KeysWindow(), kCommandWindowReference) << "the window used before, still in sight";
    GiveKeysTo(kPrompterWindowReference);
    ShowWindow(first);
    EXPECT_EQ(KeysWindow(), kPrompterWindowReference) << "the script was clicked meanwhile";
}

TEST_F(WindowRegistry, TheHistoryKeepsTheLatestWindowsWhenItIsFull) {
    for (int n = 0; n < 3 * kKeyHistoryDepth; ++n)
        GiveKeysTo(n % 2 ? kFindReplaceWindowReference : kCommandWindowReference);
    EXPECT_EQ(gKeyHistoryCount, 2) << "a window stands in the history once";
    EXPECT_EQ(KeysWindow(), kFindReplaceWindowReference);
    GiveKeysTo(kLastWindowReference + 1);
    EXPECT_EQ(KeysWindow(), kFindReplaceWindowReference) << "no such window";
}

// The placer hears of the windows a step shows: a tool window each time it is shown anew, one placed when
// opened only when it was opened (not when shown again), one that places itself never; nested steps place
// once, as the outermost ends; opening a window by its reference places it too.
TEST_F(WindowRegistry, TheWindowsAStepShowsAreHandedToThePlacerByTheirRowsRules) {
    static std::vector<std::vector<WindowReference>> placed;
    placed.clear();
    SetWindowPlacer(
        [](const WindowReference* shown, size_t count) { placed.emplace_back(shown, shown + count); });
    static WindowPtr third = nullptr;
    SetWindowReferencePlace(kNonverbalWindowReference, &third, nullptr);
    for (auto [reference, placement] :
         {std::pair{kFindReplaceWindowReference, WindowPlacement::kApartWhenShown},
          std::pair{kCommandWindowReference, WindowPlacement::kAsOpened},
          std::pair{kNonverbalWindowReference, WindowPlacement::kApartWhenOpened}}) {
        WindowEntry entry = *RegisteredWindow(
            reference == kNonverbalWindowReference ? kFindReplaceWindowReference : reference);
        entry.reference = reference;
        entry.placement = placement;
        if (reference == kNonverbalWindowReference) {
            entry.open = [] {
                if (!third) third = MakeWindow();
            };
            entry.close = Close<&third>;
        }
        RegisterWindow(entry);
    }
    HideWindow(first);
    HideWindow(second);
    {
        const PlacingShownWindows outer;
        {
            const PlacingShownWindows inner;
            ShowWindow(second);
            ShowWindow(first);
        }
        EXPECT_EQ(placed, (std::vector<std::vector<WindowReference>>{{kFindReplaceWindowReference}}))
            << "an inner step places as it ends, and not the window that places itself";
        OpenRegisteredWindow(kNonverbalWindowReference);
        HideWindow(second);
        ShowWindow(second);
    }
    EXPECT_EQ(placed, (std::vector<std::vector<WindowReference>>{{kFindReplaceWindowReference},
                                                                 {kNonverbalWindowReference}}))
        << "the outer step places none of them again";

    placed.clear();
    HideWindow(first);
    CloseRegisteredWindow(kNonverbalWindowReference);
    {
        const PlacingShownWindows step;
        ShowWindow(first);
        OpenRegisteredWindow(kNonverbalWindowReference);
        HideWindow(first);
        ShowWindow(first);
    }
    EXPECT_EQ(placed, (std::vector<std::vector<WindowReference>>{{kNonverbalWindowReference},
                                                                 {kFindReplaceWindowReference}}))
        << "the windows a step shows, beside those placed inside it";

    placed.clear();
    HideWindow(first);
    HideWindow(third);
    {
        const PlacingShownWindows step;
        ShowWindow(first);
        ShowWindow(third);
    }
    EXPECT_EQ(placed, (std::vector<std::vector<WindowReference>>{{kFindReplaceWindowReference}}))
        << "shown again, the window placed when opened stays where its own steps put it";

    placed.clear();
    { const PlacingShownWindows nothing; }
    EXPECT_TRUE(placed.empty()) << "a step that shows nothing calls no placer";
    OpenRegisteredWindow(kNonverbalWindowReference);
    EXPECT_TRUE(placed.empty()) << "open already";
    CloseRegisteredWindow(kNonverbalWindowReference);
    OpenRegisteredWindow(kNonverbalWindowReference);
    EXPECT_EQ(placed, (std::vector<std::vector<WindowReference>>{{kNonverbalWindowReference}}))
        << "opened by its reference";
    if (third) DisposeWindow(third);
    third = nullptr;
}

TEST(FieldKeys, AFieldTakesTypingEditingAndItsCommandKeysButNotTheProgramsKeys) {
    const struct {
        const char* name;
        UInt8 character;
        UInt16 modifiers;
        bool field;
    } cases[] = {
        {"a letter", 'q', 0, true},
        {"a shifted letter", 'Q', shiftKey, true},
        {"a character above 127", 0xA5, optionKey, true},
        {"backspace", kBackspaceCharCode, 0, true},
        {"forward delete", kDeleteCharCode, 0, true},
        {"return", kReturnCharCode, 0, true},
        {"tab", kTabCharCode, 0, true},
        {"an arrow", kLeftArrowCharCode, 0, true},
        {"command-arrow", kRightArrowCharCode, cmdKey, true},
        {"command-end", kEndCharCode, cmdKey, true},
        {"select all", 'a', cmdKey, true},
        {"copy", 'C', cmdKey | shiftKey, true},
        {"cut", 'x', cmdKey, true},
        {"paste", 'v', cmdKey, true},
        // A field keeps no undo of its own: undo and redo are the menu's, so the replace all just done
        // from the find window is undone while its field still has the keys.
        {"undo is the menu's", 'z', cmdKey, false},
        {"redo is the menu's repeat", 'Z', cmdKey | shiftKey, false},
        {"close", 'w', cmdKey, false},
        {"save", 's', cmdKey, false},
        {"a command-option macro", 'a', cmdKey | optionKey, false},
        {"escape stops the scroll", kEscapeCharCode, 0, false},
        {"a function key", kFunctionKeyCharCode, 0, false},
        {"nothing", kNullCharCode, 0, false},
    };
    for (const auto& c : cases) {
        PlatformEvent event{};
        event.kind = EventKind::KeyDown;
        event.charCode = c.character;
        event.modifiers = c.modifiers;
        EXPECT_EQ(IsFieldKey(event), c.field) << c.name;
    }
}

} // namespace
