// A save never writes over a change another program made to the script's file unasked: the file's stamp is
// kept when the script is read from it or written to it, and a save that finds the file changed asks first;
// a change made while the new file is being written is found as it takes the old one's place, and asked of.
#pragma once

#include "platform/file_io.h"
#include "platform/held_folders.h"

#include <string>

// The script's file as this program last read or wrote it.
struct KnownScriptFile {
    std::string path;
    FileStamp stamp;
    // The file the name led to then: the name itself, or the file its symbolic links end at.
    std::string leadsTo;
    // The folder of that file, held since (a save reaches it however names change), and the file's name in
    // it.
    FolderHold folder = 0;
    std::string name = {};
    bool operator==(const KnownScriptFile&) const = default;
};
extern KnownScriptFile gKnownScriptFile;

// Where a save writes: a name in a folder held for the save (the known file's folder, as it was when the
// script was read from it or last written there; for another name, the folder the name leads to now).
struct SaveTarget {
    FolderHold folder = 0;
    std::string folderPath; // where the folder was looked for, used only when it could not be held
    std::string name;
    // The name where the new file goes, reached through the held folder.
    std::string Path() const;
    // Where the name leads now, when another program made it lead somewhere else than this target (a link
    // put in place of the file or of a folder on its way, or a folder renamed); empty otherwise.
    std::string elsewhere;
};
// The target a save of `path` writes (a hold of its own, let go by LetFolderGo).
SaveTarget TargetOfSave(const std::string& path);

// Whether the file at `path` is no longer what `known` saw: another size or time of writing, another file
// under the name (one replaced by a rename), or none. False for a path this program did not read or write.
bool ChangedOnDisk(const KnownScriptFile& known, const std::string& path);

// The script was read from `path`, or written there (into `target`), the file's stamp being `stamp` (taken
// before the read, or of the new file before it took the name, so that a change made meanwhile counts as
// one); it has no file any more.
void NoteScriptFileRead(const std::string& path, const FileStamp& stamp, const SaveTarget* target = nullptr);
void ForgetScriptFile();

// Before a save writes `path`: write it (unchanged, or the operator chose Replace), write nothing (Cancel,
// the default), or read the other program's version in instead (Reload). *accepted is the file the answer
// to write was given for, which the save may then replace, and only that one (a change made meanwhile is
// asked of again, AskAboutChange): the file as this program last read or wrote it, as it stood when the
// question came, or whatever stands under a name this program does not know (a new name, a copy).
enum class ChangedFileAnswer { kWrite, kCancel, kReload };
// The question's text (item 6 of its items), which says what became of the file.
constexpr SInt16 kChangedOnDiskTextItem = 6;
ChangedFileAnswer AskBeforeWritingOverChange(const std::string& path, const SaveTarget& target,
                                             FileStamp* accepted);
// The question itself, for a file another program changed, replaced or removed: a removed one is said to be
// removed, and offers to write it again or not. A name another program made a symbolic link to another file
// (or whose folder another program moved, or made a link to another folder) is said to lead there, and
// Replace puts the script into the target, the folder it was read from as that folder is, in place of
// whatever stands under its name there (a link included), never into the file a link leads to. *accepted
// as above: the name in the target as it stood when asked.
ChangedFileAnswer AskAboutChange(const std::string& path, const SaveTarget& target, FileStamp* accepted);
