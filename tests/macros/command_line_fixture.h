// Command lines run on the program's own command tables, as typed into the command window or read from a
// macro's line: the fixture loads the application's resources and the tables once per test.
#pragma once

#include "../foundation/app_resources.h"
#include "macros/command_lines.h"
#include "macros/macro_services.h"
#include "macros/macro_tables.h"

#include <string>

class CommandLineTest : public AppResources {
  protected:
    void SetUp() override {
        AppResources::SetUp();
        InitializeMacros();
        GetFunctions();
        GetParameters();
    }
    // The command the line ran, or what ParseCommand answers when it ran none.
    static SInt32 Run(const std::string& line) { return ParseCommand(line.data(), SInt32(line.size())); }
};
