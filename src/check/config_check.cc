/*
 * Turns the lines of a configuration file into findings, first from the lines alone and then
 * against the areas found in the list. The first pass stores a copy of the record, sends each line
 * by its kind to a check and, once all lines are seen, looks for keys given twice. The second pass
 * walks the stored record again, so it must come after the first. Both passes pair the area lines
 * with the configuration's definitions by counting them in order. Findings are collected as
 * pending and flushed at the end of each pass; texts that say what the run reads for a key take it
 * from the last line that set it.
 */
#include "check/config_check.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <unordered_set>

#include "base/text.h"
#include "check/key_names.h"
#include "config/config_reader.h"

namespace zenta {

namespace {

bool is_blank(char c) {
  return c == ' ' || c == '\t';
}

/// A line cut into what looks like a key name, the blanks around '=' and the value.
struct KeyLike {
  std::size_t indent = 0;  // blanks before the name
  std::string name;        // up to '=' (blanks at its end dropped), else the first word
  bool hasEquals = false;
  std::string beforeEquals;  // the blanks between the name and '='
  std::string afterEquals;   // everything after '='
};

// The first '=' ends the name wherever it stands, so "NAMELINE  = 2" gives the name "NAMELINE",
// two blanks before '=' and " 2" after it. Without '=', whatever follows the first word is
// dropped, so "GROUPS x" gives just "GROUPS".
KeyLike cut_key_like(std::string_view text) {
  KeyLike key;
  while (key.indent < text.size() && is_blank(text[key.indent])) ++key.indent;
  const std::string_view body = text.substr(key.indent);
  const std::size_t equals = body.find('=');
  if (equals != std::string_view::npos) {
    key.hasEquals = true;
    // Walks back over the blanks before '='. The test for 0 covers a line such as "= 5", whose
    // name comes out empty.
    std::size_t end = equals;
    while (end > 0 && is_blank(body[end - 1])) --end;
    key.name = body.substr(0, end);
    key.beforeEquals = body.substr(end, equals - end);
    key.afterEquals = body.substr(equals + 1);
  } else {
    std::size_t end = 0;
    while (end < body.size() && !is_blank(body[end])) ++end;
    key.name = body.substr(0, end);
  }
  return key;
}

// Compares letter case exactly, so callers fold the name first when a lower-case spelling should
// count as the key.
bool is_known_key(std::string_view name) {
  const std::vector<std::string>& names = key_names();
  return std::find(names.begin(), names.end(), name) != names.end();
}

std::string join_or(const std::vector<std::string>& names) {
  std::string result;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) result += i + 1 == names.size() ? " or " : ", ";
    result += names[i];
  }
  return result;
}

/// What a format says about the way a key line of `name` must be written; empty when it is
/// written that way.
std::string format_fault(const KeyLike& key, std::string_view name, bool wrongCase) {
  // Faults add up instead of stopping at the first: " nameline=2" is told about its case, its
  // indent and the blanks around '=' in one text.
  std::vector<std::string> faults;
  if (wrongCase) faults.push_back("keys are written in upper case");
  if (key.indent > 0) faults.push_back("a key starts in column 1");
  // GROUPS stands alone on its line and takes no value, so just its case and its indent are
  // examined.
  if (name != "GROUPS") {
    const std::string shape = std::string(name) + " = value";
    if (!key.hasEquals) {
      faults.push_back("'=' is missing (" + shape + ")");
    } else {
      // Without any character other than blanks after '=', the search finds nothing, which also
      // covers a line that ends in '='. Otherwise the value has to start at index 1, and the
      // character before it must be a blank and not a TAB, which the search would skip as well.
      const std::size_t valueStart = key.afterEquals.find_first_not_of(" \t");
      if (valueStart == std::string::npos) {
        faults.push_back("there is no value after '='");
      } else if (key.beforeEquals != " " || valueStart != 1 || key.afterEquals[0] != ' ') {
        faults.push_back("a key has one blank before and one after '=' (" + shape + ")");
      }
    }
  }
  std::string result;
  for (std::size_t i = 0; i < faults.size(); ++i) result += (i > 0 ? ", " : "") + faults[i];
  return result;
}

/// Folds a-z and drops blanks: names that differ only in these are alike.
std::string alike_form(std::string_view name) {
  std::string result;
  for (char c : name) {
    if (is_blank(c)) continue;
    result += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  }
  return result;
}

}  // namespace

// A key text without a blank, such as "GROUPS", comes back whole, because the failed search gives
// a length that reaches to the end.
std::string key_name_of(std::string_view keyText) {
  return std::string(keyText.substr(0, keyText.find(' ')));
}

void ConfigCheck::configuration_read(const ConfigRecord& record, const Configuration& config) {
  // The copy outlives this call: the search for a key's last line and the later pass over the
  // areas both read it.
  record_ = record;
  bool groupsSeen = false;
  std::size_t definition = 0;
  std::int64_t previousLine = 0;
  // The order of the lines matters here: whether GROUPS has been seen decides if an unread line
  // gets a finding, and the count of area lines selects the definition that belongs to the line.
  for (const ConfigLineRecord& line : record_.lines) {
    // A line of more than 255 bytes is read in pieces, each a line of its own.
    const bool piece = line.number == previousLine;
    previousLine = line.number;
    if (piece) {
      check_piece(line, groupsSeen);
      // A piece read as an area name uses up a definition too. Without this step each later area
      // line would be paired with the definition before its own.
      if (line.kind == ConfigLineKind::AreaName) ++definition;
      if (line.kind == ConfigLineKind::Key && line.keyText == "GROUPS") groupsSeen = true;
      continue;
    }
    switch (line.kind) {
      case ConfigLineKind::Unread:
        // Once GROUPS has been read, unread lines are passed over in silence.
        if (!groupsSeen) check_unread_line(line);
        break;
      case ConfigLineKind::Key:
        if (line.keyText == "GROUPS") groupsSeen = true;
        check_number(line);
        break;
      case ConfigLineKind::GroupName:
        check_groups_line(line, nullptr);
        break;
      case ConfigLineKind::AreaName:
        // The bound keeps the index inside the definitions when there are more area lines than
        // definitions.
        check_groups_line(line, definition < config.definitions.size()
                                    ? &config.definitions[definition].group
                                    : nullptr);
        ++definition;
        break;
      default:
        break;
    }
  }
  // Has to wait until the loop is over only for the sake of one flush: its findings belong to
  // earlier lines and are put in order with the rest.
  check_repeated_keys();
  flush_pending();
}

// Pieces get just this finding and skip the checks for whole lines, as the cause is the length of
// the line and not what the piece happens to say.
void ConfigCheck::check_piece(const ConfigLineRecord& line, bool inGroups) {
  std::string stripped = line.text;
  strip_trailing(stripped);
  const std::string shown = "line " + std::to_string(line.number) +
                            " is longer than 255 bytes, and its rest " + in_quotes(stripped);
  switch (line.kind) {
    case ConfigLineKind::GroupName:
    case ConfigLineKind::AreaName:
      pend(true, line.number,
           shown + " is read as a line of its own: the name of " +
               (line.kind == ConfigLineKind::GroupName ? "a group" : "one more area"));
      break;
    case ConfigLineKind::Key:
      pend(true, line.number, shown + " is read as a key line of its own");
      break;
    case ConfigLineKind::Unread:
      if (!inGroups) pend(false, line.number, shown + " is read as a line of its own, and ignored");
      break;
    default:
      break;
  }
}

// Tries the most exact explanation first: a real key written in the wrong form, then a name close
// to a key, and last a plain note that the line is ignored. A known key for which no fault of form
// is found goes on to the search for near names.
void ConfigCheck::check_unread_line(const ConfigLineRecord& line) {
  std::string stripped = line.text;
  strip_trailing(stripped);
  if (skip_blanks(stripped) == stripped.size()) return;  // empty, or blanks only
  const KeyLike key = cut_key_like(stripped);
  const std::string upper = folded_case(key.name);
  const std::string shown = in_quotes(stripped);
  if (is_known_key(upper)) {
    const std::string fault = format_fault(key, upper, upper != key.name);
    if (!fault.empty()) {
      // Set before the finding is made, so that the names listed below a misspelled GROUPS line do
      // not each get a note that they are ignored.
      if (upper == "GROUPS") groupsMeant_ = true;
      pend(true, line.number,
           shown + " is not read as " + upper + ": " + fault + "; the tool reads " +
               what_is_read(upper));
      return;
    }
  }
  // A name of one or two bytes is not compared with the keys and can get no suggestion, just the
  // plain note at the end.
  const std::vector<std::string> near =
      upper.size() >= 3 ? keys_near(upper) : std::vector<std::string>();
  if (!near.empty()) {
    if (near.front() == "GROUPS") groupsMeant_ = true;
    std::string reads;
    for (std::size_t i = 0; i < near.size(); ++i)
      reads += (i == 0 ? "" : i + 1 == near.size() ? " and " : ", ") + what_is_read(near[i]);
    pend(true, line.number,
         shown + " is not read: there is no key " + key.name + "; did you mean " + join_or(near) +
             "? The tool reads " + reads);
    return;
  }
  // After a line that was meant to start GROUPS, the group and area names are read as
  // key lines; they are not worth a note each.
  if (!groupsMeant_) pend(false, line.number, shown + " is no key line and is ignored");
}

// Looks for two mistakes in lines already taken as names: an indented comment and a key placed too
// late. A null group means that the line names a group itself.
void ConfigCheck::check_groups_line(const ConfigLineRecord& line, const std::string* group) {
  std::string stripped = line.text;
  strip_trailing(stripped);
  const KeyLike key = cut_key_like(stripped);
  std::string readAs =
      group == nullptr ? "the name of a group" : "an area of group " + in_quotes(*group);
  // Only a ';' in column 1 makes a comment; an indented one is part of a name.
  if (stripped.find_first_not_of(" \t") != std::string::npos &&
      stripped[stripped.find_first_not_of(" \t")] == ';') {
    pend(true, line.number,
         in_quotes(stripped) + " is read as " + readAs + ": a comment has ';' in column 1");
    return;
  }
  // The '=' is required because a group or an area may bear the same word as a key; the word alone
  // is no sign that a key was meant.
  if (!key.hasEquals || !is_known_key(folded_case(key.name))) return;
  pend(true, line.number,
       in_quotes(stripped) + " stands after GROUPS and is read as " + readAs +
           ", not as a key; keys go before the GROUPS line");
}

void ConfigCheck::check_number(const ConfigLineRecord& line) {
  const std::string name = key_name_of(line.keyText);
  // TABSIZE and NAMEWIDTH have errors of their own.
  if (!is_number_key(name) || name == "TABSIZE" || name == "NAMEWIDTH") return;
  std::string stripped = line.text;
  strip_trailing(stripped);
  const std::string value = stripped.substr(line.keyText.size());
  // Steps over white space, one sign and the digits in turn. No digit passed means no number, and
  // anything left over is trailing text: "12abc" stops at index 2 of 5.
  std::size_t i = 0;
  while (i < value.size() && (value[i] == ' ' || (value[i] >= '\t' && value[i] <= '\r'))) ++i;
  if (i < value.size() && (value[i] == '+' || value[i] == '-')) ++i;
  const std::size_t digits = i;
  while (i < value.size() && value[i] >= '0' && value[i] <= '9') ++i;
  const std::int32_t number = parse_number(value);
  const std::string shown = in_quotes(stripped) + ": ";
  if (i == digits || i < value.size()) {
    pend(true, line.number,
         shown + (i == digits ? "the value is no number" : "text follows the number") + ", so " +
             name + " is read as " + std::to_string(number));
    return;
  }
  // Out of the 32-bit range: the number is clamped.
  std::string_view digitText = std::string_view(value).substr(digits);
  // Leading zeros go first so that the length counts significant digits: "0000000005" becomes "5".
  // For a value of zeros alone the search finds nothing, and the minimum limits the cut to the
  // whole text.
  digitText.remove_prefix(std::min(digitText.size(), digitText.find_first_not_of('0')));
  const bool negative = value.find('-') < digits;
  // More than ten digits cannot fit in 32 bits, and exactly ten fit easily in the 64-bit
  // conversion, so that call cannot overflow. 2147483648 counts as clamped, while -2147483648 is
  // still in range.
  const bool clamped = digitText.size() > 10 ||
                       (digitText.size() == 10 && std::stoll(std::string(digitText)) >
                                                      (negative ? 2147483648LL : 2147483647LL));
  if (clamped) {
    pend(true, line.number,
         shown + "the value is out of range, so " + name + " is read as " + std::to_string(number));
    return;
  }
  // Stands before the test for negative values because 1 is a valid number that still leaves no
  // header lines.
  if (name == "FILESLINE" && number == 1) {
    pend(true, line.number,
         shown + "areas have no header lines, so the header's first line is read as the first "
                 "file line of its area");
    return;
  }
  if (number >= 0) return;
  std::string meaning;
  if (name == "NAMELINE") meaning = "the name is read from the header's first line";
  if (name == "NAMELEN") meaning = "the name takes the whole rest of its line";
  if (name == "FILESLINE")
    meaning = "areas have no header lines and the header's first line is read as the first "
              "file line of its area";
  if (name == "DESCRIPTIONCOLUMN") meaning = "no line is a file entry";
  pend(true, line.number, shown + "the value is negative, so " + meaning);
}

void ConfigCheck::check_repeated_keys() {
  std::map<std::string, std::vector<const ConfigLineRecord*>> byKey;
  for (const ConfigLineRecord& line : record_.lines) {
    if (line.kind == ConfigLineKind::Key && line.keyText != "GROUPS")
      byKey[key_name_of(line.keyText)].push_back(&line);
  }
  // Each line that a later one overrides.
  for (const auto& [name, lines] : byKey) {
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
      pend(true, lines[i]->number,
           name + " is given again on line " + std::to_string(lines.back()->number) +
               ", and the last one counts: the tool reads " + what_is_read(name));
    }
  }
}

// Scans to the end instead of stopping at the first match, since the last line of a key counts.
// The pointer leads into the stored record and holds until that is replaced; null means no line
// set the key.
const ConfigLineRecord* ConfigCheck::last_line_of(const std::string& name) const {
  const ConfigLineRecord* last = nullptr;
  for (const ConfigLineRecord& line : record_.lines) {
    if (line.kind == ConfigLineKind::Key && key_name_of(line.keyText) == name) last = &line;
  }
  return last;
}

bool ConfigCheck::has_key(std::string_view name) const {
  return last_line_of(std::string(name)) != nullptr;
}

std::string ConfigCheck::what_is_read(const std::string& name) const {
  const ConfigLineRecord* last = last_line_of(name);
  if (name == "GROUPS") {
    return last == nullptr ? "no GROUPS section, and the lines after this one as key lines"
                           : "the GROUPS section from line " + std::to_string(last->number);
  }
  if (last == nullptr) return "no " + name;
  std::string stripped = last->text;
  strip_trailing(stripped);
  return stripped + " from line " + std::to_string(last->number);
}

void ConfigCheck::after_scan(const Configuration& config, const ScanResult& scan) {
  std::unordered_set<std::string> found;
  std::map<std::string, std::string> foundAlike;  // alike form -> first name in the list
  for (const AreaRecord& area : scan.areas) {
    found.insert(area.name);
    // Keeps the first name when several areas share an alike form, so a suggestion shows the one
    // that comes first in the list.
    foundAlike.emplace(alike_form(area.name), area.name);
  }
  // Area lines: a name that no area has, or one that an earlier group has taken.
  std::map<std::string, std::pair<std::int64_t, std::string>> firstListing;  // name -> line, group
  std::map<std::string, std::int64_t> groupLine;  // case-folded group -> its first line
  std::vector<std::pair<std::string, std::int64_t>> groupsInOrder;
  std::map<std::string, std::size_t> areasListed;  // case-folded group -> area lines
  std::size_t definition = 0;
  for (const ConfigLineRecord& line : record_.lines) {
    if (line.kind == ConfigLineKind::GroupName) {
      std::string name = line.text;
      strip_trailing(name);
      name.erase(0, skip_blanks(name));
      if (name.size() > kMaxNameLength) name.resize(kMaxNameLength);
      // A group name given again, in any letter case, is not added twice; a finding about the
      // group goes to its first line.
      if (groupLine.emplace(folded_case(name), line.number).second)
        groupsInOrder.emplace_back(name, line.number);
      continue;
    }
    if (line.kind != ConfigLineKind::AreaName || definition >= config.definitions.size()) continue;
    const AreaDefinition& area = config.definitions[definition++];
    // Counts before the tests for duplicates, so a group whose only area was taken by an earlier
    // group still has one listed and is not said to list none.
    ++areasListed[folded_case(area.group)];
    // An existing entry is left as it was, so the listing compared against stays the earliest one
    // even when a name turns up three times.
    const auto [earlier, first] =
        firstListing.emplace(area.name, std::make_pair(line.number, area.group));
    if (!first) {
      // A repeat inside the same group passes without a finding. Either way the line is left here,
      // so a name absent from the list is reported once, at its first listing.
      if (compare_nocase(earlier->second.second, area.group) != 0) {
        pend(true, line.number,
             "area " + in_quotes(area.name) + " is also in group " +
                 in_quotes(earlier->second.second) + " on line " +
                 std::to_string(earlier->second.first) + ", which counts; here it is passed over");
      }
      continue;
    }
    if (found.count(area.name) != 0) continue;
    std::string text = "area " + in_quotes(area.name) + " of group " + in_quotes(area.group) +
                       " is not in the list";
    const auto alike = foundAlike.find(alike_form(area.name));
    if (alike != foundAlike.end())
      text +=
          "; the list has " + in_quotes(alike->second) + ", which differs in letter case or blanks";
    pend(true, line.number, text);
  }
  // Groups that end up without areas get no chapter in the book.
  for (const auto& [groupName, number] : groupsInOrder) {
    const std::string& name = groupName;
    const bool hasArea =
        std::any_of(scan.areas.begin(), scan.areas.end(),
                    [&](const AreaRecord& a) { return compare_nocase(a.group, name) == 0; });
    if (hasArea) continue;
    // A group with no area line has no entry yet; the lookup creates one with 0, which selects the
    // text that it lists none.
    const std::size_t listed = areasListed[folded_case(name)];
    pend(true, number,
         "group " + in_quotes(name) + " ends up without areas: " +
             (listed == 0 ? std::string("it lists none")
                          : "none of its areas is in the list under it"));
  }
  // A TRAILER that no tested line begins with (the lines of a header block are not tested):
  // the list's last lines belong to its last area.
  if (!config.layout.trailer.empty() && scan.trailerOffset == 0) {
    const ConfigLineRecord* trailer = last_line_of("TRAILER");
    pend(true, (trailer == nullptr ? 0 : trailer->number),
         "no line of the list begins with TRAILER " + in_quotes(config.layout.trailer) +
             " where the scan looks for it; the list's last lines are read as lines of its "
             "last area");
  }
  flush_pending();
}

}  // namespace zenta
