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

// What the gathered words may take before they are spilled to disk.
constexpr std::size_t kGatherBudget = 2 << 20;
// Text of the entries handed to the helper thread at once.
constexpr std::size_t kBatchBytes = 128 << 10;

}  // namespace

SearchIndexWriter::SearchIndexWriter(std::string folder, FragmentLimits limits)
    : folder_(std::move(folder)),
      indexFolder_(folder_ + "/search"),
      limits_(limits),
      runs_(indexFolder_ + "/spill-", kGatherBudget) {}

void SearchIndexWriter::make_index_folder() {
  if (folderMade_) return;
  if (mkdir(indexFolder_.c_str(), 0777) != 0 && errno != EEXIST) {
    fatal_exit(141, "cannot create folder %s", indexFolder_.c_str());
  }
  folderMade_ = true;
}

SearchIndexWriter::~SearchIndexWriter() {
  helper_.finish();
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
  filling_.text.append(term).append(description).append(anchor);
  filling_.sizes.push_back(static_cast<std::uint32_t>(term.size()));
  filling_.sizes.push_back(static_cast<std::uint32_t>(description.size()));
  filling_.sizes.push_back(static_cast<std::uint32_t>(anchor.size()));
  ++entryCount_;
  if (filling_.text.size() >= kBatchBytes) hand_over();
}

void SearchIndexWriter::settle() {
  helper_.finish();
  if (failure_) report_failure(*failure_);
}

void SearchIndexWriter::hand_over() {
  settle();
  make_index_folder();
  std::swap(filling_, working_);
  filling_.text.clear();
  filling_.sizes.clear();
  helper_.start([this] {
    try {
      take_batch(working_);
    } catch (const FileFailure& failure) {
      failure_ = failure;
    }
  });
}

void SearchIndexWriter::take_batch(const Batch& batch) {
  std::size_t at = 0;
  for (std::size_t i = 0; i < batch.sizes.size(); i += 3) {
    const std::string_view term(batch.text.data() + at, batch.sizes[i]);
    const std::string_view description(term.data() + term.size(), batch.sizes[i + 1]);
    const std::string_view anchor(description.data() + description.size(), batch.sizes[i + 2]);
    at += term.size() + description.size() + anchor.size();
    gather_words(term, description);
    if (entriesTaken_ % kEntriesPerChunk != 0) chunk_ += ',';
    append_script_string(chunk_, anchor);
    chunk_ += ',';
    append_script_string(chunk_, term);
    chunk_ += ',';
    const std::size_t cut = utf8_cut(description, kDescriptionStart);
    std::string start(description.substr(0, cut));
    if (cut < description.size()) start += "\u2026";
    append_script_string(chunk_, start);
    ++entriesTaken_;
    if (entriesTaken_ % kEntriesPerChunk == 0) write_chunk();
  }
}

void SearchIndexWriter::gather_words(std::string_view term, std::string_view description) {
  const std::uint32_t entry = entriesTaken_;
  std::size_t termWords = 0;
  std::string onlyWord;
  words_.split(term, [&](std::string_view word) {
    runs_.add(word, entry);
    if (++termWords == 1) onlyWord = word;
  });
  // The whole term is one more word when it is more than its one word (PKZ204G.EXE).
  const std::string whole = fold_text(term);
  if (!(termWords == 1 && whole == onlyWord) && !whole.empty()) runs_.add(whole, entry);
  words_.split(description, [&](std::string_view word) { runs_.add(word, entry); });
}

void SearchIndexWriter::write_chunk() {
  const std::uint32_t chunk = (entriesTaken_ - 1) / kEntriesPerChunk;
  ScriptFile::write_whole(indexFolder_ + "/e" + std::to_string(chunk) + ".js",
                          "ZS.e(" + std::to_string(chunk) + ",[" + chunk_ + "]);\n");
  chunk_.clear();
}

void SearchIndexWriter::finish(const SearchPageText& page) {
  hand_over();
  settle();
  try {
    if (entriesTaken_ % kEntriesPerChunk != 0) write_chunk();
    FragmentTree tree(indexFolder_, entriesTaken_, limits_);
    runs_.merge([&](const PostingRuns::Word& word) { tree.add(word); });
    tree.finish();
    ScriptFile::write_whole(indexFolder_ + "/areas.js", "ZS.a([" + areas_ + "]);\n");
    ScriptFile::write_whole(indexFolder_ + "/chars.js", character_table_script());
    write_search_page(folder_, page);
  } catch (const FileFailure& failure) {
    report_failure(failure);
  }
}

}  // namespace zenta::search
