// The question asked before the macro editor's text with changes not saved would be lost as the editor
// closes: by its close box, Ctrl+W, the key that closes every window, or quitting.
#pragma once

// Asks, when the macro editor's text has changes not saved, whether to save them, and saves when asked to:
// true when the editor may close (nothing to save, saved, or Don't Save), false on Cancel or a failed save.
bool ReadyToCloseMacroEditor();
