#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace zenta::search::unicode {

/// The Unicode properties that the search's words are made of, asked one character at a time.
/// Every build answers them alike: from the Unicode library where the system has one, else
/// from tables written at build time from that library's answers on the build machine.

/// Letters (general categories L) and decimal digits (Nd).
bool is_letter_or_digit(char32_t c);

/// Space separators (general category Zs).
bool is_space_separator(char32_t c);

/// Writes the full case folding of `c` (the default mappings, at most three characters) to
/// `folded` and gives its length; 0 when folding leaves `c` as it is.
std::size_t full_case_folding(char32_t c, char32_t folded[3]);

/// The runs [first, last] of letters and digits, in order.
std::vector<std::pair<char32_t, char32_t>> letter_or_digit_runs();

/// The runs [first, last] of the characters that folding changes, in order.
std::vector<std::pair<char32_t, char32_t>> folding_runs();

}  // namespace zenta::search::unicode
