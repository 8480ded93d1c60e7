// Microbenchmarks of the inner loops: escaping, description wrapping, line reading.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "index/file_list.h"
#include "ipf/wrap.h"
#include "list_gen.h"
#include "base/output_file.h"
#include "base/text.h"

namespace {

std::string g_listPath;  // generated 10 MB list, removed at exit
std::int64_t g_listBytes = 0;

void BM_IpfEscape(benchmark::State& state) {
  const std::string input = zenta_bench::sample_text(static_cast<std::size_t>(state.range(0)));
  const std::size_t limit = input.size() * 8 + 8;
  std::string text;
  for (auto _ : state) {
    text = input;  // the copy is part of every caller's work as well
    zenta::ipf_escape(text, limit);
    benchmark::DoNotOptimize(text.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(input.size()));
}
BENCHMARK(BM_IpfEscape)->Arg(30)->Arg(300)->Arg(4096)->Arg(2 << 20);

// The bounded escape that writes area pages straight into the output buffer.
void BM_EscapeBounded(benchmark::State& state) {
  const std::string input = zenta_bench::sample_text(static_cast<std::size_t>(state.range(0)));
  const std::size_t limit = input.size() * 8 + 8;
  std::string out(limit + 128, '\0');
  for (auto _ : state) {
    benchmark::DoNotOptimize(zenta::escape_bounded_line(input, out.data(), limit));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(input.size()));
}
BENCHMARK(BM_EscapeBounded)->Arg(30)->Arg(200)->Arg(4096)->Arg(1 << 20);

void BM_WriteDescription(benchmark::State& state) {
  std::string escaped = zenta_bench::sample_text(static_cast<std::size_t>(state.range(0)));
  zenta::ipf_escape(escaped, escaped.size() * 8 + 8);
  zenta::OutputFile out;
  if (!out.open("/dev/null")) {
    state.SkipWithError("cannot open /dev/null");
    return;
  }
  std::int64_t lineBudget = 0;
  for (auto _ : state) {
    zenta::write_description(out, escaped, lineBudget);
  }
  benchmark::DoNotOptimize(lineBudget);
  out.close();
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(escaped.size()));
}
BENCHMARK(BM_WriteDescription)->Arg(100)->Arg(600)->Arg(64 << 10)->Arg(2 << 20);

// Reads the whole generated list line by line; with range(0) == 1 also asks for the
// offset after every line, as the area scan does.
void BM_FileListReader(benchmark::State& state) {
  zenta::FileListReader reader;
  if (!reader.open(g_listPath)) {
    state.SkipWithError("cannot open the generated list");
    return;
  }
  const bool tell = state.range(0) != 0;
  std::int64_t lines = 0;
  for (auto _ : state) {
    reader.seek(0);
    std::string_view text, raw;
    std::int64_t offset = 0;
    while (reader.read_line(text, raw) == zenta::FileListReader::Result::Line) {
      ++lines;
      if (tell) reader.tell(offset);
    }
    benchmark::DoNotOptimize(offset);
  }
  reader.close();
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * g_listBytes);
  state.counters["lines"] =
      benchmark::Counter(static_cast<double>(lines), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FileListReader)->ArgName("tell")->Arg(0)->Arg(1);

bool make_list() {
  const char* dir = std::getenv("TMPDIR");
  g_listPath =
      std::string(dir && *dir ? dir : "/tmp") + "/zenta_micro_" + std::to_string(getpid()) + ".lst";
  std::string configPath = g_listPath + ".cfg";
  zenta_bench::ListShape shape;
  zenta_bench::parse_shape("10M", shape);
  std::FILE* list = std::fopen(g_listPath.c_str(), "wb");
  std::FILE* config = std::fopen(configPath.c_str(), "wb");
  zenta_bench::GenStats stats;
  bool ok = list && config && zenta_bench::generate(shape, list, config, stats);
  if (list) ok = std::fclose(list) == 0 && ok;
  if (config) std::fclose(config);
  std::remove(configPath.c_str());
  g_listBytes = static_cast<std::int64_t>(stats.bytes);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (!make_list()) {
    std::perror("micro: cannot write the generated list");
    std::remove(g_listPath.c_str());
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::remove(g_listPath.c_str());
  return 0;
}
