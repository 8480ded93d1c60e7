#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

namespace zenta {

/// A stream whose text is held back until it is asked for: in memory on POSIX, in a
/// temporary file that Windows removes as it is closed.
class HeldText {
 public:
  HeldText();
  ~HeldText();
  HeldText(const HeldText&) = delete;
  HeldText& operator=(const HeldText&) = delete;

  /// The stream to write to; nullptr when the system gave none.
  std::FILE* stream() const { return stream_; }

  /// Closes the stream and gives what was written to it.
  std::string finish();

 private:
  std::FILE* stream_ = nullptr;
  char* buffer_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace zenta
