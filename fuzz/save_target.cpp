// A save through the folder the script was read from, while another program changes the names on its way:
// the input is a list of changes (the folder renamed, moved back, a link to another folder put in its place,
// the script's name made a link, a folder, a new file or nothing) made between the opening and the save, then
// after the operator's answer, then while the new copy is written. Whatever they are, the save writes only
// the script's name in the folder it was read from: the other folder and the files links lead to stay byte
// for byte as they were, and a save said to have replaced the name left the script's bytes there.
#include "support/fuzz_support.h"

#include "platform/file_io.h"
#include "platform/file_links.h"
#include "platform/file_replacement.h"
#include "platform/held_folders.h"
#include "shell/changed_on_disk.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string gRoot;

// What a folder holds: each name with its bytes, or where it leads for a link.
std::map<std::string, std::string> Contents(const std::string& folder) {
    std::map<std::string, std::string> held;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_symlink(error)) {
            held[name] = "link to " + fs::read_symlink(entry.path(), error).string();
        } else if (entry.is_regular_file(error)) {
            std::ifstream in(entry.path(), std::ios::binary);
            held[name] = std::string(std::istreambuf_iterator<char>(in), {});
        } else {
            held[name] = "folder";
        }
    }
    return held;
}

// One change another program makes, as its code says.
void Change(uint8_t code, fuzz::Input& input) {
    const std::string scripts = gRoot + "/scripts", name = scripts + "/news.txt";
    const std::string moved = gRoot + "/moved-" + std::to_string(code >> 3);
    std::error_code error;
    // The changes to the name are made in the script's own folder, never through a link to the other one.
    if ((code & 7) >= 2 && (code & 7) != 5 && fs::is_symlink(scripts, error)) return;
    switch (code & 7) {
    case 0:
        fs::rename(scripts, moved, error);
        break;
    case 1:
        if (!fs::exists(fs::symlink_status(scripts, error)))
            fs::create_directory_symlink(gRoot + "/other", scripts, error);
        break;
    case 2:
        ::unlink(name.c_str());
        fs::create_symlink(code & 8 ? gRoot + "/other/news.txt" : gRoot + "/victim.txt", name, error);
        break;
    case 3: {
        const std::span<const uint8_t> bytes = input.Piece();
        ::unlink(name.c_str());
        std::ofstream(name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        break;
    }
    case 4:
        ::unlink(name.c_str());
        break;
    case 5:
        fs::remove(scripts, error); // a link to the other folder goes; a folder only when empty
        fs::rename(moved, scripts, error);
        break;
    case 6:
        ::unlink(name.c_str());
        fs::create_directory(name, error);
        break;
    default:
        ::rmdir(name.c_str());
        break;
    }
}

void Changes(fuzz::Input& input) {
    for (uint8_t count = input.Byte() & 7; count > 0; --count)
        Change(input.Byte(), input);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::StartQuiet();
    (void)argc;
    (void)argv;
    gRoot = fuzz::ScratchPath("save_target");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    std::error_code error;
    fs::remove_all(gRoot, error);
    fs::create_directories(gRoot + "/scripts");
    fs::create_directories(gRoot + "/other");
    std::ofstream(gRoot + "/scripts/news.txt", std::ios::binary) << "Good evening.\n";
    std::ofstream(gRoot + "/other/news.txt", std::ios::binary) << "Their own news.\n";
    std::ofstream(gRoot + "/victim.txt", std::ios::binary) << "Someone else's file.\n";
    const auto others = Contents(gRoot + "/other");
    const auto victim = Contents(gRoot)["victim.txt"];

    // The script is read; another program changes names; the save finds its target and the operator
    // answers Replace for what stands there; more changes; the new copy is written; more changes; the
    // copy takes the name only if what stands there is still what the answer was given for.
    const std::string path = gRoot + "/scripts/news.txt";
    NoteScriptFileRead(path, StampOfFile(path));
    Changes(input);
    SaveTarget target = TargetOfSave(path);
    if (target.elsewhere.empty() && target.folder != 0) {
        // A name said to lead to the target does lead there.
        const fs::path now(FileNameLeadsTo(path));
        if (now.filename() != target.name || !FolderIsHeld(target.folder, now.parent_path().string()))
            __builtin_trap();
    }
    const FileStamp accepted = StampOfName(target.Path());
    Changes(input);
    const std::string mine = "Good evening, all.\n";
    std::string temp;
    bool replaced = false;
    if (WriteFileBesideName(target.Path(),
                            std::span(reinterpret_cast<const UInt8*>(mine.data()), mine.size()),
                            temp) == noErr) {
        Changes(input);
        if (ReplaceNameIfUnchanged(temp, target.Path(), accepted, &replaced) != noErr || !replaced)
            ::unlink(temp.c_str());
    }
    if (Contents(gRoot + "/other") != others || Contents(gRoot)["victim.txt"] != victim) __builtin_trap();
    if (replaced) {
        // Nothing changed the name since it was replaced: the script's bytes stand there.
        std::vector<UInt8> now;
        if (ReadWholeFile(target.Path(), now) != noErr || std::string(now.begin(), now.end()) != mine)
            __builtin_trap();
    }
    LetFolderGo(target.folder);
    ForgetScriptFile();
    return 0;
}
