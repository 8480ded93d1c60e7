#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/background_job.h"
#include "search/file_failure.h"
#include "search/fragment_tree.h"
#include "search/posting_runs.h"
#include "search/words.h"

namespace zenta::search {

/// What the search page shows of the book around the results.
struct SearchPageText {
  std::string titleHtml;                 // the page's <title> and heading, escaped already
  std::string stylesheet = "style.css";  // the book's one stylesheet
  std::string contents = "index.html";   // the contents page
};

/// Writes the search of a web book as the book is written: search.html and search.js into
/// the book's folder and the index into its subfolder search/. The book's writer calls
/// begin_area and add_entry in book order and finish() at the end, all on one thread.
///
/// The entries are handed in batches to a helper thread, which splits them into words,
/// writes their records (search/e<n>.js) and gathers the words in bounded memory, spilling
/// them to files in search/ (removed by finish(), and with the book's new folder by a run that
/// ends early). A failure there is reported by the caller's next call. finish() merges the
/// spilled runs into the word fragments (see FragmentTree).
///
/// Texts are UTF-8; a malformed byte stands for U+FFFD. Failures end the run like those of
/// any file of the run (122, 131, 117).
class SearchIndexWriter {
 public:
  /// `folder` is the book's folder; it need not exist before the first area begins.
  explicit SearchIndexWriter(std::string folder, FragmentLimits limits = {});
  ~SearchIndexWriter();

  /// Starts the entries of an area page: its file name in the folder and its title.
  void begin_area(std::string_view pageHref, std::string_view title);

  /// One file entry of the current area: its term, its whole description and the anchor
  /// of the entry on the area's page (without '#').
  void add_entry(std::string_view term, std::string_view description, std::string_view anchor);

  /// Writes the rest of the index and the search page.
  void finish(const SearchPageText& page);

  /// Entries per file of entry records (search/e<n>.js).
  static constexpr std::uint32_t kEntriesPerChunk = 64;
  /// Bytes of a description that a result shows at most.
  static constexpr std::size_t kDescriptionStart = 100;

 private:
  /// Entries as add_entry got them, for the helper thread.
  struct Batch {
    std::string text;                  // term, description and anchor of each entry
    std::vector<std::uint32_t> sizes;  // their sizes, three for each entry
  };

  void hand_over();
  void take_batch(const Batch& batch);
  void gather_words(std::string_view term, std::string_view description);
  void write_chunk();
  void settle();
  void make_index_folder();

  std::string folder_;
  std::string indexFolder_;
  FragmentLimits limits_;
  bool folderMade_ = false;
  std::int64_t areaCount_ = 0;
  std::uint32_t entryCount_ = 0;  // entries given so far
  std::string areas_;
  Batch filling_;

  // Used by the helper thread while a batch is out.
  BackgroundJob helper_;
  Batch working_;
  std::optional<FileFailure> failure_;
  WordSplitter words_;
  PostingRuns runs_;
  std::uint32_t entriesTaken_ = 0;
  std::string chunk_;
};

}  // namespace zenta::search
