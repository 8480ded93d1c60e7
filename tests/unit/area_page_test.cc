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
