#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "check/report.h"
#include "config/config_record.h"
#include "config/configuration.h"
#include "index/area_table.h"

namespace zenta {

/// The findings on the configuration file: lines that look like keys but are not read,
/// keys after GROUPS, keys given twice, number values that are no numbers or negative; and,
/// once the list has been scanned, group entries that match no area, areas in two groups,
/// groups without areas and a TRAILER that no line begins with.
class ConfigCheck : public ConfigObserver {
 public:
  ConfigCheck(Report& report, std::string path) : report_(report), path_(std::move(path)) {}

  /// The findings on the lines alone, before the settings are validated.
  void configuration_read(const ConfigRecord& record, const Configuration& config) override;

  /// The findings that need the areas of the list.
  void after_scan(const Configuration& config, const ScanResult& scan);

  /// True when a line set the key `name` ("TABSIZE").
  bool has_key(std::string_view name) const;

 private:
  void check_unread_line(const ConfigLineRecord& line);
  void check_groups_line(const ConfigLineRecord& line, const std::string* group);
  void check_number(const ConfigLineRecord& line);
  /// A line after the first 255 bytes of a longer one.
  void check_piece(const ConfigLineRecord& line, bool inGroups);
  void check_repeated_keys();
  /// "NAMELINE = 2 from line 3" or "no NAMELINE": what the run reads for the key.
  std::string what_is_read(const std::string& name) const;
  const ConfigLineRecord* last_line_of(const std::string& name) const;

  /// The findings on the lines are reported in line order, once all are made.
  void flush_pending() { pending_.flush(report_, path_); }
  void pend(bool warning, std::int64_t line, std::string text) {
    pending_.add(warning, line, std::move(text));
  }

  Report& report_;
  std::string path_;
  ConfigRecord record_;
  PendingFindings pending_;
  bool groupsMeant_ = false;  // a line before was meant to start the GROUPS section
};

/// The key name of a key text: "NAMELINE = " gives "NAMELINE".
std::string key_name_of(std::string_view keyText);

}  // namespace zenta
