#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "config/configuration.h"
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
/// first word of at most 12 bytes (an 8.3 name padded to its extension, "CARDIAC .MWB",
/// counts as one) followed by blanks through column 13, then more text.
/// For names wider than 12 columns (`nameWidth`, as NAMEWIDTH gives it), which may hold
/// blanks of their own ("050.01  CARDIAC .MWB"), a blank in column nameWidth+1 ends the
/// name, and more text follows.
bool looks_like_entry(std::string_view line, std::size_t nameWidth = kDefaultNameWidth);

/// What the lines that begin in column 1 say about the width of file names.
struct NameWidthGuess {
  std::size_t width = kDefaultNameWidth;  // NAMEWIDTH to propose; 12 when no wider fits
  int shortEntries = 0;  // lines shaped like entries with names of at most 12 columns
  int longLines = 0;     // other lines that begin in column 1 with text after column 14
  int fitting = 0;       // of them, those with a blank in column width+1
};

/// The name width above 12 at which most of the lines that begin in column 1 and fail the
/// 12-column rule have a blank after the name (the narrowest of equals), when that is
/// three in four of them and more than the lines that pass the rule: most file names are
/// longer (a catalog number before the name, Amiga, Unix or long Windows names).
NameWidthGuess guess_name_width(const std::vector<std::string_view>& lines);

/// Number of blanks a line begins with.
std::size_t leading_blanks(std::string_view line);

/// The kind of every line; with names wider than 12 columns and a `descriptionColumn`, an
/// entry also needs a blank in the column before it. Entry-shaped lines whose text recurs (the
/// column titles repeated above every area, their underlines) are no entries but Other.
std::vector<LineKind> classify_lines(const std::vector<std::string_view>& lines,
                                     const std::vector<SampleSegment>& segments,
                                     std::size_t nameWidth = kDefaultNameWidth,
                                     int descriptionColumn = 0);

}  // namespace zenta
