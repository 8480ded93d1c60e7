/*
 * Checks how a run ends with an error code and message, and how an output file converts, writes
 * and closes. The end of a run arrives as an exception that exit_code_of turns into a number,
 * while the captured console holds the exact text. The two halves meet in the background writes:
 * fatal_exit also reports a write that failed earlier, ahead of its own error. Since the report
 * depends on errno, the tests set it right before the call.
 */
#include "base/fatal.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "ends_run.h"
#include "base/output_file.h"
#include "test_support.h"

namespace zenta {
namespace {

using testing::CapturedConsole;
using testing::exit_code_of;
using testing::read_file;
using testing::ScratchDir;

std::string error_text(int number) { return std::string("\n ") + std::strerror(number) + "\n"; }

struct ReportCase {
  const char* label;
  int code;
  int errnoOnEntry;
  std::string expected;
};

// The cases fix the border: code 99 leaves out the system text even with errno set, code 100 adds
// it. With errno 0 a file error has nothing to add and ends without a line feed.
TEST(FatalExit, WritesCodeMessageAndSystemTextOnlyForFileErrors) {
  const ReportCase cases[] = {
      {"content error ignores a set errno", 61, ENOENT,
       "\n error 61: beginning of Area Header undefined"},
      {"code 99 ignores a set errno", 99, EACCES, "\n error 99: beginning of Area Header undefined"},
      {"file error with errno adds its text", 201, ENOENT,
       "\n error 201: beginning of Area Header undefined" + error_text(ENOENT)},
      {"code 100 is a file error", 100, EACCES,
       "\n error 100: beginning of Area Header undefined" + error_text(EACCES)},
      {"file error without errno ends without a line feed", 209, 0,
       "\n error 209: beginning of Area Header undefined"},
  };
  for (const ReportCase& c : cases) {
    CapturedConsole console;
    const std::optional<int> code = exit_code_of([&] {
      // Set inside the action, because setting up the console capture beforehand may change errno.
      errno = c.errnoOnEntry;
      fatal_exit(c.code, "beginning of Area Header undefined");
    });
    EXPECT_EQ(code, c.code) << c.label;
    EXPECT_EQ(console.err(), c.expected) << c.label;
    EXPECT_EQ(console.out(), "") << c.label;
  }
}

// The message is formatted once: the %d inside the second argument must come out as text and not
// be taken as another conversion.
TEST(FatalExit, ArgumentsArePrintedUnchangedEvenWithPercentSigns) {
  CapturedConsole console;
  const std::optional<int> code = exit_code_of([] {
    errno = 0;
    fatal_exit(3, "invalid Area-Header: Name not found in Line %d\n%s", 7, "Name: 100%d\r\n");
  });
  EXPECT_EQ(code, 3);
  EXPECT_EQ(console.err(), "\n error 3: invalid Area-Header: Name not found in Line 7\nName: 100%d\r\n");
}

TEST(OutputFile, TurnsEveryLineFeedIntoCrLfAndKeepsAllOtherBytes) {
  ScratchDir dir;
  const std::string path = dir.file("out.txt");
  {
    OutputFile out;
    ASSERT_TRUE(out.open(path));
    // The explicit length of 12 carries the text past its NUL. Its three line feeds each gain a
    // carriage return, giving 15 bytes; an existing CR LF therefore becomes CR CR LF.
    out.write(std::string_view("a\nb\rc\x1A\xFF\r\n\n\0z", 12));
    write_out(out, "%s|%d\n", "x\ny", 42);
    out.close();
  }
  EXPECT_EQ(read_file(path), std::string("a\r\nb\rc\x1A\xFF\r\r\n\r\n\0z", 15) + "x\r\ny|42\r\n");
}

TEST(OutputFile, ReplacesAnExistingFile) {
  ScratchDir dir;
  // Longer than the new text, so a file that was not truncated would show a leftover tail.
  const std::string path = dir.write("old.txt", "a much longer earlier content\n");
  {
    OutputFile out;
    ASSERT_TRUE(out.open(path));
    write_out(out, "new");
    out.close();
  }
  EXPECT_EQ(read_file(path), "new");
}

TEST(OutputFile, OpenInAMissingDirectoryFailsWithErrno) {
  ScratchDir dir;
  OutputFile out;
  // Cleared first, so that an ENOENT left from earlier cannot satisfy the check below.
  errno = 0;
  EXPECT_FALSE(out.open(dir.file("no-such-dir/out.txt")));
  EXPECT_EQ(errno, ENOENT);
  EXPECT_FALSE(out.isOpen());
}

TEST(WriteOut, FailedWriteOnAFullDiskEndsTheRunWith131AndTheSystemText) {
  CapturedConsole console;
  OutputFile out;
  ASSERT_TRUE(out.open("/dev/full"));
  // More than any stream buffer holds, so the write itself reaches the device.
  const std::string block(1 << 20, 'x');
  EXPECT_EQ(exit_code_of([&] { write_out(out, "%s", block.c_str()); }), 131);
  EXPECT_EQ(console.err(), "\n error 131: error writing file" + error_text(ENOSPC));
}

TEST(WriteOut, FailureThatShowsOnlyAtCloseEndsTheRunWith131) {
  CapturedConsole console;
  OutputFile out;
  ASSERT_TRUE(out.open("/dev/full"));
  // The short line stays in the buffer, so this call returns normally and the device refuses the
  // bytes only when close writes them out.
  write_out(out, "a short line\n");
  EXPECT_EQ(exit_code_of([&] { out.close(); }), 131);
  EXPECT_EQ(console.err(), "\n error 131: error writing file" + error_text(ENOSPC));
}

TEST(WriteOut, WriteThatFailedInTheBackgroundIsReportedBeforeALaterError) {
  CapturedConsole console;
  OutputFile out;
  ASSERT_TRUE(out.open("/dev/full"));
  // Fills one buffer and a little more: the full one is being written in the background
  // when the run meets an error of its own, and that write failed first.
  const std::string block(200 << 10, 'x');
  out.write(block);
  // The action sets errno to 0 and asks for code 26, yet the report has code 131 and the text of
  // ENOSPC: the error number comes from the failed write.
  EXPECT_EQ(exit_code_of([] {
              errno = 0;
              fatal_exit(26, "too many symbols in description");
            }),
            131);
  EXPECT_EQ(console.err(), "\n error 131: error writing file" + error_text(ENOSPC));
}

TEST(FatalExit, WaitingForBackgroundWritesKeepsTheErrorNumberOfTheReport) {
  ScratchDir dir;
  CapturedConsole console;
  OutputFile out;
  ASSERT_TRUE(out.open(dir.file("out.txt")));
  // This write succeeds. Waiting for it may change errno, so fatal_exit has to keep the EIO it
  // found on entry for its own report.
  out.write(std::string(200 << 10, 'x'));
  EXPECT_EQ(exit_code_of([] {
              errno = EIO;
              fatal_exit(113, "error reading file %s", "list.lst");
            }),
            113);
  EXPECT_EQ(console.err(), "\n error 113: error reading file list.lst" + error_text(EIO));
}

// With errno 0 there is no system text to show, so the message itself names a full disk and no
// line feed follows.
TEST(WriteOut, FailedWriteWithoutErrnoIsReportedAsDiskFull) {
  CapturedConsole console;
  EXPECT_EQ(exit_code_of([] {
              errno = 0;
              fail_write();
            }),
            131);
  EXPECT_EQ(console.err(), "\n error 131: error writing file, disk full");
}

}  // namespace
}  // namespace zenta
