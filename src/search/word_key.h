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
/// text; and a hash of all its bytes, whose high bits the gathering's table uses.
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

// Multiplying mixes every bit of a piece into the high bits of the product, which is why those
// are the ones used: most words fit one piece and cost one multiply. A word holds no zero
// byte, so the zeros after its end need no count of its bytes beside them.
inline constexpr std::uint64_t kMix = 0x9E3779B97F4A7C15ull;
inline std::uint64_t mix_piece(std::uint64_t hash, std::uint64_t piece) {
  return (hash ^ piece) * kMix;
}
}  // namespace detail

/// The key of the `size` bytes at `word`, which may be read in whole pieces of eight: the
/// memory up to the next multiple of eight past the end must be readable (its bytes do not
/// matter).
inline WordKey word_key_padded(const char* word, std::size_t size) {
  if (size <= 8) {  // most words: one piece
    if (size == 0) return WordKey{0, 0};
    const std::uint64_t piece = detail::load_be64(word) & ~0ull << (64 - 8 * size);
    return WordKey{piece, piece * detail::kMix};
  }
  const std::uint64_t first = detail::load_be64(word);
  std::uint64_t hash = first * detail::kMix;
  for (std::size_t at = 8; at < size; at += 8) {
    std::uint64_t piece = detail::load_be64(word + at);
    if (size - at < 8) piece &= ~0ull << (64 - 8 * (size - at));
    hash = detail::mix_piece(hash, piece);
  }
  return WordKey{first, hash};
}

/// The key of any word (the same as word_key_padded gives).
inline WordKey word_key(std::string_view word) {
  char padded[8] = {};
  if (word.size() <= 8) {
    std::memcpy(padded, word.data(), word.size());
    return word_key_padded(padded, word.size());
  }
  std::uint64_t first = detail::load_be64(word.data());
  std::uint64_t hash = first * detail::kMix;
  for (std::size_t at = 8; at < word.size(); at += 8) {
    std::uint64_t piece = 0;
    if (word.size() - at >= 8) {
      piece = detail::load_be64(word.data() + at);
    } else {
      std::memcpy(padded, word.data() + at, word.size() - at);  // the last piece: zeros after it
      piece = detail::load_be64(padded);
    }
    hash = detail::mix_piece(hash, piece);
  }
  return WordKey{first, hash};
}

}  // namespace zenta::search
