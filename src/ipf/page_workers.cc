#include "ipf/page_workers.h"

#include <algorithm>
#include <cerrno>
#include <exception>
#include <new>

#include "ipf/area_page.h"
#include "reading/worker_readers.h"

namespace zenta {

namespace {
// A page ahead keeps at most this many full buffers that the writer has not taken yet.
constexpr std::size_t kChunksAhead = 1;
// How often the writer looks again for its page before it sleeps.
constexpr int kLooksBeforeSleep = 64;
}  // namespace

/// Hands a worker's full buffers to its current page, waiting while the page has enough.
class PageWorkers::JobSink : public ChunkSink {
 public:
  JobSink(PageWorkers& pool, Job& job) : pool_(pool), job_(job) {}

  void take(std::unique_ptr<char[]>& buffer, std::size_t size) override {
    std::unique_lock<std::mutex> lock(pool_.mutex_);
    ++pool_.roomWaiters_;
    pool_.roomWake_.wait(lock,
                         [&] { return pool_.cancelled_ || job_.chunks.size() < kChunksAhead; });
    --pool_.roomWaiters_;
    if (pool_.cancelled_) throw Cancelled{};
    job_.chunks.push_back(Chunk{std::move(buffer), size});
    if (!pool_.spareChunks_.empty()) {
      buffer = std::move(pool_.spareChunks_.back());
      pool_.spareChunks_.pop_back();
    }
    pool_.wake_writer();
  }

 private:
  PageWorkers& pool_;
  Job& job_;
};

/// A worker's page host: errors end the page only, and the run's description capacity is
/// asked for when the writer has come to the page.
class PageWorkers::WorkerHost : public PageHost {
 public:
  struct Failed {
    int code;
    int savedErrno;
    std::string message;
  };

  explicit WorkerHost(PageWorkers& pool) : pool_(pool) {}
  void set_page(std::size_t page) { page_ = page; }

  void end_reading(int code, const std::string& message) override {
    throw Failed{code, errno, message};
  }

  std::int64_t run_capacity(std::int64_t pageLongest) override {
    std::unique_lock<std::mutex> lock(pool_.mutex_);
    ++pool_.announceWaiters_;
    pool_.announceWake_.wait(lock,
                             [&] { return pool_.cancelled_ || pool_.announcedPage_ == page_; });
    --pool_.announceWaiters_;
    if (pool_.cancelled_) throw Cancelled{};
    return description_capacity_for(std::max(pool_.runLongestAtCurrent_, pageLongest));
  }

 private:
  PageWorkers& pool_;
  std::size_t page_ = 0;
};

PageWorkers::PageWorkers(const ListLayout& layout, const std::string& fileListPath,
                         const std::vector<std::int64_t>& areaStarts)
    : layout_(layout), fileListPath_(fileListPath), areaStarts_(areaStarts) {}

PageWorkers::~PageWorkers() {
  stop();
}

bool PageWorkers::start(const FileListReader& mainReader, std::vector<const AreaRecord*> pages,
                        unsigned count) {
  if (count == 0 || pages.size() < 2) return false;
  readers_ = open_worker_readers(fileListPath_, mainReader, layout_.tabSize, count);
  if (readers_.empty()) return false;
  jobs_.resize(pages.size());
  for (std::size_t i = 0; i < pages.size(); ++i) jobs_[i].area = pages[i];
  // Small pages are done in microseconds: the workers may run some pages ahead, each of
  // which keeps at most one buffer.
  pagesAhead_ = 4 * count;
  currentPage_ = 0;
  try {
    for (unsigned i = 0; i < count; ++i) threads_.emplace_back([this, i] { work(i); });
  } catch (const std::exception&) {
    // No thread to be had: the ones started finish, and the writer renders alone.
    stop();
    return false;
  }
  return true;
}

void PageWorkers::stop() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    cancelled_ = true;
  }
  roomWake_.notify_all();
  throttleWake_.notify_all();
  announceWake_.notify_all();
  for (std::thread& thread : threads_) thread.join();
  threads_.clear();
}

void PageWorkers::work(std::size_t worker) {
  // The context and the output buffer serve all pages of this worker. What the context
  // learns about descriptions is a lower bound of the run's (the worker's pages are a part
  // of those before its current one); run_capacity() supplies the rest where it matters.
  WorkerHost host(*this);
  PageContext context(layout_, *readers_[worker], fileListPath_, areaStarts_, host);
  OutputFile out;
  for (;;) {
    std::size_t page;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      ++throttled_;
      throttleWake_.wait(lock, [&] {
        return cancelled_ || nextPage_ >= jobs_.size() || nextPage_ <= currentPage_ + pagesAhead_;
      });
      --throttled_;
      if (cancelled_ || nextPage_ >= jobs_.size()) return;
      page = nextPage_++;
    }
    host.set_page(page);
    try {
      render(context, out, jobs_[page]);
    } catch (const Cancelled&) {
      return;
    }
  }
}

void PageWorkers::render(PageContext& context, OutputFile& out, Job& job) {
  context.lineBudget = 0;
  context.longestDescription = 0;
  context.longestEscaped = 0;
  PageResult result;
  JobSink sink(*this, job);
  out.open_sink(sink);
  try {
    write_area_body(context, out, *job.area);
  } catch (const WorkerHost::Failed& failure) {
    result.failureCode = failure.code;
    result.failureErrno = failure.savedErrno;
    result.failureMessage = failure.message;
  } catch (const Cancelled&) {
    throw;
  } catch (...) {
    // Only memory can run out here; nothing else may leave the worker's thread.
    result.failureCode = 25;
    result.failureMessage = "out of memory";
  }
  out.close();  // the bytes made up to the end, or up to the error
  result.lineBudget = context.lineBudget;
  result.longestDescription = context.longestDescription;
  result.longestEscaped = context.longestEscaped;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    job.result = std::move(result);
    job.finished = true;
    wake_writer();
  }
}

void PageWorkers::wake_writer() {
  // Called with the lock held; the writer is woken only when it sleeps.
  if (writerWaiting_) writerWake_.notify_one();
}

PageWorkers::PageResult PageWorkers::take_next(OutputFile& out, std::int64_t runLongest) {
  std::unique_lock<std::mutex> lock(mutex_);
  Job& job = jobs_[currentPage_];
  runLongestAtCurrent_ = runLongest;
  announcedPage_ = currentPage_;
  if (announceWaiters_ > 0) announceWake_.notify_all();
  for (;;) {
    // A page is often only microseconds from done: the writer looks again a few times
    // before it sleeps, as being woken costs more.
    for (int look = 0; look < kLooksBeforeSleep && job.chunks.empty() && !job.finished; ++look) {
      lock.unlock();
      std::this_thread::yield();
      lock.lock();
    }
    if (job.chunks.empty() && !job.finished) {
      writerWaiting_ = true;
      writerWake_.wait(lock, [&] { return !job.chunks.empty() || job.finished; });
      writerWaiting_ = false;
    }
    if (job.chunks.empty()) break;
    Chunk chunk = std::move(job.chunks.front());
    job.chunks.erase(job.chunks.begin());
    if (roomWaiters_ > 0) roomWake_.notify_all();
    lock.unlock();
    out.write_prepared(std::string_view(chunk.bytes.get(), chunk.size));
    lock.lock();
    spareChunks_.push_back(std::move(chunk.bytes));
  }
  PageResult result = std::move(job.result);
  ++currentPage_;
  // One more page may now be taken ahead.
  if (throttled_ > 0) throttleWake_.notify_one();
  return result;
}

}  // namespace zenta
