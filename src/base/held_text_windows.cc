#include <windows.h>

#include <cstdlib>

#include "base/held_text.h"

namespace zenta {

namespace {

std::FILE* temporary_file() {
  wchar_t folder[MAX_PATH + 1];
  wchar_t name[MAX_PATH + 1];
  if (GetTempPathW(MAX_PATH + 1, folder) == 0 || GetTempFileNameW(folder, L"zen", 0, name) == 0)
    return nullptr;
  // "D": the file goes as it is closed; "T": kept in memory as far as the system can.
  return _wfopen(name, L"w+bTD");
}

}  // namespace

HeldText::HeldText() : stream_(temporary_file()) {}

HeldText::~HeldText() {
  if (stream_ != nullptr) std::fclose(stream_);
}

std::string HeldText::finish() {
  std::string text;
  if (stream_ == nullptr) return text;
  std::fflush(stream_);
  std::rewind(stream_);
  char block[4096];
  std::size_t got;
  while ((got = std::fread(block, 1, sizeof block, stream_)) > 0) text.append(block, got);
  std::fclose(stream_);
  stream_ = nullptr;
  return text;
}

}  // namespace zenta
