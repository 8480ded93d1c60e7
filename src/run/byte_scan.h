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

/// How many bytes a mask marks.
inline unsigned count_marked(std::uint64_t mask) {
  return static_cast<unsigned>(((mask >> 7) * 0x0101010101010101ULL) >> 56);
}

/// Index of the first marked byte of a non-zero mask.
inline unsigned first_marked(std::uint64_t mask) {
  return static_cast<unsigned>(std::countr_zero(mask)) / 8;
}

}  // namespace zenta::byte_scan
