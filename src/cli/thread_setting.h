#pragma once

#include <optional>
#include <string_view>

namespace zenta {

/// The threads a run uses besides its main thread.
struct ThreadPlan {
  unsigned pageWorkers = 0;      // threads that render area pages ahead
  bool backgroundWrites = true;  // a thread that writes full output buffers
};

/// The largest ZENTA_THREADS value.
constexpr unsigned kMaxPageWorkers = 64;

/// A ZENTA_THREADS value: a number from 0 to 64 written in decimal digits only (no sign, no
/// blank); nothing for any other text.
std::optional<unsigned> parse_thread_count(std::string_view text);

/// The threads for a ZENTA_THREADS value that parse_thread_count accepted, or for an unset
/// variable (nothing): then as many page workers as `usableCpus` keep busy.
ThreadPlan plan_threads(std::optional<unsigned> threads, unsigned usableCpus);

/// Reads ZENTA_THREADS from the environment; a value that is not a number from 0 to 64 ends
/// the run with error 7. The CPUs are counted only when the variable is unset.
ThreadPlan threads_from_environment();

}  // namespace zenta
