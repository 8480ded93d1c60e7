#include "search/batch_ring.h"

#include <algorithm>
#include <utility>

namespace zenta::search {
namespace {

// Batches that wait for a helper before it is woken (or all the ring's slots, if fewer).
constexpr std::uint64_t kWakeAt = 4;

}  // namespace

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
  // A waiting helper is woken once a few batches wait for it: a wake costs about as much as
  // taking a batch, and one a batch took a third of the writer's time.
  const std::uint64_t wakeAt = std::min<std::uint64_t>(kWakeAt, slots_.size());
  bool wake = false;
  for (std::size_t k = 0; k < taken_.size(); ++k) {
    wake = wake || (sleeping_[k] && put_ - taken_[k] >= wakeAt);
  }
  lock.unlock();
  if (wake) putWake_.notify_all();
}

const EntryBatch* BatchRing::next(std::size_t taker) {
  std::unique_lock<std::mutex> lock(mutex_);
  sleeping_[taker] = true;
  putWake_.wait(lock, [&] { return closed_ || taken_[taker] < put_; });
  sleeping_[taker] = false;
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
