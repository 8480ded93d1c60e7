/*
 * Passes the arguments start_process returns to run_zenta, whose result is the exit status.
 */
#include <string>
#include <vector>

#include "base/process_start.h"
#include "cli/run.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args = zenta::start_process(argc, argv);
  return zenta::run_zenta(args);
}
