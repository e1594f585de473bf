// Where a file name that a document, a link, a file of settings or a macro gives may lead: into the
// document's own folder and the program's own folders, never elsewhere on the disk.
#pragma once

#include "foundation/app_paths.h"

#include <string>

// The program's own folders: the folder that holds the program and the support folders beside it, the
// user's copies of those, the media folders chosen in the preferences and the instructions' folder; not
// the user's desktop, documents or media folders.
bool IsProgramFolderSlot(AppPathSlot slot);

// Whether the full path (UTF-8) lies inside `home` (a folder; empty for none) or one of the program's own
// folders once "..", "." and symbolic links in it are resolved.
bool IsInsideReach(const std::string& path, const std::string& home);

enum class Reach { kFound, kNotFound, kRefused };

// The file a given name means (UTF-8). A name without a folder is looked for in `home` and then in each
// of the program's own folders; a name with folders in it is taken from `home` (or, failing that, from
// one of the program's own folders) and a full path as it is. kFound sets *path to the file; kRefused
// means the name leads outside those folders (a full path elsewhere, "..", or a link out of them) and
// nothing of it is to be read; kNotFound that no such file is within reach.
Reach FindFileInReach(const std::string& name, const std::string& home, std::string* path);

// The message for a name refused by FindFileInReach, in the user's words: `what` says what named it
// ("The link", "The overlay picture"). Mac Roman in, Mac Roman out.
std::string OutOfReachMessage(const std::string& what, const std::string& name);

// The folder a script's relative names (its links' files, its music, its pictures) are read against: the
// folder of the file the script's name leads to, so that a script opened through a symbolic link finds the
// files standing beside the script itself. gOutPath when no script is named or its name is no link.
std::string ScriptHome();
// The same for the script `name` in `folder`: the folder of the file it leads to, or `folder`.
std::string ScriptHomeOf(const std::string& folder, const std::string& name);
// Where ScriptHome learns the name of the script in gOutPath; installed once at start-up.
using ScriptNameSource = const std::string& (*)();
void SetScriptNameSource(ScriptNameSource source);
