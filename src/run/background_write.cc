/*
 * start() hands a request to the thread in serve(), which writes the bytes and clears requested_;
 * finish() waits for that and collects the result. One mutex guards the fields they share.
 */
#include "run/background_write.h"

#include <cerrno>

namespace zenta {

BackgroundWrite::~BackgroundWrite() {
  if (!thread_.joinable()) return;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void BackgroundWrite::start(std::FILE* file, const char* data, std::size_t size) {
  if (!thread_.joinable()) thread_ = std::thread([this] { serve(); });
  {
    std::lock_guard<std::mutex> lock(mutex_);
    file_ = file;
    data_ = data;
    size_ = size;
    requested_ = true;
  }
  changed_.notify_all();
}

bool BackgroundWrite::finish() {
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [this] { return !requested_; });
  if (!failed_) return true;
  failed_ = false;
  // errno is per thread, so the worker's value is carried over to the caller.
  errno = failedErrno_;
  return false;
}

void BackgroundWrite::serve() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return requested_ || stopping_; });
    // Tested before stopping_, so a write still pending at destruction is done before the thread
    // ends.
    if (requested_) {
      std::FILE* file = file_;
      const char* data = data_;
      const std::size_t size = size_;
      // requested_ stays true while unlocked, so finish() keeps waiting.
      lock.unlock();
      errno = 0;
      const bool written = std::fwrite(data, 1, size, file) == size;
      const int error = errno;
      lock.lock();
      failed_ = !written;
      failedErrno_ = error;
      requested_ = false;
      changed_.notify_all();
    } else {
      return;
    }
  }
}

}  // namespace zenta
