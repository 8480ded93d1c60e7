#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace zenta::byte_scan {

/// Eight bytes at a time: the tests below mark, in the high bit of each byte, the bytes that
/// equal a given byte, exactly (no false marks), so counts and first positions are right.
inline constexpr bool kWordScan = std::endian::native == std::endian::little;
inline constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;

constexpr std::uint64_t broadcast(unsigned char c) { return 0x0101010101010101ULL * c; }

inline std::uint64_t load(const char* p) {
  std::uint64_t word;
  std::memcpy(&word, p, sizeof word);
  return word;
}

/// High bit set in every byte of `word` that is zero.
inline std::uint64_t zero_bytes(std::uint64_t word) {
  return ~(((word & kLow7) + kLow7) | word | kLow7);
}

inline std::uint64_t equal_bytes(std::uint64_t word, unsigned char c) {
  return zero_bytes(word ^ broadcast(c));
}

/// The bytes that IPF text writes as symbols: '&', '.' and ':'.
inline std::uint64_t symbol_bytes(std::uint64_t word) {
  return equal_bytes(word, '&') | equal_bytes(word, '.') | equal_bytes(word, ':');
}

/// Sixteen bytes at a time with the compiler's vector types: every byte of a comparison's
/// result is 0xFF where it holds and 0 elsewhere.
typedef unsigned char Block __attribute__((vector_size(16)));

inline Block load_block(const char* p) {
  Block block;
  std::memcpy(&block, p, sizeof block);
  return block;
}

/// Marks (0x80 in each byte, like the word tests) of the bytes of a block that IPF text writes
/// as symbols, as two words: the first eight bytes and the last eight.
inline void symbol_marks(Block block, std::uint64_t& low, std::uint64_t& high) {
  const Block marked = (block == '&') | (block == '.') | (block == ':');
  std::uint64_t halves[2];
  std::memcpy(halves, &marked, sizeof halves);
  low = halves[0] & 0x8080808080808080ULL;
  high = halves[1] & 0x8080808080808080ULL;
}

/// How many bytes a mask marks.
inline unsigned count_marked(std::uint64_t mask) {
  return static_cast<unsigned>(((mask >> 7) * 0x0101010101010101ULL) >> 56);
}

/// Index of the first marked byte of a non-zero mask.
inline unsigned first_marked(std::uint64_t mask) {
  return static_cast<unsigned>(std::countr_zero(mask)) / 8;
}

}  // namespace zenta::byte_scan
