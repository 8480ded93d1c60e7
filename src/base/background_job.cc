/*
 * Hands jobs from a caller to one reused worker thread. The mutex guards job_, running_ and
 * stopping_, and one condition variable signals both new work and completion; pending_ stays with
 * the caller.
 */
#include "base/background_job.h"

#include <utility>

namespace zenta {

namespace {
bool g_backgroundThreads = true;
}  // namespace

void allow_background_threads(bool allowed) {
  g_backgroundThreads = allowed;
}

BackgroundJob::~BackgroundJob() {
  if (!thread_.joinable()) return;
  {
    // Setting the flag under the lock keeps the worker from missing the wake-up between testing
    // its condition and going to sleep.
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void BackgroundJob::start(std::function<void()> job) {
  if (!g_backgroundThreads) {
    job();
    pending_ = true;  // collected by finish() as if it had run on the thread
    return;
  }
  if (!thread_.joinable()) thread_ = std::thread([this] { serve(); });
  {
    std::lock_guard<std::mutex> lock(mutex_);
    job_ = std::move(job);
    running_ = true;
  }
  pending_ = true;
  changed_.notify_all();
}

void BackgroundJob::finish() {
  if (!pending_) return;
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [this] { return !running_; });
  pending_ = false;
}

void BackgroundJob::serve() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return running_ || stopping_; });
    // Stopping counts only when no job is waiting, so one already started still runs before the
    // join.
    if (!running_) return;
    std::function<void()> job = std::move(job_);
    lock.unlock();
    job();
    lock.lock();
    running_ = false;
    changed_.notify_all();
  }
}

}  // namespace zenta
