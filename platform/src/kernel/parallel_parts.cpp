// The helper threads of pixel jobs: made once, they sleep on a condition variable between jobs. A job is a
// generation number; each helper runs its part of the newest generation and counts itself done.
#include "platform/parallel_parts.h"

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace {

constexpr int kMostParts = 4;

// Set on a thread running a part: a job started from within a part runs there whole.
thread_local bool tInJob = false;

int ChooseParts() {
    if (const char* text = std::getenv("ORVALIS_PIXEL_THREADS")) {
        const int asked = std::atoi(text);
        if (asked >= 1) return std::min(asked, kMostParts);
    }
    const unsigned cores = std::thread::hardware_concurrency();
    return int(std::clamp(cores, 1u, unsigned(kMostParts)));
}

class Helpers {
  public:
    explicit Helpers(int parts) : parts_(parts) {
        for (int part = 1; part < parts_; ++part)
            threads_[part] = std::thread([this, part] { Serve(part); });
    }
    ~Helpers() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (int part = 1; part < parts_; ++part)
            threads_[part].join();
    }
    Helpers(const Helpers&) = delete;
    Helpers& operator=(const Helpers&) = delete;

    int Parts() const { return parts_; }

    void Run(ParallelPart work, void* context) {
        {
            const std::lock_guard lock(mutex_);
            work_ = work;
            context_ = context;
            pending_ = parts_ - 1;
            ++generation_;
        }
        wake_.notify_all();
        work(0, parts_, context);
        std::unique_lock lock(mutex_);
        done_.wait(lock, [this] { return pending_ == 0; });
    }

  private:
    void Serve(int part) {
        tInJob = true;
        unsigned long seen = 0;
        for (;;) {
            ParallelPart work = nullptr;
            void* context = nullptr;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
                if (stopping_) return;
                seen = generation_;
                work = work_;
                context = context_;
            }
            work(part, parts_, context);
            bool last = false;
            {
                const std::lock_guard lock(mutex_);
                last = --pending_ == 0;
            }
            if (last) done_.notify_one();
        }
    }

    const int parts_;
    std::thread threads_[kMostParts];
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    ParallelPart work_ = nullptr;
    void* context_ = nullptr;
    int pending_ = 0;
    unsigned long generation_ = 0;
    bool stopping_ = false;
};

std::mutex gJobs; // one job at a time, whichever thread asks

Helpers& TheHelpers() {
    static Helpers helpers(ChooseParts());
    return helpers;
}

} // namespace

int ParallelParts() {
    return TheHelpers().Parts();
}

void RunInParallel(ParallelPart work, void* context) {
    Helpers& helpers = TheHelpers();
    if (helpers.Parts() == 1 || tInJob) {
        work(0, 1, context);
        return;
    }
    const std::lock_guard job(gJobs);
    tInJob = true;
    helpers.Run(work, context);
    tInJob = false;
}
