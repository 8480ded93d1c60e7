#include "html/web_page_workers.h"

#include <cerrno>
#include <cstdio>
#include <exception>
#include <new>
#include <utility>

#include "base/charset.h"
#include "base/file_system.h"
#include "base/output_file.h"
#include "reading/reading_host.h"
#include "reading/worker_readers.h"

namespace zenta {

namespace {
// Entries go to the main thread in chunks of about this many bytes; room for a few entries
// more is made at once, so that a chunk rarely grows while it fills.
constexpr std::size_t kChunkBytes = 1 << 14;
constexpr std::size_t kChunkRoom = kChunkBytes + 1024;
// Chunks handed over and not yet taken hold at most this much in all (a few pages of a big
// list, so that the workers ahead can finish theirs); only the main thread's own page may go
// past it, by a few chunks, so that it never waits for a page ahead.
constexpr std::size_t kPendingLimit = 1 << 18;
constexpr std::size_t kCurrentPageChunks = 2;
// How many pages past the main thread's the workers may take, for each worker: pages are
// not written far ahead of an error that ends the run.
constexpr std::size_t kPagesAheadPerWorker = 4;
// Emptied chunks kept for the workers to fill again, unless one grew past the usual size
// (an entry with a huge description).
constexpr std::size_t kSpareChunks = 4;
constexpr std::size_t kSpareCapacity = 2 * kChunkRoom;
// Only memory can run out where a page is written and its entries handed over; nothing else
// may leave the worker's thread.
void out_of_memory(WebPageWorkers::PageResult& result) {
  result.failureCode = 25;
  result.failureErrno = 0;
  result.failureMessage = "out of memory";
}
}  // namespace

/// A worker's reading host: an error ends the page only, and goes back to the main thread.
class WebPageWorkers::WorkerHost final : public ReadingHost {
 protected:
  void end_reading(int code, const std::string& message) override {
    throw Failed{code, errno, message};
  }
};

/// Writes a page's full buffers straight into its file; a failure ends the page with the
/// error a failed write of any output file gives (131).
class WebPageWorkers::PageFileSink final : public ChunkSink {
 public:
  PageFileSink() = default;
  PageFileSink(const PageFileSink&) = delete;
  PageFileSink& operator=(const PageFileSink&) = delete;
  ~PageFileSink() {
    if (file_ != nullptr) std::fclose(file_);
  }

  void open(const std::string& path) {
    errno = 0;
    file_ = open_file(path, "wb");
    if (file_ == nullptr) fail();
    // The page's buffer is written whole, straight through.
    std::setvbuf(file_, nullptr, _IONBF, 0);
  }

  void take(std::unique_ptr<char[]>& buffer, std::size_t size) override {
    errno = 0;
    if (std::fwrite(buffer.get(), 1, size, file_) != size) fail();
  }

  void close() {
    std::FILE* file = file_;
    file_ = nullptr;
    errno = 0;
    if (std::fclose(file) != 0) fail();
  }

 private:
  [[noreturn]] static void fail() {
    const int savedErrno = errno;
    throw Failed{131, savedErrno, write_failure_text(savedErrno)};
  }

  std::FILE* file_ = nullptr;
};

/// Gathers a page's entries and hands them over a chunk at a time.
class WebPageWorkers::EntryGatherer final : public FileEntryListener {
 public:
  EntryGatherer(WebPageWorkers& pool, std::size_t page, EntryChunk& filling)
      : pool_(pool), page_(page), filling_(filling) {}

  void file_entry(std::string_view term, std::string_view description,
                  std::string_view anchor) override {
    filling_.add(term, description, anchor);
    if (filling_.size() >= kChunkBytes) pool_.hand_over(page_, filling_);
  }

 private:
  WebPageWorkers& pool_;
  std::size_t page_;
  EntryChunk& filling_;
};

WebPageWorkers::WebPageWorkers(const AreaPageFrame& frame, const ListLayout& layout,
                               const std::string& fileListPath,
                               const std::vector<std::int64_t>& areaStarts,
                               const std::string& charset, const std::string& folder,
                               bool gatherEntries)
    : frame_(frame),
      layout_(layout),
      fileListPath_(fileListPath),
      areaStarts_(areaStarts),
      charset_(charset),
      folder_(folder),
      gatherEntries_(gatherEntries) {}

WebPageWorkers::~WebPageWorkers() {
  stop();
}

bool WebPageWorkers::start(const FileListReader& mainReader, std::vector<const BookGroup*> groups,
                           unsigned count) {
  if (count == 0 || groups.size() < 2) return false;
  readers_ = open_worker_readers(fileListPath_, mainReader, layout_.tabSize, count);
  if (readers_.empty()) return false;
  groups_ = std::move(groups);
  jobs_.resize(groups_.size());
  pagesAhead_ = kPagesAheadPerWorker * count;
  try {
    for (unsigned i = 0; i < count; ++i) threads_.emplace_back([this, i] { work(i); });
  } catch (const std::exception&) {
    // No thread to be had: the ones started finish, and the main thread writes alone.
    stop();
    return false;
  }
  return true;
}

void WebPageWorkers::stop() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    cancelled_ = true;
  }
  roomWake_.notify_all();
  throttleWake_.notify_all();
  for (std::thread& thread : threads_) thread.join();
  threads_.clear();
}

void WebPageWorkers::work(std::size_t worker) {
  // The decoder, the page's buffers and the reader serve all pages of this worker.
  WorkerHost host;
  TextDecoder decoder(charset_);
  HtmlFile file(decoder);
  AreaReader reading(layout_, *readers_[worker], fileListPath_, areaStarts_, host);
  EntryChunk filling;
  filling.reserve(kChunkRoom);
  for (;;) {
    std::size_t page;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      auto may_take = [&] {
        return cancelled_ || nextPage_ >= jobs_.size() || nextPage_ <= currentPage_ + pagesAhead_;
      };
      if (!may_take()) {
        ++throttled_;
        throttleWake_.wait(lock, may_take);
        --throttled_;
      }
      if (cancelled_ || nextPage_ >= jobs_.size()) return;
      page = nextPage_++;
    }
    try {
      write_page(page, file, reading, filling);
    } catch (const Cancelled&) {
      return;
    }
  }
}

void WebPageWorkers::write_page(std::size_t page, HtmlFile& file, AreaReader& reading,
                                EntryChunk& filling) {
  Job& job = jobs_[page];
  const BookArea& area = frame_.plan.areas[page];
  PageResult result;
  EntryGatherer gatherer(*this, page, filling);
  try {
    PageFileSink sink;
    sink.open(folder_ + "/" + area.page);
    {
      std::lock_guard<std::mutex> lock(mutex_);
      job.opened = true;
      wake_main();
    }
    file.open_into(sink);
    result.entries = write_area_page(file, frame_, page, *groups_[page], reading,
                                     gatherEntries_ ? &gatherer : nullptr);
    file.close();
    sink.close();
  } catch (const Failed& failure) {
    result.failureCode = failure.code;
    result.failureErrno = failure.savedErrno;
    result.failureMessage = failure.message;
  } catch (const Cancelled&) {
    throw;
  } catch (...) {
    out_of_memory(result);
  }
  // The entries before an error are told of before it, as on the main thread.
  try {
    if (!filling.empty()) hand_over(page, filling);
  } catch (const Cancelled&) {
    throw;
  } catch (...) {
    if (result.failureCode == 0) out_of_memory(result);
  }
  std::lock_guard<std::mutex> lock(mutex_);
  job.result = std::move(result);
  job.finished = true;
  wake_main();
}

void WebPageWorkers::hand_over(std::size_t page, EntryChunk& filling) {
  Job& job = jobs_[page];
  std::unique_lock<std::mutex> lock(mutex_);
  const std::size_t size = filling.capacity();
  auto room = [&] {
    if (cancelled_) return true;
    if (page == currentPage_ && job.chunks.size() < kCurrentPageChunks) return true;
    return pendingBytes_ == 0 || pendingBytes_ + size <= kPendingLimit;
  };
  if (!room()) {
    ++roomWaiters_;
    roomWake_.wait(lock, room);
    --roomWaiters_;
  }
  if (cancelled_) throw Cancelled{};
  job.chunks.push_back(std::move(filling));
  pendingBytes_ += size;
  filling = EntryChunk();
  if (!spareChunks_.empty()) {
    filling = std::move(spareChunks_.back());
    spareChunks_.pop_back();
  }
  wake_main();
  lock.unlock();
  filling.reserve(kChunkRoom);
}

WebPageWorkers::PageResult WebPageWorkers::take_next(WebBookListener* listener,
                                                     std::string_view title) {
  std::unique_lock<std::mutex> lock(mutex_);
  const std::size_t page = currentPage_;
  Job& job = jobs_[page];
  auto wait_for = [&](auto ready) {
    if (ready()) return;
    mainWaiting_ = true;
    mainWake_.wait(lock, ready);
    mainWaiting_ = false;
  };
  // The page's worker may have waited for room that this page may now take.
  if (roomWaiters_ > 0) roomWake_.notify_all();
  wait_for([&] { return job.opened || job.finished; });
  if (job.opened && listener != nullptr) {
    lock.unlock();
    listener->area_page(frame_.plan.areas[page].page, title);
    lock.lock();
  }
  for (;;) {
    wait_for([&] { return !job.chunks.empty() || job.finished; });
    if (job.chunks.empty()) break;
    EntryChunk chunk = std::move(job.chunks.front());
    job.chunks.erase(job.chunks.begin());
    pendingBytes_ -= chunk.capacity();
    if (roomWaiters_ > 0) roomWake_.notify_all();
    lock.unlock();
    if (listener != nullptr) chunk.tell(*listener);
    chunk.clear();
    lock.lock();
    if (spareChunks_.size() < kSpareChunks && chunk.capacity() <= kSpareCapacity)
      spareChunks_.push_back(std::move(chunk));
  }
  PageResult result = std::move(job.result);
  ++currentPage_;
  if (roomWaiters_ > 0) roomWake_.notify_all();
  if (throttled_ > 0) throttleWake_.notify_one();
  return result;
}

}  // namespace zenta
