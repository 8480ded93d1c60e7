#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "config/config_record.h"
#include "config/configuration.h"

namespace zenta {

/// Reads, validates and echoes the configuration file at `path`. Every failure ends the run.
/// An observer is shown every line as it was read, before the settings are validated.
Configuration read_configuration(const std::string& path, ConfigObserver* observer = nullptr);

/// The same for a file already open as `path` (a test gives it a stream that fails partway).
/// The file stays open.
Configuration read_configuration(std::FILE* file, const std::string& path,
                                 ConfigObserver* observer = nullptr);

/// The key texts in the order they are tested ("GROUPS", "HEADER = ", ...).
std::vector<std::string_view> key_texts();

/// Reads a decimal number as the configuration does: leading white space, an optional sign,
/// digits; the rest is ignored, no digits give 0, and the value is clamped to 32 bits.
std::int32_t parse_number(std::string_view text);

}  // namespace zenta
