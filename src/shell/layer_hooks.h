// The program's own layers handing the lower ones what they call upwards: the main timer's step, the
// text engine's clipboard reader, the prompter's picture area, and where each tool window keeps its
// records and what its arrow buttons do.
#pragma once

// Installs every hook; start-up calls it first, and so do the test programs before their first test.
// Installing twice changes nothing.
void InstallLayerHooks();
