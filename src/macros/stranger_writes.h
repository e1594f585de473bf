// What a command run by a document's link or by a running macro may write: every file it writes, replaces
// or adds, and every stored set, waits for the operator's consent, asked in a question that names what
// will be written and where; a line the operator typed writes at once.
#pragma once

#include <string>

struct MacroStruct;

// Whether the command now running is a stranger's: a link's action or a running macro, rather than a line
// the operator typed (the command window, the stored command line).
bool StrangerRunsCommand(const MacroStruct* macro);

// "in the folder "Pictures"": where a file of `folder` (a path ending in '/') goes, named for the operator.
std::string InFolderNamed(const std::string& folder);

// Whether the write may go ahead: at once for the operator's own line; otherwise the question "A link (or
// A macro) wants to <act>[, <replacing>] - <ask>" with Cancel the default, so that only a click on OK
// agrees, and Escape at it also stops the macro. `act` names what is written and where ("save the script
// as "Talk.txt" among your scripts"), `replacing` says what it replaces, empty when nothing. UTF-8, shown
// as it is; a name too long for the question is shortened in its middle (QuotedName).
bool OperatorLetsWrite(const std::string& act, const std::string& replacing, MacroStruct* macro,
                       const char* ask = "save it?");

// Whether a stranger may change a setting that outlives the program (where files go, whether the settings
// are saved at quit): at once for the operator's own line; otherwise the same question, "A macro wants to
// <act> - <ask>", with Cancel the default. Agreed, the change is the operator's and is kept at quit; every
// other setting a stranger's command changes holds for the session only (prefs/strangers_settings.h).
bool OperatorLetsKeepSetting(const std::string& act, MacroStruct* macro, const char* ask = "allow it?");
// Whether the operator agreed to the setting the command now running changes (set by the above).
extern bool gSettingAgreed;

// `name` in double quotes, shortened in its middle to at most `most` bytes of UTF-8.
std::string QuotedName(const std::string& name, size_t most = 80);
