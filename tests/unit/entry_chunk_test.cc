#include "html/entry_chunk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zenta {
namespace {

class Recorder final : public FileEntryListener {
 public:
  void file_entry(std::string_view term, std::string_view description,
                  std::string_view anchor) override {
    seen.push_back(std::string(term) + "|" + std::string(description) + "|" + std::string(anchor));
  }
  std::vector<std::string> seen;
};

TEST(EntryChunk, TellsEveryEntryAsItWasAddedWhateverTheSizesOfItsTexts) {
  // Sizes on either side of each step of the stored size: one byte up to 127, two up to
  // 16383, three above; an empty description and texts holding NUL and bytes above 0x7F.
  const std::string texts[] = {"",
                               "A.ZIP",
                               std::string(127, 'x'),
                               std::string(128, 'y'),
                               std::string(16383, 'z'),
                               std::string(16384, '\x80'),
                               std::string("N\0L", 3),
                               std::string(70000, '\xFF')};
  EntryChunk chunk;
  std::vector<std::string> added;
  for (const std::string& term : texts) {
    for (const std::string& description : texts) {
      chunk.add(term, description, "f1");
      added.push_back(term + "|" + description + "|f1");
    }
  }
  Recorder recorder;
  chunk.tell(recorder);
  EXPECT_EQ(recorder.seen, added);
  chunk.clear();
  EXPECT_TRUE(chunk.empty());
  Recorder none;
  chunk.tell(none);
  EXPECT_TRUE(none.seen.empty());
}

}  // namespace
}  // namespace zenta
