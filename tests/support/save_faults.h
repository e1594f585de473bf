// A save run with each step of the disk failing in turn: the save must say it failed, and the folder it
// writes into must be as before (the old files whole, nothing half-written or temporary beside them; only
// a backup may already hold a copy of the file it backs up); a save without a fault then writes the new
// files.
#pragma once

#include "foundation/error_dialog.h"
#include "platform/file_io.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

struct SaveUnderFaults {
    const char* kind;
    std::string folder;
    // Which coming of each step fails: {0, 1, ...} for a save that writes more than one file (a backup, a
    // side file); a save with fewer steps of the kind than a skip asks for then saves.
    std::vector<int> skips;
    std::function<void()> writeOld;
    // True when the save says it saved.
    std::function<bool()> save;
    // How many messages a failed save gives through the error reporter.
    size_t messages;
    std::function<void()> expectSaved;
    // For a save that keeps its backup once the new files are in place: a step of that may fail with the
    // save done (and told once); checks the new files then. Empty: every failing step fails the save.
    std::function<void()> expectSavedWithoutBackup = {};
};

// Every plain file of the folder, by name, with its bytes.
inline std::map<std::string, std::string> FolderContents(const std::string& folder) {
    std::map<std::string, std::string> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (!entry.is_regular_file()) continue;
        std::vector<UInt8> bytes;
        ReadWholeFile(entry.path().string(), bytes);
        files[entry.path().filename().string()] = std::string(bytes.begin(), bytes.end());
    }
    return files;
}

// The folder after a failed save, with each backup ("Talk.txt.bak", "Talk.txt.bak.rsrc") that holds a copy
// of the old file it backs up taken as it was before.
inline std::map<std::string, std::string>
FolderAfterFailedSave(const std::string& folder, const std::map<std::string, std::string>& before) {
    std::map<std::string, std::string> after = FolderContents(folder);
    for (auto& [name, bytes] : after) {
        const size_t bak = name.find(".bak");
        const auto was = before.find(name);
        if (bak == std::string::npos || was == before.end()) continue;
        const auto original = before.find(name.substr(0, bak) + name.substr(bak + 4));
        if (original != before.end() && bytes == original->second) bytes = was->second;
    }
    return after;
}

inline void ExpectEveryFailedStepKeepsTheOldFiles(const SaveUnderFaults& s) {
    SCOPED_TRACE(s.kind);
    for (FileFaultStep step :
         {FileFaultStep::kOpen, FileFaultStep::kWrite, FileFaultStep::kSync, FileFaultStep::kRename})
        for (int skip : s.skips) {
            SCOPED_TRACE(testing::Message() << "step " << int(step) << " after " << skip);
            s.writeOld();
            const auto before = FolderContents(s.folder);
            ASSERT_FALSE(before.empty());
            ClearRecordedErrorMessages();
            InjectFileFault(step, skip);
            const bool saved = s.save();
            const bool fired = !FileFaultPending();
            ClearFileFaults();
            if (!fired) {
                ASSERT_GT(skip, 0) << "every save opens, writes, syncs and renames";
                EXPECT_TRUE(saved);
                continue;
            }
            EXPECT_EQ(RecordedErrorMessages().size(), s.messages);
            if (!saved) {
                EXPECT_EQ(FolderAfterFailedSave(s.folder, before), before);
                continue;
            }
            ASSERT_TRUE(s.expectSavedWithoutBackup) << "only keeping the backup may fail with the save done";
            s.expectSavedWithoutBackup();
            for (const auto& [name, bytes] : FolderContents(s.folder))
                EXPECT_EQ(name.find(".saving"), std::string::npos) << name << " is left behind";
        }
    s.writeOld();
    ClearRecordedErrorMessages();
    ASSERT_TRUE(s.save());
    EXPECT_TRUE(RecordedErrorMessages().empty());
    s.expectSaved();
}

// A save the program's end cut short between writing its new copy and renaming it over the file leaves that
// copy beside the file, the old files whole; the next save of the kind takes the copy away with its own
// and writes the new files.
inline void ExpectAKilledSavesLeftoverGoesAtTheNextSave(const SaveUnderFaults& s) {
    SCOPED_TRACE(s.kind);
    const auto leftovers = [&s] {
        std::vector<std::string> names;
        for (const auto& [name, bytes] : FolderContents(s.folder))
            if (name.find(".saving-") != std::string::npos) names.push_back(name);
        return names;
    };
    s.writeOld();
    const auto before = FolderContents(s.folder);
    InjectFileFault(FileFaultStep::kEndBeforeRename);
    s.save();
    ASSERT_FALSE(FileFaultPending()) << "the save renames a new copy into place";
    ClearFileFaults();
    ASSERT_FALSE(leftovers().empty()) << "the cut-short save left its new copies";
    auto after = FolderAfterFailedSave(s.folder, before);
    for (const auto& [name, bytes] : before)
        EXPECT_EQ(after[name], bytes) << name << " is kept whole";
    s.writeOld();
    ClearRecordedErrorMessages();
    ASSERT_TRUE(s.save());
    EXPECT_TRUE(RecordedErrorMessages().empty());
    s.expectSaved();
    EXPECT_TRUE(leftovers().empty()) << leftovers().front() << " is left for good";
}
