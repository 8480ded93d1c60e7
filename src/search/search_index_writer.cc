#include "search/search_index_writer.h"

#include <malloc.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <mutex>

#include "base/fatal.h"
#include "base/file_system.h"
#include "search/fold_table.h"
#include "search/script_file.h"
#include "search/script_string.h"
#include "search/search_page.h"
#include "search/utf8.h"

namespace zenta::search {
namespace {

// What the gathered words may take, for all gatherers, before they are spilled to disk.
constexpr std::size_t kGatherBudget = 4 << 20;
// What the parts of the prefix tree made side by side may take together.
constexpr std::size_t kPartsBudget = 4 << 20;
// Batches that may wait for the helpers that have not taken them yet.
constexpr std::size_t kRingSlots = 8;
// Text of the entries handed to the helper threads at once.
constexpr std::size_t kBatchBytes = 64 << 10;

// Large blocks (the gathering's tables, long entry lists, bit sets of the book's entries) are
// mapped apart, so that they go back to the system when freed: else the allocation arenas of
// the threads keep them, and a run's memory grows with its number of threads.
void map_large_blocks_apart() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, 256 << 10);
#endif
}

// The gathering's memory is free once its runs are compacted, and a part's once it is made;
// the threads' allocation arenas would keep it from the parts that come next on other threads.
void give_back_free_memory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

// A batch that grew for a huge entry (a description of megabytes) gives its memory back
// before it is filled again.
void forget_large(EntryBatch& batch) {
  if (batch.text.capacity() > 4 * kBatchBytes) EntryBatch().swap(batch);
}

}  // namespace

SearchIndexWriter::SearchIndexWriter(std::string folder, unsigned helpers, FragmentLimits limits)
    : folder_(std::move(folder)), indexFolder_(folder_ + "/search"), limits_(limits) {
  map_large_blocks_apart();
  // The records take about as long as two gatherers' shares: with helpers, two share them.
  const unsigned recordParts = helpers >= 2 ? 2 : 1;
  for (unsigned part = 0; part < recordParts; ++part) {
    records_.push_back(std::make_unique<EntryRecords>(indexFolder_, part, recordParts));
  }
  const unsigned parts = helpers == 0 ? 1 : helpers;
  for (unsigned part = 0; part < parts; ++part) {
    // Lists are kept a little longer than a fragment stores, so that the entries of a prefix
    // that a fragment stores are all known (a cut list lacks only later entries). Whatever the
    // number of gatherers, the merged list is the same: a gatherer's share of a list takes no
    // more characters up to any entry than the whole list does (a gap's code is never longer
    // than the codes of the gaps it spans together), so no share is cut before the whole list
    // would be.
    gatherers_.push_back(
        std::make_unique<WordGatherer>(indexFolder_ + "/spill-" + std::to_string(part) + "-",
                                       kGatherBudget / parts, limits.listChars + 64, part, parts));
  }
  if (helpers > 0) {
    for (std::size_t i = 0; i < records_.size() + parts; ++i) {
      helpers_.push_back(std::make_unique<Helper>());
    }
    ring_ = std::make_unique<BatchRing>(kRingSlots, helpers_.size());
  }
}

SearchIndexWriter::~SearchIndexWriter() {
  if (taking_) ring_->close();
  for (auto& helper : helpers_) helper->job.finish();
}

void SearchIndexWriter::make_index_folder() {
  if (folderMade_) return;
  if (!make_folder(indexFolder_) && errno != EEXIST) {
    fatal_exit(141, "cannot create folder %s", indexFolder_.c_str());
  }
  folderMade_ = true;
}

void SearchIndexWriter::begin_area(std::string_view pageHref, std::string_view title) {
  if (areaCount_++ > 0) areas_ += ',';
  append_script_string(areas_, pageHref);
  areas_ += ',';
  append_script_string(areas_, title);
  areas_ += ',';
  areas_ += std::to_string(entryCount_);
}

void SearchIndexWriter::add_entry(std::string_view term, std::string_view description,
                                  std::string_view anchor) {
  filling_.add(term, description, anchor);
  ++entryCount_;
  if (filling_.text.size() >= kBatchBytes) hand_over();
}

void SearchIndexWriter::settle() {
  if (taking_) ring_->close();
  taking_ = false;
  for (auto& helper : helpers_) helper->job.finish();
  report_helper_failure();
}

// After the helpers have stopped: the failure of the first that failed ends the run.
void SearchIndexWriter::report_helper_failure() {
  for (auto& helper : helpers_) {
    if (helper->failure) report_failure(*helper->failure);
  }
}

// While they take batches: a failure stops them all (the run's end removes the folder they
// write into) before it is reported.
void SearchIndexWriter::check_helpers() {
  bool failed = false;
  {
    std::lock_guard<std::mutex> lock(failureMutex_);
    for (auto& helper : helpers_) failed = failed || helper->failure.has_value();
  }
  if (failed) settle();
}

// Work k is records part k, work records_.size() + k gatherer k: each on its helper, or all
// here.
void SearchIndexWriter::run_on_helpers(const std::function<void(std::size_t)>& work) {
  const std::size_t count = records_.size() + gatherers_.size();
  if (helpers_.empty()) {
    try {
      for (std::size_t i = 0; i < count; ++i) work(i);
    } catch (const FileFailure& failure) {
      report_failure(failure);
    }
    return;
  }
  for (std::size_t i = 0; i < count; ++i) {
    Helper& helper = *helpers_[i];
    helper.job.start([&helper, work, i] {
      try {
        work(i);
      } catch (const FileFailure& failure) {
        helper.failure = failure;
      }
    });
  }
}

void SearchIndexWriter::take(std::size_t helper, const EntryBatch& batch) {
  if (helper < records_.size()) {
    records_[helper]->take(batch);
  } else {
    gatherers_[helper - records_.size()]->take(batch);
  }
}

// Each helper takes the batches from the ring until it is closed; after a failure it only
// passes over them, and the failure ends the run at the caller's next hand-over.
void SearchIndexWriter::start_taking() {
  taking_ = true;
  for (std::size_t i = 0; i < helpers_.size(); ++i) {
    helpers_[i]->job.start([this, i] {
      Helper& helper = *helpers_[i];
      bool failed = false;
      while (const EntryBatch* batch = ring_->next(i)) {
        if (!failed) {
          try {
            take(i, *batch);
          } catch (const FileFailure& failure) {
            std::lock_guard<std::mutex> lock(failureMutex_);
            helper.failure = failure;
            failed = true;
          }
        }
        ring_->done(i);
      }
    });
  }
}

void SearchIndexWriter::hand_over() {
  make_index_folder();
  if (helpers_.empty()) {
    std::swap(filling_, working_);
    forget_large(filling_);
    filling_.clear(entryCount_);
    run_on_helpers([this](std::size_t i) { take(i, working_); });
    return;
  }
  check_helpers();
  if (!taking_) start_taking();
  ring_->put(filling_);
  forget_large(filling_);
  filling_.clear(entryCount_);
}

// The parts of the tree for firsts[from] on, made on the helpers, each taking the next first
// character; they are taken in here in order as they come.
void SearchIndexWriter::make_parts(const std::vector<PostingRuns*>& all,
                                   const std::vector<std::string>& firsts, std::size_t from,
                                   FragmentTree& tree) {
  std::mutex mutex;
  std::condition_variable made;
  std::vector<std::optional<FragmentTree::Part>> parts(firsts.size());
  std::size_t next = from;
  bool failed = false;
  // Each part takes memory of its own while it is made: the lists of a word being merged
  // (three of the longest at most), and the entries of its open prefixes (bit sets of the
  // book's entries, lists, the texts of their fragments), which grow with the book: about a
  // byte for each of its entries, as measured on generated books of 100 MB to 1 GB (counting
  // three bit sets only let books of 300 to 500 MB pass 16 MB). As many are made side by side
  // as the budget allows.
  std::size_t longest = 0;
  for (const PostingRuns* runs : all) longest = std::max(longest, runs->longest_list());
  const std::size_t perPart = 3 * longest + entryCount_ + (128 << 10);
  const std::size_t sideBySide =
      std::clamp<std::size_t>(kPartsBudget / perPart, 1, helpers_.size());
  // What a part freed is given back to the system only where parts are large: a helper's
  // allocation arena keeps it otherwise, for its next part, which takes about as much (on the
  // 100 MB list giving it back after every part cost 7% of the run, for 0.3 MB; on the 1 GB
  // list keeping it took 1 MB more).
  const bool giveBackEach = perPart > kPartsBudget / 4;
  auto work = [&](Helper& helper) {
    for (;;) {
      std::size_t mine;
      {
        std::lock_guard<std::mutex> lock(mutex);
        if (failed || next == firsts.size()) return;
        mine = next++;
      }
      try {
        auto part = FragmentTree::part(indexFolder_, entryCount_, limits_,
                                       "part-" + std::to_string(mine) + "-");
        PostingRuns::merge_first_character(all, firsts[mine],
                                           [&](const PostingRuns::Word& w) { part->add(w); });
        part->close_below_root();
        FragmentTree::Part done = part->take_part();
        part.reset();
        if (giveBackEach) give_back_free_memory();
        std::lock_guard<std::mutex> lock(mutex);
        parts[mine] = std::move(done);
      } catch (const FileFailure& failure) {
        std::lock_guard<std::mutex> lock(mutex);
        helper.failure = failure;
        failed = true;
      }
      made.notify_all();
    }
  };
  for (std::size_t k = 0; k < sideBySide; ++k) {
    helpers_[k]->job.start([&work, &helper = *helpers_[k]] { work(helper); });
  }
  try {
    for (std::size_t i = from; i < firsts.size(); ++i) {
      std::optional<FragmentTree::Part> part;
      {
        std::unique_lock<std::mutex> lock(mutex);
        made.wait(lock, [&] { return failed || parts[i].has_value(); });
        if (failed) break;
        part = std::move(parts[i]);
        parts[i].reset();
      }
      tree.take_in(std::move(*part));
    }
  } catch (...) {
    {
      std::lock_guard<std::mutex> lock(mutex);
      failed = true;
    }
    for (auto& helper : helpers_) helper->job.finish();  // they use what is here
    throw;
  }
  settle();
}

// Without helpers: every word of the gatherer's runs into the tree, the prefixes below the
// root closed at each new first character as a part's would be.
void SearchIndexWriter::merge_here(const std::vector<PostingRuns*>& all, FragmentTree& tree) {
  std::string first;
  PostingRuns::merge_all(all, [&](const PostingRuns::Word& word) {
    const std::string_view itsFirst = word.text.substr(0, utf8_first_length(word.text));
    if (itsFirst != first) {
      tree.close_below_root();
      first = itsFirst;
    }
    tree.add(word);
  });
}

// With helpers: the words of each first character, once the root is split (at once when the
// words are sure to split it, else after those that do), make a part of the tree on them.
void SearchIndexWriter::merge_on_helpers(const std::vector<PostingRuns*>& all, FragmentTree& tree) {
  const std::vector<std::string> firsts = PostingRuns::first_characters(all);
  std::uint64_t mostWords = 0;
  for (const PostingRuns* runs : all) mostWords = std::max(mostWords, runs->word_count());
  tree.split_root_for(mostWords);
  std::size_t next = 0;
  while (next < firsts.size() && !tree.root_split()) {
    PostingRuns::merge_first_character(all, firsts[next++],
                                       [&](const PostingRuns::Word& word) { tree.add(word); });
    tree.close_below_root();
  }
  if (next < firsts.size()) make_parts(all, firsts, next, tree);
  // Deleting a spill file frees its cached pages, which takes a while: each helper deletes
  // its gatherer's files while the last files are written here.
  run_on_helpers([this](std::size_t i) {
    if (i >= records_.size()) gatherers_[i - records_.size()]->runs().remove_runs();
  });
}

void SearchIndexWriter::finish(const SearchPageText& page) {
  hand_over();
  settle();
  // No more entries come: their batches' memory is free for the merge.
  ring_.reset();
  EntryBatch().swap(filling_);
  EntryBatch().swap(working_);
  // With helpers, each gatherer merges its own runs into one, side by side, cut by the words'
  // first characters, for the parts of the tree. Without, the one gatherer's runs go straight
  // into the tree: a run of them all would be written and read once more for nothing.
  run_on_helpers([this](std::size_t i) {
    if (i < records_.size()) {
      records_[i]->finish();
    } else if (!helpers_.empty()) {
      gatherers_[i - records_.size()]->runs().compact();
    }
  });
  settle();
  give_back_free_memory();
  FragmentTree tree(indexFolder_, entryCount_, limits_, &writes_);
  try {
    std::vector<PostingRuns*> all;
    for (auto& gatherer : gatherers_) all.push_back(&gatherer->runs());
    if (helpers_.empty()) {
      merge_here(all, tree);
    } else {
      merge_on_helpers(all, tree);
    }
    tree.finish();
    ScriptFile::write_whole(indexFolder_ + "/areas.js", "ZS.a([" + areas_ + "]);\n");
    ScriptFile::write_whole(indexFolder_ + "/chars.js", character_table_script());
    write_search_page(folder_, page);
  } catch (const FileFailure& failure) {
    settle();
    report_failure(failure);
  }
  settle();
}

}  // namespace zenta::search
