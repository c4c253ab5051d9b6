#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>
#include <vector>

// A small fixed pool of threads that share one frame's work: Run calls a
// task once on each of the pool's threads, the calling thread included, and
// returns when every call has returned, so the next frame still waits for
// the last. The threads start with the pool and wait blocked between
// frames (no processor time while a run is paused or idle); running a task
// allocates nothing. A pool of one thread runs the task on the caller and
// starts no thread at all (the page's module has none).
namespace relcam {

class RowPool {
  public:
    // `threads` (at least 1) counting the caller's: threads - 1 are started.
    explicit RowPool(unsigned threads = 1);
    ~RowPool();
    RowPool(const RowPool&) = delete;
    RowPool& operator=(const RowPool&) = delete;

    unsigned Threads() const { return static_cast<unsigned>(workers_.size()) + 1; }

    // task(worker) for worker 0 .. Threads() - 1, worker 0 on the caller;
    // the calls share their work among themselves (an atomic row counter).
    // The task must not throw.
    template <typename Task>
    void Run(Task& task) {
        RunErased([](void* context, unsigned worker) { (*static_cast<Task*>(context))(worker); },
                  &task);
    }

  private:
    using Call = void (*)(void* context, unsigned worker);

    void RunErased(Call call, void* context);
    void Serve(unsigned worker);

    std::vector<std::thread> workers_;
    std::mutex mutex_;
    std::condition_variable started_;
    std::condition_variable finished_;
    Call call_ = nullptr;
    void* context_ = nullptr;
    // Counts the tasks handed out, so that each worker runs each once.
    std::size_t generation_ = 0;
    unsigned running_ = 0;
    bool stopping_ = false;
};

}  // namespace relcam
