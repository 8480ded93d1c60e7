#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "config/configuration.h"
#include "html/area_page.h"
#include "html/book_listener.h"
#include "html/book_plan.h"
#include "html/entry_chunk.h"
#include "index/file_list.h"

namespace zenta {

/// Writes the web book's area pages ahead of the main thread, on worker threads with readers
/// of their own: each worker takes the next page in book order and creates, writes and closes
/// its file itself, gathering its file entries in chunks. The main thread takes the pages in
/// book order and tells the listener of each page and its entries, so the listener hears
/// exactly what it would hear from pages written on the main thread. A worker that meets an
/// error stops the page there and hands the error back with the entries before it.
///
/// Memory stays bounded whatever the size of an area: entries not yet taken are limited in
/// all, and a worker whose page is not the main thread's waits while the limit is reached.
/// The workers run only a few pages ahead of the main thread.
class WebPageWorkers {
 public:
  /// What a page's writing came to.
  struct PageResult {
    std::int64_t entries = 0;
    int failureCode = 0;  // 0: the page is complete; else the error that ended it
    int failureErrno = 0;
    std::string failureMessage;
  };

  /// `charset`: the list's character set; `folder`: where the pages go. `gatherEntries`:
  /// whether there is a listener to tell of the entries. All must outlive the workers.
  WebPageWorkers(const AreaPageFrame& frame, const ListLayout& layout,
                 const std::string& fileListPath, const std::vector<std::int64_t>& areaStarts,
                 const std::string& charset, const std::string& folder, bool gatherEntries);
  WebPageWorkers(const WebPageWorkers&) = delete;
  WebPageWorkers& operator=(const WebPageWorkers&) = delete;
  ~WebPageWorkers();

  /// Starts `count` workers on the pages of the frame's plan; `groups[i]` is the group of its
  /// area i. False, with nothing started, when there is nothing to share out or the file list
  /// cannot be opened again as the same file as `mainReader`.
  bool start(const FileListReader& mainReader, std::vector<const BookGroup*> groups,
             unsigned count);

  /// Waits for the next page in book order. Once its file is made, tells `listener` (when
  /// given) of the page with `title` and of its entries as they come, and gives what the
  /// page came to. A page whose file could not be made is not told of.
  PageResult take_next(WebBookListener* listener, std::string_view title);

 private:
  struct Job {
    std::vector<EntryChunk> chunks;  // handed over and not yet taken, in order
    bool opened = false;             // the page's file exists
    bool finished = false;
    PageResult result;
  };
  class WorkerHost;
  class PageFileSink;
  class EntryGatherer;
  struct Failed {
    int code;
    int savedErrno;
    std::string message;
  };
  struct Cancelled {};

  void work(std::size_t worker);
  void write_page(std::size_t page, HtmlFile& file, AreaReader& reading, EntryChunk& filling);
  void hand_over(std::size_t page, EntryChunk& filling);
  void stop();
  void wake_main() {
    // Called with the lock held; the main thread is woken only when it sleeps.
    if (mainWaiting_) mainWake_.notify_one();
  }

  const AreaPageFrame& frame_;
  const ListLayout& layout_;
  const std::string& fileListPath_;
  const std::vector<std::int64_t>& areaStarts_;
  const std::string& charset_;
  const std::string& folder_;
  const bool gatherEntries_;
  std::vector<const BookGroup*> groups_;
  std::vector<std::unique_ptr<FileListReader>> readers_;
  std::vector<std::thread> threads_;
  std::vector<Job> jobs_;
  std::size_t pagesAhead_ = 0;  // how far past the main thread's page the workers may go

  // Everything below is shared and guarded by mutex_.
  std::mutex mutex_;
  std::condition_variable roomWake_;      // chunks were taken, or the main thread moved on
  std::condition_variable mainWake_;      // a page's file was made, a chunk came or a page ended
  std::condition_variable throttleWake_;  // the main thread moved on: one more page may be taken
  int roomWaiters_ = 0;
  int throttled_ = 0;
  bool mainWaiting_ = false;
  std::size_t nextPage_ = 0;      // the next page a worker takes
  std::size_t currentPage_ = 0;   // the page the main thread takes now or next
  std::size_t pendingBytes_ = 0;  // held by chunks handed over and not yet taken
  std::vector<EntryChunk> spareChunks_;
  bool cancelled_ = false;
};

}  // namespace zenta
