#include "search/word_gatherer.h"

namespace zenta::search {

void WordGatherer::take(const EntryBatch& batch) {
  batch.for_each([&](const EntryBatch::Entry& e, std::uint32_t entry) {
    std::size_t termWords = 0;
    words_.split(e.term, [&](std::string_view word) {
      keep(word, entry);
      if (++termWords == 1) onlyWord_ = word;
    });
    // The whole term is one more word when it is more than its one word (PKZ204G.EXE).
    const std::string whole = fold_text(e.term);
    if (!(termWords == 1 && whole == onlyWord_) && !whole.empty()) keep(whole, entry);
    words_.split(e.description, [&](std::string_view word) { keep(word, entry); });
  });
}

}  // namespace zenta::search
