#include "search/entry_records.h"

#include "search/script_file.h"
#include "search/script_string.h"
#include "search/utf8.h"

namespace zenta::search {

void EntryRecords::take(const EntryBatch& batch) {
  batch.for_each([&](const EntryBatch::Entry& e, std::uint32_t) {
    if (entries_ % kEntriesPerChunk != 0) chunk_ += ',';
    append_script_string(chunk_, e.anchor);
    chunk_ += ',';
    append_script_string(chunk_, e.term);
    chunk_ += ',';
    const std::size_t cut = utf8_cut(e.description, kDescriptionStart);
    start_.assign(e.description.substr(0, cut));
    if (cut < e.description.size()) start_ += "\u2026";
    append_script_string(chunk_, start_);
    ++entries_;
    if (entries_ % kEntriesPerChunk == 0) write_chunk();
  });
}

void EntryRecords::finish() {
  if (entries_ % kEntriesPerChunk != 0) write_chunk();
}

void EntryRecords::write_chunk() {
  const std::uint32_t chunk = (entries_ - 1) / kEntriesPerChunk;
  ScriptFile::write_whole(folder_ + "/e" + std::to_string(chunk) + ".js",
                          "ZS.e(" + std::to_string(chunk) + ",[" + chunk_ + "]);\n");
  chunk_.clear();
}

}  // namespace zenta::search
