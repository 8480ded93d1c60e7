#include "search/search_index_writer.h"

#include <sys/stat.h>

#include <cerrno>

#include "base/fatal.h"
#include "search/fold_table.h"
#include "search/fragment_tree.h"
#include "search/script_file.h"
#include "search/script_string.h"
#include "search/search_page.h"
#include "search/words.h"

namespace zenta::search {
namespace {

// What the gathered words may take before they are spilled to disk.
constexpr std::size_t kGatherBudget = 4 << 20;

}  // namespace

SearchIndexWriter::SearchIndexWriter(std::string folder, SearchPageText page, FragmentLimits limits)
    : folder_(std::move(folder)),
      indexFolder_(folder_ + "/search"),
      page_(std::move(page)),
      limits_(limits),
      runs_(indexFolder_ + "/spill-", kGatherBudget) {
  if (mkdir(indexFolder_.c_str(), 0777) != 0 && errno != EEXIST) {
    fatal_exit(141, "cannot create folder %s", indexFolder_.c_str());
  }
}

SearchIndexWriter::~SearchIndexWriter() = default;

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
  gather_words(term, description);
  if (entryCount_ % kEntriesPerChunk != 0) chunk_ += ',';
  append_script_string(chunk_, anchor);
  chunk_ += ',';
  append_script_string(chunk_, term);
  chunk_ += ',';
  std::string start(description.substr(0, utf8_cut(description, kDescriptionStart)));
  if (start.size() < description.size()) start += "\u2026";
  append_script_string(chunk_, start);
  ++entryCount_;
  if (entryCount_ % kEntriesPerChunk == 0) write_chunk();
}

void SearchIndexWriter::gather_words(std::string_view term, std::string_view description) {
  const std::uint32_t entry = entryCount_;
  std::size_t termWords = 0;
  std::string onlyWord;
  words_.split(term, [&](std::string_view word) {
    runs_.add(word, entry);
    if (++termWords == 1) onlyWord = word;
  });
  // The whole term is one more word when it is more than its one word (PKZ204G.EXE).
  const std::string whole = fold_text(term);
  const bool single = termWords == 1 && whole == onlyWord;
  if (!single && !whole.empty()) runs_.add(whole, entry);
  words_.split(description, [&](std::string_view word) { runs_.add(word, entry); });
}

void SearchIndexWriter::write_chunk() {
  const std::uint32_t chunk = (entryCount_ - 1) / kEntriesPerChunk;
  ScriptFile::write_whole(indexFolder_ + "/e" + std::to_string(chunk) + ".js",
                          "ZS.e(" + std::to_string(chunk) + ",[" + chunk_ + "]);\n");
  chunk_.clear();
}

void SearchIndexWriter::finish() {
  if (entryCount_ % kEntriesPerChunk != 0) write_chunk();
  FragmentTree tree(indexFolder_, entryCount_, limits_);
  runs_.merge([&](const PostingRuns::Word& word) { tree.add(word); });
  tree.finish();
  ScriptFile::write_whole(indexFolder_ + "/areas.js", "ZS.a([" + areas_ + "]);\n");
  ScriptFile::write_whole(indexFolder_ + "/chars.js", character_table_script());
  write_search_page(folder_, page_);
}

}  // namespace zenta::search
