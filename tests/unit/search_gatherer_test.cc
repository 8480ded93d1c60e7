#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "search/word_gatherer.h"

namespace zenta::search {
namespace {

// Gatherers on threads of their own that share out each batch as they go take every entry
// once between them, each its entries in order, whoever is faster: the merge of their runs
// holds every word with exactly its entries, as one gatherer alone gives them.
TEST(SearchWordGatherer, GatherersSharingBatchesTakeEveryEntryOnce) {
  constexpr std::uint32_t kBatches = 40;
  constexpr std::uint32_t kPerBatch = 300;  // not a whole number of pieces
  std::vector<EntryBatch> batches(kBatches);
  for (std::uint32_t b = 0; b < kBatches; ++b) {
    batches[b].firstEntry = b * kPerBatch;
    for (std::uint32_t k = 0; k < kPerBatch; ++k) {
      const std::uint32_t entry = b * kPerBatch + k;
      batches[b].add("T" + std::to_string(entry), entry % 3 == 0 ? "third" : "other", "f1");
    }
  }
  const std::string prefix = "/tmp/zenta-gatherer-" + std::to_string(getpid()) + "-";
  // A small budget: every gatherer spills a few runs.
  std::vector<std::unique_ptr<WordGatherer>> gatherers;
  for (unsigned part = 0; part < 3; ++part) {
    gatherers.push_back(std::make_unique<WordGatherer>(prefix + std::to_string(part) + "-",
                                                       16 << 10, SIZE_MAX, part, 3));
  }
  std::vector<std::atomic<std::uint32_t>> shares(kBatches);
  std::vector<std::thread> threads;
  for (auto& gatherer : gatherers) {
    threads.emplace_back([&, g = gatherer.get()] {
      for (std::uint32_t b = 0; b < kBatches; ++b) g->take(batches[b], shares[b]);
    });
  }
  for (std::thread& thread : threads) thread.join();

  std::vector<PostingRuns*> all;
  for (auto& gatherer : gatherers) all.push_back(&gatherer->runs());
  std::map<std::string, std::uint32_t> counts;
  PostingRuns::merge_all(
      all, [&](const PostingRuns::Word& word) { counts[std::string(word.text)] = word.count; });
  // The word of each term (the whole term is its first word) and the two of the descriptions.
  EXPECT_EQ(counts.size(), kBatches * kPerBatch + 2);
  for (std::uint32_t entry = 0; entry < kBatches * kPerBatch; ++entry) {
    ASSERT_EQ(counts["t" + std::to_string(entry)], 1u) << entry;
  }
  EXPECT_EQ(counts["third"], kBatches * kPerBatch / 3);
  EXPECT_EQ(counts["other"], kBatches * kPerBatch - kBatches * kPerBatch / 3);
}

}  // namespace
}  // namespace zenta::search
