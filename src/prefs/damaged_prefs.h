// Keeping a damaged preference file beside the new one, so that what it held is never lost, and telling
// the user about it once.
#pragma once

#include <map>
#include <string>

// The copy kept of each damaged file this run (path to kept name, Mac Roman): one copy per file holds the
// file as it was before anything in it was replaced.
using DamagedCopies = std::map<std::string, std::string>;
extern DamagedCopies gDamagedCopiesKept;

// Gives the damaged file a name of its own in its folder: "<name> (damaged)", or "(damaged 2)" and so on
// when that is taken, by a copy. With emptyIt the file itself is then emptied (it cannot be used at all,
// and a new one is made in its place); otherwise it stays in use. Names are Mac Roman; returns the kept
// file's name, or an empty string when it could not be kept (the file is then left alone).
std::string KeepDamagedPrefsFile(const std::string& folder, const std::string& name, bool emptyIt);

// Reports a file whose resource map cannot be read.
void ReportUnreadablePrefsFile(const std::string& name, const std::string& keptName);
