// Where the open and save dialogs start: beside what the operator is working on, never among the program's
// own files.
#pragma once

#include <string>
#include <vector>

// The first of `wanted` that is a folder on disk and lies neither in nor under `own` (the program's own
// folder), else `documents` when it is a folder, else `home`. Empty entries are passed over.
std::string ChooseDialogFolder(const std::vector<std::string>& wanted, const std::string& own,
                               const std::string& documents, const std::string& home);

// The folder a dialog starts in, from the folder its kind of file asks for (empty: none) followed by the
// folder of the script on air, else the user's documents folder, else home.
std::string DialogStartFolder(const std::string& kindFolder = {});
// The same with the folders its kind of file asks for, the first that is one first.
std::string DialogStartFolder(const std::vector<std::string>& kindFolders);

// The folder scripts were last chosen from for a queue (Open into Queue, the queue dialog's Insert Script),
// where the next choice of scripts for a queue starts; empty until one was chosen.
extern std::string gQueueScriptsFolder;
