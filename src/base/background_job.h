#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace zenta {

/// Runs one job at a time on a thread of its own, so that the caller can go on meanwhile:
/// an output file writes its last buffer while it fills the next one. The thread starts with
/// the first job and ends with the object. Where background threads are not allowed, each
/// job runs at once in the caller's thread instead, with the same results.
class BackgroundJob {
 public:
  BackgroundJob() = default;
  BackgroundJob(const BackgroundJob&) = delete;
  BackgroundJob& operator=(const BackgroundJob&) = delete;
  ~BackgroundJob();

  /// Starts `job`; a job started before must have been collected with finish().
  void start(std::function<void()> job);

  /// Waits until the job in progress, if any, has run. What it did is then visible to the
  /// caller.
  void finish();

  /// True between start() and finish().
  bool pending() const { return pending_; }

 private:
  void serve();

  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::function<void()> job_;
  bool running_ = false;  // the thread has a job it has not finished
  bool pending_ = false;  // started and not yet collected (the caller's view)
  bool stopping_ = false;
};

/// Allows background jobs a thread of their own (the default), or not: a run that is to use
/// one thread only. Set before any job starts.
void allow_background_threads(bool allowed);

}  // namespace zenta
