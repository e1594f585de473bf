// Pixel jobs split across the helper threads: every part runs once, on no more threads than there are
// parts, the call returns only when all are done, a job started from within a part stays on its thread,
// the parts follow the cores the process may use, and helpers that do not run hold no part back.
#include "platform/parallel_parts.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>
#include <utility>
#include <vector>

namespace {

struct Record {
    std::vector<std::atomic<int>> runs = std::vector<std::atomic<int>>(8);
    std::vector<std::thread::id> threads = std::vector<std::thread::id>(8);
    std::atomic<int> partsSeen{0};
    std::atomic<int> nestedParts{0};
};

void Note(int part, int parts, void* context) {
    auto& record = *static_cast<Record*>(context);
    record.runs[size_t(part)].fetch_add(1);
    record.threads[size_t(part)] = std::this_thread::get_id();
    record.partsSeen = parts;
}

void Nest(int part, int parts, void* context) {
    Note(part, parts, context);
    auto& record = *static_cast<Record*>(context);
    RunInParallel(
        [](int, int inner, void* nested) { static_cast<Record*>(nested)->nestedParts.fetch_add(inner); },
        &record);
}

TEST(ParallelParts, EveryPartRunsOnceAndPartZeroOnTheCaller) {
    const int parts = ParallelParts();
    ASSERT_GE(parts, 1);
    ASSERT_LE(parts, 4);
    for (int job = 0; job < 50; ++job) {
        Record record;
        RunInParallel(&Note, &record);
        EXPECT_EQ(record.partsSeen.load(), parts);
        std::set<std::thread::id> threads;
        for (int part = 0; part < 8; ++part) {
            EXPECT_EQ(record.runs[size_t(part)].load(), part < parts ? 1 : 0) << "part " << part;
            if (part < parts) threads.insert(record.threads[size_t(part)]);
        }
        // Helpers take the parts they come to first; the caller takes the rest.
        EXPECT_LE(int(threads.size()), parts);
        EXPECT_EQ(record.threads[0], std::this_thread::get_id()) << "part 0 runs on the caller's thread";
    }
}

TEST(ParallelParts, AJobWithinAPartRunsWholeThere) {
    Record record;
    RunInParallel(&Nest, &record);
    // Each part ran a nested job of one part.
    EXPECT_EQ(record.nestedParts.load(), ParallelParts());
}

// The parts follow the cores the process may run on, at most four.
TEST(ParallelParts, APartForEachCoreTheProcessMayUseUpToFour) {
    const std::pair<int, int> cases[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {16, 4}, {0, 1}};
    for (const auto& [cores, parts] : cases)
        EXPECT_EQ(PartsForCores(cores), parts) << cores << " cores";
    for (const int cores : {1, 2, 3}) {
        UseFakeAllowedCores(cores);
        EXPECT_EQ(ParallelParts(), cores);
        Record record;
        RunInParallel(&Note, &record);
        EXPECT_EQ(record.partsSeen.load(), cores);
        for (int part = 0; part < 8; ++part)
            EXPECT_EQ(record.runs[size_t(part)].load(), part < cores ? 1 : 0)
                << cores << " cores, part " << part;
    }
    UseFakeAllowedCores(0);
}

// Helpers that the system does not schedule hold no part back: the caller runs every part itself, and
// the helpers that wake later take nothing of a job that is done.
TEST(ParallelParts, HelpersThatDoNotRunLeaveTheirPartsToTheCaller) {
    UseFakeAllowedCores(4);
    HoldParallelHelpers(true);
    for (int job = 0; job < 20; ++job) {
        Record record;
        RunInParallel(&Note, &record);
        for (int part = 0; part < 4; ++part) {
            EXPECT_EQ(record.runs[size_t(part)].load(), 1) << "part " << part;
            EXPECT_EQ(record.threads[size_t(part)], std::this_thread::get_id()) << "part " << part;
        }
    }
    HoldParallelHelpers(false);
    Record record;
    RunInParallel(&Note, &record);
    for (int part = 0; part < 4; ++part)
        EXPECT_EQ(record.runs[size_t(part)].load(), 1) << "part " << part << " once the helpers run again";
    UseFakeAllowedCores(0);
}

} // namespace
