#include "search/search_index_writer.h"

#include <sys/stat.h>

#include <cerrno>

#include "base/fatal.h"
#include "search/fold_table.h"
#include "search/script_file.h"
#include "search/script_string.h"
#include "search/search_page.h"

namespace zenta::search {
namespace {

// What the gathered words may take, for all gatherers, before they are spilled to disk.
constexpr std::size_t kGatherBudget = 2 << 20;
// Text of the entries handed to the helper threads at once.
constexpr std::size_t kBatchBytes = 128 << 10;

}  // namespace

SearchIndexWriter::SearchIndexWriter(std::string folder, unsigned helpers, FragmentLimits limits)
    : folder_(std::move(folder)),
      indexFolder_(folder_ + "/search"),
      limits_(limits),
      records_(indexFolder_) {
  const unsigned parts = helpers == 0 ? 1 : helpers;
  for (unsigned part = 0; part < parts; ++part) {
    // Lists are kept a little longer than a fragment stores, so that the entries of a prefix
    // that a fragment stores are all known (a cut list lacks only later entries).
    gatherers_.push_back(
        std::make_unique<WordGatherer>(indexFolder_ + "/spill-" + std::to_string(part) + "-",
                                       kGatherBudget / parts, limits.listChars + 64, part, parts));
  }
  if (helpers > 0) {
    for (unsigned i = 0; i <= parts; ++i) helpers_.push_back(std::make_unique<Helper>());
  }
}

SearchIndexWriter::~SearchIndexWriter() {
  for (auto& helper : helpers_) helper->job.finish();
}

void SearchIndexWriter::make_index_folder() {
  if (folderMade_) return;
  if (mkdir(indexFolder_.c_str(), 0777) != 0 && errno != EEXIST) {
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
  for (auto& helper : helpers_) helper->job.finish();
  for (auto& helper : helpers_) {
    if (helper->failure) report_failure(*helper->failure);
  }
}

// Work 0 is the records, work k + 1 gatherer k: each on its helper, or all here.
void SearchIndexWriter::run_on_helpers(const std::function<void(std::size_t)>& work) {
  const std::size_t count = gatherers_.size() + 1;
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

void SearchIndexWriter::hand_over() {
  settle();
  make_index_folder();
  std::swap(filling_, working_);
  filling_.clear(entryCount_);
  run_on_helpers([this](std::size_t i) {
    if (i == 0) {
      records_.take(working_);
    } else {
      gatherers_[i - 1]->take(working_);
    }
  });
}

// The merge runs here and hands its words in batches to the tree on a helper thread.
void SearchIndexWriter::merge_beside_tree(const std::vector<PostingRuns*>& all,
                                          FragmentTree& tree) {
  struct WordBatch {
    std::string text;                  // word and gaps of each word, in a row
    std::vector<std::uint32_t> sizes;  // word size, count, gaps size of each word
  };
  WordBatch filling, working;
  Helper& helper = *helpers_.front();
  auto deliver = [&] {
    settle();
    std::swap(filling, working);
    filling.text.clear();
    filling.sizes.clear();
    helper.job.start([&] {
      try {
        std::size_t at = 0;
        for (std::size_t i = 0; i < working.sizes.size(); i += 3) {
          const std::string_view text(working.text.data() + at, working.sizes[i]);
          const std::string_view gaps(text.data() + text.size(), working.sizes[i + 2]);
          at += text.size() + gaps.size();
          tree.add({text, working.sizes[i + 1], gaps});
        }
      } catch (const FileFailure& failure) {
        helper.failure = failure;
      }
    });
  };
  try {
    PostingRuns::merge_all(all, [&](const PostingRuns::Word& word) {
      filling.text.append(word.text).append(word.gaps);
      filling.sizes.push_back(static_cast<std::uint32_t>(word.text.size()));
      filling.sizes.push_back(word.count);
      filling.sizes.push_back(static_cast<std::uint32_t>(word.gaps.size()));
      if (filling.text.size() >= kBatchBytes) deliver();
    });
  } catch (...) {
    helper.job.finish();  // the tree's batch must not outlive it
    throw;
  }
  deliver();
  settle();
}

void SearchIndexWriter::finish(const SearchPageText& page) {
  hand_over();
  settle();
  // Each gatherer merges its own runs into one, side by side; then one merge of those.
  run_on_helpers([this](std::size_t i) {
    if (i == 0) {
      records_.finish();
    } else {
      gatherers_[i - 1]->runs().compact();
    }
  });
  settle();
  FragmentTree tree(indexFolder_, entryCount_, limits_);
  try {
    std::vector<PostingRuns*> all;
    for (auto& gatherer : gatherers_) all.push_back(&gatherer->runs());
    if (helpers_.empty()) {
      PostingRuns::merge_all(all, [&](const PostingRuns::Word& word) { tree.add(word); });
    } else {
      merge_beside_tree(all, tree);
    }
    tree.finish();
    ScriptFile::write_whole(indexFolder_ + "/areas.js", "ZS.a([" + areas_ + "]);\n");
    ScriptFile::write_whole(indexFolder_ + "/chars.js", character_table_script());
    write_search_page(folder_, page);
  } catch (const FileFailure& failure) {
    report_failure(failure);
  }
}

}  // namespace zenta::search
