#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/background_job.h"
#include "search/batch_ring.h"
#include "search/entry_batch.h"
#include "search/entry_records.h"
#include "search/file_failure.h"
#include "search/fragment_tree.h"
#include "search/script_writes.h"
#include "search/word_gatherer.h"

namespace zenta::search {

/// What the search page shows of the book around the results.
struct SearchPageText {
  std::string titleHtml;                 // the page's <title> and heading, escaped already
  std::string stylesheet = "style.css";  // the book's one stylesheet
  std::string contents = "index.html";   // the contents page
  std::string language = "en";           // the book's language tag (well formed)
  std::string iconLink{};                // the book's <link rel="icon">, as every page has it
  std::string skipLink{};                // the link to <main id="main"> that starts the body
};

/// Writes the search of a web book as the book is written: search.html and search.js into
/// the book's folder and the index into its subfolder search/. The book's writer calls
/// begin_area and add_entry in book order and finish() at the end, all on one thread.
///
/// The entries are handed over in batches to helper threads, through a ring (BatchRing) from
/// which each takes every batch at its own pace: one or two write their records
/// (EntryRecords), the others take them apart into words and gather those in bounded memory,
/// each its share of every batch's entries, spilling them to files in search/ (removed by
/// finish(), and with the book's new folder by a run that ends early). A failure there stops
/// the helpers and is reported by one of the caller's next calls. finish() merges the
/// spilled runs into the word fragments (FragmentTree): once the tree's root is split (at
/// once when the words are sure to split it, else after the words of the first characters
/// that do, on the caller's thread), the words of each first character make a part of the
/// tree of their own, the parts made on the helpers side by side and taken in in order.
/// Without helpers all of it runs on the caller's thread, the one gatherer's runs merged
/// straight into the tree. The files are the same for any number of helpers.
///
/// Texts are UTF-8; a malformed byte stands for U+FFFD. Failures end the run like those of
/// any file of the run (122, 131, 117).
class SearchIndexWriter {
 public:
  /// `folder` is the book's folder; it need not exist before the first entries come.
  /// `helpers`: threads that gather words (0: none, everything on the caller's thread).
  explicit SearchIndexWriter(std::string folder, unsigned helpers = 1, FragmentLimits limits = {});
  ~SearchIndexWriter();

  /// Starts the entries of an area page: its file name in the folder and its title.
  void begin_area(std::string_view pageHref, std::string_view title);

  /// One file entry of the current area: its term, its whole description and the anchor
  /// of the entry on the area's page (without '#').
  void add_entry(std::string_view term, std::string_view description, std::string_view anchor);

  /// Writes the rest of the index and the search page.
  void finish(const SearchPageText& page);

 private:
  /// A helper thread and what it does with each batch.
  struct Helper {
    BackgroundJob job;
    std::optional<FileFailure> failure;
  };

  void hand_over();
  void start_taking();
  void take(std::size_t helper, const EntryBatch& batch);
  void check_helpers();
  void report_helper_failure();
  void settle();
  void run_on_helpers(const std::function<void(std::size_t)>& work);
  void make_index_folder();
  void merge_here(const std::vector<PostingRuns*>& all, FragmentTree& tree);
  void merge_on_helpers(const std::vector<PostingRuns*>& all, FragmentTree& tree);
  void make_parts(const std::vector<PostingRuns*>& all, const std::vector<std::string>& firsts,
                  std::size_t from, FragmentTree& tree);

  std::string folder_;
  std::string indexFolder_;
  FragmentLimits limits_;
  bool folderMade_ = false;
  std::int64_t areaCount_ = 0;
  std::uint32_t entryCount_ = 0;  // entries given so far
  std::string areas_;
  EntryBatch filling_;

  // Used by the helper threads while a batch is out: one at a time without a ring (the
  // caller's thread takes each batch itself), a few at a time through it.
  EntryBatch working_;
  std::unique_ptr<BatchRing> ring_;
  bool taking_ = false;      // the helpers take batches from the ring
  std::mutex failureMutex_;  // guards the helpers' failures while they take batches
  ScriptWrites writes_;      // of the fragments
  std::vector<std::unique_ptr<EntryRecords>> records_;
  std::vector<std::unique_ptr<WordGatherer>> gatherers_;
  std::vector<std::unique_ptr<Helper>> helpers_;  // one per records part and per gatherer
};

}  // namespace zenta::search
