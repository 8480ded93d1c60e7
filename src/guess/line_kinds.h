#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "guess/sample.h"

namespace zenta {

/// What a sample line looks like before any layout is known.
enum class LineKind : std::uint8_t {
  Empty,         // nothing but blanks and control bytes
  Entry,         // a file entry: a name of at most 12 bytes in column 1, column 13 blank, more
  Continuation,  // indented text right after an entry or another continuation
  Other,         // anything else: headers, remarks, rulers, the list's own text
};

/// True when a line has the shape of a file entry: a byte above the blank in column 1, a
/// first word of at most 12 bytes followed by blanks through column 13, then more text.
bool looks_like_entry(std::string_view line);

/// Number of blanks a line begins with.
std::size_t leading_blanks(std::string_view line);

/// The kind of every line. Entry-shaped lines whose text recurs (the
/// column titles repeated above every area, their underlines) are no entries but Other.
std::vector<LineKind> classify_lines(const std::vector<std::string_view>& lines,
                                     const std::vector<SampleSegment>& segments);

}  // namespace zenta
