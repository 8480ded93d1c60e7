#include "search/word_gatherer.h"

namespace zenta::search {

void WordGatherer::take(const EntryBatch& batch) {
  const std::size_t count = batch.sizes.size() / 3;
  const std::size_t from = count * part_ / parts_;
  const std::size_t to = count * (part_ + 1) / parts_;
  batch.for_each([&](const EntryBatch::Entry& e, std::uint32_t entry) {
    const std::size_t index = entry - batch.firstEntry;
    if (index >= from && index < to) take_entry(e, entry);
  });
}

void WordGatherer::take_entry(const EntryBatch::Entry& e, std::uint32_t entry) {
  std::size_t termWords = 0;
  words_.split(e.term, [&](std::string_view word) {
    runs_.add(word, entry);
    if (++termWords == 1) onlyWord_ = word;
  });
  // The whole term is one more word when it is more than its one word (PKZ204G.EXE).
  const std::string whole = fold_text(e.term);
  if (!(termWords == 1 && whole == onlyWord_) && !whole.empty()) runs_.add(whole, entry);
  words_.split(e.description, [&](std::string_view word) { runs_.add(word, entry); });
}

}  // namespace zenta::search
