#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zenta::search {

/// Words of the index as a leaf stores them (the word, the count of all its entries and its
/// list, cut to the limit), kept in one text: a prefix holds thousands of them while it is
/// open, and a string or two of its own for each took several times their bytes.
class RecordList {
 public:
  struct Record {
    std::string_view word;
    std::uint32_t count;
    std::string_view gaps;
  };

  void add(std::string_view word, std::uint32_t count, std::string_view gaps) {
    places_.push_back({static_cast<std::uint32_t>(text_.size()),
                       static_cast<std::uint32_t>(word.size()),
                       static_cast<std::uint32_t>(gaps.size()), count});
    text_.append(word);
    text_.append(gaps);
  }
  void add(const Record& record) { add(record.word, record.count, record.gaps); }
  /// Takes over every record of `other`, which is left empty.
  void take_all(RecordList& other) {
    if (places_.empty()) {
      swap(other);
      return;
    }
    for (std::size_t i = 0; i < other.size(); ++i) add(other[i]);
    other.clear();
  }

  std::size_t size() const { return places_.size(); }
  bool empty() const { return places_.empty(); }
  Record operator[](std::size_t i) const {
    const Place& place = places_[i];
    const std::string_view text(text_);
    return {text.substr(place.at, place.wordSize), place.count,
            text.substr(place.at + place.wordSize, place.gapsSize)};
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
  struct Place {
    std::uint32_t at;
    std::uint32_t wordSize;
    std::uint32_t gapsSize;
    std::uint32_t count;
  };
  std::string text_;
  std::vector<Place> places_;
};

}  // namespace zenta::search
