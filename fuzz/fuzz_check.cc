// A whole /check run in a scratch directory. The first byte chooses the options; the rest
// is a configuration and a file list cut at the first pair of NUL bytes.
//
// Checked besides the sanitizers: the check writes no file; it ends with 0 or 1, or with
// the error code that the run it checks (the same inputs and options, without /check) ends
// with; each line of its report is a finding on one line or the summary, and every finding
// names a line that its file has; and it reports the same with three page workers.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"

namespace {

// Option bits of the first byte.
constexpr std::uint8_t kNoUploads = 0x01;     // /nu
constexpr std::uint8_t kDateLines = 0x02;     // /d
constexpr std::uint8_t kWebBook = 0x04;       // /html
constexpr std::uint8_t kOutputFolder = 0x08;  // /o out
constexpr std::uint8_t kSplit = 0x10;         // /split
constexpr std::uint8_t kAreaLists = 0x20;     // /a
constexpr std::uint8_t kSystemName = 0x40;    // a system name of its own
constexpr std::uint8_t kBareListName = 0x80;  // the list named without ".lst"

std::vector<std::string> arguments(std::uint8_t flags) {
  std::vector<std::string> args = {(flags & kBareListName) != 0 ? "list" : "list.lst"};
  if ((flags & kNoUploads) != 0) args.push_back("/nu");
  if ((flags & kDateLines) != 0) args.push_back("/d");
  if ((flags & kWebBook) != 0) args.push_back("/html");
  if ((flags & kOutputFolder) != 0) args.insert(args.end(), {"/o", "out"});
  if ((flags & kSplit) != 0) args.push_back("/split");
  if ((flags & kAreaLists) != 0) args.push_back("/a");
  if ((flags & kSystemName) != 0) args.push_back("Harbour Light BBS");
  args.insert(args.end(), {"/c", "zenta.cfg"});
  return args;
}

void write_inputs(const std::string& folder, const zenta_fuzz::RunInput& input) {
  zenta_fuzz::write_tree(folder, {{"zenta.cfg", std::string(input.configuration)},
                                  {"list.lst", std::string(input.fileList)}});
  zenta_fuzz::set_fixed_time(folder + "/list.lst");
}

/// The number of lines of a file: its line feeds, and one more for a last line without one.
std::int64_t line_count(std::string_view bytes) {
  std::int64_t lines = 0;
  for (char c : bytes) lines += c == '\n' ? 1 : 0;
  return lines + (!bytes.empty() && bytes.back() != '\n' ? 1 : 0);
}

/// Checks one line of the report: "FILE:LINE: warning: ...", "FILE: note: ..." or the
/// summary, which starts with the number of warnings.
void check_report_line(std::string_view line, const std::map<std::string, std::int64_t>& lineCounts) {
  if (!line.empty() && line[0] >= '0' && line[0] <= '9') return;
  const std::size_t colon = line.find(':');
  zenta_fuzz::check(colon != std::string_view::npos, "a report line is neither a finding nor the summary");
  const auto file = lineCounts.find(std::string(line.substr(0, colon)));
  std::string_view rest = line.substr(colon + 1);
  std::int64_t number = -1;
  if (!rest.empty() && rest[0] >= '0' && rest[0] <= '9') {
    number = 0;
    while (!rest.empty() && rest[0] >= '0' && rest[0] <= '9') {
      number = number * 10 + (rest[0] - '0');
      zenta_fuzz::check(number < (std::int64_t{1} << 40), "a finding names an impossible line");
      rest.remove_prefix(1);
    }
    zenta_fuzz::check(!rest.empty() && rest[0] == ':', "a finding's line number is not followed by ':'");
    rest.remove_prefix(1);
  }
  zenta_fuzz::check(rest.starts_with(" warning: ") || rest.starts_with(" note: "),
                    "a report line is neither a finding nor the summary");
  if (number < 0) return;
  zenta_fuzz::check(file != lineCounts.end(), "a finding names a line of a file that is no input");
  zenta_fuzz::check(number >= 1 && number <= file->second, "a finding names a line its file does not have");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zenta_fuzz::silence_console();
  const auto input = zenta_fuzz::split_run_input(data, size, 1, zenta_fuzz::kDefaultConfiguration);
  if (!input) return 0;
  zenta_fuzz::clear_scratch_directory();
  const std::string& scratch = zenta_fuzz::scratch_directory();
  const std::uint8_t flags = input->flags[0];
  std::vector<std::string> checking = arguments(flags);
  checking.push_back("/check");

  zenta_fuzz::RunOutcome reports[2];
  const char* threads[2] = {"0", "3"};
  for (int i = 0; i < 2; ++i) {
    const std::string folder = scratch + "/check" + threads[i];
    write_inputs(folder, *input);
    const zenta_fuzz::WorkingDirectory inside(folder);
    const zenta_fuzz::Tree before = zenta_fuzz::read_tree("");
    reports[i] = zenta_fuzz::run_captured(checking, threads[i]);
    zenta_fuzz::check(zenta_fuzz::read_tree("") == before, "/check changed, made or removed a file");
  }
  zenta_fuzz::check(reports[0].exitCode == reports[1].exitCode && reports[0].out == reports[1].out,
                    "/check reports differently with three page workers");

  const std::map<std::string, std::int64_t> lineCounts = {
      {"zenta.cfg", line_count(input->configuration)},
      {"list.lst", line_count(input->fileList)},
      {"list", line_count(input->fileList)}};
  const std::string_view out = reports[0].out;
  for (std::size_t at = 0; at < out.size();) {
    std::size_t end = out.find('\n', at);
    if (end == std::string_view::npos) end = out.size();
    check_report_line(out.substr(at, end - at), lineCounts);
    at = end + 1;
  }

  const int code = reports[0].exitCode;
  if (code == 0 || code == 1) return 0;
  const std::string folder = scratch + "/run";
  write_inputs(folder, *input);
  const zenta_fuzz::WorkingDirectory inside(folder);
  const int runCode = zenta_fuzz::run_captured(arguments(flags), "0").exitCode;
  zenta_fuzz::check(runCode == code, "/check ends with an error code that the run it checks does not");
  return 0;
}
