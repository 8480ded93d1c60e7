/*
 * Works out CPU counts from numbers and texts handed in, without asking the system itself.
 * usable_cpus_of_this_process passes the text of /proc/self/cgroup through cgroup_v2_path, reads
 * cpu.max under that path and gives its text to usable_cpus, which takes the smaller of affinity
 * and quota.
 */
#include "base/usable_cpus.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace zenta {

namespace {

/// A number of decimal digits only, without overflow; nothing for anything else.
std::optional<std::uint64_t> decimal(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    const std::uint64_t digit = static_cast<std::uint64_t>(c - '0');
    // Tested before multiplying, since unsigned arithmetic would wrap silently: value * 10 + digit
    // fits exactly when value is at most (max - digit) / 10 rounded down.
    if (value > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

/// The whole CPUs that a cpu.max text grants; nothing when it sets no limit.
std::optional<std::uint64_t> quota_cpus(std::string_view text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.remove_suffix(1);
  const std::size_t blank = text.find(' ');
  if (blank == std::string_view::npos) return std::nullopt;
  const std::optional<std::uint64_t> quota = decimal(text.substr(0, blank));  // "max": none
  const std::optional<std::uint64_t> period = decimal(text.substr(blank + 1));
  if (!quota || !period || *period == 0) return std::nullopt;
  // "200000 100000" gives 2 and "150000 100000" gives 1; "50000 100000" gives 0, which is a limit
  // and not the same as nothing.
  return *quota / *period;
}

}  // namespace

unsigned usable_cpus(unsigned affinityCpus, const std::optional<std::string>& cpuMax) {
  if (!cpuMax) return affinityCpus;
  const std::optional<std::uint64_t> limit = quota_cpus(*cpuMax);
  if (!limit) return affinityCpus;
  return static_cast<unsigned>(std::min<std::uint64_t>(affinityCpus, *limit));
}

unsigned page_workers_for(unsigned usableCpus) {
  // This also keeps usableCpus - 2 from wrapping for 0 or 1. 5 CPUs give 3 workers, 8 give 4.
  if (usableCpus < 4) return 0;
  return std::min(usableCpus - 2, 4u);
}

std::optional<std::string> cgroup_v2_path(std::string_view procCgroup) {
  while (!procCgroup.empty()) {
    const std::size_t end = procCgroup.find('\n');
    const std::string_view line = procCgroup.substr(0, end);
    if (line.starts_with("0::")) return std::string(line.substr(3));
    if (end == std::string_view::npos) break;
    procCgroup.remove_prefix(end + 1);
  }
  return std::nullopt;
}

}  // namespace zenta
