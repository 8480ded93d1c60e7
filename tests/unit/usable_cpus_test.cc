#include "base/usable_cpus.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace zenta {
namespace {

struct CpuCase {
  unsigned affinityCpus;
  std::optional<std::string> cpuMax;  // nothing: no cpu.max file
  unsigned usable;
  unsigned pageWorkers;
};

TEST(UsableCpus, AffinityMaskAndCgroupQuotaGiveTheWorkers) {
  const CpuCase cases[] = {
      // affinity mask alone: none below four CPUs, then the CPUs less two, at most four
      {1, std::nullopt, 1, 0},
      {3, std::nullopt, 3, 0},
      {4, std::nullopt, 4, 2},
      {5, std::nullopt, 5, 3},
      {6, std::nullopt, 6, 4},
      {64, std::nullopt, 64, 4},
      // cgroup v2 cpu.max: quota / period, rounded down, never more than the mask
      {8, "max 100000\n", 8, 4},
      {8, "200000 100000\n", 2, 0},
      {8, "350000 100000\n", 3, 0},
      {8, "50000 100000\n", 0, 0},
      {16, "500000 100000\n", 5, 3},
      {4, "1600000 100000\n", 4, 2},
      // a text that is no quota sets no limit
      {6, "", 6, 4},
      {6, "200000 0\n", 6, 4},
      {6, "-200000 100000\n", 6, 4},
  };
  for (const CpuCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.affinityCpus << " CPUs, cpu.max "
                                    << (c.cpuMax ? "\"" + *c.cpuMax + "\"" : "missing"));
    const unsigned usable = usable_cpus(c.affinityCpus, c.cpuMax);
    EXPECT_EQ(usable, c.usable);
    EXPECT_EQ(page_workers_for(usable), c.pageWorkers);
  }
}

TEST(UsableCpus, CgroupPathIsTheUnifiedHierarchyLine) {
  EXPECT_EQ(cgroup_v2_path("0::/user.slice/session-2.scope\n"), "/user.slice/session-2.scope");
  EXPECT_EQ(cgroup_v2_path("0::/\n"), "/");
  EXPECT_EQ(cgroup_v2_path("12:cpu,cpuacct:/a\n0::/b"), "/b");
  EXPECT_EQ(cgroup_v2_path("12:cpu,cpuacct:/a\n1:name=systemd:/c\n"), std::nullopt);
  EXPECT_EQ(cgroup_v2_path(""), std::nullopt);
}

}  // namespace
}  // namespace zenta
