#pragma once

#include <cstdint>
#include <string_view>

#include "base/output_file.h"

namespace zenta {

/// Longest piece of a wrapped description, and the window searched for a cut.
inline constexpr std::size_t kMaxPiece = 253;
inline constexpr std::size_t kBreakWindow = 50;

/// Index of the last byte of the piece that starts at `start` in the escaped description,
/// when the rest from `start` on is longer than one piece.
std::size_t find_break(std::string_view escaped, std::size_t start);

/// Writes an escaped description as ":dd." definitions of at most 253 bytes each, separated
/// by empty ":dt." terms, and adds the lines to `lineBudget`.
void write_description(OutputFile& out, std::string_view escaped, std::int64_t& lineBudget);

}  // namespace zenta
