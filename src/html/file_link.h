#pragma once

#include <string>
#include <string_view>

namespace zenta {

/// Where a file's name links to in the web book: the FILEURL template (checked already) with
/// {name} replaced by the file's name, percent-encoded as UTF-8 (every byte but the ASCII
/// letters, digits and "-._~"), and {area} by the area's number. Bytes of the template that
/// no address may hold as they are ('"', '<', a byte above ASCII...) are percent-encoded too,
/// so the link is a valid address whatever the template holds.
class FileLink {
 public:
  FileLink(std::string_view address, std::string_view areaNumber)
      : address_(address), areaNumber_(areaNumber) {}

  /// Appends the address for `name` (UTF-8), escaped for an attribute in double quotes.
  void append(std::string& out, std::string_view name) const;

 private:
  std::string_view address_;
  std::string_view areaNumber_;
  mutable std::string expanded_;
};

}  // namespace zenta
