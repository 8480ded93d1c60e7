#include "guess/name_field.h"

#include <algorithm>
#include <unordered_set>

#include "base/text.h"
#include "guess/area_names.h"
#include "guess/header_candidates.h"

namespace zenta {

namespace {
constexpr std::size_t kLongestTag = 120;
constexpr std::size_t kTrailingGap = 3;  // blanks that part a name from a field after it

bool is_letter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || static_cast<unsigned char>(c) >= 0x80;
}

bool is_letter_byte(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

/// True when every line, after `at` and the blanks there, goes on with a digit.
bool numbered_after(const std::vector<std::string_view>& lines, std::size_t at) {
  return std::all_of(lines.begin(), lines.end(), [&](std::string_view line) {
    const std::size_t next = skip_blanks(line, at);
    return next < line.size() && line[next] >= '0' && line[next] <= '9';
  });
}

std::string_view trimmed(std::string_view line) {
  return line.substr(0, stripped_length(line));
}

/// The decoration that ends the text after a blank, or empty: a run of one sign ("===",
/// "***", "--") or a closing bracket. Dots and other signs that end words are no
/// decoration, nor is a mixed run ("]====") whose length follows the line's width.
std::string_view trailing_decoration(std::string_view text) {
  if (text.empty()) return {};
  const char last = text.back();
  std::size_t start = text.size() - 1;
  if (std::string_view("=*-~#+<>").find(last) != std::string_view::npos) {
    while (start > 0 && text[start - 1] == last) --start;
  } else if (std::string_view("])}").find(last) == std::string_view::npos) {
    return {};
  }
  if (start == 0 || text[start - 1] != ' ') return {};
  return text.substr(start);
}

/// The bar that closes the name lines after a blank, first found after where the name
/// begins and with a name before it; a line may also lack it altogether (a box left
/// open). A run of decoration ("=== Directory: Sound ===") closes them as well when every
/// line ends with it. Empty when no line ends so, or one holds the bar elsewhere.
std::string closing_bar(const std::vector<std::string_view>& nameLines,
                        const std::vector<std::size_t>& begins) {
  std::string bar;
  for (const std::string_view nameLine : nameLines) {
    const std::string_view line = trimmed(nameLine);
    if (const std::size_t length = trailing_box_bar(line); length != 0) {
      bar = std::string(line.substr(line.size() - length));
      break;
    }
  }
  const bool decoration = bar.empty();
  if (decoration && !nameLines.empty()) bar = trailing_decoration(trimmed(nameLines[0]));
  if (bar.empty()) return {};
  for (std::size_t i = 0; i < nameLines.size(); ++i) {
    const std::string_view line = trimmed(nameLines[i]);
    const std::size_t found = line.find(bar, std::min(begins[i], line.size()));
    if (found == std::string_view::npos) {
      if (decoration) return {};
      continue;
    }
    const std::size_t at = line.size() - bar.size();
    if (found != at || at < begins[i] + 1 || line[at - 1] != ' ' ||
        !reads_as_name(line.substr(begins[i], at - begins[i])))
      return {};
  }
  return bar;
}

/// Index of the byte after the name's text in a line: trailing decoration (no letters or
/// digits) and blanks are not part of it.
std::size_t content_end(std::string_view line, std::size_t begin) {
  std::size_t end = line.size();
  while (end > begin && !is_alnum_byte(line[end - 1]) && line[end - 1] != ')' &&
         static_cast<unsigned char>(line[end - 1]) < 0x80) {
    --end;
  }
  return end;
}

/// The tag that the lines share from their first byte on.
std::string shared_start_tag(const std::vector<std::string_view>& nameLines, std::string* wordOut) {
  if (nameLines.empty()) return {};
  std::string_view shared = trimmed(nameLines[0]);
  // A tag holds no control byte, which the configuration could not carry, and fits its
  // key line well.
  for (std::size_t i = 0; i < shared.size(); ++i) {
    if (static_cast<unsigned char>(shared[i]) < 0x20) shared = shared.substr(0, i);
  }
  shared = shared.substr(0, kLongestTag);
  for (const std::string_view line : nameLines) {
    std::size_t n = 0;
    while (n < shared.size() && n < line.size() && shared[n] == line[n]) ++n;
    shared = shared.substr(0, n);
  }
  // Not inside a word that goes on in some line.
  if (!shared.empty() && is_alnum_byte(shared.back())) {
    const bool goesOn = std::any_of(nameLines.begin(), nameLines.end(), [&](std::string_view l) {
      return l.size() > shared.size() && is_alnum_byte(l[shared.size()]);
    });
    if (goesOn) {
      while (!shared.empty() && is_alnum_byte(shared.back())) shared.remove_suffix(1);
    }
  }
  // Nor inside a name that a dot, a dash or an underscore joins ("-MBUG." of "-MBUG.050"):
  // the whole of it is the name.
  if (!shared.empty() && std::string_view(".-_").find(shared.back()) != std::string_view::npos &&
      std::all_of(nameLines.begin(), nameLines.end(), [&](std::string_view l) {
        return l.size() > shared.size() && is_alnum_byte(l[shared.size()]);
      })) {
    const std::size_t blank = shared.rfind(' ');
    shared = shared.substr(0, blank == std::string_view::npos ? 0 : blank);
  }
  while (!shared.empty() && static_cast<unsigned char>(shared.back()) <= 0x20)
    shared.remove_suffix(1);
  // The last word after a blank begins the name ("Commodore" of "Commodore 64" and
  // "Commodore Sight & Sound"), unless it is a label: it ends with a colon ("Area:"), or
  // every name goes on with a digit after it ("Directory 01", "Library 12.").
  const std::size_t firstWord = shared.find_first_not_of(' ');
  const std::size_t lastBlank = shared.rfind(' ');
  if (firstWord != std::string_view::npos && lastBlank != std::string_view::npos &&
      lastBlank > firstWord) {
    const std::string_view word = shared.substr(lastBlank + 1);
    const bool nameWord = std::any_of(word.begin(), word.end(), is_alnum_byte);
    const bool pathStart = !word.empty() && word.find_first_not_of("\\/") == std::string_view::npos;
    const bool label =
        nameWord && !pathStart &&
        (word.back() == ':' || (std::all_of(word.begin(), word.end(), is_letter_byte) &&
                                numbered_after(nameLines, shared.size())));
    if ((nameWord || pathStart) && !label) {
      if (nameWord && wordOut != nullptr) *wordOut = std::string(word);
      shared = shared.substr(0, lastBlank);
    }
  }
  while (!shared.empty() && static_cast<unsigned char>(shared.back()) <= 0x20)
    shared.remove_suffix(1);
  if (shared.find_first_not_of(' ') == std::string_view::npos) return {};
  // Leading blanks only when the tag would otherwise be found elsewhere first.
  const std::string_view bare = shared.substr(shared.find_first_not_of(' '));
  const std::size_t at = shared.size() - bare.size();
  const bool sameAt = std::all_of(nameLines.begin(), nameLines.end(),
                                  [&](std::string_view l) { return l.find(bare) == at; });
  return std::string(sameAt ? bare : shared);
}

/// The tag without an opening bracket that the first word of every name closes ("[" of
/// "[12] Games"): the name keeps its bracket whole, not "12] Games".
std::string without_split_bracket(std::string tag, const std::vector<std::string_view>& nameLines) {
  if (tag.empty()) return tag;
  const char opening = tag.back();
  const std::size_t kind = std::string_view("[(<{").find(opening);
  if (kind == std::string_view::npos) return tag;
  const char closing = "])>}"[kind];
  const bool closedByFirstWord =
      std::all_of(nameLines.begin(), nameLines.end(), [&](std::string_view line) {
        const std::size_t at = line.find(tag);
        if (at == std::string_view::npos) return false;
        const std::size_t begin = skip_blanks(line, at + tag.size());
        const std::size_t end = line.find_first_of(" \t\r\n", begin);
        const std::string_view word = line.substr(begin, end - begin);
        return word.size() > 1 && word.back() == closing;
      });
  if (!closedByFirstWord) return tag;
  tag.pop_back();
  while (!tag.empty() && static_cast<unsigned char>(tag.back()) <= 0x20) tag.pop_back();
  return tag;
}

/// The tag that the lines share from their first byte on, or else the text that centred
/// name lines begin with.
std::string centred_tag(const std::vector<std::string_view>& nameLines, std::string* nameWord) {
  std::string tag = shared_start_tag(nameLines, nameWord);
  if (!tag.empty() || nameLines.empty()) return tag;
  // Centred name lines share their text after leading blanks of different lengths; the
  // scan finds the tag wherever it stands, so it serves when it is the first text of
  // every line.
  std::vector<std::string_view> texts;
  for (const std::string_view line : nameLines) texts.push_back(line.substr(skip_blanks(line)));
  const std::size_t indent = skip_blanks(nameLines[0]);
  if (std::all_of(nameLines.begin(), nameLines.end(),
                  [&](std::string_view l) { return skip_blanks(l) == indent; }))
    return {};
  tag = shared_start_tag(texts, nameWord);
  for (const std::string_view line : nameLines) {
    if (tag.empty() || line.find(tag) != skip_blanks(line)) return {};
  }
  return tag;
}

char folded(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

/// For labels spelled in two cases ("FILE AREA:" and "File Area:"), the text from the
/// last byte in which they differ through the colon that ends them, the same in every
/// line (":"); empty when the lines share no such label.
std::string label_end_tag(const std::vector<std::string_view>& nameLines) {
  if (nameLines.size() < 2) return {};
  const std::string_view first = trimmed(nameLines[0]);
  std::size_t shared = first.size();
  std::size_t lastDiffering = std::string_view::npos;
  for (const std::string_view nameLine : nameLines) {
    const std::string_view line = trimmed(nameLine);
    std::size_t n = 0;
    while (n < shared && n < line.size() && folded(line[n]) == folded(first[n])) {
      if (line[n] != first[n] && (lastDiffering == std::string_view::npos || n > lastDiffering))
        lastDiffering = n;
      ++n;
    }
    shared = n;
  }
  if (lastDiffering == std::string_view::npos) return {};
  // The first colon after the label: one further on ends a word the names share.
  const std::size_t colon = first.substr(0, shared).find(':', lastDiffering);
  if (colon == std::string_view::npos) return {};
  const std::string_view tag = first.substr(lastDiffering + 1, colon - lastDiffering);
  const bool firstThere = std::all_of(nameLines.begin(), nameLines.end(), [&](std::string_view l) {
    return l.find(tag) == lastDiffering + 1;
  });
  return firstThere ? std::string(tag) : std::string();
}

/// True when the kTrailingGap bytes before `column` are blanks.
bool gap_before(std::string_view line, std::size_t column) {
  return column >= kTrailingGap && column <= line.size() &&
         line.substr(column - kTrailingGap, kTrailingGap).find_first_not_of(' ') ==
             std::string_view::npos;
}

/// Cuts the names before text that every name line has after them, in one column and
/// after a gap of blanks ("Graphics      Updated 01-12-94"): a field of its own, not part
/// of the name. True when it did.
bool cut_before_trailing_text(const std::vector<std::string_view>& nameLines, std::size_t begin,
                              NameField& field) {
  if (nameLines.size() < 2) return false;
  const std::string_view first = trimmed(nameLines[0]);
  for (std::size_t column = begin + kTrailingGap + 1; column < first.size(); ++column) {
    if (first[column] == ' ' || !gap_before(first, column)) continue;
    const std::size_t wordEnd = std::min(first.find(' ', column), first.size());
    const std::string_view word = first.substr(column, wordEnd - column);
    if (!std::any_of(word.begin(), word.end(), is_letter_byte)) continue;
    std::size_t longest = 0;
    std::unordered_set<std::string_view> names;
    const bool everywhere =
        std::all_of(nameLines.begin(), nameLines.end(), [&](std::string_view nameLine) {
          const std::string_view line = trimmed(nameLine);
          if (line.substr(std::min(column, line.size()), word.size()) != word ||
              !gap_before(line, column))
            return false;
          const std::string_view before = trimmed(line.substr(0, column));
          const std::string_view name = before.substr(std::min(begin, before.size()));
          longest = std::max(longest, name.size());
          names.insert(name);
          return reads_as_name(name);
        });
    if (!everywhere) continue;
    if (names.size() < 2) return false;
    field.cut = true;
    field.clean = true;
    field.fieldAfter = std::string(word);
    field.length = static_cast<int>(longest);
    field.longest = static_cast<int>(longest);
    return true;
  }
  return false;
}

}  // namespace

std::string common_tag(const std::vector<std::string_view>& nameLines, std::string* nameWord) {
  std::string tag = without_split_bracket(centred_tag(nameLines, nameWord), nameLines);
  return tag.empty() ? label_end_tag(nameLines) : tag;
}

NameField find_name_field(const std::vector<std::string_view>& nameLines) {
  NameField field;
  const std::string shared = centred_tag(nameLines, &field.sharedWord);
  field.tag = without_split_bracket(shared, nameLines);
  if (field.tag != shared) field.keptBracket = shared.back();
  if (field.tag.empty()) field.tag = label_end_tag(nameLines);
  // A tag that leaves only numbers ("12" and "7" of "Lib 12" and "Lib 7"), in every name
  // line or in some, takes the name with it: the whole line names the area.
  const auto lettered =
      std::count_if(nameLines.begin(), nameLines.end(), [&](std::string_view line) {
        const std::size_t at = line.find(field.tag);
        const std::string_view rest =
            line.substr(at == std::string_view::npos ? 0 : at + field.tag.size());
        return std::any_of(rest.begin(), rest.end(), is_letter);
      });
  if (!field.tag.empty() && lettered < static_cast<std::ptrdiff_t>(nameLines.size())) {
    field.numberTag = field.tag;
    field.partly = lettered > 0;
    field.tag.clear();
  }
  std::vector<std::size_t> begins;
  std::size_t shortestEnd = SIZE_MAX;
  for (const std::string_view line : nameLines) {
    const std::size_t tagAt = field.tag.empty() ? 0 : line.find(field.tag);
    begins.push_back(tagAt == std::string_view::npos ? 0 : tagAt + field.tag.size());
    shortestEnd = std::min(shortestEnd, trimmed(line).size());
  }
  if (nameLines.empty()) return field;
  const std::size_t begin = begins[0];  // the tag, when there is one, ends at the same place
  bool sameBegin =
      std::all_of(begins.begin(), begins.end(), [&](std::size_t b) { return b == begin; });

  // A border: a box's side in one column of every line, with a blank before it and a
  // name before that (not a number that the bar would leave alone).
  if (sameBegin) {
    for (std::size_t column = begin + 1; column < shortestEnd; ++column) {
      const char border = nameLines[0][column];
      if (!box_bar_at(nameLines[0], column)) continue;
      const bool everywhere =
          std::all_of(nameLines.begin(), nameLines.end(), [&](std::string_view l) {
            return l[column] == border && l[column - 1] == ' ' &&
                   reads_as_name(l.substr(begin, column - begin));
          });
      if (everywhere) {
        field.bordered = true;
        field.length = static_cast<int>(column - begin);
        break;
      }
    }
  }
  int longestRest = 0;
  int longestContent = 0;  // the longest name's text
  int longestField = 0;    // the same counted from where the name begins, blanks included
  int blanksBefore = 0;    // the most blanks between the tag and a name
  bool decorated = !nameLines.empty();
  for (std::size_t i = 0; i < nameLines.size(); ++i) {
    const std::string_view line = trimmed(nameLines[i]);
    const std::size_t b = std::min(begins[i], line.size());
    const std::size_t end = content_end(line, b);
    longestRest = std::max(longestRest, static_cast<int>(line.size() - b));
    const std::size_t nameStart = std::min(skip_blanks(line, b), end);
    longestContent = std::max(longestContent, static_cast<int>(end - nameStart));
    longestField = std::max(longestField, static_cast<int>(end - b));
    blanksBefore = std::max(blanksBefore, static_cast<int>(nameStart - b));
    if (end == line.size()) decorated = false;
  }
  if (field.bordered) {
    field.clean = true;
    field.longest = longestContent;
    return field;
  }
  // A box as wide as each name: NAMEEND ends the name before its closing bar.
  if (const std::string bar = closing_bar(nameLines, begins); !bar.empty()) {
    int longestName = 0;
    int longestBeforeBar = 0;
    for (std::size_t i = 0; i < nameLines.size(); ++i) {
      std::string_view line = trimmed(nameLines[i]);
      if (line.size() >= bar.size() && line.substr(line.size() - bar.size()) == bar)
        line.remove_suffix(bar.size());
      const std::string_view before = line.substr(std::min(begins[i], line.size()));
      longestBeforeBar = std::max(longestBeforeBar, static_cast<int>(before.size()));
      const std::size_t start = skip_blanks(before);
      longestName = std::max(longestName, static_cast<int>(trimmed(before).size() - start));
    }
    field.end = bar;
    field.clean = true;
    field.longest = longestName;
    field.length =
        std::max(kNameLengthKept, std::min(longestBeforeBar, kNameLengthKept + blanksBefore));
    return field;
  }
  field.fullLength = std::max(longestField, 1);
  field.longest = longestContent;
  if (decorated && sameBegin) {
    // Cut at a blank that every line has in the same place, before any name's text ends,
    // as long as the cut names still differ.
    std::size_t shortestContent = SIZE_MAX;
    for (std::size_t i = 0; i < nameLines.size(); ++i) {
      const std::string_view line = trimmed(nameLines[i]);
      shortestContent = std::min(shortestContent, content_end(line, begin) - begin);
    }
    for (std::size_t length = shortestContent; length > 0; --length) {
      const bool blankEverywhere =
          std::all_of(nameLines.begin(), nameLines.end(), [&](std::string_view l) {
            return begin + length < l.size() && l[begin + length] == ' ' &&
                   l[begin + length - 1] != ' ';
          });
      if (!blankEverywhere) continue;
      // As many names as before the cut (a list in pages repeats them).
      std::unordered_set<std::string_view> names;
      std::unordered_set<std::string_view> whole;
      for (const std::string_view line : nameLines) {
        names.insert(line.substr(begin, length));
        whole.insert(trimmed(line));
      }
      if (names.size() == whole.size()) {
        field.cut = true;
        field.clean = true;
        field.length = static_cast<int>(length);
        field.longest = static_cast<int>(length);
      }
      break;
    }
    if (field.cut) return field;
    field.length = std::min(field.fullLength, kNameLengthKept + blanksBefore);
    return field;
  }
  if (sameBegin && cut_before_trailing_text(nameLines, begin, field)) return field;
  // Names that run to the end of their line: room for the longest name the tool keeps, and
  // for the blanks before it, which NAMELEN counts too; more would be cut all the same.
  field.clean = true;
  field.length = std::max(kNameLengthKept, std::min(longestRest, kNameLengthKept + blanksBefore));
  return field;
}

double name_line_quality(const std::vector<std::string_view>& nameLines) {
  if (nameLines.empty()) return 0;
  const std::string tag = common_tag(nameLines);
  std::unordered_set<std::string_view> texts;
  int lettered = 0;
  for (const std::string_view line : nameLines) {
    const std::string_view text = trimmed(line);
    texts.insert(text);
    const std::size_t at = tag.empty() ? 0 : text.find(tag);
    const std::string_view rest = text.substr(at == std::string_view::npos ? 0 : at + tag.size());
    if (std::any_of(rest.begin(), rest.end(), is_letter)) ++lettered;
  }
  const double n = static_cast<double>(nameLines.size());
  return (lettered / n) * (static_cast<double>(texts.size()) / n);
}

}  // namespace zenta
