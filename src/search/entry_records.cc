#include "search/entry_records.h"

#include <sys/stat.h>

#include <cerrno>

#include "search/file_failure.h"
#include "search/script_file.h"
#include "search/script_string.h"
#include "search/utf8.h"

namespace zenta::search {

void EntryRecords::take(const EntryBatch& batch) {
  batch.for_each([&](const EntryBatch::Entry& e, std::uint32_t entry) {
    const std::uint32_t chunk = entry / kEntriesPerChunk;
    if (chunk % parts_ != part_) return;
    if (entry % kEntriesPerChunk != 0) {
      records_ += ',';
    } else {
      chunk_ = chunk;
    }
    append_script_string(records_, e.anchor);
    records_ += ',';
    append_script_string(records_, e.term);
    records_ += ',';
    const std::size_t cut = utf8_cut(e.description, kDescriptionKept);
    start_.assign(e.description.substr(0, cut));
    if (cut < e.description.size()) start_ += "\u2026";
    append_script_string(records_, start_);
    if ((entry + 1) % kEntriesPerChunk == 0) write_chunk();
  });
}

namespace {

// Files handed to the writing threads at once (of about 22 KiB each), or fewer when their
// text passes kBytesAtOnce: a file of long descriptions in escapes takes up to 400 KiB, and
// each writing thread holds what it was handed.
constexpr std::size_t kFilesAtOnce = 4;
constexpr std::size_t kBytesAtOnce = 128 << 10;

}  // namespace

void EntryRecords::finish() {
  if (!records_.empty()) write_chunk();
  if (!made_.empty()) writes_.write_texts(std::move(made_));
  writes_.finish();
}

void EntryRecords::write_chunk() {
  const std::string chunkFolder = folder_ + "/e" + std::to_string(folder_of(chunk_));
  if (chunk_ % (2 * kFilesPerFolder) < 2 && mkdir(chunkFolder.c_str(), 0777) != 0 &&
      errno != EEXIST) {
    fail_file(141, "cannot create folder " + chunkFolder);
  }
  std::string text = "ZS.e(" + std::to_string(chunk_) + ",[";
  text += records_;
  text += "]);\n";
  madeBytes_ += text.size();
  made_.push_back({chunkFolder + "/" + std::to_string(chunk_) + ".js", std::move(text)});
  records_.clear();
  if (made_.size() == kFilesAtOnce || madeBytes_ >= kBytesAtOnce) {
    writes_.write_texts(std::move(made_));
    made_.clear();
    madeBytes_ = 0;
  }
}

}  // namespace zenta::search
