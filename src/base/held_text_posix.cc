/*
 * Text collects in a heap buffer that finish() copies and the destructor frees.
 */
#include <cstdlib>

#include "base/held_text.h"

namespace zenta {

HeldText::HeldText() : stream_(open_memstream(&buffer_, &size_)) {}

HeldText::~HeldText() {
  finish();
  std::free(buffer_);
}

std::string HeldText::finish() {
  if (stream_ != nullptr) {
    // fclose brings buffer_ and size_ to their final values.
    std::fclose(stream_);
    stream_ = nullptr;
  }
  return buffer_ != nullptr ? std::string(buffer_, size_) : std::string();
}

}  // namespace zenta
