#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "search/ascii_block.h"
#include "search/utf8.h"
#include "search/word_key.h"

namespace zenta::search {

/// Longest word the index keeps, in bytes of its folded UTF-8 form; a longer word is cut (at a
/// character's end) to this length, the words of a query alike, so a query finds it by its
/// start as it finds any other word.
inline constexpr std::size_t kMaxWordBytes = 100;

/// True for the characters words are made of: Unicode letters (categories L) and decimal
/// digits (Nd), as the Unicode data the build reads names them.
bool is_word_char(char32_t c);

/// True for the nonspacing marks (category Mn). A mark that follows a word character, or a mark
/// that does, continues that word, and the folding drops it (U+0345 folds to ι), so a letter
/// written as a base and combining marks gives the word its precomposed form gives. A mark
/// anywhere else (at the start of a text, after a blank or a sign) joins nothing and is passed
/// over like the other characters that are no part of a word.
bool is_word_mark(char32_t c);

/// True for the characters at which the page's script splits a query into its parts, those
/// of JavaScript's \s: the space separators (category Zs), TAB, LF, VT, FF, CR, U+2028,
/// U+2029 and U+FEFF.
bool is_query_blank(char32_t c);

/// The start of a (folded) term up to its first query blank: all that a part of a query can
/// find of the term as a whole, as no part holds a blank.
std::string_view term_head(std::string_view term);

/// Most bytes the folding of one character takes (three characters of four bytes).
inline constexpr std::size_t kMaxFoldedBytes = 12;

/// Room for a folded word or text as it is built: kMaxWordBytes and one byte more (which
/// tells where to cut), what the folding of one character may add past them, and the piece of
/// eight bytes word_key_padded reads past the end. Blocks of ASCII folded sixteen bytes at a
/// time fit too.
inline constexpr std::size_t kWordRoom = kMaxWordBytes + 1 + kMaxFoldedBytes + 8;
static_assert(kWordRoom >= (kMaxWordBytes / ascii_block::kSize + 1) * ascii_block::kSize);

/// Writes the folding of `c` in UTF-8 at `out` (room for kMaxFoldedBytes) and gives its end:
/// its full case folding (the default mappings), canonically decomposed, without nonspacing
/// marks (category Mn), so that `Müller`, `MULLER` and `muller` fold alike and a mark alone
/// folds to nothing. Folding is done one character at a time, which is what the folding of a
/// string is, and the page's script folds a query with a table of the same foldings.
char* put_folded(char* out, char32_t c);

/// The same, searching the generated table each time (put_folded keeps the answers for the
/// characters most lists hold).
char* put_folded_by_table(char* out, char32_t c);

/// Appends the case folding of `c` (see put_folded).
void append_folded(std::string& out, char32_t c);

/// The folded form of a whole text (every character, word or not); invalid UTF-8 counts as
/// U+FFFD. Cut to kMaxWordBytes like a word.
std::string fold_text(std::string_view text);

/// The same written at `out` (room for kWordRoom bytes); gives its length.
std::size_t fold_text_to(std::string_view text, char* out);

/// What kAsciiFold gives for the bytes 0x80 and up: they begin or continue a character that
/// is looked up.
inline constexpr char kNotAscii = 1;

namespace detail {
struct AsciiTable {
  char fold[256];
  constexpr AsciiTable() : fold() {
    for (int c = 0x80; c <= 0xFF; ++c) fold[c] = kNotAscii;
    for (int c = '0'; c <= '9'; ++c) fold[c] = static_cast<char>(c);
    for (int c = 'a'; c <= 'z'; ++c) fold[c] = static_cast<char>(c);
    for (int c = 'A'; c <= 'Z'; ++c) fold[c] = static_cast<char>(c - 'A' + 'a');
  }
  constexpr char operator[](unsigned char c) const { return fold[c]; }
};
}  // namespace detail

/// For ASCII: the folded letter or digit, or 0 for a byte that is no part of a word (the
/// same answers as is_word_char and append_folded give: a unit test holds them together);
/// kNotAscii for the other bytes.
inline constexpr detail::AsciiTable kAsciiFold{};

/// Splits a text into its words and folds them. The text is UTF-8; a byte that is not part of
/// a well-formed sequence counts as U+FFFD, which ends a word.
class WordSplitter {
 public:
  /// Calls sink(std::string_view folded, const WordKey& key) for every word of `text`, in
  /// order; `folded` lasts until the next call.
  template <typename Sink>
  void split(std::string_view text, Sink&& sink) {
    split_at(copy(text), text.size(), sink);
  }

  /// The same for a text that lies in memory readable up to `readableEnd`: when a block of
  /// bytes past its end can be read, whatever they hold, it is looked at where it is, else a
  /// copy is.
  template <typename Sink>
  void split(std::string_view text, const char* readableEnd, Sink&& sink) {
    split_at(readable(text, readableEnd), text.size(), sink);
  }

  /// The same, and writes fold_text(text) at `whole` (room for kWordRoom bytes, which may be
  /// written past the length); gives its length.
  template <typename Sink>
  std::size_t split_and_fold(std::string_view text, const char* readableEnd, char* whole,
                             Sink&& sink) {
    const char* const p = readable(text, readableEnd);
    split_at(p, text.size(), sink);
    // An ASCII text that needs no cut folds a block at a time.
    if (text.size() <= kMaxWordBytes) {
      std::size_t at = 0;
      for (; at < text.size(); at += ascii_block::kSize) {
        if ((ascii_block::other_bytes(p + at) & in_text(text.size() - at)) != 0) break;
        ascii_block::fold(p + at, whole + at);
      }
      if (at >= text.size()) return text.size();
    }
    return fold_text_to(text, whole);
  }
  template <typename Sink>
  std::size_t split_and_fold(std::string_view text, char* whole, Sink&& sink) {
    return split_and_fold(text, nullptr, whole, sink);
  }

 private:
  // The bits of a block that fall inside a text with `left` bytes from the block's start.
  static unsigned in_text(std::size_t left) {
    return left >= ascii_block::kSize ? (1u << ascii_block::kSize) - 1 : (1u << left) - 1;
  }

  // Where the text's blocks can be read: in place when a whole block past its end is
  // readable, else in a copy.
  const char* readable(std::string_view text, const char* readableEnd) {
    if (readableEnd != nullptr &&
        readableEnd - text.data() >=
            static_cast<std::ptrdiff_t>(text.size() + ascii_block::kSize)) {
      return text.data();
    }
    return copy(text);
  }

  // A copy with a block of zero bytes after it, so that a block may be read from anywhere in
  // the text.
  const char* copy(std::string_view text) {
    // A copy of a huge description is not kept for the ordinary texts after it.
    constexpr std::size_t kKept = 64 << 10;
    const std::size_t size = text.size() + ascii_block::kSize;
    if (padded_.capacity() > kKept && size <= kKept) std::string().swap(padded_);
    padded_.clear();
    padded_.reserve(size);
    padded_.append(text);
    padded_.append(ascii_block::kSize, '\0');
    return padded_.data();
  }

  // Words are looked for in windows of 64 bytes: one mask of word bytes and one of bytes 0x80
  // and up serve all the words that begin in a window.
  static constexpr std::size_t kWindow = 64;

  // The text with its capitals A-Z made small (every other byte as it is), then zero bytes
  // for a window past its end; `p` may be read a block past the end.
  const char* fold_ascii(const char* p, std::size_t size) {
    // The room of a huge description is not kept for the ordinary texts after it.
    constexpr std::size_t kKept = 64 << 10;
    const std::size_t room = size + kWindow + ascii_block::kSize;
    if (folded_.size() > kKept && room <= kKept) std::string().swap(folded_);
    if (folded_.size() < room) folded_.resize(room);
    char* const out = folded_.data();
    for (std::size_t at = 0; at < size; at += ascii_block::kSize)
      ascii_block::fold(p + at, out + at);
    std::memset(out + size, 0, kWindow);
    return out;
  }

  // The masks of the window at `f` (bit i for byte i): the zero bytes past the text's end are
  // neither.
  static void window_masks(const char* f, std::uint64_t& words, std::uint64_t& others) {
    words = 0;
    others = 0;
    for (std::size_t k = 0; k < kWindow / ascii_block::kSize; ++k) {
      const std::size_t shift = k * ascii_block::kSize;
      words |= std::uint64_t{ascii_block::word_bytes(f + shift)} << shift;
      others |= std::uint64_t{ascii_block::other_bytes(f + shift)} << shift;
    }
  }

  // The words of the `size` bytes at `p`, which may be read a block past their end. Most
  // words are ASCII and shorter than a window: found by the masks and handed over where they
  // lie in the folded text. A word next to a byte 0x80 or up, or as long as a window, is
  // taken a character at a time.
  template <typename Sink>
  void split_at(const char* p, std::size_t size, Sink& sink) {
    const char* const f = fold_ascii(p, size);
    const std::string_view text(p, size);
    std::size_t base = 0;  // where the window begins
    while (base < size) {
      std::uint64_t words;
      std::uint64_t others;
      window_masks(f + base, words, others);
      std::size_t next = base + kWindow;  // where the next window begins
      // The bytes of the window not yet looked at that begin a word or are 0x80 and up.
      std::uint64_t pending = words | others;
      while (pending != 0) {
        const auto start = static_cast<unsigned>(std::countr_zero(pending));
        const unsigned end = start + static_cast<unsigned>(std::countr_one(words >> start));
        // A byte 0x80 or up (at the start, the word is empty) or a word as long as a window is
        // taken a character at a time, and so is a word followed by such a byte, which may be
        // a letter or a mark of it.
        bool slow = end >= kWindow;
        if (slow && start > 0) {  // it may go on past the window: one from its start
          next = base + start;
          break;
        }
        if (!slow) slow = ((others >> end) & 1) != 0;
        if (slow) {
          const std::size_t after = take_word(text, base + start, sink);
          if (after - base >= kWindow) {
            next = after;
            break;
          }
          pending &= ~std::uint64_t{0} << (after - base);
          continue;
        }
        sink(std::string_view(f + base + start, end - start),
             word_key_padded(f + base + start, end - start));
        pending &= ~std::uint64_t{0} << end;
      }
      base = next;
    }
  }

  // Takes the word that begins at text[at], or passes over the character there when it is no
  // part of a word; gives where the text goes on.
  template <typename Sink>
  std::size_t take_word(std::string_view text, std::size_t at, Sink& sink) {
    const std::size_t size = text.size();
    std::size_t n = 0;  // what is past kMaxWordBytes and one more byte is cut anyway
    while (at < size) {
      const char folded = kAsciiFold[static_cast<unsigned char>(text[at])];
      if (folded > kNotAscii) {
        if (n <= kMaxWordBytes) word_[n++] = folded;
        ++at;
        continue;
      }
      if (folded == 0) break;
      std::size_t next = at;
      const char32_t c = next_code_point(text, next);
      // A word character folds to a byte at least, so n > 0 once the word has begun.
      if (!is_word_char(c) && (n == 0 || !is_word_mark(c))) break;
      if (n <= kMaxWordBytes) n = static_cast<std::size_t>(put_folded(word_ + n, c) - word_);
      at = next;
    }
    if (n == 0) {
      next_code_point(text, at);  // a character that is no part of a word
      return at;
    }
    if (n > kMaxWordBytes) n = utf8_cut(std::string_view(word_, n), kMaxWordBytes);
    sink(std::string_view(word_, n), word_key_padded(word_, n));
    return at;
  }

  std::string padded_;
  std::string folded_;
  char word_[kWordRoom];
};

}  // namespace zenta::search
