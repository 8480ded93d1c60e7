#include "search/word_gatherer.h"

#include <cstring>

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
  const std::size_t size =
      words_.split_and_fold(e.term, whole_, [&](std::string_view word, const WordKey& key) {
        runs_.add(word, key, entry);
        if (++termWords == 1) {
          std::memcpy(onlyWord_, word.data(), word.size());
          onlySize_ = word.size();
        }
      });
  // The whole term is one more word when it is more than its one word (PKZ204G.EXE).
  const std::string_view whole(whole_, size);
  if (size != 0 && !(termWords == 1 && whole == std::string_view(onlyWord_, onlySize_))) {
    runs_.add(whole, word_key_padded(whole_, size), entry);
  }
  words_.split(e.description,
               [&](std::string_view word, const WordKey& key) { runs_.add(word, key, entry); });
}

}  // namespace zenta::search
