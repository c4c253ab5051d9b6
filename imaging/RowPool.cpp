/*
 * Hands one task at a time to blocked threads through a generation counter under one mutex.
 * RunErased publishes the call, runs worker 0's share itself and waits until running_ is 0, while
 * Serve sleeps until the generation differs from the one it last served. Runs must not overlap, as
 * they share call_, context_ and running_.
 */
#include "imaging/RowPool.h"

#include <algorithm>

namespace relcam {

RowPool::RowPool(unsigned threads) {
    // Raising 0 to 1 first keeps the unsigned subtraction from wrapping.
    const unsigned started = std::max(threads, 1u) - 1;
    workers_.reserve(started);
    for (unsigned worker = 1; worker <= started; ++worker) {
        workers_.emplace_back([this, worker] { Serve(worker); });
    }
}

RowPool::~RowPool() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    started_.notify_all();
    for (std::thread& worker : workers_) {
        worker.join();
    }
}

void RowPool::RunErased(Call call, void* context) {
    if (workers_.empty()) {
        call(context, 0);
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        call_ = call;
        context_ = context;
        running_ = static_cast<unsigned>(workers_.size());
        ++generation_;
    }
    started_.notify_all();
    call(context, 0);
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [this] { return running_ == 0; });
}

void RowPool::Serve(unsigned worker) {
    std::size_t served = 0;
    for (;;) {
        Call call = nullptr;
        void* context = nullptr;
        {
            std::unique_lock lock(mutex_);
            started_.wait(lock, [this, served] { return stopping_ || generation_ != served; });
            if (stopping_) return;
            served = generation_;
            call = call_;
            context = context_;
        }
        call(context, worker);
        {
            const std::lock_guard lock(mutex_);
            --running_;
            // With 3 workers running_ goes 2, 1, 0, and only the last one wakes the caller.
            if (running_ != 0) continue;
        }
        finished_.notify_one();
    }
}

}  // namespace relcam
