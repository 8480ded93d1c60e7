// A whole run in a scratch directory. The first byte chooses the options; the rest is a
// configuration and a file list, cut at the first pair of NUL bytes. Without such a pair
// the rest is the file list, read with a fixed configuration. Any exit code is normal.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "cli/run.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zenta_fuzz::silence_console();
  const auto input = zenta_fuzz::split_run_input(data, size, 1, zenta_fuzz::kDefaultConfiguration);
  if (!input) return 0;
  zenta_fuzz::clear_scratch_directory();
  // The run works in the scratch directory (/split writes its series into the working
  // directory); the fuzzer's own relative paths need the old one back afterwards.
  const zenta_fuzz::WorkingDirectory inside(zenta_fuzz::scratch_directory());

  const std::uint8_t flags = input->flags[0];

  // Bit 0x40 names the configuration like the group listing and bit 0x80 the file list like
  // the IPF file, so that an output would replace an input.
  const std::string configName = (flags & 0x40) != 0 ? "list.txt" : "zenta.cfg";
  const std::string listFile = (flags & 0x80) != 0 ? "zenta01.ipf" : "list.lst";
  zenta_fuzz::write_file(configName, input->configuration);
  zenta_fuzz::write_file(listFile, input->fileList);

  // Bit 0x10 names the list without its extension (the ".lst" fallback); bit 0x20 gives a
  // system name of its own.
  std::vector<std::string> args = {(flags & 0x10) != 0 ? listFile.substr(0, listFile.rfind('.')) : listFile};
  if ((flags & 0x01) != 0) args.push_back("/a");
  if ((flags & 0x02) != 0) args.push_back("/split");
  if ((flags & 0x04) != 0) args.push_back("/nu");
  if ((flags & 0x08) != 0) args.push_back("/d");
  if ((flags & 0x20) != 0) args.push_back("Harbour.Light: BBS & Co");
  args.push_back("/c");
  args.push_back(configName);
  zenta::run_zenta(args);
  return 0;
}
