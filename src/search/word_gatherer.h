#pragma once

#include <cstdint>
#include <string>

#include "search/entry_batch.h"
#include "search/posting_runs.h"
#include "search/words.h"

namespace zenta::search {

/// Takes entries apart into their words and gathers them (PostingRuns). Several gatherers can
/// share the work, each on a thread of its own: gatherer `part` of `parts` keeps only the
/// words whose hash falls to it, so no word is gathered twice.
class WordGatherer {
 public:
  WordGatherer(std::string spillPrefix, std::size_t budgetBytes, unsigned part, unsigned parts)
      : runs_(std::move(spillPrefix), budgetBytes), part_(part), parts_(parts) {}

  void take(const EntryBatch& batch);

  PostingRuns& runs() { return runs_; }

 private:
  void keep(std::string_view word, std::uint32_t entry) {
    const std::uint64_t hash = PostingRuns::hash_word(word);
    if (hash % parts_ == part_) runs_.add(word, hash, entry);
  }

  WordSplitter words_;
  PostingRuns runs_;
  unsigned part_;
  unsigned parts_;
  std::string onlyWord_;
};

}  // namespace zenta::search
