/*
 * Checks how a thread setting is read and what it leads to. parse_thread_count turns the text into
 * a number or nothing, and plan_threads combines that optional number with the usable CPUs into a
 * count of page workers and a choice about background writes.
 */
#include "cli/thread_setting.h"

#include <gtest/gtest.h>

#include <optional>

namespace zenta {
namespace {

struct ValueCase {
  const char* text;
  // Nothing means the text is refused, which differs from an accepted 0.
  std::optional<unsigned> count;
};

TEST(ThreadSetting, AcceptsOnlyDecimalNumbersFromZeroToSixtyFour) {
  const ValueCase cases[] = {
      {"0", 0u},
      {"1", 1u},
      {"3", 3u},
      {"64", 64u},
      {"064", 64u},
      {"65", std::nullopt},
      {"100", std::nullopt},
      {"", std::nullopt},
      {"-1", std::nullopt},
      {"+3", std::nullopt},
      {" 3", std::nullopt},
      {"3 ", std::nullopt},
      {"3x", std::nullopt},
      {"0x10", std::nullopt},
      {"4294967299", std::nullopt},  // 2^32 + 3: no wrap-around to 3
  };
  for (const ValueCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "ZENTA_THREADS=\"" << c.text << "\"");
    EXPECT_EQ(parse_thread_count(c.text), c.count);
  }
}

// Without a setting the CPUs decide: 8 give four workers, 3 give none but keep background writes.
// Only an explicit 0 turns those off too. A given 3 stays 3 on two CPUs.
TEST(ThreadSetting, ZeroMeansOneThreadAndANumberIsTakenWhateverTheCpus) {
  struct PlanCase {
    std::optional<unsigned> threads;
    unsigned usableCpus;
    unsigned pageWorkers;
    bool backgroundWrites;
  };
  const PlanCase cases[] = {
      {std::nullopt, 8, 4, true}, {std::nullopt, 3, 0, true}, {0u, 8, 0, false},
      {1u, 1, 1, true},           {3u, 2, 3, true},           {64u, 8, 64, true},
  };
  for (const PlanCase& c : cases) {
    const ThreadPlan plan = plan_threads(c.threads, c.usableCpus);
    EXPECT_EQ(plan.pageWorkers, c.pageWorkers);
    EXPECT_EQ(plan.backgroundWrites, c.backgroundWrites);
  }
}

}  // namespace
}  // namespace zenta
