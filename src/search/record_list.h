#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zenta::search {

/// Words of the index as a leaf stores them (the word, the count of all its entries and its
/// list, cut to the limit), kept in one text: a prefix holds thousands of them while it is
/// open, and a string or two of its own for each took several times their bytes. Each also
/// keeps what the prefixes above it learn of it: the size of the list it was cut from and
/// whether that list held all the word's entries.
class RecordList {
 public:
  struct Record {
    std::string_view word;
    std::uint32_t count;
    std::string_view gaps;
    std::uint32_t listSize = 0;
    bool whole = true;
  };

  void add(std::string_view word, std::uint32_t count, std::string_view gaps, std::size_t listSize,
           bool whole) {
    places_.push_back({static_cast<std::uint32_t>(text_.size()),
                       static_cast<std::uint32_t>(word.size()),
                       static_cast<std::uint32_t>(gaps.size()), count,
                       static_cast<std::uint32_t>(listSize), whole});
    text_.append(word);
    text_.append(gaps);
  }
  void add(std::string_view word, std::uint32_t count, std::string_view gaps) {
    add(word, count, gaps, gaps.size(), true);
  }
  /// Appends records [begin, end) of `other` (not itself).
  void add_range(const RecordList& other, std::size_t begin, std::size_t end) {
    if (begin >= end) return;
    const std::uint32_t from = other.places_[begin].at;
    const std::uint32_t to = other.text_end(end);
    const auto shift = static_cast<std::int64_t>(text_.size()) - from;
    text_.append(other.text_, from, to - from);
    for (std::size_t i = begin; i < end; ++i) {
      Place place = other.places_[i];
      place.at = static_cast<std::uint32_t>(place.at + shift);
      places_.push_back(place);
    }
  }
  /// Keeps its first `count` records.
  void truncate(std::size_t count) {
    if (count >= places_.size()) return;
    text_.resize(places_[count].at);
    places_.resize(count);
  }
  /// Removes records [begin, end); the later ones move up.
  void erase(std::size_t begin, std::size_t end) {
    if (begin >= end) return;
    const std::uint32_t from = places_[begin].at;
    const std::uint32_t to = text_end(end);
    text_.erase(from, to - from);
    places_.erase(places_.begin() + static_cast<std::ptrdiff_t>(begin),
                  places_.begin() + static_cast<std::ptrdiff_t>(end));
    for (std::size_t i = begin; i < places_.size(); ++i) places_[i].at -= to - from;
  }

  std::size_t size() const { return places_.size(); }
  bool empty() const { return places_.empty(); }
  Record operator[](std::size_t i) const {
    const Place& place = places_[i];
    const std::string_view text(text_);
    return {text.substr(place.at, place.wordSize), place.count,
            text.substr(place.at + place.wordSize, place.gapsSize), place.listSize, place.whole};
  }

  void clear() {
    text_.clear();
    places_.clear();
  }
  /// Clears it and gives back its memory when it holds more than `keepBytes`.
  void clear_keeping(std::size_t keepBytes) {
    if (text_.capacity() + places_.capacity() * sizeof(Place) > keepBytes) {
      RecordList().swap(*this);
    } else {
      clear();
    }
  }
  void swap(RecordList& other) noexcept {
    text_.swap(other.text_);
    places_.swap(other.places_);
  }

 private:
  // Where the text of the records before `end` ends.
  std::uint32_t text_end(std::size_t end) const {
    const Place& last = places_[end - 1];
    return last.at + last.wordSize + last.gapsSize;
  }

  struct Place {
    std::uint32_t at;
    std::uint32_t wordSize;
    std::uint32_t gapsSize;
    std::uint32_t count;
    std::uint32_t listSize;
    bool whole;
  };
  std::string text_;
  std::vector<Place> places_;
};

}  // namespace zenta::search
