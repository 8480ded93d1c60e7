#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/configuration.h"
#include "guess/line_kinds.h"
#include "guess/trial.h"

namespace zenta {

/// The start of the list's trailer, when the sample's end shows one.
struct TrailerGuess {
  std::string text;      // TRAILER, empty when there is none
  std::size_t line = 0;  // the sample line it begins
};

/// Looks at the end of the last area of the list: the first line with text after its last
/// file entry, when no entry follows, is the trailer's first line if its first words begin
/// no other line of the sample. TRAILER is those words: up to three, none with a digit.
TrailerGuess guess_trailer(const std::vector<std::string_view>& lines,
                           const std::vector<LineKind>& kinds,
                           const std::vector<SampleSegment>& segments, const ListLayout& layout,
                           const TrialResult& trial);

/// The first words of a line that a trailer test would use: at most three, up to the first
/// word that holds a digit, without a trailing ',', ';' or ':'; empty when the line begins
/// with a blank or a digit.
std::string trailer_words(std::string_view line);

}  // namespace zenta
