// gen_list: writes a deterministic benchmark file list and its configuration.
//
//   gen_list <size> <out.lst> <out.cfg>
//
// size: 1M, 10M, 100M (any <n>K or <n>M) for a list of about that many bytes, or
// path<n>M (e.g. path2M) for a list whose single long description is that long.

#include <cstdio>
#include <string>

#include "list_gen.h"

int main(int argc, char** argv) {
  zenta_bench::ListShape shape;
  if (argc != 4 || !zenta_bench::parse_shape(argv[1], shape)) {
    std::fprintf(stderr, "usage: gen_list <1M|10M|100M|path2M|<n>K|<n>M> <out.lst> <out.cfg>\n");
    return 2;
  }
  std::FILE* list = std::fopen(argv[2], "wb");
  std::FILE* config = list ? std::fopen(argv[3], "wb") : nullptr;
  if (!list || !config) {
    std::perror("gen_list: cannot create output");
    return 1;
  }
  zenta_bench::GenStats stats;
  bool ok = zenta_bench::generate(shape, list, config, stats);
  ok = std::fclose(list) == 0 && ok;
  ok = std::fclose(config) == 0 && ok;
  if (!ok) {
    std::perror("gen_list: write failed");
    return 1;
  }
  std::printf(
      "%s: %llu bytes, %llu lines, %u areas (%u grouped), %llu files, "
      "longest description %llu bytes\n",
      argv[2], static_cast<unsigned long long>(stats.bytes),
      static_cast<unsigned long long>(stats.lines), stats.areas, stats.groupedAreas,
      static_cast<unsigned long long>(stats.files),
      static_cast<unsigned long long>(stats.longestDescription));
  return 0;
}
