/*
 * Decides how many threads a run uses, from ZENTA_THREADS or else from the CPU count; reading the
 * variable is kept apart from parsing and planning, which depend only on their arguments.
 */
#include "cli/thread_setting.h"

#include <cstdlib>

#include "base/fatal.h"
#include "base/usable_cpus.h"

namespace zenta {

std::optional<unsigned> parse_thread_count(std::string_view text) {
  if (text.empty()) return std::nullopt;
  unsigned value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<unsigned>(c - '0');
    // "640" stops here at its third digit, while "007" passes as 7.
    if (value > kMaxPageWorkers) return std::nullopt;  // also keeps long texts from overflowing
  }
  return value;
}

ThreadPlan plan_threads(std::optional<unsigned> threads, unsigned usableCpus) {
  if (!threads) return {page_workers_for(usableCpus), true};
  // 0: everything on the main thread, the output files' writes too.
  if (*threads == 0) return {0, false};
  return {*threads, true};
}

ThreadPlan threads_from_environment() {
  const char* value = std::getenv("ZENTA_THREADS");
  if (value == nullptr) return plan_threads(std::nullopt, usable_cpus_of_this_process());
  const std::optional<unsigned> threads = parse_thread_count(value);
  if (!threads) fatal_exit(7, "invalid ZENTA_THREADS value %s", value);
  // The CPU count is not looked at when a number is given, so 0 will do.
  return plan_threads(threads, 0);
}

}  // namespace zenta
