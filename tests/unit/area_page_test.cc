#include "ipf/area_page.h"

#include <gtest/gtest.h>

namespace zenta {
namespace {

TEST(DescriptionCapacity, DoublesFrom512WheneverTheLongestDescriptionOutgrowsHalf) {
  const struct {
    std::int64_t longest;
    std::int64_t capacity;
  } cases[] = {{0, 512},    {256, 512},   {257, 1024},  {512, 1024},
               {513, 2048}, {3000, 8192}, {4096, 8192}, {4097, 16384}};
  for (const auto& c : cases) {
    EXPECT_EQ(description_capacity_for(c.longest), c.capacity) << c.longest;
  }
}

}  // namespace
}  // namespace zenta

#include <string>
#include <vector>

#include "cli/run.h"
#include "test_support.h"

namespace zenta {
namespace {

// With TABSIZE a read of 255 bytes can give a line of thousands: one continuation line may
// add more than half the description buffer, which then doubles until the description fits.
TEST(AreaPage, ExpandedContinuationGrowsTheBufferUntilTheDescriptionFits) {
  testing::ScratchDir dir;
  std::string continuation = std::string(16, ' ');
  for (int i = 0; i < 119; ++i) continuation += "a\t";
  const std::string list =
      dir.write("tabs.lst", "#### Area: Tabs\nA.ZIP           start\n" + continuation + "\n");
  const std::string config =
      dir.write("tabs.cfg",
                "HEADER = ####\nNAMELINE = 1\nNAMETAG = Area:\nNAMELEN = 20\nFILESLINE = 2\n"
                "DESCRIPTIONCOLUMN = 17\nTABSIZE = 32\n");
  testing::CapturedConsole console;
  // "start", the joining blank, and the expanded line from its first "a" (column 17) to its
  // last (column 3777, on the stop 3776 + 1): 5 + 1 + 3761 bytes, for a buffer of 8192.
  EXPECT_EQ(run_zenta({list, "/c", config}), 0) << console.err();
  EXPECT_NE(console.out().find("\n longest file-description: 3767 (3767) bytes"), std::string::npos)
      << console.out();
}

}  // namespace
}  // namespace zenta
