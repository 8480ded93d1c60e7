#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zenta {

/// The CPUs a process may use: the CPUs of its affinity mask, or fewer when the cgroup v2
/// CPU quota allows fewer (quota divided by period, rounded down). `cpuMax` is the text of
/// the cgroup's `cpu.max` file ("max 100000", "200000 100000"); nothing when there is no
/// such file. A text that is not a quota and a period sets no limit.
unsigned usable_cpus(unsigned affinityCpus, const std::optional<std::string>& cpuMax);

/// The page workers that `usableCpus` keep busy besides the writer and its output thread:
/// none below four CPUs, else the CPUs less those two threads, at most four.
unsigned page_workers_for(unsigned usableCpus);

/// The cgroup v2 path of a process from the text of its /proc/<pid>/cgroup file (the path
/// of its "0::" line); nothing when it has none.
std::optional<std::string> cgroup_v2_path(std::string_view procCgroup);

/// The usable CPUs of this process, from its affinity mask and the cpu.max of its own
/// cgroup (under /sys/fs/cgroup).
unsigned usable_cpus_of_this_process();

}  // namespace zenta
