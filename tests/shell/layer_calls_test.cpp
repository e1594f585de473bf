// The calls the prompter and the features make upwards go through hooks the program installs at start-up:
// every one is installed, and one that is not fails the test that reaches it rather than quietly doing
// nothing (the program itself still answers a neutral value).
#include "foundation/arrow_functions.h"
#include "foundation/foundation_prefs.h"
#include "foundation/my_delay.h"
#include "foundation/program_color_tables.h"
#include "foundation/program_colors.h"
#include "foundation/wheel_handler.h"
#include "session/prompter_calls.h"
#include "session/shell_calls.h"
#include "shell/layer_hooks.h"
#include "support/wiring_faults.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(LayerCalls, EveryCallOfTheShellAndThePrompterIsInstalled) {
    InstallLayerHooks();
#define SHELL_CALL(result, name, parameters, arguments) EXPECT_NE(gShellCalls.name, nullptr) << #name;
#include "session/shell_calls.def"
#undef SHELL_CALL
#define PROMPTER_CALL(result, name, parameters, arguments) EXPECT_NE(gPrompterCalls.name, nullptr) << #name;
#include "session/prompter_calls.def"
#undef PROMPTER_CALL
}

TEST(LayerCalls, ACallNotInstalledIsAWiringFaultAndAnswersNeutrally) {
    // Put back however the test ends: a failed assertion below returns at once.
    struct Restore {
        ShellCalls shell = gShellCalls;
        PrompterCalls prompter = gPrompterCalls;
        ~Restore() {
            gShellCalls = shell;
            gPrompterCalls = prompter;
        }
    } restore;
    gShellCalls.DoCommand = nullptr;
    gPrompterCalls.DoScrollSlower = nullptr;
    {
        WiringFaultCatcher faults;
        EXPECT_EQ(DoCommand(MenuCommand{}), 0);
        EXPECT_EQ(DoScrollSlower(), 0);
        ASSERT_EQ(faults.Count(), 2);
        EXPECT_NE(faults.Faults()[0].find("DoCommand"), std::string::npos) << faults.Faults()[0];
        EXPECT_NE(faults.Faults()[1].find("DoScrollSlower"), std::string::npos) << faults.Faults()[1];
    }
}

// The colour pop-ups' last row steps the list's length; the length is put back at once.
void CycleColorList() {
    const SInt32 length = GetFoundationPref(FoundationPref::ColorListLength);
    GetOVColor(kColorListSwitch, nullptr, 0);
    SetFoundationPref(FoundationPref::ColorListLength, length);
}

// The foundation's own hooks: each one the program installs at start-up, and a call through one that is
// missing is a wiring fault rather than a quiet nothing.
TEST(LayerCalls, AFoundationHookNotInstalledIsAWiringFault) {
    struct Case {
        const char* name;
        void (*remove)();
        void (*reach)();
    };
    const Case cases[] = {
        {"the timer's step", [] { gMainTimerStep = nullptr; }, [] { RunMainTimerStep(); }},
        {"the arrow buttons' step", [] { gArrowFunction = nullptr; }, [] { PerformFunction(1); }},
        {"the colour menus", [] { gCheckColorMenu = nullptr; }, [] { CycleColorList(); }},
        {"the colour windows", [] { gCheckColorWindows = nullptr; }, [] { CycleColorList(); }},
        {"the wheel", [] { gMouseWheelHandler = nullptr; }, [] { (void)GetMouseWheelHandler(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InstallLayerHooks();
        c.remove();
        WiringFaultCatcher faults;
        c.reach();
        EXPECT_EQ(faults.Count(), 1);
    }
    InstallLayerHooks();
    WiringFaultCatcher none;
    (void)GetMouseWheelHandler();
    EXPECT_EQ(none.Count(), 0) << "installed, the hooks are quiet";
}

} // namespace
