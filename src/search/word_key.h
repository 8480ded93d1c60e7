#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace zenta::search {

/// What gathering keeps of a word beside its bytes: its first eight bytes as a big-endian
/// number (zero after a shorter word's end), so that comparing two heads orders two words as
/// their first bytes do and a word of at most eight bytes is told apart without reading its
/// text; and a hash of all its bytes for the gathering's table.
struct WordKey {
  std::uint64_t head = 0;
  std::uint64_t hash = 0;
};

namespace detail {
// Eight bytes as a number whose most significant byte is the first.
inline std::uint64_t load_be64(const char* p) {
  std::uint64_t value;
  std::memcpy(&value, p, 8);
  if constexpr (std::endian::native == std::endian::little) value = __builtin_bswap64(value);
  return value;
}

// Mixes one eight-byte piece into the hash (a multiply and a fold: words are short, most
// fit one piece).
inline std::uint64_t mix_piece(std::uint64_t hash, std::uint64_t piece) {
  hash = (hash ^ piece) * 0x9E3779B97F4A7C15ull;
  return hash ^ (hash >> 32);
}

inline WordKey finish_key(std::uint64_t firstPiece, std::uint64_t hash, std::size_t size) {
  hash = (hash ^ size) * 0xFF51AFD7ED558CCDull;
  return WordKey{firstPiece, hash ^ (hash >> 29)};
}
}  // namespace detail

/// The key of the `size` bytes at `word`, which may be read in whole pieces of eight: the
/// memory up to the next multiple of eight past the end must be readable (its bytes do not
/// matter).
inline WordKey word_key_padded(const char* word, std::size_t size) {
  constexpr std::uint64_t kStart = 0xCBF29CE484222325ull;
  if (size <= 8) {  // most words: one piece
    if (size == 0) return detail::finish_key(0, kStart, 0);
    const std::uint64_t piece = detail::load_be64(word) & ~0ull << (64 - 8 * size);
    return detail::finish_key(piece, detail::mix_piece(kStart, piece), size);
  }
  const std::uint64_t first = detail::load_be64(word);
  std::uint64_t hash = detail::mix_piece(kStart, first);
  for (std::size_t at = 8; at < size; at += 8) {
    std::uint64_t piece = detail::load_be64(word + at);
    if (size - at < 8) piece &= ~0ull << (64 - 8 * (size - at));
    hash = detail::mix_piece(hash, piece);
  }
  return detail::finish_key(first, hash, size);
}

/// The key of any word (the same as word_key_padded gives).
inline WordKey word_key(std::string_view word) {
  std::uint64_t hash = 0xCBF29CE484222325ull;
  std::uint64_t first = 0;
  for (std::size_t at = 0; at < word.size(); at += 8) {
    std::uint64_t piece = 0;
    if (word.size() - at >= 8) {
      piece = detail::load_be64(word.data() + at);
    } else {
      char tail[8] = {};
      std::memcpy(tail, word.data() + at, word.size() - at);
      piece = detail::load_be64(tail);
    }
    if (at == 0) first = piece;
    hash = detail::mix_piece(hash, piece);
  }
  return detail::finish_key(first, hash, word.size());
}

}  // namespace zenta::search
