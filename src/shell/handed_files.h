// Files another start of the program hands over or another program drops on a window: opened at once in
// edit mode, kept for the end of a show while the text scrolls and for the answer while a question or dialog
// is up; a start with no file brings the program's window forward.
#pragma once

#include "platform/address_list.h"

#include <string>
#include <vector>

// The files (absolute UTF-8 paths) another start handed over, none when it was started with none.
void TakeHandedFiles(const std::vector<std::string>& files);
// The files (absolute UTF-8 paths) dropped on one of the program's windows: they open as handed files do,
// from the timer once the drop is over (a question they ask must not run inside the drop), or wait for the
// end of the show, named as handed files are. Of a drop of very many, the first few open and a message
// says so; the addresses refused are said, by then too.
void TakeDroppedFiles(const std::vector<std::string>& files, const std::vector<RefusedAddress>& refused = {});
// Once the show has stopped and nothing modal is up, opens the files that waited for it, in the order
// they came, as the desktop's open request would.
void OpenFilesHandedDuringShow();
// The titles and the information strip name again what waits for the show to stop: the files handed over
// and the message held meanwhile.
void ShowWhatWaits();
