// The calls the prompter and the features make upwards go through hooks the program installs at start-up:
// every one is installed, and one that is not fails the test that reaches it rather than quietly doing
// nothing (the program itself still answers a neutral value).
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
    const ShellCalls shell = gShellCalls;
    const PrompterCalls prompter = gPrompterCalls;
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
    gShellCalls = shell;
    gPrompterCalls = prompter;
}

} // namespace
