// /guess on a file list in a scratch directory. The first byte chooses how the guessed
// configuration is tried; the rest is the file list.
//
// Checked besides the sanitizers: /guess writes no file and ends with error 70 or without
// error; in the second case what it printed is a configuration with which a web book of
// the same list is made without error. With bit 0x01 an IPF run is tried too: it may end
// only with error 26, a line of the list too long for IPF once escaped, which no
// configuration can change. Three page workers give the same output.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "fuzz_support.h"

namespace {

constexpr std::uint8_t kIpfRun = 0x01;  // the guessed configuration is tried for IPF as well
constexpr int kNoStructure = 70;
constexpr int kLineTooLongForIpf = 26;

/// Runs the tool on the list with the guessed configuration, and says what it ended with
/// when that is not one of the codes allowed.
void try_configuration(const std::string& configuration, std::vector<std::string> args, int allowed) {
  const int code = zenta_fuzz::run_captured(args, "0").exitCode;
  if (code == 0 || code == allowed) return;
  std::fprintf(stderr, "guessed configuration:\n%s\nexit code of the run: %d\n", configuration.c_str(), code);
  zenta_fuzz::check(false, "a run with the guessed configuration ends with an error");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zenta_fuzz::silence_console();
  const auto input = zenta_fuzz::split_run_input(data, size, 1, {});
  if (!input) return 0;
  zenta_fuzz::clear_scratch_directory();
  const std::string& scratch = zenta_fuzz::scratch_directory();
  // The list is the whole rest, a pair of NUL bytes included.
  const std::string list(reinterpret_cast<const char*>(data) + 1, size - 1);
  zenta_fuzz::write_tree(scratch, {{"list.lst", list}});
  zenta_fuzz::set_fixed_time(scratch + "/list.lst");
  const zenta_fuzz::WorkingDirectory inside(scratch);

  const zenta_fuzz::Tree before = zenta_fuzz::read_tree("");
  const zenta_fuzz::RunOutcome guess = zenta_fuzz::run_captured({"list.lst", "/guess"}, "0");
  zenta_fuzz::check(zenta_fuzz::read_tree("") == before, "/guess changed, made or removed a file");
  const zenta_fuzz::RunOutcome again = zenta_fuzz::run_captured({"list.lst", "/guess"}, "3");
  zenta_fuzz::check(again.exitCode == guess.exitCode && again.out == guess.out,
                    "/guess prints differently with three page workers");
  if (guess.exitCode == kNoStructure) return 0;
  zenta_fuzz::check(guess.exitCode == 0, "/guess ends with an error other than 70");

  zenta_fuzz::write_file("guess.cfg", guess.out);
  try_configuration(guess.out, {"list.lst", "/html", "/c", "guess.cfg"}, 0);
  if ((input->flags[0] & kIpfRun) != 0) try_configuration(guess.out, {"list.lst", "/c", "guess.cfg"}, kLineTooLongForIpf);
  return 0;
}
