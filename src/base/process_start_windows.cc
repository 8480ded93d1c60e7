// clang-format off: shellapi.h needs the types of windows.h
#include <windows.h>
#include <shellapi.h>
// clang-format on

#include "base/process_start.h"
#include "base/wide_text.h"

namespace zenta {

std::vector<std::string> start_process(int argc, char** argv) {
  SetConsoleOutputCP(CP_UTF8);
  std::vector<std::string> args;
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide == nullptr) {
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return args;
  }
  for (int i = 1; i < count; ++i) args.push_back(utf8_from_wide(wide[i]));
  LocalFree(wide);
  return args;
}

}  // namespace zenta
