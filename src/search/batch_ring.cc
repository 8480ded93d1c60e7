#include "search/batch_ring.h"

#include <algorithm>
#include <utility>

namespace zenta::search {

std::uint64_t BatchRing::least_taken() const {
  return *std::min_element(taken_.begin(), taken_.end());
}

void BatchRing::put(EntryBatch& batch) {
  std::unique_lock<std::mutex> lock(mutex_);
  writerWaits_ = true;
  doneWake_.wait(lock, [&] { return put_ - least_taken() < slots_.size(); });
  writerWaits_ = false;
  std::swap(slots_[put_ % slots_.size()], batch);
  ++put_;
  lock.unlock();
  putWake_.notify_all();
}

const EntryBatch* BatchRing::next(std::size_t taker) {
  std::unique_lock<std::mutex> lock(mutex_);
  putWake_.wait(lock, [&] { return closed_ || taken_[taker] < put_; });
  if (taken_[taker] == put_) return nullptr;
  return &slots_[taken_[taker] % slots_.size()];
}

void BatchRing::done(std::size_t taker) {
  std::unique_lock<std::mutex> lock(mutex_);
  ++taken_[taker];
  // Only the writer waits for this, and only when the ring is full.
  const bool wake = writerWaits_;
  lock.unlock();
  if (wake) doneWake_.notify_one();
}

void BatchRing::close() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    closed_ = true;
  }
  putWake_.notify_all();
}

}  // namespace zenta::search
