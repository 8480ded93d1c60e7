#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

#include "search/entry_batch.h"

namespace zenta::search {

/// Batches of entries handed from the book's writer to helpers that each take every batch, in
/// order, at their own pace: the writer waits only when every slot holds a batch that some
/// helper has not taken yet. (Handing each batch to all helpers at once and waiting for the
/// slowest of them each time made every batch as slow as its slowest helper.)
class BatchRing {
 public:
  /// `slots` batches may wait; `takers` helpers take each of them.
  BatchRing(std::size_t slots, std::size_t takers)
      : slots_(slots), taken_(takers, 0), sleeping_(takers, false) {}

  /// The writer: puts `batch` into the next slot, once it is free, and gives back in `batch`
  /// the batch that slot held (taken by every helper; to be cleared and filled again).
  void put(EntryBatch& batch);

  /// Helper `taker`: the next batch it has not taken, or null once the ring is closed and it
  /// has taken every batch. The batch stays as it is until the helper calls done().
  const EntryBatch* next(std::size_t taker);
  /// Helper `taker` is done with the batch next() gave it.
  void done(std::size_t taker);

  /// No more batches come.
  void close();

 private:
  std::uint64_t least_taken() const;

  std::mutex mutex_;
  std::condition_variable putWake_;   // a batch was put, or the ring closed
  std::condition_variable doneWake_;  // a helper is done with a batch
  std::vector<EntryBatch> slots_;
  std::uint64_t put_ = 0;             // batches put so far
  std::vector<std::uint64_t> taken_;  // batches each helper is done with
  std::vector<bool> sleeping_;        // helpers waiting for a batch
  bool closed_ = false;
  bool writerWaits_ = false;
};

}  // namespace zenta::search
