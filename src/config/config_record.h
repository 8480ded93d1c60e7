#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/configuration.h"

namespace zenta {

/// How the configuration reader took one line.
enum class ConfigLineKind {
  Comment,      // ';' in column 1
  Key,          // a key line that set a value (or started GROUPS)
  Unread,       // a line before GROUPS that matched no key text
  GroupsEmpty,  // in the GROUPS section: nothing after trimming
  GroupsBlank,  // in the GROUPS section: blanks only
  GroupName,    // in the GROUPS section: names a group
  AreaName,     // in the GROUPS section: an area line (the next definition)
  TableFull,    // in the GROUPS section: an area line after the table's last definition
};

/// One line of the configuration as the reader saw it.
struct ConfigLineRecord {
  std::int64_t number = 0;  // the file's line, from 1; a line read in pieces repeats it
  std::string text;         // as read: carriage returns dropped, cut at a NUL byte
  ConfigLineKind kind = ConfigLineKind::Unread;
  std::string_view keyText;  // for Key lines: the key text that matched ("NAMELINE = ")
};

/// Every line of the configuration in file order, for a report on what was read.
struct ConfigRecord {
  std::vector<ConfigLineRecord> lines;
};

/// Told what was read, after the whole file and before the settings are validated, so that
/// a report on the lines comes before any error of validation. An area line that finds the
/// definition table full ends the reading: the observer is then told the lines before it.
class ConfigObserver {
 public:
  virtual ~ConfigObserver() = default;
  virtual void configuration_read(const ConfigRecord& record, const Configuration& config) = 0;
};

}  // namespace zenta
