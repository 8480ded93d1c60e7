#include "search/word_gatherer.h"

#include <cstring>

namespace zenta::search {

void WordGatherer::take(const EntryBatch& batch) {
  const std::size_t count = batch.sizes.size() / 3;
  const std::size_t from = count * part_ / parts_;
  const std::size_t to = count * (part_ + 1) / parts_;
  // The texts are read in place in the batch, all but the last few of it.
  const char* const end = batch.text.data() + batch.text.size();
  batch.for_each([&](const EntryBatch::Entry& e, std::uint32_t entry) {
    const std::size_t index = entry - batch.firstEntry;
    if (index >= from && index < to) take_entry(e, entry, end);
  });
}

void WordGatherer::take_entry(const EntryBatch::Entry& e, std::uint32_t entry,
                              const char* batchEnd) {
  // The term's first word waits until the whole term is known: a query finds it by any start
  // of the whole term too when it begins the term (PKZ204G of PKZ204G.EXE), so then it needs
  // no list of its own. Its later words are gathered as they come.
  std::size_t termWords = 0;
  const std::size_t size = words_.split_and_fold(
      e.term, batchEnd, whole_, [&](std::string_view word, const WordKey& key) {
        if (++termWords == 1) {
          std::memcpy(firstWord_, word.data(), word.size());
          firstSize_ = word.size();
          firstKey_ = key;
        } else {
          runs_.add(word, key, entry);
        }
      });
  // The whole term counts as one more word, up to its first blank: a query is split at
  // blanks, so no part of it finds more.
  const std::string_view whole = term_head(std::string_view(whole_, size));
  const std::string_view first(firstWord_, termWords > 0 ? firstSize_ : 0);
  if (whole.empty() || whole == first) {
    if (!first.empty()) runs_.add(first, firstKey_, entry);
  } else {
    if (!first.empty() && !whole.starts_with(first)) runs_.add(first, firstKey_, entry);
    runs_.add(whole, word_key_padded(whole_, whole.size()), entry);
  }
  words_.split(e.description, batchEnd,
               [&](std::string_view word, const WordKey& key) { runs_.add(word, key, entry); });
}

}  // namespace zenta::search
