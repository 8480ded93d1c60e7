#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "base/output_file.h"
#include "config/configuration.h"
#include "index/area_table.h"
#include "index/file_list.h"
#include "ipf/area_page.h"

namespace zenta {

/// Renders the bodies of area pages ahead of the document writer, on worker threads with
/// readers of their own; the writer takes them in document order and copies them into its
/// file. A page's bytes are exactly those the writer would make itself: a worker that meets
/// an error stops the page there and hands the error back, and a description whose fate
/// depends on the run's description buffer waits until the writer has come to its page.
class PageWorkers {
 public:
  /// What a page body added besides its bytes.
  struct PageResult {
    std::int64_t lineBudget = 0;
    std::int64_t longestDescription = 0;
    std::int64_t longestEscaped = 0;
    int failureCode = 0;  // 0: the body is complete; else the error that ended it
    int failureErrno = 0;
    std::string failureMessage;
  };

  PageWorkers(const ListLayout& layout, const std::string& fileListPath,
              const std::vector<std::int64_t>& areaStarts);
  PageWorkers(const PageWorkers&) = delete;
  PageWorkers& operator=(const PageWorkers&) = delete;
  ~PageWorkers();

  /// Starts `count` workers on the bodies of `pages`, in this order. False, with nothing
  /// started, when there is nothing to share out or the file list cannot be opened again as
  /// the same file as `mainReader`.
  bool start(const FileListReader& mainReader, std::vector<const AreaRecord*> pages,
             unsigned count);

  /// Copies the body of the next page into `out` as it comes, and returns what it added.
  /// `runLongest` is the longest description of the run before this page.
  PageResult take_next(OutputFile& out, std::int64_t runLongest);

 private:
  struct Chunk {
    std::unique_ptr<char[]> bytes;
    std::size_t size = 0;
  };
  struct Job {
    const AreaRecord* area = nullptr;
    std::vector<Chunk> chunks;  // made and not yet taken, in order
    bool finished = false;
    PageResult result;
  };
  class JobSink;
  class WorkerHost;
  struct Cancelled {};

  void work(std::size_t worker);
  void render(PageContext& context, OutputFile& out, Job& job);
  void stop();
  void wake_writer();

  const ListLayout& layout_;
  const std::string& fileListPath_;
  const std::vector<std::int64_t>& areaStarts_;
  std::vector<std::unique_ptr<FileListReader>> readers_;
  std::vector<std::thread> threads_;
  std::vector<Job> jobs_;
  std::size_t pagesAhead_ = 0;  // how far past the writer's page the workers may go

  // Everything below is shared and guarded by mutex_.
  std::mutex mutex_;
  // Each side is woken only when it sleeps, and only for what it waits for: the system calls
  // of needless wake-ups cost more than rendering a small page.
  std::condition_variable roomWake_;      // a page ahead may hand over its next buffer
  std::condition_variable throttleWake_;  // the writer moved on: one more page may be taken
  std::condition_variable announceWake_;  // the writer came to a page and told its history
  std::condition_variable writerWake_;    // a buffer or the end of the writer's page came
  int roomWaiters_ = 0;
  int throttled_ = 0;
  int announceWaiters_ = 0;
  bool writerWaiting_ = false;
  std::size_t nextPage_ = 0;     // the next page a worker takes
  std::size_t currentPage_ = 0;  // the page the writer takes now or next
  std::size_t announcedPage_ = static_cast<std::size_t>(-1);  // the page runLongest is for
  std::int64_t runLongestAtCurrent_ = 0;
  std::vector<std::unique_ptr<char[]>> spareChunks_;
  bool cancelled_ = false;
};

}  // namespace zenta
