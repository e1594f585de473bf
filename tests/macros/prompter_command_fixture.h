// Command lines typed against an open prompter showing a short plain script: the prompter fixture with the
// program's command tables loaded.
#pragma once

#include "macros/command_lines.h"
#include "macros/macro_services.h"
#include "macros/macro_tables.h"

#include "prefs/live_preferences.h"
#include "scroll/prompter_fixture.h"

#include <string>

class PrompterCommandTest : public PrompterFixture {
  protected:
    void SetUp() override {
        PrompterFixture::SetUp();
        InitializeMacros();
        GetFunctions();
        GetParameters();
        SetPref(gLivePreferences, kPrefStyledText, 0);
        UsePlainOutput();
        OpenAt(Rect{100, 100, 500, 700});
        SetScript("Read this aloud.");
    }
    static SInt32 Run(const std::string& line) { return ParseCommand(line.data(), SInt32(line.size())); }
};
