#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "search/utf8.h"

namespace zenta::search {

/// Longest word the index keeps, in bytes of its folded UTF-8 form; a longer word is cut (at a
/// character's end) to this length, the words of a query alike, so a query finds it by its
/// start as it finds any other word.
inline constexpr std::size_t kMaxWordBytes = 100;

/// True for the characters words are made of: Unicode letters (categories L) and decimal
/// digits (Nd), as ICU's u_isalnum sees them.
bool is_word_char(char32_t c);

/// Appends the case folding of `c` (ICU full case folding, the default mappings) in UTF-8.
/// Folding is done one character at a time, which is what the folding of a string is, and the
/// page's script folds a query with a table written by the same function.
void append_folded(std::string& out, char32_t c);

/// The folded form of a whole text (every character, word or not); invalid UTF-8 counts as
/// U+FFFD. Cut to kMaxWordBytes like a word.
std::string fold_text(std::string_view text);

namespace detail {
struct AsciiTable {
  char fold[128];
  constexpr AsciiTable() : fold() {
    for (int c = '0'; c <= '9'; ++c) fold[c] = static_cast<char>(c);
    for (int c = 'a'; c <= 'z'; ++c) fold[c] = static_cast<char>(c);
    for (int c = 'A'; c <= 'Z'; ++c) fold[c] = static_cast<char>(c - 'A' + 'a');
  }
  constexpr char operator[](unsigned char c) const { return fold[c]; }
};
}  // namespace detail

/// For ASCII: the folded letter or digit, or 0 for a byte that is no part of a word. The
/// same answers as is_word_char and append_folded give (a unit test holds them together).
inline constexpr detail::AsciiTable kAsciiFold{};

/// Splits a text into its words and folds them. The text is UTF-8; a byte that is not part of
/// a well-formed sequence counts as U+FFFD, which ends a word.
class WordSplitter {
 public:
  /// Calls sink(std::string_view folded) for every word of `text`, in order.
  template <typename Sink>
  void split(std::string_view text, Sink&& sink) {
    std::size_t at = 0;
    const std::size_t size = text.size();
    while (at < size) {
      // Most text is ASCII: letters and digits are folded by a table, the rest is looked up.
      const unsigned char first = static_cast<unsigned char>(text[at]);
      if (first < 0x80 && kAsciiFold[first] == 0) {
        ++at;
        continue;
      }
      word_.clear();
      while (at < size) {
        const unsigned char byte = static_cast<unsigned char>(text[at]);
        if (byte < 0x80) {
          if (kAsciiFold[byte] == 0) break;
          word_ += kAsciiFold[byte];
          ++at;
          continue;
        }
        std::size_t next = at;
        const char32_t c = next_code_point(text, next);
        if (!is_word_char(c)) break;
        append_folded(word_, c);
        at = next;
      }
      if (word_.empty()) {
        next_code_point(text, at);  // a character that is no part of a word
        continue;
      }
      if (word_.size() > kMaxWordBytes) word_.resize(utf8_cut(word_, kMaxWordBytes));
      sink(std::string_view(word_));
    }
  }

 private:
  std::string word_;
};

}  // namespace zenta::search
