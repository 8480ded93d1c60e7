/*
 * Checks the list of lines that read_configuration hands to its observer, for a complete file and
 * for a stream that breaks off. Recorder copies the lines during the callback, and seen_in turns
 * them into values with ==, so one comparison covers kinds, keys, numbers and order. The second
 * test supplies the text through a C stream with its own read function and catches the end of the
 * run as an exit code.
 */
#include "config/config_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "config/config_reader.h"
#include "ends_run.h"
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

#ifndef _WIN32  // a stream of the test's own that fails (fopencookie) is glibc's
// A stream that gives its text and then fails with EIO, as a file on a failing disk does.
struct FailingAfter {
  std::string text;
  std::size_t at = 0;
};

// Follows the fopencookie read contract: a positive result is a byte count, 0 would mean end of
// file, and -1 with errno set is an error. Here the first call can give all 26 bytes and the next
// one fails.
ssize_t read_then_fail(void* cookie, char* buffer, std::size_t size) {
  auto& stream = *static_cast<FailingAfter*>(cookie);
  if (stream.at == stream.text.size()) {
    errno = EIO;
    return -1;
  }
  const std::size_t n = std::min(size, stream.text.size() - stream.at);
  std::memcpy(buffer, stream.text.data() + stream.at, n);
  stream.at += n;
  return static_cast<ssize_t>(n);
}

TEST(ConfigRecord, LinesBeforeAReadErrorAreShownBeforeTheRunEndsWith209) {
  FailingAfter stream{"NAMELINE = 2\nNAMELINE = 3\n"};
  // The null write, seek and close functions leave the stream read-only, and the FailingAfter
  // object stays owned by the test; it must outlive the FILE.
  std::FILE* file = fopencookie(&stream, "rb", {read_then_fail, nullptr, nullptr, nullptr});
  ASSERT_NE(file, nullptr);
  CapturedConsole console;
  Recorder recorder;
  EXPECT_EQ(testing::exit_code_of([&] { read_configuration(file, "zenta.cfg", &recorder); }), 209);
  // Closed before the ASSERT below, which would return from the test and leave the stream open.
  std::fclose(file);
  ASSERT_EQ(recorder.lines.size(), 2u);
  EXPECT_EQ(recorder.lines[1].keyText, "NAMELINE = ");
  EXPECT_EQ(console.err(), "\n error 209: error reading file zenta.cfg\n " +
                               std::string(std::strerror(EIO)) + "\n");
}
#endif

}  // namespace
}  // namespace zenta
