/*
 * Gathers the inputs of usable_cpus on Linux: the count comes from the affinity mask, or from
 * hardware_concurrency if that call fails, and cpuMax stays empty when either file cannot be
 * opened.
 */
#include <sched.h>

#include <fstream>
#include <iterator>
#include <thread>

#include "base/usable_cpus.h"

namespace zenta {

namespace {

std::optional<std::string> file_text(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

}  // namespace

unsigned usable_cpus_of_this_process() {
  unsigned affinityCpus = 0;
  cpu_set_t mask;
  if (sched_getaffinity(0, sizeof mask, &mask) == 0) {
    affinityCpus = static_cast<unsigned>(CPU_COUNT(&mask));
  } else {
    affinityCpus = std::thread::hardware_concurrency();
  }
  std::optional<std::string> cpuMax;
  if (const std::optional<std::string> procCgroup = file_text("/proc/self/cgroup")) {
    if (const std::optional<std::string> path = cgroup_v2_path(*procCgroup)) {
      // A cgroup path begins with a slash and joins on directly; the root path "/" becomes empty,
      // which gives /sys/fs/cgroup/cpu.max.
      cpuMax = file_text("/sys/fs/cgroup" + (*path == "/" ? std::string() : *path) + "/cpu.max");
    }
  }
  return usable_cpus(affinityCpus, cpuMax);
}

}  // namespace zenta
