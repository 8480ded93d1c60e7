#include "config/config_reader.h"

#include <cstdio>
#include <limits>

#include "base/charset.h"
#include "base/console.h"
#include "base/fatal.h"
#include "base/file_system.h"
#include "base/tab_stops.h"
#include "base/text.h"
#include "config/web_keys.h"

namespace zenta {

namespace {

constexpr std::size_t kMaxLine = 255;

/// Reads the configuration as text: carriage returns are dropped, Ctrl-Z ends the file, and a
/// read takes at most 255 of the remaining bytes, up to and including a line feed.
class ConfigLineReader {
 public:
  explicit ConfigLineReader(std::FILE* file) : file_(file) {}

  /// False at the end of the file or on a read error (see failed()).
  bool read(std::string& line) {
    line.clear();
    if (ended_) return false;
    while (line.size() < kMaxLine) {
      const int c = std::getc(file_);
      if (c == EOF || c == 0x1A) {
        ended_ = true;
        failed_ = c == EOF && std::ferror(file_) != 0;
        break;
      }
      if (c == '\r') continue;
      line.push_back(static_cast<char>(c));
      if (c == '\n') break;
    }
    return !line.empty();
  }

  bool failed() const { return failed_; }

 private:
  std::FILE* file_;
  bool ended_ = false;
  bool failed_ = false;
};

enum class Key {
  Groups,
  Header,
  NameLine,
  NameTag,
  NameLen,
  Trailer,
  FilesLine,
  DescriptionColumn,
  Charset,
  Order,
  TabSize,
  NameWidth,
  NameEnd,
  Language,
  FileUrl
};

struct KeyText {
  Key key;
  std::string_view text;
};

// Tested in this order; the first key text that starts the line decides.
constexpr KeyText kKeys[] = {
    {Key::Groups, "GROUPS"},          {Key::Header, "HEADER = "},
    {Key::NameLine, "NAMELINE = "},   {Key::NameTag, "NAMETAG = "},
    {Key::NameLen, "NAMELEN = "},     {Key::Trailer, "TRAILER = "},
    {Key::FilesLine, "FILESLINE = "}, {Key::DescriptionColumn, "DESCRIPTIONCOLUMN = "},
    {Key::Charset, "CHARSET = "},     {Key::Order, "ORDER = "},
    {Key::TabSize, "TABSIZE = "},     {Key::NameWidth, "NAMEWIDTH = "},
    {Key::NameEnd, "NAMEEND = "},     {Key::Language, "LANGUAGE = "},
    {Key::FileUrl, "FILEURL = "},
};

std::string cut_name(std::string_view name) {
  return std::string(name.substr(0, std::min(name.size(), kMaxNameLength)));
}

/// A strict number value (TABSIZE, NAMEWIDTH): blanks, then digits only, from 1 to `most`;
/// -1 for anything else.
std::int32_t parse_count(std::string_view value, std::int32_t most) {
  const std::string_view digits =
      value.substr(std::min(value.find_first_not_of(' '), value.size()));
  if (digits.empty() || digits.find_first_not_of("0123456789") != digits.npos) return -1;
  const std::int32_t count = parse_number(digits);
  return count >= 1 && count <= most ? count : -1;
}

/// Applies one key line; returns true when it starts the GROUPS section.
bool apply_key_line(const std::string& line, Configuration& config) {
  ListLayout& layout = config.layout;
  for (const KeyText& key : kKeys) {
    if (!starts_with(line, key.text)) continue;
    const std::string_view value = std::string_view(line).substr(key.text.size());
    switch (key.key) {
      case Key::Groups:
        return true;
      case Key::Header:
        layout.header = value;
        break;
      case Key::NameLine:
        layout.nameLine = parse_number(value);
        break;
      case Key::NameTag:
        layout.nameTag = value;
        break;
      case Key::NameLen:
        layout.nameLen = parse_number(value);
        break;
      case Key::Trailer:
        layout.trailer = value;
        break;
      case Key::FilesLine:
        layout.filesLine = parse_number(value);
        break;
      case Key::DescriptionColumn:
        layout.descriptionColumn = parse_number(value);
        break;
      case Key::Charset:
        config.charset = value;
        break;
      case Key::Order:
        config.orderText = value;
        break;
      case Key::TabSize:
        layout.tabSize = parse_count(value, kMaxTabSize);
        break;
      case Key::NameWidth:
        layout.nameWidth = parse_count(value, kMaxNameWidth);
        break;
      case Key::NameEnd:
        layout.nameEnd = value;
        break;
      case Key::Language:
        config.language = value;
        break;
      case Key::FileUrl:
        config.fileUrl = value;
        break;
    }
    return false;
  }
  return false;
}

/// The GROUPS section: after the GROUPS line and after every empty line the next line with
/// text names a group; the lines with text after it name its areas. A line of blanks only
/// counts as a blank line, which defines nothing and makes the next text an area.
class GroupsReader {
 public:
  explicit GroupsReader(Configuration& config) : config_(config) {}

  /// Takes one line of the section; TableFull for an area line that finds the definition
  /// table full, which defines nothing.
  ConfigLineKind line(std::string& text) {
    strip_trailing(text);
    if (text.empty()) {
      expectGroup_ = true;
      return ConfigLineKind::GroupsEmpty;
    }
    const std::string_view name = std::string_view(text).substr(skip_blanks(text));
    if (name.empty()) {
      expectGroup_ = false;
      return ConfigLineKind::GroupsBlank;
    }
    const ConfigLineKind kind = expectGroup_ ? ConfigLineKind::GroupName : ConfigLineKind::AreaName;
    if (expectGroup_) {
      group_ = name;
      config_.groupNames.push_back(cut_name(group_));
    } else {
      if (config_.definitions.size() >= kMaxDefinitions) return ConfigLineKind::TableFull;
      config_.definitions.push_back(
          {cut_name(name), group_.empty() ? kUndefinedGroup : cut_name(group_)});
    }
    expectGroup_ = false;
    return kind;
  }

 private:
  Configuration& config_;
  std::string group_;
  bool expectGroup_ = true;
};

/// CHARSET, when given: error 67 for a set the system's iconv cannot read, else its echo line.
void check_and_echo_charset(const Configuration& config) {
  if (config.charset.empty()) return;
  if (!charset_known(config.charset)) fatal_exit(67, "unknown CHARSET %s", config.charset.c_str());
  progress("\n character set: %s ", config.charset.c_str());
}

/// TABSIZE, when given: error 69 for a value that is no number from 1 to 32, else its echo.
void check_and_echo_tab_size(const ListLayout& layout) {
  if (layout.tabSize < 0) fatal_exit(69, "TABSIZE must be a number from 1 to 32");
  if (layout.tabSize > 0) progress("\n tab stops every %d columns ", layout.tabSize);
}

/// ORDER, when given: error 68 for a value that names no order, else its echo line.
void check_and_echo_order(Configuration& config) {
  if (config.orderText.empty()) return;
  const std::optional<AreaOrder> order = area_order_named(config.orderText);
  if (!order) fatal_exit(68, "ORDER must be name, natural, config or list");
  config.order = *order;
  progress("\n order of groups and areas: %s ", config.orderText.c_str());
}

/// NAMEWIDTH, when given: error 73 for a value that is no number from 1 to 250, else its echo.
void check_and_echo_name_width(const ListLayout& layout) {
  if (layout.nameWidth < 0) fatal_exit(73, "NAMEWIDTH must be a number from 1 to 250");
  if (layout.nameWidth > 0) progress("\n file names up to %d columns ", layout.nameWidth);
}

/// LANGUAGE and FILEURL, when given: errors 71 and 72 for values the web book cannot use,
/// else their echo lines.
void check_and_echo_web_keys(const Configuration& config) {
  if (!config.language.empty()) {
    if (!language_tag_well_formed(config.language))
      fatal_exit(71, "LANGUAGE must be a language tag such as en or pt-BR");
    progress("\n language of the web book: %s ", config.language.c_str());
  }
  if (!config.fileUrl.empty()) {
    if (!file_url_template_valid(config.fileUrl))
      fatal_exit(72, "FILEURL must be an http, https or ftp address or a relative path with {name}");
    progress("\n file links: %s ", config.fileUrl.c_str());
  }
}

void validate_and_echo(Configuration& config) {
  const ListLayout& layout = config.layout;
  std::fflush(console().out);
  if (layout.header.empty()) fatal_exit(61, "beginning of Area Header undefined");
  progress("\n area header starts with: %s ", layout.header.c_str());
  if (layout.nameLine == 0) fatal_exit(62, "NameLine undefined");
  progress("\n areaname in line: %d ", layout.nameLine);
  if (layout.nameTag.empty()) {
    progress("\n no areanametag, areaname begins in first column");
  } else {
    progress("\n areanametag: %s ", layout.nameTag.c_str());
  }
  if (layout.nameLen == 0) fatal_exit(64, "NameLen undefined");
  progress("\n areanamelength: %d ", layout.nameLen);
  if (layout.trailer.empty()) {
    progress("\n no Trailer");
  } else {
    progress("\n Trailer begins with: %s ", layout.trailer.c_str());
  }
  if (layout.filesLine == 0) fatal_exit(65, "FilesLine undefined");
  progress("\n files beginning in line: %d ", layout.filesLine);
  if (layout.descriptionColumn == 0) fatal_exit(66, "DescriptionColumn undefined");
  progress("\n file description beginning in column: %d ", layout.descriptionColumn);
  check_and_echo_tab_size(layout);
  check_and_echo_charset(config);
  check_and_echo_order(config);
  check_and_echo_name_width(layout);
  if (!layout.nameEnd.empty()) progress("\n areaname ends before: %s ", layout.nameEnd.c_str());
  check_and_echo_web_keys(config);
  progress("\n %zu areas defined ", config.definitions.size());
}

void record_line(ConfigRecord& record, const std::string& line, std::int64_t fileLine) {
  ConfigLineRecord seen;
  seen.number = fileLine;
  seen.text = line;
  seen.kind = !line.empty() && line[0] == ';' ? ConfigLineKind::Comment : ConfigLineKind::Unread;
  record.lines.push_back(std::move(seen));
}

/// Notes which key text, if any, a stripped line before GROUPS matched.
void record_key(ConfigLineRecord& seen, const std::string& stripped) {
  for (const KeyText& key : kKeys) {
    if (!starts_with(stripped, key.text)) continue;
    seen.kind = ConfigLineKind::Key;
    seen.keyText = key.text;
    return;
  }
}

}  // namespace

std::int32_t parse_number(std::string_view text) {
  std::size_t i = 0;
  auto is_space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (i < text.size() && is_space(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
  std::int64_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > kLimit) value = kLimit;  // saturate; the clamp below gives the bound
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<std::int32_t>::max())
    return std::numeric_limits<std::int32_t>::max();
  if (value < std::numeric_limits<std::int32_t>::min())
    return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(value);
}

std::vector<std::string_view> key_texts() {
  std::vector<std::string_view> texts;
  for (const KeyText& key : kKeys) texts.push_back(key.text);
  return texts;
}

Configuration read_configuration(const std::string& path, ConfigObserver* observer) {
  std::FILE* file = open_file(path, "rb");
  if (file == nullptr) fatal_exit(201, "cannot open file %s ", path.c_str());
  struct Closer {
    std::FILE* file;
    ~Closer() { std::fclose(file); }
  } closer{file};
  return read_configuration(file, path, observer);
}

Configuration read_configuration(std::FILE* file, const std::string& path,
                                 ConfigObserver* observer) {
  progress(" reading %s ", path.c_str());
  Configuration config;
  ConfigLineReader reader(file);
  GroupsReader groups(config);
  bool inGroups = false;
  std::string line;
  ConfigRecord record;
  std::int64_t fileLine = 1;
  while (reader.read(line)) {
    const bool endsFileLine = line.back() == '\n';
    // A line's text ends at its first NUL byte.
    line.resize(until_nul(line).size());
    if (observer != nullptr) record_line(record, line, fileLine);
    if (endsFileLine) ++fileLine;
    if (!line.empty() && line[0] == ';') continue;
    if (inGroups) {
      const ConfigLineKind kind = groups.line(line);
      if (kind == ConfigLineKind::TableFull) {
        // The observer is shown the lines before this one, as it is shown the whole file
        // before any other error of the configuration.
        if (observer != nullptr) {
          record.lines.pop_back();
          observer->configuration_read(record, config);
        }
        fatal_exit(11, "too many Area definitions in %s", path.c_str());
      }
      if (observer != nullptr) record.lines.back().kind = kind;
      continue;
    }
    strip_trailing(line);
    if (observer != nullptr) record_key(record.lines.back(), line);
    inGroups = apply_key_line(line, config);
  }
  // The observer is shown the lines read before a read error too.
  if (observer != nullptr) observer->configuration_read(record, config);
  if (reader.failed()) fatal_exit(209, "error reading file %s", path.c_str());
  validate_and_echo(config);
  return config;
}

}  // namespace zenta
