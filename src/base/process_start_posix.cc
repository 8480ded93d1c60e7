/*
 * Copies argv's bytes unchanged; an argc of 0 or 1 gives an empty list.
 */
#include "base/process_start.h"

namespace zenta {

std::vector<std::string> start_process(int argc, char** argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return args;
}

}  // namespace zenta
