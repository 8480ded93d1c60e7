#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zenta {

/// The longest name the tool keeps, as NAMELEN for names that run to their line's end.
inline constexpr int kNameLengthKept = 80;

/// Where the area name stands on its line, read from the name lines of several headers.
struct NameField {
  std::string tag;         // NAMETAG, empty when the name begins in column 1
  int length = 0;          // NAMELEN
  int longest = 0;         // bytes of the longest name seen
  bool bordered = false;   // a border in a fixed column ends every name
  bool clean = false;      // every name ends where NAMELEN ends it: a border, the line end, a cut
  bool cut = false;        // names are cut at a word that all of them share, see fullLength
  int fullLength = 0;      // NAMELEN that takes the whole names with what follows them
  std::string end;         // NAMEEND: the bar of a box as wide as each name, or empty
  std::string numberTag;   // a shared start not taken as NAMETAG: it left only numbers
  bool partly = false;     // ... in some name lines, not in all
  std::string fieldAfter;  // the word of a field after every name, cut off by NAMELEN
  char keptBracket = 0;    // an opening bracket left to the name, which it closes
  std::string sharedWord;  // a word that every name begins with, left to the names
};

/// The fixed text that every name line has before the name: their common start, without a
/// word it ends inside, without a word after a blank that holds letters or digits (that is
/// part of the name, and is given in `nameWord`), without path separators and trailing
/// blanks; leading blanks go when the rest still occurs first at the same place.
std::string common_tag(const std::vector<std::string_view>& nameLines,
                       std::string* nameWord = nullptr);

/// Finds NAMETAG and NAMELEN for the given name lines (line ends included). The name ends
/// at a border that stands in the same column on every line (a box's side), or before the
/// bar that closes every line after a blank (NAMEEND, a box as wide as each name); else it runs
/// to the line's end, or, when every line goes on with decoration such as " ]====", it is
/// cut at the last blank all names share, if the cut names still differ.
NameField find_name_field(const std::vector<std::string_view>& nameLines);

/// How well a header line serves as the name line: the share of lines whose text after
/// the common start holds a letter, times the share of distinct texts (0 to 1).
double name_line_quality(const std::vector<std::string_view>& nameLines);

}  // namespace zenta
