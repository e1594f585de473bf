// Whole-file reads and atomic replacement.
#include "platform/file_io.h"
#include "platform/file_replacement.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace {

std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(FileIO, AtomicWriteReplacesWholeFilesAndCleansUpOnFailure) {
    TempDir dir;
    std::string path = dir.File("out.bin");
    ASSERT_EQ(WriteFileAtomically(path, std::vector<UInt8>{1, 2, 3, 4}), noErr);
    ASSERT_EQ(WriteFileAtomically(path, std::vector<UInt8>{9}), noErr);
    std::vector<UInt8> back;
    ASSERT_EQ(ReadWholeFile(path, back), noErr);
    EXPECT_EQ(back, std::vector<UInt8>{9});

    // A folder in the way: the rename fails, the old entry stays and no temporary file is left.
    std::filesystem::create_directories(dir.File("blocked/inside"));
    EXPECT_NE(WriteFileAtomically(dir.File("blocked"), std::vector<UInt8>{1}), noErr);
    EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"blocked", "out.bin"}));

    EXPECT_EQ(WriteFileAtomically(dir.File("missing/out.bin"), std::vector<UInt8>{1}), dirNFErr);
    EXPECT_EQ(ReadWholeFile(dir.File("nothing"), back), fnfErr);
    EXPECT_TRUE(back.empty());
}

// Each step fails once with the error the disk would give, the old file and the folder stay as they were,
// and the next write goes through; a skipped count lets earlier steps of the same kind pass.
TEST(FileIO, InjectedFaultFailsOneStepOfAnAtomicWriteAndLeavesTheOldFile) {
    TempDir dir;
    const std::string path = dir.File("out.bin");
    const std::vector<UInt8> old{1, 2, 3, 4, 5, 6};
    ASSERT_EQ(WriteFileAtomically(path, old), noErr);
    struct Case {
        FileFaultStep step;
        OSErr expected;
    };
    for (const Case& c : {Case{FileFaultStep::kOpen, permErr}, Case{FileFaultStep::kWrite, dskFulErr},
                          Case{FileFaultStep::kSync, ioErr}, Case{FileFaultStep::kRename, permErr}}) {
        SCOPED_TRACE(int(c.step));
        InjectFileFault(c.step);
        EXPECT_EQ(WriteFileAtomically(path, std::vector<UInt8>{9, 9, 9, 9}), c.expected);
        EXPECT_FALSE(FileFaultPending());
        std::vector<UInt8> back;
        ASSERT_EQ(ReadWholeFile(path, back), noErr);
        EXPECT_EQ(back, old);
        EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"out.bin"}) << "no temporary file is left";

        // The fault fires once; a skip lets the first matching step pass.
        ASSERT_EQ(WriteFileAtomically(path, old), noErr);
        InjectFileFault(c.step, 1);
        ASSERT_EQ(WriteFileAtomically(dir.File("other.bin"), std::vector<UInt8>{7}), noErr);
        EXPECT_TRUE(FileFaultPending());
        EXPECT_EQ(WriteFileAtomically(path, std::vector<UInt8>{8}), c.expected);
        ASSERT_EQ(ReadWholeFile(path, back), noErr);
        EXPECT_EQ(back, old);
        ASSERT_EQ(DeleteFile(dir.File("other.bin")), noErr);
    }

    // A cleared fault never fires.
    InjectFileFault(FileFaultStep::kRename);
    ClearFileFaults();
    EXPECT_FALSE(FileFaultPending());
    EXPECT_EQ(WriteFileAtomically(path, std::vector<UInt8>{3}), noErr);
}

// A save that keeps a backup copies the old file to the backup and never moves it away: whichever step fails
// (the new file's open, write or sync, the copy's, or either rename), the file still holds the old bytes or
// the new ones, the backup is the older backup or the old file, and nothing temporary is left.
TEST(FileIO, SavingWithABackupLeavesTheOldOrTheNewFileAtEveryStep) {
    TempDir dir;
    const std::string path = dir.File("talk.macro");
    const std::string backup = path + ".bak";
    const std::vector<UInt8> older{1}, old{2, 2}, fresh{3, 3, 3};
    struct Case {
        FileFaultStep step;
        int skip;
    };
    const Case cases[] = {{FileFaultStep::kOpen, 0},   {FileFaultStep::kOpen, 1},  {FileFaultStep::kWrite, 0},
                          {FileFaultStep::kWrite, 1},  {FileFaultStep::kSync, 0},  {FileFaultStep::kSync, 1},
                          {FileFaultStep::kRename, 0}, {FileFaultStep::kRename, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << int(c.step) << " after " << c.skip);
        ASSERT_EQ(WriteFileAtomically(backup, older), noErr);
        ASSERT_EQ(WriteFileAtomically(path, old), noErr);
        InjectFileFault(c.step, c.skip);
        EXPECT_NE(WriteFileKeepingBackup(path, fresh, backup), noErr);
        std::vector<UInt8> now, kept;
        ASSERT_EQ(ReadWholeFile(path, now), noErr);
        ASSERT_EQ(ReadWholeFile(backup, kept), noErr);
        EXPECT_EQ(now, old) << "a failed save leaves the old file";
        EXPECT_TRUE(kept == older || kept == old);
        EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"talk.macro", "talk.macro.bak"}));
        ClearFileFaults();
    }

    ASSERT_EQ(WriteFileKeepingBackup(path, fresh, backup), noErr);
    std::vector<UInt8> now, kept;
    ASSERT_EQ(ReadWholeFile(path, now), noErr);
    ASSERT_EQ(ReadWholeFile(backup, kept), noErr);
    EXPECT_EQ(now, fresh);
    EXPECT_EQ(kept, old);
    // No old file: no backup is made, and an older one is left alone.
    ASSERT_EQ(WriteFileKeepingBackup(dir.File("new.macro"), fresh, dir.File("new.macro.bak")), noErr);
    EXPECT_FALSE(FileExists(dir.File("new.macro.bak")));
}

std::vector<UInt8> Bytes(const std::string& path) {
    std::vector<UInt8> bytes;
    ReadWholeFile(path, bytes);
    return bytes;
}

// A save writes where the file is: through a symbolic link (one relative to its folder, one into another
// folder by its whole path, a chain of two) every writer puts the new bytes into the file the link leads
// to, the link stays the link it was, and nothing of the save is left beside either; a backup lies beside
// the link. A link whose file is gone gets it written; links that lead round in a circle write nothing.
TEST(FileIO, EveryWriterWritesThroughASymbolicLinkAndKeepsTheLink) {
    using Write = std::function<OSErr(const std::string& path, const std::vector<UInt8>& bytes)>;
    const struct {
        const char* what;
        Write write;
        bool backup;
    } writers[] = {
        {"atomically",
         [](const std::string& p, const std::vector<UInt8>& b) { return WriteFileAtomically(p, b); }, false},
        {"clearing leftovers",
         [](const std::string& p, const std::vector<UInt8>& b) { return WriteFileClearingLeftovers(p, b); },
         false},
        {"keeping a backup",
         [](const std::string& p, const std::vector<UInt8>& b) {
             return WriteFileKeepingBackup(p, b, p + ".bak");
         },
         true},
        {"beside, then renamed",
         [](const std::string& p, const std::vector<UInt8>& b) {
             std::string temp;
             const OSErr err = WriteFileBeside(p, b, temp);
             return err != noErr ? err : RenameFile(temp, p);
         },
         false},
        {"beside, then put in place unless changed",
         [](const std::string& p, const std::vector<UInt8>& b) {
             const FileStamp seen = StampOfFile(p);
             std::string temp;
             bool replaced = false;
             OSErr err = WriteFileBeside(p, b, temp);
             if (err == noErr) err = ReplaceFileIfUnchanged(temp, p, seen, &replaced);
             if (err != noErr) return err;
             return replaced ? OSErr(noErr) : OSErr(ioErr);
         },
         false},
    };
    const struct {
        const char* what;
        std::vector<std::pair<std::string, std::string>> links; // name in "mine", what it leads to
        std::string file;                                       // the file the first link leads to
    } shapes[] = {
        {"relative", {{"news.txt", "real.txt"}}, "mine/real.txt"},
        {"into another folder", {{"news.txt", "@/shared/news.txt"}}, "shared/news.txt"},
        {"a chain", {{"news.txt", "step.txt"}, {"step.txt", "../shared/real.txt"}}, "shared/real.txt"},
    };
    const std::vector<UInt8> old{'o', 'l', 'd'}, fresh{'n', 'e', 'w', '!'};
    for (const auto& writer : writers)
        for (const auto& shape : shapes)
            for (const bool fileThere : {true, false}) {
                SCOPED_TRACE(testing::Message()
                             << writer.what << ", " << shape.what << (fileThere ? "" : ", the file gone"));
                TempDir dir;
                std::filesystem::create_directories(dir.File("mine"));
                std::filesystem::create_directories(dir.File("shared"));
                std::vector<std::string> mine;
                for (const auto& [name, to] : shape.links) {
                    const std::string target = to.starts_with("@") ? dir.path() + to.substr(1) : to;
                    std::filesystem::create_symlink(target, dir.File("mine/" + name));
                    mine.push_back(name);
                }
                if (fileThere) {
                    ASSERT_EQ(WriteFileAtomically(dir.File(shape.file), old), noErr);
                }
                const std::string link = dir.File("mine/news.txt");
                const std::string leadsTo = std::filesystem::read_symlink(link).string();

                ASSERT_EQ(writer.write(link, fresh), noErr);
                EXPECT_TRUE(std::filesystem::is_symlink(link)) << "the link stays a link";
                EXPECT_EQ(std::filesystem::read_symlink(link).string(), leadsTo);
                EXPECT_EQ(Bytes(dir.File(shape.file)), fresh) << "the file it leads to holds the new bytes";
                if (writer.backup && fileThere) {
                    EXPECT_EQ(Bytes(link + ".bak"), old) << "the backup beside the link";
                    mine.push_back("news.txt.bak");
                }
                if (shape.file.starts_with("mine/")) mine.push_back("real.txt");
                std::sort(mine.begin(), mine.end());
                EXPECT_EQ(Names(dir.File("mine")), mine) << "nothing else beside the link";
                if (shape.file.starts_with("shared/")) {
                    EXPECT_EQ(Names(dir.File("shared")),
                              std::vector<std::string>{std::filesystem::path(shape.file).filename()});
                }
            }

    TempDir dir;
    std::filesystem::create_symlink("b.txt", dir.File("a.txt"));
    std::filesystem::create_symlink("a.txt", dir.File("b.txt"));
    for (const auto& writer : writers) {
        SCOPED_TRACE(writer.what);
        EXPECT_NE(writer.write(dir.File("a.txt"), fresh), noErr);
        EXPECT_TRUE(std::filesystem::is_symlink(dir.File("a.txt")));
        EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"a.txt", "b.txt"}));
    }
}

// The new copy takes the file's place only while the file there is the one the save was told of: one
// written to, replaced or removed since, or one come where there was none, stays as it is, and so does the
// copy, for the caller to ask about; the file as it was is replaced, and so is nothing by nothing.
TEST(FileIO, ACopyReplacesTheFileOnlyWhileItIsTheOneTheSaveWasToldOf) {
    const struct {
        const char* what;
        bool fileBefore;
        std::function<void(const std::string& path)> meanwhile;
        bool replaced;
    } cases[] = {
        {"left alone", true, [](const std::string&) {}, true},
        {"none there, and still none", false, [](const std::string&) {}, true},
        {"a line added", true, [](const std::string& p) { std::ofstream(p, std::ios::app) << "and more"; },
         false},
        {"replaced by a rename", true,
         [](const std::string& p) {
             std::ofstream(p + ".other") << "theirs";
             std::filesystem::rename(p + ".other", p);
         },
         false},
        {"removed", true, [](const std::string& p) { std::filesystem::remove(p); }, false},
        {"one come where none was", false, [](const std::string& p) { std::ofstream(p) << "theirs"; }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string path = dir.File("news.txt");
        if (c.fileBefore) {
            ASSERT_EQ(WriteFileAtomically(path, std::vector<UInt8>{'o', 'l', 'd'}), noErr);
        }
        const FileStamp seen = StampOfFile(path);
        std::string temp;
        ASSERT_EQ(WriteFileBeside(path, std::vector<UInt8>{'n', 'e', 'w'}, temp), noErr);
        c.meanwhile(path);
        const std::vector<UInt8> there = Bytes(path);
        const bool wasThere = FileExists(path);
        bool replaced = !c.replaced;
        ASSERT_EQ(ReplaceFileIfUnchanged(temp, path, seen, &replaced), noErr);
        EXPECT_EQ(replaced, c.replaced);
        if (c.replaced) {
            EXPECT_EQ(Bytes(path), (std::vector<UInt8>{'n', 'e', 'w'}));
            EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"news.txt"}) << "nothing left beside it";
        } else {
            EXPECT_EQ(FileExists(path), wasThere);
            EXPECT_EQ(Bytes(path), there) << "the other program's file stays";
            EXPECT_EQ(Bytes(temp), (std::vector<UInt8>{'n', 'e', 'w'})) << "and so does the copy";
        }
    }
}

} // namespace

// A save cut short between its write and its rename leaves its copy; the writers that clear leftovers take
// away only copies of their own file's name (six letters or digits after ".saving-", plain files), once
// their next save is whole.
TEST(FileIO, WhatASaveCutShortLeavesGoesAtTheNextSaveThatClearsIt) {
    TempDir dir;
    const std::string path = dir.File("Show.queue");
    ASSERT_EQ(WriteFileAtomically(path, std::vector<UInt8>{1}), noErr);
    InjectFileFault(FileFaultStep::kEndBeforeRename);
    EXPECT_EQ(WriteFileAtomically(path, std::vector<UInt8>{2}), ioErr);
    std::vector<std::string> names = Names(dir.path());
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0], "Show.queue");
    EXPECT_EQ(names[1].rfind("Show.queue.saving-", 0), 0u) << names[1];
    std::vector<UInt8> back;
    ASSERT_EQ(ReadWholeFile(path, back), noErr);
    EXPECT_EQ(back, std::vector<UInt8>{1}) << "the file as it was";

    const std::vector<std::string> others = {"Show.queue.saving-short", "Show.queue.saving-Ab_2Cd",
                                             "Other.queue.saving-Ab12Cd", "Show.queue.saving-Ab12Cd.txt"};
    for (const std::string& other : others)
        ASSERT_EQ(WriteFileAtomically(dir.File(other), std::vector<UInt8>{0}), noErr);
    std::filesystem::create_directory(dir.File("Show.queue.saving-Folder"));
    ASSERT_EQ(WriteFileClearingLeftovers(path, std::vector<UInt8>{3}), noErr);
    ASSERT_EQ(ReadWholeFile(path, back), noErr);
    EXPECT_EQ(back, std::vector<UInt8>{3});
    std::vector<std::string> expected = others;
    expected.push_back("Show.queue");
    expected.push_back("Show.queue.saving-Folder");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Names(dir.path()), expected);
}

// A name that leaves no room for the copy a save writes beside it is refused as a name, in words.
TEST(FileIO, ANameTooLongForTheSavesCopyIsSaidToBeTooLong) {
    TempDir dir;
    for (const size_t length : {size_t(242), size_t(255)}) {
        SCOPED_TRACE(length);
        const std::string path = dir.File(std::string(length, 'n'));
        EXPECT_EQ(WriteFileAtomically(path, std::vector<UInt8>{1}), bdNamErr);
        EXPECT_TRUE(Names(dir.path()).empty());
    }
    EXPECT_NE(std::string(DescribeFileError(bdNamErr)).find("name is too long"), std::string::npos);
    EXPECT_EQ(WriteFileAtomically(dir.File(std::string(241, 'n')), std::vector<UInt8>{1}), noErr);
}
