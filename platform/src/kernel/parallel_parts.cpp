// The helper threads of pixel jobs: made once, they sleep on a condition variable between jobs. A job is a
// generation number and a count of the parts taken; each thread, the caller's among them, takes the next
// part of the newest generation until none is left, and the caller waits only for parts a helper took.
#include "platform/parallel_parts.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>

namespace {

constexpr int kMostParts = 4;

// Set on a thread running a part: a job started from within a part runs there whole.
thread_local bool tInJob = false;

int fakeCores = 0;

// The cores the process may run on: its affinity mask, which a container, a task set or a busy machine's
// scheduler settings may make far smaller than the machine's count.
int AllowedCores() {
    if (fakeCores > 0) return fakeCores;
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) == 0) return std::max(CPU_COUNT(&set), 1);
    return int(std::max(std::thread::hardware_concurrency(), 1u));
}

int ChooseParts() {
    if (const char* text = std::getenv("ORVALIS_PIXEL_THREADS")) {
        const int asked = std::atoi(text);
        if (asked >= 1) return std::min(asked, kMostParts);
    }
    return PartsForCores(AllowedCores());
}

class Helpers {
  public:
    explicit Helpers(int parts) : parts_(parts) {
        for (int helper = 1; helper < parts_; ++helper)
            threads_[helper] = std::thread([this] { Serve(); });
    }
    ~Helpers() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (int helper = 1; helper < parts_; ++helper)
            threads_[helper].join();
    }
    Helpers(const Helpers&) = delete;
    Helpers& operator=(const Helpers&) = delete;

    int Parts() const { return parts_; }

    void Hold(bool held) {
        {
            const std::lock_guard lock(mutex_);
            held_ = held;
        }
        wake_.notify_all();
    }

    void Run(ParallelPart work, void* context) {
        unsigned long generation = 0;
        {
            const std::lock_guard lock(mutex_);
            work_ = work;
            context_ = context;
            // Part 0 is the caller's own, whichever helper wakes first.
            next_ = 1;
            finished_ = 0;
            generation = ++generation_;
        }
        wake_.notify_all();
        work(0, parts_, context);
        {
            const std::lock_guard lock(mutex_);
            ++finished_;
        }
        RunParts(generation);
        std::unique_lock lock(mutex_);
        done_.wait(lock, [this] { return finished_ == parts_; });
    }

  private:
    // Takes the next part of the generation, if any is left.
    bool Take(unsigned long generation, int* part, ParallelPart* work, void** context) {
        const std::lock_guard lock(mutex_);
        if (generation_ != generation || next_ >= parts_) return false;
        *part = next_++;
        *work = work_;
        *context = context_;
        return true;
    }

    void RunParts(unsigned long generation) {
        int part = 0;
        ParallelPart work = nullptr;
        void* context = nullptr;
        while (Take(generation, &part, &work, &context)) {
            work(part, parts_, context);
            bool last = false;
            {
                const std::lock_guard lock(mutex_);
                last = ++finished_ == parts_;
            }
            if (last) done_.notify_one();
        }
    }

    void Serve() {
        tInJob = true;
        unsigned long seen = 0;
        for (;;) {
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [&] { return stopping_ || (!held_ && generation_ != seen); });
                if (stopping_) return;
                seen = generation_;
            }
            RunParts(seen);
        }
    }

    const int parts_;
    std::thread threads_[kMostParts];
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    ParallelPart work_ = nullptr;
    void* context_ = nullptr;
    int next_ = 0;
    int finished_ = 0;
    unsigned long generation_ = 0;
    bool stopping_ = false;
    bool held_ = false;
};

std::mutex gJobs; // one job at a time, whichever thread asks
std::unique_ptr<Helpers> gHelpers;
// The helpers' parts, read without the lock (a part may ask): 0 until they are made.
std::atomic<int> gParts{0};

// Called with gJobs held.
Helpers& TheHelpers() {
    if (!gHelpers) {
        gHelpers = std::make_unique<Helpers>(ChooseParts());
        gParts = gHelpers->Parts();
    }
    return *gHelpers;
}

} // namespace

int PartsForCores(int cores) {
    return std::clamp(cores, 1, kMostParts);
}

int ParallelParts() {
    if (const int parts = gParts.load()) return parts;
    const std::lock_guard job(gJobs);
    return TheHelpers().Parts();
}

void RunInParallel(ParallelPart work, void* context) {
    if (tInJob) {
        work(0, 1, context);
        return;
    }
    const std::lock_guard job(gJobs);
    Helpers& helpers = TheHelpers();
    if (helpers.Parts() == 1) {
        work(0, 1, context);
        return;
    }
    tInJob = true;
    helpers.Run(work, context);
    tInJob = false;
}

void UseFakeAllowedCores(int cores) {
    const std::lock_guard job(gJobs);
    fakeCores = cores;
    gHelpers.reset();
    gParts = 0;
}

void HoldParallelHelpers(bool held) {
    const std::lock_guard job(gJobs);
    TheHelpers().Hold(held);
}
