/*
 * Formats progress text into one process-wide Console, whose lineOpen flag carries over from
 * progress to end_progress_line, so a line feed is added only where one is missing.
 */
#include "base/console.h"

#include <cstdarg>
#include <string>

namespace zenta {

Console& console() {
  static Console instance;
  return instance;
}

void progress(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  std::va_list sized;
  // The measuring pass uses up its argument list, so it gets a copy and args stays fresh for the
  // second pass.
  va_copy(sized, args);
  const int length = std::vsnprintf(nullptr, 0, format, sized);
  va_end(sized);
  if (length > 0) {
    std::string text(static_cast<std::size_t>(length), '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, args);
    std::fwrite(text.data(), 1, text.size(), console().out);
    console().lineOpen = text.back() != '\n';
  }
  va_end(args);
  std::fflush(console().out);
}

void end_progress_line() {
  Console& c = console();
  if (!c.lineOpen) return;
  std::fputc('\n', c.out);
  std::fflush(c.out);
  c.lineOpen = false;
}

}  // namespace zenta
