#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdio>
#include <mutex>
#include <thread>

namespace zenta {

/// Writes one buffer at a time into a stream on a thread of its own, so that the caller can
/// fill its next buffer while the system copies the last one. The thread starts with the
/// first write and ends with the object.
class BackgroundWrite {
 public:
  BackgroundWrite() = default;
  BackgroundWrite(const BackgroundWrite&) = delete;
  BackgroundWrite& operator=(const BackgroundWrite&) = delete;
  ~BackgroundWrite();

  /// Starts writing `size` bytes at `data` into `file`. The bytes must stay untouched, and
  /// the previous write must have been collected with finish().
  void start(std::FILE* file, const char* data, std::size_t size);

  /// Waits for the write in progress, if any. False when it failed; errno is then its error.
  bool finish();

 private:
  void serve();

  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::FILE* file_ = nullptr;
  const char* data_ = nullptr;
  std::size_t size_ = 0;
  bool requested_ = false;  // a write waits for the thread or runs
  bool stopping_ = false;
  bool failed_ = false;  // the last write failed, with error failedErrno_
  int failedErrno_ = 0;
};

}  // namespace zenta
