#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace zenta {

/// A conversion from a character set to UTF-8, step by step as iconv makes it: the system's
/// iconv on POSIX; on Windows tables that the build machine's iconv wrote, and the code pages
/// of Windows for the sets of several bytes a character.
class CharsetConversion {
 public:
  /// How a step ended.
  enum class Step { Done, OutputFull, Invalid, Incomplete };

  /// The conversion from `charset`; nullptr when the system knows no such set.
  static std::unique_ptr<CharsetConversion> open(const std::string& charset);

  virtual ~CharsetConversion() = default;

  /// Back to the initial state of the set.
  virtual void reset() = 0;

  /// Converts from `in` to `out` until the input is done, the output is full, or a sequence
  /// is invalid or cut off by the end; both are moved past what was converted.
  virtual Step convert(const char*& in, std::size_t& inLeft, char*& out, std::size_t& outLeft) = 0;

  /// Writes what a stateful set still holds for the shift back to its initial state.
  virtual void finish(char*& out, std::size_t& outLeft) = 0;
};

}  // namespace zenta
