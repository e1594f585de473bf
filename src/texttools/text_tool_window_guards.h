// Set while a text tool window opens or closes, so that what that sets off does not open or close it
// again; and while a window runs the Return key's action, so that the action is not run twice.
#pragma once

extern bool gFindReplaceRunningReturn;
extern bool gFindStyleRunningReturn;
extern bool gSearchDictRunningReturn;
