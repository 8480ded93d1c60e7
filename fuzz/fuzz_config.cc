// Reads the input as a configuration file. Any fatal error is a normal outcome; a crash, a
// sanitizer report or a broken invariant of the result is a finding.
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

#include "config/config_reader.h"
#include "fuzz_support.h"
#include "base/fatal.h"

namespace {

/// The configuration's number rule, worked out with strtoll: base 10, C-locale white space,
/// an optional sign, saturated, then clamped to 32 bits.
std::int32_t reference_number(std::string_view text) {
  // The number ends at the first NUL, or at the end of the view when there is none. strtoll needs
  // a terminated string, which a view does not promise, hence the copy.
  const std::string copy(text.substr(0, text.find('\0')));
  errno = 0;
  const long long value = std::strtoll(copy.c_str(), nullptr, 10);
  // strtoll itself saturates at the long long limits, so digits of any length land in range here:
  // "3000000000" gives 2147483647, and text without digits gives 0.
  if (value > INT32_MAX) return INT32_MAX;
  if (value < INT32_MIN) return INT32_MIN;
  return static_cast<std::int32_t>(value);
}

// The emptiness test comes first because front() and back() need at least one byte, and a failed
// check() does not return.
void check_name(const std::string& name, const char* what) {
  zenta_fuzz::check(!name.empty() && name.size() <= zenta::kMaxNameLength, what);
  zenta_fuzz::check(name.find('\0') == std::string::npos, what);
  zenta_fuzz::check(static_cast<unsigned char>(name.front()) > 0x20, what);
  // A blank last byte passes only in a name of exactly kMaxNameLength bytes. The cast keeps bytes
  // from 0x80 up above 0x20 where char is signed.
  zenta_fuzz::check(static_cast<unsigned char>(name.back()) > 0x20 || name.size() == zenta::kMaxNameLength, what);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zenta_fuzz::silence_console();
  static const std::string path = zenta_fuzz::scratch_directory() + "/zenta.cfg";
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  // Without a line feed, find() gives npos and the whole input is the line.
  const std::string_view firstLine = bytes.substr(0, bytes.find('\n'));
  zenta_fuzz::check(zenta::parse_number(firstLine) == reference_number(firstLine),
                    "parse_number differs from strtoll with clamping");

  zenta_fuzz::write_file(path, bytes);
  try {
    const zenta::Configuration config = zenta::read_configuration(path);
    const zenta::ListLayout& layout = config.layout;
    zenta_fuzz::check(!layout.header.empty(), "accepted without HEADER");
    zenta_fuzz::check(layout.nameLine != 0 && layout.nameLen != 0 && layout.filesLine != 0 &&
                          layout.descriptionColumn != 0,
                      "accepted with a number setting of 0");
    for (const std::string* text : {&layout.header, &layout.nameTag, &layout.trailer}) {
      zenta_fuzz::check(text->size() <= 255, "a setting longer than one read");
      // The explicit length 3 keeps the leading NUL in the set; built from the pointer alone, the
      // view would be empty and match nothing.
      zenta_fuzz::check(text->find_first_of(std::string_view("\0\n\r", 3)) == std::string::npos,
                        "a setting holds NUL, LF or CR");
    }
    zenta_fuzz::check(config.definitions.size() <= zenta::kMaxDefinitions, "area table overrun");
    for (const zenta::AreaDefinition& definition : config.definitions) {
      check_name(definition.name, "bad area name");
      check_name(definition.group, "bad group name");
    }
  } catch (const zenta::RunEnded&) {
  }
  return 0;
}
