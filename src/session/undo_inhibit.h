// Whether the edit being made is one the program makes itself (hypertext drawing, text flow, find-all,
// merging), which Undo does not take back.
#pragma once

// While set, storing what an edit changes for Undo does nothing.
extern bool gInhibitUndo;
