#include "base/output_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "base/text.h"
#include "test_support.h"

namespace zenta {
namespace {

using testing::read_file;
using testing::ScratchDir;

// The byte rules written out one byte at a time, as the fast block-wise writers must match.
std::string escaped_by_rule(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '&') {
      out += "&amp.";
    } else if (c == '.') {
      out += "&per.";
    } else if (c == ':') {
      out += "&colon.";
    } else {
      out += c;
    }
  }
  return out;
}

std::string with_crlf(std::string_view bytes) {
  std::string out;
  for (char c : bytes) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// Texts of every length up to a few blocks, with symbols, line feeds, NUL and high bytes at
// varying places, so that every position of a byte inside a sixteen-byte block is covered.
std::string sample_text(std::size_t length, std::uint32_t seed, bool lineFeeds) {
  // '*' and 0x1A look like symbols to the first test of the block-wise writers.
  static const char kBytes[] = "ab &.:\xC9\xFF\0\r*\x1A";
  std::string text;
  for (std::size_t i = 0; i < length; ++i) {
    seed = seed * 1103515245u + 12345u;
    const std::uint32_t pick = (seed >> 16) % 26;
    if (pick < sizeof kBytes - 1) {
      text += kBytes[pick];
    } else if (pick == 25 && lineFeeds) {
      text += '\n';
    } else {
      text += static_cast<char>('c' + pick % 20);
    }
  }
  return text;
}

TEST(OutputFile, EscapedWritesMatchTheByteRulesAtEveryLengthAndLimit) {
  ScratchDir dir;
  const std::string path = dir.file("out.ipf");
  std::string expected;
  {
    OutputFile out;
    ASSERT_TRUE(out.open(path));
    for (std::size_t length = 0; length <= 80; ++length) {
      for (std::uint32_t seed = 0; seed < 6; ++seed) {
        const std::string text =
            sample_text(length, seed * 977 + static_cast<std::uint32_t>(length), seed % 3 == 0);
        const std::string escaped = escaped_by_rule(text);
        // The limit below, at and above the escaped size: only a form shorter than the
        // limit is written, with its prefix.
        for (std::size_t limit : {escaped.size(), escaped.size() + 1, std::size_t{500}}) {
          const std::size_t written = out.write_escaped(Markup("\n:dd."), text, limit);
          if (escaped.size() >= limit) {
            EXPECT_EQ(written, kTooLong) << "length " << length << " seed " << seed;
          } else {
            EXPECT_EQ(written, escaped.size()) << "length " << length << " seed " << seed;
            expected += with_crlf("\n:dd." + escaped);
          }
        }
        out.write(text);
        expected += with_crlf(text);
      }
    }
    out.close();
  }
  EXPECT_EQ(read_file(path), expected);
}

TEST(EscapeBounded, MatchesTheByteRulesAndGivesUpAtTheLimit) {
  for (std::size_t length = 0; length <= 80; ++length) {
    for (std::uint32_t seed = 0; seed < 6; ++seed) {
      const std::string text =
          sample_text(length, seed * 31 + static_cast<std::uint32_t>(length), true);
      const std::string escaped = escaped_by_rule(text);
      for (std::size_t limit : {escaped.size(), escaped.size() + 1}) {
        std::string out(limit + 128, '#');
        const std::size_t size = escape_bounded(text, out.data(), limit);
        if (escaped.size() >= limit) {
          EXPECT_EQ(size, kTooLong) << "length " << length << " seed " << seed;
        } else {
          ASSERT_EQ(size, escaped.size()) << "length " << length << " seed " << seed;
          EXPECT_EQ(out.substr(0, size), escaped) << "length " << length << " seed " << seed;
        }
      }
    }
  }
}

}  // namespace
}  // namespace zenta
