#include "config/config_record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/config_reader.h"
#include "test_support.h"

namespace zenta {
namespace {

using testing::CapturedConsole;
using testing::ScratchDir;

/// Keeps what the reader shows, before the settings are validated.
class Recorder : public ConfigObserver {
 public:
  void configuration_read(const ConfigRecord& record, const Configuration&) override {
    lines = record.lines;
  }
  std::vector<ConfigLineRecord> lines;
};

struct Seen {
  std::int64_t number;
  ConfigLineKind kind;
  std::string keyText;
  bool operator==(const Seen&) const = default;
};

std::vector<Seen> seen_in(const std::string& text) {
  ScratchDir dir;
  CapturedConsole console;
  Recorder recorder;
  read_configuration(dir.write("zenta.cfg", text), &recorder);
  std::vector<Seen> result;
  for (const ConfigLineRecord& line : recorder.lines)
    result.push_back({line.number, line.kind, std::string(line.keyText)});
  return result;
}

TEST(ConfigRecord, EveryLineWithItsKindKeyAndFileLine) {
  using K = ConfigLineKind;
  const std::string longLine = "HEADER = " + std::string(300, '=') + "\n";  // read in 2 pieces
  const std::vector<Seen> seen =
      seen_in("; comment\n" + longLine +
              "NAMELINE = 2\r\nNameLen = 4\nNAMELEN = 40\nFILESLINE = 4\nDESCRIPTIONCOLUMN = 31\n"
              "GROUPS and more\nGames\n  Arcade\n;  skipped\n\n   \nBoard\n");
  const std::vector<Seen> expected = {
      {1, K::Comment, ""},         {2, K::Key, "HEADER = "},
      {2, K::Unread, ""},          {3, K::Key, "NAMELINE = "},
      {4, K::Unread, ""},          {5, K::Key, "NAMELEN = "},
      {6, K::Key, "FILESLINE = "}, {7, K::Key, "DESCRIPTIONCOLUMN = "},
      {8, K::Key, "GROUPS"},       {9, K::GroupName, ""},
      {10, K::AreaName, ""},       {11, K::Comment, ""},
      {12, K::GroupsEmpty, ""},    {13, K::GroupsBlank, ""},
      {14, K::AreaName, ""},
  };
  EXPECT_EQ(seen, expected);
}

}  // namespace
}  // namespace zenta
