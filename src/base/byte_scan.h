#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zenta::byte_scan {

/// Sixteen bytes at a time: each test gives a 16-bit mask with bit i set when byte i of the
/// block matches. On x86-64 the SSE2 comparisons do it; elsewhere eight-byte words with exact
/// zero-byte tests give the same masks.
inline constexpr bool kFastScan = std::endian::native == std::endian::little;
inline constexpr std::size_t kBlock = 16;

#if defined(__SSE2__)

struct Block {
  __m128i bytes;
};

inline Block load_block(const char* p) {
  return {_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))};
}

inline void store_block(char* p, Block block) {
  _mm_storeu_si128(reinterpret_cast<__m128i*>(p), block.bytes);
}

inline unsigned equal_mask(Block block, char c) {
  return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block.bytes, _mm_set1_epi8(c))));
}

/// The block with `bits` set in every byte.
inline Block or_bytes(Block block, char bits) {
  return {_mm_or_si128(block.bytes, _mm_set1_epi8(bits))};
}

/// Bytes outside printable ASCII (0x20 to 0x7E): control bytes, DEL and 0x80 and up.
inline unsigned unprintable_mask(Block block) {
  // Signed compares: the bytes 0x80 and up are below 0x20.
  const __m128i printable = _mm_and_si128(_mm_cmpgt_epi8(block.bytes, _mm_set1_epi8(0x1F)),
                                          _mm_cmpgt_epi8(_mm_set1_epi8(0x7F), block.bytes));
  return static_cast<unsigned>(_mm_movemask_epi8(printable)) ^ 0xFFFFu;
}

#else

struct Block {
  std::uint64_t low;
  std::uint64_t high;
};

inline Block load_block(const char* p) {
  Block block;
  std::memcpy(&block.low, p, 8);
  std::memcpy(&block.high, p + 8, 8);
  return block;
}

inline void store_block(char* p, Block block) {
  std::memcpy(p, &block.low, 8);
  std::memcpy(p + 8, &block.high, 8);
}

/// Bit i set when byte i of the word is zero (exact: no false marks).
inline unsigned zero_bits(std::uint64_t word) {
  constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
  const std::uint64_t high = ~(((word & kLow7) + kLow7) | word | kLow7);
  // Gather the high bit of every byte into the low eight bits.
  return static_cast<unsigned>(((high >> 7) * 0x0102040810204080ULL) >> 56);
}

inline unsigned equal_mask(Block block, char c) {
  const std::uint64_t pattern = 0x0101010101010101ULL * static_cast<unsigned char>(c);
  return zero_bits(block.low ^ pattern) | (zero_bits(block.high ^ pattern) << 8);
}

/// The block with `bits` set in every byte.
inline Block or_bytes(Block block, char bits) {
  const std::uint64_t pattern = 0x0101010101010101ULL * static_cast<unsigned char>(bits);
  return {block.low | pattern, block.high | pattern};
}

/// Bytes outside printable ASCII (0x20 to 0x7E): control bytes, DEL and 0x80 and up.
inline unsigned unprintable_mask(Block block) {
  unsigned mask = 0;
  for (int i = 0; i < 16; ++i) {
    const auto byte = static_cast<unsigned char>(
        (i < 8 ? block.low >> (8 * i) : block.high >> (8 * (i - 8))) & 0xFF);
    mask |= static_cast<unsigned>(byte < 0x20 || byte > 0x7E) << i;
  }
  return mask;
}

#endif

/// The bytes that IPF text writes as symbols: '&', '.' and ':'.
inline unsigned symbol_mask(Block block) {
  return equal_mask(block, '&') | equal_mask(block, '.') | equal_mask(block, ':');
}

/// Marks a few bytes more than the symbols and the line feed, with two tests instead of four:
/// x | 0x08 is 0x2E for '&' and '.' only, and x | 0x30 is 0x3A for ':', the line feed, '*'
/// and 0x1A. A copy stops at each mark and looks at the byte itself.
inline unsigned symbol_or_line_feed_candidates(Block block) {
  return equal_mask(or_bytes(block, 0x08), 0x2E) | equal_mask(or_bytes(block, 0x30), 0x3A);
}

/// Copies `n` < 16 bytes with a few fixed-size moves that may overlap, instead of a call.
inline void copy_short(char* out, const char* in, std::size_t n) {
  if (n >= 8) {
    std::uint64_t head, tail;
    std::memcpy(&head, in, 8);
    std::memcpy(&tail, in + n - 8, 8);
    std::memcpy(out, &head, 8);
    std::memcpy(out + n - 8, &tail, 8);
  } else if (n >= 4) {
    std::uint32_t head, tail;
    std::memcpy(&head, in, 4);
    std::memcpy(&tail, in + n - 4, 4);
    std::memcpy(out, &head, 4);
    std::memcpy(out + n - 4, &tail, 4);
  } else if (n > 0) {
    out[0] = in[0];
    out[n / 2] = in[n / 2];
    out[n - 1] = in[n - 1];
  }
}

/// Index of the first set bit of a non-zero mask.
inline unsigned first_bit(unsigned mask) {
  return static_cast<unsigned>(std::countr_zero(mask));
}

}  // namespace zenta::byte_scan
