// The program's own layers handing the lower ones what they call upwards: the main timer's step, what the
// dialogs' arrow buttons step, the text engine's clipboard reader, the prompter's picture area, the keyword
// lists and the Font menu, where the windows of the window references live, and where each tool window
// keeps its records and what its arrow buttons do.
#pragma once

// Installs every hook; start-up calls it first, and so do the test programs before their first test.
// Installing twice changes nothing.
void InstallLayerHooks();
