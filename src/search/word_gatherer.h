#pragma once

#include <cstdint>
#include <string>

#include "search/entry_batch.h"
#include "search/posting_runs.h"
#include "search/words.h"

namespace zenta::search {

/// Takes entries apart into their words and gathers them (PostingRuns). Several gatherers can
/// share the work, each on a thread of its own: gatherer `part` of `parts` takes that share
/// of the entries of every batch, the first share the first entries.
class WordGatherer {
 public:
  /// `listCap`: see PostingRuns.
  WordGatherer(std::string spillPrefix, std::size_t budgetBytes, std::size_t listCap, unsigned part,
               unsigned parts)
      : runs_(std::move(spillPrefix), budgetBytes, listCap), part_(part), parts_(parts) {}

  void take(const EntryBatch& batch);

  PostingRuns& runs() { return runs_; }

 private:
  // `batchEnd`: the end of the batch's text, which the entry's texts lie in.
  void take_entry(const EntryBatch::Entry& e, std::uint32_t entry, const char* batchEnd);

  WordSplitter words_;
  PostingRuns runs_;
  unsigned part_;
  unsigned parts_;
  // The first word of the term and its key, and the term folded whole.
  char firstWord_[kMaxWordBytes];
  std::size_t firstSize_ = 0;
  WordKey firstKey_;
  char whole_[kWordRoom];
};

}  // namespace zenta::search
