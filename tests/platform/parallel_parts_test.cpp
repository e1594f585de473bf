// Pixel jobs split across the helper threads: every part runs once, on as many threads as there are
// parts, the call returns only when all are done, and a job started from within a part stays on its thread.
#include "platform/parallel_parts.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>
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

TEST(ParallelParts, EveryPartRunsOnceOnItsOwnThread) {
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
        EXPECT_EQ(int(threads.size()), parts);
        EXPECT_EQ(record.threads[0], std::this_thread::get_id()) << "part 0 runs on the caller's thread";
    }
}

TEST(ParallelParts, AJobWithinAPartRunsWholeThere) {
    Record record;
    RunInParallel(&Nest, &record);
    // Each part ran a nested job of one part.
    EXPECT_EQ(record.nestedParts.load(), ParallelParts());
}

} // namespace
