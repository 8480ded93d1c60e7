#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "search/batch_ring.h"

namespace zenta::search {
namespace {

// Every helper sees every batch, in order and unchanged, however far ahead of the others it
// runs; the writer gets back batches that every helper has taken.
TEST(BatchRing, EveryHelperTakesEveryBatchInOrder) {
  constexpr int kBatches = 200;
  BatchRing ring(3, 4);
  std::vector<std::vector<std::string>> seen(4);
  std::vector<std::thread> helpers;
  for (std::size_t h = 0; h < 4; ++h) {
    helpers.emplace_back([&, h] {
      while (const EntryBatch* batch = ring.next(h)) {
        seen[h].push_back(batch->text + "@" + std::to_string(batch->firstEntry));
        if (h == 0) std::this_thread::yield();  // one slow helper
        ring.done(h);
      }
    });
  }
  EntryBatch batch;
  for (int k = 0; k < kBatches; ++k) {
    batch.clear(static_cast<std::uint32_t>(k));
    batch.text = "batch " + std::to_string(k);
    ring.put(batch);
    // What comes back is empty or a batch put three before, taken by all.
    if (k >= 3) {
      EXPECT_EQ(batch.text, "batch " + std::to_string(k - 3));
    }
  }
  ring.close();
  for (std::thread& helper : helpers) helper.join();
  std::vector<std::string> expected;
  for (int k = 0; k < kBatches; ++k) {
    expected.push_back("batch " + std::to_string(k) + "@" + std::to_string(k));
  }
  for (const auto& one : seen) EXPECT_EQ(one, expected);
}

}  // namespace
}  // namespace zenta::search
