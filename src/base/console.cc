#include "base/console.h"

#include <cstdarg>

namespace zenta {

Console& console() {
  static Console instance;
  return instance;
}

void progress(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  std::vfprintf(console().out, format, args);
  va_end(args);
  std::fflush(console().out);
}

}  // namespace zenta
