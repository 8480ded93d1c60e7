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
          std::memcpy(firstWord_, word.data(), word.size());
          firstSize_ = word.size();
        }
      });
  // The whole term is one more word when it is more than its first word (PKZ204G.EXE), up to
  // its first blank: a query is split at blanks, so no part of it finds more.
  const std::string_view whole = term_head(std::string_view(whole_, size));
  if (!whole.empty() && !(termWords > 0 && whole == std::string_view(firstWord_, firstSize_))) {
    runs_.add(whole, word_key_padded(whole_, whole.size()), entry);
  }
  words_.split(e.description,
               [&](std::string_view word, const WordKey& key) { runs_.add(word, key, entry); });
}

}  // namespace zenta::search
