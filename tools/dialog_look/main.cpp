// The text format dialogs, the special attribute dialog, the name dialog, the macro message and the letter
// points shown one after another in the running program, for a person (or a screenshot script) to look at.
// Before each it prints the dialog's name; closing a dialog (Escape cancels it) brings the next. It quits
// after the last.
#include "foundation/app_paths.h"
#include "foundation/color_dialog.h"
#include "macros/macro_dialog.h"
#include "platform/application.h"
#include "platform/pstring.h"
#include "platform/resources.h"
#include "scroll/bookmarks.h"
#include "scroll/scroll_engine.h"
#include "scroll/scroll_windows.h"
#include "scroll/style_code_dialog.h"
#include "scroll/text_format_dialogs.h"
#include "session/session_globals.h"
#include "shell/startup.h"
#include "texttools/letter_points.h"

#include "../support/program_resources.h"
#include "session/prompter_calls.h"

#include <cstdio>
#include <string>

namespace {

void Announce(const char* name) {
    std::printf("showing %s\n", name);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    InitPlatform(argc, argv);
    if (!OpenProgramResources()) return 1;
    if (!StartUp()) return 1;
    Announce("size");
    DoSizeDialog(ScrollWindow(), 0);
    Announce("spacing");
    DoSpacingDialog(ScrollWindow());
    Announce("mark");
    GetMarkCharacter();
    Announce("special");
    Str255 code;
    GetSpecialAttribute(code);
    Announce("name");
    Str255 name;
    SetPString(name, "\\b1 \\fs24 Welcome");
    GetFontSetName(name, 195);
    Announce("colour");
    RGBColor color{0xFFFF, 0x8080, 0};
    GetColorDialog(1, &color);
    Announce("macro message");
    Str255 message, answer;
    SetPString(message, "Ready to roll the next segment?");
    SetPString(answer, "Segment two");
    DoMacroDialog(3, message, answer, 0, nullptr);
    Announce("letter points");
    LetterValues points{};
    for (size_t n = 0; n < points.size(); ++n)
        points[n] = UInt8(GetCharacterValue(1, UInt8('A' + n)));
    std::string setName = "Letter Game";
    DoLetterPointsDialog(&points, &setName);
    Announce("done");
    ShutdownPlatform();
    return 0;
}
