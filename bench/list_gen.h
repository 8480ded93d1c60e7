#pragma once

// Deterministic generator of benchmark file lists and their configuration.
// The same arguments give the same bytes on every platform: all randomness comes from a
// fixed-seed splitmix64, and no library routine with platform-defined output is used.

#include <cstdint>
#include <cstdio>
#include <string>

namespace zenta_bench {

struct ListShape {
  // Approximate size of the list in bytes (normal lists).
  std::uint64_t listBytes = 0;
  // Length of the single long description (pathological lists); 0 for a normal list.
  std::uint64_t longDescriptionBytes = 0;
};

// Parses "1M", "10M", "100M", "512K", "path2M", ... (K = 1000, M = 1000000 bytes).
// Returns false for anything else.
bool parse_shape(const std::string& text, ListShape& shape);

struct GenStats {
  std::uint64_t bytes = 0;
  std::uint64_t lines = 0;
  unsigned areas = 0;
  unsigned groupedAreas = 0;
  std::uint64_t files = 0;
  std::uint64_t longestDescription = 0;  // joined length, before escaping
};

// Description-like prose (words, punctuation, a few bytes 0x80-0xFF) of exactly `bytes`
// bytes, as a joined description holds it before escaping.
std::string sample_text(std::size_t bytes);

// Writes the list (CR LF line ends) and the matching configuration. Both files must be
// open in binary mode. Returns false when a write fails.
bool generate(const ListShape& shape, std::FILE* list, std::FILE* config, GenStats& stats);

}  // namespace zenta_bench
