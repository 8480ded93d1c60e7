#include "search/entry_records.h"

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
    const std::size_t cut = utf8_cut(e.description, kDescriptionStart);
    start_.assign(e.description.substr(0, cut));
    if (cut < e.description.size()) start_ += "\u2026";
    append_script_string(records_, start_);
    if ((entry + 1) % kEntriesPerChunk == 0) write_chunk();
  });
}

void EntryRecords::finish() {
  if (!records_.empty()) write_chunk();
  writes_.finish();
}

void EntryRecords::write_chunk() {
  writes_.write(folder_ + "/e" + std::to_string(chunk_) + ".js",
                [chunk = chunk_, records = std::move(records_)](std::string& body) {
                  body += "ZS.e(" + std::to_string(chunk) + ",[";
                  body += records;
                  body += "]);\n";
                });
  records_.clear();
}

}  // namespace zenta::search
