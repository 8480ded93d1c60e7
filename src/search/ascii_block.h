#pragma once

#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zenta::search::ascii_block {

/// The word splitter looks at sixteen bytes at a time: bit i of a mask stands for byte i.
inline constexpr std::size_t kSize = 16;

#if defined(__SSE2__)

namespace detail {
inline __m128i load(const char* p) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}
// Bytes from `low` to `high` (signed compares: the bytes 0x80 and up are never in range).
inline __m128i in_range(__m128i bytes, char low, char high) {
  return _mm_and_si128(_mm_cmpgt_epi8(bytes, _mm_set1_epi8(static_cast<char>(low - 1))),
                       _mm_cmpgt_epi8(_mm_set1_epi8(static_cast<char>(high + 1)), bytes));
}
}  // namespace detail

/// ASCII letters and digits.
inline unsigned word_bytes(const char* p) {
  const __m128i bytes = detail::load(p);
  const __m128i letters = detail::in_range(_mm_or_si128(bytes, _mm_set1_epi8(0x20)), 'a', 'z');
  const __m128i digits = detail::in_range(bytes, '0', '9');
  return static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(letters, digits)));
}

/// Bytes 0x80 and up.
inline unsigned other_bytes(const char* p) {
  return static_cast<unsigned>(_mm_movemask_epi8(detail::load(p)));
}

/// Bytes that a script string cannot hold as they are: those outside printable ASCII (0x20
/// to 0x7E) and the quote, the backslash, '<', '>' and '&'.
inline unsigned script_escape_bytes(const char* p) {
  const __m128i bytes = detail::load(p);
  __m128i special = _mm_cmpeq_epi8(bytes, _mm_set1_epi8('"'));
  special = _mm_or_si128(special, _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\\')));
  special = _mm_or_si128(special, _mm_cmpeq_epi8(bytes, _mm_set1_epi8('<')));
  special = _mm_or_si128(special, _mm_cmpeq_epi8(bytes, _mm_set1_epi8('>')));
  special = _mm_or_si128(special, _mm_cmpeq_epi8(bytes, _mm_set1_epi8('&')));
  const __m128i printable = detail::in_range(bytes, 0x20, 0x7E);
  return static_cast<unsigned>(
      _mm_movemask_epi8(_mm_or_si128(special, _mm_cmpeq_epi8(printable, _mm_setzero_si128()))));
}

/// Writes the sixteen bytes with the capitals A-Z made small.
inline void fold(const char* p, char* out) {
  const __m128i bytes = detail::load(p);
  const __m128i capitals = detail::in_range(bytes, 'A', 'Z');
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out),
                   _mm_or_si128(bytes, _mm_and_si128(capitals, _mm_set1_epi8(0x20))));
}

#else

inline unsigned word_bytes(const char* p) {
  unsigned mask = 0;
  for (std::size_t i = 0; i < kSize; ++i) {
    const auto c = static_cast<unsigned char>(p[i]);
    const bool word = (c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z');
    mask |= static_cast<unsigned>(word) << i;
  }
  return mask;
}

inline unsigned other_bytes(const char* p) {
  unsigned mask = 0;
  for (std::size_t i = 0; i < kSize; ++i) {
    mask |= static_cast<unsigned>(static_cast<unsigned char>(p[i]) >= 0x80) << i;
  }
  return mask;
}

inline unsigned script_escape_bytes(const char* p) {
  unsigned mask = 0;
  for (std::size_t i = 0; i < kSize; ++i) {
    const auto c = static_cast<unsigned char>(p[i]);
    const bool escape =
        c < 0x20 || c > 0x7E || c == '"' || c == '\\' || c == '<' || c == '>' || c == '&';
    mask |= static_cast<unsigned>(escape) << i;
  }
  return mask;
}

inline void fold(const char* p, char* out) {
  for (std::size_t i = 0; i < kSize; ++i) {
    const char c = p[i];
    out[i] = c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
  }
}

#endif

}  // namespace zenta::search::ascii_block
